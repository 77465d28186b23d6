#include "rodare/analysis/run_analysis.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>
#include <numbers>

#include "analysis_fixture.h"
#include "engine/layered_elastic.h"
#include "rodare/project/rodare_texts.h"
#include "rodare/analysis/damage_models.h"

using namespace rodare;
using namespace rodare::testing;

namespace {

struct Harness {
    Project project;
    AnalysisParameters parameters = AnalysisParameters::defaults();
    AnalysisResults results;
    ScriptedMonitor monitor;
    ScriptedPrompter prompter;
    AnalysisStatistics stats;
    AnalysisOptions options;

    explicit Harness(Project p) : project(std::move(p)) {}
    int run(bool evaluateOnly = true, DesignSearch* search = nullptr) {
        AnalysisContext c{project, parameters, results, monitor, prompter, search, options, &stats};
        return RunAnalysis(evaluateOnly, c);
    }
};

Project FourLayers() {
    return MakeProject({AsphaltLayer(10), GranularLayer(20), GranularLayer(20), Subgrade()});
}

// The engine asked directly, with the points written out by hand.
ResponseGrid Engine(const Project& p, std::vector<std::pair<double, double>> positions,
                    std::vector<double> depths) {
    LoadSet loads;
    loads.count = 2, loads.pressure = 0.56, loads.radius = 10.794635;
    loads.load[0] = {-16.2, 0}, loads.load[1] = {16.2, 0};
    LayerList layers;
    layers.count = p.layerCount;
    for (int i = 0; i < p.layerCount; ++i) {
        const PavementLayer& s = p.layers[i];
        ElasticLayer& e = layers.layer[i];
        e.modelCode = s.modulusModel, e.thickness = s.thickness, e.poisson = s.poisson;
        e.modulus = s.modulus, e.bond = s.contact, e.density = s.density;
    }
    PositionList pos;
    pos.count = static_cast<int>(positions.size());
    for (int i = 0; i < pos.count; ++i) pos.point[i] = {positions[i].first, positions[i].second};
    DepthList dl;
    dl.count = static_cast<int>(depths.size());
    for (int i = 0; i < dl.count; ++i) dl.z[i] = depths[i];
    ResponseGrid g;
    EXPECT_EQ(SolveLinearElastic(loads, layers, pos, dl, g, true), 0);
    return g;
}

}  // namespace

