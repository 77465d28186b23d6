// The window driven as a user would, on the offscreen platform.
#include "kelo/modulo1dlg.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMap>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include "grid/ctabela.h"
#include "grid/tests/cell_typing.h"
#include "kelo/kelo_batch.h"
#include "kelo/kelo_texts.h"
#include "records/kelo_file_record.h"
#include "widgets/about_box.h"
#include "widgets/property_grid.h"
#include "widgets/status_line.h"
#include "widgets/tests/dialog_watch.h"
#include "widgets/tests/typed_numbers_in_property_grid.h"

using namespace kelo;

namespace {
QApplication& App() {
    static int argc = 1;
    static char name[] = "kelo_window_test";
    static char* argv[] = {name, nullptr};
    // Never destroyed: tearing Qt down among the other statics at exit crashes.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

struct Window {
    CModulo1Dlg dlg;
    Window() {
        dlg.startUp({});
        dlg.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    }
    KeloProject& p() { return dlg.controller().project(); }
    // Clicks a cell of a table and types into it, then Enter.
    void type(CTabela* t, int row, int col, const char* text) {
        t->model()->setCurrentCell(row, col);
        t->setFocus();
        // The first key opens the editor over the cell; the rest go where the focus went.
        for (QChar ch : QString::fromUtf8(text)) {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : t;
            QTest::keyClicks(target, QString(ch));
            QApplication::processEvents();
        }
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : t;
        QTest::keyClick(target, Qt::Key_Return);
        QApplication::processEvents();
    }
};
}  // namespace

TEST(kelo_Window, NewProjectState) {
    App();
    Window w;
    EXPECT_EQ(w.dlg.windowTitle(), "Kelo v.2.4.2 (jun/2020)");
    EXPECT_EQ(w.dlg.statusLine()->text(1), "Estrutura Inicial");
    EXPECT_EQ(w.dlg.statusLine()->iconIndex(), 0);
    EXPECT_EQ(w.dlg.loadList()->count(), 10);
    EXPECT_EQ(w.dlg.loadList()->currentRow(), 0);
    EXPECT_EQ(w.dlg.loadList()->item(0)->text(), "Eixo padrão rodoviário");
    EXPECT_EQ(w.dlg.loadPanel()->value(PanelRadius), "10,79");
    EXPECT_EQ(w.dlg.layerTable()->model()->text(1, ColModulus), "4500");
    w.dlg.refreshMenus();
    EXPECT_FALSE(w.dlg.exportAction()->isEnabled());
    EXPECT_EQ(w.dlg.minimumSize(), w.dlg.size());
    // The menu's accelerators.
    QMap<QString, QString> keys;
    for (QAction* a : w.dlg.actions()) keys[a->text()] = a->shortcut().toString();
    EXPECT_EQ(keys.value("&Novo"), "Ctrl+N");
    EXPECT_EQ(keys.value("&Abrir..."), "Ctrl+A");
    EXPECT_EQ(keys.value("&Salvar..."), "Ctrl+B");
    EXPECT_EQ(keys.value("Conteúdo"), "F1");
    EXPECT_EQ(keys.value("&Sobre..."), "Alt+F1");
}

TEST(kelo_Window, EscapeClosesAnUnchangedProject) {
    App();
    Window w;
    QTest::keyClick(&w.dlg, Qt::Key_Escape);
    EXPECT_FALSE(w.dlg.isVisible());
}

TEST(kelo_Window, TypingAThicknessMarksTheChangeAndCalculateFillsThePoints) {
    App();
    Window w;
    w.dlg.controller().generatePoints();
    QTest::mouseClick(w.dlg.calculateButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(w.p().points.text(1, 9).isEmpty());
    EXPECT_FALSE(w.p().points.text(54, 26).isEmpty());
    const double deflection18 = w.p().points.cellNumber(1, 6);
    EXPECT_TRUE(w.p().points.text(55, 4).isEmpty());
    w.dlg.refreshMenus();
    EXPECT_TRUE(w.dlg.exportAction()->isEnabled());
    EXPECT_TRUE(w.dlg.statusLine()->text(2).startsWith("Processamento: "));
    EXPECT_EQ(w.dlg.statusLine()->progressBar()->value(), 54);

    w.type(w.dlg.layerTable(), 2, ColThickness, "25");
    EXPECT_EQ(w.p().layers.text(2, ColThickness), "25");
    EXPECT_EQ(w.dlg.statusLine()->iconIndex(), 1);
    w.dlg.refreshMenus();
    EXPECT_FALSE(w.dlg.exportAction()->isEnabled());
    EXPECT_TRUE(w.p().points.text(1, 9).isEmpty());
    EXPECT_TRUE(w.dlg.statusLine()->text(2).isEmpty());
    EXPECT_EQ(w.dlg.statusLine()->progressBar()->value(), 0);

    // The thicker base lowers the surface deflection under the centre of the group.
    QTest::mouseClick(w.dlg.calculateButton(), Qt::LeftButton);
    EXPECT_LT(w.p().points.cellNumber(1, 6), deflection18);
    EXPECT_GT(w.p().points.cellNumber(1, 6), 0.5 * deflection18);
}

TEST(kelo_Window, ChoosingALoadTypeInTheList) {
    App();
    Window w;
    QListWidget* list = w.dlg.loadList();
    const QRect r = list->visualItemRect(list->item(3));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(w.dlg.controller().listIndex(), 3);
    EXPECT_EQ(w.p().load.type, DualAxle);
    EXPECT_EQ(w.dlg.loadPanel()->value(PanelWheelLoad), "2,50");
    EXPECT_EQ(w.dlg.statusLine()->iconIndex(), 1);
    // The panel's edit reaches the load.
    w.dlg.loadPanel()->commitValue(w.dlg.loadPanel()->item(PanelPressure), "0,7");
    EXPECT_DOUBLE_EQ(w.p().load.loads.pressure, 0.7);
    EXPECT_EQ(w.dlg.loadPanel()->value(PanelArea), "357,14");
}

TEST(kelo_Window, DoubleClickTogglesTheBehaviour) {
    App();
    Window w;
    CTabela* t = w.dlg.layerTable();
    const QRect cell = t->cellRect(2, ColBehaviour);
    ASSERT_FALSE(cell.isEmpty());
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(w.p().layers.text(2, ColBehaviour), "NÃO LINEAR");
    EXPECT_EQ(w.p().layers.text(2, ColModulus), "(--)");
}

namespace {
int LayerColumnsWidth(CTabela* t) {
    int sum = 0;
    for (int c = 0; c < kLayerColumns; ++c) sum += t->columnWidthPixels(c);
    return sum;
}
}  // namespace

TEST(kelo_Window, LayerColumnsShareTheGridWidthAtStartAndAfterResizing) {
    App();
    Window w;
    QApplication::processEvents();
    CTabela* t = w.dlg.layerTable();
    // The percentages add up to 99; each of the eleven columns loses under two pixels to rounding.
    EXPECT_NEAR(LayerColumnsWidth(t), 0.99 * t->viewport()->width(), 20);
    w.dlg.resize(w.dlg.width() + 400, w.dlg.height() + 100);
    QApplication::processEvents();
    EXPECT_NEAR(LayerColumnsWidth(t), 0.99 * t->viewport()->width(), 20);
    EXPECT_GT(t->columnWidthPixels(ColBehaviour), t->columnWidthPixels(ColK1));
}

TEST(kelo_Window, LoadListEntriesAreSeventyPixelsApart) {
    App();
    Window w;
    QApplication::processEvents();
    QListWidget* list = w.dlg.loadList();
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(list->visualItemRect(list->item(i)).top() -
                      list->visualItemRect(list->item(i - 1)).top(),
                  70);
    // Each entry is centred in a cell as wide as the list.
    EXPECT_EQ(list->gridSize().width(), list->viewport()->width());
    EXPECT_NEAR(list->visualItemRect(list->item(2)).center().x(), list->viewport()->width() / 2, 2);
}

TEST(kelo_Window, NewProjectShowsAnEmptyProgressBar) {
    App();
    Window w;
    const QProgressBar* bar = w.dlg.statusLine()->progressBar();
    // A range 0 … 0 would make the bar an endlessly running "busy" indicator.
    EXPECT_LT(bar->minimum(), bar->maximum());
    EXPECT_EQ(bar->value(), bar->minimum());
}

namespace {
// What a message box showed, and the button the test pressed in it.
struct Shown {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Answers the next modal message box by the text of one of its buttons.
void AnswerNextBox(const QString& button, Shown* shown) {
    QTimer::singleShot(0, [button, shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        shown->title = box->windowTitle();
        shown->text = box->text();
        shown->icon = box->icon();
        for (QAbstractButton* b : box->buttons()) shown->buttons << b->text();
        for (QAbstractButton* b : box->buttons())
            if (b->text() == button) b->click();
    });
}
}  // namespace

TEST(kelo_Window, EscapeAndTheCloseBoxAskBeforeLeavingAChangedProject) {
    App();
    Window w;
    w.dlg.controller().loadPanelChanged(PanelLx, "190");
    Shown shown;
    AnswerNextBox("Cancelar", &shown);
    QTest::keyClick(&w.dlg, Qt::Key_Escape);
    EXPECT_EQ(shown.title, "Kelo");
    EXPECT_EQ(shown.text, "Deseja salvar as alterações da análise ?");
    EXPECT_EQ(shown.icon, QMessageBox::Question);
    EXPECT_EQ(shown.buttons.size(), 3);
    EXPECT_TRUE(w.dlg.isVisible());
    EXPECT_TRUE(w.p().modified);

    Shown closing;
    AnswerNextBox("Cancelar", &closing);
    w.dlg.close();
    EXPECT_EQ(closing.text, "Deseja salvar as alterações da análise ?");
    EXPECT_TRUE(w.dlg.isVisible());

    Shown leaving;
    AnswerNextBox("Não", &leaving);
    QTest::keyClick(&w.dlg, Qt::Key_Escape);
    EXPECT_EQ(leaving.text, "Deseja salvar as alterações da análise ?");
    EXPECT_FALSE(w.dlg.isVisible());
}

TEST(kelo_Window, CtrlNWithChangesAsksAndCancelKeepsTheProject) {
    App();
    Window w;
    w.dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.dlg));
    w.p().layers.setText(2, ColThickness, "25,0");
    w.dlg.controller().markChanged();
    Shown shown;
    AnswerNextBox("Cancelar", &shown);
    QTest::keyClick(&w.dlg, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(shown.text, "Deseja salvar as alterações da análise ?");
    EXPECT_EQ(w.p().layers.text(2, ColThickness), "25,0");
    // The box took the focus; the window gets it back as when the box closes on a desktop.
    w.dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.dlg));
    Shown again;
    AnswerNextBox("Não", &again);
    QTest::keyClick(&w.dlg, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(again.text, "Deseja salvar as alterações da análise ?");
    EXPECT_EQ(w.p().layers.text(2, ColThickness), "18,0");
    EXPECT_EQ(w.dlg.statusLine()->iconIndex(), 0);
    EXPECT_FALSE(w.p().modified);
}

TEST(kelo_Window, F1WithoutAHelpPageSaysSo) {
    App();
    Window w;
    w.dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.dlg));
    w.dlg.controller().setHelpPath(QDir::temp().filePath("no-such-folder/Ajuda/kelo.htm"));
    Shown shown;
    AnswerNextBox("OK", &shown);
    QTest::keyClick(&w.dlg, Qt::Key_F1);
    EXPECT_EQ(shown.text, "Problemas ao apresentar a ajuda em um navegador de internet.");
    EXPECT_EQ(shown.icon, QMessageBox::Critical);
    EXPECT_EQ(shown.title, "Kelo");
}

