#include "grid/grid_model.h"

#include "grid/grid_messages.h"

#include "common/prompter.h"
#include "common/ptbr.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using Key = GridModel::Key;

const QString kNotANumber = QStringLiteral("Valor inválido: digite um número (por exemplo 7,5).");

// A 1 + 3 by 1 + 3 table: a header row and a row-number column around a 3 x 3 body.
struct grid_edit : ::testing::Test {
    GridModel m;
    ScriptedPrompter prompter;
    MemoryClipboard clip;
    int changes = 0;

    void SetUp() override {
        m.setRows(4);
        m.setCols(4);
        m.setFixedRows(1);
        m.setFixedCols(1);
        SayGridRefusals(m, prompter);
        m.setClipboard(&clip);
        for (int r = 1; r < 4; ++r)
            for (int c = 1; c < 4; ++c) m.setText(r, c, QStringLiteral("%1%2").arg(r).arg(c));
        QObject::connect(&m, &GridModel::changed, [this] { ++changes; });
    }
};

TEST_F(grid_edit, TypingFiveEditsToFiveAndEnterCommitsAndMovesDown) {
    m.setCurrentCell(1, 2);
    EXPECT_TRUE(m.gridKey(Key::Character, QStringLiteral("5")));
    EXPECT_TRUE(m.isEditing());
    EXPECT_EQ(m.edit().text, QStringLiteral("5"));
    EXPECT_EQ(m.edit().textBefore, QStringLiteral("12"));
    EXPECT_EQ(m.text(1, 2), QStringLiteral("12"));  // not written before the commit
    EXPECT_EQ(changes, 0);

    EXPECT_TRUE(m.editorKey(Key::Enter));
    EXPECT_FALSE(m.isEditing());
    EXPECT_EQ(m.text(1, 2), QStringLiteral("5"));
    EXPECT_EQ(m.currentRow(), 2);
    EXPECT_EQ(m.currentCol(), 2);
    EXPECT_EQ(changes, 1);
}

TEST_F(grid_edit, EscapeRestoresTheOldTextWithoutNotifying) {
    m.setCurrentCell(2, 1);
    m.gridKey(Key::Character, QStringLiteral("5"));
    m.editorType(QStringLiteral("7"));
    EXPECT_EQ(m.edit().text, QStringLiteral("57"));
    EXPECT_TRUE(m.editorKey(Key::Escape));
    EXPECT_FALSE(m.isEditing());
    EXPECT_EQ(m.text(2, 1), QStringLiteral("21"));
    EXPECT_EQ(m.currentRow(), 2);  // Esc does not move
    EXPECT_EQ(changes, 0);
}

TEST_F(grid_edit, SpaceBackspaceAndDoubleClickStartWithTheCellText) {
    m.setCurrentCell(1, 1);
    m.gridKey(Key::Space);
    EXPECT_EQ(m.edit().text, QStringLiteral("11"));
    EXPECT_TRUE(m.edit().selectsAll);
    m.editorType(QStringLiteral("9"));  // typing over the selection replaces it
    EXPECT_EQ(m.edit().text, QStringLiteral("9"));
    m.commitEdit();
    EXPECT_EQ(changes, 1);

    m.setCurrentCell(3, 3);
    m.gridKey(Key::Backspace);
    EXPECT_EQ(m.edit().text, QStringLiteral("3"));  // caret at the end, one character gone
    EXPECT_FALSE(m.edit().selectsAll);
    m.cancelEdit();

    EXPECT_TRUE(m.doubleClick(2, 3));
    EXPECT_EQ(m.edit().text, QStringLiteral("23"));
    EXPECT_TRUE(m.edit().selectsAll);
    // Committing the unchanged text is no change.
    EXPECT_FALSE(m.commitEdit());
    EXPECT_EQ(changes, 1);
}

TEST_F(grid_edit, LeavingTheCellCommits) {
    m.setCurrentCell(1, 1);
    m.gridKey(Key::Character, QStringLiteral("4"));
    m.setCurrentCell(3, 3);  // a click elsewhere
    EXPECT_FALSE(m.isEditing());
    EXPECT_EQ(m.text(1, 1), QStringLiteral("4"));
    EXPECT_EQ(changes, 1);
}