TEST(RunAnalysis, WithoutSigmoidalLayersStrainsStayConstantAndRutFollowsTheClosedForm) {
    Harness h(FourLayers());
    ASSERT_EQ(h.run(), 0);
    EXPECT_EQ(h.stats.engineCalls, 2);  // month 0: fatigue points and rut points
    EXPECT_EQ(h.results.monthCount, 120);
    EXPECT_EQ(h.project.reliability, 85);
    EXPECT_DOUBLE_EQ(h.results.reliabilityZ, 1.0364);

    // Mean damage of the 20 fatigue points: surface and just above the bottom of the 10 cm layer.
    std::vector<std::pair<double, double>> fp;
    for (int i = 0; i < 10; ++i) fp.push_back({3.65 * i, 0});
    const ResponseGrid g = Engine(h.project, fp, {0, 9.999});
    double d = 0;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 10; ++i) {
            const double eps = g.at[j][i].eps3;
            if (eps < 0) d += 1 / (1e-13 * std::pow(-eps, -4.0)) / 20;
        }
    ASSERT_GT(d, 0);
    const CrackedAreaLaw law = CrackedAreaLaw::fromParameters(h.parameters);
    for (int m : {0, 1, 59, 119}) {
        EXPECT_DOUBLE_EQ(h.results.cumulativeN[m], 500050.0 * (m + 1) / 12) << m;
        EXPECT_NEAR(h.results.crackedAreaByMonth[m],
                    CrackedAreaTransfer(d, 500050.0 * (m + 1) / 12, 1.0364, law), 1e-9)
            << m;
    }
    for (int m = 1; m < 120; ++m)
        EXPECT_GE(h.results.crackedAreaByMonth[m], h.results.crackedAreaByMonth[m - 1]);
    EXPECT_EQ(h.results.crackedArea, h.results.crackedAreaByMonth[119]);

    // Constant stresses: step-by-step hardening equals a × Ncum^psi4 at every month.
    const ResponseGrid r = Engine(h.project, {{0, 0}, {16.2, 0}}, {5, 20, 40, 75});
    const double overburden[] = {2.4 * 5e-4, 2.4e-3 + 2.25 * 10e-4, 2.4e-3 + 4.5e-3 + 2.25e-3,
                                 2.4e-3 + 9e-3 + 1.7 * 25e-4};
    const double psi[4][4] = {
        {0, 0, 0, 0}, {0.1, 0.3, 1.2, 0.05}, {0.1, 0.3, 1.2, 0.05}, {0.25, -0.3, 1.0, 0.05}};
    const double factor = 1 + 1.0364 * 0.5;
    const double heights[] = {10, 20, 20, 50};
    double rut = 0;
    EXPECT_EQ(h.results.layerStrain[0], 0);  // switch "NÃO"
    EXPECT_EQ(h.results.layerRut[0], 0);
    for (int i = 1; i < 4; ++i) {
        const PointResponse& pr = r.at[i][0];
        const double s3 = std::max((pr.sigmaX + pr.sigmaY) / 2 + overburden[i], 0.01);
        const double a =
            psi[i][0] * std::pow(10 * s3, psi[i][1]) * std::pow(10 * pr.sigmaZ, psi[i][2]);
        const double strain = a * std::pow(5000500.0, psi[i][3]);
        EXPECT_NEAR(h.results.layerStrain[i], strain, strain * 1e-9) << i;
        EXPECT_NEAR(h.results.layerRut[i], strain * heights[i] / 10 * factor, strain * 1e-8) << i;
        rut += strain * heights[i] / 10 * factor;
    }
    EXPECT_NEAR(h.results.totalRut, rut, rut * 1e-9);
    EXPECT_EQ(h.results.totalRut, h.results.rutByMonth[120]);
    EXPECT_EQ(h.results.rutByMonth[0], 0);
    // Progress over the months of the attempt.
    EXPECT_EQ(h.monitor.rangeMin, 0);
    EXPECT_EQ(h.monitor.rangeMax, 119);
    EXPECT_EQ(h.monitor.values.front(), 0);
    EXPECT_EQ(h.monitor.values.back(), 119);
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^\d\d/\d\d/\d{4} às \d\d:\d\d:\d\d$)"))
                    .match(h.results.timestamp)
                    .hasMatch())
        << h.results.timestamp.toStdString();
}

TEST(RunAnalysis, SubgradeRutIsFiveMillimetresPerPercentWhateverItsThickness) {
    Project p = FourLayers();
    p.subgrade().thickness = 30;
    Harness h(p);
    ASSERT_EQ(h.run(), 0);
    const double factor = 1 + 1.0364 * 0.5;
    EXPECT_NEAR(h.results.layerRut[3], h.results.layerStrain[3] * 5 * factor, 1e-12);
}

TEST(RunAnalysis, LocalRoadUsesItsDeviateForReliability) {
    Project p = FourLayers();
    p.roadClass = 1758;
    Harness h(p);
    ASSERT_EQ(h.run(), 0);
    EXPECT_EQ(h.project.reliability, 65);
    EXPECT_DOUBLE_EQ(h.results.reliabilityZ, 0.3853);
    EXPECT_EQ(h.results.rutLimit, 20);
    EXPECT_NEAR(h.results.layerRut[1], h.results.layerStrain[1] * 20 / 10 * 1.19265, 1e-12);
}

TEST(RunAnalysis, SurfaceTreatmentWithoutFatigueLayersComputesRutOnly) {
    Harness h(MakeProject({SurfaceTreatment(2), GranularLayer(20), GranularLayer(20), Subgrade()}));
    h.monitor.escapeAtPoll = {1, 2, 3};
    h.results.crackedAreaByMonth.fill(55);
    ASSERT_EQ(h.run(), 0);
    EXPECT_EQ(h.monitor.polls, 0);  // the poll belongs to the fatigue step
    EXPECT_TRUE(h.prompter.shown.empty());
    EXPECT_EQ(h.results.crackedArea, 0);
    for (int m = 0; m < 120; ++m) EXPECT_EQ(h.results.crackedAreaByMonth[m], 0);
    EXPECT_GT(h.results.totalRut, 0);
    EXPECT_EQ(h.stats.engineCalls, 1);
}

