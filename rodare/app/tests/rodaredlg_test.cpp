// The main window driven as a user would, on the offscreen platform.
#include "rodare/app/rodaredlg.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWebEngineView>
#include <QWindow>
#include <QComboBox>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <QWebEnginePage>
#include <QWebEngineHistory>

#include "common/prompter.h"
#include "common/testing/save_faults.h"
#include "grid/ctabela.h"
#include "grid/tests/cell_typing.h"
#include "rodare/app/estrutura.h"
#include "rodare/app/damage_charts_view.h"
#include "rodare/app/help_window.h"
#include "rodare/app/splash_window.h"
#include "rodare/app/plangrafs.h"
#include "rodare/app/propmateriais.h"
#include "rodare/app/report_preview.h"
#include "rodare/project/project_file.h"
#include "rodare/project/rodare_texts.h"
#include "rodare/project/tests/test_library.h"
#include "widgets/property_grid.h"
#include "widgets/status_line.h"
#include "widgets/tests/dialog_watch.h"
#include "widgets/tests/typed_numbers_in_property_grid.h"

using namespace rodare;
using rodare::testing::TestLibrary;

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "rodare_window_test";
    static char* argv[] = {name, nullptr};
    // Never destroyed: tearing Qt down among the other statics at exit crashes.
    static QApplication* app = [] {
        QStandardPaths::setTestModeEnabled(true);
        // The report's browser refuses to start as root with its sandbox.
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        return new QApplication(argc, argv);
    }();
    return *app;
}

QString ProjectData(const char* name) {
    return QStringLiteral(RODARE_PROJECT_TEST_DATA "/") + QLatin1String(name);
}

struct Shown {
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Answers the next modal message box with the button of that text.
void AnswerNextBox(const QString& button, Shown* shown) {
    QTimer::singleShot(0, [button, shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        shown->text = box->text();
        shown->icon = box->icon();
        for (QAbstractButton* b : box->buttons())
            if (b->text().remove(u'&') == button) b->click();
    });
}

struct Window {
    bool started = (App(), true);  // before any widget
    TestLibrary library;
    QTemporaryDir work;
    CRodareDlg dlg{library.paths};
    explicit Window(const QString& commandLine = {}) {
        dlg.controller().setSettingsFile(work.filePath(QStringLiteral("settings.ini")));
        dlg.controller().setAutosaveFolder(work.filePath(QStringLiteral("recuperacao")));
        dlg.controller().setReportPath(work.filePath(QStringLiteral("rodare.htm")));
        dlg.resultsPage()->controller().setReportPath(work.filePath(QStringLiteral("rodare.htm")));
        EXPECT_TRUE(dlg.startUp(commandLine));
        dlg.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    }
    StatusLine* status() const { return dlg.statusLine(); }
};

}  // namespace

TEST(RodareWindow, OpensOnANewPavementProject) {
    Window w;
    EXPECT_EQ(w.dlg.windowTitle(), QStringLiteral("Rodare - v.1.1.5.0 - dezembro/2020"));
    ASSERT_EQ(w.dlg.tabs()->count(), 3);
    EXPECT_EQ(w.dlg.tabs()->tabText(0), QStringLiteral("ESTRUTURA"));
    EXPECT_EQ(w.dlg.tabs()->tabText(1), QStringLiteral("MODELAGEM"));
    EXPECT_EQ(w.dlg.tabs()->tabText(2), QStringLiteral("RESULTADOS"));
    EXPECT_EQ(w.dlg.tabs()->currentIndex(), 0);
    EXPECT_EQ(w.status()->partCount(), 4);
    EXPECT_EQ(w.status()->iconIndex(), 1);
    EXPECT_EQ(w.status()->text(1), QStringLiteral("Projeto novo"));
    EXPECT_EQ(w.status()->text(2), QStringLiteral("NÍVEL <A>"));
    EXPECT_EQ(w.status()->progressBar()->value(), 0);
    EXPECT_TRUE(w.dlg.structurePage()->summaryBox()->toPlainText().isEmpty());
}

TEST(RodareWindow, TheResultsTabWaitsForAnAnalysis) {
    Window w;
    Shown shown;
    AnswerNextBox(QStringLiteral("OK"), &shown);
    w.dlg.tabs()->setCurrentIndex(2);
    EXPECT_EQ(shown.text,
              QStringLiteral("Esta seção de pavimento ainda não foi analisada!!!\nTecle <F2> ou "
                             "<F3> para realizar a análise desejada."));
    EXPECT_EQ(shown.icon, QMessageBox::Information);
    EXPECT_EQ(w.dlg.tabs()->currentIndex(), 0);
}

TEST(RodareWindow, F3FillsTheSummaryAndMarksTheProjectModified) {
    Window w;
    w.dlg.structurePage()->projectNameEdit()->setFocus();
    // The window's key, even with the focus in a text box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    EXPECT_TRUE(w.dlg.controller().analysed());
    EXPECT_FALSE(w.dlg.structurePage()->summaryBox()->toPlainText().isEmpty());
    QString summary = w.dlg.controller().summary();
    summary.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(w.dlg.structurePage()->summaryBox()->toPlainText(), summary);
    EXPECT_EQ(w.status()->iconIndex(), 0);
    EXPECT_EQ(w.status()->progressBar()->value(), w.status()->progressBar()->maximum());

    // Now the results tab opens, on the monthly table when chosen.
    w.dlg.tabs()->setCurrentIndex(2);
    EXPECT_EQ(w.dlg.tabs()->currentIndex(), 2);
    EXPECT_TRUE(QFile::exists(w.work.filePath(QStringLiteral("rodare.htm"))));
    w.dlg.resultsPage()->viewButton(ResultsController::MonthlyDamage)->click();
    const GridModel* table = w.dlg.resultsPage()->table()->model();
    EXPECT_EQ(table->rows(), w.dlg.controller().results().monthCount + 1);
    EXPECT_EQ(table->text(0, 0), QStringLiteral("Mês"));
    EXPECT_TRUE(w.dlg.resultsPage()->table()->isVisible());
    EXPECT_FALSE(w.dlg.resultsPage()->printButton()->isVisible());
}

