#pragma once
// GridModel: the whole state and behaviour of the suite's spreadsheet-like grid, without widgets.
//
// It holds the cells (text, bold/italic, text and background colour), the fixed header rows and
// columns, the per-row and per-column data values (lock mark 7426, edit mark 7425), the
// highlighted row, the current cell with its selection, column alignment and sizes, and every
// table operation the programs call. The in-place edit is a small state machine here too
// (start by typing, Space, Backspace or double-click; commit; Esc), so the keyboard rules can be
// tested without a screen. CTabela only paints a GridModel and forwards keys and mouse to it.
//
// The model says nothing to the user: what it refuses (a paste on a locked table, a block that
// does not fit, a text that is not a number) it reports with refused(), and the model's owner
// words it through its Prompter (SayGridRefusals, grid_messages.h).
//
// Indices always include the fixed rows and columns (row 0 is the first header row).
// `changed()` is emitted once per change made by the user (an edit committed with a different
// text, Delete, paste) and never for programmatic calls; it stands for the grid's command 7424.

#include <QObject>
#include <QString>
#include <QVector>
#include <cstdint>
#include <memory>
#include <optional>

// A colour as the programs give it. Colours in the programs are often written as Windows-style
// 0x00BBGGRR values ("text colour 255" is red), so `bgr()` takes that form and `rgb()` the plain
// channels; the grid never mixes them up.
struct GridColour {
    std::uint8_t r = 255, g = 255, b = 255;

    static constexpr GridColour rgb(int r, int g, int b) {
        return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                static_cast<std::uint8_t>(b)};
    }
    static constexpr GridColour bgr(std::uint32_t v) {
        return rgb(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                   static_cast<int>((v >> 16) & 0xFF));
    }
    constexpr std::uint32_t toBgr() const { return r | (g << 8) | (std::uint32_t(b) << 16); }
    friend constexpr bool operator==(GridColour, GridColour) = default;
};

// Where the grid reads and writes clipboard text. The widget installs the system clipboard;
// the model alone keeps an in-memory one.
class GridClipboard {
  public:
    virtual ~GridClipboard() = default;
    virtual void setText(const QString& text) = 0;
    // Empty optional: the clipboard holds no text.
    virtual std::optional<QString> text() const = 0;
};

class MemoryClipboard : public GridClipboard {
  public:
    std::optional<QString> content;
    void setText(const QString& text) override { content = text; }
    std::optional<QString> text() const override { return content; }
};

class GridModel : public QObject {
    Q_OBJECT
  public:
    static constexpr int LockMark = 7426;  // row/column data: never edited in place
    static constexpr int EditMark = 7425;  // column data: edited in place
    static constexpr GridColour HighlightColour = GridColour::rgb(255, 255, 185);
    static constexpr GridColour White = GridColour::rgb(255, 255, 255);

    enum class Align { General, Left, Center, Right };  // General: numbers right, text left

    // Keys as the grid sees them (the widget maps Qt key events onto these).
    enum class Key {
        Character,  // a printable character other than Space, Ctrl not held (text given)
        Space,
        Backspace,
        Tab,
        BackTab,  // Shift+Tab
        Enter,
        Delete,
        Escape,    // only meaningful in the editor
        CopyKey,   // Ctrl+C
        PasteKey,  // Ctrl+V
    };

    // The three programs' copies of the grid differ in small ways (the editor's menu, the
    // wording of a refusal).
    enum class Program { Design, StressTool, BackAnalysis };

    // What the model did not do, each time the user asked for it.
    enum class Refusal {
        LockedTable,      // paste on a table that is not editable
        BlockDoesNotFit,  // the clipboard's block runs past the last row or column
        NotANumber,       // an edit gave a numeric cell a text that is no number
    };
    Q_ENUM(Refusal)

    struct Cell {
        QString text;
        bool bold = false;
        bool italic = false;
        std::optional<GridColour> foreground;  // empty: default text colour
        std::optional<GridColour> background;  // empty: the grid's background
    };

    explicit GridModel(QObject* parent = nullptr);
    ~GridModel() override;

    // --- shape ---------------------------------------------------------------------------------
    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    void setRows(int rows);  // keeps the cells that still fit
    void setCols(int cols);
    int fixedRows() const { return m_fixedRows; }
    int fixedCols() const { return m_fixedCols; }
    void setFixedRows(int n);
    void setFixedCols(int n);
    bool isFixed(int row, int col) const { return row < m_fixedRows || col < m_fixedCols; }
    bool contains(int row, int col) const {
        return row >= 0 && col >= 0 && row < m_rows && col < m_cols;
    }

