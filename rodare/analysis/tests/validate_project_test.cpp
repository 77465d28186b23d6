#include "rodare/analysis/validate_project.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis_fixture.h"
#include "common/ptbr.h"
#include "engine/engineering_rules.h"
#include "rodare/project/rodare_texts.h"

using namespace rodare;
using namespace rodare::testing;

namespace {
QStringList Problems(const Project& p) { return CheckProject(p).problems; }
Project Good() {
    return MakeProject({AsphaltLayer(10), GranularLayer(20), GranularLayer(20), Subgrade()});
}
PavementLayer CrackRelief() {
    PavementLayer relief = AsphaltLayer(2);
    relief.family = FamilyCrackRelief;
    return relief;
}
PavementLayer ExistingAsphalt(double thickness) {
    PavementLayer existing = AsphaltLayer(thickness, 3000);
    existing.family = FamilyExistingAsphalt;
    return existing;
}
// An existing asphalt layer milled away (0 cm) and without its IRI, AT and deflection.
Project MilledOverlay() {
    return MakeProject({AsphaltLayer(5), ExistingAsphalt(0), Subgrade(FamilyExistingSubgrade)},
                       ModeReinforcement);
}
}  // namespace

TEST(ValidateProject, AGoodProjectPasses) {
    Project p = Good();
    AnalysisResults r;
    ScriptedPrompter prompter;
    EXPECT_TRUE(ValidateProject(p, r, prompter));
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_FALSE(r.hasStabilizedLayer);
}

TEST(ValidateProject, PoissonBounds) {
    struct C {
        double nu;
        bool ok;
    };
    for (const C& c : {C{0.05, true}, C{0.049, false}, C{0.4999, true}, C{0.50, false}}) {
        Project p = Good();
        p.layers[1].poisson = c.nu;
        const QStringList lines = Problems(p);
        if (c.ok)
            EXPECT_TRUE(lines.isEmpty()) << c.nu;
        else
            EXPECT_EQ(lines, QStringList{QStringLiteral(
                                 "CAM 2: Verifique o Coeficiente de Poisson [0,05, 0,50[ \r\n")})
                << c.nu;
    }
}

TEST(ValidateProject, GranularOnBgtcHasItsOwnRange) {
    Project p = MakeProject({AsphaltLayer(10), GranularLayer(12), BgtcLayer(20), Subgrade()});
    const ProjectCheck check = CheckProject(p);
    EXPECT_TRUE(check.passed());
    EXPECT_TRUE(check.hasStabilizedLayer);
    p.layers[1].thickness = 9;
    EXPECT_EQ(Problems(p), QStringList{QStringLiteral(
                               "CAM 2: Espessura fora do limite de cálculo [10,0, 15,0]cm. \r\n")});
    // Elsewhere the granular range is 15 to 40.
    Project q = Good();
    q.layers[2].thickness = 12;
    EXPECT_EQ(Problems(q), QStringList{QStringLiteral(
                               "CAM 3: Espessura fora do limite de cálculo [15,0, 40,0]cm. \r\n")});
}

TEST(ValidateProject, SurfaceTreatmentTraffic) {
    Project p =
        MakeProject({SurfaceTreatment(2), GranularLayer(20), GranularLayer(20), Subgrade()});
    p.traffic.nTotal = 2e6;
    EXPECT_EQ(Problems(p),
              QStringList{QStringLiteral(
                  "CAM 1: Tratamento Superficial não permitido para vias com N > 10^6 \r\n")});
    p.layers[1] = AsphaltLayer(5);
    EXPECT_TRUE(Problems(p).isEmpty());
    p.traffic.nTotal = 2e10;
    EXPECT_EQ(Problems(p).size(), 1);
}

TEST(ValidateProject, ModelsModuliAndOrderOfLines) {
    Project p = Good();
    p.layers[0].models[0].entries[2].value = QStringLiteral("4,0");  // k2 must be negative
    p.layers[1].modulus = 0;
    p.layers[1].models[1].entries[1].value = QStringLiteral("0");  // psi1
    p.layers[2].density = 0;
    const QStringList lines = Problems(p);
    const QStringList expected = {
        QStringLiteral("CAM 1: Parâmetros do modelo de fadiga com problemas. \r\n"),
        QStringLiteral("CAM 2: Verifique o Módulo de Resiliência. \r\n"),
        QStringLiteral("CAM 2: Parâmetros do modelo de def permanente com problemas. \r\n"),
        QStringLiteral("CAM 3: Confira a Massa Específica Aparente Seca. \r\n"),
    };
    EXPECT_EQ(lines, expected);

    AnalysisResults r;
    ScriptedPrompter prompter;
    EXPECT_FALSE(ValidateProject(p, r, prompter));
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].icon, Prompter::Icon::Error);
    EXPECT_EQ(
        prompter.shown[0].text,
        QStringLiteral("O programa identificou problemas com os dados!\r\n") + expected.join(""));
}

