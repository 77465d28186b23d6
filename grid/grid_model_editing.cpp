// GridModel's in-place editing and keyboard navigation.

#include "common/ptbr.h"
#include "grid/grid_model.h"

// --- keyboard and editing ----------------------------------------------------------------------

bool GridModel::canStartEdit() const {
    return m_editable && contains(m_row, m_col) && !isLocked(m_row, m_col);
}

void GridModel::startEdit(const QString& text, bool selectAll) {
    m_editing = true;
    m_editRow = m_row;
    m_editCol = m_col;
    Cell& c = cellRef(m_row, m_col);
    m_textBeforeEdit = c.text;
    m_savedCellColour = c.background;
    c.background = White;
    m_editText = text;
    m_editSelectAll = selectAll;
    emit editingChanged(true);
    touch();
}

GridModel::Align GridModel::editAlignment() const {
    return columnAlignment(m_editCol) == Align::Left ? Align::Left : Align::Center;
}

void GridModel::editorType(const QString& chars) {
    if (m_editSelectAll)
        m_editText = chars;
    else
        m_editText += chars;
    m_editSelectAll = false;
}

bool GridModel::commitEdit() {
    if (!m_editing) return false;
    QString t = m_editText;
    m_editing = false;
    m_editSelectAll = false;
    m_editText.clear();
    const int r = m_editRow, c = m_editCol;
    m_editRow = m_editCol = -1;
    bool changedText = false;
    bool notANumber = false;
    if (contains(r, c)) {
        Cell& cl = cellRef(r, c);
        cl.background = m_savedCellColour;
        t = acceptedText(r, c, t);
        notANumber = t != cl.text && isNumericCell(r, c) && !t.trimmed().isEmpty() &&
                     !ptbr::readGridNumber(t);
        if (t != cl.text && !notANumber) {
            cl.text = t;
            changedText = true;
        }
    }
    emit editingChanged(false);
    touch();
    if (notANumber) emit refused(Refusal::NotANumber);
    if (changedText) notifyUser();
    return changedText;
}

void GridModel::cancelEdit() {
    if (!m_editing) return;
    m_editText = m_textBeforeEdit;
    commitEdit();
}

void GridModel::enterMove() {
    if (m_row + 1 < m_rows)
        setCurrentCell(m_row + 1, m_col);
    else if (m_col + 1 < m_cols)
        setCurrentCell(m_fixedRows, m_col + 1);
    else
        setCurrentCell(m_fixedRows, m_fixedCols);
}

void GridModel::tabMove(bool back) {
    if (!back) {
        if (m_col + 1 < m_cols)
            setCurrentCell(m_row, m_col + 1);
        else if (m_row + 1 < m_rows)
            setCurrentCell(m_row + 1, m_fixedCols);
    } else {
        if (m_col - 1 >= m_fixedCols)
            setCurrentCell(m_row, m_col - 1);
        else if (m_row - 1 >= m_fixedRows)
            setCurrentCell(m_row - 1, m_cols - 1);
    }
}

bool GridModel::gridKey(Key key, const QString& text) {
    if (m_rows <= m_fixedRows || m_cols <= m_fixedCols) return false;
    if (!m_editable) {
        if (key == Key::CopyKey && m_copyEnabled) {
            copy();
            return true;
        }
        return false;
    }
    if (m_editing) commitEdit();
    switch (key) {
        case Key::Character:
            if (!canStartEdit() || text.isEmpty()) return false;
            // The character goes to the fresh editor, so it replaces the cell's text.
            startEdit(text, false);
            return true;
        case Key::Space:
            if (!canStartEdit()) return false;
            startEdit(this->text(m_row, m_col), true);
            return true;
        case Key::Backspace:
            if (!canStartEdit()) return false;
            startEdit(this->text(m_row, m_col).chopped(this->text(m_row, m_col).isEmpty() ? 0 : 1),
                      false);
            return true;
        case Key::Tab:
        case Key::BackTab:
            tabMove(key == Key::BackTab);
            return true;
        case Key::Enter:
            enterMove();
            return true;
        case Key::Delete:
            deleteSelection();
            return true;
        case Key::CopyKey:
            if (m_copyEnabled) copy();
            return true;
        case Key::PasteKey:
            if (m_copyEnabled) paste();
            return true;
        case Key::Escape:
            return false;
    }
    return false;
}

bool GridModel::editorKey(Key key) {
    if (!m_editing) return false;
    switch (key) {
        case Key::Enter:
        case Key::Tab:
        case Key::BackTab:
            commitEdit();
            return gridKey(key);
        case Key::Escape:
            cancelEdit();
            return true;
        default:
            return false;
    }
}

bool GridModel::doubleClick(int row, int col) {
    if (!contains(row, col) || isFixed(row, col)) return false;
    setCurrentCell(row, col);
    if (!canStartEdit()) return false;
    startEdit(text(row, col), true);
    return true;
}
