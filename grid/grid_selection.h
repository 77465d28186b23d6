#pragma once
// GridSelection: where the user is in a grid (the current cell and the other corner of the
// selection) and the rules that move them over a table of a given shape: a header cell selects
// its whole column, row or everything; the arrows stop at the headers; Enter goes down and wraps
// to the next column, Tab goes right and wraps to the next row. It knows no cell contents; the
// rules only say where to go, and GridModel makes each move, closing an open edit first.

#include "grid/grid_cells.h"

#include <optional>

// Where a gesture takes the selection: the current cell moves there (the selection end with
// it), or, for Shift and drags, only the selection end moves.
struct GridMove {
    bool endOnly = false;
    int row = 0, col = 0;        // the new current cell (unused when endOnly)
    int endRow = 0, endCol = 0;  // the new selection end

    static GridMove to(int row, int col) { return {false, row, col, row, col}; }
    static GridMove endTo(int endRow, int endCol) { return {true, 0, 0, endRow, endCol}; }
};

class GridSelection {
  public:
    int row() const { return m_row; }
    int col() const { return m_col; }
    int endRow() const { return m_endRow; }
    int endCol() const { return m_endCol; }
    GridRange range() const;  // current cell and selection end, normalised
    bool isMultiCell() const { return m_row != m_endRow || m_col != m_endCol; }
    // Inside the range; a header cell of a whole-column or whole-row selection counts as inside.
    bool isInside(const GridShape& shape, int row, int col) const;

    // --- where the user's gestures go ----------------------------------------------------------
    // A mouse press on a cell: a header cell selects its whole column (fixed row), whole row
    // (fixed column) or everything (corner); `extend` (Shift or a drag) moves the end only.
    GridMove press(const GridShape& shape, int row, int col, bool extend) const;
    // An arrow key: (dr, dc) among the non-fixed cells.
    GridMove arrow(const GridShape& shape, int dr, int dc, bool extend) const;
    // Down; from the last row the first row of the next column; from the last cell the first.
    GridMove enter(const GridShape& shape) const;
    // Right (back: left), wrapping to the next (previous) row; none at the table's end.
    std::optional<GridMove> tab(const GridShape& shape, bool back) const;

    // --- the moves themselves ------------------------------------------------------------------
    // The current cell to (row, col), the end clamped into the table. True when the current
    // cell moved.
    bool moveTo(const GridShape& shape, int row, int col, int endRow, int endCol);
    void moveEnd(int endRow, int endCol);
    // Back among the non-fixed cells after the shape changed. True when the current cell moved.
    bool clamp(const GridShape& shape);
    // Rows below `after` moved down one, or the row `row` deleted: the cells stay on their rows.
    void rowInserted(int after);
    void rowRemoved(int row);

  private:
    int m_row = 1, m_col = 1, m_endRow = 1, m_endCol = 1;
};