TEST(kelo_Window, AltF1ShowsTheAboutBoxBesideTheWindow) {
    App();
    Window w;
    w.dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.dlg));
    QTest::keyClick(&w.dlg, Qt::Key_F1, Qt::AltModifier);
    AboutBox* about = w.dlg.findChild<AboutBox*>();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(about->isModal());
    EXPECT_EQ(about->windowTitle(), "Sobre o programa Kelo");
    ASSERT_GE(about->lines().size(), 2);
    EXPECT_EQ(about->lines()[0], "Kelo - Módulo de cálculo de tensões e deformações");
    EXPECT_EQ(about->lines()[1], "versão: 2.4.2 (jun/2020)");
    about->hide();
}

TEST(kelo_Window, ToolsMenuAtTheButtonGreysTheExportUntilACalculation) {
    App();
    Window w;
    QStringList items;
    QPoint at;
    bool exportEnabled = true;
    const auto readMenu = [&] {
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            items.clear();
            for (QAction* a : menu->actions()) {
                items << (a->isSeparator() ? QStringLiteral("-") : a->text());
                if (a->text() == "Exportar para o Excel") exportEnabled = a->isEnabled();
            }
            at = menu->pos();
            menu->close();
        });
    };
    readMenu();
    w.dlg.onTools();
    EXPECT_EQ(items, QStringList({"Gerar pontos automaticamente", "-", "Congelar coordenadas",
                                  "Limpar tabela de pontos", "-", "Exportar para o Excel"}));
    EXPECT_FALSE(exportEnabled);
    QWidget* tools = w.dlg.findChild<QPushButton*>();
    for (QPushButton* b : w.dlg.findChildren<QPushButton*>())
        if (b->text() == "Ferramentas >>") tools = b;
    // Just below the button; the small offscreen screen may push the menu to the left.
    EXPECT_EQ(at.y(), tools->mapToGlobal(tools->rect().bottomLeft()).y());

    w.dlg.controller().generatePoints();
    QTest::mouseClick(w.dlg.calculateButton(), Qt::LeftButton);
    readMenu();
    w.dlg.onTools();
    EXPECT_TRUE(exportEnabled);
}