TEST(RodareWindow, AChangeInAPageDropsTheAnalysis) {
    Window w;
    QTest::keyClick(&w.dlg, Qt::Key_F3);
    ASSERT_TRUE(w.dlg.controller().analysed());
    emit w.dlg.structurePage()->changed();
    EXPECT_FALSE(w.dlg.controller().analysed());
    EXPECT_TRUE(w.dlg.controller().modified());
    EXPECT_EQ(w.status()->iconIndex(), 0);
    EXPECT_EQ(w.status()->progressBar()->value(), 0);
}

TEST(RodareWindow, AProjectNamedOnTheCommandLineOpens) {
    TestLibrary probe;  // the copied file must not be the fixture itself: opening may save
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("obra.pvt"));
    ASSERT_TRUE(QFile::copy(ProjectData("two_layers_v1021.pvt"), copy));
    Window w(u'"' + copy + u'"');
    EXPECT_EQ(w.dlg.controller().project().layerCount, 2);
    EXPECT_EQ(w.status()->text(1), copy);
    EXPECT_EQ(w.status()->iconIndex(), 1);
    EXPECT_EQ(w.dlg.structurePage()->projectNameEdit()->text(),
              QStringLiteral("Rodovia BR-116, km 12 ao km 30"));
}

TEST(RodareWindow, ClosingAChangedProjectAsksAndCancelKeepsTheWindow) {
    Window w;
    emit w.dlg.structurePage()->changed();
    Shown shown;
    AnswerNextBox(QStringLiteral("Cancelar"), &shown);
    w.dlg.close();
    EXPECT_EQ(shown.text, QStringLiteral("Deseja salvar as alterações do Projeto?"));
    EXPECT_TRUE(w.dlg.isVisible());
    Shown again;
    AnswerNextBox(QStringLiteral("Não"), &again);
    w.dlg.close();
    EXPECT_FALSE(w.dlg.isVisible());
}

TEST(RodareWindow, EscapeAndEnterDoNotCloseTheWindow) {
    Window w;
    QTest::keyClick(&w.dlg, Qt::Key_Escape);
    QTest::keyClick(&w.dlg, Qt::Key_Return);
    EXPECT_TRUE(w.dlg.isVisible());
}

TEST(RodareWindow, EscapeDuringARunIsHeardAndOtherInputSwallowed) {
    Window w;
    WindowRunMonitor& m = w.dlg.monitor();
    m.begin();
    QTest::keyClick(w.dlg.tabs(), Qt::Key_Escape);
    QTest::keyClick(w.dlg.tabs(), Qt::Key_Right);  // would move to the next tab
    EXPECT_TRUE(m.pollCancel());
    EXPECT_FALSE(m.pollCancel());  // heard once
    EXPECT_EQ(w.dlg.tabs()->currentIndex(), 0);
    m.end();
    EXPECT_FALSE(m.running());
}

// Answers the message boxes as they come, one button text each, recording their texts.
class BoxAnswerer : public QObject {
  public:
    explicit BoxAnswerer(QStringList buttons) : m_buttons(std::move(buttons)) {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || m_buttons.isEmpty()) return;
            texts << box->text();
            const QString wanted = m_buttons.takeFirst();
            for (QAbstractButton* b : box->buttons())
                if (b->text().remove(u'&') == wanted) b->click();
        });
        m_timer.start();
    }
    QStringList texts;

  private:
    QStringList m_buttons;
    QTimer m_timer;
};

namespace {
// Closes the window (Alt+F4, the title bar) as the next analysis starts, whatever the speed of
// the build: the close goes through the run's input filter there and then.
void CloseAsTheRunStarts(CRodareDlg& dlg, bool* closed) {
    QObject::connect(&dlg.controller(), &MainController::busyChanged, &dlg, [&dlg, closed](bool b) {
        if (!b || *closed || !dlg.monitor().running()) return;
        *closed = true;
        EXPECT_FALSE(dlg.close());
    });
}
}  // namespace

// Closing the window during a run asks to cancel the run, then asks the save question; Cancel
// there keeps the window and the analysed project.
TEST(RodareWindow, ClosingDuringARunAsksToCancelThenToSave) {
    Window w;
    emit w.dlg.structurePage()->changed();
    BoxAnswerer answers({QStringLiteral("Sim"), QStringLiteral("OK"), QStringLiteral("Cancelar")});
    bool closed = false;
    CloseAsTheRunStarts(w.dlg, &closed);
    QTest::keyClick(&w.dlg, Qt::Key_F2);
    EXPECT_TRUE(closed);
    ASSERT_EQ(answers.texts.size(), 3);
    EXPECT_EQ(answers.texts[0], QStringLiteral("Deseja cancelar o processo de análise?"));
    EXPECT_EQ(answers.texts[1],
              QStringLiteral("A análise de dimensionamento foi cancelada pelo usuário."));
    EXPECT_EQ(answers.texts[2], QStringLiteral("Deseja salvar as alterações do Projeto?"));
    EXPECT_TRUE(w.dlg.controller().modified());
    EXPECT_TRUE(w.dlg.isVisible());
    EXPECT_FALSE(w.dlg.monitor().running());
    EXPECT_EQ(w.dlg.controller().project().layerCount, 4);
}

