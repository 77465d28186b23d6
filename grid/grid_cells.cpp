/*
 * Keeps the table as one row-major vector, cell (row, col) at row * cols + col, beside per-row and
 * per-column lists that resizeCells holds at the table's length. Inserting or removing a row is a
 * resizeCells plus a shift of rows, so the cells, those lists and m_shape must change together.
 * The public text and look setters emit updated() themselves; the protected shape, clearing and
 * highlight operations leave that to their caller.
 */
#include "grid/grid_cells.h"

#include "common/ptbr.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
// Has static lifetime because cell() returns a reference to it for positions outside the table.
const GridCells::Cell kEmptyCell{};

// An entry of a per-row or per-column list, or `outside` beyond it.
template <typename T>
T EntryOr(const QVector<T>& list, int i, T outside) {
    return i >= 0 && i < list.size() ? list[i] : outside;
}

// False when `i` lies beyond the list.
template <typename T>
bool StoreEntry(QVector<T>& list, int i, T value) {
    if (i < 0 || i >= list.size()) return false;
    list[i] = value;
    return true;
}
}  // namespace

GridCells::GridCells(QObject* parent) : QObject(parent) { resizeCells(m_shape.rows, m_shape.cols); }

// --- shape -------------------------------------------------------------------------------------

void GridCells::resizeCells(int rows, int cols) {
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    QVector<Cell> cells(static_cast<qsizetype>(rows) * cols);
    const int keepR = std::min(rows, m_shape.rows), keepC = std::min(cols, m_shape.cols);
    // The constructor gets here with m_shape already saying 2 by 2 but m_cells still empty;
    // without this test the loop would read cells that do not exist.
    if (!m_cells.isEmpty())
        for (int r = 0; r < keepR; ++r)
            for (int c = 0; c < keepC; ++c)
                cells[r * cols + c] = std::move(m_cells[r * m_shape.cols + c]);
    m_cells = std::move(cells);
    // Added rows and columns start with data 0 and size -1. The numeric marks are not resized, so
    // they outlast a shrink.
    m_rowData.resize(rows, 0);
    m_rowHeight.resize(rows, -1);
    m_colData.resize(cols, 0);
    m_colWidth.resize(cols, -1);
    m_colAlign.resize(cols, Align::General);
    m_shape.rows = rows;
    m_shape.cols = cols;
    m_shape.fixedRows = std::min(m_shape.fixedRows, rows);
    m_shape.fixedCols = std::min(m_shape.fixedCols, cols);
    if (m_highlightedRow >= rows) m_highlightedRow = 0;
}

void GridCells::setFixedCount(int fixedRows, int fixedCols) {
    m_shape.fixedRows = std::clamp(fixedRows, 0, m_shape.rows);
    m_shape.fixedCols = std::clamp(fixedCols, 0, m_shape.cols);
}

void GridCells::insertCellRow(int after) {
    resizeCells(m_shape.rows + 1, m_shape.cols);
    // Goes from the bottom up so no row is overwritten before it has moved: with 4 rows and after
    // = 1, row 3 moves to 4, then 2 to 3, and row 2 is emptied below. `after` is unchecked and
    // must lie between -1 and the old last row.
    for (int r = m_shape.rows - 1; r > after + 1; --r) {
        for (int c = 0; c < m_shape.cols; ++c) cellRef(r, c) = std::move(cellRef(r - 1, c));
        m_rowData[r] = m_rowData[r - 1];
        m_rowHeight[r] = m_rowHeight[r - 1];
    }
    for (int c = 0; c < m_shape.cols; ++c) cellRef(after + 1, c) = Cell{};
    m_rowData[after + 1] = 0;
    m_rowHeight[after + 1] = -1;
    // The highlight stays on the row it was on.
    if (m_highlightedRow > after) ++m_highlightedRow;
}

void GridCells::removeCellRow(int row) {
    for (int r = row; r < m_shape.rows - 1; ++r) {
        for (int c = 0; c < m_shape.cols; ++c) cellRef(r, c) = std::move(cellRef(r + 1, c));
        m_rowData[r] = m_rowData[r + 1];
        m_rowHeight[r] = m_rowHeight[r + 1];
    }
    // The highlight must move before resizeCells, which drops one beyond the last row. With 5
    // rows, row 4 highlighted and row 2 removed, it becomes 3 and survives the cut to 4 rows;
    // resizing first would reset it to 0.
    if (m_highlightedRow == row)
        m_highlightedRow = 0;
    else if (m_highlightedRow > row)
        --m_highlightedRow;
    resizeCells(m_shape.rows - 1, m_shape.cols);
}

