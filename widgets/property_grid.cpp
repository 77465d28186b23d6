#include "widgets/property_grid.h"

#include "common/prompter.h"
#include "common/ptbr.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kItemRole = Qt::UserRole + 1;

int buttonWidth(const QRect& cell) { return std::min(cell.height() + 4, 24); }

QRect buttonArea(const QRect& cell) {
    const int w = buttonWidth(cell);
    return QRect(cell.right() - w + 1, cell.top() + 1, w - 1, cell.height() - 2);
}

class PropertyDelegate : public QStyledItemDelegate {
  public:
    explicit PropertyDelegate(PropertyGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    PropertyItem* itemAt(const QModelIndex& index) const {
        return m_grid->itemFor(m_grid->treeWidget()->itemFromIndex(index));
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        PropertyItem* item = itemAt(index);
        if (index.column() != 1 || !item || !item->isEditable()) return nullptr;
        if (!item->options().isEmpty()) {
            auto* combo = new QComboBox(parent);
            combo->setEditable(!item->isListOnly());
            combo->addItems(item->options());
            combo->setFrame(false);
            // A choice is a change at once, as in the programs' property grids.
            connect(combo, &QComboBox::activated, combo, [this, combo] {
                auto* self = const_cast<PropertyDelegate*>(this);
                emit self->commitData(combo);
                emit self->closeEditor(combo);
            });
            return combo;
        }
        auto* edit = new QLineEdit(parent);
        edit->setFrame(false);
        return edit;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        PropertyItem* item = itemAt(index);
        if (!item) return;
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            const int i = combo->findText(item->value());
            if (i >= 0)
                combo->setCurrentIndex(i);
            else if (combo->isEditable())
                combo->setEditText(item->value());
        } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            edit->setText(item->value());
            edit->selectAll();
        }
    }

    void setModelData(QWidget* editor, QAbstractItemModel*,
                      const QModelIndex& index) const override {
        PropertyItem* item = itemAt(index);
        if (!item) return;
        QString text;
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            text = combo->currentText();
        else if (auto* edit = qobject_cast<QLineEdit*>(editor))
            text = edit->text();
        else
            return;
        m_grid->commitValue(item, text);
    }

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override {
        QRect r = option.rect;
        PropertyItem* item = itemAt(index);
        if (item && item->hasButton()) r.setRight(r.right() - buttonWidth(r));
        editor->setGeometry(r);
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        PropertyItem* item = itemAt(index);
        QStyleOptionViewItem opt(option);
        if (item && item->isGroup()) {
            p->fillRect(option.rect, option.palette.color(QPalette::Button));
            opt.font.setBold(true);
            opt.backgroundBrush = Qt::NoBrush;
            opt.state &= ~QStyle::State_Selected;
        }
        QStyledItemDelegate::paint(p, opt, index);
        if (item && item->hasButton() && index.column() == 1) {
            QStyleOptionButton b;
            b.rect = buttonArea(option.rect);
            b.text = QStringLiteral("...");
            b.state = QStyle::State_Raised |
                      (item->isEnabled() ? QStyle::State_Enabled : QStyle::State_None);
            QApplication::style()->drawControl(QStyle::CE_PushButton, &b, p);
        }
        // Thin lines between the rows and the columns, like a property sheet.
        p->save();
        p->setPen(option.palette.color(QPalette::Midlight));
        p->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        if (index.column() == 0 && !(item && item->isGroup()))
            p->drawLine(option.rect.topRight(), option.rect.bottomRight());
        p->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setHeight(std::max(s.height(), option.fontMetrics.height() + 8));
        return s;
    }

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override {
        PropertyItem* item = itemAt(index);
        if (item && item->hasButton() && item->isEnabled() && index.column() == 1 &&
            event->type() == QEvent::MouseButtonPress) {
            auto* me = static_cast<QMouseEvent*>(event);
            if (me->button() == Qt::LeftButton &&
                buttonArea(option.rect).contains(me->position().toPoint())) {
                m_grid->emitButton(item);
                return true;
            }
        }
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }

  private:
    PropertyGrid* m_grid;
};

}  // namespace