TEST_F(grid_edit, EditedCellIsWhiteAndGetsItsColourBack) {
    m.highlightRow(2);
    m.setCurrentCell(2, 2);
    m.gridKey(Key::Space);
    EXPECT_EQ(m.cell(2, 2).background, GridModel::White);
    m.commitEdit();
    EXPECT_EQ(m.cell(2, 2).background, GridModel::HighlightColour);
}

TEST_F(grid_edit, LockedColumnRefusesTypingButAcceptsPaste) {
    m.setColData(2, GridModel::LockMark);
    m.setCurrentCell(1, 2);
    for (Key k : {Key::Character, Key::Space, Key::Backspace}) {
        m.gridKey(k, QStringLiteral("5"));
        EXPECT_FALSE(m.isEditing());
    }
    EXPECT_FALSE(m.doubleClick(1, 2));
    EXPECT_EQ(m.text(1, 2), QStringLiteral("12"));

    clip.setText(QStringLiteral("x"));
    m.gridKey(Key::PasteKey);
    EXPECT_EQ(m.text(1, 2), QStringLiteral("x"));
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(grid_edit, LockedRowAndFixedCellsRefuseTyping) {
    m.setRowData(3, GridModel::LockMark);
    m.setCurrentCell(3, 1);
    EXPECT_FALSE(m.canStartEdit());
    m.setColData(1, GridModel::EditMark);  // the edit mark does not lift a row lock
    EXPECT_FALSE(m.canStartEdit());
    m.setCurrentCell(2, 1);
    EXPECT_TRUE(m.canStartEdit());
    EXPECT_FALSE(m.doubleClick(0, 1));
    EXPECT_FALSE(m.doubleClick(1, 0));
}

TEST_F(grid_edit, BlockThatDoesNotFitOnTheLastRowIsRefused) {
    clip.setText(QStringLiteral("a\tb\tc\r\nd\te\tf\r\n"));  // 2 rows x 3 columns
    m.setCurrentCell(3, 1);
    m.paste();
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text,
              QStringLiteral("A informação não pode ser colada porque as áreas de transferência e "
                             "de colagem possuem tamanhos diferentes."));
    EXPECT_EQ(prompter.shown[0].icon, Prompter::Icon::Warning);
    EXPECT_EQ(m.text(3, 1), QStringLiteral("31"));
    EXPECT_EQ(changes, 0);

    // One row higher it fits, and the pasted block is selected.
    m.setCurrentCell(2, 1);
    m.paste();
    EXPECT_EQ(m.rangeText({2, 1, 3, 3}), QStringLiteral("a\tb\tc\rd\te\tf"));
    EXPECT_EQ(m.selection().top, 2);
    EXPECT_EQ(m.selection().bottom, 3);
    EXPECT_EQ(m.selection().right, 3);
    EXPECT_EQ(changes, 1);
}

TEST_F(grid_edit, BackAnalysisSizeWarningHasNoFullStop) {
    m.setProgram(GridModel::Program::BackAnalysis);
    clip.setText(QStringLiteral("a\tb\tc\td"));
    m.setCurrentCell(1, 1);
    m.paste();
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_TRUE(prompter.shown[0].text.endsWith(QStringLiteral("tamanhos diferentes")));
}

TEST_F(grid_edit, PasteOnLockedTableWarnsAndChangesNothing) {
    m.setEditable(false);
    clip.setText(QStringLiteral("z"));
    m.paste();
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("Tabela bloqueada para edição!")});
    EXPECT_EQ(m.text(1, 1), QStringLiteral("11"));
    EXPECT_EQ(changes, 0);
}

TEST_F(grid_edit, PasteStartsAtTheTopLeftOfTheSelectionAndTakesLineFeeds) {
    m.setSelection(3, 3, 2, 2);  // dragged up and left
    clip.setText(QStringLiteral("p\tq\nr\ts\n"));
    m.paste();
    EXPECT_EQ(m.rangeText({2, 2, 3, 3}), QStringLiteral("p\tq\rr\ts"));
}

TEST_F(grid_edit, PastedNumbersInANumericColumnTakeTheDecimalComma) {
    m.setColumnNumeric(2, true);
    // A spreadsheet of another locale: decimal points; column 3 holds texts.
    clip.setText(QStringLiteral("7.5\t0.35\n1.234,5\t25.5\n"));
    m.setCurrentCell(1, 2);
    m.paste();
    EXPECT_EQ(m.rangeText({1, 2, 2, 3}), QStringLiteral("7,5\t0.35\r1234,5\t25.5"));
    EXPECT_EQ(changes, 1);
}

