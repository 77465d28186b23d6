// The structure page driven as a user would, on the offscreen platform.
#include "rodare/app/estrutura.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "grid/ctabela.h"
#include "rodare/app/structure_controller.h"
#include "rodare/project/new_project.h"
#include "rodare/project/tests/test_library.h"
#include "widgets/property_grid.h"

using namespace rodare;

namespace {
QApplication& App() {
    static int argc = 1;
    static char name[] = "rodare_estrutura_test";
    static char* argv[] = {name, nullptr};
    // Never destroyed: tearing Qt down among the other statics at exit crashes.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

struct Page {
    rodare::testing::TestLibrary lib;
    ScriptedPrompter prompter;
    MaterialsLibrary library{lib.paths.workingFile, prompter};
    Project project;
    std::unique_ptr<Estrutura> page;

    explicit Page(int mode = ModeNewPavement) {
        App();
        project.mode = mode;
        EXPECT_EQ(ResetForNewProject(project, mode, library, {}), LibraryStatus::Ok);
        page = std::make_unique<Estrutura>(project, library, prompter);
        page->resize(1000, 700);
        page->show();
        page->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(page.get()));
        QApplication::processEvents();
    }
    GridModel& grid() { return *page->layerTable()->model(); }
};
}  // namespace

TEST(rodare_Estrutura, ShowsTheNewProject) {
    Page p;
    EXPECT_EQ(p.grid().rows(), 5);
    EXPECT_EQ(p.grid().text(1, 0), ">> 1 <<");
    EXPECT_EQ(p.grid().text(4, 0), "SL");
    EXPECT_EQ(p.page->modeSelector()->currentText(), "Pavimento Novo (Nível A)");
    EXPECT_EQ(p.page->projectNameEdit()->placeholderText(),
              "Identificação da via, rodovia, trecho, km, estaca, etc");
    EXPECT_EQ(p.page->trafficGrid()->value(10039), "1370");
    EXPECT_EQ(p.page->trafficGrid()->value(10038), "5,00e+06");
    EXPECT_EQ(p.page->layerGrid()->value(ParamMaterialName), "CA - CAP 50/70 - Faixa C");
    // The columns fill the grid's width in their shares (8, 28, 22, 12, 14, 12 of 96).
    CTabela* t = p.page->layerTable();
    const int width = t->viewport()->width();
    int sum = 0;
    for (int c = 0; c < 6; ++c) sum += t->columnWidthPixels(c);
    EXPECT_NEAR(sum, width, 6);
    EXPECT_NEAR(t->columnWidthPixels(1), width * 28 / 96, 3);
    EXPECT_NEAR(t->columnWidthPixels(0), width * 8 / 96, 3);
}

TEST(rodare_Estrutura, TypingAThicknessInTheGrid) {
    Page p;
    QSignalSpy changed(p.page.get(), &Estrutura::changed);
    p.page->setSummary(QStringLiteral("Estrutura analisada"));
    EXPECT_EQ(p.page->summaryBox()->toPlainText(), "Estrutura analisada");
    CTabela* t = p.page->layerTable();
    t->setFocus();
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->cellRect(2, 3).center());
    EXPECT_EQ(p.grid().highlightedRow(), 2);
    // The first key opens the editor over the cell; the rest go where the focus went.
    for (QChar ch : QStringLiteral("32,5")) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : t;
        QTest::keyClicks(target, QString(ch));
        QApplication::processEvents();
    }
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : t;
    // Tab commits and stays on the row (Enter would move the highlight down).
    QTest::keyClick(target, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(p.grid().highlightedRow(), 2);
    EXPECT_DOUBLE_EQ(p.project.layers[1].thickness, 32.5);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(p.page->summaryBox()->toPlainText().isEmpty());
    EXPECT_EQ(p.page->layerGrid()->value(ParamThickness), "32,5");
}