// Answering No to the cancel question lets the run finish and the window stays, unasked.
TEST(RodareWindow, ClosingDuringARunAndNotCancellingFinishesTheRun) {
    Window w;
    BoxAnswerer answers({QStringLiteral("Não")});
    bool closed = false;
    CloseAsTheRunStarts(w.dlg, &closed);
    QTest::keyClick(&w.dlg, Qt::Key_F3);
    EXPECT_TRUE(closed);
    ASSERT_EQ(answers.texts.size(), 1);
    EXPECT_EQ(answers.texts[0], QStringLiteral("Deseja cancelar o processo de análise?"));
    EXPECT_TRUE(w.dlg.controller().analysed());
    EXPECT_TRUE(w.dlg.isVisible());
}

TEST(RodareWindow, CtrlROpensTheResultsOnlyAfterAnAnalysis) {
    Window w;
    Shown shown;
    AnswerNextBox(QStringLiteral("OK"), &shown);
    QTest::keyClick(&w.dlg, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(shown.text,
              QStringLiteral("Esta seção de pavimento ainda não foi analisada!!!\nTecle <F2> ou "
                             "<F3> para realizar a análise desejada."));
    EXPECT_EQ(w.dlg.tabs()->currentIndex(), 0);
    // The offscreen platform does not give the activation back after the box.
    w.dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.dlg));
    QTest::keyClick(&w.dlg, Qt::Key_F3);
    QTest::keyClick(&w.dlg, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(w.dlg.tabs()->currentIndex(), 2);
}

TEST(RodareWindow, ANewProjectBringsTheResultsBackToTheReportAndOpeningKeepsTheView) {
    Window w;
    QTest::keyClick(&w.dlg, Qt::Key_F3);
    w.dlg.tabs()->setCurrentIndex(2);
    w.dlg.resultsPage()->viewButton(ResultsController::LayerRut)->click();
    ASSERT_EQ(w.dlg.resultsPage()->controller().view(), ResultsController::LayerRut);

    Shown save;
    AnswerNextBox(QStringLiteral("Não"), &save);
    ASSERT_TRUE(w.dlg.controller().openProjectPath(ProjectData("two_layers_v1100.pvt")));
    EXPECT_EQ(w.dlg.tabs()->currentIndex(), 0);
    EXPECT_EQ(w.dlg.resultsPage()->controller().view(), ResultsController::LayerRut);

    QTest::keyClick(&w.dlg, Qt::Key_N, Qt::ControlModifier);  // not modified: no question
    EXPECT_EQ(w.dlg.resultsPage()->controller().view(), ResultsController::FullReport);
    EXPECT_TRUE(w.dlg.resultsPage()->viewButton(ResultsController::FullReport)->isChecked());
    EXPECT_EQ(w.dlg.controller().project().layerCount, 4);
}

// Ctrl+A in a field being typed into selects its text; elsewhere it is "Abrir". The window's
// other keys still win over a text box.
TEST(RodareWindow, CtrlASelectsTheTextOfATextFieldAndOpensElsewhere) {
    Window w;
    DialogWatch dialogs;
    dialogs.answer = AnswerNoAndCancel;
    QLineEdit* name = w.dlg.structurePage()->projectNameEdit();
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("Trecho 1"));
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(name->selectedText(), QStringLiteral("Trecho 1"));
    EXPECT_TRUE(dialogs.titles.isEmpty());

    // The editor of a property-grid item and the layer table's cell editor are text fields too.
    PropertyGrid* traffic = w.dlg.structurePage()->trafficGrid();
    traffic->editItem(traffic->item(10037));
    QLineEdit* item = traffic->treeWidget()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(item, nullptr);
    item->deselect();
    QTest::keyClick(item, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(item->selectedText(), QStringLiteral("0,0"));
    QTest::keyClick(item, Qt::Key_Escape);
    CTabela* table = w.dlg.structurePage()->layerTable();
    QLineEdit* cell = TypeIntoCell(table, 2, 3, QStringLiteral("32,5"));
    ASSERT_NE(cell, nullptr);
    QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(cell->selectedText(), QStringLiteral("32,5"));
    EXPECT_TRUE(dialogs.titles.isEmpty());
    QTest::keyClick(cell, Qt::Key_Escape);

    // On the table (no editor open) Ctrl+A opens a project; Ctrl+B saves even from a text box.
    QTest::keyClick(table, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(dialogs.fileDialogs, QStringList{"Abrir"});
    w.dlg.activateWindow();  // back from the dialog
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.dlg));
    QTest::keyClick(name, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(dialogs.fileDialogs, (QStringList{"Abrir", "Salvar como"}));
}

// "2.5" was saved without ".pvt", and the open dialog, which lists "*.pvt", did not show it.
TEST(RodareWindow, SaveAsANameWithADotAddsTheExtension) {
    Window w;
    DialogWatch dialogs;
    dialogs.answer = [&](QDialog* d) {
        if (qobject_cast<QFileDialog*>(d)) return TypeIntoFileDialog(d, "2.5", w.work.path());
        d->reject();
    };
    QAction* saveAs = w.dlg.findChild<QAction*>(QStringLiteral("saveAs"));
    ASSERT_NE(saveAs, nullptr);
    saveAs->trigger();
    EXPECT_EQ(dialogs.titles, QStringList{"Salvar como"});
    EXPECT_TRUE(QFile::exists(w.work.filePath(QStringLiteral("2.5.pvt"))));
    EXPECT_FALSE(QFile::exists(w.work.filePath(QStringLiteral("2.5"))));
    EXPECT_EQ(QDir(w.work.path()).entryList({QStringLiteral("*.pvt")}), QStringList{"2.5.pvt"});
    EXPECT_EQ(w.status()->text(1), w.work.filePath(QStringLiteral("2.5.pvt")));
}