// --- PropertyItem ------------------------------------------------------------------------------

PropertyItem::PropertyItem(PropertyGrid* grid, PropertyItem* parent, bool group)
    : m_grid(grid), m_parent(parent), m_group(group) {}

void PropertyItem::refresh() {
    if (!m_node) return;
    m_node->setText(0, m_label);
    if (!m_group) m_node->setText(1, m_value);
    m_node->setToolTip(0, m_description);
    const QPalette pal = m_grid->palette();
    const QColor fg =
        m_enabled ? pal.color(QPalette::Text) : pal.color(QPalette::Disabled, QPalette::Text);
    m_node->setForeground(0, fg);
    m_node->setForeground(1, fg);
}

void PropertyItem::setValue(const QString& value) {
    m_value = value;
    refresh();
}
void PropertyItem::setLabel(const QString& label) {
    m_label = label;
    refresh();
}
void PropertyItem::setDescription(const QString& description) {
    m_description = description;
    refresh();
}
void PropertyItem::setReadOnly(bool readOnly) { m_readOnly = readOnly; }
void PropertyItem::setEnabled(bool enabled) {
    m_enabled = enabled;
    refresh();
}
void PropertyItem::setOptions(const QStringList& options, bool listOnly) {
    m_options = options;
    m_listOnly = listOnly;
}
void PropertyItem::setNumber(bool number) { m_number = number; }
void PropertyItem::setButton(bool hasButton) {
    m_button = hasButton;
    if (m_node) m_grid->treeWidget()->viewport()->update();
}
void PropertyItem::setExpanded(bool expanded) {
    if (m_node) m_node->setExpanded(expanded);
}
bool PropertyItem::isExpanded() const { return m_node && m_node->isExpanded(); }

// --- PropertyGrid ------------------------------------------------------------------------------

PropertyGrid::PropertyGrid(QWidget* parent) : QWidget(parent) {
    m_tree = new QTreeWidget(this);
    m_tree->setColumnCount(2);
    m_tree->setHeaderLabels({QStringLiteral("Propriedade"), QStringLiteral("Valor")});
    m_tree->setHeaderHidden(true);
    m_tree->setItemDelegate(new PropertyDelegate(this));
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setIndentation(14);
    m_tree->setRootIsDecorated(true);
    m_tree->setUniformRowHeights(true);
    m_tree->setAllColumnsShowFocus(true);
    m_tree->header()->setStretchLastSection(true);
    m_tree->viewport()->installEventFilter(this);
    m_tree->installEventFilter(this);

    m_descPane = new QWidget(this);
    m_descPane->setAutoFillBackground(true);
    m_descPane->setBackgroundRole(QPalette::Button);
    auto* dl = new QVBoxLayout(m_descPane);
    dl->setContentsMargins(6, 4, 6, 4);
    dl->setSpacing(2);
    m_descTitle = new QLabel(m_descPane);
    QFont bold = m_descTitle->font();
    bold.setBold(true);
    m_descTitle->setFont(bold);
    m_descText = new QLabel(m_descPane);
    m_descText->setWordWrap(true);
    m_descText->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    dl->addWidget(m_descTitle);
    dl->addWidget(m_descText, 1);
    m_descPane->setFixedHeight(fontMetrics().height() * 4 + 12);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(m_tree, 1);
    layout->addWidget(m_descPane);

    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node, int col) {
        PropertyItem* it = itemFor(node);
        if (it && it->isEditable() && col == 1) m_tree->editItem(node, 1);
    });
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* node, int) {
        PropertyItem* it = itemFor(node);
        if (it && it->isEditable()) m_tree->editItem(node, 1);
    });
    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* node, QTreeWidgetItem*) { showDescription(itemFor(node)); });
    showDescription(nullptr);
}

