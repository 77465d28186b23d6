#include "curvalis/basin_controller.h"
#include "curvalis/tests/typed_project.h"

#include "common/prompter.h"
#include "curvalis/basin_import.h"
#include "curvalis/chart_data.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace curvalis;
using namespace curvalistest;

namespace {
struct Loaded {
    ScriptedPrompter prompter;
    BasinController c{prompter};
    Loaded() {
        EXPECT_TRUE(ImportBasinCsv(
            QStringLiteral(CURVALIS_TEST_DATA "/import_keyword_exact_seven_sensors.csv"),
            c.project(), prompter));
        c.projectLoaded();
    }
};
}  // namespace

TEST(curvalisController, ShowBasinFillsTheGridsFromTheTexts) {
    Loaded l;
    DeflectionBasin& b = l.c.project().basins[0];
    b.result = Result(u"0,050;400;320;250;190;140;80;50", 7);
    l.c.ShowBasin(0);
    GridModel& g = l.c.basinGrid();
    EXPECT_EQ(g.text(0, 0), QStringLiteral("Estaca: 125 + 10m"));
    EXPECT_EQ(g.text(kRowLoad, 1), QStringLiteral("4100,50"));
    EXPECT_EQ(g.text(kRowDistance, 2), QStringLiteral("20"));
    EXPECT_EQ(g.text(kRowDistance, 8), QString());
    EXPECT_EQ(g.text(kRowMeasured, 1), QStringLiteral("410"));
    EXPECT_EQ(g.text(kRowComputed, 1), QStringLiteral("400"));
    EXPECT_EQ(g.text(kRowDifference, 1), QStringLiteral("10"));
    EXPECT_EQ(g.text(kRowDifference, 2), QStringLiteral("0"));
    // sqrt((((400-410)/410)^2 + ((250-260)/260)^2) / 7) = 1,72 %
    EXPECT_EQ(g.text(kRowError, 1), QStringLiteral("1,7%"));
    EXPECT_EQ(l.c.shownStructure(), defaultStructure());
    l.c.ShowBasin(1);
    EXPECT_EQ(l.c.basinGrid().text(kRowError, 1), QStringLiteral("100,0%"));
}

TEST(curvalisController, AcceptedCandidateShowsTheSearchValues) {
    Loaded l;
    l.c.project().basins[0].reading = Line(
        QStringLiteral("E1;25;31,5;4100,5;125;10;Direita;Externa;410;320;260;190;140;80,4;50"));
    l.c.ShowBasin(0);
    const Deflections c{410, 320, 260, 190, 140, 79.6, 51.4, 0, 0};
    // By hand: sqrt(((79,6 - 80,4) / 80,4)^2 + ((51,4 - 50) / 50)^2) / 7) = 1,12 %; from the
    // deflections rounded to 80 and 51 it would read 0,8 %.
    const double rms = std::sqrt((std::pow(0.8 / 80.4, 2) + std::pow(1.4 / 50, 2)) / 7);
    BasinStructure shown = defaultStructure();
    shown.layers[0].modulus = Cell(QStringLiteral("4321"));
    l.c.candidateAccepted(0, shown, c, rms);
    GridModel& g = l.c.basinGrid();
    EXPECT_EQ(l.c.structureGrid().text(1, kColModulus), QStringLiteral("4321"));
    EXPECT_EQ(g.text(kRowComputed, 6), QStringLiteral("80"));
    EXPECT_EQ(g.text(kRowComputed, 7), QStringLiteral("51"));
    EXPECT_EQ(g.text(kRowDifference, 1), QStringLiteral("0"));
    EXPECT_EQ(g.text(kRowDifference, 6), QStringLiteral("1"));   // 80,4 - 79,6 = 0,8
    EXPECT_EQ(g.text(kRowDifference, 7), QStringLiteral("-1"));  // 50 - 51,4 = -1,4
    EXPECT_EQ(g.text(kRowError, 1), QStringLiteral("1,1%"));
}

