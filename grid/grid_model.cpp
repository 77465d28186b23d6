#include "grid/grid_model.h"

#include <algorithm>

GridModel::GridModel(QObject* parent) : GridCells(parent) {}

GridModel::~GridModel() = default;

// --- shape and row operations ------------------------------------------------------------------

void GridModel::clampSelection() {
    if (m_selection.clamp(shape())) emit currentCellChanged(currentRow(), currentCol());
}

void GridModel::setRows(int rows) {
    commitEdit();
    resizeCells(rows, cols());
    clampSelection();
    touch();
}

void GridModel::setCols(int cols) {
    commitEdit();
    resizeCells(rows(), cols);
    clampSelection();
    touch();
}

void GridModel::setFixedRows(int n) {
    setFixedCount(n, fixedCols());
    clampSelection();
    touch();
}

void GridModel::setFixedCols(int n) {
    setFixedCount(fixedRows(), n);
    clampSelection();
    touch();
}

void GridModel::highlightRow(int row) {
    if (!paintHighlight(row)) return;
    if (row > 0) setCurrentCell(row, currentCol());
    touch();
}

void GridModel::clearTable(int mode) {
    commitEdit();
    clearCells(mode == 0 ? 0 : fixedRows(), mode < 2 ? 0 : fixedCols());
    highlightRow(0);
    touch();
}

void GridModel::insertRowAfter(int row) {
    if (row < 0 || row >= rows()) return;
    commitEdit();
    insertCellRow(row);
    // The current cell stays on the row it was on.
    m_selection.rowInserted(row);
    clampSelection();
    touch();
}

void GridModel::deleteRow(int row) {
    if (row < fixedRows() || row >= rows()) return;
    commitEdit();
    removeCellRow(row);
    m_selection.rowRemoved(row);
    clampSelection();
    touch();
}

// --- current cell and selection ----------------------------------------------------------------

void GridModel::setCurrentCell(int row, int col) { setSelection(row, col, row, col); }

void GridModel::setSelection(int row, int col, int rowSel, int colSel) {
    if (!contains(row, col)) return;
    if (m_edit.open && (row != m_edit.row || col != m_edit.col)) commitEdit();
    if (m_selection.moveTo(shape(), row, col, rowSel, colSel))
        emit currentCellChanged(currentRow(), currentCol());
    touch();
}

void GridModel::extendSelection(int rowSel, int colSel) {
    if (!contains(rowSel, colSel)) return;
    if (m_edit.open) commitEdit();
    m_selection.moveEnd(rowSel, colSel);
    touch();
}

void GridModel::move(const GridMove& m) {
    if (m.endOnly)
        extendSelection(m.endRow, m.endCol);
    else
        setSelection(m.row, m.col, m.endRow, m.endCol);
}

void GridModel::selectAll() { setSelection(0, 0, rows() - 1, cols() - 1); }

void GridModel::pressCell(int row, int col, bool extend) {
    if (contains(row, col)) move(m_selection.press(shape(), row, col, extend));
}

void GridModel::rightPressCell(int row, int col) {
    if (!isInsideSelection(row, col)) pressCell(row, col, false);
}

void GridModel::moveCurrent(int dr, int dc, bool extend) {
    move(m_selection.arrow(shape(), dr, dc, extend));
}

// --- user commands -----------------------------------------------------------------------------

GridClipboard* GridModel::clipboard() const {
    if (m_clipboard) return m_clipboard;
    if (!m_ownClipboard)
        const_cast<GridModel*>(this)->m_ownClipboard = std::make_unique<MemoryClipboard>();
    return m_ownClipboard.get();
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
    const int top = selection().top, left = selection().left;
    if (left + columns > cols() || top + lines > rows()) {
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
    emit changed();
}

void GridModel::deleteSelection() {
    if (!m_editable) return;
    commitEdit();
    if (emptyUnlockedCells(selection()) == 0) return;
    touch();
    emit changed();
}
