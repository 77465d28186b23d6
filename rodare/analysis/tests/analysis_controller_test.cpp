#include "rodare/analysis/analysis_controller.h"

#include <gtest/gtest.h>

#include "analysis_fixture.h"
#include "rodare/project/rodare_texts.h"

#include <numbers>

using namespace rodare;
using namespace rodare::testing;

namespace {
class RecordingView : public AnalysisView {
  public:
    std::vector<std::pair<int, double>> thicknesses;
    void showLayerThickness(int row, double cm) override { thicknesses.push_back({row, cm}); }
};
struct Fixture {
    Project project =
        MakeProject({AsphaltLayer(10), GranularLayer(20), GranularLayer(20), Subgrade()});
    AnalysisParameters parameters = AnalysisParameters::defaults();
    AnalysisResults results;
    ScriptedPrompter prompter;
    ScriptedMonitor monitor;
    RecordingView view;
    AnalysisController controller{project, parameters, results, prompter, monitor, &view};
};
}  // namespace

TEST(AnalysisController, EscapeYesDuringDesignRestoresTheThickness) {
    Fixture f;
    f.monitor.escapeAtPoll = {130};  // in the second attempt
    f.prompter.answers = {Prompter::Answer::Yes};
    EXPECT_EQ(f.controller.design(), CodeCancelled);
    EXPECT_EQ(f.project.layers[0].thickness, 10);
    EXPECT_EQ(f.view.thicknesses.front(), (std::pair<int, double>{1, 10.0}));
    EXPECT_EQ(f.view.thicknesses.back(), (std::pair<int, double>{1, 10.0}));
    ASSERT_EQ(f.prompter.shown.size(), 2u);
    EXPECT_EQ(f.prompter.shown[1].text, "A análise de dimensionamento foi cancelada pelo usuário.");
    EXPECT_FALSE(f.controller.analysed());
    EXPECT_FALSE(f.controller.designed());
}

TEST(AnalysisController, DesignThenAskBeforeRedoing) {
    Fixture f;
    EXPECT_EQ(f.controller.design(), 0);
    EXPECT_TRUE(f.controller.designed());
    EXPECT_TRUE(f.controller.analysed());
    EXPECT_TRUE(f.controller.modified());
    EXPECT_LE(f.results.crackedArea, 30);
    EXPECT_TRUE(f.controller.summary().startsWith(
        QStringLiteral("--- DIMENSIONAMENTO DO PAVIMENTO NOVO ---")));
    const double designed = f.project.layers[0].thickness;
    // F3 on the designed project asks first; No changes nothing.
    f.prompter.shown.clear();
    f.prompter.answers = {Prompter::Answer::No};
    EXPECT_EQ(f.controller.evaluate(), CommandNotRun);
    ASSERT_EQ(f.prompter.shown.size(), 1u);
    EXPECT_EQ(f.prompter.shown[0].text,
              QStringLiteral("Esta seção já está avaliada! \r\nReavaliar assim mesmo?"));
    EXPECT_TRUE(f.controller.designed());
    // After a change nothing is asked, and an evaluation is not a design.
    f.controller.projectChanged();
    EXPECT_TRUE(f.controller.summary().isEmpty());
    f.prompter.shown.clear();
    EXPECT_EQ(f.controller.evaluate(), 0);
    EXPECT_TRUE(f.prompter.shown.empty());
    EXPECT_FALSE(f.controller.designed());
    EXPECT_EQ(f.project.layers[0].thickness, designed);
    EXPECT_TRUE(
        f.controller.summary().startsWith(QStringLiteral("--- ANÁLISE DO PAVIMENTO NOVO ---")));
}

TEST(AnalysisController, SearchGivingUpAtTheUpperBoundRestoresTheThickness) {
    Fixture f;
    f.project.traffic.nAnnual = f.project.traffic.nAnnualLane = 5e8;  // far too much traffic
    RecomputeTraffic(f.project.traffic);
    EXPECT_EQ(f.controller.design(), CodeMaxThickness);
    EXPECT_EQ(f.project.layers[0].thickness, 10);
    EXPECT_EQ(f.view.thicknesses.back(), (std::pair<int, double>{1, 10.0}));
    EXPECT_EQ(f.prompter.shown.back().text,
              "A espessura da camada selecionada atingiu o limite superior previsto!\nReveja a "
              "estrutura.");
    EXPECT_FALSE(f.controller.designed());
}

TEST(AnalysisController, InvalidInputRunsNothing) {
    Fixture f;
    f.project.layers[1].poisson = 0.5;
    EXPECT_EQ(f.controller.evaluate(), CommandNotRun);
    EXPECT_EQ(f.monitor.polls, 0);
    ASSERT_EQ(f.prompter.shown.size(), 1u);
    EXPECT_EQ(f.prompter.shown[0].icon, Prompter::Icon::Error);
}