TEST(kelo_Window, OpensWithinTheScreenSoItsMinimumSizeFits) {
    App();
    Window w;
    const QSize screen = w.dlg.screen()->availableGeometry().size();
    EXPECT_LE(w.dlg.width(), screen.width());
    EXPECT_LE(w.dlg.height(), screen.height());
    EXPECT_EQ(w.dlg.minimumSize(), w.dlg.size());
    // Growing stays possible.
    w.dlg.resize(w.dlg.width() + 100, w.dlg.height() + 50);
    QApplication::processEvents();
    EXPECT_GT(w.dlg.width(), w.dlg.minimumWidth());
}

TEST(kelo_Window, EscapeInACellEditorCancelsTheEditOnly) {
    App();
    Window w;
    CTabela* t = w.dlg.layerTable();
    t->model()->setCurrentCell(2, ColThickness);
    t->setFocus();
    QTest::keyClicks(t, "3");
    QApplication::processEvents();
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor, t);  // the cell's editor is open
    QTest::keyClick(editor, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(w.dlg.isVisible());
    EXPECT_EQ(w.p().layers.text(2, ColThickness), "18,0");
}

TEST(kelo_Window, AClickBesideTheEntriesKeepsTheChosenLoadType) {
    App();
    Window w;
    QListWidget* list = w.dlg.loadList();
    list->scrollToBottom();
    QApplication::processEvents();
    const QRect last = list->visualItemRect(list->item(list->count() - 1));
    const QPoint below(last.center().x(), last.bottom() + 4);
    ASSERT_FALSE(list->itemAt(below));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, below);
    EXPECT_EQ(list->currentRow(), 0);
    ASSERT_EQ(list->selectedItems().size(), 1);
    EXPECT_EQ(list->row(list->selectedItems().first()), 0);
    EXPECT_EQ(w.dlg.controller().listIndex(), 0);
    EXPECT_FALSE(w.p().modified);
}