TEST(ValidateProject, StabilizedLayerRulesAndExistingAsphalt) {
    Project p = MakeProject({SurfaceTreatment(2), BgtcLayer(20), Subgrade()});
    p.traffic.nTotal = 5e5;  // within what a surface treatment may carry
    p.layers[1].properties.entries[2].value = QStringLiteral("0");
    EXPECT_EQ(
        Problems(p),
        (QStringList{
            QStringLiteral("CAM 2: Verifique a resistência à tração da mistura estabilizada. \r\n"),
            QStringLiteral("CAM 1: Camada não permitida sobre a camada estabilizada. \r\n")}));

    Project r = MilledOverlay();
    const ProjectCheck check = CheckProject(r);
    EXPECT_EQ(check.problems,
              QStringList{QStringLiteral(
                  "CAM 2: Parâmetros incorretos de IRI, AT ou deflexão característica \r\n")});
    // The milled layer is analysed as 1e-5 cm: the check names it, the validation gives it.
    EXPECT_EQ(check.zeroThicknessLayers, std::vector<int>{1});
    EXPECT_EQ(r.layers[1].thickness, 0);
    AnalysisResults res;
    ScriptedPrompter prompter;
    EXPECT_FALSE(ValidateProject(r, res, prompter));
    EXPECT_EQ(r.layers[1].thickness, 1e-5);
    EXPECT_EQ(r.layers[0].thickness, 5);
}

TEST(ValidateProject, CrackReliefLayerNeedsAsphaltAboveAndAStabilizedLayerBelow) {
    const PavementLayer relief = CrackRelief();
    // Under asphalt but over granular material: numbered as the relief layer itself.
    EXPECT_EQ(Problems(MakeProject({AsphaltLayer(5), relief, GranularLayer(20), Subgrade()})),
              QStringList{QStringLiteral(
                  "CAM 2: Camada anti-reflexão de trincas sem camada estabilizada. \r\n")});
    // Over a stabilized layer but under a surface treatment: numbered as the layer above; the
    // surface treatment over no asphalt concrete then carries no more than 10^6 passes.
    Project p = MakeProject({SurfaceTreatment(2), relief, BgtcLayer(20), Subgrade()});
    EXPECT_EQ(Problems(p),
              (QStringList{QStringLiteral("CAM 1: Camada não permitida sobre a camada de "
                                          "Antrireflexão de Trincas. \r\n"),
                           QStringLiteral("CAM 1: Tratamento Superficial não permitido para vias "
                                          "com N > 10^6 \r\n")}));
    // In a reinforcement project nothing is asked of the layer below.
    PavementLayer existing = ExistingAsphalt(10);
    existing.properties.entries[2] = {ParamCrackedArea, QStringLiteral("10")};
    existing.properties.entries[3] = {ParamIri, QStringLiteral("2,5")};
    existing.properties.entries[4] = {ParamCharacteristicDeflection, QStringLiteral("60")};
    EXPECT_TRUE(
        Problems(MakeProject({AsphaltLayer(5), relief, existing, Subgrade(FamilyExistingSubgrade)},
                             ModeReinforcement))
            .isEmpty());
}

TEST(ValidateProject, SmaOnlyOnAsphaltConcrete) {
    PavementLayer sma = AsphaltLayer(4);
    sma.family = FamilySma;
    EXPECT_TRUE(
        Problems(MakeProject({sma, AsphaltLayer(5), GranularLayer(20), Subgrade()})).isEmpty());
    EXPECT_EQ(Problems(MakeProject({sma, GranularLayer(20), Subgrade()})),
              QStringList{QStringLiteral(
                  "CAM 1: A camada de SMA deve ser aplicada sobre uma camada asfáltica. \r\n")});
}

