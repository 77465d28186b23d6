#pragma once
// GridModel: the suite's spreadsheet-like grid without widgets, the one object the programs and
// CTabela hold. It is built from three parts:
//   - GridCells (its base, grid_cells.h): what the table holds and how it looks;
//   - GridSelection and GridEdit (grid_selection.h, grid_edit.h): where the user is and the
//     in-place edit while it is open;
//   - here: the table operations that move or reshape rows (the current cell and an open edit
//     follow), the user's commands (copy, paste, Delete) and the keyboard's state machine (start
//     an edit by typing, Space, Backspace or a double-click; commit; Esc), so the keyboard rules
//     can be tested without a screen.
// CTabela only paints a GridModel and forwards keys and mouse to it.
//
// The model says nothing to the user: what it refuses (a paste on a locked table, a block that
// does not fit, a text that is not a number) it reports with refused(), and the model's owner
// words it through its Prompter (SayGridRefusals, grid_messages.h).
//
// Indices always include the fixed rows and columns (row 0 is the first header row).
// `changed()` is emitted once per change made by the user (an edit committed with a different
// text, Delete, paste) and never for programmatic calls; it stands for the grid's command 7424.

#include "grid/grid_cells.h"
#include "grid/grid_edit.h"
#include "grid/grid_selection.h"

#include <QString>
#include <memory>
#include <optional>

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

class GridModel : public GridCells {
    Q_OBJECT
  public:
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

    explicit GridModel(QObject* parent = nullptr);
    ~GridModel() override;

    // --- shape and row operations --------------------------------------------------------------
    void setRows(int rows);  // keeps the cells that still fit
    void setCols(int cols);
    void setFixedRows(int n);
    void setFixedCols(int n);
    // Paints the row's cells with the highlight colour, gives the previous row its normal
    // background back and makes the row current (keeping the column). 0 only removes it.
    void highlightRow(int row);
    // Mode 0: rows from 0, columns from 0; mode 1: rows from the first non-fixed, columns from 0;
    // mode 2: rows and columns from the first non-fixed. Row data of those rows = 0; no row is
    // highlighted afterwards.
    void clearTable(int mode);
    // Rows + 1; the rows below `row` move down one (text, looks, row data); the new row is empty.
    void insertRowAfter(int row);
    // The rows below `row` move up one; rows - 1. Fixed rows are never deleted.
    void deleteRow(int row);

    // --- current cell and selection ------------------------------------------------------------
    int currentRow() const { return m_selection.row(); }
    int currentCol() const { return m_selection.col(); }
    int selectionEndRow() const { return m_selection.endRow(); }
    int selectionEndCol() const { return m_selection.endCol(); }
    Range selection() const { return m_selection.range(); }
    bool hasMultiCellSelection() const { return m_selection.isMultiCell(); }  // a highlight shows
    bool isInsideSelection(int row, int col) const {
        return m_selection.isInside(shape(), row, col);
    }
    // Moves the current cell (committing an open edit first) and collapses the selection.
    void setCurrentCell(int row, int col);
    // Current cell = (row, col), selection end = (rowSel, colSel).
    void setSelection(int row, int col, int rowSel, int colSel);
    void extendSelection(int rowSel, int colSel);
    void selectAll();  // (0, 0) to the last row and column
    // A mouse press on a cell (GridSelection::press); `extend`: Shift or a drag.
    void pressCell(int row, int col, bool extend);
    // Right-button press: a press outside the selection first selects the cell under the mouse.
    void rightPressCell(int row, int col);
    // Arrow keys: move the current cell by (dr, dc) among the non-fixed cells.
    void moveCurrent(int dr, int dc, bool extend);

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

    bool isEditing() const { return m_edit.open; }
    const GridEdit& edit() const { return m_edit; }  // the open edit (closed: open false)
    // The widget's editor reports its text; the model commits what it was told last.
    void setEditText(const QString& t) {
        m_edit.text = t;
        m_edit.selectsAll = false;
    }
    // A stand-in for typing into the editor (GridEdit::type).
    void editorType(const QString& chars) { m_edit.type(chars); }
    // Closes the edit: when its text differs from the cell's, the cell takes it and changed() is
    // emitted. Called on focus loss, on leaving the cell and on scrolling. Returns true on change.
    bool commitEdit();
    void cancelEdit();  // Escape: the text from before the edit is put back, then committed

  signals:
    void changed();  // one per user change (command 7424)
    void currentCellChanged(int row, int col);
    void editingChanged(bool editing);  // an edit opened or closed
    void refused(GridModel::Refusal refusal);

  private:
    void move(const GridMove& m);
    void clampSelection();
    void startEdit(const QString& text, bool selectAll);

    GridSelection m_selection;
    GridEdit m_edit;
    bool m_editable = true, m_copyEnabled = true;
    Program m_program = Program::Design;
    GridClipboard* m_clipboard = nullptr;
    std::unique_ptr<MemoryClipboard> m_ownClipboard;
};