TEST(rodare_Estrutura, FamilySelectorOverTheCell) {
    Page p;
    p.page->controller().highlightRow(2);
    p.page->toggleFamilySelector();
    QComboBox* f = p.page->familySelector();
    ASSERT_TRUE(f->isVisible());
    f->hidePopup();
    EXPECT_FALSE(p.page->layerTable()->isEnabled());
    EXPECT_EQ(f->currentText(), "MATERIAL GRANULAR");
    EXPECT_EQ(f->count(), 8);
    p.prompter.answers = {Prompter::Answer::Yes};
    const int bgtc = f->findData(FamilyBgtc);
    ASSERT_GE(bgtc, 0);
    f->setCurrentIndex(bgtc);
    emit f->activated(bgtc);
    QApplication::processEvents();
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(p.page->layerTable()->isEnabled());
    EXPECT_EQ(p.project.layers[1].family, FamilyBgtc);
    EXPECT_EQ(p.grid().text(2, 1), "BRITA GRADUADA TRATADA COM CIMENTO (BGTC)");
    // The layer grid now shows the new material, with its fatigue model.
    EXPECT_EQ(p.page->layerGrid()->value(ParamMaterialName), p.project.layers[1].name());
}

// The selector opens with its list dropped; one Esc closed only the list and left the selector
// over the cell with the table disabled, a second Esc closed it.
TEST(rodare_Estrutura, OneEscClosesTheFamilySelector) {
    Page p;
    p.page->controller().highlightRow(2);
    QTest::mouseDClick(p.page->layerTable()->viewport(), Qt::LeftButton, {},
                       p.page->layerTable()->cellRect(2, 1).center());
    QComboBox* f = p.page->familySelector();
    ASSERT_TRUE(f->isVisible());
    ASSERT_TRUE(f->view()->isVisible()) << "the list is dropped";
    QTest::keyClick(f->view(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(f->view()->isVisible());
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(p.page->layerTable()->isEnabled());
    EXPECT_EQ(p.project.layers[1].family, FamilyGranular);
    EXPECT_TRUE(p.prompter.shown.empty());
    // The selector opens again, and Esc on the closed list closes it as before.
    p.page->toggleFamilySelector();
    ASSERT_TRUE(f->isVisible());
    f->hidePopup();
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(p.page->layerTable()->isEnabled());
}

TEST(rodare_Estrutura, StructureMenuAndModeSelector) {
    Page p;
    p.page->controller().highlightRow(4);
    auto menu = p.page->createStructureMenu();
    const auto actions = menu->actions();
    ASSERT_EQ(actions.size(), 6);
    EXPECT_EQ(actions[0]->text(), "Adicionar camada");
    EXPECT_FALSE(actions[0]->isEnabled()) << "nothing below the subgrade";
    EXPECT_TRUE(actions[5]->isEnabled());
    p.page->controller().highlightRow(2);
    menu = p.page->createStructureMenu();
    p.prompter.answers = {Prompter::Answer::Ok};
    menu->actions()[0]->trigger();
    EXPECT_EQ(p.project.layerCount, 5);
    EXPECT_EQ(p.grid().rows(), 6);

    QSignalSpy asked(p.page.get(), &Estrutura::modeRequested);
    emit p.page->modeSelector()->activated(1);
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked[0][0].toInt(), ModeReinforcement);
    EXPECT_EQ(p.page->modeSelector()->currentIndex(), 0) << "the project is still a new pavement";
}

TEST(rodare_Estrutura, DesignedThicknessAndRefresh) {
    Page p;
    p.page->setDesignedThickness(1, 14.26);
    EXPECT_EQ(p.grid().text(1, 3), "14,3");
    p.project.projectName = QStringLiteral("Rodovia X");
    p.project.layers[0].thickness = 14.26;
    p.page->refresh();
    EXPECT_EQ(p.page->projectNameEdit()->text(), "Rodovia X");
    EXPECT_EQ(p.grid().text(1, 3), "14,3");
}

TEST(rodare_Estrutura, DoubleClicksOnTheGrid) {
    Page p;
    CTabela* t = p.page->layerTable();
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, t->cellRect(2, 1).center());
    QComboBox* f = p.page->familySelector();
    ASSERT_TRUE(f->isVisible()) << "a double-click on the family opens the selector";
    f->hidePopup();
    EXPECT_EQ(p.grid().highlightedRow(), 2);
    p.page->toggleFamilySelector();
    EXPECT_FALSE(f->isVisible()) << "opening it again closes it";
    EXPECT_TRUE(t->isEnabled());

    QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, t->cellRect(1, 1).center());
    ASSERT_TRUE(f->isVisible());
    f->hidePopup();
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible()) << "Esc closes it";
    EXPECT_TRUE(t->isEnabled());
    EXPECT_EQ(p.project.layers[0].family, FamilyAsphaltConcrete);

    QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, t->cellRect(4, 1).center());
    EXPECT_FALSE(f->isVisible()) << "the subgrade keeps its family";

    QSignalSpy props(p.page.get(), &Estrutura::propertiesRequested);
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, t->cellRect(3, 4).center());
    ASSERT_EQ(props.count(), 1) << "a double-click on the modulus asks for the material editor";
    EXPECT_EQ(props[0][0].toInt(), 3);

    QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, t->cellRect(3, 0).center());
    EXPECT_EQ(p.project.designedLayer, 3);
    EXPECT_EQ(p.grid().text(3, 0), ">> 3 <<");
}