TEST_F(grid_edit, DeleteOnSelectionEmptiesItAndNotifiesOnce) {
    m.setSelection(1, 1, 2, 2);
    EXPECT_TRUE(m.gridKey(Key::Delete));
    EXPECT_EQ(m.rangeText({1, 1, 2, 2}), QStringLiteral("\t\r\t"));
    EXPECT_EQ(m.text(3, 3), QStringLiteral("33"));
    EXPECT_EQ(m.text(1, 3), QStringLiteral("13"));
    EXPECT_EQ(changes, 1);

    m.setCurrentCell(3, 3);  // no selection: only the current cell
    m.gridKey(Key::Delete);
    EXPECT_EQ(m.text(3, 3), QString());
    EXPECT_EQ(m.text(3, 2), QStringLiteral("32"));
    EXPECT_EQ(changes, 2);
}

TEST_F(grid_edit, DeleteKeepsLockedAndHeaderCells) {
    m.setText(0, 1, QStringLiteral("H"));
    m.setColData(2, GridModel::LockMark);
    m.selectAll();
    m.gridKey(Key::Delete);
    EXPECT_EQ(m.text(0, 1), QStringLiteral("H"));
    EXPECT_EQ(m.text(1, 2), QStringLiteral("12"));
    EXPECT_EQ(m.text(1, 1), QString());
    EXPECT_EQ(changes, 1);
}

struct NavCase {
    int row, col;
    Key key;
    int toRow, toCol;
};

TEST_F(grid_edit, EnterAndTabNavigation) {
    const NavCase cases[] = {
        {1, 1, Key::Enter, 2, 1},    // down
        {3, 1, Key::Enter, 1, 2},    // last row: first row, next column
        {3, 3, Key::Enter, 1, 1},    // last cell: first row of the first column
        {1, 1, Key::Tab, 1, 2},      // right
        {1, 3, Key::Tab, 2, 1},      // end of a row: start of the next
        {3, 3, Key::Tab, 3, 3},      // last cell stays
        {2, 2, Key::BackTab, 2, 1},  // left
        {2, 1, Key::BackTab, 1, 3},  // start of a row: end of the previous
        {1, 1, Key::BackTab, 1, 1},
    };
    for (const NavCase& c : cases) {
        m.setCurrentCell(c.row, c.col);
        EXPECT_TRUE(m.gridKey(c.key));
        EXPECT_EQ(m.currentRow(), c.toRow) << c.row << "," << c.col;
        EXPECT_EQ(m.currentCol(), c.toCol) << c.row << "," << c.col;
    }
    EXPECT_EQ(changes, 0);
}

TEST_F(grid_edit, TabInTheEditorCommitsAndMovesRight) {
    m.setCurrentCell(2, 2);
    m.gridKey(Key::Character, QStringLiteral("8"));
    m.editorKey(Key::Tab);
    EXPECT_EQ(m.text(2, 2), QStringLiteral("8"));
    EXPECT_EQ(m.currentCol(), 3);
    EXPECT_EQ(changes, 1);
}

TEST_F(grid_edit, ReadOnlyGridOnlyCopies) {
    m.setEditable(false);
    m.setCurrentCell(1, 1);
    EXPECT_FALSE(m.gridKey(Key::Character, QStringLiteral("5")));
    EXPECT_FALSE(m.gridKey(Key::Enter));
    EXPECT_FALSE(m.gridKey(Key::Delete));
    EXPECT_FALSE(m.isEditing());
    EXPECT_EQ(m.currentRow(), 1);
    EXPECT_TRUE(m.gridKey(Key::CopyKey));
    EXPECT_EQ(clip.content, QStringLiteral("11"));
    m.setCopyEnabled(false);
    clip.content.reset();
    EXPECT_FALSE(m.gridKey(Key::CopyKey));
    EXPECT_FALSE(clip.content.has_value());
}

TEST_F(grid_edit, CopyWritesTabsBetweenCellsAndCarriageReturnsBetweenRows) {
    m.setSelection(1, 2, 2, 3);
    m.copy();
    EXPECT_EQ(clip.content, QStringLiteral("12\t13\r22\t23"));
}

