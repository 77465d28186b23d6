#include "grid/ctabela.h"

#include "common/prompter.h"
#include "grid/grid_messages.h"
#include "widgets/tests/gui_test_app.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// A 1 + 3 by 1 + 3 grid shown on the offscreen screen, driven with real key events.
struct grid_ctabela : ::testing::Test {
    std::unique_ptr<CTabela> grid;
    GridModel* m = nullptr;
    ScriptedPrompter prompter;
    std::unique_ptr<QSignalSpy> changes;

    void SetUp() override {
        grid = std::make_unique<CTabela>();
        m = grid->model();
        m->setRows(4);
        m->setCols(4);
        for (int r = 1; r < 4; ++r)
            for (int c = 1; c < 4; ++c) m->setText(r, c, QStringLiteral("%1%2").arg(r).arg(c));
        grid->setPrompter(&prompter);
        grid->resize(500, 200);
        grid->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
        grid->setFocus();
        QApplication::processEvents();
        changes = std::make_unique<QSignalSpy>(grid.get(), &CTabela::changed);
    }

    QWidget* focused() { return QApplication::focusWidget(); }
};

TEST_F(grid_ctabela, TypingFiveThenEnterCommitsAndMovesDown) {
    m->setCurrentCell(1, 2);
    QTest::keyClick(grid.get(), Qt::Key_5);
    ASSERT_TRUE(grid->editor()->isVisible());
    EXPECT_EQ(grid->editor()->text(), QStringLiteral("5"));
    EXPECT_EQ(focused(), grid->editor());
    QTest::keyClicks(grid->editor(), QStringLiteral(",5"));
    QTest::keyClick(grid->editor(), Qt::Key_Return);
    EXPECT_FALSE(grid->editor()->isVisible());
    EXPECT_EQ(m->text(1, 2), QStringLiteral("5,5"));
    EXPECT_EQ(m->currentRow(), 2);
    EXPECT_EQ(m->currentCol(), 2);
    EXPECT_EQ(focused(), grid.get());
    EXPECT_EQ(changes->count(), 1);
}

TEST_F(grid_ctabela, EscapeRestoresAndArrowsStayInTheEditor) {
    m->setCurrentCell(2, 2);
    QTest::keyClick(grid.get(), Qt::Key_Space);
    EXPECT_EQ(grid->editor()->text(), QStringLiteral("22"));
    EXPECT_EQ(grid->editor()->selectedText(), QStringLiteral("22"));
    QTest::keyClick(grid->editor(), Qt::Key_End);
    QTest::keyClick(grid->editor(), Qt::Key_Up);  // caret one left, not a cell up
    QTest::keyClicks(grid->editor(), QStringLiteral("x"));
    EXPECT_EQ(grid->editor()->text(), QStringLiteral("2x2"));
    EXPECT_EQ(m->currentRow(), 2);
    QTest::keyClick(grid->editor(), Qt::Key_Escape);
    EXPECT_FALSE(grid->editor()->isVisible());
    EXPECT_EQ(m->text(2, 2), QStringLiteral("22"));
    EXPECT_EQ(changes->count(), 0);
}

TEST_F(grid_ctabela, BackspaceAndTabAndFocusLossCommit) {
    m->setCurrentCell(3, 1);
    QTest::keyClick(grid.get(), Qt::Key_Backspace);
    EXPECT_EQ(grid->editor()->text(), QStringLiteral("3"));
    QTest::keyClick(grid->editor(), Qt::Key_Tab);
    EXPECT_EQ(m->text(3, 1), QStringLiteral("3"));
    EXPECT_EQ(m->currentCol(), 2);
    EXPECT_EQ(changes->count(), 1);

    QTest::keyClick(grid.get(), Qt::Key_7);
    grid->editor()->clearFocus();  // the user clicks another control
    QApplication::processEvents();
    EXPECT_FALSE(m->isEditing());
    EXPECT_EQ(m->text(3, 2), QStringLiteral("7"));
    EXPECT_EQ(changes->count(), 2);
}

TEST_F(grid_ctabela, LockedColumnRefusesTypingButTakesPaste) {
    m->setColData(2, GridModel::LockMark);
    m->setCurrentCell(1, 2);
    QTest::keyClick(grid.get(), Qt::Key_5);
    QTest::keyClick(grid.get(), Qt::Key_Space);
    EXPECT_FALSE(grid->editor()->isVisible());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(2, 2).center());
    EXPECT_FALSE(grid->editor()->isVisible());
    EXPECT_EQ(m->text(1, 2), QStringLiteral("12"));

    m->setCurrentCell(1, 2);
    QGuiApplication::clipboard()->setText(QStringLiteral("colado"));
    QTest::keyClick(grid.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(m->text(1, 2), QStringLiteral("colado"));
    EXPECT_EQ(changes->count(), 1);
}