PropertyGrid::~PropertyGrid() = default;

void PropertyGrid::clear() {
    if (QWidget* ed = m_tree->focusWidget(); ed && ed != m_tree) m_tree->setFocus();
    m_tree->clear();
    m_roots.clear();
    m_rowItems.clear();
    m_rows.clear();
    m_all.clear();
    showDescription(nullptr);
}

PropertyItem* PropertyGrid::addGroup(const QString& name, const QString& description,
                                     PropertyItem* parentGroup) {
    auto owned = std::unique_ptr<PropertyItem>(new PropertyItem(this, parentGroup, true));
    PropertyItem* g = owned.get();
    g->m_label = name;
    g->m_description = description;
    g->m_node =
        parentGroup ? new QTreeWidgetItem(parentGroup->m_node) : new QTreeWidgetItem(m_tree);
    g->m_node->setData(0, kItemRole, QVariant::fromValue(reinterpret_cast<quintptr>(g)));
    g->m_node->setFirstColumnSpanned(true);
    g->m_node->setExpanded(true);
    g->refresh();
    (parentGroup ? parentGroup->m_children : m_roots).push_back(g);
    m_all.push_back(std::move(owned));
    return g;
}

PropertyItem* PropertyGrid::addItem(PropertyItem* group, int id, const QString& label,
                                    const QString& value, const QString& description) {
    auto owned = std::unique_ptr<PropertyItem>(new PropertyItem(this, group, false));
    PropertyItem* it = owned.get();
    it->m_id = id;
    it->m_label = label;
    it->m_value = it->m_original = value;
    it->m_description = description;
    it->m_node = group ? new QTreeWidgetItem(group->m_node) : new QTreeWidgetItem(m_tree);
    it->m_node->setData(0, kItemRole, QVariant::fromValue(reinterpret_cast<quintptr>(it)));
    // The view opens editors only on editable nodes; the delegate then decides per item.
    it->m_node->setFlags(it->m_node->flags() | Qt::ItemIsEditable);
    it->refresh();
    (group ? group->m_children : m_roots).push_back(it);
    m_all.push_back(std::move(owned));
    return it;
}

void PropertyGrid::setRows(const PropertyRows& rows) {
    clear();
    std::vector<PropertyItem*>& made = m_rowItems;
    made.reserve(rows.size());
    for (const PropertyRow& row : rows) {
        PropertyItem* parent =
            row.parent >= 0 && row.parent < int(made.size()) ? made[row.parent] : nullptr;
        PropertyItem* item = row.group
                                 ? addGroup(row.label, row.description, parent)
                                 : addItem(parent, row.id, row.label, row.value, row.description);
        item->setData(row.data);
        if (!row.options.isEmpty()) item->setOptions(row.options, true);
        if (row.number) item->setNumber(true);
        if (row.readOnly) item->setReadOnly(true);
        if (!row.enabled) item->setEnabled(false);
        if (row.button) item->setButton(true);
        made.push_back(item);
    }
    // Expanded once every group has its children.
    for (int i = 0; i < int(made.size()); ++i)
        if (rows[i].group) made[i]->setExpanded(rows[i].expanded);
    m_rows = rows;
}

void PropertyGrid::updateRows(const PropertyRows& rows) {
    const auto sameShape = [&] {
        if (rows.size() != m_rows.size() || m_rowItems.size() != size_t(rows.size())) return false;
        for (int i = 0; i < rows.size(); ++i) {
            PropertyRow shown = m_rows[i];
            shown.value = rows[i].value;
            if (!(shown == rows[i])) return false;
        }
        return true;
    };
    if (!sameShape()) {
        setRows(rows);
        return;
    }
    for (int i = 0; i < rows.size(); ++i)
        if (!rows[i].group) m_rowItems[i]->setValue(rows[i].value);
    m_rows = rows;
}