    // --- cells (programmatic: no change notification) ------------------------------------------
    QString text(int row, int col) const;
    void setText(int row, int col, const QString& text);
    const Cell& cell(int row, int col) const;
    // Cell text = the number printed with a printf-style pattern, decimal comma ("%1.2f").
    void setCellNumber(int row, int col, const char* format, double value);
    void setCellInt(int row, int col, const char* format, long long value);
    // Cell text read as typed numbers are (ptbr::readGridNumber: thousands dots only in a valid
    // grouping, otherwise a dot is the decimal mark).
    double cellNumber(int row, int col) const;
    int cellInt(int row, int col) const;

    // --- row and column data, locks ------------------------------------------------------------
    int rowData(int row) const;
    void setRowData(int row, int value);
    int colData(int col) const;
    void setColData(int col, int value);
    // The cell cannot be edited in place: fixed, or its row or column carries the lock mark.
    bool isLocked(int row, int col) const;
    // Cells of a numeric column or row take only numbers (or nothing) from the editor, each kept
    // as acceptedText(); another text is refused and the cell keeps its previous text.
    void setColumnNumeric(int col, bool numeric);
    void setRowNumeric(int row, bool numeric);
    bool isNumericCell(int row, int col) const;
    // What a cell keeps of a text the user gives it (typed or pasted): in a numeric cell a number
    // becomes its decimal-comma text ("7.5" → "7,5"), so files and exports carry it in that form.
    QString acceptedText(int row, int col, const QString& text) const;

    // --- look ----------------------------------------------------------------------------------
    Align columnAlignment(int col) const;
    void setColumnAlignment(int col, Align a);  // the column's cells and its header cells
    int columnWidth(int col) const;             // twips; -1 = the widget's default
    void setColumnWidth(int col, int twips);
    int rowHeight(int row) const;  // twips; -1 = the widget's default
    void setRowHeight(int row, int twips);
    // Style bits: 1 plain (bold and italic off), 2 bold, 4 italic, 8 text colour,
    // 16 background colour; 6 = bold italic, 9 = plain + text colour, 18 = bold + background...
    void formatCell(int row, int col, int style, GridColour colour = {});
    void setCellBackground(int row, int col, std::optional<GridColour> colour);
    void setCellForeground(int row, int col, std::optional<GridColour> colour);
    // Background of the non-fixed cells without a colour of their own (white unless set).
    GridColour background() const { return m_background; }
    void setBackground(GridColour c);

    // --- highlighted row -----------------------------------------------------------------------
    int highlightedRow() const { return m_highlightedRow; }
    // Paints the row's cells with the highlight colour, gives the previous row its normal
    // background back and makes the row current (keeping the column). 0 only removes it.
    void highlightRow(int row);

    // --- current cell and selection ------------------------------------------------------------
    int currentRow() const { return m_row; }
    int currentCol() const { return m_col; }
    int selectionEndRow() const { return m_rowSel; }
    int selectionEndCol() const { return m_colSel; }
    struct Range {
        int top = 0, left = 0, bottom = 0, right = 0;
        bool contains(int r, int c) const {
            return r >= top && r <= bottom && c >= left && c <= right;
        }
        int rowCount() const { return bottom - top + 1; }
        int colCount() const { return right - left + 1; }
    };
    Range selection() const;             // normalised rectangle of current cell and selection end
    bool hasMultiCellSelection() const;  // "the grid shows a selection highlight"
    // Moves the current cell (committing an open edit first) and collapses the selection.
    void setCurrentCell(int row, int col);
    // Current cell = (row, col), selection end = (rowSel, colSel).
    void setSelection(int row, int col, int rowSel, int colSel);
    void extendSelection(int rowSel, int colSel);
    void selectAll();  // (0, 0) to the last row and column
    // Mouse press on a cell: a header cell selects its whole column (fixed row), whole row
    // (fixed column) or everything (corner); `extend` (Shift or a drag) moves the selection end.
    void pressCell(int row, int col, bool extend);
    // Right-button press: a press outside the selection first selects the cell under the mouse.
    void rightPressCell(int row, int col);
    bool isInsideSelection(int row, int col) const;
    // Arrow keys: move the current cell by (dr, dc) among the non-fixed cells.
    void moveCurrent(int dr, int dc, bool extend);