TEST(ValidateProject, SigmoidalAndNonLinearModuliAndExistingLayerRange) {
    const QString modulus = QStringLiteral("Verifique o Módulo de Resiliência. \r\n");
    Project p = MakeProject({AsphaltLayer(10), BgtcLayer(20), Subgrade()});
    p.layers[1].k2 = 16000;  // Ef above Ei
    EXPECT_EQ(Problems(p), QStringList{QStringLiteral("CAM 2: ") + modulus});
    p.layers[1].k2 = 1000;
    p.layers[1].k1 = 30001;
    EXPECT_EQ(Problems(p), QStringList{QStringLiteral("CAM 2: ") + modulus});
    Project q = Good();
    q.subgrade().modulusModel = ModulusNonLinear;
    q.subgrade().k1 = 0;
    EXPECT_EQ(Problems(q), QStringList{QStringLiteral("CAM 4: ") + modulus});
    q.subgrade().k1 = 90;
    EXPECT_TRUE(Problems(q).isEmpty());

    PavementLayer existing = GranularLayer(80, FamilyExistingLayer);
    Project r = MakeProject({AsphaltLayer(5), existing, Subgrade(FamilyExistingSubgrade)},
                            ModeReinforcement);
    r.layers[1].density = 0;  // density is checked for new pavements only
    EXPECT_EQ(Problems(r), QStringList{QStringLiteral(
                               "CAM 2: Espessura fora do limite de cálculo [5,0, 75,0]cm. \r\n")});
}

TEST(ValidateProject, AtMostEightLayers) {
    std::vector<PavementLayer> layers = {AsphaltLayer(10)};
    for (int k = 0; k < 6; ++k) layers.push_back(GranularLayer(20));
    layers.push_back(Subgrade());
    EXPECT_TRUE(Problems(MakeProject(layers)).isEmpty());  // eight layers
    layers.insert(layers.begin() + 1, GranularLayer(20));
    EXPECT_EQ(Problems(MakeProject(layers)),
              QStringList{QStringLiteral(
                  "CAM 9: O programa analisa estruturas de no máximo 8 camadas. \r\n")});
}

// A typed or read value that is not a number fails the check it belongs to, as a value outside
// the range does.
TEST(ValidateProject, NotANumberFailsEveryCheck) {
    const double nan = std::nan("");
    struct C {
        const char* name;
        void (*set)(Project&, double);
        const char* line;
    };
    const C cases[] = {
        {"modulus", [](Project& p, double v) { p.layers[1].modulus = v; },
         "CAM 2: Verifique o Módulo de Resiliência. \r\n"},
        {"poisson", [](Project& p, double v) { p.layers[2].poisson = v; },
         "CAM 3: Verifique o Coeficiente de Poisson [0,05, 0,50[ \r\n"},
        {"density", [](Project& p, double v) { p.layers[1].density = v; },
         "CAM 2: Confira a Massa Específica Aparente Seca. \r\n"},
        {"thickness", [](Project& p, double v) { p.layers[0].thickness = v; },
         "CAM 1: Espessura fora do limite de cálculo [5,0, 15,0]cm. \r\n"},
        {"N total", [](Project& p, double v) { p.traffic.nTotal = v; },
         "CAM 1: Número total de Eixos Padrão superior a 1e10 (10 bilhões de repetições) \r\n"},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.name);
        Project p = Good();
        c.set(p, nan);
        EXPECT_EQ(Problems(p), QStringList{QString::fromUtf8(c.line)});
    }
}