// --- cells -------------------------------------------------------------------------------------

const GridCells::Cell& GridCells::cell(int row, int col) const {
    return contains(row, col) ? m_cells[row * m_shape.cols + col] : kEmptyCell;
}

// No bounds check, unlike cell(): callers test contains() or loop within m_shape.
GridCells::Cell& GridCells::cellRef(int row, int col) { return m_cells[row * m_shape.cols + col]; }

QString GridCells::text(int row, int col) const { return cell(row, col).text; }

void GridCells::setText(int row, int col, const QString& text) {
    if (!contains(row, col)) return;
    cellRef(row, col).text = text;
    touch();
}

void GridCells::setCellNumber(int row, int col, const char* format, double value) {
    setText(row, col, ptbr::format(format, value));
}

void GridCells::setCellInt(int row, int col, const char* format, long long value) {
    setText(row, col, ptbr::formatInt(format, value));
}

double GridCells::cellNumber(int row, int col) const {
    return ptbr::parseGridNumber(text(row, col));
}

int GridCells::cellInt(int row, int col) const {
    // Truncates toward zero (7.9 gives 7, -7.9 gives -7) and clamps before the cast, because
    // converting a double outside int's range is undefined; 3e9 gives INT32_MAX.
    if (const std::optional<double> v = ptbr::readGridNumber(text(row, col)))
        return static_cast<int>(std::clamp(std::trunc(*v), double(INT32_MIN), double(INT32_MAX)));
    QString t = text(row, col);
    t.remove(u'.');
    return ptbr::parseInt(t);
}

// --- data, locks and numeric cells -------------------------------------------------------------

// The per-row and per-column lists are as long as the table (resizeCells); the numeric marks
// grow as they are set.
int GridCells::rowData(int row) const { return EntryOr(m_rowData, row, 0); }
void GridCells::setRowData(int row, int value) { StoreEntry(m_rowData, row, value); }
int GridCells::colData(int col) const { return EntryOr(m_colData, col, 0); }
void GridCells::setColData(int col, int value) { StoreEntry(m_colData, col, value); }

bool GridCells::isLocked(int row, int col) const {
    // Beyond the last row or column the data reads as 0, so such a position counts as unlocked;
    // test contains() as well before writing, as emptyUnlockedCells does.
    return isFixed(row, col) || rowData(row) == LockMark || colData(col) == LockMark;
}

void GridCells::setColumnNumeric(int col, bool numeric) {
    if (col < 0) return;
    // Grows on demand, so a column can be marked before the table has it: marking column 5 on an
    // empty list makes six entries, the first five false.
    if (m_numericCols.size() <= col) m_numericCols.resize(col + 1, false);
    m_numericCols[col] = numeric;
}

void GridCells::setRowNumeric(int row, bool numeric) {
    if (row < 0) return;
    if (m_numericRows.size() <= row) m_numericRows.resize(row + 1, false);
    m_numericRows[row] = numeric;
}

bool GridCells::isNumericCell(int row, int col) const {
    return EntryOr(m_numericCols, col, false) || EntryOr(m_numericRows, row, false);
}

QString GridCells::acceptedText(int row, int col, const QString& text) const {
    if (!isNumericCell(row, col)) return text;
    // Text that is not a number comes back unchanged, so this call converts but does not validate.
    return ptbr::canonicalGridNumber(text).value_or(text);
}

// --- look --------------------------------------------------------------------------------------

GridCells::Align GridCells::columnAlignment(int col) const {
    return EntryOr(m_colAlign, col, Align::General);
}
void GridCells::setColumnAlignment(int col, Align a) {
    if (StoreEntry(m_colAlign, col, a)) touch();
}
int GridCells::columnWidth(int col) const { return EntryOr(m_colWidth, col, -1); }
void GridCells::setColumnWidth(int col, int twips) {
    if (StoreEntry(m_colWidth, col, twips)) touch();
}
int GridCells::rowHeight(int row) const { return EntryOr(m_rowHeight, row, -1); }
void GridCells::setRowHeight(int row, int twips) {
    if (StoreEntry(m_rowHeight, row, twips)) touch();
}

