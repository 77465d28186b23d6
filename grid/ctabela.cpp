#include "grid/ctabela.h"

#include "grid/grid_messages.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <algorithm>

namespace {

// The system clipboard; Qt hands text over as Unicode, as the programs' users expect when they
// paste into a spreadsheet.
class SystemClipboard : public GridClipboard {
  public:
    void setText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
    std::optional<QString> text() const override {
        const QMimeData* md = QGuiApplication::clipboard()->mimeData();
        if (!md || !md->hasText()) return std::nullopt;
        return md->text();
    }
};

QColor toQColor(GridColour c) { return QColor(c.r, c.g, c.b); }

bool looksNumeric(const QString& t) {
    static const QRegularExpression re(
        QStringLiteral("^\\s*[-+]?[0-9][0-9.,]*([eE][-+]?[0-9]+)?\\s*%?\\s*$"));
    return re.match(t).hasMatch();
}

Qt::Alignment cellAlignment(GridModel::Align a, bool fixed, const QString& text) {
    switch (a) {
        case GridModel::Align::Left:
            return Qt::AlignLeft | Qt::AlignVCenter;
        case GridModel::Align::Center:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        case GridModel::Align::Right:
            return Qt::AlignRight | Qt::AlignVCenter;
        case GridModel::Align::General:
            break;
    }
    if (fixed) return Qt::AlignHCenter | Qt::AlignVCenter;
    return (looksNumeric(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

}  // namespace

CTabela::CTabela(QWidget* parent)
    : QAbstractScrollArea(parent), m_clipboard(std::make_unique<SystemClipboard>()) {
    m_ownModel = std::make_unique<GridModel>();
    m_editor = new CEdita(viewport());
    m_qtPrompter.setParent(this);
    setPrompter(nullptr);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setBackgroundRole(QPalette::Base);
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setSingleStep(1);
    connect(m_editor, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (m_model->isEditing()) m_model->setEditText(t);
    });
    connect(m_editor, &CEdita::leaveKey, this, [this](GridModel::Key key) {
        if (!m_model->isEditing()) return;
        if (key != GridModel::Key::Escape) m_model->setEditText(m_editor->text());
        // The model closes the edit (which hands the focus back) before the focus moves, so the
        // focus loss cannot commit first.
        m_model->editorKey(key);
        setFocus(Qt::OtherFocusReason);
    });
    connect(m_editor, &CEdita::focusLost, this, [this] { commitFromEditor(); });
    // Scrolling closes an open edit first, as leaving the cell does.
    for (QScrollBar* sb : {verticalScrollBar(), horizontalScrollBar()})
        connect(sb, &QScrollBar::valueChanged, this, [this] {
            if (!m_openingEdit) commitFromEditor();
        });
    setModel(nullptr);
}

CTabela::~CTabela() {
    for (const auto& c : m_connections) disconnect(c);
    m_connections.clear();
    // An open edit keeps its text, as on any focus loss. The editor and the scroll bars live on
    // until the base widget goes, after the model may be gone: they must not reach it then.
    commitFromEditor();
    disconnect(m_editor, nullptr, this, nullptr);
    for (QScrollBar* sb : {verticalScrollBar(), horizontalScrollBar()})
        disconnect(sb, nullptr, this, nullptr);
}

void CTabela::setModel(GridModel* model) {
    // An open edit belongs to the table shown so far.
    if (m_model) commitFromEditor();
    for (const auto& c : m_connections) disconnect(c);
    m_connections.clear();
    m_model = model ? model : m_ownModel.get();
    m_model->setClipboard(m_clipboard.get());
    // The editor's menu belongs to the design program's grids, whichever way the program is set.
    m_editor->setMenuEnabled(m_model->program() == GridModel::Program::Design);
    connectModel();
    updateScrollBars();
    viewport()->update();
}

void CTabela::connectModel() {
    m_connections << connect(m_model, &GridModel::changed, this, &CTabela::changed);
    m_connections << connect(m_model, &GridModel::updated, this, [this] {
        updateScrollBars();
        if (m_model->isEditing()) placeEditor();
        viewport()->update();
    });
    m_connections << connect(m_model, &GridModel::currentCellChanged, this, [this](int r, int c) {
        ensureCellVisible(r, c);
        emit currentCellChanged(r, c);
    });
    m_connections << connect(m_model, &GridModel::editingChanged, this, &CTabela::onEditingChanged);
    m_connections << connect(m_model, &QObject::destroyed, this, [this] {
        m_connections.clear();
        m_model = m_ownModel.get();
        // An edit open on the model that went away has nowhere to go.
        m_editor->clear();
        m_editor->hide();
        connectModel();
        viewport()->update();
    });
}

void CTabela::setProgram(GridModel::Program program) {
    m_model->setProgram(program);
    m_editor->setMenuEnabled(program == GridModel::Program::Design);
}

void CTabela::setPrompter(Prompter* prompter) {
    disconnect(m_ownRefusals);
    m_ownRefusals = SayGridRefusals(*m_ownModel, prompter ? *prompter : m_qtPrompter);
}

void CTabela::copy() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_model->copy();
    QApplication::restoreOverrideCursor();
}

void CTabela::paste() {
    commitFromEditor();
    m_model->paste();
}

void CTabela::commitEdit() { commitFromEditor(); }

void CTabela::commitFromEditor() {
    if (!m_model->isEditing()) return;
    m_model->setEditText(m_editor->text());
    m_model->commitEdit();
}

void CTabela::useParentFont() {
    if (!parentWidget()) return;
    QFont f = parentWidget()->font();
    f.setWeight(QFont::Normal);
    setFont(f);
    m_editor->setFont(f);
    updateScrollBars();
}

void CTabela::setFixedBackground(const QColor& c) {
    m_fixedBackground = c;
    viewport()->update();
}

// --- geometry ----------------------------------------------------------------------------------

int CTabela::pixelsFromTwipsX(int twips) const { return twips * logicalDpiX() / 1440; }
int CTabela::twipsFromPixelsX(int px) const { return px * 1440 / std::max(1, logicalDpiX()); }

int CTabela::columnWidthPixels(int col) const {
    const int tw = m_model->columnWidth(col);
    return std::max(0, pixelsFromTwipsX(tw >= 0 ? tw : 1200));
}

int CTabela::rowHeightPixels(int row) const {
    const int tw = m_model->rowHeight(row);
    if (tw >= 0) return std::max(0, tw * logicalDpiY() / 1440);
    return fontMetrics().height() + 6;
}

int CTabela::defaultRowHeightTwips() const {
    return (fontMetrics().height() + 6) * 1440 / std::max(1, logicalDpiY());
}

namespace {
QString ShownText(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}
}  // namespace

QRect CTabela::textRect(int row, int col) const {
    const int width = std::max(1, columnWidthPixels(col) - 6);
    QFont f = font();
    f.setBold(m_model->cell(row, col).bold);
    f.setItalic(m_model->cell(row, col).italic);
    return QFontMetrics(f).boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap,
                                        ShownText(m_model->text(row, col)));
}

