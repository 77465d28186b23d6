#include "rodare/app/estrutura.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "grid/ctabela.h"
#include "rodare/app/structure_controller.h"
#include "rodare/project/rodare_texts.h"
#include "widgets/property_grid.h"

using rodare::StructureController;

namespace {
// Share of the grid's width of each column, in %.
constexpr int kColumnPercent[6] = {8, 28, 22, 12, 14, 12};

}  // namespace

Estrutura::Estrutura(rodare::Project& project, rodare::MaterialsLibrary& library,
                     Prompter& prompter, QWidget* parent)
    : QWidget(parent),
      m_controller(std::make_unique<StructureController>(project, library, prompter)) {
    auto* top = new QVBoxLayout(this);

    // Identification and mode.
    auto* ident = new QHBoxLayout;
    auto* form = new QFormLayout;
    m_projectName = new QLineEdit(this);
    m_projectName->setPlaceholderText(rodare::ProgramText(rodare::TextProjectNamePlaceholder));
    m_responsible = new QLineEdit(this);
    m_responsible->setPlaceholderText(rodare::ProgramText(rodare::TextResponsiblePlaceholder));
    m_company = new QLineEdit(this);
    m_company->setPlaceholderText(rodare::ProgramText(rodare::TextCompanyPlaceholder));
    form->addRow(rodare::ProgramText(rodare::TextProjectNameLabel), m_projectName);
    form->addRow(rodare::ProgramText(rodare::TextResponsibleLabel), m_responsible);
    form->addRow(rodare::ProgramText(rodare::TextCompanyLabel), m_company);
    ident->addLayout(form, 1);

    auto* modeBox = new QFormLayout;
    m_mode = new QComboBox(this);
    m_mode->addItems(StructureController::modeNames());
    modeBox->addRow(rodare::ProgramText(rodare::TextModeLabel), m_mode);
    m_structureButton =
        new QPushButton(rodare::ProgramText(rodare::TextChangeStructureButton), this);
    m_structureButton->setToolTip(rodare::ProgramText(rodare::TextChangeStructureTip));
    modeBox->addRow(QString(), m_structureButton);
    ident->addLayout(modeBox);
    top->addLayout(ident);

    // The layer table.
    m_table = new CTabela(this);
    m_table->setModel(&m_controller->layerTable());
    m_table->setProgram(GridModel::Program::Design);
    m_table->setToolTip(rodare::ProgramText(rodare::TextStructureTableTip));
    m_table->setMinimumHeight(150);
    m_table->viewport()->installEventFilter(this);
    // Over the grid but not its child: the grid is disabled while the selector shows.
    m_family = new QComboBox(this);
    m_family->hide();
    m_family->installEventFilter(this);
    // The selector opens with its list dropped: Esc there closes the selector, not the list only.
    m_family->view()->installEventFilter(this);

    // Traffic, the highlighted layer, the summary.
    auto* bottom = new QSplitter(Qt::Horizontal, this);
    auto framed = [&](const QString& title, QWidget* w) {
        auto* box = new QGroupBox(title, bottom);
        auto* l = new QVBoxLayout(box);
        l->setContentsMargins(4, 4, 4, 4);
        w->setParent(box);
        l->addWidget(w);
        bottom->addWidget(box);
    };
    m_traffic = new PropertyGrid;
    m_traffic->setToolTip(rodare::ProgramText(rodare::TextTrafficTableTip));
    m_traffic->setNameColumnRatio(0.5);
    m_traffic->setPrompter(&prompter);
    framed(rodare::ProgramText(rodare::TextTrafficFrame), m_traffic);
    m_layer = new PropertyGrid;
    m_layer->setNameColumnRatio(0.5);
    m_layer->setPrompter(&prompter);
    framed(rodare::ProgramText(rodare::TextSelectedLayerFrame), m_layer);
    m_summary = new QPlainTextEdit;
    m_summary->setReadOnly(true);
    framed(rodare::ProgramText(rodare::TextSummaryFrame), m_summary);
    // The two property grids need the width for their labels; the summary is mostly short lines.
    bottom->setStretchFactor(0, 4);
    bottom->setStretchFactor(1, 4);
    bottom->setStretchFactor(2, 3);
    bottom->setSizes({400, 400, 300});

    // The table is as tall as its rows (fitColumns); the panels below take the rest.
    top->addWidget(m_table);
    top->addWidget(bottom, 1);

    StructureController* c = m_controller.get();
    connect(m_projectName, &QLineEdit::textEdited, c, &StructureController::setProjectName);
    connect(m_responsible, &QLineEdit::textEdited, c, &StructureController::setResponsible);
    connect(m_company, &QLineEdit::textEdited, c, &StructureController::setCompany);
    connect(m_mode, &QComboBox::activated, this, &Estrutura::onModeActivated);
    connect(m_structureButton, &QPushButton::clicked, this, [this] {
        // Below the button, one eighth of its width in.
        showStructureMenu(m_structureButton->mapToGlobal(
            QPoint(m_structureButton->width() / 8, m_structureButton->height())));
    });
    connect(&c->layerTable(), &GridModel::currentCellChanged, this,
            [c](int row, int) { c->highlightRow(row); });
    connect(m_table, &CTabela::cellDoubleClicked, this, &Estrutura::onCellDoubleClicked);
    connect(m_family, &QComboBox::activated, this, &Estrutura::onFamilyChosen);

    // Queued: an out-of-range message must not open while the item's editor is still closing.
    connect(m_traffic, &PropertyGrid::valueChanged, c, &StructureController::trafficChanged,
            Qt::QueuedConnection);
    connect(m_traffic, &PropertyGrid::buttonClicked, this, [this](int id) {
        if (id == rodare::TextFv) emit vehicleFactorRequested();
    });
    connect(m_layer, &PropertyGrid::itemValueChanged, this,
            [c](PropertyItem* item) { c->layerChanged(item->id(), item->value(), item->data()); });

    connect(c, &StructureController::changed, this, &Estrutura::changed);
    connect(c, &StructureController::identificationChanged, this, &Estrutura::paintIdentification);
    connect(c, &StructureController::trafficValuesChanged, this, &Estrutura::updateTrafficValues);
    // Queued: the layer grid may be rebuilt while one of its items is still reporting its edit.
    connect(c, &StructureController::layerPanelChanged, this, &Estrutura::updateLayerGrid,
            Qt::QueuedConnection);
    connect(c, &StructureController::summaryChanged, this,
            [this] { m_summary->setPlainText(m_controller->summary().replace("\r\n", "\n")); });

    buildTrafficGrid();
    refresh();
}