TEST_F(grid_ctabela, BlockTooTallForTheLastRowIsRefused) {
    QGuiApplication::clipboard()->setText(QStringLiteral("a\tb\tc\r\nd\te\tf\r\n"));
    m->setCurrentCell(3, 1);
    QTest::keyClick(grid.get(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text,
              QStringLiteral("A informação não pode ser colada porque as áreas de transferência e "
                             "de colagem possuem tamanhos diferentes."));
    EXPECT_EQ(m->text(3, 1), QStringLiteral("31"));
    EXPECT_EQ(changes->count(), 0);
}

TEST_F(grid_ctabela, DeleteOnDraggedSelectionEmptiesItAndNotifiesOnce) {
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(1, 1).center());
    QMouseEvent move(QEvent::MouseMove, grid->cellRect(2, 3).center(),
                     grid->viewport()->mapToGlobal(grid->cellRect(2, 3).center()), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &move);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(2, 3).center());
    ASSERT_TRUE(m->hasMultiCellSelection());
    QTest::keyClick(grid.get(), Qt::Key_Delete);
    EXPECT_EQ(m->rangeText({1, 1, 2, 3}), QStringLiteral("\t\t\r\t\t"));
    EXPECT_EQ(m->text(3, 1), QStringLiteral("31"));
    EXPECT_EQ(changes->count(), 1);
}

TEST_F(grid_ctabela, EnterOnTheLastCellGoesToTheFirstCell) {
    m->setCurrentCell(3, 3);
    QTest::keyClick(grid.get(), Qt::Key_Return);
    EXPECT_EQ(m->currentRow(), 1);
    EXPECT_EQ(m->currentCol(), 1);
    QTest::keyClick(grid.get(), Qt::Key_Tab);
    EXPECT_EQ(m->currentCol(), 2);
    QTest::keyClick(grid.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(m->currentCol(), 1);
}

TEST_F(grid_ctabela, CopyPutsTheRangeTextOnTheClipboard) {
    m->setSelection(1, 1, 2, 2);
    QTest::keyClick(grid.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("11\t12\r21\t22"));
    auto menu = grid->createContextMenu();
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Copiar"));
    EXPECT_EQ(menu->actions()[1]->text(), QStringLiteral("Colar"));
    EXPECT_TRUE(menu->actions()[1]->isEnabled());
    grid->setEditable(false);
    EXPECT_FALSE(grid->createContextMenu()->actions()[1]->isEnabled());
}

TEST_F(grid_ctabela, WheelScrollsOneLineAndCommits) {
    m->setRows(60);
    QApplication::processEvents();
    m->setCurrentCell(1, 1);
    QTest::keyClick(grid.get(), Qt::Key_4);
    QWheelEvent wheel(grid->viewport()->rect().center(),
                      grid->viewport()->mapToGlobal(grid->viewport()->rect().center()), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid->viewport(), &wheel);
    EXPECT_EQ(grid->topRow(), 2);
    EXPECT_FALSE(m->isEditing());
    EXPECT_EQ(m->text(1, 1), QStringLiteral("4"));
    EXPECT_EQ(changes->count(), 1);
}

// Opening an edit on a cell scrolled out of view scrolls it back; that scroll is the edit's own
// doing and must not close it (nor write the still empty editor into the cell).
TEST_F(grid_ctabela, TypingOnACellScrolledAwayOpensTheEdit) {
    m->setRows(60);
    QApplication::processEvents();
    m->setCurrentCell(1, 1);
    const QPoint at = grid->viewport()->rect().center();
    for (int i = 0; i < 5; ++i) {
        QWheelEvent wheel(at, grid->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid->viewport(), &wheel);
    }
    ASSERT_GT(grid->topRow(), 1);
    QTest::keyClick(grid.get(), Qt::Key_5);
    EXPECT_EQ(grid->topRow(), 1);
    EXPECT_TRUE(m->isEditing());
    ASSERT_TRUE(grid->editor()->isVisible());
    EXPECT_EQ(grid->editor()->text(), QStringLiteral("5"));
    EXPECT_EQ(m->text(1, 1), QStringLiteral("11"));
    EXPECT_EQ(changes->count(), 0);
    QTest::keyClick(grid->editor(), Qt::Key_Return);
    EXPECT_EQ(m->text(1, 1), QStringLiteral("5"));
    EXPECT_EQ(changes->count(), 1);
}

TEST_F(grid_ctabela, DoubleClickOpensWithAllSelectedAndTheEditorFollowsLeftAlignment) {
    m->setColumnAlignment(1, GridModel::Align::Left);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(2, 1).center());
    ASSERT_TRUE(grid->editor()->isVisible());
    EXPECT_EQ(grid->editor()->selectedText(), QStringLiteral("21"));
    EXPECT_TRUE(grid->editor()->alignment() & Qt::AlignLeft);
    QTest::keyClicks(grid->editor(), QStringLiteral("8"));  // replaces the selection
    QTest::keyClick(grid->editor(), Qt::Key_Tab);
    EXPECT_EQ(m->text(2, 1), QStringLiteral("8"));
    EXPECT_EQ(m->currentCol(), 2);
    // Over a column that is not left-aligned the text is centred.
    QTest::keyClick(grid.get(), Qt::Key_4);
    EXPECT_TRUE(grid->editor()->alignment() & Qt::AlignHCenter);
    QTest::keyClick(grid->editor(), Qt::Key_Escape);
    EXPECT_EQ(changes->count(), 1);
}