void CTabela::fitRowHeightToText(int row) {
    int px = 0;
    for (int c = 0; c < m_model->cols(); ++c) px = std::max(px, textRect(row, c).height());
    const int twips = (px + 6) * 1440 / std::max(1, logicalDpiY());
    m_model->setRowHeight(row, std::max(twips, defaultRowHeightTwips()));
}

int CTabela::fixedWidth() const {
    int w = 0;
    for (int c = 0; c < m_model->fixedCols(); ++c) w += columnWidthPixels(c);
    return w;
}

int CTabela::fixedHeight() const {
    int h = 0;
    for (int r = 0; r < m_model->fixedRows(); ++r) h += rowHeightPixels(r);
    return h;
}

int CTabela::topRow() const { return m_model->fixedRows() + verticalScrollBar()->value(); }
int CTabela::leftCol() const { return m_model->fixedCols() + horizontalScrollBar()->value(); }

QRect CTabela::cellRect(int row, int col) const {
    if (!m_model->contains(row, col)) return {};
    int x = 0, y = 0;
    if (col < m_model->fixedCols()) {
        for (int c = 0; c < col; ++c) x += columnWidthPixels(c);
    } else {
        if (col < leftCol()) return {};
        x = fixedWidth();
        for (int c = leftCol(); c < col; ++c) x += columnWidthPixels(c);
    }
    if (row < m_model->fixedRows()) {
        for (int r = 0; r < row; ++r) y += rowHeightPixels(r);
    } else {
        if (row < topRow()) return {};
        y = fixedHeight();
        for (int r = topRow(); r < row; ++r) {
            y += rowHeightPixels(r);
            if (y > viewport()->height()) return {};
        }
    }
    return QRect(x, y, columnWidthPixels(col), rowHeightPixels(row));
}

