#pragma once
// CTabela: the suite's spreadsheet-like grid widget. It paints a GridModel (fixed header rows
// and columns, cell colours, bold/italic, the highlighted row, the current cell and selection)
// and turns keys and mouse into the model's calls; all table state and operations live in the
// model (`grid->model()->setText(...)`, `->setCellNumber(...)`, `->highlightRow(...)`, ...).
//
// Editing: typing, Space, Backspace or a double-click opens the CEdita editor over the current
// cell (never on a fixed cell or a cell whose row or column carries GridModel::LockMark); the
// edit is committed when the editor loses the focus, the current cell moves or the grid scrolls;
// Esc restores the old text; Enter moves down, Tab right, Shift+Tab left. Ctrl+C / Ctrl+V and the
// right-button menu "Copiar"/"Colar" go through the system clipboard. The wheel scrolls one line
// per step. changed() is emitted once per change made by the user.
//
//   auto* grid = new CTabela(this);           // or: grid->setModel(&core.pointTable())
//   GridModel* m = grid->model();
//   m->setRows(5); m->setCols(6); m->setColData(2, GridModel::LockMark);
//   grid->setProgram(GridModel::Program::Design);   // editor menu, the refusals' wording
//   connect(grid, &CTabela::changed, this, &Estrutura::onGridChanged);
//
// Sizes in the model are twips (1/1440 inch); the widget converts them with the screen's dpi.

#include "grid/cedita.h"
#include "grid/grid_model.h"
#include "widgets/qt_prompter.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <memory>

class QMenu;

class CTabela : public QAbstractScrollArea {
    Q_OBJECT
  public:
    explicit CTabela(QWidget* parent = nullptr);
    ~CTabela() override;

    GridModel* model() const { return m_model; }
    // Shows another model (not owned; nullptr: back to the grid's own). Its owner says its
    // refusals.
    void setModel(GridModel* model);
    CEdita* editor() const { return m_editor; }

    // The program's copy of the grid: the editor's menu (design program only) and the wording
    // of a refusal.
    void setProgram(GridModel::Program program);
    void setEditorMenu(bool enabled) { m_editor->setMenuEnabled(enabled); }
    void setEditable(bool editable) { m_model->setEditable(editable); }
    // The grid's own model says its refusals through this prompter (nullptr: a QtPrompter on
    // this window). A model shown with setModel() is worded by its owner (SayGridRefusals).
    void setPrompter(Prompter* prompter);

    void copy();
    void paste();
    // Closes an open edit, keeping the text (e.g. before a calculation reads the cells).
    void commitEdit();

    // Grid font = the parent's font face and size, normal weight.
    void useParentFont();
    // When the row lies below the visible area, scrolls so it becomes the last fully visible.
    void scrollRowIntoView(int row);
    void ensureCellVisible(int row, int col);
    int topRow() const;   // first scrollable row shown
    int leftCol() const;  // first scrollable column shown

    // Geometry, in viewport pixels; an empty rect when the cell is scrolled away.
    QRect cellRect(int row, int col) const;
    // The cell under a viewport point; (-1, -1) outside the cells.
    QPoint cellAt(const QPoint& pos) const;
    int columnWidthPixels(int col) const;
    int rowHeightPixels(int row) const;
    int defaultRowHeightTwips() const;
    // Makes `row` tall enough for every cell's text, wrapped at word ends within its column (at
    // least the default height). Headings use it so that none is clipped.
    void fitRowHeightToText(int row);
    // The rectangle a cell's text takes, wrapped within the cell's width.
    QRect textRect(int row, int col) const;
    int twipsFromPixelsX(int px) const;
    int pixelsFromTwipsX(int twips) const;

    // The right-button menu: "Copiar" and "Colar" (greyed when the grid is not editable).
    std::unique_ptr<QMenu> createContextMenu();

    // Colour of the fixed cells (default a light grey) and of the grid lines.
    void setFixedBackground(const QColor& c);

  signals:
    void changed();  // command 7424: one per user change
    void currentCellChanged(int row, int col);
    void cellClicked(int row, int col);
    void cellDoubleClicked(int row, int col);

  protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

  private:
    void connectModel();
    void updateScrollBars();
    void onEditingChanged(bool editing);
    void placeEditor();
    void commitFromEditor();
    int fixedWidth() const;
    int fixedHeight() const;

    std::unique_ptr<GridModel> m_ownModel;
    GridModel* m_model = nullptr;
    CEdita* m_editor = nullptr;
    QtPrompter m_qtPrompter;
    QMetaObject::Connection m_ownRefusals;
    std::unique_ptr<GridClipboard> m_clipboard;
    QColor m_fixedBackground{240, 240, 240};
    QColor m_gridLines{208, 208, 208};
    QColor m_fixedLines{160, 160, 160};
    bool m_dragging = false;
    bool m_openingEdit = false;
    QList<QMetaObject::Connection> m_connections;
};