// Values with which a law would predict an infinite or undefined number: named with the label of
// the item that holds them. Large values the laws can still compute with pass.
TEST(ValidateProject, InputsThatWouldMakeAPredictionInfiniteAreNamed) {
    struct C {
        const char* name;
        void (*set)(Project&);
        const char* line;  // empty: accepted
    };
    const C cases[] = {
        {"psi1 too large for a number",
         [](Project& p) { SetParamValue(p.layers[3].models[1].entries, ParamCoefK1, "1e999"); },
         "CAM 4: Valor fora do intervalo permitido em \"Coeficiente de Regressão (k1 ou psi1):\": "
         "1e999 \r\n"},
        {"fatigue life at 100 microstrain overflows",
         [](Project& p) {
             SetParamValue(p.layers[0].models[0].entries, ParamFatigueK1, "1,0E+308");
         },
         "CAM 1: A vida de fadiga a 100µ ou 250µ não é um número finito: verifique "
         "\"Coeficiente de Regressão (k1):\" (1,0E+308) e \"Coeficiente de Regressão (k2):\" "
         "(-4,000). \r\n"},
        {"fatigue exponent that overflows",
         [](Project& p) { SetParamValue(p.layers[0].models[0].entries, ParamFatigueK2, "-1000"); },
         "CAM 1: A vida de fadiga a 100µ ou 250µ não é um número finito: verifique "
         "\"Coeficiente de Regressão (k1):\" (1,000E-13) e \"Coeficiente de Regressão (k2):\" "
         "(-1000). \r\n"},
        {"infinite k2 of a stress-dependent layer",
         [](Project& p) {
             p.layers[1].modulusModel = ModulusNonLinear;
             p.layers[1].k1 = 400;
             p.layers[1].k2 = HUGE_VAL;
         },
         "CAM 2: Valor fora do intervalo permitido em \"Coeficiente de Regressão (k2):\": inf "
         "\r\n"},
        {"infinite thickness of a family without a range",
         [](Project& p) {
             p.layers[2].family = FamilyBgs;
             p.layers[2].thickness = HUGE_VAL;
         },
         "CAM 3: Valor fora do intervalo permitido em \"Espessura (cm)\": inf \r\n"},
        {"a large fatigue coefficient whose lives are finite",
         [](Project& p) {
             SetParamValue(p.layers[0].models[0].entries, ParamFatigueK1, "1,0E+200");
         },
         ""},
        {"a large psi1: the run decides",
         [](Project& p) { SetParamValue(p.layers[3].models[1].entries, ParamCoefK1, "1,0E+300"); },
         ""},
        {"a text that is no number reads as 0",
         [](Project& p) { SetParamValue(p.layers[1].properties.entries, 11267, "inf"); }, ""},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.name);
        Project p = Good();
        c.set(p);
        const QString line = QString::fromUtf8(c.line);
        EXPECT_EQ(Problems(p), line.isEmpty() ? QStringList{} : QStringList{line});
    }
}

// The same checks for the stabilized layer's own values.
TEST(ValidateProject, StabilizedValuesThatAreNotFiniteAreNamed) {
    Project p = MakeProject({AsphaltLayer(10), GranularLayer(12), BgtcLayer(20), Subgrade()});
    SetParamValue(p.layers[2].properties.entries, ParamTensileStrength, "8e400");
    p.layers[2].k4 = -HUGE_VAL;
    EXPECT_EQ(
        Problems(p),
        (QStringList{QStringLiteral("CAM 3: Valor fora do intervalo permitido em \"Constante B:\": "
                                    "-inf \r\n"),
                     QStringLiteral("CAM 3: Valor fora do intervalo permitido em \"Resistência à "
                                    "tração (MPa)\": 8e400 \r\n")}));
}

