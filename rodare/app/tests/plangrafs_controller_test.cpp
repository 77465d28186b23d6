#include "rodare/app/plangrafs_controller.h"

#include <gtest/gtest.h>

#include "analysis_fixture.h"

using namespace rodare;
using namespace rodare::testing;

namespace {

void UseModel(PerformanceModel& block, int type) {
    block.modelType = type;
    block.entries[0] = {ParamUseInDesign, SwitchYes};
}

// Two years of results with values that show in every format.
AnalysisResults TwoYears() {
    AnalysisResults r;
    r.monthCount = 24;
    r.layerCount = 4;
    for (int m = 0; m < r.monthCount; ++m) {
        r.cumulativeN[m] = 41675.0 * (m + 1);
        r.crackedAreaByMonth[m] = 0.5 * m;
        r.modulusByMonth[1][m] = 15000 - 100 * m;
        r.rutByMonth[m + 1] = 0.25 * (m + 1);
    }
    r.layerRut = {1.234, 2.5, 0.004, 3.1};
    for (int j = 0; j < MaxAnalysedLayers; ++j)
        for (int n = 0; n < 2 * BasinPoints; ++n) r.basins[j][n] = 100 * j + n + 0.4;
    return r;
}

struct Tab {
    ScriptedPrompter prompter;
    ResultsController c{prompter};
    Tab() { c.setGridWidthTwips(10000); }
    const GridModel& t() const { return c.table(); }
    QStringList header() const {
        QStringList h;
        for (int col = 0; col < t().cols(); ++col) h << t().text(0, col);
        return h;
    }
};

}  // namespace

TEST(ResultsController, StartsAndResetsOnTheCompleteReport) {
    Tab tab;
    EXPECT_EQ(tab.c.view(), ResultsController::FullReport);
    EXPECT_TRUE(tab.c.showsReport());
    tab.c.setView(ResultsController::LayerRut);
    tab.c.rebuild(MakeProject({AsphaltLayer(10), GranularLayer(20), Subgrade()}), TwoYears());
    tab.c.reset();
    EXPECT_EQ(tab.c.view(), ResultsController::FullReport);
    EXPECT_EQ(tab.t().rows(), 1);
    EXPECT_TRUE(tab.t().text(0, 0).isEmpty());
}

TEST(ResultsController, MonthlyDamageWithoutAnyModelInUseHasThreeColumns) {
    Tab tab;
    Project p = MakeProject({GranularLayer(20), GranularLayer(20), Subgrade()});
    tab.c.setView(ResultsController::MonthlyDamage);
    tab.c.rebuild(p, TwoYears());
    EXPECT_EQ(tab.header(), (QStringList{QStringLiteral("Mês"), QStringLiteral("N equiv"),
                                         QStringLiteral("ATR\r\n(mm)")}));
    EXPECT_EQ(tab.t().rows(), 25);
    EXPECT_EQ(tab.t().fixedRows(), 1);
    EXPECT_EQ(tab.t().text(1, 0), QStringLiteral("1"));
    EXPECT_EQ(tab.t().text(24, 0), QStringLiteral("24"));
    EXPECT_EQ(tab.t().text(1, 1), QStringLiteral("4,168e+04"));
    // ATR of month m is the rut after it.
    EXPECT_EQ(tab.t().text(1, 2), QStringLiteral("0,25"));
    EXPECT_EQ(tab.t().text(24, 2), QStringLiteral("6,00"));
    EXPECT_EQ(tab.t().columnWidth(0), 1000);
    EXPECT_EQ(tab.t().columnWidth(1), 1500);
    EXPECT_EQ(tab.t().columnWidth(2), 1500);
    for (int col = 0; col < 3; ++col)
        EXPECT_EQ(tab.t().columnAlignment(col), GridModel::Align::Center) << col;
}

TEST(ResultsController, AStabilizedLayerAddsItsModulusColumnAndAsphaltTheCrackedArea) {
    Tab tab;
    Project p = MakeProject({AsphaltLayer(10), BgtcLayer(20), GranularLayer(15), Subgrade()});
    tab.c.setView(ResultsController::MonthlyDamage);
    tab.c.rebuild(p, TwoYears());
    EXPECT_EQ(tab.header(), (QStringList{QStringLiteral("Mês"), QStringLiteral("N equiv"),
                                         QStringLiteral("ÁREA TRINCADA\r\n(%)"),
                                         QStringLiteral("CAM 2\r\nEVOLUÇÃO DO MÓDULO (MPa)"),
                                         QStringLiteral("ATR\r\n(mm)")}));
    EXPECT_EQ(tab.t().text(1, 2), QStringLiteral("0,00%"));
    EXPECT_EQ(tab.t().text(4, 2), QStringLiteral("1,50%"));
    EXPECT_EQ(tab.t().text(1, 3), QStringLiteral("15000"));
    EXPECT_EQ(tab.t().text(24, 3), QStringLiteral("12700"));
}