TEST(grid_numbers, RoundTripWithDecimalCommaAndThousandsDots) {
    GridModel m;
    m.setRows(3);
    m.setCols(3);
    struct {
        const char* text;
        double value;
    } const reads[] = {
        {"1.234,5", 1234.5}, {"1.000.000", 1e6}, {"0,35", 0.35},  {"-2,5", -2.5},
        {"", 0.0},           {"(--)", 0.0},      {"1,2e3", 1200}, {"12.5", 12.5},
    };
    for (const auto& c : reads) {
        m.setText(1, 1, QString::fromUtf8(c.text));
        EXPECT_DOUBLE_EQ(m.cellNumber(1, 1), c.value) << c.text;
    }
    m.setCellNumber(1, 1, "%1.2f", 1234.5);
    EXPECT_EQ(m.text(1, 1), QStringLiteral("1234,50"));
    EXPECT_DOUBLE_EQ(m.cellNumber(1, 1), 1234.5);
    m.setCellNumber(1, 2, "%1.2e", 36500000.0);
    EXPECT_EQ(m.text(1, 2), QStringLiteral("3,65e+07"));
    EXPECT_DOUBLE_EQ(m.cellNumber(1, 2), 3.65e7);
    m.setCellInt(2, 1, "%d", 12345);
    EXPECT_EQ(m.cellInt(2, 1), 12345);
    m.setText(2, 2, QStringLiteral("12.345"));
    EXPECT_EQ(m.cellInt(2, 2), 12345);
    m.setText(2, 2, QStringLiteral("20,5"));
    EXPECT_EQ(m.cellInt(2, 2), 20);
}

TEST(grid_table, ClearModesSumAndColumn) {
    GridModel m;
    m.setRows(3);
    m.setCols(3);
    for (int r = 0; r < 3; ++r) {
        m.setRowData(r, 9);
        for (int c = 0; c < 3; ++c) m.setText(r, c, QStringLiteral("1,5"));
    }
    EXPECT_DOUBLE_EQ(m.sumColumn(2), 3.0);  // the header row does not count

    struct {
        int mode;
        bool headerRowKept, headerColKept, rowData0Kept;
    } const modes[] = {{0, false, false, false}, {1, true, false, true}, {2, true, true, true}};
    for (const auto& c : modes) {
        for (int r = 0; r < 3; ++r) {
            m.setRowData(r, 9);
            for (int col = 0; col < 3; ++col) m.setText(r, col, QStringLiteral("x"));
        }
        m.highlightRow(2);
        m.clearTable(c.mode);
        EXPECT_EQ(m.text(0, 1) == QStringLiteral("x"), c.headerRowKept) << c.mode;
        EXPECT_EQ(m.text(1, 0) == QStringLiteral("x"), c.headerColKept) << c.mode;
        EXPECT_EQ(m.rowData(0) == 9, c.rowData0Kept) << c.mode;
        EXPECT_EQ(m.text(2, 2), QString());
        EXPECT_EQ(m.rowData(2), 0);
        EXPECT_EQ(m.highlightedRow(), 0);
        EXPECT_FALSE(m.cell(2, 2).background.has_value());
    }
    m.setText(1, 1, QStringLiteral("a"));
    m.setText(0, 1, QStringLiteral("h"));
    m.clearColumn(1);
    EXPECT_EQ(m.text(1, 1), QString());
    EXPECT_EQ(m.text(0, 1), QStringLiteral("h"));
}

TEST(grid_table, HighlightRowPaintsMovesAndRemoves) {
    GridModel m;
    m.setRows(4);
    m.setCols(3);
    m.setCurrentCell(1, 2);
    m.highlightRow(3);
    EXPECT_EQ(m.highlightedRow(), 3);
    EXPECT_EQ(m.currentRow(), 3);
    EXPECT_EQ(m.currentCol(), 2);
    EXPECT_EQ(m.cell(3, 1).background, GridColour::bgr(0xB9FFFF));
    EXPECT_EQ(m.cell(3, 0).background, GridModel::HighlightColour);  // the whole row, header too
    EXPECT_FALSE(m.cell(2, 0).background.has_value());
    m.highlightRow(2);
    EXPECT_FALSE(m.cell(3, 1).background.has_value());
    EXPECT_FALSE(m.cell(3, 0).background.has_value());  // back to the header's own look
    EXPECT_EQ(m.cell(2, 2).background, GridModel::HighlightColour);
    m.highlightRow(0);
    EXPECT_EQ(m.highlightedRow(), 0);
    EXPECT_FALSE(m.cell(2, 2).background.has_value());
    EXPECT_EQ(m.currentRow(), 2);
}