// The editor outlives the grid's own members while the base widget tears down; an edit still
// open must not reach the model from there.
TEST_F(grid_ctabela, DestroyedWhileEditingItsOwnModel) {
    m->setCurrentCell(1, 1);
    QTest::keyClick(grid.get(), Qt::Key_7);
    ASSERT_TRUE(m->isEditing());
    grid.reset();
    m = nullptr;
    EXPECT_EQ(changes->count(), 0);
}

TEST_F(grid_ctabela, DestroyedWhileEditingLeavesTheTypedTextInAModelThatStays) {
    GridModel kept;
    kept.setRows(3);
    kept.setCols(3);
    kept.setText(1, 1, QStringLiteral("a"));
    grid->setModel(&kept);
    kept.setCurrentCell(1, 1);
    QSignalSpy keptChanges(&kept, &GridModel::changed);
    QTest::keyClick(grid.get(), Qt::Key_7);
    ASSERT_TRUE(kept.isEditing());
    grid.reset();
    EXPECT_FALSE(kept.isEditing());
    EXPECT_EQ(kept.text(1, 1), QStringLiteral("7"));
    EXPECT_EQ(kept.cell(1, 1).background, std::nullopt);
    EXPECT_EQ(keptChanges.count(), 1);
}

// The actions of the menu a right click in the open editor brings up (none: no menu).
QStringList editorMenuActions(CTabela* grid) {
    QStringList seen;
    QTimer::singleShot(0, [&seen] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : menu->actions()) seen << a->text();
            menu->close();
        }
    });
    QContextMenuEvent ev(QContextMenuEvent::Mouse, grid->editor()->rect().center(),
                         grid->editor()->mapToGlobal(grid->editor()->rect().center()));
    QApplication::sendEvent(grid->editor(), &ev);
    QApplication::processEvents();
    return seen;
}

TEST_F(grid_ctabela, EditorMenuOnlyInTheDesignProgramsGrids) {
    const QStringList menu{QStringLiteral("Copiar"), QStringLiteral("Colar")};
    EXPECT_EQ(m->program(), GridModel::Program::Design);
    m->setCurrentCell(1, 1);
    QTest::keyClick(grid.get(), Qt::Key_Space);
    ASSERT_TRUE(grid->editor()->isVisible());
    EXPECT_EQ(editorMenuActions(grid.get()), menu);
    m->cancelEdit();

    GridModel backAnalysis;
    backAnalysis.setRows(3);
    backAnalysis.setCols(3);
    backAnalysis.setProgram(GridModel::Program::BackAnalysis);
    grid->setModel(&backAnalysis);
    backAnalysis.setCurrentCell(1, 1);
    QTest::keyClick(grid.get(), Qt::Key_Space);
    ASSERT_TRUE(grid->editor()->isVisible());
    EXPECT_EQ(editorMenuActions(grid.get()), QStringList());
    backAnalysis.cancelEdit();

    grid->setModel(nullptr);
    EXPECT_TRUE(grid->editor()->isMenuEnabled());
    grid->setProgram(GridModel::Program::StressTool);
    EXPECT_FALSE(grid->editor()->isMenuEnabled());
}

// A model shown from elsewhere is worded by its owner alone, once; the grid's prompter speaks
// for the grid's own model.
TEST_F(grid_ctabela, ARefusalIsSaidOnceByTheModelsOwner) {
    GridModel owned;
    owned.setRows(3);
    owned.setCols(3);
    owned.setColumnNumeric(1, true);
    ScriptedPrompter owner;
    SayGridRefusals(owned, owner);
    grid->setModel(&owned);
    owned.setCurrentCell(1, 1);
    QTest::keyClick(grid.get(), Qt::Key_X);
    ASSERT_TRUE(grid->editor()->isVisible());
    QTest::keyClick(grid->editor(), Qt::Key_Return);
    EXPECT_EQ(owner.texts(), QStringList{"Valor inválido: digite um número (por exemplo 7,5)."});
    EXPECT_TRUE(prompter.shown.empty());

    grid->setModel(nullptr);
    grid->setEditable(false);
    grid->paste();
    EXPECT_EQ(prompter.texts(), QStringList{"Tabela bloqueada para edição!"});
    EXPECT_EQ(owner.shown.size(), 1u);
}

