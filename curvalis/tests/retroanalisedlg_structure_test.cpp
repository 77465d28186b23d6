// Editing the structure in the window, as a user would: typing into the structure grid, the
// fixed marker and the interface cell, the kind list over a kind cell, the structure menu.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineSeries>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "common/fields.h"
#include "curvalis/basin_charts.h"
#include "curvalis/tests/typed_project.h"
#include "curvalis/curvalis_icons.h"
#include "curvalis/retroanalisedlg.h"
#include "curvalis/tests/window_fixture.h"
#include "grid/ctabela.h"
#include "widgets/status_line.h"

using namespace curvalis;
using namespace curvalistest;
using namespace curvalis::window_test;

TEST(curvalis_Window, StructureEditClearsTheResultAndTheIcon) {
    App();
    QTemporaryDir dir;
    Window w(WriteProject(dir, true));
    w.clickBasin(1);
    w.type(w.dlg.structureTable(), 2, kColThickness, QStringLiteral("18"));
    GridModel* g = w.dlg.basinTable()->model();
    EXPECT_EQ(w.dlg.structureTable()->model()->text(2, kColThickness), "18");
    for (int col = 1; col <= 9; ++col) {
        EXPECT_EQ(g->text(kRowComputed, col), QString()) << col;
        EXPECT_EQ(g->text(kRowDifference, col), QString()) << col;
    }
    EXPECT_EQ(g->text(kRowError, 1), QString());
    const DeflectionBasin& b = w.set().basins[1];
    EXPECT_EQ(b.quality, FitQuality::NotAnalysed);
    EXPECT_FALSE(b.result);
    EXPECT_EQ(FieldAt(Text(b.structure), 9), "18");
    EXPECT_EQ(Picture(w.list()->topLevelItem(1)->icon(0)),
              Picture(qualityIcon(FitQuality::NotAnalysed)));
    EXPECT_EQ(w.dlg.statusLine()->iconIndex(), 1);
    EXPECT_EQ(w.dlg.basinChart()->computedSeries()->count(), 0);

    // The subgrade's interface "-" does not change, but the result of that basin still goes.
    w.clickBasin(1);
    w.set().basins[1].result = Result(kResult2, 9);
    w.set().basins[1].quality = FitQuality::Good;
    w.clickBasin(0);
    w.clickBasin(1);
    w.doubleClick(w.dlg.structureTable(), 4, kColInterface);
    EXPECT_EQ(w.dlg.structureTable()->model()->text(4, kColInterface), "-");
    EXPECT_EQ(w.set().basins[1].quality, FitQuality::NotAnalysed);
    EXPECT_FALSE(w.set().basins[1].result);
}

TEST(curvalis_Window, FixedMarkerKeepsTheResult) {
    App();
    QTemporaryDir dir;
    Window w(WriteProject(dir, true));
    w.clickBasin(1);
    w.doubleClick(w.dlg.structureTable(), 2, kColLabel);
    EXPECT_EQ(w.dlg.structureTable()->model()->text(2, kColLabel), "< 2 >");
    const DeflectionBasin& b = w.set().basins[1];
    EXPECT_EQ(ResultText(b, 9), kResult2);
    EXPECT_EQ(b.quality, FitQuality::Good);
    EXPECT_EQ(FieldAt(Text(b.structure), 7), "< 2 >");
    EXPECT_EQ(Picture(w.list()->topLevelItem(1)->icon(0)), Picture(qualityIcon(FitQuality::Good)));
    EXPECT_EQ(w.dlg.basinTable()->model()->text(kRowComputed, 1), "450");
    w.doubleClick(w.dlg.structureTable(), 2, kColLabel);
    EXPECT_EQ(w.dlg.structureTable()->model()->text(2, kColLabel), "2");
    EXPECT_EQ(w.set().basins[1].quality, FitQuality::Good);
}

TEST(curvalis_Window, KindListAsksAndAppliesTheKindsDefaults) {
    App();
    QTemporaryDir dir;
    Window w(WriteProject(dir, false));
    w.doubleClick(w.dlg.structureTable(), 2, kColKind);
    QComboBox* kinds = w.dlg.kindList();
    ASSERT_TRUE(kinds->isVisible());
    EXPECT_EQ(kinds->count(), 4);
    EXPECT_EQ(kinds->currentText(), "Camadas Granulares");
    // Down to "Camadas em Solos Naturais" in the open list, then Enter.
    QWidget* popup = kinds->view();
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(w.prompter.shown.size(), 1u);
    EXPECT_EQ(w.prompter.shown[0].text,
              QString::fromUtf8("Tem certeza que deseja alterar o material da camada 2 conforme "
                                "abaixo:\n de \t Camadas Granulares \n para \t Camadas em Solos "
                                "Naturais"));
    EXPECT_EQ(w.prompter.shown[0].buttons, Prompter::Buttons::YesNoCancel);
    GridModel* s = w.dlg.structureTable()->model();
    EXPECT_EQ(s->text(2, kColKind), "Camadas em Solos Naturais");
    EXPECT_EQ(s->text(2, kColThickness), "20,0");
    EXPECT_EQ(s->text(2, kColModulus), "200");
    EXPECT_EQ(s->text(2, kColPoisson), "0,45");
    EXPECT_FALSE(kinds->isVisible());
    // The subgrade's kind is not offered.
    w.doubleClick(w.dlg.structureTable(), 3, kColKind);
    EXPECT_FALSE(kinds->isVisible());
    // No keeps the list open on the layer's kind; Esc then closes it without a change.
    w.doubleClick(w.dlg.structureTable(), 1, kColKind);
    ASSERT_TRUE(kinds->isVisible());
    w.prompter.answers.push_back(Prompter::Answer::No);
    QTest::keyClick(kinds->view(), Qt::Key_Down);
    QTest::keyClick(kinds->view(), Qt::Key_Return);
    QTest::qWait(20);
    EXPECT_TRUE(kinds->view()->isVisible());
    EXPECT_EQ(kinds->currentText(), QString::fromUtf8("Camadas Asfálticas"));
    QTest::keyClick(kinds->view(), Qt::Key_Escape);
    QTest::qWait(20);
    EXPECT_FALSE(kinds->isVisible());
    EXPECT_EQ(s->text(1, kColKind), QString::fromUtf8("Camadas Asfálticas"));
    EXPECT_EQ(w.prompter.shown.size(), 2u);
}