TEST(curvalisController, FixedMarkerKeepsTheResultAndInterfaceToggleClearsIt) {
    Loaded l;
    DeflectionBasin& b = l.c.project().basins[0];
    b.result = Result(u"0,050;400;320;250;190;140;80;50", 7);
    b.quality = FitQuality::Good;
    l.c.ShowBasin(0);
    l.c.toggleFixed(2);
    EXPECT_EQ(l.c.structureGrid().text(2, kColLabel), QStringLiteral("< 2 >"));
    EXPECT_EQ(b.quality, FitQuality::Good);
    EXPECT_TRUE(Text(b.structure).contains(QStringLiteral(";< 2 >;Camadas Granulares;")));
    l.c.toggleFixed(2);
    EXPECT_EQ(l.c.structureGrid().text(2, kColLabel), QStringLiteral("2"));

    l.c.toggleInterface(3);  // subgrade "-": no text changes, the result goes
    EXPECT_EQ(l.c.structureGrid().text(3, kColInterface), QStringLiteral("-"));
    EXPECT_EQ(b.quality, FitQuality::NotAnalysed);
    EXPECT_FALSE(b.result);
    EXPECT_TRUE(l.c.basinGrid().text(kRowComputed, 1).isEmpty());
    l.c.toggleInterface(1);
    EXPECT_EQ(l.c.structureGrid().text(1, kColInterface), QStringLiteral("ADERIDO"));
}

TEST(curvalisController, KindChangeAsksAndAppliesTheDefaults) {
    Loaded l;
    l.prompter.answers = {Prompter::Answer::No, Prompter::Answer::Yes};
    EXPECT_EQ(l.c.changeKind(2, LayerKind::Stabilised), Prompter::Answer::No);
    EXPECT_EQ(l.c.structureGrid().text(2, kColKind), QStringLiteral("Camadas Granulares"));
    EXPECT_EQ(l.c.changeKind(2, LayerKind::Stabilised), Prompter::Answer::Yes);
    EXPECT_EQ(
        l.prompter.texts().last(),
        QStringLiteral("Tem certeza que deseja alterar o material da camada 2 conforme abaixo:\n "
                       "de \t Camadas Granulares \n para \t Camadas Estabilizadas"));
    EXPECT_EQ(Text(l.c.project().basins[0].structure),
              QStringLiteral("3;1;Camadas Asfálticas;10,0;5000;0,30;NÃO ADERIDO;2;Camadas "
                             "Estabilizadas;20,0;12000;0,20;NÃO ADERIDO;3;Subleito;0;150;0,45;-;"));
    EXPECT_EQ(l.c.changeKind(3, LayerKind::Asphalt), Prompter::Answer::Cancel);  // not the subgrade
}

TEST(curvalisController, InsertAndDeleteLayersRenumberAndLoseMarkers) {
    Loaded l;
    l.c.toggleFixed(1);
    l.c.structureGrid().highlightRow(1);
    ASSERT_TRUE(l.c.canInsertBelow());
    EXPECT_FALSE(l.c.canInsertAbove());
    l.c.insertLayerBelow();
    l.c.structureGrid().highlightRow(4);
    ASSERT_TRUE(l.c.canInsertAbove());
    l.c.insertLayerAbove();
    EXPECT_EQ(Text(l.c.project().basins[0].structure),
              QStringLiteral("5;1;Camadas Asfálticas;10,0;5000;0,30;NÃO ADERIDO;2;Camadas "
                             "Asfálticas;10,0;5000;0,30;NÃO ADERIDO;"
                             "3;Camadas Granulares;20,0;400;0,40;NÃO ADERIDO;4;Camadas em Solos "
                             "Naturais;20,0;200;0,45;NÃO ADERIDO;"
                             "5;Subleito;0;150;0,45;-;"));
    EXPECT_EQ(l.c.project().shownLayerCount, 5);
    l.c.structureGrid().highlightRow(5);
    l.c.insertLayerAbove();
    EXPECT_FALSE(l.c.canInsertAbove());  // six layers
    l.c.structureGrid().highlightRow(3);
    l.c.deleteLayer();
    EXPECT_EQ(l.c.selectedLayerRow(), 1);
    EXPECT_EQ(l.c.structureGrid().rows() - 1, 5);
    EXPECT_EQ(l.c.structureGrid().text(3, kColKind), QStringLiteral("Camadas em Solos Naturais"));
}