TEST(grid_table, FormatCellStyles) {
    GridModel m;
    const GridColour red = GridColour::bgr(255);
    EXPECT_EQ(red, GridColour::rgb(255, 0, 0));
    struct {
        int style;
        bool bold, italic, fg, bg;
    } const cases[] = {
        {1, false, false, false, false}, {2, true, false, false, false},
        {4, false, true, false, false},  {6, true, true, false, false},
        {8, false, false, true, false},  {9, false, false, true, false},
        {10, true, false, true, false},  {12, false, true, true, false},
        {16, false, false, false, true}, {18, true, false, false, true},
        {20, false, true, false, true},
    };
    for (const auto& c : cases) {
        m.setText(1, 1, {});
        m.formatCell(1, 1, 1);  // plain first
        m.setCellForeground(1, 1, std::nullopt);
        m.setCellBackground(1, 1, std::nullopt);
        m.formatCell(1, 1, c.style, red);
        const auto& cell = m.cell(1, 1);
        EXPECT_EQ(cell.bold, c.bold) << c.style;
        EXPECT_EQ(cell.italic, c.italic) << c.style;
        EXPECT_EQ(cell.foreground.has_value(), c.fg) << c.style;
        EXPECT_EQ(cell.background.has_value(), c.bg) << c.style;
    }
    m.formatCell(1, 1, 6);
    m.formatCell(1, 1, 9, red);  // plain and colour: bold and italic off
    EXPECT_FALSE(m.cell(1, 1).bold);
    EXPECT_FALSE(m.cell(1, 1).italic);
}

TEST(grid_table, InsertDeleteRowAndExport) {
    GridModel m;
    m.setRows(3);
    m.setCols(3);
    m.setText(0, 1, QStringLiteral("H"));
    m.setText(1, 0, QStringLiteral("1"));
    m.setText(1, 1, QStringLiteral("a"));
    m.setText(1, 2, QStringLiteral("b"));
    m.setText(2, 0, QStringLiteral("2"));
    m.setText(2, 1, QStringLiteral("c"));
    m.setText(2, 2, QStringLiteral("d"));
    m.setRowData(2, 77);
    m.setFixedCols(0);
    EXPECT_EQ(m.exportDelimited(), QStringLiteral("1;a;b;2;c;d;"));
    EXPECT_EQ(m.exportDelimited(1), QStringLiteral("1;;b;2;;d;"));

    m.highlightRow(2);
    m.insertRowAfter(1);
    EXPECT_EQ(m.rows(), 4);
    EXPECT_EQ(m.exportDelimited(), QStringLiteral("1;a;b;;;;2;c;d;"));
    EXPECT_EQ(m.rowData(3), 77);
    EXPECT_EQ(m.rowData(2), 0);
    EXPECT_EQ(m.highlightedRow(), 3);  // the highlight stays with its row

    m.deleteRow(1);
    EXPECT_EQ(m.rows(), 3);
    EXPECT_EQ(m.exportDelimited(), QStringLiteral(";;;2;c;d;"));
    EXPECT_EQ(m.highlightedRow(), 2);
    m.deleteRow(0);  // a header row is never deleted
    EXPECT_EQ(m.rows(), 3);
    m.deleteRow(2);
    EXPECT_EQ(m.highlightedRow(), 0);
    EXPECT_EQ(m.rows(), 2);
    EXPECT_LT(m.currentRow(), 2);
}

// The first row added under a table's only header row is the current row and takes typing at once
// (the current cell used to land one row below the table, where no key reached it).
TEST(grid_table, ARowAddedUnderTheOnlyHeaderRowIsCurrent) {
    GridModel m;
    m.setRows(1);
    m.setCols(3);
    m.insertRowAfter(0);
    EXPECT_EQ(m.rows(), 2);
    EXPECT_EQ(m.currentRow(), 1);
    EXPECT_EQ(m.currentCol(), 1);
    EXPECT_TRUE(m.gridKey(Key::Character, QStringLiteral("5")));
    m.editorKey(Key::Enter);
    EXPECT_EQ(m.text(1, 1), QStringLiteral("5"));
}