TEST_F(grid_ctabela, ShowingAnotherModelClosesTheOpenEditFirst) {
    m->setCurrentCell(1, 1);
    QTest::keyClick(grid.get(), Qt::Key_7);
    ASSERT_TRUE(m->isEditing());
    GridModel other;
    other.setRows(3);
    other.setCols(3);
    grid->setModel(&other);
    EXPECT_FALSE(m->isEditing());
    EXPECT_EQ(m->text(1, 1), QStringLiteral("7"));
    EXPECT_FALSE(grid->editor()->isVisible());
    EXPECT_EQ(changes->count(), 1);
    {
        GridModel shortLived;
        shortLived.setRows(3);
        shortLived.setCols(3);
        grid->setModel(&shortLived);
        shortLived.setCurrentCell(1, 1);
        QTest::keyClick(grid.get(), Qt::Key_8);
        ASSERT_TRUE(grid->editor()->isVisible());
    }
    // The model went away mid-edit: the grid is back on its own table, without an editor.
    EXPECT_EQ(grid->model(), m);
    EXPECT_FALSE(grid->editor()->isVisible());
    grid->setModel(nullptr);
}

TEST_F(grid_ctabela, RightButtonSelectsOutsideTheSelectionAndOpensTheMenuBesideThePointer) {
    m->setSelection(1, 1, 2, 2);
    const QPoint inside = grid->cellRect(2, 2).center();
    struct Shown {
        QStringList actions;
        QPoint pos;
    };
    auto rightClick = [this](const QPoint& at) {
        Shown seen;
        QTimer::singleShot(0, [&seen] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* a : menu->actions()) seen.actions << a->text();
                seen.pos = menu->pos();
                menu->close();
            }
        });
        QTest::mousePress(grid->viewport(), Qt::RightButton, {}, at);
        QTest::mouseRelease(grid->viewport(), Qt::RightButton, {}, at);
        QApplication::processEvents();
        return seen;
    };
    const Shown inMenu = rightClick(inside);
    EXPECT_EQ(inMenu.actions, (QStringList{QStringLiteral("Copiar"), QStringLiteral("Colar")}));
    EXPECT_EQ(inMenu.pos, grid->viewport()->mapToGlobal(inside) + QPoint(5, 5));
    EXPECT_TRUE(m->hasMultiCellSelection());  // a press inside keeps the selection

    rightClick(grid->cellRect(3, 3).center());
    EXPECT_FALSE(m->hasMultiCellSelection());
    EXPECT_EQ(m->currentRow(), 3);
    EXPECT_EQ(m->currentCol(), 3);

    m->setCopyEnabled(false);
    EXPECT_TRUE(rightClick(inside).actions.isEmpty());
}

}  // namespace

// A long heading in a narrow column wraps at its word ends and the row grows to hold it: none of
// it is clipped (the stabilized layer's "EVOLUÇÃO DO MÓDULO (MPa)" lost its first and last
// letters).
TEST_F(grid_ctabela, AHeadingWrapsWithinItsColumnAndTheRowGrowsToHoldIt) {
    m->setText(0, 2, QStringLiteral("CAM 2\r\nEVOLUÇÃO DO MÓDULO (MPa)"));
    m->setColumnWidth(2, grid->twipsFromPixelsX(
                             grid->fontMetrics().horizontalAdvance(QStringLiteral("EVOLUÇÃO DO"))) +
                             grid->twipsFromPixelsX(12));
    const int before = grid->rowHeightPixels(0);
    grid->fitRowHeightToText(0);
    const QRect text = grid->textRect(0, 2);
    EXPECT_GE(text.height(), 3 * grid->fontMetrics().height()) << "three lines at least";
    EXPECT_LE(text.width(), grid->columnWidthPixels(2) - 6);
    EXPECT_LE(text.height(), grid->rowHeightPixels(0) - 2);
    EXPECT_GT(grid->rowHeightPixels(0), before);
    // A short heading keeps the default height.
    m->setText(0, 2, QStringLiteral("Mês"));
    grid->fitRowHeightToText(0);
    EXPECT_EQ(m->rowHeight(0), grid->defaultRowHeightTwips());
}