TEST(kelo_Window, EscapeInALoadPanelEditorLeavesTheWindowOpen) {
    App();
    Window w;
    PropertyGrid* panel = w.dlg.loadPanel();
    panel->editItem(panel->item(PanelPressure));
    QApplication::processEvents();
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(panel->isAncestorOf(editor));  // the item's editor is open
    QTest::keyClicks(editor, "9");
    QTest::keyClick(editor, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(w.dlg.isVisible());
    EXPECT_DOUBLE_EQ(w.p().load.loads.pressure, 0.56);
}

// New project → "Pressão" 0,70 Enter → "Pressão" 0 Enter → a point at 16,2 / 0 / 0 → Calcular.
TEST(kelo_Window, ARefusedPressureShowsThePressureCalculatedWith) {
    App();
    Window w;
    PropertyGrid* panel = w.dlg.loadPanel();
    const auto typePressure = [&](const char* text) {
        panel->editItem(panel->item(PanelPressure));
        QApplication::processEvents();
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(panel->isAncestorOf(editor));
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    };
    typePressure("0,70");
    typePressure("0");
    EXPECT_EQ(panel->value(PanelPressure), "0,70");
    EXPECT_DOUBLE_EQ(w.p().load.loads.pressure, 0.70);
    EXPECT_EQ(panel->value(PanelArea), "292,86");
    EXPECT_EQ(panel->value(PanelRadius), "9,66");
    w.type(w.dlg.pointTable(), 1, 1, "16,2");
    w.type(w.dlg.pointTable(), 1, 2, "0");
    w.type(w.dlg.pointTable(), 1, 3, "0");
    QTest::mouseClick(w.dlg.calculateButton(), Qt::LeftButton);
    // The vertical stress under the wheel's centre at the surface is the contact pressure.
    EXPECT_EQ(w.p().points.text(1, 9), "0,700000");
    EXPECT_EQ(panel->value(PanelPressure), "0,70");
}

TEST(kelo_Window, CommandLineOpensTheQuotedFile) {
    App();
    const QString path = QStringLiteral(SUITE_TEST_DATA_DIR "/type3001_standard_axle.pKL");
    CModulo1Dlg dlg;
    dlg.startUp("\"" + path + "\"");
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.statusLine()->text(1), path);
    EXPECT_EQ(dlg.statusLine()->iconIndex(), 0);
    EXPECT_EQ(dlg.loadList()->currentRow(), 0);
    EXPECT_EQ(dlg.loadList()->currentItem()->text(), "Eixo padrão rodoviário");
    EXPECT_EQ(dlg.controller().panelGroupName(), "Eixo padrão rodoviário");
    EXPECT_EQ(dlg.loadPanel()->value(PanelAxleLoad), "8,20");
    dlg.refreshMenus();
    EXPECT_TRUE(dlg.exportAction()->isEnabled());
    EXPECT_EQ(dlg.statusLine()->progressBar()->value(), dlg.statusLine()->progressBar()->maximum());
}