TEST(AnalysisController, DesignMeetingTheCriteriaWithASubgradeAlertWarnsWith4202) {
    Fixture f;
    // A weak subgrade: five times the permanent strain of the fixture's soil (psi1 1,2).
    f.project.layers[3].models[1].entries[1] = {11553, QStringLiteral("1,200")};
    EXPECT_EQ(f.controller.design(), 0);
    // Both criteria of the road class (30 %, 13 mm) are met, so the search accepted a thickness,
    const double factor = 1 + 1.0364 * 0.5;
    EXPECT_LE(f.results.crackedArea, 30);
    EXPECT_LE(f.results.totalRut, 13);
    // but the subgrade's strain is over 1 %, more than 5 mm of rut before the reliability margin.
    EXPECT_GT(f.results.layerStrain[3], 1);
    EXPECT_NEAR(f.results.layerRut[3], f.results.layerStrain[3] * 50 / 10 * factor, 1e-12);
    ASSERT_EQ(f.prompter.shown.size(), 1u);
    EXPECT_EQ(
        f.prompter.shown[0].text,
        QStringLiteral(
            "A Estrutura não pode ser dimensionada, verifique os Alertas e ajuste os materiais"));
    EXPECT_EQ(f.prompter.shown[0].icon, Prompter::Icon::Warning);
    EXPECT_FALSE(f.controller.designed());
    EXPECT_TRUE(f.controller.analysed());
    EXPECT_TRUE(f.controller.modified());
    EXPECT_TRUE(f.controller.designHadAlerts());
    const QString& text = f.controller.summary();
    EXPECT_TRUE(text.startsWith(
        QStringLiteral("--- ANÁLISE DO PAVIMENTO NOVO ---\r\nSeção do pavimento analisada")));
    EXPECT_TRUE(text.endsWith(QStringLiteral(
        "\r\n--- ALERTAS ---\r\n"
        "O Subleito apresentou Afundamento de Trilha de Roda acima do limite de 5mm.\r\n")))
        << text.toStdString();
    // The thickness found stays in the project and in the grid, not the 10 cm before F2 ...
    const double found = f.project.layers[0].thickness;
    EXPECT_NE(found, 10);
    EXPECT_GE(found, 5);
    EXPECT_LE(found, 15);
    EXPECT_EQ(f.view.thicknesses.back().second, found);
    // ... and it is the thickness the results belong to: evaluating it again gives them back.
    const double crackedArea = f.results.crackedArea, rut = f.results.totalRut;
    f.controller.projectChanged();
    EXPECT_EQ(f.controller.evaluate(), 0);
    EXPECT_EQ(f.results.crackedArea, crackedArea);
    EXPECT_EQ(f.results.totalRut, rut);
}

TEST(AnalysisController, DesignAtTheMinimumOverAWeakSupportOfACementBaseWarnsWith4202) {
    Fixture f;
    // A cement-treated base taken at a constant 15 000 MPa, on the fixture's 100 MPa subgrade.
    PavementLayer base = BgtcLayer(20);
    base.modulusModel = ModulusLinear;
    f.project = MakeProject({AsphaltLayer(10), base, Subgrade()});
    EXPECT_EQ(f.controller.design(), 0);
    // The asphalt thins to its lower bound with the cracked area still under the limit.
    EXPECT_TRUE(f.results.minThicknessReached);
    EXPECT_EQ(f.project.layers[0].thickness, 5);
    EXPECT_LE(f.results.crackedArea, 30);
    // FWD on the subgrade alone, a half-space: w0 = 2 p a (1 − ν²) / E, about 135 (0,01 mm) > 70.
    const double w0 = 2 * (4 / std::numbers::pi / 225 * 100) * 15 * (1 - 0.45 * 0.45) / 100 * 1000;
    EXPECT_GT(w0, 70);
    EXPECT_NEAR(f.results.basins[2][9], w0, w0 * 0.01);
    EXPECT_TRUE(f.results.supportDeflectionExceeded);
    ASSERT_EQ(f.prompter.shown.size(), 1u);
    EXPECT_EQ(f.prompter.shown[0].text,
              "A Estrutura não pode ser dimensionada, verifique os Alertas e ajuste os materiais");
    EXPECT_EQ(f.prompter.shown[0].icon, Prompter::Icon::Warning);
    EXPECT_FALSE(f.controller.designed());
    const QString& text = f.controller.summary();
    EXPECT_TRUE(text.contains(QStringLiteral(
        "Análise encerrou por haver atingido a espessura mínima da camada.\r\n"
        ">>Atenção: o programa não calcula a Área Trincada proveniente da reflexão de trincas da "
        "base estabilizada.\r\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral(
        "\r\n--- ALERTAS ---\r\n"
        "Deflexão acima do limite 70 (0,01mm) da camada de suporte do material estabilizado.\r\n")))
        << text.toStdString();
}

// The run's message says what could not be computed; the design's thickness comes back and
// nothing counts as analysed, so no summary or report shows the value.
TEST(AnalysisController, APredictionThatIsNotFiniteFailsTheRunWithItsMessage) {
    Fixture f;
    SetParamValue(f.project.layers[3].models[1].entries, ParamCoefK1, QStringLiteral("1,0E+308"));
    EXPECT_EQ(f.controller.design(), CodeNotFinite);
    EXPECT_EQ(f.project.layers[0].thickness, 10);
    ASSERT_EQ(f.prompter.shown.size(), 1u);
    EXPECT_EQ(f.prompter.shown[0].text,
              QStringLiteral("A análise foi interrompida: o cálculo produziu um valor que não é um "
                             "número finito.\r\nVerifique os coeficientes dos modelos e os "
                             "parâmetros de calibração.\r\nAfundamento de Trilha de Roda da "
                             "camada 4 no mês 1."));
    EXPECT_FALSE(f.controller.analysed());
    EXPECT_FALSE(f.controller.designed());
    EXPECT_TRUE(f.controller.summary().isEmpty());
    f.prompter.shown.clear();
    EXPECT_EQ(f.controller.evaluate(), CodeNotFinite);
    EXPECT_FALSE(f.controller.analysed());
    EXPECT_TRUE(f.controller.summary().isEmpty());
}