TEST(ResultsController, ASurfaceTreatmentWithoutItsOwnCurveLeavesTheCrackedAreaToTheLayerBelow) {
    Tab tab;
    PavementLayer treatment = SurfaceTreatment(2);
    UseModel(treatment.models[0], ModelFatigueCurve);
    Project p = MakeProject({treatment, AsphaltLayer(8), GranularLayer(20), Subgrade()});
    tab.c.setView(ResultsController::MonthlyDamage);
    tab.c.rebuild(p, TwoYears());
    EXPECT_EQ(tab.header().count(QStringLiteral("ÁREA TRINCADA\r\n(%)")), 1);
    ASSERT_EQ(tab.t().cols(), 4);
    EXPECT_EQ(tab.t().text(3, 2), QStringLiteral("1,00%"));

    // With a fatigue curve in its second block the treatment takes the column itself, once.
    UseModel(p.layers[0].models[1], ModelFatigueCurve);
    tab.c.rebuild(p, TwoYears());
    EXPECT_EQ(tab.t().cols(), 4);
}

TEST(ResultsController, ModelsSwitchedOffAddNoColumn) {
    Tab tab;
    Project p = MakeProject({AsphaltLayer(10), BgtcLayer(20), Subgrade()});
    p.layers[0].models[0].entries[0].value = SwitchNo;
    p.layers[1].models[0].entries[0].value = SwitchNo;
    tab.c.setView(ResultsController::MonthlyDamage);
    tab.c.rebuild(p, TwoYears());
    EXPECT_EQ(tab.t().cols(), 3);
}

TEST(ResultsController, RutPerLayerWithItsTotal) {
    Tab tab;
    Project p = MakeProject({AsphaltLayer(10), GranularLayer(20), GranularLayer(20), Subgrade()});
    tab.c.setView(ResultsController::LayerRut);
    tab.c.rebuild(p, TwoYears());
    EXPECT_EQ(tab.header(), (QStringList{QStringLiteral("CAMADA"),
                                         QStringLiteral("Afundamento de Trilha de Roda\r\n(mm)")}));
    ASSERT_EQ(tab.t().rows(), 7);
    EXPECT_EQ(tab.t().text(1, 0), QStringLiteral("CONCRETO ASFÁLTICO"));
    EXPECT_EQ(tab.t().text(1, 1), QStringLiteral("1,23"));
    EXPECT_EQ(tab.t().text(3, 1), QStringLiteral("0,00"));
    EXPECT_EQ(tab.t().text(4, 1), QStringLiteral("3,10"));
    EXPECT_TRUE(tab.t().text(5, 0).isEmpty());
    EXPECT_TRUE(tab.t().text(5, 1).isEmpty());
    EXPECT_EQ(tab.t().text(6, 0), QStringLiteral("TOTAL"));
    EXPECT_EQ(tab.t().text(6, 1), QStringLiteral("6,8"));  // 1,234 + 2,5 + 0,004 + 3,1
    EXPECT_EQ(tab.t().columnAlignment(0), GridModel::Align::Left);
    EXPECT_EQ(tab.t().columnWidth(0), 3000);
    EXPECT_EQ(tab.t().columnWidth(1), 2000);
}

TEST(ResultsController, FieldBasinsOfAFourLayerStructure) {
    Tab tab;
    tab.c.setGridWidthTwips(13000);
    Project p = MakeProject({AsphaltLayer(10), GranularLayer(20), GranularLayer(20), Subgrade()});
    tab.c.setView(ResultsController::FieldBasins);
    tab.c.rebuild(p, TwoYears());
    ASSERT_EQ(tab.t().rows(), 13);
    ASSERT_EQ(tab.t().cols(), 13);
    EXPECT_EQ(tab.t().text(0, 1), QStringLiteral("Equipamento"));
    EXPECT_EQ(tab.t().text(0, 4), QStringLiteral("Sensor 1\n0 cm"));
    EXPECT_EQ(tab.t().text(0, 12), QStringLiteral("Sensor 9\n180 cm"));
    EXPECT_EQ(tab.t().columnWidth(0), 1000);
    EXPECT_EQ(tab.t().columnWidth(1), 1800);
    EXPECT_EQ(tab.t().columnWidth(4), 850);

    const QStringList benkelman{"1", "Viga Benkelman", "10,8", "8,20", "0", "1", "2"};
    for (int c = 0; c < benkelman.size(); ++c) EXPECT_EQ(tab.t().text(1, c), benkelman[c]) << c;
    const QStringList fwd{"1", "FWD", "15,0", "4,0", "9", "10"};
    for (int c = 0; c < fwd.size(); ++c) EXPECT_EQ(tab.t().text(2, c), fwd[c]) << c;
    EXPECT_EQ(tab.t().text(2, 12), QStringLiteral("17"));
    // Layer 4 reads its own structure; the rows between stay empty, with no FWD below layer 1.
    EXPECT_EQ(tab.t().text(10, 0), QStringLiteral("4"));
    EXPECT_EQ(tab.t().text(10, 4), QStringLiteral("300"));
    EXPECT_EQ(tab.t().text(10, 12), QStringLiteral("308"));
    for (int row : {3, 5, 6, 8, 9, 11, 12})
        for (int c = 0; c < 13; ++c) EXPECT_TRUE(tab.t().text(row, c).isEmpty()) << row << c;
}