PropertyItem* PropertyGrid::itemFor(const QTreeWidgetItem* node) const {
    if (!node) return nullptr;
    return reinterpret_cast<PropertyItem*>(node->data(0, kItemRole).value<quintptr>());
}

PropertyItem* PropertyGrid::item(int id) const {
    for (const auto& p : m_all)
        if (p->m_id == id && !p->m_group) return p.get();
    return nullptr;
}

QString PropertyGrid::value(int id) const {
    PropertyItem* it = item(id);
    return it ? it->value() : QString();
}

void PropertyGrid::setValue(int id, const QString& value) {
    if (PropertyItem* it = item(id)) it->setValue(value);
}

void PropertyGrid::expandAll() { m_tree->expandAll(); }
void PropertyGrid::collapseAll() { m_tree->collapseAll(); }

void PropertyGrid::setNameColumnRatio(double ratio) {
    m_ratio = std::clamp(ratio, 0.05, 0.95);
    updateColumns();
}

void PropertyGrid::setHeaderVisible(bool visible) { m_tree->setHeaderHidden(!visible); }

void PropertyGrid::updateColumns() {
    m_tree->setColumnWidth(0, int(m_tree->viewport()->width() * m_ratio));
}

void PropertyGrid::editItem(PropertyItem* item) {
    if (!item || !item->isEditable()) return;
    m_tree->setCurrentItem(item->m_node, 1);
    m_tree->scrollToItem(item->m_node);
    m_tree->editItem(item->m_node, 1);
}

void PropertyGrid::commitEdit() {
    // Moving the focus away makes the delegate hand the editor's text over and close it.
    if (QWidget* fw = QApplication::focusWidget(); fw && m_tree->isAncestorOf(fw) && fw != m_tree)
        m_tree->setFocus();
}

PropertyItem* PropertyGrid::currentItem() const { return itemFor(m_tree->currentItem()); }

void PropertyGrid::setCurrentItem(PropertyItem* item) {
    m_tree->setCurrentItem(item ? item->m_node : nullptr);
}

QRect PropertyGrid::buttonRect(PropertyItem* item) const {
    if (!item || !item->hasButton() || !item->m_node) return {};
    return buttonArea(m_tree->visualItemRect(item->m_node)
                          .intersected(m_tree->visualRect(m_tree->indexFromItem(item->m_node, 1))));
}

QString PropertyGrid::descriptionText() const { return m_descText->text(); }

void PropertyGrid::commitValue(PropertyItem* item, const QString& typed) {
    if (!item || typed == item->value()) return;
    QString text = typed;
    if (item->isNumber()) {
        const std::optional<QString> number = ptbr::canonicalGridNumber(typed);
        if (!number) {
            // Said after the editor has closed, as a grid cell does: a box opened while the view
            // is still taking the editor's text would pull the focus from under it.
            if (m_prompter)
                QMetaObject::invokeMethod(
                    this,
                    [prompter = m_prompter] {
                        prompter->message(ptbr::invalidNumberText(), Prompter::Icon::Warning);
                    },
                    Qt::QueuedConnection);
            return;
        }
        text = *number;
        if (text == item->value()) return;
    }
    item->setValue(text);
    emit valueChanged(item->id(), text);
    emit itemValueChanged(item);
}

void PropertyGrid::emitButton(PropertyItem* item) { emit buttonClicked(item->id()); }

void PropertyGrid::showDescription(PropertyItem* item) {
    m_descTitle->setText(item ? item->label() : QString());
    m_descText->setText(item ? item->description() : QString());
}

bool PropertyGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_tree->viewport() && event->type() == QEvent::Resize) updateColumns();
    if (watched == m_tree && event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        PropertyItem* it = currentItem();
        if (it && it->isEditable() &&
            (ke->key() == Qt::Key_F2 || ke->key() == Qt::Key_Return ||
             ke->key() == Qt::Key_Enter)) {
            m_tree->editItem(it->m_node, 1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
