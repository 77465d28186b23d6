// The window driven as a user would, on the offscreen platform: clicks, double-clicks and keys
// on the real widgets; messages and file dialogs answered by a scripted prompter.
#include "curvalis/retroanalisedlg.h"
#include "curvalis/tests/typed_project.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCategoryAxis>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <cmath>
#include <functional>

#include "common/fields.h"
#include "curvalis/basin_charts.h"
#include "curvalis/basin_file.h"
#include "curvalis/basin_import.h"
#include "curvalis/batch.h"
#include "curvalis/curvalis_icons.h"
#include "curvalis/tests/window_fixture.h"
#include "grid/ctabela.h"
#include "grid/tests/cell_typing.h"
#include "widgets/about_box.h"
#include "widgets/status_line.h"
#include "widgets/tests/dialog_watch.h"

using namespace curvalis;
using namespace curvalistest;
using namespace curvalis::window_test;

TEST(curvalis_Window, CommandLineOpensTheProjectAndTheListFills) {
    App();
    QTemporaryDir dir;
    const QString path = WriteProject(dir, true);
    Window w(u'"' + path + u'"');
    EXPECT_EQ(w.dlg.windowTitle(), "Curvalis v.1.2.0 (julho/2020)");
    ASSERT_EQ(w.list()->topLevelItemCount(), 5);
    EXPECT_EQ(w.listNumbers(), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(w.list()->topLevelItem(1)->text(1), "Estaca: 120 + 20m");
    EXPECT_EQ(w.list()->topLevelItem(3)->text(2), "Esquerda");
    EXPECT_EQ(w.list()->topLevelItem(2)->text(3), "Interna");
    // The stored quality shows at once: green for basin 2, the empty box for the others.
    EXPECT_EQ(Picture(w.list()->topLevelItem(1)->icon(0)), Picture(qualityIcon(FitQuality::Good)));
    EXPECT_EQ(Picture(w.list()->topLevelItem(0)->icon(0)),
              Picture(qualityIcon(FitQuality::NotAnalysed)));
    EXPECT_NE(Picture(qualityIcon(FitQuality::NotAnalysed)),
              Picture(qualityIcon(FitQuality::Good)));
    EXPECT_EQ(w.dlg.sectionLabel()->text(), "BR-101 km 120 ao km 124 - Segmento 1");
    EXPECT_EQ(w.dlg.statusLine()->text(1), path);
    EXPECT_EQ(w.dlg.statusLine()->iconIndex(), 0);
    EXPECT_TRUE(w.list()->topLevelItem(0)->isSelected());
    for (int id : {CmdClose, CmdSave, CmdSaveAs, CmdExport})
        EXPECT_TRUE(w.dlg.command(id)->isEnabled()) << id;
    EXPECT_TRUE(w.dlg.runButton()->isEnabled());
    EXPECT_TRUE(w.prompter.shown.empty());
}

TEST(curvalis_Window, EmptyStartMenusAndAccelerators) {
    App();
    Window w;
    EXPECT_EQ(w.dlg.sectionLabel()->text(), QString::fromUtf8("SEÇÃO HOMOGÊNEA"));
    EXPECT_EQ(w.list()->topLevelItemCount(), 0);
    EXPECT_EQ(w.dlg.basinTable()->model()->text(0, 0), "ENSAIO:");
    EXPECT_EQ(w.dlg.structureTable()->model()->rows(), 2);
    EXPECT_EQ(w.dlg.structureTable()->model()->text(1, 0), "1");
    for (int id : {CmdClose, CmdSave, CmdSaveAs, CmdExport})
        EXPECT_FALSE(w.dlg.command(id)->isEnabled()) << id;
    for (QPushButton* b : {w.dlg.structureButton(), w.dlg.runButton(), w.dlg.runAllButton()})
        EXPECT_FALSE(b->isEnabled());
    EXPECT_FALSE(w.dlg.basinTable()->isEnabled());
    const std::pair<int, const char*> keys[] = {
        {CmdOpen, "Ctrl+A"}, {CmdSave, "Ctrl+B"},  {CmdImport, "Ctrl+I"}, {CmdExport, "Ctrl+E"},
        {CmdHelp, "F1"},     {CmdAbout, "Alt+F1"}, {CmdExit, "Alt+F4"}};
    for (const auto& [id, key] : keys)
        EXPECT_EQ(w.dlg.command(id)->shortcut().toString(), QString::fromLatin1(key)) << id;
    EXPECT_EQ(w.dlg.command(CmdExport)->text(),
              QString::fromUtf8("&Exportar resultados para o Excel   "));

    // Ctrl+I imports the chosen basin file.
    w.prompter.fileNames.push_back(kTemplate);
    QTest::keyClick(&w.dlg, Qt::Key_I, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(w.list()->topLevelItemCount(), 5);
    EXPECT_EQ(w.dlg.statusLine()->text(1), "Arquivo Importado");
    EXPECT_EQ(w.dlg.statusLine()->iconIndex(), 1);
    EXPECT_TRUE(w.dlg.command(CmdSave)->isEnabled());
    EXPECT_TRUE(w.dlg.structureButton()->isEnabled());
    EXPECT_TRUE(w.prompter.shown.empty());

    // F1: this test program has no help page beside it, so the page cannot be shown.
    QTest::keyClick(&w.dlg, Qt::Key_F1);
    EXPECT_TRUE(w.prompter.opened.isEmpty());
    ASSERT_EQ(w.prompter.shown.size(), 1u);
    EXPECT_EQ(w.prompter.shown[0].text,
              "Problemas ao apresentar a ajuda em um navegador de internet.");
    EXPECT_EQ(w.prompter.shown[0].icon, Prompter::Icon::Error);
}

TEST(curvalis_Window, HelpPageLiesBesideTheProgram) {
    App();
    // The page the program's F1 opens, with the page it links to.
    const QString folder = QStringLiteral(CURVALIS_PROGRAM_DIR "/Ajuda/");
    QFile page(folder + "curvalis.htm");
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    for (const char* heading :
         {"Arquivo de bacias", "Estrutura", "Retroanálise", "Qualidade do ajuste", "Relatório"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(heading))) << heading;
    EXPECT_TRUE(QFile::exists(folder + "refinar.htm"));
}

TEST(curvalis_Window, SelectingABasinFillsBothGridsAndTheChart) {
    App();
    QTemporaryDir dir;
    Window w(WriteProject(dir, true));
    w.clickBasin(1);
    EXPECT_EQ(w.c().selected(), 1);
    GridModel* g = w.dlg.basinTable()->model();
    EXPECT_EQ(g->text(0, 0), "Estaca: 120 + 20m");
    EXPECT_EQ(g->text(0, 9), "E-002");
    EXPECT_EQ(g->text(kRowLoad, 1), "4098,70");
    EXPECT_EQ(g->text(kRowMeasured, 2), "347");
    EXPECT_EQ(g->text(kRowComputed, 2), "350");
    // Measured minus computed: 455 - 450 and 347 - 350.
    EXPECT_EQ(g->text(kRowDifference, 1), "5");
    EXPECT_EQ(g->text(kRowDifference, 2), "-3");
    // 100 · sqrt(Σ((c - m) / m)² / 9) = 1,898 %.
    EXPECT_EQ(g->text(kRowError, 1), "1,9%");
    GridModel* s = w.dlg.structureTable()->model();
    ASSERT_EQ(s->rows(), 5);
    EXPECT_EQ(s->text(3, kColKind), "Camadas em Solos Naturais");
    EXPECT_EQ(s->text(1, kColInterface), "ADERIDO");
    EXPECT_TRUE(s->cell(2, kColModulus).bold);

    // y = 25 - 22,5 · d / 455 at the offsets 0 … 180 cm, computed by hand.
    const double offsets[] = {0, 20, 30, 45, 60, 90, 120, 150, 180};
    const double measuredY[] = {2.5,      7.84066,  11.00549, 14.91209, 17.73077,
                                20.79670, 22.28022, 23.02198, 23.46703};
    const double computedY[] = {2.74725,  7.69231,  11.15385, 15.10989, 17.58242,
                                20.84615, 22.23077, 22.97253, 23.51648};
    const QList<QPointF> m = w.dlg.basinChart()->measuredSeries()->points();
    const QList<QPointF> c = w.dlg.basinChart()->computedSeries()->points();
    ASSERT_EQ(m.size(), 9);
    ASSERT_EQ(c.size(), 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_DOUBLE_EQ(m[i].x(), offsets[i]);
        EXPECT_NEAR(m[i].y(), measuredY[i], 1e-5) << i;
        EXPECT_NEAR(c[i].y(), computedY[i], 1e-5) << i;
    }
    // The first series of the chart is the computed basin, then the measured one.
    EXPECT_EQ(w.dlg.basinChart()->chart()->series().at(0)->name(), "Calculada");
    EXPECT_EQ(w.dlg.basinChart()->chart()->series().at(1)->name(), "Medida");

    // A basin without a result: no computed points, the default structure.
    w.clickBasin(2);
    EXPECT_EQ(w.dlg.basinChart()->computedSeries()->count(), 0);
    EXPECT_EQ(w.dlg.basinChart()->measuredSeries()->count(), 9);
    EXPECT_EQ(g->text(kRowError, 1), "100,0%");
    EXPECT_EQ(s->rows(), 4);
}

TEST(curvalis_Window, DeletingBasinThreeOfFiveKeepsTheOthersNumbers) {
    App();
    QTemporaryDir dir;
    const QString path = WriteProject(dir, true);
    Window w(path);
    w.clickBasin(2);
    QWidget* vp = w.list()->viewport();
    const QPoint at = w.list()->visualItemRect(w.list()->topLevelItem(2)).center();
    ChooseFromPopup(
        [&] {
            QContextMenuEvent e(QContextMenuEvent::Mouse, at, vp->mapToGlobal(at));
            QApplication::sendEvent(vp, &e);
        },
        "Remover", nullptr);
    ASSERT_EQ(w.prompter.shown.size(), 1u);
    EXPECT_EQ(
        w.prompter.shown[0].text,
        QString::fromUtf8("Deseja excluir a bacia 3 ?\nNão será possível desfazer.\nConfirma?"));
    EXPECT_EQ(w.prompter.shown[0].icon, Prompter::Icon::Warning);
    EXPECT_EQ(w.listNumbers(), (QStringList{"1", "2", "4", "5"}));
    EXPECT_EQ(w.c().selected(), 0);
    EXPECT_EQ(w.dlg.statusLine()->iconIndex(), 1);
    QTest::keyClick(&w.dlg, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(w.dlg.statusLine()->iconIndex(), 0);
    QStringList saved;
    for (const DeflectionBasin& b : ReadProject(path).basins) saved << b.numberText;
    EXPECT_EQ(saved, (QStringList{"1", "2", "4", "5"}));
}

TEST(curvalis_Window, NeverSmallerThanAtStart) {
    App();
    Window w;
    const QSize start = w.dlg.size();
    EXPECT_EQ(w.dlg.minimumSize(), start);
    w.dlg.resize(start / 2);
    QApplication::processEvents();
    EXPECT_GE(w.dlg.width(), start.width());
    EXPECT_GE(w.dlg.height(), start.height());
    w.dlg.resize(start + QSize(200, 100));
    QApplication::processEvents();
    // The grids keep their proportions: columns 1 to 9 of the basin grid take 9 % each.
    CTabela* t = w.dlg.basinTable();
    const int width = t->viewport()->width() - 2;
    EXPECT_NEAR(t->columnWidthPixels(5), width * 0.09, 2);
    // The list takes the left 30 %; the grids end 12 pixels from the right edge, where the
    // analysis buttons are right-aligned.
    const int W = w.dlg.width();
    EXPECT_EQ(w.list()->geometry().right() + 1, int(W * 0.30));
    EXPECT_EQ(t->geometry().right() + 1, W - 12);
    EXPECT_EQ(w.dlg.runAllButton()->geometry().right() + 1, W - 12);
    EXPECT_LT(w.dlg.runButton()->geometry().right(), w.dlg.runAllButton()->geometry().left());
    EXPECT_EQ(w.dlg.structureButton()->geometry().left(), t->geometry().left());
}

TEST(curvalis_Window, RunOfTheSelectedBasinMatchesTheBatch) {
    App();
    QTemporaryDir dir;
    const QString path = WriteProject(dir, false);
    // The batch over all basins from the default structure, on one thread (the window uses all).
    const QString out = dir.filePath(QStringLiteral("batch.bac"));
    {
        ScriptedPrompter p;
        QBuffer o, e;
        o.open(QIODevice::WriteOnly);
        e.open(QIODevice::WriteOnly);
        ASSERT_EQ(
            RunCurvalisBatch(
                {"--open", path, "--backanalyse", "all", "--threads", "1", "--save", out}, p, o, e),
            0);
    }
    const DeflectionBasin expected = ReadProject(out).basins[1];
    ASSERT_TRUE(expected.result);

    Window w(path);
    int candidates = 0;
    QObject::connect(&w.c(), &RetroAnaliseController::candidateShown, [&] { ++candidates; });
    w.clickBasin(1);
    QTest::mouseClick(w.dlg.runButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(w.dlg.running());
    const DeflectionBasin& b = w.set().basins[1];
    EXPECT_EQ(b.result, expected.result);
    EXPECT_EQ(Text(b.structure), Text(expected.structure));
    EXPECT_EQ(b.quality, expected.quality);
    EXPECT_GT(candidates, 1);
    EXPECT_EQ(Picture(w.list()->topLevelItem(1)->icon(0)), Picture(qualityIcon(b.quality)));
    EXPECT_EQ(w.dlg.basinTable()->model()->text(kRowComputed, 1), FieldAt(ResultText(b, 9), 1));
    EXPECT_EQ(w.dlg.basinChart()->computedSeries()->count(), 9);
    EXPECT_EQ(w.dlg.statusLine()->progressBar()->value(), 100);
    EXPECT_EQ(w.dlg.statusLine()->iconIndex(), 1);
    EXPECT_TRUE(w.prompter.shown.empty());
    // The segment view shows the analysed basin's three moduli.
    ASSERT_EQ(w.dlg.segmentChart()->layerSeries().size(), 3);
    EXPECT_EQ(w.dlg.segmentChart()->layerSeries()[0]->count(), 1);
}

TEST(curvalis_Window, CloseWithChangesAsksAndCancelKeepsEverything) {
    App();
    QTemporaryDir dir;
    const QString path = WriteProject(dir, true);
    Window w(path);
    w.clickBasin(1);
    w.doubleClick(w.dlg.structureTable(), 1, kColInterface);
    ASSERT_TRUE(w.set().modified);
    const BasinSet before = w.set();
    w.prompter.answers.push_back(Prompter::Answer::Cancel);
    QTest::keyClick(&w.dlg, Qt::Key_F4, Qt::AltModifier);
    QApplication::processEvents();
    ASSERT_EQ(w.prompter.shown.size(), 1u);
    EXPECT_EQ(w.prompter.shown[0].text, kAsk);
    EXPECT_EQ(w.prompter.shown[0].buttons, Prompter::Buttons::YesNoCancel);
    EXPECT_TRUE(w.dlg.isVisible());
    EXPECT_EQ(w.set(), before);
    EXPECT_EQ(w.dlg.structureTable()->model()->text(1, kColInterface),
              QString::fromUtf8("NÃO ADERIDO"));
    // The close command asks the same; Cancel keeps the project open.
    w.prompter.answers.push_back(Prompter::Answer::Cancel);
    w.dlg.command(CmdClose)->trigger();
    EXPECT_EQ(w.prompter.texts().last(), kAsk);
    EXPECT_EQ(w.list()->topLevelItemCount(), 5);
    EXPECT_TRUE(w.dlg.command(CmdSave)->isEnabled());
    // No: the project closes without saving, the window goes back to its empty state.
    w.prompter.answers.push_back(Prompter::Answer::No);
    w.dlg.command(CmdClose)->trigger();
    EXPECT_EQ(w.list()->topLevelItemCount(), 0);
    EXPECT_EQ(w.dlg.sectionLabel()->text(), QString());
    EXPECT_FALSE(w.dlg.command(CmdSave)->isEnabled());
    EXPECT_EQ(Text(ReadProject(path).basins[1].structure), kStructure2);
}

TEST(curvalis_Window, TabEndsTheBasinAndEscStopsTheRun) {
    App();
    QTemporaryDir dir;
    Window w(WriteProject(dir, false));
    // Keys typed into the window while the search runs: Tab at the first better candidate of
    // basin 1, Esc as soon as basin 2 is reached. Each goes through the run's input filter at
    // that point of the run, however fast the build.
    bool tabbed = false, escaped = false;
    QObject::connect(&w.c(), &RetroAnaliseController::candidateShown, &w.dlg, [&] {
        if (tabbed || !w.dlg.running()) return;
        tabbed = true;
        QTest::keyClick(w.dlg.structureTable(), Qt::Key_Tab);
    });
    QObject::connect(&w.c(), &RetroAnaliseController::basinSelected, &w.dlg, [&](int basin) {
        if (basin != 1 || escaped || !w.dlg.running()) return;
        escaped = true;
        QTest::keyClick(w.dlg.basinTable(), Qt::Key_Escape);
    });
    QStringList offered;
    ChooseFromPopup([&] { QTest::mouseClick(w.dlg.runAllButton(), Qt::LeftButton); },
                    "Todas as bacias", &offered);
    // The two searches, then (after a separator) the refinement of the stored results.
    EXPECT_EQ(offered, (QStringList{"Todas as bacias", QString::fromUtf8("Bacias não calculadas"),
                                    QString(), "Refinar"}));
    EXPECT_FALSE(w.dlg.running());
    const QStringList texts = w.prompter.texts();
    ASSERT_GE(texts.size(), 4);
    EXPECT_TRUE(texts[0].startsWith(QString::fromUtf8("Este processo poderá levar")));
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Deseja interromper o processo de cálculo?")));
    EXPECT_EQ(texts.last(), QString::fromUtf8("A retroanálise foi interrompida!"));
    // Basin 1 kept the best result found before Tab; basin 2 its best before Esc; the others
    // were never reached.
    EXPECT_NE(w.set().basins[0].quality, FitQuality::NotAnalysed);
    EXPECT_TRUE(w.set().basins[0].result);
    for (int i = 2; i < 5; ++i) EXPECT_EQ(w.set().basins[i].quality, FitQuality::NotAnalysed) << i;
    EXPECT_EQ(Picture(w.list()->topLevelItem(4)->icon(0)),
              Picture(qualityIcon(FitQuality::NotAnalysed)));
}

TEST(curvalis_Window, ExportWritesTheReportAndOpensIt) {
    App();
    QTemporaryDir dir;
    Window w(WriteProject(dir, true));
    const QString csv = dir.filePath(QStringLiteral("relatorio.csv"));
    w.prompter.fileNames.push_back(csv);
    QTest::keyClick(&w.dlg, Qt::Key_E, Qt::ControlModifier);
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(
        bytes.startsWith("Programa Curvalis\r\nAn\xe1lise das bacias do trecho homog\xeaneo: "
                         "BR-101 km 120 ao km 124 - Segmento 1\r\n\r\n"));
    EXPECT_TRUE(bytes.contains("DEFLX CALCULADA(um); 450; 350; 280"));
    EXPECT_EQ(w.prompter.opened, QStringList{csv});
    EXPECT_TRUE(w.prompter.shown.empty());
}

TEST(curvalis_Window, AboutBoxNamesTheProgram) {
    App();
    Window w;
    QTest::keyClick(&w.dlg, Qt::Key_F1, Qt::AltModifier);
    ASSERT_TRUE(w.dlg.aboutBox()->isVisible());
    EXPECT_EQ(w.dlg.aboutBox()->windowTitle(), "Sobre o programa Curvalis");
    const QStringList lines = w.dlg.aboutBox()->lines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("Curvalis - "));
    EXPECT_TRUE(lines[0].endsWith(QString::fromUtf8(" - versão: 1.2.0 (julho/2020)")));
    EXPECT_EQ(lines[1], QString::fromUtf8("Programa para Retroanálise de Bacias Deflectométricas"));
    w.dlg.aboutBox()->hide();
}

TEST(curvalis_Window, ClosingDuringARunAsksToStopThenToSave) {
    App();
    QTemporaryDir dir;
    Window w(WriteProject(dir, false));
    // The window's close button at the first better candidate, while the search runs.
    bool closed = false;
    QObject::connect(&w.c(), &RetroAnaliseController::candidateShown, &w.dlg, [&] {
        if (closed || !w.dlg.running()) return;
        closed = true;
        EXPECT_FALSE(w.dlg.close());
    });
    // Stop the run: Yes; then the save question: No.
    w.prompter.answers = {Prompter::Answer::Yes, Prompter::Answer::No};
    QTest::keyClick(&w.dlg, Qt::Key_F2);
    EXPECT_TRUE(closed);
    // The window closes once the run has ended, with its save question.
    QApplication::processEvents();
    EXPECT_EQ(w.prompter.texts(), (QStringList{QString::fromUtf8("Deseja interromper o processo de "
                                                                 "cálculo?"),
                                               kAsk}));
    EXPECT_FALSE(w.dlg.isVisible());
}

TEST(curvalis_Window, SaveAfterImportAsksForANameThenOpenReadsItBack) {
    App();
    QTemporaryDir dir;
    Window w;
    w.prompter.fileNames.push_back(kTemplate);
    QTest::keyClick(&w.dlg, Qt::Key_I, Qt::ControlModifier);
    ASSERT_EQ(w.list()->topLevelItemCount(), 5);
    w.doubleClick(w.dlg.structureTable(), 1, kColLabel);
    // An imported project has no name yet: Ctrl+B asks for one.
    const QString path = dir.filePath(QStringLiteral("secao.bac"));
    w.prompter.fileNames.push_back(path);
    QTest::keyClick(&w.dlg, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(w.dlg.statusLine()->text(1), path);
    EXPECT_EQ(w.dlg.statusLine()->iconIndex(), 0);
    EXPECT_FALSE(w.set().modified);
    EXPECT_EQ(FieldAt(Text(ReadProject(path).basins[0].structure), 1), "< 1 >");
    // Ctrl+A: nothing unsaved, so no question; the dialog's file is opened.
    w.prompter.fileNames.push_back(path);
    QTest::keyClick(&w.dlg, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(w.prompter.shown.empty());
    EXPECT_EQ(w.list()->topLevelItemCount(), 5);
    EXPECT_EQ(w.dlg.structureTable()->model()->text(1, kColLabel), "< 1 >");
    // Cancelling the open dialog leaves the empty project.
    QTest::keyClick(&w.dlg, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(w.list()->topLevelItemCount(), 0);
    EXPECT_FALSE(w.dlg.command(CmdSave)->isEnabled());
    EXPECT_EQ(w.dlg.statusLine()->text(1), QString());
}

// "2.5" was saved without ".bac".
TEST(curvalis_Window, SaveAsANameWithADotAddsTheExtension) {
    App();
    QTemporaryDir dir;
    const QString path = WriteProject(dir, false);
    CRetroAnaliseDlg dlg;  // its own prompter: the real file dialog
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    dlg.startUp(path);
    DialogWatch dialogs;
    dialogs.answer = [&](QDialog* d) { TypeIntoFileDialog(d, "2.5", dir.path()); };
    dlg.command(CmdSaveAs)->trigger();
    EXPECT_EQ(dialogs.titles, QStringList{"Salvar como"});
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("2.5.bac"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("2.5"))));
    EXPECT_EQ(ReadProject(dir.filePath(QStringLiteral("2.5.bac"))).basins.size(), 5u);
}

// Ctrl+A in a cell being typed into selects its text; elsewhere it is "Abrir".
TEST(curvalis_Window, CtrlASelectsTheTextOfACellEditorAndOpensElsewhere) {
    App();
    QTemporaryDir dir;
    const QString path = WriteProject(dir, false);
    Window w(path);
    w.clickBasin(1);
    w.prompter.fileNames.push_back(path);
    QLineEdit* cell =
        TypeIntoCell(w.dlg.structureTable(), 2, kColThickness, QStringLiteral("18,5"));
    ASSERT_NE(cell, nullptr);
    QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(cell->selectedText(), QStringLiteral("18,5"));
    EXPECT_EQ(w.prompter.fileNames.size(), 1u) << "no open dialog";
    QTest::keyClick(cell, Qt::Key_Escape);
    QTest::keyClick(w.list(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(w.prompter.fileNames.empty()) << "the open dialog was asked for a file";
}

// A basin file with readings no back-analysis can use, imported and walked through with the keys:
// one message lists them at import; such a basin is greyed with its reason under the pointer,
// shows the texts of a basin without result and no chart, and F2 refuses it with the reason.
TEST(curvalis_Window, UnusableBasinsAreListedShownAsNotAnalysedAndRefused) {
    App();
    Window w;
    w.prompter.fileNames.push_back(
        QStringLiteral(CURVALIS_TEST_DATA "/import_unusable_deflections.csv"));
    QTest::keyClick(&w.dlg, Qt::Key_I, Qt::ControlModifier);
    QApplication::processEvents();
    ASSERT_EQ(w.list()->topLevelItemCount(), 6);
    ASSERT_EQ(w.prompter.shown.size(), 1u);
    EXPECT_TRUE(w.prompter.shown[0].text.startsWith(
        "As bacias abaixo não serão retroanalisadas: as deflexões medidas devem ser números "
        "positivos.\nBacia 2 (Estaca: 2 + 0m): deflexão do sensor 1 em branco\n"));
    EXPECT_TRUE(w.list()->topLevelItem(0)->toolTip(0).isEmpty());
    EXPECT_EQ(w.list()->topLevelItem(3)->toolTip(1), "deflexão do sensor 2 negativa");
    EXPECT_NE(w.list()->topLevelItem(3)->foreground(0).color(),
              w.list()->topLevelItem(0)->foreground(0).color());

    GridModel* g = w.dlg.basinTable()->model();
    w.clickBasin(0);
    ASSERT_EQ(w.c().selected(), 0);
    EXPECT_EQ(w.dlg.basinChart()->measuredSeries()->count(), 5);
    w.list()->setFocus();
    for (int basin = 1; basin < 6; ++basin) {
        SCOPED_TRACE(basin + 1);
        QTest::keyClick(w.list(), Qt::Key_Down);
        QApplication::processEvents();
        ASSERT_EQ(w.c().selected(), basin);
        EXPECT_EQ(g->text(kRowError, 1), "100,0%");
        for (int col = 1; col <= 5; ++col) EXPECT_EQ(g->text(kRowComputed, col), QString());
        EXPECT_EQ(w.dlg.basinChart()->measuredSeries()->count(), 0);
        EXPECT_EQ(w.dlg.basinChart()->computedSeries()->count(), 0);
        // The axes keep their range: 0 to 26 in height.
        EXPECT_EQ(w.dlg.basinChart()->relativeAxis()->min(), 0);
        EXPECT_EQ(w.dlg.basinChart()->relativeAxis()->max(), 26);
    }

    // Basin 4 (sensor 2 at -270 µm) with F2: refused, nothing fitted.
    w.clickBasin(3);
    w.prompter.shown.clear();
    QTest::keyClick(&w.dlg, Qt::Key_F2);
    QApplication::processEvents();
    EXPECT_EQ(w.prompter.texts(),
              QStringList{"A bacia 4 não foi retroanalisada: deflexão do sensor 2 negativa."});
    EXPECT_EQ(w.set().basins[3].quality, FitQuality::NotAnalysed);
    EXPECT_FALSE(w.set().basins[3].result);
    EXPECT_EQ(g->text(kRowError, 1), "100,0%");
}

// Ctrl+V writes any text into any cell: what the structure cannot hold (a word as a modulus, a
// ';' that would shift the stored cells, a kind no layer has) is refused with a warning and the
// basin keeps its structure and result, so that its file is always read back; a number goes in.
TEST(curvalis_Window, APasteTheStructureCannotHoldIsUndone) {
    App();
    QTemporaryDir dir;
    Window w(WriteProject(dir, true));
    w.clickBasin(1);
    CTabela* t = w.dlg.structureTable();
    GridModel* s = t->model();
    const QString before = Text(w.set().basins[1].structure);
    struct Case {
        const char* text;
        int col;
    };
    const Case refused[] = {{"abc", kColModulus},
                            {"400;0,40", kColModulus},
                            {"Camadas Britadas", kColKind},
                            {"COLADO", kColInterface}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.text);
        QApplication::clipboard()->setText(QString::fromUtf8(c.text));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, w.cellCentre(t, 2, c.col));
        w.prompter.shown.clear();
        QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(w.prompter.texts(),
                  QStringList{"Valor inválido na estrutura: espessura, módulo e coeficiente de "
                              "Poisson aceitam só números; camada, material e aderência mudam "
                              "com duplo clique. A estrutura não foi alterada."});
        EXPECT_EQ(s->text(2, kColModulus), "380");
        EXPECT_EQ(Text(w.set().basins[1].structure), before);
        EXPECT_EQ(ResultText(w.set().basins[1], 9), kResult2);
    }
    QApplication::clipboard()->setText(QStringLiteral("395"));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, w.cellCentre(t, 2, kColModulus));
    w.prompter.shown.clear();
    QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(w.prompter.shown.empty());
    EXPECT_TRUE(Text(w.set().basins[1].structure).contains(";395;"));
    EXPECT_FALSE(w.set().basins[1].result);
    // What was stored reads back.
    w.prompter.fileNames.push_back(dir.filePath(QStringLiteral("colado.bac")));
    ASSERT_TRUE(w.c().saveAsCommand());
    EXPECT_TRUE(Text(ReadProject(dir.filePath(QStringLiteral("colado.bac"))).basins[1].structure)
                    .contains(";395;"));
}
