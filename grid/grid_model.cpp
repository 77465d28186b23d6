#include "grid/grid_model.h"

#include "common/ptbr.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
const GridModel::Cell kEmptyCell{};
}

GridModel::GridModel(QObject* parent) : QObject(parent) { resizeStorage(m_rows, m_cols); }

GridModel::~GridModel() = default;

// --- shape -------------------------------------------------------------------------------------

void GridModel::resizeStorage(int rows, int cols) {
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    QVector<Cell> cells(static_cast<qsizetype>(rows) * cols);
    const int keepR = std::min(rows, m_rows), keepC = std::min(cols, m_cols);
    if (!m_cells.isEmpty())
        for (int r = 0; r < keepR; ++r)
            for (int c = 0; c < keepC; ++c)
                cells[r * cols + c] = std::move(m_cells[r * m_cols + c]);
    m_cells = std::move(cells);
    m_rowData.resize(rows, 0);
    m_rowHeight.resize(rows, -1);
    m_colData.resize(cols, 0);
    m_colWidth.resize(cols, -1);
    m_colAlign.resize(cols, Align::General);
    m_rows = rows;
    m_cols = cols;
    m_fixedRows = std::min(m_fixedRows, rows);
    m_fixedCols = std::min(m_fixedCols, cols);
    if (m_highlightedRow >= rows) m_highlightedRow = 0;
    clampCurrent();
}

void GridModel::clampCurrent() {
    auto clamp = [](int v, int lo, int hi) {
        return hi < lo ? std::max(hi, 0) : std::clamp(v, lo, hi);
    };
    const int r = clamp(m_row, m_fixedRows, m_rows - 1), c = clamp(m_col, m_fixedCols, m_cols - 1);
    m_rowSel = clamp(m_rowSel, m_fixedRows, m_rows - 1);
    m_colSel = clamp(m_colSel, m_fixedCols, m_cols - 1);
    if (r != m_row || c != m_col) {
        m_row = r;
        m_col = c;
        emit currentCellChanged(m_row, m_col);
    }
}

void GridModel::setRows(int rows) {
    commitEdit();
    resizeStorage(rows, m_cols);
    touch();
}

void GridModel::setCols(int cols) {
    commitEdit();
    resizeStorage(m_rows, cols);
    touch();
}

void GridModel::setFixedRows(int n) {
    m_fixedRows = std::clamp(n, 0, m_rows);
    clampCurrent();
    touch();
}

void GridModel::setFixedCols(int n) {
    m_fixedCols = std::clamp(n, 0, m_cols);
    clampCurrent();
    touch();
}

// --- cells -------------------------------------------------------------------------------------

const GridModel::Cell& GridModel::cell(int row, int col) const {
    return contains(row, col) ? m_cells[row * m_cols + col] : kEmptyCell;
}

GridModel::Cell& GridModel::cellRef(int row, int col) { return m_cells[row * m_cols + col]; }

QString GridModel::text(int row, int col) const { return cell(row, col).text; }

void GridModel::setText(int row, int col, const QString& text) {
    if (!contains(row, col)) return;
    cellRef(row, col).text = text;
    touch();
}

void GridModel::setCellNumber(int row, int col, const char* format, double value) {
    setText(row, col, ptbr::format(format, value));
}

void GridModel::setCellInt(int row, int col, const char* format, long long value) {
    setText(row, col, ptbr::formatInt(format, value));
}

double GridModel::cellNumber(int row, int col) const {
    return ptbr::parseGridNumber(text(row, col));
}

int GridModel::cellInt(int row, int col) const {
    if (const std::optional<double> v = ptbr::readGridNumber(text(row, col)))
        return static_cast<int>(std::clamp(std::trunc(*v), double(INT32_MIN), double(INT32_MAX)));
    QString t = text(row, col);
    t.remove(u'.');
    return ptbr::parseInt(t);
}

// --- data and locks ----------------------------------------------------------------------------

int GridModel::rowData(int row) const { return row >= 0 && row < m_rows ? m_rowData[row] : 0; }
void GridModel::setRowData(int row, int value) {
    if (row >= 0 && row < m_rows) m_rowData[row] = value;
}
int GridModel::colData(int col) const { return col >= 0 && col < m_cols ? m_colData[col] : 0; }
void GridModel::setColData(int col, int value) {
    if (col >= 0 && col < m_cols) m_colData[col] = value;
}