TEST(curvalisController, DeleteBasinKeepsTheOtherNumbersAndCloseAsks) {
    Loaded l;
    ASSERT_EQ(l.c.project().basins.size(), 4);
    l.prompter.answers = {Prompter::Answer::Yes};
    ASSERT_TRUE(l.c.deleteBasin(2));
    EXPECT_EQ(l.prompter.texts().last(),
              QStringLiteral("Deseja excluir a bacia 3 ?\nNão será possível desfazer.\nConfirma?"));
    QStringList numbers;
    for (const auto& b : l.c.project().basins) numbers << b.numberText;
    EXPECT_EQ(numbers, (QStringList{"1", "2", "4"}));
    EXPECT_EQ(l.c.selected(), 0);

    l.prompter.answers = {Prompter::Answer::Cancel};
    EXPECT_FALSE(l.c.closeProject());
    EXPECT_EQ(l.c.project().basins.size(), 3);
    l.prompter.answers = {Prompter::Answer::No};
    EXPECT_TRUE(l.c.closeProject());
    EXPECT_TRUE(l.c.project().basins.isEmpty());
    EXPECT_EQ(l.c.structureGrid().rows(), 2);
    EXPECT_EQ(l.c.structureGrid().text(1, kColLabel), QStringLiteral("1"));
    EXPECT_EQ(l.c.basinGrid().text(0, 0), QStringLiteral("ENSAIO:"));
}

TEST(curvalisController, RunSelectedNeedsBasins) {
    ScriptedPrompter p;
    BasinController c(p);
    NullRunMonitor m;
    EXPECT_EQ(c.runSelected(m).search.outcome, SearchOutcome::Rejected);
    EXPECT_EQ(p.texts(), QStringList{QStringLiteral("Carregue um arquivo de bacias de deflexão!")});
}

// A basin whose measured deflections cannot be back-analysed shows what every basin without a
// result shows: no computed or difference cells and "100,0%" (not 0 / 0 as "-nan%"); its chart
// has nothing to draw (heights are relative to a first deflection it does not have).
TEST(curvalisController, AnUnusableBasinShowsTheTextsOfABasinWithoutResult) {
    ScriptedPrompter prompter;
    BasinController c{prompter};
    ASSERT_TRUE(
        ImportBasinCsv(QStringLiteral(CURVALIS_TEST_DATA "/import_unusable_deflections.csv"),
                       c.project(), prompter));
    c.projectLoaded();
    for (int basin = 0; basin < 6; ++basin) {
        SCOPED_TRACE(basin + 1);
        c.ShowBasin(basin);
        GridModel& g = c.basinGrid();
        EXPECT_EQ(g.text(kRowError, 1), QStringLiteral("100,0%"));
        for (int col = 1; col <= 5; ++col) {
            EXPECT_EQ(g.text(kRowComputed, col), QString()) << col;
            EXPECT_EQ(g.text(kRowDifference, col), QString()) << col;
        }
        const BasinChartData chart = basinChartData(g, c.project().sensorCount);
        EXPECT_TRUE(chart.computed.isEmpty());
        // Basin 1 reads 412, 318, 262, 191, 139 µm: the first at 2,5, the last at 25 − 22,5 ·
        // 139 / 412.
        if (basin == 0) {
            ASSERT_EQ(chart.measured.size(), 5);
            EXPECT_DOUBLE_EQ(chart.measured[0].y(), 2.5);
            EXPECT_DOUBLE_EQ(chart.measured[4].x(), 60);
            EXPECT_DOUBLE_EQ(chart.measured[4].y(), 25 - 22.5 * 139 / 412);
        } else {
            EXPECT_TRUE(chart.measured.isEmpty());
        }
    }
}