QPoint CTabela::cellAt(const QPoint& pos) const {
    int row = -1, col = -1;
    int y = 0;
    for (int r = 0; r < m_model->fixedRows() && row < 0; ++r) {
        if (pos.y() >= y && pos.y() < y + rowHeightPixels(r)) row = r;
        y += rowHeightPixels(r);
    }
    for (int r = topRow(); r < m_model->rows() && row < 0 && y <= pos.y(); ++r) {
        if (pos.y() >= y && pos.y() < y + rowHeightPixels(r)) row = r;
        y += rowHeightPixels(r);
    }
    int x = 0;
    for (int c = 0; c < m_model->fixedCols() && col < 0; ++c) {
        if (pos.x() >= x && pos.x() < x + columnWidthPixels(c)) col = c;
        x += columnWidthPixels(c);
    }
    for (int c = leftCol(); c < m_model->cols() && col < 0 && x <= pos.x(); ++c) {
        if (pos.x() >= x && pos.x() < x + columnWidthPixels(c)) col = c;
        x += columnWidthPixels(c);
    }
    if (row < 0 || col < 0) return {-1, -1};
    return {col, row};
}

void CTabela::updateScrollBars() {
    const GridModel& m = *m_model;
    auto lastStart = [](int first, int count, int avail, auto size) {
        // The first index from which the rest fits; scrolling further would show empty space.
        int sum = 0, k = count - 1;
        while (k >= first && sum + size(k) <= avail) sum += size(k--);
        return std::min(k + 1, std::max(first, count - 1));
    };
    const int vMax = std::max(
        0, lastStart(m.fixedRows(), m.rows(), viewport()->height() - fixedHeight(), [this](int r) {
               return rowHeightPixels(r);
           }) - m.fixedRows());
    const int hMax = std::max(
        0, lastStart(m.fixedCols(), m.cols(), viewport()->width() - fixedWidth(), [this](int c) {
               return columnWidthPixels(c);
           }) - m.fixedCols());
    verticalScrollBar()->setRange(0, vMax);
    horizontalScrollBar()->setRange(0, hMax);
    verticalScrollBar()->setPageStep(
        std::max(1, viewport()->height() / std::max(1, rowHeightPixels(m.fixedRows()))));
    horizontalScrollBar()->setPageStep(3);
}

void CTabela::ensureCellVisible(int row, int col) {
    if (row >= m_model->fixedRows()) {
        if (row < topRow()) {
            verticalScrollBar()->setValue(row - m_model->fixedRows());
        } else {
            scrollRowIntoView(row);
        }
    }
    if (col >= m_model->fixedCols()) {
        if (col < leftCol()) {
            horizontalScrollBar()->setValue(col - m_model->fixedCols());
        } else {
            int x = fixedWidth();
            for (int c = leftCol(); c <= col; ++c) x += columnWidthPixels(c);
            int left = leftCol();
            while (x > viewport()->width() && left < col) {
                x -= columnWidthPixels(left++);
            }
            horizontalScrollBar()->setValue(left - m_model->fixedCols());
        }
    }
}

void CTabela::scrollRowIntoView(int row) {
    if (row < m_model->fixedRows() || row >= m_model->rows()) return;
    int y = fixedHeight();
    for (int r = topRow(); r <= row; ++r) y += rowHeightPixels(r);
    if (y <= viewport()->height()) return;  // already fully visible
    int top = topRow();
    while (y > viewport()->height() && top < row) y -= rowHeightPixels(top++);
    verticalScrollBar()->setValue(top - m_model->fixedRows());
}

// --- painting ----------------------------------------------------------------------------------