TEST(kelo_Window, CommandLineWithABrokenFileKeepsTheNewProject) {
    App();
    CModulo1Dlg dlg;
    Shown shown;
    AnswerNextBox("OK", &shown);
    dlg.startUp(QStringLiteral("\"" SUITE_TEST_DATA_DIR "/truncated_in_points.pKL\""));
    EXPECT_EQ(shown.text, "ERRO 4\nProblemas para abrir o arquivo!");
    EXPECT_EQ(shown.icon, QMessageBox::Critical);
    EXPECT_EQ(dlg.statusLine()->text(1), "Estrutura Inicial");
    EXPECT_EQ(dlg.controller().project().layerCount(), 4);
}

namespace {
// As AnswerNextBox, for a box that comes after the window has painted the run's progress.
void AnswerTheBoxWhenItShows(const QString& button, Shown* shown) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, button, shown] {
        if (!qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) return;
        poll->stop();
        poll->deleteLater();
        AnswerNextBox(button, shown);
    });
    poll->start(10);
}
}  // namespace

TEST(kelo_Window, APointAboveTheSurfaceIsRefusedNamingIt) {
    App();
    Window w;
    w.type(w.dlg.pointTable(), 1, 1, "16,2");
    w.type(w.dlg.pointTable(), 1, 2, "0");
    w.type(w.dlg.pointTable(), 1, 3, "10");
    w.type(w.dlg.pointTable(), 2, 1, "0");
    w.type(w.dlg.pointTable(), 2, 2, "0");
    w.type(w.dlg.pointTable(), 2, 3, "-5");
    Shown shown;
    AnswerTheBoxWhenItShows("OK", &shown);
    QTest::mouseClick(w.dlg.calculateButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(shown.title, "Kelo");
    EXPECT_EQ(shown.text,
              "Verifique a coordenada Z do ponto 2: -5 cm. A profundidade deve ser "
              "maior ou igual a 0,0 cm.");
    EXPECT_EQ(shown.icon, QMessageBox::Information);
    // Nothing was computed, not even the valid point.
    EXPECT_TRUE(w.p().points.text(1, 4).isEmpty());
    w.dlg.refreshMenus();
    EXPECT_FALSE(w.dlg.exportAction()->isEnabled());
}

// Numbers typed with a dot are kept with the decimal comma, so the project file and the
// spreadsheet carry them in that form.
TEST(kelo_Window, NumbersTypedWithADotAreKeptWithTheDecimalComma) {
    App();
    QTemporaryDir dir;
    Window w;
    w.type(w.dlg.layerTable(), 1, ColThickness, "8.5");
    w.type(w.dlg.layerTable(), 2, ColPoisson, "0.33");
    w.type(w.dlg.pointTable(), 1, 1, "16.2");
    w.type(w.dlg.pointTable(), 1, 2, "0");
    w.type(w.dlg.pointTable(), 1, 3, "10.5");
    EXPECT_EQ(w.p().layers.text(1, ColThickness), "8,5");
    EXPECT_EQ(w.p().layers.text(2, ColPoisson), "0,33");
    EXPECT_EQ(w.p().points.text(1, 1), "16,2");
    EXPECT_EQ(w.p().points.text(1, 3), "10,5");
    QTest::mouseClick(w.dlg.calculateButton(), Qt::LeftButton);
    ASSERT_FALSE(w.p().points.text(1, 9).isEmpty());

    const QString saved = dir.filePath("ponto.pKL");
    w.p().fileName = saved;
    w.p().askForName = false;
    w.dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.dlg));
    QTest::keyClick(&w.dlg, Qt::Key_B, Qt::ControlModifier);
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    records::KeloFileRecord record;
    ASSERT_TRUE(records::ReadKeloFileRecord(file, record));
    EXPECT_EQ(record.layers[0][0], "8,5");
    EXPECT_EQ(record.layers[1][8], "0,33");
    ASSERT_FALSE(record.points.isEmpty());
    EXPECT_EQ(record.points[0].mid(0, 3), QStringList({"16,2", "0", "10,5"}));

    const QString csv = dir.filePath("ponto.csv");
    ASSERT_EQ(RunKeloBatch({"--calculate", saved, "--csv", csv}), 0);
    QFile sheet(csv);
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    const QByteArray bytes = sheet.readAll();
    EXPECT_TRUE(bytes.contains("\r\n1;8,5;2,4;LINEAR;4500;0,0;0,0;0,0;0,0;0,30;0,0\r\n"));
    EXPECT_TRUE(bytes.contains("\r\n2;18,0;1,8;LINEAR;800;0,0;0,0;0,0;0,0;0,33;0,0\r\n"));
    EXPECT_TRUE(bytes.contains("\r\n1;16,200000;0,000000;10,500000;"));
}

