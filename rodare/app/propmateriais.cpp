#include "rodare/app/propmateriais.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "widgets/property_grid.h"
#include "rodare/project/rodare_texts.h"

using rodare::MaterialEditorController;

PropMateriais::PropMateriais(rodare::MaterialsLibrary& library, int mode, Prompter& prompter,
                             QWidget* parent)
    : QDialog(parent), m_controller(library, mode, prompter) {
    m_list = new QTreeWidget(this);
    m_list->setColumnCount(1);
    m_list->setHeaderLabels({rodare::ProgramText(rodare::TextMaterialListHeader)});
    m_list->setRootIsDecorated(false);
    m_list->setAlternatingRowColors(true);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setToolTip(rodare::ProgramText(rodare::TextMaterialListTip));
    m_list->setMinimumWidth(280);

    m_grid = new PropertyGrid(this);
    m_grid->setHeaderVisible(false);
    m_grid->setNameColumnRatio(0.5);
    m_grid->setPrompter(&prompter);
    m_grid->treeWidget()->setToolTip(rodare::ProgramText(rodare::TextMaterialGridTip));

    m_save = new QPushButton(rodare::ProgramText(rodare::TextMaterialSave), this);
    m_delete = new QPushButton(rodare::ProgramText(rodare::TextMaterialDelete), this);
    m_update = new QPushButton(rodare::ProgramText(rodare::TextMaterialUpdate), this);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    for (auto* b : {m_save, m_delete, m_update, m_ok, m_cancel}) b->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_save);
    buttons->addWidget(m_delete);
    buttons->addWidget(m_update);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* top = new QHBoxLayout;
    top->addWidget(m_list, 2);
    top->addWidget(m_grid, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);

    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &PropMateriais::onListSelection);
    connect(m_grid, &PropertyGrid::itemValueChanged, this, &PropMateriais::onItemChanged);
    connect(m_save, &QPushButton::clicked, this, [this] {
        m_grid->commitEdit();
        m_controller.save();
        afterCommand();
    });
    connect(m_update, &QPushButton::clicked, this, [this] {
        m_grid->commitEdit();
        m_controller.update();
        afterCommand();
    });
    connect(m_delete, &QPushButton::clicked, this, [this] {
        m_grid->commitEdit();
        m_controller.remove();
        afterCommand();
    });
    connect(m_ok, &QPushButton::clicked, this, &PropMateriais::accept);
    connect(m_cancel, &QPushButton::clicked, this, &PropMateriais::reject);
    resize(860, 560);
}

PropMateriais::~PropMateriais() = default;

void PropMateriais::load(int layerNumber, const rodare::PavementLayer& layer) {
    m_controller.open(layerNumber, layer);
    setWindowTitle(m_controller.title());
    fillList();
    rebuildGrid();
}

bool PropMateriais::edit(int layerNumber, const rodare::PavementLayer& layer) {
    load(layerNumber, layer);
    return exec() == QDialog::Accepted;
}

void PropMateriais::fillList() {
    m_filling = true;
    m_list->clear();
    for (const auto& item : m_controller.items()) new QTreeWidgetItem(m_list, {item.name});
    if (auto* current = m_list->topLevelItem(m_controller.currentItem())) {
        m_list->setCurrentItem(current);
        current->setSelected(true);
    }
    m_filling = false;
    paintButtons();
}

void PropMateriais::rebuildGrid() {
    m_grid->setRows(m_controller.rows());
    paintButtons();
}

void PropMateriais::paintButtons() {
    m_save->setEnabled(m_controller.canSave());
    m_delete->setEnabled(m_controller.canDelete());
    m_update->setEnabled(m_controller.canUpdate());
}

void PropMateriais::onListSelection() {
    if (m_filling) return;
    const auto selected = m_list->selectedItems();
    if (selected.isEmpty()) {
        // A click on empty space keeps the current selection.
        fillList();
        return;
    }
    const int index = m_list->indexOfTopLevelItem(selected.first());
    if (index == m_controller.currentItem()) return;
    m_grid->commitEdit();
    m_controller.select(index);
    fillList();
    rebuildGrid();
}

void PropMateriais::onItemChanged(PropertyItem* item) {
    if (m_controller.edit(item->id(), item->data(), item->value()))
        QMetaObject::invokeMethod(this, &PropMateriais::rebuildGrid, Qt::QueuedConnection);
}

void PropMateriais::afterCommand() {
    fillList();
    rebuildGrid();
    if (m_controller.takeNameEditRequest())
        if (auto* name = m_grid->item(rodare::ParamMaterialName)) m_grid->editItem(name);
}

void PropMateriais::accept() {
    m_grid->commitEdit();
    if (m_controller.accept())
        QDialog::accept();
    else
        afterCommand();
}

void PropMateriais::reject() {
    m_grid->commitEdit();
    if (m_controller.cancel()) QDialog::reject();
}