bool GridModel::isLocked(int row, int col) const {
    return isFixed(row, col) || rowData(row) == LockMark || colData(col) == LockMark;
}

// --- look --------------------------------------------------------------------------------------

GridModel::Align GridModel::columnAlignment(int col) const {
    return col >= 0 && col < m_cols ? m_colAlign[col] : Align::General;
}
void GridModel::setColumnAlignment(int col, Align a) {
    if (col < 0 || col >= m_cols) return;
    m_colAlign[col] = a;
    touch();
}
int GridModel::columnWidth(int col) const {
    return col >= 0 && col < m_cols ? m_colWidth[col] : -1;
}
void GridModel::setColumnWidth(int col, int twips) {
    if (col < 0 || col >= m_cols) return;
    m_colWidth[col] = twips;
    touch();
}
int GridModel::rowHeight(int row) const { return row >= 0 && row < m_rows ? m_rowHeight[row] : -1; }
void GridModel::setRowHeight(int row, int twips) {
    if (row < 0 || row >= m_rows) return;
    m_rowHeight[row] = twips;
    touch();
}

void GridModel::formatCell(int row, int col, int style, GridColour colour) {
    if (!contains(row, col)) return;
    Cell& c = cellRef(row, col);
    if (style & 1) c.bold = c.italic = false;
    if (style & 2) c.bold = true;
    if (style & 4) c.italic = true;
    if (style & 8) c.foreground = colour;
    if (style & 16) c.background = colour;
    touch();
}

void GridModel::setCellBackground(int row, int col, std::optional<GridColour> colour) {
    if (!contains(row, col)) return;
    cellRef(row, col).background = colour;
    touch();
}

void GridModel::setCellForeground(int row, int col, std::optional<GridColour> colour) {
    if (!contains(row, col)) return;
    cellRef(row, col).foreground = colour;
    touch();
}

void GridModel::setBackground(GridColour c) {
    m_background = c;
    touch();
}

void GridModel::highlightRow(int row) {
    if (row == m_highlightedRow || row < 0 || row >= m_rows) return;
    // The old row gets the grid's normal background back rather than a hard white, so a table
    // with its own background colour is not left with a white stripe.
    // Every cell of the row, its header cells too, so the row's number shows the mark as well.
    if (m_highlightedRow > 0 && m_highlightedRow < m_rows)
        for (int c = 0; c < m_cols; ++c) cellRef(m_highlightedRow, c).background.reset();
    m_highlightedRow = row;
    if (row > 0) {
        for (int c = 0; c < m_cols; ++c) cellRef(row, c).background = HighlightColour;
        setCurrentCell(row, m_col);
    }
    touch();
}

// --- current cell and selection ----------------------------------------------------------------

GridModel::Range GridModel::selection() const {
    return {std::min(m_row, m_rowSel), std::min(m_col, m_colSel), std::max(m_row, m_rowSel),
            std::max(m_col, m_colSel)};
}

bool GridModel::hasMultiCellSelection() const { return m_row != m_rowSel || m_col != m_colSel; }

void GridModel::setCurrentCell(int row, int col) { setSelection(row, col, row, col); }

void GridModel::setSelection(int row, int col, int rowSel, int colSel) {
    if (!contains(row, col)) return;
    if (m_editing && (row != m_editRow || col != m_editCol)) commitEdit();
    const bool moved = row != m_row || col != m_col;
    m_row = row;
    m_col = col;
    m_rowSel = std::clamp(rowSel, 0, m_rows - 1);
    m_colSel = std::clamp(colSel, 0, m_cols - 1);
    if (moved) emit currentCellChanged(m_row, m_col);
    touch();
}

void GridModel::extendSelection(int rowSel, int colSel) {
    if (!contains(rowSel, colSel)) return;
    if (m_editing) commitEdit();
    m_rowSel = rowSel;
    m_colSel = colSel;
    touch();
}

void GridModel::selectAll() {
    if (m_rows == 0 || m_cols == 0) return;
    setSelection(0, 0, m_rows - 1, m_cols - 1);
}