// "0.7" typed as the pressure was 7 MPa.
TEST(kelo_Window, ADotTypedInTheLoadPanelIsTheDecimalMark) {
    App();
    Window w;
    PropertyGrid* panel = w.dlg.loadPanel();
    ASSERT_NE(panel->prompter(), nullptr) << "a refused number is said";
    ScriptedPrompter prompter;
    panel->setPrompter(&prompter);
    TypeIntoItem(*panel, PanelPressure, QStringLiteral("0.7"));
    EXPECT_DOUBLE_EQ(w.p().load.loads.pressure, 0.7);
    EXPECT_EQ(panel->value(PanelPressure), "0,70");
    TypeIntoItem(*panel, PanelAxleLoad, QStringLiteral("10.5"));
    EXPECT_DOUBLE_EQ(w.p().load.axleLoad, 10.5);
    EXPECT_EQ(panel->value(PanelAxleLoad), "10,50");
    EXPECT_TRUE(prompter.shown.empty());
    TypeIntoItem(*panel, PanelPressure, QStringLiteral("0,7 MPa"));
    EXPECT_EQ(prompter.texts(), QStringList{"Valor inválido: digite um número (por exemplo 7,5)."});
    EXPECT_DOUBLE_EQ(w.p().load.loads.pressure, 0.7);
}

