#include "rodare/app/modelos.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "widgets/property_grid.h"
#include "rodare/project/rodare_texts.h"

using rodare::ModelsController;

Modelos::Modelos(rodare::AnalysisParameters& parameters, Prompter& prompter, QWidget* parent)
    : QWidget(parent), m_prompter(prompter), m_controller(parameters) {
    m_tree = new QTreeWidget(this);
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_tree->setExpandsOnDoubleClick(false);
    m_tree->setToolTip(rodare::ProgramText(rodare::TextModelsTreeTip));

    m_grid = new PropertyGrid(this);
    m_grid->setHeaderVisible(false);
    m_grid->setNameColumnRatio(1.8 / 4);
    m_grid->setPrompter(&prompter);
    m_grid->treeWidget()->setToolTip(rodare::ProgramText(rodare::TextModelsGridTip));
    m_grid->treeWidget()->viewport()->installEventFilter(this);

    m_pictureBox = new QGroupBox(rodare::ProgramText(rodare::TextModelsPictureFrame), this);
    m_pictureLabel = new QLabel(m_pictureBox);
    m_pictureLabel->setTextFormat(Qt::RichText);
    m_pictureLabel->setAlignment(Qt::AlignCenter);
    m_pictureLabel->setWordWrap(true);
    QFont f = m_pictureLabel->font();
    f.setPointSizeF(f.pointSizeF() * 1.25);
    m_pictureLabel->setFont(f);
    m_pictureLabel->setMinimumHeight(90);
    auto* boxLayout = new QVBoxLayout(m_pictureBox);
    boxLayout->addWidget(m_pictureLabel);
    m_pictureBox->hide();

    auto* right = new QWidget(this);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(m_grid, 1);
    rightLayout->addWidget(m_pictureBox);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(m_tree);
    splitter->addWidget(right);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 2);
    splitter->setChildrenCollapsible(false);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(splitter);

    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, &Modelos::onTreeSelection);
    connect(m_grid, &PropertyGrid::itemValueChanged, this, &Modelos::onItemChanged);
    refresh();
}

Modelos::~Modelos() = default;

void Modelos::setProject(rodare::Project* project) { m_controller.setProject(project); }

void Modelos::refresh() {
    const QSignalBlocker block(m_tree);
    m_tree->clear();
    const auto items = m_controller.treeItems();
    auto* root = new QTreeWidgetItem(m_tree, {items[0].text});
    root->setData(0, Qt::UserRole, items[0].data);
    for (int i = 1; i < items.size(); ++i) {
        auto* child = new QTreeWidgetItem(root, {items[i].text});
        child->setData(0, Qt::UserRole, items[i].data);
    }
    root->setExpanded(true);
    m_tree->setCurrentItem(root);
    m_view = ModelsController::CalibrationView;
    buildView();
}

void Modelos::reload() {
    const int view = m_view;
    refresh();
    if (view == ModelsController::CalibrationView) return;
    QTreeWidgetItem* root = m_tree->topLevelItem(0);
    for (int i = 0; root && i < root->childCount(); ++i)
        if (root->child(i)->data(0, Qt::UserRole).toInt() == view)
            m_tree->setCurrentItem(root->child(i));
}

void Modelos::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    refresh();
}

void Modelos::keyPressEvent(QKeyEvent* e) {
    // Enter and Escape must not reach the hosting dialog and close it.
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void Modelos::onTreeSelection() {
    const auto* current = m_tree->currentItem();
    if (!current) return;
    m_view = current->data(0, Qt::UserRole).toInt();
    buildView();
}

void Modelos::buildView() {
    m_grid->clear();
    showPicture(0);
    m_grid->setRows(m_controller.view(m_view));
    PropertyItem* first = m_grid->groups().empty() ? nullptr : m_grid->groups().front();
    if (m_view != ModelsController::CalibrationView && first) m_grid->setCurrentItem(first);
}

void Modelos::onItemChanged(PropertyItem* item) {
    const auto result = m_controller.edit(m_view, item->data(), item->id(), item->value());
    if (result.rebuild) {
        // The grid is still inside its editor's signal: rebuild once it has returned.
        QMetaObject::invokeMethod(this, &Modelos::buildView, Qt::QueuedConnection);
    }
    if (result.changed) emit changed();
}

bool Modelos::eventFilter(QObject* watched, QEvent* e) {
    if (watched == m_grid->treeWidget()->viewport() && e->type() == QEvent::MouseButtonRelease)
        onGridClicked();
    return QWidget::eventFilter(watched, e);
}

void Modelos::onGridClicked() {
    const PropertyItem* item = m_grid->currentItem();
    showPicture(m_controller.pictureFor(m_view, item ? item->data() : -1, item != nullptr));
}

void Modelos::showPicture(int picture) {
    if (picture == 0) {
        m_picture = 0;
        m_pictureLabel->clear();
        m_pictureBox->hide();
        return;
    }
    if (picture != m_picture) {
        m_picture = picture;
        m_pictureLabel->setText(ModelsController::equationText(picture));
    }
    m_pictureBox->show();
}