TEST(grid_selection, HeaderClicksAndRightPress) {
    GridModel m;
    m.setRows(4);
    m.setCols(4);
    m.pressCell(0, 2, false);  // column header
    EXPECT_EQ(m.selection().top, 1);
    EXPECT_EQ(m.selection().bottom, 3);
    EXPECT_EQ(m.selection().left, 2);
    EXPECT_EQ(m.selection().right, 2);
    EXPECT_TRUE(m.isInsideSelection(0, 2));  // the header of a whole-column selection
    m.rightPressCell(0, 2);
    EXPECT_TRUE(m.hasMultiCellSelection());
    m.rightPressCell(2, 3);  // outside: the cell under the mouse is selected
    EXPECT_FALSE(m.hasMultiCellSelection());
    EXPECT_EQ(m.currentRow(), 2);
    EXPECT_EQ(m.currentCol(), 3);
    m.pressCell(3, 0, false);  // row header
    EXPECT_EQ(m.selection().left, 1);
    EXPECT_EQ(m.selection().right, 3);
    m.selectAll();
    EXPECT_EQ(m.selection().top, 0);
    EXPECT_EQ(m.selection().right, 3);
    m.moveCurrent(5, 5, false);
    EXPECT_EQ(m.currentRow(), 3);
    EXPECT_EQ(m.currentCol(), 3);
    m.moveCurrent(-9, 0, false);
    EXPECT_EQ(m.currentRow(), 1);  // arrows stop at the header
}

// The model says nothing itself: each refusal is reported once, naming what was refused, and
// the table stays as it was.
TEST(grid_refusals, TheModelReportsWhatItRefusedAndChangesNothing) {
    using Refusal = GridModel::Refusal;
    struct {
        const char* what;
        QString clip;
        bool editable;
        QString typed;  // empty: paste the clipboard instead
        Refusal refusal;
    } const cases[] = {
        {"paste on a locked table", QStringLiteral("z"), false, {}, Refusal::LockedTable},
        {"block past the last row", QStringLiteral("a\nb\nc"), true, {}, Refusal::BlockDoesNotFit},
        {"block past the last column",
         QStringLiteral("a\tb\tc"),
         true,
         {},
         Refusal::BlockDoesNotFit},
        {"letter in a number cell", {}, true, QStringLiteral("x"), Refusal::NotANumber},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GridModel m;
        MemoryClipboard clip;
        m.setClipboard(&clip);
        m.setRows(3);
        m.setCols(3);
        m.setColumnNumeric(1, true);
        m.setText(1, 1, QStringLiteral("1,5"));
        m.setEditable(c.editable);
        clip.setText(c.clip);
        m.setCurrentCell(1, 1);
        QSignalSpy refused(&m, &GridModel::refused);
        QSignalSpy changed(&m, &GridModel::changed);
        if (c.typed.isEmpty()) {
            m.paste();
        } else {
            m.gridKey(Key::Character, c.typed);
            m.editorKey(Key::Enter);
        }
        ASSERT_EQ(refused.count(), 1);
        EXPECT_EQ(refused[0][0].value<Refusal>(), c.refusal);
        EXPECT_EQ(changed.count(), 0);
        EXPECT_EQ(m.rangeText({1, 1, 2, 2}), QStringLiteral("1,5\t\r\t"));
    }
}

TEST(grid_refusals, EachProgramsWording) {
    using Refusal = GridModel::Refusal;
    using Program = GridModel::Program;
    const QString locked = QStringLiteral("Tabela bloqueada para edição!");
    const QString size = QStringLiteral(
        "A informação não pode ser colada porque as áreas de transferência e de colagem possuem "
        "tamanhos diferentes");
    struct {
        Refusal refusal;
        Program program;
        QString text;
    } const cases[] = {
        {Refusal::LockedTable, Program::Design, locked},
        {Refusal::LockedTable, Program::StressTool, locked},
        {Refusal::LockedTable, Program::BackAnalysis, locked},
        {Refusal::BlockDoesNotFit, Program::Design, size + u'.'},
        {Refusal::BlockDoesNotFit, Program::StressTool, size + u'.'},
        {Refusal::BlockDoesNotFit, Program::BackAnalysis, size},  // no full stop there
        {Refusal::NotANumber, Program::Design, kNotANumber},
        {Refusal::NotANumber, Program::StressTool, kNotANumber},
        {Refusal::NotANumber, Program::BackAnalysis, kNotANumber},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GridRefusalText(c.refusal, c.program), c.text)
            << int(c.refusal) << " " << int(c.program);
}