TEST(rodare_Estrutura, RightButtonOpensTheStructureMenu) {
    Page p;
    CTabela* t = p.page->layerTable();
    QStringList seen;
    QTimer::singleShot(50, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : menu->actions())
                if (!a->isSeparator()) seen << a->text();
            menu->close();
        }
    });
    const QPoint at = t->cellRect(3, 2).center();
    QTest::mousePress(t->viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(t->viewport(), Qt::RightButton, {}, at);
    EXPECT_EQ(seen, (QStringList{"Adicionar camada", "Remover camada",
                                 "Seleciona Camada para Dimensionar", "Alterar material",
                                 "Propriedades"}));
    EXPECT_EQ(p.grid().highlightedRow(), 3);
}

TEST(rodare_Estrutura, TrafficValueOutOfRangeIsRestored) {
    Page p;
    QSignalSpy changed(p.page.get(), &Estrutura::changed);
    PropertyGrid* g = p.page->trafficGrid();
    g->commitValue(g->item(10037), QStringLiteral("26"));
    QApplication::processEvents();
    EXPECT_EQ(p.prompter.texts(), QStringList{"Valor fora do intervalo permitido!"});
    EXPECT_EQ(g->value(10037), "0,0");
    g->commitValue(g->item(10039), QStringLiteral("2740"));
    QApplication::processEvents();
    EXPECT_EQ(g->value(10035), "1,00e+06");
    EXPECT_EQ(g->value(10038), "1,00e+07");
    EXPECT_EQ(changed.count(), 2);
}

// --- numbers typed into the panels ---------------------------------------------------------------

#include "widgets/tests/typed_numbers_in_property_grid.h"

// A dot typed into a traffic item is the decimal mark: 2,5 % a year over 10 years multiplies the
// 5,00e+05 lane passes by (1,025^10 - 1) / 0,025 = 11,2034.
TEST(rodare_Estrutura, ADotTypedInTheTrafficPanelIsTheDecimalMark) {
    Page p;
    PropertyGrid* g = p.page->trafficGrid();
    ASSERT_EQ(g->value(10038), "5,00e+06");
    TypeIntoItem(*g, 10037, QStringLiteral("2.5"));
    EXPECT_DOUBLE_EQ(p.project.traffic.growthPercent, 2.5);
    EXPECT_EQ(g->value(10037), "2,5");
    EXPECT_EQ(g->value(10038), "5,60e+06");
    TypeIntoItem(*g, 10035, QStringLiteral("9.27e5"));
    EXPECT_DOUBLE_EQ(p.project.traffic.nAnnual, 9.27e5);
    EXPECT_EQ(g->value(10035), "9,27e+05");
    EXPECT_EQ(g->value(10038), "1,04e+07");
    TypeIntoItem(*g, 10039, QStringLiteral("2.000"));  // thousands
    EXPECT_DOUBLE_EQ(p.project.traffic.vmd, 2000);
    EXPECT_TRUE(p.prompter.shown.empty());
    TypeIntoItem(*g, 10037, QStringLiteral("2,5%"));
    EXPECT_EQ(p.prompter.texts(),
              QStringList{"Valor inválido: digite um número (por exemplo 7,5)."});
    EXPECT_DOUBLE_EQ(p.project.traffic.growthPercent, 2.5);
    EXPECT_EQ(g->value(10037), "2,5");
}

TEST(rodare_Estrutura, TheTableOfTypedNumbersOverEveryNumberItemOfThePanels) {
    Page p;
    EXPECT_EQ(EditableNumberItems(*p.page->trafficGrid()),
              (QList<int>{10039, 10035, 1519, 10037, 1518}));
    TypeEveryNumberIntoEveryNumberItem(*p.page->trafficGrid(), p.prompter);
    // A library material: only its thickness is typed here.
    EXPECT_EQ(EditableNumberItems(*p.page->layerGrid()), QList<int>{ParamThickness});
    TypeEveryNumberIntoEveryNumberItem(*p.page->layerGrid(), p.prompter);
}