Estrutura::~Estrutura() = default;

// --- public slots --------------------------------------------------------------------------------

void Estrutura::refresh() {
    closeFamilySelector();
    m_controller->refresh();
    buildTrafficGrid();
    buildLayerGrid();
    fitColumns();
}

void Estrutura::rebuildForNewProject() {
    m_controller->layerTable().highlightRow(0);
    refresh();
}

void Estrutura::setSummary(const QString& text) { m_controller->setSummary(text); }

void Estrutura::setDesignedThickness(int row, double cm) {
    m_controller->showDesignedThickness(row, cm);
}

void Estrutura::applyEditedLayer(int row, const rodare::PavementLayer& result, bool ok) {
    m_controller->applyEditedLayer(row, result, ok);
}

void Estrutura::applyVehicleFactor(const rodare::AxleMix& mix, double fv) {
    m_controller->applyVehicleFactor(mix, fv);
}

void Estrutura::showProperties() {
    const int row = m_controller->highlightedRow();
    if (row < 1) return;
    m_layer->treeWidget()->setFocus();
    emit propertiesRequested(row);
}

// --- painting ------------------------------------------------------------------------------------

void Estrutura::paintIdentification() {
    const rodare::Project& p = m_controller->project();
    // setText keeps the caret and sends no textEdited.
    if (m_projectName->text() != p.projectName) m_projectName->setText(p.projectName);
    if (m_responsible->text() != p.responsible) m_responsible->setText(p.responsible);
    if (m_company->text() != p.company) m_company->setText(p.company);
    m_mode->setCurrentIndex(m_controller->modeIndex());
}

void Estrutura::buildTrafficGrid() { m_traffic->setRows(m_controller->trafficPanel()); }

void Estrutura::updateTrafficValues() { m_traffic->updateRows(m_controller->trafficPanel()); }

void Estrutura::buildLayerGrid() { m_layer->setRows(m_controller->layerPanel()); }

void Estrutura::updateLayerGrid() {
    m_layer->updateRows(m_controller->layerPanel());
    fitColumns();
}

void Estrutura::fitColumns() {
    GridModel& m = m_controller->layerTable();
    // The shares add up to 96 %: scaled so the columns fill the grid, the last takes the rest.
    const int width = m_table->viewport()->width();
    int used = 0;
    for (int c = 0; c < 6; ++c) {
        const int px = c < 5 ? width * kColumnPercent[c] / 96 : width - used;
        used += px;
        const int twips = m_table->twipsFromPixelsX(px);
        if (m.columnWidth(c) != twips) m.setColumnWidth(c, twips);
    }
    const int normal = m_table->defaultRowHeightTwips();
    if (m.rowHeight(0) != 2 * normal) m.setRowHeight(0, 2 * normal);
    const int rowPx = m_family->sizeHint().height() + 1;
    const int layerRow = m_table->twipsFromPixelsX(rowPx);
    for (int r = 1; r < m.rows(); ++r)
        if (m.rowHeight(r) != layerRow) m.setRowHeight(r, layerRow);
    // As tall as the structure's rows, no taller: the traffic panel below needs the height on a
    // 768-pixel screen, and a new layer makes the table grow.
    const int frame = m_table->height() - m_table->viewport()->height();
    const int height = m_table->rowHeightPixels(0) + (m.rows() - 1) * rowPx + frame + 2;
    if (m_table->minimumHeight() != height || m_table->maximumHeight() != height)
        m_table->setFixedHeight(height);
}

void Estrutura::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_family->isVisible()) closeFamilySelector();
}