TEST(RunAnalysis, SurfaceTreatmentDesignNeverThinsTheLayer) {
    Project p =
        MakeProject({SurfaceTreatment(2), GranularLayer(20), GranularLayer(20), Subgrade()});
    p.designedLayer = 2;
    Harness h(p);
    DesignSearch search;
    search.bounds = DesignBoundsFor(h.project);
    const int code = h.run(false, &search);
    ASSERT_EQ(code, 0);
    EXPECT_TRUE(search.noThinning);
    EXPECT_EQ(h.stats.attempts, 1);  // the rut passes, the search stops at once
    EXPECT_EQ(h.project.layers[1].thickness, 20);
}

TEST(RunAnalysis, EscapeAnsweredNoGoesOnAndYesCancels) {
    {
        Harness h(FourLayers());
        h.monitor.escapeAtPoll = {3};
        h.prompter.answers = {Prompter::Answer::No};
        EXPECT_EQ(h.run(), 0);
        ASSERT_EQ(h.prompter.shown.size(), 1u);
        EXPECT_EQ(h.prompter.shown[0].text,
                  QStringLiteral("Deseja cancelar o processo de análise?"));
        EXPECT_EQ(h.prompter.shown[0].buttons, Prompter::Buttons::YesNo);
        EXPECT_EQ(h.monitor.polls, 120);
    }
    {
        Harness h(FourLayers());
        h.monitor.escapeAtPoll = {3};
        h.prompter.answers = {Prompter::Answer::Yes};
        EXPECT_EQ(h.run(), CodeCancelled);
        EXPECT_EQ(h.monitor.polls, 3);
        EXPECT_EQ(h.monitor.values.back(), 1);  // months 0 and 1 finished
    }
}

TEST(RunAnalysis, ReinforcementComputesCrackedAreaOnly) {
    PavementLayer existing = AsphaltLayer(10, 3000);
    existing.family = FamilyExistingAsphalt;
    existing.models[0] = PerformanceModel{};
    existing.models[0].modelType = ModelNone;
    PavementLayer sub = Subgrade(FamilyExistingSubgrade);
    Harness h(MakeProject({AsphaltLayer(5), existing, sub}, ModeReinforcement));
    h.results.totalRut = 7.5;
    h.results.rutByMonth[120] = 7.5;
    h.results.layerStrain[1] = 0.25;
    ASSERT_EQ(h.run(), 0);
    EXPECT_EQ(h.results.totalRut, 7.5);
    EXPECT_EQ(h.results.rutByMonth[120], 7.5);
    EXPECT_EQ(h.results.layerStrain[1], 0.25);
    EXPECT_GT(h.results.crackedArea, 0);
    EXPECT_EQ(h.results.crackedArea, h.results.crackedAreaByMonth[119]);
    EXPECT_EQ(h.stats.engineCalls, 1);
    EXPECT_EQ(h.monitor.polls, 120);
}

TEST(RunAnalysis, OtherModesComputeNothing) {
    Project p = FourLayers();
    p.mode = ModeLevelB;
    Harness h(p);
    EXPECT_EQ(h.run(), 0);
    EXPECT_EQ(h.stats.engineCalls, 0);
    EXPECT_EQ(h.results.crackedArea, 0);
}

TEST(RunAnalysis, SigmoidalLayerKeepsAModulusHistoryApartFromTheCrackedArea) {
    Harness h(MakeProject({AsphaltLayer(10), BgtcLayer(20), GranularLayer(15), Subgrade()}));
    ASSERT_EQ(h.run(), 0);
    EXPECT_EQ(h.stats.engineCalls + h.stats.reusedCalls, 240);
    EXPECT_TRUE(h.results.hasModulusHistory[1]);
    EXPECT_FALSE(h.results.hasModulusHistory[0]);
    EXPECT_EQ(h.results.modulusByMonth[1][0], 15000);
    for (int m = 1; m < 120; ++m) {
        EXPECT_LE(h.results.modulusByMonth[1][m], h.results.modulusByMonth[1][m - 1]);
        EXPECT_GE(h.results.modulusByMonth[1][m], 1000);
    }
    EXPECT_LT(h.results.modulusByMonth[1][119], 15000);
    EXPECT_LT(h.project.layers[1].work1, 15000);
    EXPECT_EQ(h.project.layers[1].modulus, 15000);  // the project keeps Ei
    // The cracked area grows as the base weakens; it is not the modulus.
    EXPECT_LT(h.results.crackedAreaByMonth[119], 100);
    EXPECT_GT(h.results.crackedAreaByMonth[119], h.results.crackedAreaByMonth[0]);
}