// "Propriedades" opens the material editor on the highlighted layer; Cancel leaves the layer as
// it was, OK hands the dialog's copy back and marks the project changed.
TEST(RodareWindow, PropertiesOpenTheMaterialEditorOfTheLayer) {
    Window w;
    const PavementLayer before = w.dlg.controller().project().layer(0);
    QString title;
    auto closeEditor = [&title](bool ok) {
        QTimer::singleShot(0, [&title, ok] {
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            title = dlg->windowTitle();
            ok ? dlg->accept() : dlg->reject();
        });
    };
    closeEditor(false);
    emit w.dlg.structurePage()->propertiesRequested(1);
    EXPECT_EQ(title, QStringLiteral("Propriedades da Camada 1"));
    EXPECT_EQ(w.dlg.controller().project().layer(0).cod(), before.cod());
    EXPECT_DOUBLE_EQ(w.dlg.controller().project().layer(0).thickness, before.thickness);
    EXPECT_FALSE(w.dlg.controller().modified());

    closeEditor(true);
    emit w.dlg.structurePage()->propertiesRequested(1);
    EXPECT_EQ(w.dlg.controller().project().layer(0).cod(), before.cod());
    EXPECT_TRUE(w.dlg.controller().modified());
}

namespace {

// Waits until `done` holds, letting the window and its browser work; false on time-out.
template <typename F>
bool WaitFor(F done, int ms = 20000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QTest::qWait(20);
    return done();
}

}  // namespace

// F1 opens the program's own help window on the page beside the program; a link goes to the
// other page, and back and forward return along the way.
TEST(RodareWindow, F1OpensTheHelpWindowWithLinksAndHistory) {
    Window w;
    QFile one(w.work.filePath(QStringLiteral("um.htm")));
    QFile two(w.work.filePath(QStringLiteral("dois.htm")));
    ASSERT_TRUE(one.open(QIODevice::WriteOnly) && two.open(QIODevice::WriteOnly));
    one.write("<html><body><a id='l' href='dois.htm'>dois</a></body></html>");
    two.write("<html><head><title>Dois</title></head><body>p&aacute;gina dois</body></html>");
    one.close();
    two.close();
    w.dlg.controller().setHelpPath(one.fileName());
    QTest::keyClick(&w.dlg, Qt::Key_F1);
    HelpWindow* help = w.dlg.helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    const QUrl first = QUrl::fromLocalFile(one.fileName());
    const QUrl second = QUrl::fromLocalFile(two.fileName());
    bool loaded = false;
    QObject::connect(help->view(), &QWebEngineView::loadFinished, [&loaded] { loaded = true; });
    ASSERT_TRUE(WaitFor([&] { return loaded && help->view()->url() == first; }));
    EXPECT_FALSE(help->backAction()->isEnabled());
    loaded = false;
    help->view()->page()->runJavaScript(QStringLiteral("document.getElementById('l').click()"));
    ASSERT_TRUE(WaitFor([&] { return loaded && help->view()->url() == second; }));
    EXPECT_TRUE(help->backAction()->isEnabled());
    loaded = false;
    help->backAction()->trigger();
    ASSERT_TRUE(WaitFor([&] { return loaded && help->view()->url() == first; }))
        << help->view()->url().toString().toStdString();
    EXPECT_TRUE(help->forwardAction()->isEnabled());
    help->forwardAction()->trigger();
    EXPECT_TRUE(WaitFor([&] { return help->view()->url() == second; }));
}

TEST(RodareWindow, AMissingHelpPageIsToldAndNoWindowOpens) {
    Window w;
    w.dlg.controller().setHelpPath(w.work.filePath(QStringLiteral("nada.htm")));
    Shown shown;
    AnswerNextBox(QStringLiteral("OK"), &shown);
    QTest::keyClick(&w.dlg, Qt::Key_F1);
    EXPECT_EQ(shown.text,
              QStringLiteral("Problemas ao apresentar a ajuda em um navegador de internet."));
    EXPECT_EQ(shown.icon, QMessageBox::Critical);
    EXPECT_EQ(w.dlg.helpWindow(), nullptr);
}

// The first opening of RESULTADOS keeps the top-level window: no native window is made anew (the
// window used to jump when the report's browser was created inside it).
TEST(RodareWindow, TheFirstReportKeepsTheTopLevelWindow) {
    Window w;
    QTest::keyClick(&w.dlg, Qt::Key_F3);
    const QWindow* handle = w.dlg.windowHandle();
    const WId id = w.dlg.winId();
    const auto surface = handle->surfaceType();
    w.dlg.tabs()->setCurrentIndex(2);
    QTest::qWait(200);
    EXPECT_EQ(w.dlg.windowHandle()->surfaceType(), surface);
    EXPECT_EQ(w.dlg.tabs()->currentIndex(), 2);
    EXPECT_EQ(w.dlg.windowHandle(), handle);
    EXPECT_EQ(w.dlg.winId(), id);
}