TEST(curvalis_Window, StructureMenuInsertsAndDeletesLayers) {
    App();
    QTemporaryDir dir;
    Window w(WriteProject(dir, false));
    GridModel* s = w.dlg.structureTable()->model();
    QStringList offered;
    // Row 1 selected: below and delete, and the apply command.
    ChooseFromPopup([&] { QTest::mouseClick(w.dlg.structureButton(), Qt::LeftButton); },
                    "Insere uma camada abaixo", &offered);
    EXPECT_EQ(offered, (QStringList{"Insere uma camada abaixo", "Exclui a camada selecionada",
                                    "Aplicar nas demais bacias"}));
    ASSERT_EQ(s->rows(), 5);
    EXPECT_EQ(s->text(2, kColKind), "Camadas Asfálticas");
    EXPECT_EQ(s->text(2, kColInterface), QString::fromUtf8("NÃO ADERIDO"));
    EXPECT_EQ(s->text(4, kColLabel), "4");
    // The subgrade selected: only "above" (and apply).
    QTest::mouseClick(w.dlg.structureTable()->viewport(), Qt::LeftButton, {},
                      w.cellCentre(w.dlg.structureTable(), 4, kColThickness));
    offered.clear();
    ChooseFromPopup([&] { QTest::mouseClick(w.dlg.structureButton(), Qt::LeftButton); },
                    "Insere uma camada acima", &offered);
    EXPECT_EQ(offered, (QStringList{"Insere uma camada acima", "Aplicar nas demais bacias"}));
    ASSERT_EQ(s->rows(), 6);
    EXPECT_EQ(s->text(4, kColKind), "Camadas em Solos Naturais");
    EXPECT_EQ(s->text(5, kColKind), "Subleito");
    EXPECT_EQ(Text(w.set().basins[0].structure).left(2), "5;");
}
TEST(curvalis_Window, ApplyToOtherBasinsSparesTheAnalysedOnes) {
    App();
    QTemporaryDir dir;
    Window w(WriteProject(dir, true));
    w.type(w.dlg.structureTable(), 1, kColModulus, QStringLiteral("6100"));
    const QString shown = Text(w.set().basins[0].structure);
    ASSERT_EQ(FieldAt(shown, 4), "6100");
    ChooseFromPopup([&] { QTest::mouseClick(w.dlg.structureButton(), Qt::LeftButton); },
                    "Aplicar nas demais bacias", nullptr);
    ASSERT_EQ(w.prompter.shown.size(), 1u);
    EXPECT_EQ(w.prompter.shown[0].text,
              QString::fromUtf8("Aplicar a estrutura desta seção nas demais bacias que ainda não "
                                "foram retroanalisadas?"));
    EXPECT_EQ(w.prompter.shown[0].buttons, Prompter::Buttons::YesNo);
    for (int i : {2, 3, 4}) EXPECT_EQ(Text(w.set().basins[i].structure), shown) << i;
    // Basin 2 has a result and keeps its own structure.
    EXPECT_EQ(Text(w.set().basins[1].structure), kStructure2);
    EXPECT_EQ(w.set().basins[1].quality, FitQuality::Good);
    w.clickBasin(3);
    EXPECT_EQ(w.dlg.structureTable()->model()->text(1, kColModulus), "6100");
}

// A number typed with a dot is kept with the decimal comma: the basin's structure, the project
// file and the report carry it in that form.
TEST(curvalis_Window, ANumberTypedWithADotIsKeptWithTheDecimalComma) {
    App();
    QTemporaryDir dir;
    const QString path = WriteProject(dir, false);
    Window w(path);
    w.clickBasin(1);
    w.type(w.dlg.structureTable(), 1, kColThickness, QStringLiteral("25.5"));
    w.type(w.dlg.structureTable(), 2, kColPoisson, QStringLiteral("0.35"));
    EXPECT_EQ(w.dlg.structureTable()->model()->text(1, kColThickness), "25,5");
    EXPECT_EQ(FieldAt(Text(w.set().basins[1].structure), 3), "25,5");
    EXPECT_EQ(FieldAt(Text(w.set().basins[1].structure), 11), "0,35");

    QTest::mouseClick(w.dlg.runButton(), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_NE(w.set().basins[1].quality, FitQuality::NotAnalysed);
    QTest::keyClick(&w.dlg, Qt::Key_B, Qt::ControlModifier);
    const QString stored = Text(ReadProject(path).basins[1].structure);
    EXPECT_EQ(FieldAt(stored, 3), "25,5");
    EXPECT_EQ(FieldAt(stored, 11), "0,35");

    const QString report = dir.filePath(QStringLiteral("relatorio.csv"));
    w.prompter.fileNames.push_back(report);
    QTest::keyClick(&w.dlg, Qt::Key_E, Qt::ControlModifier);
    QFile f(report);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.contains("\r\n1 - Camadas Asf\xe1lticas; 25,5; ")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("; 0,35; N\xc3O ADERIDO\r\n")) << bytes.constData();
    EXPECT_FALSE(bytes.contains("25.5"));
}
