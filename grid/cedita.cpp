#include "grid/cedita.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

CEdita::CEdita(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setContextMenuPolicy(Qt::NoContextMenu);
    hide();
}

void CEdita::setMenuEnabled(bool enabled) {
    m_menu = enabled;
    setContextMenuPolicy(enabled ? Qt::DefaultContextMenu : Qt::NoContextMenu);
}

bool CEdita::event(QEvent* e) {
    // Tab belongs to the editor, not to the dialog's focus chain.
    if (e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) {
            keyPressEvent(ke);
            return true;
        }
    }
    if (e->type() == QEvent::ShortcutOverride) {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (ke->key() == Qt::Key_Escape || ke->key() == Qt::Key_Return ||
            ke->key() == Qt::Key_Enter) {
            e->accept();
            return true;
        }
    }
    return QLineEdit::event(e);
}

void CEdita::keyPressEvent(QKeyEvent* e) {
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit leaveKey(GridModel::Key::Enter);
            return;
        case Qt::Key_Tab:
            emit leaveKey(shift ? GridModel::Key::BackTab : GridModel::Key::Tab);
            return;
        case Qt::Key_Backtab:
            emit leaveKey(GridModel::Key::BackTab);
            return;
        case Qt::Key_Escape:
            emit leaveKey(GridModel::Key::Escape);
            return;
        case Qt::Key_Left:
        case Qt::Key_Up:
            cursorBackward(shift, 1);
            return;
        case Qt::Key_Right:
        case Qt::Key_Down:
            cursorForward(shift, 1);
            return;
        default:
            QLineEdit::keyPressEvent(e);
            e->accept();  // nothing typed here reaches the grid or the dialog
    }
}

void CEdita::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // Our own context menu takes the focus for a moment; that is not leaving the editor.
    if (e->reason() != Qt::PopupFocusReason) emit focusLost();
}

void CEdita::contextMenuEvent(QContextMenuEvent* e) {
    if (!m_menu) return;
    QMenu menu(this);
    QAction* copyAct = menu.addAction(QStringLiteral("Copiar"));
    QAction* pasteAct = menu.addAction(QStringLiteral("Colar"));
    copyAct->setEnabled(hasSelectedText());
    QAction* chosen = menu.exec(e->globalPos());
    if (chosen == copyAct)
        copy();
    else if (chosen == pasteAct)
        paste();
}