void GridCells::formatCell(int row, int col, int style, GridColour colour) {
    if (!contains(row, col)) return;
    Cell& c = cellRef(row, col);
    // Bit 1 is applied before bits 2 and 4, so style 3 on an italic cell leaves it bold only.
    // Attributes whose bits are absent stay as they were.
    if (style & 1) c.bold = c.italic = false;
    if (style & 2) c.bold = true;
    if (style & 4) c.italic = true;
    if (style & 8) c.foreground = colour;
    if (style & 16) c.background = colour;
    touch();
}

void GridCells::setCellBackground(int row, int col, std::optional<GridColour> colour) {
    if (!contains(row, col)) return;
    cellRef(row, col).background = colour;
    touch();
}

void GridCells::setCellForeground(int row, int col, std::optional<GridColour> colour) {
    if (!contains(row, col)) return;
    cellRef(row, col).foreground = colour;
    touch();
}

void GridCells::setBackground(GridColour c) {
    m_background = c;
    touch();
}

bool GridCells::paintHighlight(int row) {
    // Row 0 stands for no highlight: it passes this test only while some row is highlighted, and
    // then just removes that mark. Highlighting the same row again repaints nothing.
    if (row == m_highlightedRow || row < 0 || row >= m_shape.rows) return false;
    // The old row gets the grid's normal background back rather than a hard white, so a table
    // with its own background colour is not left with a white stripe.
    // Every cell of the row, its header cells too, so the row's number shows the mark as well.
    if (m_highlightedRow > 0 && m_highlightedRow < m_shape.rows)
        for (int c = 0; c < m_shape.cols; ++c) cellRef(m_highlightedRow, c).background.reset();
    m_highlightedRow = row;
    if (row > 0)
        for (int c = 0; c < m_shape.cols; ++c) cellRef(row, c).background = HighlightColour;
    return true;
}

// --- contents ----------------------------------------------------------------------------------

void GridCells::clearCells(int fromRow, int fromCol) {
    for (int r = fromRow; r < m_shape.rows; ++r) {
        // Clears the whole row's data even when fromCol is above 0, so a row's lock mark goes too;
        // column data, colours and styles stay.
        m_rowData[r] = 0;
        for (int c = fromCol; c < m_shape.cols; ++c) cellRef(r, c).text.clear();
    }
}

void GridCells::clearColumn(int col) {
    if (col < 0 || col >= m_shape.cols) return;
    for (int r = m_shape.fixedRows; r < m_shape.rows; ++r) cellRef(r, col).text.clear();
    touch();
}

int GridCells::emptyUnlockedCells(const Range& range) {
    // Locked and header cells keep their text: they cannot be typed back in.
    int emptied = 0;
    for (int row = range.top; row <= range.bottom; ++row)
        for (int col = range.left; col <= range.right; ++col)
            if (contains(row, col) && !isLocked(row, col)) {
                cellRef(row, col).text.clear();
                // Counts every cell that may be typed into, including those that were already
                // empty.
                ++emptied;
            }
    return emptied;
}

double GridCells::sumColumn(int col) const {
    double sum = 0;
    for (int r = m_shape.fixedRows; r < m_shape.rows; ++r) sum += cellNumber(r, col);
    return sum;
}

QString GridCells::exportDelimited(int skipColumn) const {
    QString out;
    for (int r = m_shape.fixedRows; r < m_shape.rows; ++r)
        for (int c = m_shape.fixedCols; c < m_shape.cols; ++c) {
            // `skipColumn` counts the fixed columns. With one fixed column and rows a, b and c, d,
            // skipping column 2 gives "a;;c;;"; nothing marks the end of a row.
            if (c != skipColumn) out += text(r, c);
            out += u';';
        }
    return out;
}

QString GridCells::rangeText(const Range& range) const {
    QString out;
    for (int r = range.top; r <= range.bottom; ++r) {
        // Separators go only between items, so a 2 by 2 range gives a, tab, b, return, c, tab, d.
        // Positions outside the table add empty text but keep their separators.
        if (r > range.top) out += u'\r';
        for (int c = range.left; c <= range.right; ++c) {
            if (c > range.left) out += u'\t';
            out += text(r, c);
        }
    }
    return out;
}