// After "Novo" answered "Não" the results page holds nothing of the discarded project: no
// report in the browser, no table.
TEST(RodareWindow, ANewProjectLeavesNoOldReportBehind) {
    Window w;
    QTest::keyClick(&w.dlg, Qt::Key_F3);
    w.dlg.tabs()->setCurrentIndex(2);
    QWebEngineView* browser = w.dlg.resultsPage()->browser();
    ASSERT_NE(browser, nullptr);
    ASSERT_TRUE(WaitFor([&] { return browser->url().isLocalFile(); }));
    Shown save;
    AnswerNextBox(QStringLiteral("Não"), &save);
    QTest::keyClick(&w.dlg, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(save.text, QStringLiteral("Deseja salvar as alterações do Projeto?"));
    EXPECT_EQ(w.dlg.tabs()->currentIndex(), 0);
    EXPECT_FALSE(browser->url().isLocalFile()) << browser->url().toString().toStdString();
    EXPECT_EQ(w.dlg.resultsPage()->table()->model()->rows(), 1);
}

// The menus as the program names them, each letter of a menu bar or of one menu used once.
TEST(RodareWindow, MenusHaveTheirNamesAndMnemonicsDoNotClash) {
    Window w;
    auto* bar = w.dlg.findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QStringList titles;
    for (QAction* a : bar->actions()) titles << a->text();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("&Projeto"), QStringLiteral("&Editar"),
                                   QStringLiteral("A&nálise"), QStringLiteral("&Ajuda")}));
    const auto mnemonic = [](const QString& text) {
        const int at = text.indexOf(u'&');
        return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
    };
    const std::function<void(const QList<QAction*>&, const QString&)> check =
        [&](const QList<QAction*>& actions, const QString& where) {
            QSet<QChar> used;
            for (QAction* a : actions) {
                if (a->isSeparator()) continue;
                const QChar m = mnemonic(a->text());
                EXPECT_FALSE(m.isNull()) << (where + ": " + a->text()).toStdString();
                EXPECT_FALSE(used.contains(m)) << (where + ": " + a->text()).toStdString();
                used.insert(m);
                if (a->menu()) check(a->menu()->actions(), a->text());
            }
        };
    check(bar->actions(), QStringLiteral("menu bar"));
}

// A saved project appears in the Projeto menu and its file name in the title; choosing it opens it.
TEST(RodareWindow, RecentFilesInTheProjectMenuAndTheFileNameInTheTitle) {
    Window w;
    const QString path = w.work.filePath(QStringLiteral("obra.pvt"));
    ASSERT_TRUE(QFile::copy(ProjectData("two_layers_v1100.pvt"), path));
    ASSERT_TRUE(w.dlg.controller().openProjectPath(path));
    EXPECT_EQ(w.dlg.windowTitle(), QStringLiteral("Rodare - v.1.1.5.0 - dezembro/2020 - obra.pvt"));
    EXPECT_EQ(w.dlg.windowFilePath(), QFileInfo(path).absoluteFilePath());
    QAction* recent = w.dlg.findChild<QAction*>(QStringLiteral("recent0"));
    ASSERT_NE(recent, nullptr);
    EXPECT_EQ(recent->text(), QStringLiteral("&1 obra.pvt"));
    QTest::keyClick(&w.dlg, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(w.dlg.windowTitle(), QStringLiteral("Rodare - v.1.1.5.0 - dezembro/2020"));
    EXPECT_EQ(w.dlg.controller().project().layerCount, 4);  // the new project's
    recent->trigger();
    EXPECT_EQ(w.dlg.controller().filePath(), QFileInfo(path).absoluteFilePath());
    EXPECT_EQ(w.dlg.controller().project().layerCount, 2);
}

// The opening picture: a key closes it and goes nowhere else; a click too; alone it ends.
TEST(RodareWindow, TheSplashClosesOnAKeyOrAClickOrByItself) {
    App();
    {
        QPointer<SplashWindow> splash = new SplashWindow(60000);
        splash->showCentred();
        QLineEdit other;
        other.show();
        other.setFocus();
        QTest::keyClick(&other, Qt::Key_X);
        EXPECT_TRUE(other.text().isEmpty()) << "the key is used up";
        EXPECT_TRUE(WaitFor([&] { return splash.isNull() || !splash->isVisible(); }));
        QTest::keyClick(&other, Qt::Key_Y);
        EXPECT_EQ(other.text(), QStringLiteral("y")) << "later keys go where they belong";
    }
    {
        QPointer<SplashWindow> splash = new SplashWindow(60000);
        splash->showCentred();
        QTest::mouseClick(splash.data(), Qt::LeftButton);
        EXPECT_TRUE(WaitFor([&] { return splash.isNull() || !splash->isVisible(); }));
    }
    {
        QPointer<SplashWindow> splash = new SplashWindow(50);
        splash->showCentred();
        EXPECT_TRUE(splash->isVisible());
        EXPECT_TRUE(WaitFor([&] { return splash.isNull() || !splash->isVisible(); }));
    }
}

// "Gráficos": the run's cracked area and rut over the months, each with its criterion line.
TEST(RodareWindow, TheChartsViewShowsTheRunsCurvesAndCriteria) {
    Window w;
    QTest::keyClick(&w.dlg, Qt::Key_F3);
    w.dlg.tabs()->setCurrentIndex(2);
    w.dlg.resultsPage()->viewButton(ResultsController::Charts)->click();
    DamageChartsView* charts = w.dlg.resultsPage()->chartsView();
    ASSERT_TRUE(charts->isVisible());
    EXPECT_FALSE(w.dlg.resultsPage()->table()->isVisible());
    ASSERT_GE(charts->chartCount(), 2);
    const AnalysisResults& r = w.dlg.controller().results();
    const double criteria[] = {r.crackedAreaLimit, r.rutLimit};
    for (int i = 0; i < 2; ++i) {
        const QList<QAbstractSeries*> series = charts->chartView(i)->chart()->series();
        ASSERT_GE(series.size(), 3);  // the curve, the criterion, the end of the period
        const auto* curve = qobject_cast<QLineSeries*>(series[0]);
        ASSERT_NE(curve, nullptr);
        EXPECT_EQ(curve->count(), r.monthCount);
        const double last =
            i == 0 ? r.crackedAreaByMonth[r.monthCount - 1] : r.rutByMonth[r.monthCount];
        EXPECT_EQ(curve->at(r.monthCount - 1), QPointF(r.monthCount, last));
        const auto* limit = qobject_cast<QLineSeries*>(series[1]);
        ASSERT_NE(limit, nullptr);
        EXPECT_EQ(limit->at(0).y(), criteria[i]);
        EXPECT_EQ(limit->at(1).y(), criteria[i]);
    }
}

// The complete report is on screen after F3, also after a new project emptied the browser, and
// again after a second run rewrote the file.
TEST(RodareWindow, TheCompleteReportShowsTheCurrentReport) {
    Window w;
    QWebEngineView* browser = w.dlg.resultsPage()->browser();
    const auto shown = [browser] {
        return browser->title() == QStringLiteral("Relatório Rodare") &&
               browser->url().isLocalFile();
    };
    QTest::keyClick(&w.dlg, Qt::Key_F3);
    w.dlg.tabs()->setCurrentIndex(2);
    ASSERT_TRUE(WaitFor(shown)) << browser->url().toString().toStdString();
    Shown save;
    AnswerNextBox(QStringLiteral("Não"), &save);
    QTest::keyClick(&w.dlg, Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(WaitFor([&] { return !browser->url().isLocalFile(); }));
    w.dlg.onEvaluate();  // the offscreen platform does not give the activation back after a box
    w.dlg.tabs()->setCurrentIndex(2);
    EXPECT_TRUE(WaitFor(shown)) << browser->url().toString().toStdString();
}

namespace {

// Reads and closes, with its "OK", the first message box that opens while it lives, however long
// the work before the box takes.
class FirstBox {
  public:
    FirstBox() {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            m_poll.stop();
            text = box->text();
            for (QAbstractButton* b : box->buttons())
                if (b->text() == QStringLiteral("OK")) b->click();
        });
        m_poll.start(10);
    }
    QString text;

  private:
    QTimer m_poll;
};

}  // namespace