    // --- table operations ----------------------------------------------------------------------
    // Mode 0: rows from 0, columns from 0; mode 1: rows from the first non-fixed, columns from 0;
    // mode 2: rows and columns from the first non-fixed. Row data of those rows = 0; no row is
    // highlighted afterwards.
    void clearTable(int mode);
    void clearColumn(int col);        // every non-fixed row of the column emptied
    double sumColumn(int col) const;  // sum of cellNumber over the non-fixed rows
    // Rows + 1; the rows below `row` move down one (text, looks, row data); the new row is empty.
    void insertRowAfter(int row);
    // The rows below `row` move up one; rows - 1. Fixed rows are never deleted.
    void deleteRow(int row);
    // Every non-fixed cell, row by row and column by column, each followed by ";"; the column
    // `skipColumn` contributes only the ";" (-1: none skipped).
    QString exportDelimited(int skipColumn = -1) const;
    // Cells of a range: a tab between cells, a carriage return between rows.
    QString rangeText(const Range& r) const;

    // --- user commands -------------------------------------------------------------------------
    bool isEditable() const { return m_editable; }
    void setEditable(bool e) { m_editable = e; }
    bool isCopyEnabled() const { return m_copyEnabled; }
    void setCopyEnabled(bool e) { m_copyEnabled = e; }
    void copy();   // the selection's range text to the clipboard
    void paste();  // from the clipboard; refused on a locked table or when it does not fit
    void deleteSelection();  // Delete key

    // Not owned; none set: an in-memory clipboard of the model's own.
    void setClipboard(GridClipboard* c) { m_clipboard = c; }
    GridClipboard* clipboard() const;

    void setProgram(Program p) { m_program = p; }
    Program program() const { return m_program; }

    // --- keyboard and the in-place edit --------------------------------------------------------
    // A key pressed while the grid has the focus. Returns true when the grid used it (the widget
    // then swallows the event).
    bool gridKey(Key key, const QString& text = {});
    // A key pressed in the open editor that leaves it (Enter, Tab, Shift+Tab, Escape): Enter and
    // Tab commit and move, Escape restores the text from before the edit. Returns true if used.
    bool editorKey(Key key);
    // Double-click: a cell that can be edited in place opens with its text, all selected.
    bool doubleClick(int row, int col);
    bool canStartEdit() const;  // editable and the current cell is neither fixed nor locked

    bool isEditing() const { return m_editing; }
    int editRow() const { return m_editRow; }
    int editCol() const { return m_editCol; }
    QString editText() const { return m_editText; }
    // The widget's editor reports its text; the model commits what it was told last.
    void setEditText(const QString& t) {
        m_editText = t;
        m_editSelectAll = false;
    }
    QString textBeforeEdit() const { return m_textBeforeEdit; }
    bool editSelectsAll() const { return m_editSelectAll; }  // all text selected (Space)
    // The editor's alignment: centred, except over a left-aligned cell.
    Align editAlignment() const;
    // A stand-in for typing into the editor (caret at the end): replaces the text when all of it
    // is selected, appends otherwise.
    void editorType(const QString& chars);
    // Closes the edit: when its text differs from the cell's, the cell takes it and changed() is
    // emitted. Called on focus loss, on leaving the cell and on scrolling. Returns true on change.
    bool commitEdit();
    void cancelEdit();  // Escape: the text from before the edit is put back, then committed

  signals:
    void changed();  // one per user change (command 7424)
    void updated();  // something visible changed (cells, looks, shape, current cell)
    void currentCellChanged(int row, int col);
    void editingChanged(bool editing);  // an edit opened or closed
    void refused(GridModel::Refusal refusal);

  private:
    Cell& cellRef(int row, int col);
    void startEdit(const QString& text, bool selectAll);
    void enterMove();
    void tabMove(bool back);
    void notifyUser() { emit changed(); }
    void touch() { emit updated(); }
    void resizeStorage(int rows, int cols);
    void clampCurrent();

    int m_rows = 2, m_cols = 2, m_fixedRows = 1, m_fixedCols = 1;
    QVector<Cell> m_cells;
    QVector<int> m_rowData, m_colData, m_rowHeight, m_colWidth;
    QVector<Align> m_colAlign;
    QVector<bool> m_numericCols, m_numericRows;
    GridColour m_background = White;
    int m_highlightedRow = 0;
    int m_row = 1, m_col = 1, m_rowSel = 1, m_colSel = 1;
    bool m_editable = true, m_copyEnabled = true;
    Program m_program = Program::Design;
    GridClipboard* m_clipboard = nullptr;
    std::unique_ptr<MemoryClipboard> m_ownClipboard;

    bool m_editing = false, m_editSelectAll = false;
    int m_editRow = -1, m_editCol = -1;
    QString m_editText, m_textBeforeEdit;
    std::optional<GridColour> m_savedCellColour;
};
