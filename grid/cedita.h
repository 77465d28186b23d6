#pragma once
// CEdita: the single-line editor that floats over the CTabela cell being edited.
//
// Enter, Tab, Shift+Tab and Esc leave it (leaveKey); they produce no character. The arrow keys
// never leave it: Left/Up move the caret one character left, Right/Down one right, Shift
// extends the selection. Losing the focus reports focusLost (the grid then commits). Its context
// menu is "Copiar"/"Colar" when enabled (the design program), none otherwise.

#include "grid/grid_model.h"

#include <QLineEdit>

class CEdita : public QLineEdit {
    Q_OBJECT
  public:
    explicit CEdita(QWidget* parent = nullptr);
    void setMenuEnabled(bool enabled);
    bool isMenuEnabled() const { return m_menu; }

  signals:
    void leaveKey(GridModel::Key key);
    void focusLost();

  protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

  private:
    bool m_menu = false;
};
