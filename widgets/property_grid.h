#pragma once
// PropertyGrid: a two-column list of named values in groups, the editors' "property grid".
//
// Groups (with a description, optionally nested, collapsed or expanded) hold items. An item has
// an id (the text-table number the programs use), a label, a text value, a description shown in
// the pane below the list, and a kind of editing:
//   - free text, or a number: the typed text is read as ptbr::readGridNumber reads a grid cell
//     ("7.5" is 7,5, "1.234" is 1234) and handed on with the decimal comma ("7,5"); a text that
//     is not a number is refused with ptbr::invalidNumberText() (through the prompter) and the
//     item keeps its value;
//   - options: a list to choose from (`listOnly`: cannot be typed into);
//   - read-only (shown normally, not editable) or disabled (greyed, not editable);
//   - a button ("..." at the right of the value) that emits buttonClicked.
// A value changed by the user emits valueChanged(id, text) once, after the item shows it;
// setValue() from the program emits nothing. originalValue() is the value the item was created
// with, for "return the item to the value it had when the panel was built".
//
//   auto* g = grid->addGroup("DADOS DO TRÁFEGO", "Dados do carregamento");
//   grid->addItem(g, 1516, "Tipo de Via:", roadName, help)->setOptions(roadNames);
//   grid->addItem(g, 10039, "VMD (1º ano):", "2000", help)->setNumber(true);
//   auto* fv = grid->addItem(g, 10040, "FV:", "1,000", help);
//   fv->setReadOnly(true); fv->setButton(true);
//   grid->addItem(g, 10036, "N Anual da faixa:", "1,10e+06")->setEnabled(false);
//   grid->setPrompter(&prompter);  // where a refused number is said
//   connect(grid, &PropertyGrid::valueChanged, this, &Estrutura::onPropertyChanged);
//   connect(grid, &PropertyGrid::buttonClicked, this, &Estrutura::onPropertyButton);

#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

#include "widgets/property_row.h"

class Prompter;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class PropertyGrid;

class PropertyItem {
  public:
    int id() const { return m_id; }
    bool isGroup() const { return m_group; }
    QString label() const { return m_label; }
    QString value() const { return m_value; }
    QString originalValue() const { return m_original; }
    QString description() const { return m_description; }
    PropertyItem* parent() const { return m_parent; }
    const std::vector<PropertyItem*>& children() const { return m_children; }

    int data() const { return m_data; }  // a number the window keeps with the item or group
    void setData(int d) { m_data = d; }

    // Shows a new value; no change signal.
    void setValue(const QString& value);
    void setLabel(const QString& label);
    void setDescription(const QString& description);
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }
    void setEnabled(bool enabled);  // false: greyed and not editable
    bool isEnabled() const { return m_enabled; }
    void setOptions(const QStringList& options, bool listOnly = true);
    QStringList options() const { return m_options; }
    bool isListOnly() const { return m_listOnly; }
    void setNumber(bool number);  // typed as a number, other text refused
    bool isNumber() const { return m_number; }
    void setButton(bool hasButton);
    bool hasButton() const { return m_button; }
    void setExpanded(bool expanded);
    bool isExpanded() const;
    // Typed or chosen in place: not a group, enabled, not read-only.
    bool isEditable() const { return !m_group && m_enabled && !m_readOnly; }

  private:
    friend class PropertyGrid;
    PropertyItem(PropertyGrid* grid, PropertyItem* parent, bool group);
    void refresh();

    PropertyGrid* m_grid;
    PropertyItem* m_parent;
    QTreeWidgetItem* m_node = nullptr;
    std::vector<PropertyItem*> m_children;
    bool m_group;
    int m_id = 0, m_data = 0;
    QString m_label, m_value, m_original, m_description;
    QStringList m_options;
    bool m_listOnly = true, m_readOnly = false, m_enabled = true, m_button = false;
    bool m_number = false;
};

class PropertyGrid : public QWidget {
    Q_OBJECT
  public:
    explicit PropertyGrid(QWidget* parent = nullptr);
    ~PropertyGrid() override;

    // Empties the grid (an open editor is dropped without a change signal).
    void clear();
    PropertyItem* addGroup(const QString& name, const QString& description = {},
                           PropertyItem* parentGroup = nullptr);
    PropertyItem* addItem(PropertyItem* group, int id, const QString& label, const QString& value,
                          const QString& description = {});
    // Empties the grid and draws `rows`; a row's data goes to its item's data().
    void setRows(const PropertyRows& rows);
    // As setRows, but when the grid shows rows that differ from `rows` only in their values, the
    // new values are set in place (no signal), so the list keeps its scroll position.
    void updateRows(const PropertyRows& rows);

    // The first item with this id (groups included), or nullptr.
    PropertyItem* item(int id) const;
    QString value(int id) const;
    void setValue(int id, const QString& value);  // no change signal
    const std::vector<PropertyItem*>& groups() const { return m_roots; }

    void expandAll();
    void collapseAll();
    // The label column takes this share of the width (0,5 = half; Kelo's panel 1,8 / 3).
    void setNameColumnRatio(double ratio);
    double nameColumnRatio() const { return m_ratio; }
    void setHeaderVisible(bool visible);  // off by default
    // Says that a number item refused a text; without one the text is refused silently.
    void setPrompter(Prompter* prompter) { m_prompter = prompter; }
    Prompter* prompter() const { return m_prompter; }

    // Opens the item's editor as a click on its value would.
    void editItem(PropertyItem* item);
    // Closes an open editor, keeping what was typed (e.g. before the window reads values).
    void commitEdit();
    PropertyItem* currentItem() const;
    void setCurrentItem(PropertyItem* item);

    // The "..." button of an item, in the coordinates of treeWidget()->viewport().
    QRect buttonRect(PropertyItem* item) const;
    QTreeWidget* treeWidget() const { return m_tree; }
    QString descriptionText() const;  // what the description pane shows now

    // Used by the editors.
    PropertyItem* itemFor(const QTreeWidgetItem* node) const;
    // A text typed or chosen in `item`: a number item takes it in its stored form or refuses it.
    void commitValue(PropertyItem* item, const QString& text);
    void emitButton(PropertyItem* item);

  signals:
    void valueChanged(int id, const QString& text);
    void itemValueChanged(PropertyItem* item);  // the same, with the item (its group, data)
    void buttonClicked(int id);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void updateColumns();
    void showDescription(PropertyItem* item);

    QTreeWidget* m_tree;
    QLabel* m_descTitle;
    QLabel* m_descText;
    QWidget* m_descPane;
    std::vector<std::unique_ptr<PropertyItem>> m_all;
    std::vector<PropertyItem*> m_roots;
    PropertyRows m_rows;                    // what setRows() drew, while nothing else was added
    std::vector<PropertyItem*> m_rowItems;  // the item of each of those rows
    double m_ratio = 0.5;
    Prompter* m_prompter = nullptr;
};