void GridModel::pressCell(int row, int col, bool extend) {
    if (!contains(row, col)) return;
    const bool headRow = row < m_fixedRows, headCol = col < m_fixedCols;
    const int firstR = std::min(m_fixedRows, m_rows - 1),
              firstC = std::min(m_fixedCols, m_cols - 1);
    if (headRow && headCol) {
        setSelection(firstR, firstC, m_rows - 1, m_cols - 1);
    } else if (headRow) {  // a column header: the whole column
        const int from = extend ? m_col : col;
        setSelection(firstR, from, m_rows - 1, col);
    } else if (headCol) {  // a row header: the whole row
        const int from = extend ? m_row : row;
        setSelection(from, firstC, row, m_cols - 1);
    } else if (extend) {
        extendSelection(row, col);
    } else {
        setCurrentCell(row, col);
    }
}

bool GridModel::isInsideSelection(int row, int col) const {
    const Range s = selection();
    if (s.contains(row, col)) return true;
    const bool wholeCols = s.top <= m_fixedRows && s.bottom == m_rows - 1;
    const bool wholeRows = s.left <= m_fixedCols && s.right == m_cols - 1;
    if (row < m_fixedRows && wholeCols && col >= s.left && col <= s.right) return true;
    if (col < m_fixedCols && wholeRows && row >= s.top && row <= s.bottom) return true;
    return false;
}

void GridModel::rightPressCell(int row, int col) {
    if (!isInsideSelection(row, col)) pressCell(row, col, false);
}

void GridModel::moveCurrent(int dr, int dc, bool extend) {
    const int baseR = extend ? m_rowSel : m_row, baseC = extend ? m_colSel : m_col;
    const int r = std::clamp(baseR + dr, std::min(m_fixedRows, m_rows - 1), m_rows - 1);
    const int c = std::clamp(baseC + dc, std::min(m_fixedCols, m_cols - 1), m_cols - 1);
    if (extend)
        extendSelection(r, c);
    else
        setCurrentCell(r, c);
}

// --- table operations --------------------------------------------------------------------------

void GridModel::clearTable(int mode) {
    commitEdit();
    const int r0 = mode == 0 ? 0 : m_fixedRows, c0 = mode < 2 ? 0 : m_fixedCols;
    for (int r = r0; r < m_rows; ++r) {
        m_rowData[r] = 0;
        for (int c = c0; c < m_cols; ++c) cellRef(r, c).text.clear();
    }
    highlightRow(0);
    touch();
}

void GridModel::clearColumn(int col) {
    if (col < 0 || col >= m_cols) return;
    for (int r = m_fixedRows; r < m_rows; ++r) cellRef(r, col).text.clear();
    touch();
}

double GridModel::sumColumn(int col) const {
    double sum = 0;
    for (int r = m_fixedRows; r < m_rows; ++r) sum += cellNumber(r, col);
    return sum;
}

void GridModel::insertRowAfter(int row) {
    if (row < 0 || row >= m_rows) return;
    commitEdit();
    resizeStorage(m_rows + 1, m_cols);
    for (int r = m_rows - 1; r > row + 1; --r) {
        for (int c = 0; c < m_cols; ++c) cellRef(r, c) = std::move(cellRef(r - 1, c));
        m_rowData[r] = m_rowData[r - 1];
        m_rowHeight[r] = m_rowHeight[r - 1];
    }
    for (int c = 0; c < m_cols; ++c) cellRef(row + 1, c) = Cell{};
    m_rowData[row + 1] = 0;
    m_rowHeight[row + 1] = -1;
    // The highlight and the current cell stay on the rows they were on.
    if (m_highlightedRow > row) ++m_highlightedRow;
    if (m_row > row) ++m_row;
    if (m_rowSel > row) ++m_rowSel;
    touch();
}

void GridModel::deleteRow(int row) {
    if (row < m_fixedRows || row >= m_rows) return;
    commitEdit();
    for (int r = row; r < m_rows - 1; ++r) {
        for (int c = 0; c < m_cols; ++c) cellRef(r, c) = std::move(cellRef(r + 1, c));
        m_rowData[r] = m_rowData[r + 1];
        m_rowHeight[r] = m_rowHeight[r + 1];
    }
    if (m_highlightedRow == row)
        m_highlightedRow = 0;
    else if (m_highlightedRow > row)
        --m_highlightedRow;
    if (m_row > row) --m_row;
    if (m_rowSel > row) --m_rowSel;
    resizeStorage(m_rows - 1, m_cols);
    touch();
}

