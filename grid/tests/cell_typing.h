#pragma once
// Typing into a CTabela as a user does: a click on the cell, then the keys; the first key opens
// the cell's editor and the others go to it.

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "grid/ctabela.h"

// Clicks cell (row, col) of `t` and types `text`; the editor left open, or nullptr when none
// opened (a locked cell, or no text).
inline QLineEdit* TypeIntoCell(CTabela* t, int row, int col, const QString& text) {
    t->setFocus();
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->cellRect(row, col).center());
    if (text.isEmpty()) return nullptr;
    QTest::keyClicks(t, text.left(1));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (editor) QTest::keyClicks(editor, text.mid(1));
    return editor;
}