TEST(RunAnalysis, ThreadsAndRememberedCallsChangeNoResult) {
    PavementLayer nonLinear = GranularLayer(15);
    nonLinear.modulusModel = ModulusNonLinear;
    nonLinear.k1 = 1200, nonLinear.k2 = 0.45, nonLinear.k3 = -0.05, nonLinear.k4 = 0;
    const Project p = MakeProject({AsphaltLayer(10), BgtcLayer(20), nonLinear, Subgrade()});
    std::vector<Harness> runs;
    for (bool parallel : {false, true})
        for (bool reuse : {false, true}) {
            Harness h(p);
            h.options = {parallel, reuse};
            ASSERT_EQ(h.run(), 0);
            runs.push_back(std::move(h));
        }
    for (std::size_t k = 1; k < runs.size(); ++k) {
        const AnalysisResults& a = runs[0].results;
        const AnalysisResults& b = runs[k].results;
        EXPECT_EQ(a.crackedAreaByMonth, b.crackedAreaByMonth) << k;
        EXPECT_EQ(a.rutByMonth, b.rutByMonth) << k;
        EXPECT_EQ(a.modulusByMonth, b.modulusByMonth) << k;
        EXPECT_EQ(a.layerStrain, b.layerStrain) << k;
        EXPECT_EQ(a.basins, b.basins) << k;
        EXPECT_EQ(runs[0].project, runs[k].project) << k;
    }
    EXPECT_GT(runs[0].project.layers[2].work1, 0);  // the modulus the iteration reached
}

TEST(FieldControlBasins, HalfSpaceUnderThePlateAndTheSupportOfAStabilizedLayer) {
    Project p = MakeProject({AsphaltLayer(10), BgtcLayer(20), Subgrade()});
    AnalysisResults r;
    EXPECT_TRUE(FieldControlBasins(p, r));
    // Structure 2 is the subgrade alone, a half-space: w0 = 2 p a (1 − ν²) / E.
    const double pressure = 4 / std::numbers::pi / 225 * 100;
    EXPECT_NEAR(pressure, 0.566, 5e-4);
    const double w0 = 2 * pressure * 15 * (1 - 0.45 * 0.45) / 100 * 1000;
    EXPECT_NEAR(r.basins[2][9], w0, w0 * 0.01);
    for (int j = 0; j < 3; ++j)
        for (int i = 1; i < 9; ++i) {
            EXPECT_LE(r.basins[j][9 + i], r.basins[j][9 + i - 1]) << j << " " << i;
            EXPECT_GT(r.basins[j][i], 0);
        }
    EXPECT_EQ(r.basins[3][9], 0);  // no fourth structure
    // A stiff support keeps the flag down.
    p.subgrade().modulus = 1000;
    EXPECT_FALSE(FieldControlBasins(p, r));
}

TEST(RunAnalysis, AReinforcementRunLeavesNoModulusHistoryOfAnEarlierRun) {
    Harness h(MakeProject({AsphaltLayer(10), BgtcLayer(20), GranularLayer(15), Subgrade()}));
    ASSERT_EQ(h.run(), 0);
    ASSERT_TRUE(h.results.hasModulusHistory[1]);
    // The same results then serve a reinforcement project, which computes no modulus.
    PavementLayer existing = AsphaltLayer(10, 3000);
    existing.family = FamilyExistingAsphalt;
    existing.models[0] = PerformanceModel{};
    existing.models[0].modelType = ModelNone;
    h.project = MakeProject({AsphaltLayer(5), existing, Subgrade(FamilyExistingSubgrade)},
                            ModeReinforcement);
    ASSERT_EQ(h.run(), 0);
    for (int k = 0; k < MaxAnalysedLayers; ++k) {
        EXPECT_FALSE(h.results.hasModulusHistory[k]) << k;
        for (int m = 0; m < MaxMonths; ++m) EXPECT_EQ(h.results.modulusByMonth[k][m], 0) << k;
    }
}