TEST(kelo_Window, TheTableOfTypedNumbersOverEveryNumberItemOfTheLoadPanel) {
    App();
    Window w;
    PropertyGrid* panel = w.dlg.loadPanel();
    ScriptedPrompter prompter;
    panel->setPrompter(&prompter);
    EXPECT_EQ(EditableNumberItems(*panel), (QList<int>{PanelAxleLoad, PanelWheelLoad, PanelPressure,
                                                       PanelTy, PanelTx, PanelLx}));
    TypeEveryNumberIntoEveryNumberItem(*panel, prompter);
}

// Ctrl+A in the field being typed into selects its text; elsewhere it is "Abrir...".
TEST(kelo_Window, CtrlASelectsTheTextOfATextFieldAndOpensElsewhere) {
    App();
    Window w;
    DialogWatch dialogs;
    dialogs.answer = AnswerNoAndCancel;
    QLineEdit* cell = TypeIntoCell(w.dlg.pointTable(), 1, 1, QStringLiteral("16,2"));
    ASSERT_NE(cell, nullptr);
    QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(cell->selectedText(), QStringLiteral("16,2"));
    QTest::keyClick(cell, Qt::Key_Return);
    PropertyGrid* panel = w.dlg.loadPanel();
    panel->editItem(panel->item(PanelPressure));
    QLineEdit* item = nullptr;
    for (QLineEdit* e : panel->treeWidget()->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) item = e;
    ASSERT_NE(item, nullptr);
    item->deselect();
    QTest::keyClick(item, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(item->selectedText(), QStringLiteral("0,56"));
    QTest::keyClick(item, Qt::Key_Escape);
    EXPECT_TRUE(dialogs.fileDialogs.isEmpty());
    w.dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.dlg));
    QTest::keyClick(w.dlg.layerTable(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(dialogs.fileDialogs, QStringList{"Abrir"});
}

// "2.5" was saved without ".pKL".
TEST(kelo_Window, SaveAsANameWithADotAddsTheExtension) {
    App();
    QTemporaryDir dir;
    Window w;
    DialogWatch dialogs;
    dialogs.answer = [&](QDialog* d) { TypeIntoFileDialog(d, "2.5", dir.path()); };
    QAction* saveAs = nullptr;
    for (QAction* a : w.dlg.actions())
        if (a->text() == QStringLiteral("Salvar &como...")) saveAs = a;
    ASSERT_NE(saveAs, nullptr);
    saveAs->trigger();
    EXPECT_EQ(dialogs.titles, QStringList{"Salvar como"});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"2.5.pKL"});
    EXPECT_EQ(w.dlg.statusLine()->text(1), dir.filePath(QStringLiteral("2.5.pKL")));
}
