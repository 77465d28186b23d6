// GridModel's in-place editing and keyboard navigation.

#include "common/ptbr.h"
#include "grid/grid_model.h"

#include <utility>

// --- keyboard and editing ----------------------------------------------------------------------

bool GridModel::canStartEdit() const {
    return m_editable && contains(currentRow(), currentCol()) &&
           !isLocked(currentRow(), currentCol());
}

void GridModel::startEdit(const QString& text, bool selectAll) {
    Cell& c = cellRef(currentRow(), currentCol());
    m_edit = {true, selectAll, currentRow(), currentCol(), text, c.text, c.background};
    c.background = White;
    emit editingChanged(true);
    touch();
}

bool GridModel::commitEdit() {
    if (!m_edit.open) return false;
    const GridEdit closed = std::exchange(m_edit, GridEdit{});
    const int r = closed.row, c = closed.col;
    bool changedText = false;
    bool notANumber = false;
    if (contains(r, c)) {
        Cell& cl = cellRef(r, c);
        cl.background = closed.savedBackground;
        const QString t = acceptedText(r, c, closed.text);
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
    if (changedText) emit changed();
    return changedText;
}

void GridModel::cancelEdit() {
    if (!m_edit.open) return;
    m_edit.text = m_edit.textBefore;
    commitEdit();
}

bool GridModel::gridKey(Key key, const QString& text) {
    if (rows() <= fixedRows() || cols() <= fixedCols()) return false;
    if (!m_editable) {
        if (key == Key::CopyKey && m_copyEnabled) {
            copy();
            return true;
        }
        return false;
    }
    if (m_edit.open) commitEdit();
    switch (key) {
        case Key::Character:
            if (!canStartEdit() || text.isEmpty()) return false;
            // The character goes to the fresh editor, so it replaces the cell's text.
            startEdit(text, false);
            return true;
        case Key::Space:
            if (!canStartEdit()) return false;
            startEdit(this->text(currentRow(), currentCol()), true);
            return true;
        case Key::Backspace: {
            if (!canStartEdit()) return false;
            const QString t = this->text(currentRow(), currentCol());
            startEdit(t.chopped(t.isEmpty() ? 0 : 1), false);
            return true;
        }
        case Key::Tab:
        case Key::BackTab:
            if (const std::optional<GridMove> m = m_selection.tab(shape(), key == Key::BackTab))
                move(*m);
            return true;
        case Key::Enter:
            move(m_selection.enter(shape()));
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
    if (!m_edit.open) return false;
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