void CTabela::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    const GridModel& m = *m_model;
    const QPalette& pal = palette();
    const GridModel::Range sel = m.selection();
    const bool multi = m.hasMultiCellSelection();
    QColor selColour = pal.color(QPalette::Highlight);
    selColour.setAlpha(70);

    QVector<int> rowsShown, colsShown;
    for (int r = 0; r < m.fixedRows(); ++r) rowsShown << r;
    int y = fixedHeight();
    for (int r = topRow(); r < m.rows() && y < viewport()->height(); ++r) {
        rowsShown << r;
        y += rowHeightPixels(r);
    }
    for (int c = 0; c < m.fixedCols(); ++c) colsShown << c;
    int x = fixedWidth();
    for (int c = leftCol(); c < m.cols() && x < viewport()->width(); ++c) {
        colsShown << c;
        x += columnWidthPixels(c);
    }

    for (int r : rowsShown) {
        for (int c : colsShown) {
            const QRect rect = cellRect(r, c);
            if (rect.isEmpty()) continue;
            const GridModel::Cell& cell = m.cell(r, c);
            const bool fixed = m.isFixed(r, c);
            QColor bg = cell.background ? toQColor(*cell.background)
                                        : (fixed ? m_fixedBackground : toQColor(m.background()));
            p.fillRect(rect, bg);
            if (multi && !fixed && sel.contains(r, c) &&
                !(r == m.currentRow() && c == m.currentCol()))
                p.fillRect(rect, selColour);
            if (!(m.isEditing() && r == m.edit().row && c == m.edit().col)) {
                QFont f = font();
                f.setBold(cell.bold);
                f.setItalic(cell.italic);
                p.setFont(f);
                p.setPen(cell.foreground ? toQColor(*cell.foreground) : pal.color(QPalette::Text));
                const QString t = ShownText(cell.text);
                p.drawText(rect.adjusted(3, 1, -3, -1),
                           int(cellAlignment(m.columnAlignment(c), fixed, t)) | Qt::TextWordWrap,
                           t);
            }
            p.setPen(fixed ? m_fixedLines : m_gridLines);
            p.drawLine(rect.topRight(), rect.bottomRight());
            p.drawLine(rect.bottomLeft(), rect.bottomRight());
        }
    }
    // The current cell's frame, strong while the grid has the focus.
    const QRect cur = cellRect(m.currentRow(), m.currentCol());
    if (!cur.isEmpty() && !m.isFixed(m.currentRow(), m.currentCol()) && !m.isEditing()) {
        QPen pen(hasFocus() ? pal.color(QPalette::Highlight) : pal.color(QPalette::Mid));
        pen.setWidth(2);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(cur.adjusted(1, 1, -1, -1));
    }
}

void CTabela::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    updateScrollBars();
    if (m_model->isEditing()) placeEditor();
}

void CTabela::scrollContentsBy(int, int) { viewport()->update(); }

void CTabela::focusInEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusInEvent(e);
    viewport()->update();
}

void CTabela::focusOutEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusOutEvent(e);
    viewport()->update();
}

// --- editing -----------------------------------------------------------------------------------

void CTabela::placeEditor() {
    const QRect r = cellRect(m_model->edit().row, m_model->edit().col);
    if (r.isEmpty()) return;
    m_editor->setGeometry(r.adjusted(1, 1, -1, -1));
}

void CTabela::onEditingChanged(bool editing) {
    if (editing) {
        // Bringing the cell into view is part of opening the edit, not a scroll that closes it.
        m_openingEdit = true;
        const GridEdit& edit = m_model->edit();
        ensureCellVisible(edit.row, edit.col);
        m_openingEdit = false;
        // Centred, except over a left-aligned cell.
        m_editor->setAlignment((m_model->columnAlignment(edit.col) == GridModel::Align::Left
                                    ? Qt::AlignLeft
                                    : Qt::AlignHCenter) |
                               Qt::AlignVCenter);
        QFont f = font();
        const GridModel::Cell& c = m_model->cell(edit.row, edit.col);
        f.setBold(c.bold);
        f.setItalic(c.italic);
        m_editor->setFont(f);
        m_editor->setText(edit.text);
        if (edit.selectsAll)
            m_editor->selectAll();
        else
            m_editor->end(false);
        placeEditor();
        m_editor->show();
        m_editor->setFocus(Qt::OtherFocusReason);
    } else {
        const bool hadFocus = m_editor->hasFocus();
        m_editor->clear();
        m_editor->hide();
        if (hadFocus) setFocus(Qt::OtherFocusReason);
    }
    viewport()->update();
}