// "Exportar PDF" of the results tab: a file that cannot be saved is told with the file and the
// system's reason below the text.
TEST(RodareWindow, APdfThatCannotBeSavedNamesTheFileAndTheReason) {
    Window w;
    QTest::keyClick(&w.dlg, Qt::Key_F3);
    w.dlg.tabs()->setCurrentIndex(2);
    ASSERT_TRUE(QFile::exists(w.work.filePath(QStringLiteral("rodare.htm"))));
    for (const SaveFault fault : kSaveFaults) {
        SCOPED_TRACE(SaveFaultName(fault));
        QTemporaryDir dir;
        const ScopedSaveFault arranged(fault, dir.path(), QStringLiteral("relatorio.pdf"));
        ASSERT_FALSE(arranged.reason().isEmpty()) << "the fault could not be arranged";
        FirstBox box;
        EXPECT_FALSE(w.dlg.resultsPage()->exportPdf(arranged.path()));
        EXPECT_EQ(box.text, QStringLiteral("Erro ao abrir o arquivo!\nO arquivo pode estar sendo "
                                           "utilizado por outro programa.\n") +
                                arranged.failureLine());
        EXPECT_FALSE(QFile::exists(arranged.path()));
    }
}

// "Salvar PDF..." of the print preview, the same.
TEST(RodareWindow, ThePreviewsPdfThatCannotBeSavedNamesTheFileAndTheReason) {
    App();
    for (const SaveFault fault : kSaveFaults) {
        SCOPED_TRACE(SaveFaultName(fault));
        QTemporaryDir dir;
        const ScopedSaveFault arranged(fault, dir.path(), QStringLiteral("relatorio.pdf"));
        ASSERT_FALSE(arranged.reason().isEmpty()) << "the fault could not be arranged";
        ScriptedPrompter prompter;
        prompter.fileNames = {arranged.path()};
        // Not through a preview window: Qt's PDF view keeps a thread and a gesture of its own
        // until the program ends, which the leak check of the sanitizer build reports.
        SavePdfAs(QByteArray(4000, 'x'), prompter);
        EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Erro ao gravar o arquivo!\n") +
                                                arranged.failureLine()});
        EXPECT_FALSE(QFile::exists(arranged.path()));
    }
}

namespace {

// "&Abrir...\tCtrl+A" as the page writes it: "Abrir".
QString MenuLabel(const QAction* a) {
    QString t = a->text().section(u'\t', 0, 0).remove(u'&').trimmed();
    if (t.endsWith(QStringLiteral("..."))) t.chop(3);
    return t;
}

void CollectMenuPaths(const QMenu* menu, const QStringList& above, QSet<QStringList>* out) {
    for (const QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        const QStringList path = above + QStringList{MenuLabel(a)};
        if (a->menu())
            CollectMenuPaths(a->menu(), path, out);
        else
            out->insert(path);
    }
}

}  // namespace