TEST(grid_signals, ProgrammaticChangesAreNotUserChanges) {
    GridModel m;
    QSignalSpy spy(&m, &GridModel::changed);
    m.setRows(5);
    m.setText(1, 1, QStringLiteral("x"));
    m.setCellNumber(2, 1, "%1.1f", 2.0);
    m.clearTable(1);
    m.insertRowAfter(1);
    EXPECT_EQ(spy.count(), 0);
}

}  // namespace

// --- numbers typed into numeric cells --------------------------------------------------------

#include "grid/tests/typed_numbers.h"

namespace {

struct grid_numbers : ::testing::TestWithParam<GridModel::Program> {};

TEST_P(grid_numbers, ATypedTextGivesItsValueOrIsRefusedKeepingTheOldValue) {
    for (const TypedNumber& c : kTypedNumbers) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(typed.toStdString());
        GridModel m;
        ScriptedPrompter prompter;
        m.setProgram(GetParam());
        m.setRows(3);
        m.setCols(3);
        SayGridRefusals(m, prompter);
        m.setColumnNumeric(1, true);
        m.setText(1, 1, QStringLiteral("12,5"));
        int changes = 0;
        QObject::connect(&m, &GridModel::changed, [&changes] { ++changes; });
        m.setCurrentCell(1, 1);
        m.gridKey(Key::Character, typed.left(1));
        m.setEditText(typed);
        m.editorKey(Key::Enter);
        if (c.value) {
            EXPECT_TRUE(prompter.shown.empty());
            const QString stored = c.stored ? QString::fromUtf16(c.stored) : typed;
            EXPECT_EQ(m.text(1, 1), stored);
            EXPECT_DOUBLE_EQ(m.cellNumber(1, 1), *c.value);
            // Read as the files' other readers read a number: the decimal comma, no dots.
            EXPECT_DOUBLE_EQ(ptbr::parseNumber(stored), *c.value);
            EXPECT_EQ(changes, 1);
        } else {
            ASSERT_EQ(prompter.shown.size(), 1u);
            EXPECT_EQ(prompter.shown[0].text, kNotANumber);
            EXPECT_EQ(prompter.shown[0].icon, Prompter::Icon::Warning);
            EXPECT_EQ(m.text(1, 1), QStringLiteral("12,5"));
            EXPECT_DOUBLE_EQ(m.cellNumber(1, 1), 12.5);
            EXPECT_EQ(changes, 0);
        }
    }
}

std::string ProgramName(const ::testing::TestParamInfo<GridModel::Program>& info) {
    switch (info.param) {
        case GridModel::Program::Design:
            return "Rodare";
        case GridModel::Program::StressTool:
            return "Kelo";
        case GridModel::Program::BackAnalysis:
            break;
    }
    return "Curvalis";
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, grid_numbers,
                         ::testing::Values(GridModel::Program::Design,
                                           GridModel::Program::StressTool,
                                           GridModel::Program::BackAnalysis),
                         ProgramName);

TEST(grid_numbers_text, ATextCellOrAnEmptiedNumberCellTakesAnyText) {
    GridModel m;
    ScriptedPrompter prompter;
    m.setRows(3);
    m.setCols(3);
    SayGridRefusals(m, prompter);
    m.setRowNumeric(2, true);
    m.setText(1, 1, QStringLiteral("1"));
    m.setText(2, 1, QStringLiteral("2"));
    m.setCurrentCell(1, 1);  // row 1 is not numeric
    m.gridKey(Key::Character, QStringLiteral("x"));
    m.editorKey(Key::Enter);
    EXPECT_EQ(m.text(1, 1), QStringLiteral("x"));
    m.setCurrentCell(2, 1);  // row 2 is: emptying it is allowed, a letter is not
    m.gridKey(Key::Backspace);
    m.setEditText(QString());
    m.editorKey(Key::Enter);
    EXPECT_EQ(m.text(2, 1), QString());
    m.setCurrentCell(2, 1);
    m.gridKey(Key::Character, QStringLiteral("y"));
    m.editorKey(Key::Enter);
    EXPECT_EQ(m.text(2, 1), QString());
    EXPECT_EQ(prompter.texts(), QStringList{kNotANumber});
}

}  // namespace