// The checks only look: whatever they find, the project they were given stays as it was. The
// projects of the tests above, with a problem or none.
TEST(ValidateProject, TheChecksChangeNothing) {
    const auto with = [](Project p, void (*change)(Project&)) {
        change(p);
        return p;
    };
    PavementLayer sma = AsphaltLayer(4);
    sma.family = FamilySma;
    std::vector<PavementLayer> nine = {AsphaltLayer(10)};
    for (int k = 0; k < 7; ++k) nine.push_back(GranularLayer(20));
    nine.push_back(Subgrade());
    const struct {
        const char* name;
        Project project;
    } cases[] = {
        {"good", Good()},
        {"poisson 0,50", with(Good(), [](Project& p) { p.layers[1].poisson = 0.50; })},
        {"granular on BGTC",
         MakeProject({AsphaltLayer(10), GranularLayer(12), BgtcLayer(20), Subgrade()})},
        {"surface treatment, N 2e6",
         with(MakeProject({SurfaceTreatment(2), GranularLayer(20), GranularLayer(20), Subgrade()}),
              [](Project& p) { p.traffic.nTotal = 2e6; })},
        {"models, modulus, density", with(Good(),
                                          [](Project& p) {
                                              p.layers[0].models[0].entries[2].value =
                                                  QStringLiteral("4,0");
                                              p.layers[1].modulus = 0;
                                              p.layers[2].density = 0;
                                          })},
        {"surface treatment on BGTC",
         MakeProject({SurfaceTreatment(2), BgtcLayer(20), Subgrade()})},
        {"milled existing asphalt", MilledOverlay()},
        {"crack relief on granular",
         MakeProject({AsphaltLayer(5), CrackRelief(), GranularLayer(20), Subgrade()})},
        {"crack relief under surface treatment",
         MakeProject({SurfaceTreatment(2), CrackRelief(), BgtcLayer(20), Subgrade()})},
        {"SMA on granular", MakeProject({sma, GranularLayer(20), Subgrade()})},
        {"sigmoidal Ef above Ei", with(MakeProject({AsphaltLayer(10), BgtcLayer(20), Subgrade()}),
                                       [](Project& p) { p.layers[1].k2 = 16000; })},
        {"existing layer of 80 cm",
         MakeProject({AsphaltLayer(5), GranularLayer(80, FamilyExistingLayer),
                      Subgrade(FamilyExistingSubgrade)},
                     ModeReinforcement)},
        {"nine layers", MakeProject(nine)},
        {"infinite thickness", with(Good(),
                                    [](Project& p) {
                                        p.layers[2].family = FamilyBgs;
                                        p.layers[2].thickness = HUGE_VAL;
                                    })},
        {"fatigue life overflows", with(Good(),
                                        [](Project& p) {
                                            SetParamValue(p.layers[0].models[0].entries,
                                                          ParamFatigueK1, "1,0E+308");
                                        })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Project p = c.project;
        const ProjectCheck check = CheckProject(p);
        EXPECT_TRUE(p == c.project);
        // Checked again, the same project gives the same findings.
        const ProjectCheck again = CheckProject(p);
        EXPECT_EQ(again.problems, check.problems);
        EXPECT_EQ(again.zeroThicknessLayers, check.zeroThicknessLayers);
    }
}

// What the check found reaches the results and the project only through the validation.
TEST(ValidateProject, TheValidationAppliesWhatTheCheckFound) {
    struct C {
        const char* name;
        Project project;
        bool stabilized;
        bool passes;
    };
    const C cases[] = {
        {"granular on BGTC",
         MakeProject({AsphaltLayer(10), GranularLayer(12), BgtcLayer(20), Subgrade()}), true, true},
        {"no stabilized layer", Good(), false, true},
        {"surface treatment on BGTC", MakeProject({SurfaceTreatment(2), BgtcLayer(20), Subgrade()}),
         true, false},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.name);
        Project p = c.project;
        AnalysisResults r;
        r.hasStabilizedLayer = !c.stabilized;  // left by an earlier project
        ScriptedPrompter prompter;
        EXPECT_EQ(ValidateProject(p, r, prompter), c.passes);
        EXPECT_EQ(r.hasStabilizedLayer, c.stabilized);
        EXPECT_EQ(prompter.shown.size(), c.passes ? 0u : 1u);
        EXPECT_TRUE(p == c.project);
    }
}

// The design program's edges are the shared rules, to the last bit: Poisson's ratio from
// PoissonMin (taken) to PoissonDesignMax (refused), the density up to DensityMaxGPerCm3 and an
// existing layer up to LayerMaxThicknessCm (both taken); and the Poisson message states them.
TEST(ValidateProject, EdgesAreTheSharedRulesAndTheMessageStatesThem) {
    const auto below = [](double v) { return std::nextafter(v, -HUGE_VAL); };
    const auto above = [](double v) { return std::nextafter(v, HUGE_VAL); };
    struct C {
        const char* what;
        void (*set)(Project&, double);
        double value;
        bool ok;
    };
    const auto poisson = [](Project& p, double v) { p.layers[1].poisson = v; };
    const auto density = [](Project& p, double v) { p.layers[1].density = v; };
    const auto existing = [](Project& p, double v) {
        p = MakeProject({AsphaltLayer(5), GranularLayer(v, FamilyExistingLayer),
                         Subgrade(FamilyExistingSubgrade)},
                        ModeReinforcement);
    };
    const C cases[] = {
        {"Poisson on its lower bound", poisson, rules::PoissonMin, true},
        {"Poisson below it", poisson, below(rules::PoissonMin), false},
        {"Poisson on its upper bound", poisson, rules::PoissonDesignMax, false},
        {"Poisson below it", poisson, below(rules::PoissonDesignMax), true},
        {"density on its bound", density, rules::DensityMaxGPerCm3, true},
        {"density above it", density, above(rules::DensityMaxGPerCm3), false},
        {"existing layer on its bound", existing, rules::LayerMaxThicknessCm, true},
        {"existing layer above it", existing, above(rules::LayerMaxThicknessCm), false},
    };
    for (const C& c : cases) {
        Project p = Good();
        c.set(p, c.value);
        EXPECT_EQ(Problems(p).isEmpty(), c.ok) << c.what;
    }
    const QString text = ProgramText(TextCheckPoisson);
    EXPECT_TRUE(text.contains(ptbr::format("[%1.2f", rules::PoissonMin))) << text.toStdString();
    EXPECT_TRUE(text.contains(ptbr::format("%1.2f[", rules::PoissonDesignMax)));
}