// The page said "Arquivo › Pavimento Novo"; the window's first menu is "Projeto".
TEST(RodareWindow, TheHelpPageNamesTheMenusTheWindowHas) {
    Window w;
    const QMenuBar* bar = w.dlg.findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QSet<QStringList> commands;
    for (const QAction* top : bar->actions())
        if (top->menu()) CollectMenuPaths(top->menu(), {MenuLabel(top)}, &commands);
    ASSERT_EQ(commands.size(), 18);
    EXPECT_TRUE(commands.contains({"Projeto", "Reforço", "Importar Retroanálise"}));

    // The page as shipped, from the source tree.
    QFile page(QStringLiteral(RODARE_PROJECT_TEST_DATA "/../../../app/Ajuda/rodare.htm"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    QSet<QStringList> named;
    static const QRegularExpression path(QStringLiteral("<(b|td)>([^<]*&rsaquo;[^<]*)</\\1>"));
    for (auto it = path.globalMatch(html); it.hasNext();) {
        QStringList parts = it.next().captured(2).split(QStringLiteral("&rsaquo;"));
        for (QString& p : parts) p = p.simplified();
        named.insert(parts);
        EXPECT_TRUE(commands.contains(parts))
            << "no such command: " << parts.join(" > ").toStdString();
    }
    for (const QStringList& c : commands)
        EXPECT_TRUE(named.contains(c)) << "the page does not name " << c.join(" > ").toStdString();
}

namespace {

QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Ctrl+B (the project has its file) and the bytes it wrote.
QByteArray SaveAndRead(Window& w, const QString& path) {
    QTest::keyClick(w.dlg.structurePage()->layerTable(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_FALSE(w.dlg.controller().modified());
    return FileBytes(path);
}

void KeyOnTable(Window& w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::ControlModifier) {
    QTest::keyClick(w.dlg.structurePage()->layerTable(), key, mods);
    QApplication::processEvents();
}

}  // namespace

// A traffic value typed in the grid, a thickness typed in the table, a material chosen in the
// family selector (with its question and the material editor): Ctrl+Z takes them back one by one
// to the very file the project was, Ctrl+Y brings them again; after F3 an undo leaves the project
// not analysed.
TEST(RodareWindow, UndoAndRedoGiveBackTheProjectExactly) {
    Window w;
    const QString path = w.work.filePath(QStringLiteral("obra.pvt"));
    ASSERT_TRUE(WriteProjectFile(w.dlg.controller().project(), path));
    ASSERT_TRUE(w.dlg.controller().openProjectPath(path));
    QAction* undo = w.dlg.action(QStringLiteral("undo"));
    QAction* redo = w.dlg.action(QStringLiteral("redo"));
    ASSERT_NE(undo, nullptr);
    ASSERT_NE(redo, nullptr);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    const QByteArray opened = SaveAndRead(w, path);

    PropertyGrid* traffic = w.dlg.structurePage()->trafficGrid();
    TypeIntoItem(*traffic, TextVmd, QStringLiteral("2500"));
    ASSERT_DOUBLE_EQ(w.dlg.controller().project().traffic.vmd, 2500);
    EXPECT_TRUE(undo->isEnabled());
    const QByteArray vmd = SaveAndRead(w, path);

    CTabela* table = w.dlg.structurePage()->layerTable();
    QLineEdit* cell = TypeIntoCell(table, 1, 3, QStringLiteral("12,5"));
    ASSERT_NE(cell, nullptr);
    QTest::keyClick(cell, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_DOUBLE_EQ(w.dlg.controller().project().layers[0].thickness, 12.5);
    const QByteArray thickness = SaveAndRead(w, path);

    DialogWatch dialogs;
    dialogs.answer = [](QDialog* d) {
        if (auto* box = qobject_cast<QMessageBox*>(d)) {
            for (QAbstractButton* b : box->buttons())
                if (b->text() == QStringLiteral("Sim")) return b->click();
        }
        // The material editor: the new family's first material of the library, then OK.
        auto* editor = qobject_cast<PropMateriais*>(d);
        if (!editor || editor->materialList()->topLevelItemCount() < 2) return d->reject();
        QTreeWidget* list = editor->materialList();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->topLevelItem(1)).center());
        QTest::mouseClick(editor->okButton(), Qt::LeftButton);
    };
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, table->cellRect(2, 1).center());
    QComboBox* family = w.dlg.structurePage()->familySelector();
    ASSERT_TRUE(family->isVisible());
    const int bgtc = family->findData(FamilyBgtc);
    ASSERT_GE(bgtc, 0);
    const int from = family->currentIndex();
    for (int i = 0; i < std::abs(bgtc - from); ++i)
        QTest::keyClick(family->view(), bgtc > from ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(family->view(), Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(w.dlg.controller().project().layers[1].family, FamilyBgtc);
    EXPECT_EQ(w.dlg.controller().project().layers[1].system, SystemLibrary);
    EXPECT_EQ(dialogs.titles.size(), 2) << dialogs.titles.join(u'|').toStdString();
    w.dlg.activateWindow();  // the offscreen platform does not give the activation back
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.dlg));
    const QByteArray material = SaveAndRead(w, path);
    ASSERT_NE(material, thickness);
    ASSERT_NE(thickness, vmd);
    ASSERT_NE(vmd, opened);

    QTest::keyClick(&w.dlg, Qt::Key_F3);
    ASSERT_TRUE(w.dlg.controller().analysed());
    // The new family and the editor's material are one step.
    KeyOnTable(w, Qt::Key_Z);
    EXPECT_FALSE(w.dlg.controller().analysed());
    EXPECT_TRUE(w.dlg.controller().modified());
    EXPECT_TRUE(w.dlg.structurePage()->summaryBox()->toPlainText().isEmpty());
    EXPECT_EQ(table->model()->text(2, 1), QStringLiteral("MATERIAL GRANULAR"));
    EXPECT_EQ(SaveAndRead(w, path), thickness);
    KeyOnTable(w, Qt::Key_Z);
    EXPECT_EQ(table->model()->text(1, 3), QStringLiteral("10,0"));
    EXPECT_EQ(SaveAndRead(w, path), vmd);
    undo->trigger();  // the menu's item
    EXPECT_EQ(traffic->value(TextVmd), QStringLiteral("1370")) << "the grid shows it too";
    EXPECT_EQ(SaveAndRead(w, path), opened);
    EXPECT_FALSE(undo->isEnabled());
    KeyOnTable(w, Qt::Key_Z);
    EXPECT_EQ(SaveAndRead(w, path), opened) << "nothing before the opening";

    KeyOnTable(w, Qt::Key_Y);
    EXPECT_EQ(SaveAndRead(w, path), vmd);
    redo->trigger();
    EXPECT_EQ(SaveAndRead(w, path), thickness);
    KeyOnTable(w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(SaveAndRead(w, path), material);
    EXPECT_FALSE(redo->isEnabled());

    // A new edit after an undo ends the steps to redo.
    KeyOnTable(w, Qt::Key_Z);
    QLineEdit* again = TypeIntoCell(table, 1, 3, QStringLiteral("14"));
    ASSERT_NE(again, nullptr);
    QTest::keyClick(again, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_FALSE(redo->isEnabled());
    KeyOnTable(w, Qt::Key_Z);
    EXPECT_EQ(SaveAndRead(w, path), thickness);
}

namespace {

// The name and the folder a save dialog offers, read and then cancelled.
struct Offered {
    QString name, folder;
};

Offered OfferedBy(const std::function<void()>& command) {
    Offered offered;
    DialogWatch dialogs;
    dialogs.answer = [&offered](QDialog* d) {
        if (auto* files = qobject_cast<QFileDialog*>(d)) {
            if (auto* field = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                offered.name = field->text();
            offered.folder = files->directory().absolutePath();
        }
        d->reject();
    };
    command();
    return offered;
}

}  // namespace

// "Exportar PDF...", "Exportar CSV..." and the preview's "Salvar PDF..." offer the project's
// file name in its folder, or the project's name for a project never saved.
TEST(RodareWindow, TheExportDialogsOfferTheProjectsName) {
    Window w;
    w.dlg.structurePage()->projectNameEdit()->setFocus();
    QTest::keyClicks(w.dlg.structurePage()->projectNameEdit(), QStringLiteral("BR-116: km 12"));
    QTest::keyClick(&w.dlg, Qt::Key_F3);
    w.dlg.tabs()->setCurrentIndex(2);
    ASSERT_EQ(w.dlg.tabs()->currentIndex(), 2);
    PlanGrafs* results = w.dlg.resultsPage();
    EXPECT_EQ(OfferedBy([&] { QTest::mouseClick(results->pdfButton(), Qt::LeftButton); }).name,
              QStringLiteral("BR-116 km 12.pdf"));

    const QString path = w.work.filePath(QStringLiteral("obra.pvt"));
    ASSERT_TRUE(WriteProjectFile(w.dlg.controller().project(), path));
    ASSERT_TRUE(w.dlg.controller().openProjectPath(path));
    w.dlg.onEvaluate();
    w.dlg.tabs()->setCurrentIndex(2);
    ASSERT_EQ(w.dlg.tabs()->currentIndex(), 2);
    const Offered pdf = OfferedBy([&] { QTest::mouseClick(results->pdfButton(), Qt::LeftButton); });
    EXPECT_EQ(pdf.name, QStringLiteral("obra.pdf"));
    EXPECT_EQ(pdf.folder, QFileInfo(w.work.path()).absoluteFilePath());
    EXPECT_EQ(OfferedBy([&] { QTest::mouseClick(results->csvButton(), Qt::LeftButton); }).name,
              QStringLiteral("obra.csv"));

    QtPrompter prompter(&w.dlg);
    ReportPreview preview(QByteArray(4000, 'x'), prompter);
    preview.setSuggestedFile(results->controller().exportFileName(QStringLiteral("pdf")));
    EXPECT_EQ(OfferedBy([&] { preview.savePdf(); }).name, QStringLiteral("obra.pdf"));
}

namespace {

// Whether the row of `id` is wholly inside the grid's visible part.
bool RowShown(PropertyGrid* grid, int id) {
    QTreeWidget* tree = grid->treeWidget();
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (const PropertyItem* item = grid->itemFor(*it); item && item->id() == id) {
            const QRect row = tree->visualItemRect(*it);
            return row.isValid() && tree->viewport()->rect().contains(row);
        }
    }
    return false;
}

}  // namespace

// On a 1366 × 768 screen the window opens 1180 × 707: the layer table is as tall as its rows, so
// the traffic panel shows every item down to N Total without scrolling; a structure that grows
// takes the height it needs.
TEST(RodareWindow, At1366By768TheTrafficPanelShowsNTotal) {
    Window w;
    w.dlg.setMinimumSize(0, 0);
    w.dlg.resize(QSize(1180, 760).boundedTo(QSize(1366, 768) * 0.92));
    ASSERT_EQ(w.dlg.height(), 707);
    QApplication::processEvents();
    PropertyGrid* traffic = w.dlg.structurePage()->trafficGrid();
    ASSERT_EQ(w.dlg.controller().project().layerCount, 4);
    EXPECT_TRUE(RowShown(traffic, TextNTotal));
    EXPECT_FALSE(traffic->treeWidget()->verticalScrollBar()->isVisible());

    CTabela* table = w.dlg.structurePage()->layerTable();
    const int fourRows = table->height();
    auto menu = w.dlg.structurePage()->createStructureMenu();
    DialogWatch dialogs;
    dialogs.answer = [](QDialog* d) {
        if (auto* box = qobject_cast<QMessageBox*>(d))
            for (QAbstractButton* b : box->buttons())
                if (b->text() == QStringLiteral("OK") || b->text() == QStringLiteral("Sim"))
                    return b->click();
        d->reject();
    };
    menu->actions()[0]->trigger();  // "Adicionar camada" below the highlighted row
    QApplication::processEvents();
    ASSERT_EQ(w.dlg.controller().project().layerCount, 5);
    EXPECT_GT(table->height(), fourRows);
    EXPECT_TRUE(table->cellRect(5, 0).bottom() <= table->viewport()->height())
        << "the table shows every row";
    EXPECT_TRUE(RowShown(traffic, TextNTotal));
}