QString GridModel::exportDelimited(int skipColumn) const {
    QString out;
    for (int r = m_fixedRows; r < m_rows; ++r)
        for (int c = m_fixedCols; c < m_cols; ++c) {
            if (c != skipColumn) out += text(r, c);
            out += u';';
        }
    return out;
}

QString GridModel::rangeText(const Range& range) const {
    QString out;
    for (int r = range.top; r <= range.bottom; ++r) {
        if (r > range.top) out += u'\r';
        for (int c = range.left; c <= range.right; ++c) {
            if (c > range.left) out += u'\t';
            out += text(r, c);
        }
    }
    return out;
}

// --- user commands -----------------------------------------------------------------------------

GridClipboard* GridModel::clipboard() const {
    if (m_clipboard) return m_clipboard;
    if (!m_ownClipboard)
        const_cast<GridModel*>(this)->m_ownClipboard = std::make_unique<MemoryClipboard>();
    return m_ownClipboard.get();
}

void GridModel::setColumnNumeric(int col, bool numeric) {
    if (col < 0) return;
    if (m_numericCols.size() <= col) m_numericCols.resize(col + 1, false);
    m_numericCols[col] = numeric;
}

void GridModel::setRowNumeric(int row, bool numeric) {
    if (row < 0) return;
    if (m_numericRows.size() <= row) m_numericRows.resize(row + 1, false);
    m_numericRows[row] = numeric;
}

QString GridModel::acceptedText(int row, int col, const QString& text) const {
    if (!isNumericCell(row, col)) return text;
    return ptbr::canonicalGridNumber(text).value_or(text);
}

bool GridModel::isNumericCell(int row, int col) const {
    return (col >= 0 && col < m_numericCols.size() && m_numericCols[col]) ||
           (row >= 0 && row < m_numericRows.size() && m_numericRows[row]);
}

void GridModel::copy() { clipboard()->setText(rangeText(selection())); }

void GridModel::paste() {
    if (!m_editable) {
        emit refused(Refusal::LockedTable);
        return;
    }
    commitEdit();
    const std::optional<QString> clip = clipboard()->text();
    if (!clip) return;
    // Spreadsheets on this platform end rows with LF, on others with CR LF; the grid's own
    // copies use CR. All three mark a row end.
    QString t = *clip;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    t.replace(u'\n', u'\r');
    while (t.endsWith(u'\r')) t.chop(1);
    const int lines = static_cast<int>(t.count(u'\r')) + 1;
    const int columns = static_cast<int>(t.count(u'\t')) / lines + 1;
    const int top = std::min(m_row, m_rowSel), left = std::min(m_col, m_colSel);
    if (left + columns > m_cols || top + lines > m_rows) {
        emit refused(Refusal::BlockDoesNotFit);
        return;
    }
    setSelection(top, left, top + lines - 1, left + columns - 1);
    // The whole block is written, a short line leaving the rest of its row empty.
    const QStringList rowsText = t.split(u'\r');
    for (int i = 0; i < lines; ++i) {
        const QStringList fields = rowsText[i].split(u'\t');
        for (int j = 0; j < columns; ++j)
            cellRef(top + i, left + j).text =
                acceptedText(top + i, left + j, j < fields.size() ? fields[j] : QString());
    }
    touch();
    notifyUser();
}

void GridModel::deleteSelection() {
    if (!m_editable) return;
    commitEdit();
    const Range r = hasMultiCellSelection() ? selection() : Range{m_row, m_col, m_row, m_col};
    // Locked and header cells keep their text: they cannot be typed back in.
    int emptied = 0;
    for (int row = r.top; row <= r.bottom; ++row)
        for (int col = r.left; col <= r.right; ++col)
            if (contains(row, col) && !isLocked(row, col)) {
                cellRef(row, col).text.clear();
                ++emptied;
            }
    if (emptied == 0) return;
    touch();
    notifyUser();
}
