/*
 * Works out where presses, arrows, Enter and Tab take the selection, and keeps its two corners in
 * step with the table. The gesture rules are const and return a GridMove; the caller applies it
 * with moveTo() or moveEnd(), and can close an edit in between. The corners are stored as placed
 * and range() sorts them on demand, so a selection may run up or left from the current cell. After
 * a row is inserted or removed the corners are shifted first, then clamp() fits them to the new
 * shape.
 */
#include "grid/grid_selection.h"

#include <algorithm>

GridRange GridSelection::range() const {
    return {std::min(m_row, m_endRow), std::min(m_col, m_endCol), std::max(m_row, m_endRow),
            std::max(m_col, m_endCol)};
}

bool GridSelection::isInside(const GridShape& shape, int row, int col) const {
    const GridRange s = range();
    if (s.contains(row, col)) return true;
    // With 4 rows, 1 of them fixed, rows 1 to 3 already make a whole column; starting at header
    // row 0 counts too.
    const bool wholeCols = s.top <= shape.fixedRows && s.bottom == shape.rows - 1;
    const bool wholeRows = s.left <= shape.fixedCols && s.right == shape.cols - 1;
    if (row < shape.fixedRows && wholeCols && col >= s.left && col <= s.right) return true;
    if (col < shape.fixedCols && wholeRows && row >= s.top && row <= s.bottom) return true;
    return false;
}

GridMove GridSelection::press(const GridShape& shape, int row, int col, bool extend) const {
    const bool headRow = row < shape.fixedRows, headCol = col < shape.fixedCols;
    // In a table with headers only, the first body row would lie past the end; min() falls back to
    // the last header row.
    const int firstR = std::min(shape.fixedRows, shape.rows - 1),
              firstC = std::min(shape.fixedCols, shape.cols - 1);
    if (headRow && headCol) return {false, firstR, firstC, shape.rows - 1, shape.cols - 1};
    // Extending from column 1 to heading 3 selects columns 1 to 3 over the body rows.
    if (headRow) return {false, firstR, extend ? m_col : col, shape.rows - 1, col};
    if (headCol) return {false, extend ? m_row : row, firstC, row, shape.cols - 1};
    return extend ? GridMove::endTo(row, col) : GridMove::to(row, col);
}

GridMove GridSelection::arrow(const GridShape& shape, int dr, int dc, bool extend) const {
    const int baseR = extend ? m_endRow : m_row, baseC = extend ? m_endCol : m_col;
    // std::clamp needs its low bound no higher than its high one; min() ensures that when there
    // are no body rows.
    const int r = std::clamp(baseR + dr, std::min(shape.fixedRows, shape.rows - 1), shape.rows - 1);
    const int c = std::clamp(baseC + dc, std::min(shape.fixedCols, shape.cols - 1), shape.cols - 1);
    return extend ? GridMove::endTo(r, c) : GridMove::to(r, c);
}

// With 4 by 4 cells and one fixed row and column, (3, 2) leads to (1, 3) and (3, 3) to (1, 1).
GridMove GridSelection::enter(const GridShape& shape) const {
    if (m_row + 1 < shape.rows) return GridMove::to(m_row + 1, m_col);
    if (m_col + 1 < shape.cols) return GridMove::to(shape.fixedRows, m_col + 1);
    return GridMove::to(shape.fixedRows, shape.fixedCols);
}

std::optional<GridMove> GridSelection::tab(const GridShape& shape, bool back) const {
    if (!back) {
        if (m_col + 1 < shape.cols) return GridMove::to(m_row, m_col + 1);
        if (m_row + 1 < shape.rows) return GridMove::to(m_row + 1, shape.fixedCols);
    } else {
        if (m_col - 1 >= shape.fixedCols) return GridMove::to(m_row, m_col - 1);
        if (m_row - 1 >= shape.fixedRows) return GridMove::to(m_row - 1, shape.cols - 1);
    }
    return std::nullopt;
}

bool GridSelection::moveTo(const GridShape& shape, int row, int col, int endRow, int endCol) {
    const bool moved = row != m_row || col != m_col;
    m_row = row;
    m_col = col;
    // Only the end is clamped; the caller has to pass a current cell that exists.
    m_endRow = std::clamp(endRow, 0, shape.rows - 1);
    m_endCol = std::clamp(endCol, 0, shape.cols - 1);
    return moved;
}

void GridSelection::moveEnd(int endRow, int endCol) {
    m_endRow = endRow;
    m_endCol = endCol;
}

bool GridSelection::clamp(const GridShape& shape) {
    // A table without body rows or columns leaves the cell on its last header.
    auto clamp = [](int v, int lo, int hi) {
        // With one row, and that one fixed, lo is 1 and hi is 0, giving 0. With no rows hi is -1
        // and the result is still 0.
        return hi < lo ? std::max(hi, 0) : std::clamp(v, lo, hi);
    };
    const int r = clamp(m_row, shape.fixedRows, shape.rows - 1),
              c = clamp(m_col, shape.fixedCols, shape.cols - 1);
    // The end is fitted before the early return, which looks at the current cell alone.
    m_endRow = clamp(m_endRow, shape.fixedRows, shape.rows - 1);
    m_endCol = clamp(m_endCol, shape.fixedCols, shape.cols - 1);
    if (r == m_row && c == m_col) return false;
    m_row = r;
    m_col = c;
    return true;
}

void GridSelection::rowInserted(int after) {
    // After inserting below row 2, a corner on row 2 stays and one on row 3 becomes 4.
    if (m_row > after) ++m_row;
    if (m_endRow > after) ++m_endRow;
}

void GridSelection::rowRemoved(int row) {
    if (m_row > row) --m_row;
    if (m_endRow > row) --m_endRow;
}