TEST(ResultsController, TheReportViewLeavesTheTableAlone) {
    Tab tab;
    Project p = MakeProject({AsphaltLayer(10), GranularLayer(20), Subgrade()});
    tab.c.setView(ResultsController::LayerRut);
    tab.c.rebuild(p, TwoYears());
    tab.c.setView(ResultsController::FullReport);
    tab.c.rebuild(p, TwoYears());
    EXPECT_EQ(tab.t().text(0, 0), QStringLiteral("CAMADA"));
}

TEST(ResultsController, OpenInBrowserSaysWhenTheDesktopCannot) {
    Tab tab;
    tab.c.setReportPath(QStringLiteral("/tmp/relatorio.htm"));
    EXPECT_TRUE(tab.c.openInBrowser());
    EXPECT_EQ(tab.prompter.opened, QStringList{QStringLiteral("/tmp/relatorio.htm")});
    tab.prompter.shellOpenSucceeds = false;
    EXPECT_FALSE(tab.c.openInBrowser());
    ASSERT_EQ(tab.prompter.shown.size(), 1u);
    EXPECT_EQ(tab.prompter.shown[0].text,
              QStringLiteral("Problemas ao apresentar a ajuda em um navegador de internet."));
    EXPECT_EQ(tab.prompter.shown[0].icon, Prompter::Icon::Error);
}

// The monthly table for a spreadsheet: Windows-1252, ";" between cells, decimal comma, CR LF;
// the view the tab showed is given back.
TEST(ResultsController, MonthlyDamageCsvForASpreadsheet) {
    Tab tab;
    Project p = MakeProject({AsphaltLayer(10), BgtcLayer(20), GranularLayer(15), Subgrade()});
    tab.c.setView(ResultsController::LayerRut);
    const QByteArray csv = tab.c.monthlyDamageCsv(p, TwoYears());
    const QList<QByteArray> lines = csv.split('\n');
    ASSERT_EQ(lines.size(), 26);  // heading, 24 months, the empty rest after the last CR LF
    EXPECT_EQ(lines[0], QByteArray("M\xEAs;N equiv;\xC1REA TRINCADA (%);CAM 2 EVOLU\xC7\xC3O DO "
                                   "M\xD3"
                                   "DULO (MPa);ATR (mm)\r"));
    // Month 4: N = 4 x 41 675, 1,5 % cracked, 15 000 - 300 MPa, 4 x 0,25 mm.
    EXPECT_EQ(lines[4], QByteArray("4;1,667e+05;1,50%;14700;1,00\r"));
    EXPECT_TRUE(lines[25].isEmpty());
    EXPECT_EQ(tab.c.view(), ResultsController::LayerRut);
    EXPECT_EQ(tab.t().text(0, 0), QStringLiteral("CAMADA"));
}

TEST(ResultsController, MonthlyDamageCsvThatCannotBeWrittenIsTold) {
    Tab tab;
    const Project p = MakeProject({AsphaltLayer(10), GranularLayer(20), Subgrade()});
    EXPECT_FALSE(tab.c.exportMonthlyDamageCsv(p, TwoYears(), "/nonexistent-folder/x.csv"));
    EXPECT_EQ(
        tab.prompter.texts(),
        QStringList{QStringLiteral(
            "Erro ao abrir o arquivo!\nO arquivo pode estar sendo utilizado por outro programa.\n"
            "/nonexistent-folder/x.csv: No such file or directory")});
    EXPECT_FALSE(tab.c.exportMonthlyDamageCsv(p, TwoYears()));  // the dialog cancelled
    EXPECT_EQ(tab.prompter.texts().size(), 1);
}