// --- structure menu ------------------------------------------------------------------------------

std::unique_ptr<QMenu> Estrutura::createStructureMenu() {
    auto menu = std::make_unique<QMenu>(this);
    const StructureController::MenuState s = m_controller->menuState();
    StructureController* c = m_controller.get();
    QAction* add = menu->addAction(rodare::ProgramText(rodare::TextMenuAddLayer));
    add->setEnabled(s.addLayer);
    connect(add, &QAction::triggered, this, [this, c] {
        if (c->addLayer()) m_table->setFocus();
    });
    QAction* remove = menu->addAction(rodare::ProgramText(rodare::TextMenuRemoveLayer));
    remove->setEnabled(s.removeLayer);
    connect(remove, &QAction::triggered, this, [this, c] {
        if (c->removeLayer()) m_table->setFocus();
    });
    menu->addSeparator();
    QAction* design = menu->addAction(rodare::ProgramText(rodare::TextMenuDesignLayer));
    design->setEnabled(s.designLayer);
    connect(design, &QAction::triggered, c, &StructureController::selectDesignedLayer);
    QAction* material = menu->addAction(rodare::ProgramText(rodare::TextMenuChangeMaterial));
    material->setEnabled(s.changeMaterial);
    connect(material, &QAction::triggered, this, &Estrutura::toggleFamilySelector);
    QAction* props = menu->addAction(rodare::ProgramText(rodare::TextMenuLayerProperties));
    props->setEnabled(s.properties);
    connect(props, &QAction::triggered, this, &Estrutura::showProperties);
    return menu;
}

void Estrutura::showStructureMenu(const QPoint& globalPos) {
    std::unique_ptr<QMenu> menu = createStructureMenu();
    menu->exec(globalPos);
}

// --- family selector -----------------------------------------------------------------------------

void Estrutura::toggleFamilySelector() {
    if (m_family->isVisible()) {
        closeFamilySelector();
        return;
    }
    if (!m_controller->canChangeFamily()) return;
    const int row = m_controller->highlightedRow();
    const int current = m_controller->project().layer(row - 1).family;
    m_family->clear();
    for (int f : m_controller->familyChoices()) {
        m_family->addItem(StructureController::familyName(f), f);
        if (f == current) m_family->setCurrentIndex(m_family->count() - 1);
    }
    m_familyRow = row;
    m_table->ensureCellVisible(row, rodare::ColFamily);
    const QRect cell = m_table->cellRect(row, rodare::ColFamily);
    m_family->setGeometry(QRect(m_table->viewport()->mapTo(this, cell.topLeft()), cell.size()));
    m_table->setEnabled(false);
    m_structureButton->setEnabled(false);
    m_family->show();
    m_family->raise();
    m_family->setFocus();
    m_family->showPopup();
}

void Estrutura::closeFamilySelector() {
    m_family->hide();
    m_family->clear();
    m_table->setEnabled(true);
    m_structureButton->setEnabled(true);
    m_familyRow = 0;
}

void Estrutura::onFamilyChosen(int index) {
    if (index < 0 || m_familyRow == 0) return;
    const int family = m_family->itemData(index).toInt();
    const auto answer = m_controller->chooseFamily(family);
    if (answer == StructureController::FamilyAnswer::StaysOpen) return;
    closeFamilySelector();
    // A new material is looked at and completed in the layer's properties.
    if (answer == StructureController::FamilyAnswer::Changed)
        showProperties();
    else
        m_table->setFocus();
}

// --- mouse and mode ------------------------------------------------------------------------------

void Estrutura::onCellDoubleClicked(int row, int col) {
    if (m_family->isVisible()) return;
    using D = StructureController::DoubleClick;
    const D action = m_controller->doubleClickAction(row, col);
    if (action == D::None) return;
    m_controller->highlightRow(row);
    if (action == D::ChangeFamily)
        toggleFamilySelector();
    else if (action == D::DesignLayer)
        m_controller->selectDesignedLayer();
    else
        showProperties();
}

bool Estrutura::eventFilter(QObject* watched, QEvent* event) {
    // Esc leaves the family as it was.
    if ((watched == m_family || watched == m_family->view()) && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        m_family->hidePopup();
        closeFamilySelector();
        m_table->setFocus();
        return true;
    }
    if (watched == m_table->viewport() && event->type() == QEvent::Resize) fitColumns();
    if (watched == m_table->viewport() && event->type() == QEvent::MouseButtonRelease &&
        !m_family->isVisible()) {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::RightButton && !m_controller->layerTable().isEditing()) {
            const QPoint rc = m_table->cellAt(e->position().toPoint());
            if (rc.y() >= 1 && rc.y() <= m_controller->project().layerCount) {
                m_controller->highlightRow(rc.y());
                showStructureMenu(e->globalPosition().toPoint());
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Estrutura::onModeActivated(int index) {
    const int mode = StructureController::modeOfIndex(index);
    if (mode != m_controller->project().mode) emit modeRequested(mode);
    // The main window may have declined: show the project's mode either way.
    paintIdentification();
    if (window()) window()->setFocus();
}