TEST(RunAnalysis, TwoEngineCallsEveryMonthWithASigmoidalLayerCountedOnBothThreads) {
    Harness h(MakeProject({AsphaltLayer(10), BgtcLayer(20), GranularLayer(15), Subgrade()}));
    h.options = {true, false};  // side by side, nothing remembered
    ASSERT_EQ(h.run(), 0);
    EXPECT_EQ(h.stats.engineCalls, 2 * 120);
    EXPECT_EQ(h.stats.reusedCalls, 0);
}

TEST(RunAnalysis, ASwitchedOnBlockWithoutPsi1AddsNoRut) {
    Project p = FourLayers();
    // Layer 2's block 1 reads "SIM" but is no permanent-deformation model (so the input checks
    // do not look at it) and has no psi1.
    PerformanceModel& b = p.layers[1].models[1];
    b.entries[1] = {};
    b.modelType = ModelNone;
    Harness h(p);
    ASSERT_EQ(h.run(), 0);
    EXPECT_EQ(h.results.layerStrain[1], 0);
    EXPECT_EQ(h.results.layerRut[1], 0);
    EXPECT_TRUE(std::isfinite(h.results.totalRut));
    EXPECT_NEAR(h.results.totalRut, h.results.layerRut[2] + h.results.layerRut[3], 1e-12);
    EXPECT_GT(h.results.totalRut, 0);
}

// A law that predicts an infinite or undefined number ends the run with what it could not
// compute, instead of a rut of "inf" mm or a damage that the transfer would bound to 99 %.
TEST(RunAnalysis, APredictionThatIsNotFiniteEndsTheRunNamingIt) {
    struct C {
        const char* name;
        void (*set)(Harness&);
        const char* what;
    };
    const C cases[] = {
        {"subgrade psi1 of 1e308",
         [](Harness& h) {
             SetParamValue(h.project.layers[3].models[1].entries, ParamCoefK1, "1,0E+308");
         },
         "Afundamento de Trilha de Roda da camada 4 no mês 1."},
        {"an exponent of the passes of 1000",
         [](Harness& h) {
             SetParamValue(h.project.layers[1].models[1].entries, ParamCoefK4, "1000");
         },
         "Afundamento de Trilha de Roda da camada 2 no mês 1."},
        {"a coefficient of variation too large for a number",
         [](Harness& h) { SetParamValue(h.parameters.entries, ParamRutCv, "1,0E+309"); },
         "Afundamento de Trilha de Roda da camada 2 no mês 1."},
        // k1 × |ε|^k2 is the smallest double, so one pass does an infinite damage.
        {"a fatigue life of 5e-324 passes",
         [](Harness& h) {
             SetParamValue(h.project.layers[0].models[0].entries, ParamFatigueK1, "4,9E-324");
             SetParamValue(h.project.layers[0].models[0].entries, ParamFatigueK2, "-0,0001");
         },
         "Dano de fadiga no mês 1."},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool evaluateOnly : {true, false}) {
            Harness h(FourLayers());
            c.set(h);
            DesignSearch search;
            search.bounds = DesignBoundsFor(h.project);
            EXPECT_EQ(h.run(evaluateOnly, evaluateOnly ? nullptr : &search), CodeNotFinite);
            EXPECT_EQ(h.results.notFinite, QString::fromUtf8(c.what));
            EXPECT_EQ(h.stats.attempts, 1) << "a thicker layer cannot mend a coefficient";
        }
    }
    // The same project with finite predictions runs, and leaves no such text behind.
    Harness h(FourLayers());
    h.results.notFinite = QStringLiteral("left from an earlier run");
    EXPECT_EQ(h.run(), 0);
    EXPECT_TRUE(h.results.notFinite.isEmpty());
}

TEST(RunAnalysis, AnInfiniteDamageEndsAReinforcementRunToo) {
    Harness h(MakeProject({AsphaltLayer(5), GranularLayer(20), Subgrade()}, ModeReinforcement));
    SetParamValue(h.project.layers[0].models[0].entries, ParamFatigueK1, "4,9E-324");
    SetParamValue(h.project.layers[0].models[0].entries, ParamFatigueK2, "-0,0001");
    EXPECT_EQ(h.run(), CodeNotFinite);
    EXPECT_EQ(h.results.notFinite, QStringLiteral("Dano de fadiga no mês 1."));
}
