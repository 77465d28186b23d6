#include "kelo/modulo1dlg.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "grid/ctabela.h"
#include "kelo/kelo_texts.h"
#include "kelo/load_config.h"
#include "widgets/about_box.h"
#include "widgets/property_grid.h"
#include "widgets/status_line.h"

using namespace kelo;

// The pictures are compiled into this static library; its resources must be registered.
static void InitKeloResources() { Q_INIT_RESOURCE(kelo); }

namespace {

// A bar whose range is empty (0 … 0) runs as an endless "busy" indicator; an empty project shows
// an empty bar instead.
void ShowProgressRange(StatusLine* line, int minimum, int maximum) {
    line->setProgressRange(minimum, std::max(maximum, minimum + 1));
}

// The window's run monitor: the progress bar follows the rows and the window keeps painting.
class WindowMonitor : public RunMonitor {
  public:
    explicit WindowMonitor(StatusLine* line) : m_line(line) {}
    void setRange(int minimum, int maximum) override {
        ShowProgressRange(m_line, minimum, maximum);
    }
    void setValue(int value) override {
        m_line->setProgressValue(value);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

  private:
    StatusLine* m_line;
};

// Part of a text such as "&Novo\tCtrl+N" before the tab: Qt draws the shortcut itself.
QString MenuText(int id) { return T(id).section(u'\t', 0, 0); }

const double kLayerColumnPercent[kLayerColumns] = {6, 10, 12, 11, 10, 8, 8, 8, 8, 9, 9};
const QColor kPointBackground(203, 232, 246);
// The load list shows one entry per line, this many pixels apart.
constexpr int kLoadEntrySpacing = 70;
// The list's longest text and the panel's labels and values fit in this width.
constexpr int kLoadColumnWidth = 340;

}  // namespace

CModulo1Dlg::CModulo1Dlg(QWidget* parent)
    : QDialog(parent), m_prompter(this), m_controller(m_prompter) {
    InitKeloResources();
    setWindowTitle(m_controller.windowCaption());
    setWindowIcon(QIcon(QStringLiteral(":/kelo/kelo.svg")));
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    setSizeGripEnabled(true);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(10, 6, 10, 0);
    root->setSpacing(6);

    // Structure: the button above the layer table.
    m_structure = new QPushButton(T(TxtStructure), this);
    m_structure->setAutoDefault(false);
    auto* structureRow = new QHBoxLayout;
    structureRow->addWidget(m_structure);
    structureRow->addStretch(1);
    root->addLayout(structureRow);
    m_layers = new CTabela(this);
    m_layers->setModel(&m_controller.project().layers);
    m_layers->setProgram(GridModel::Program::StressTool);
    root->addWidget(m_layers);

    // Below the layers: the load on the left (list, then the panel of the chosen type), the
    // points on the right, taking all the height the layer table leaves.
    auto* lowerRow = new QHBoxLayout;
    lowerRow->setSpacing(10);
    auto* loadColumn = new QVBoxLayout;
    loadColumn->addWidget(new QLabel(T(TxtLoadTypeLabel), this));
    m_loadList = new QListWidget(this);
    m_loadList->setMinimumHeight(kLoadEntrySpacing + 10);
    loadColumn->addWidget(m_loadList, 1);
    m_panel = new PropertyGrid(this);
    m_panel->setHeaderVisible(false);
    m_panel->setNameColumnRatio(1.8 / 3);
    m_panel->setPrompter(&m_prompter);
    // All ten items and the description below them stay in view.
    m_panel->setMinimumHeight(335);
    loadColumn->addWidget(m_panel);
    auto* loadBox = new QWidget(this);
    loadBox->setLayout(loadColumn);
    loadColumn->setContentsMargins(0, 0, 0, 0);
    loadBox->setFixedWidth(kLoadColumnWidth);
    lowerRow->addWidget(loadBox);

    auto* pointsColumn = new QVBoxLayout;
    auto* pointsRow = new QHBoxLayout;
    pointsRow->addWidget(new QLabel(T(TxtPointsLabel), this));
    pointsRow->addStretch(1);
    m_calculate = new QPushButton(T(TxtCalculate), this);
    m_calculate->setDefault(true);
    m_tools = new QPushButton(T(TxtTools), this);
    m_tools->setAutoDefault(false);
    pointsRow->addWidget(m_calculate);
    pointsRow->addWidget(m_tools);
    pointsColumn->addLayout(pointsRow);
    m_points = new CTabela(this);
    m_points->setModel(&m_controller.project().points);
    m_points->setProgram(GridModel::Program::StressTool);
    pointsColumn->addWidget(m_points, 1);
    lowerRow->addLayout(pointsColumn, 1);
    root->addLayout(lowerRow, 1);

    m_status = new StatusLine(this);
    m_status->setPartEdges(
        {StatusLine::pixels(30), StatusLine::fraction(0.60), StatusLine::fraction(0.75)});
    m_status->setIconPart(0);
    m_status->setIcons({QIcon(QStringLiteral(":/kelo/state_saved.svg")),
                        QIcon(QStringLiteral(":/kelo/state_changed.svg"))});
    m_status->setProgressPart(3);
    m_status->setProgressColour(kPointBackground);
    root->addWidget(m_status);

    buildMenu();
    buildLoadList();
    setUpTables();

    m_about = new AboutBox(this, T(TxtAboutTitle), windowIcon(), m_controller.aboutLines());
    m_about->setLink(T(TxtAboutHelpLink), m_controller.helpPath(), &m_prompter);
    m_about->setModal(false);
    m_about->hide();

    connect(m_calculate, &QPushButton::clicked, this, &CModulo1Dlg::onCalculate);
    connect(m_tools, &QPushButton::clicked, this, &CModulo1Dlg::onTools);
    connect(m_structure, &QPushButton::clicked, this, &CModulo1Dlg::onStructure);
    connect(m_layers, &CTabela::cellDoubleClicked, this, [this](int row, int col) {
        if (col == ColBehaviour) m_controller.toggleBehaviour(row);
    });
    connect(m_loadList, &QListWidget::itemSelectionChanged, this, [this] {
        const auto sel = m_loadList->selectedItems();
        m_controller.selectLoadType(sel.isEmpty() ? -1 : m_loadList->row(sel.first()));
    });
    connect(m_panel, &PropertyGrid::valueChanged, &m_controller, &KeloController::loadPanelChanged);

    connect(&m_controller, &KeloController::stateChanged, this, &CModulo1Dlg::paintState);
    connect(&m_controller, &KeloController::tablesChanged, this, [this] {
        m_layers->viewport()->update();
        m_points->viewport()->update();
    });
    connect(&m_controller, &KeloController::panelRebuilt, this, &CModulo1Dlg::rebuildPanel);
    connect(&m_controller, &KeloController::panelValuesChanged, this,
            &CModulo1Dlg::refreshPanelValues);
    connect(&m_controller, &KeloController::listSelectionChanged, this,
            &CModulo1Dlg::showListSelection);
    connect(&m_controller, &KeloController::progressChanged, this, [this](int v, int max) {
        ShowProgressRange(m_status, 0, max);
        m_status->setProgressValue(v);
    });

    // The viewport, not the grid: when the grid's resize arrives its viewport has the old width.
    m_layers->viewport()->installEventFilter(this);
    m_loadList->viewport()->installEventFilter(this);
    if (const QScreen* s = screen()) {
        const QRect frame = StartFrame(s->availableGeometry(), minimumSizeHint());
        resize(frame.size() - kFrameAllowance);
        move(frame.topLeft());
    }
}

QRect CModulo1Dlg::StartFrame(const QRect& available, const QSize& minimum) {
    // It cannot later be made smaller than it opened, so it must fit a laptop's screen, title bar
    // and borders included; centred in what the screen offers.
    const QSize window =
        kPreferredSize.boundedTo(available.size() - kFrameAllowance).expandedTo(minimum);
    const QSize frame = window + kFrameAllowance;
    const QPoint offset(std::max(0, (available.width() - frame.width()) / 2),
                        std::max(0, (available.height() - frame.height()) / 2));
    return QRect(available.topLeft() + offset, frame);
}

CModulo1Dlg::~CModulo1Dlg() = default;

void CModulo1Dlg::startUp(const QString& commandLine) {
    m_controller.startUp(commandLine);
    paintState();
}

void CModulo1Dlg::buildMenu() {
    auto* bar = new QMenuBar(this);
    layout()->setMenuBar(bar);
    QMenu* project = bar->addMenu(T(TxtMenuProject));
    const auto add = [this](QMenu* menu, int id, const QKeySequence& key, auto slot) {
        QAction* a = menu->addAction(MenuText(id));
        if (!key.isEmpty()) a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, slot);
        addAction(a);
        return a;
    };
    add(project, CmdNew, QKeySequence(Qt::CTRL | Qt::Key_N), [this] { m_controller.newProject(); });
    add(project, CmdOpen, QKeySequence(Qt::CTRL | Qt::Key_A), [this] { m_controller.open(); });
    add(project, CmdSave, QKeySequence(Qt::CTRL | Qt::Key_B), [this] { m_controller.save(); });
    add(project, CmdSaveAs, {}, [this] { m_controller.saveAs(); });
    project->addSeparator();
    QAction* exit = add(project, CmdExit, {}, [this] { close(); });
    exit->setShortcutVisibleInContextMenu(true);
    exit->setText(MenuText(CmdExit) + QStringLiteral("\tAlt+F4"));  // the window manager's key
    QMenu* help = bar->addMenu(T(TxtMenuHelp));
    add(help, CmdHelp, QKeySequence(Qt::Key_F1), [this] { m_controller.help(); });
    add(help, CmdAbout, QKeySequence(Qt::ALT | Qt::Key_F1), [this] { showAbout(); });

    // The tools and structure pop-ups.
    m_generateAction = new QAction(T(CmdGeneratePoints), this);
    m_freezeAction = new QAction(T(CmdFreeze), this);
    m_freezeAction->setCheckable(true);
    m_clearAction = new QAction(T(CmdClearPoints), this);
    m_exportAction = new QAction(T(CmdExportCsv), this);
    m_insertAction = new QAction(T(CmdInsertLayer), this);
    m_deleteAction = new QAction(T(CmdDeleteLayer), this);
    connect(m_generateAction, &QAction::triggered, &m_controller, &KeloController::generatePoints);
    connect(m_freezeAction, &QAction::triggered, &m_controller,
            &KeloController::toggleFrozenCoordinates);
    connect(m_clearAction, &QAction::triggered, &m_controller, &KeloController::clearPointTable);
    connect(m_exportAction, &QAction::triggered, &m_controller, &KeloController::exportCsv);
    connect(m_insertAction, &QAction::triggered, &m_controller, &KeloController::insertLayerBelow);
    connect(m_deleteAction, &QAction::triggered, &m_controller,
            &KeloController::deleteSelectedLayer);
}

void CModulo1Dlg::buildLoadList() {
    m_loadList->setViewMode(QListView::IconMode);
    m_loadList->setFlow(QListView::TopToBottom);
    m_loadList->setWrapping(false);
    m_loadList->setMovement(QListView::Static);
    m_loadList->setResizeMode(QListView::Adjust);
    m_loadList->setIconSize(QSize(96, 24));
    m_loadList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_loadList->setUniformItemSizes(true);
    for (const LoadPreset& p : LoadPresets()) {
        // The standard axle is drawn as the dual wheel it is.
        const int picture = p.type == StandardAxle ? DualAxle : p.type;
        auto* item = new QListWidgetItem(QIcon(QStringLiteral(":/kelo/axle_%1.svg").arg(picture)),
                                         T(p.type), m_loadList);
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    fitLoadList();
}

void CModulo1Dlg::fitLoadList() {
    // One entry per line, 70 pixels apart, so that each picture stands clearly above its text.
    const int width = m_loadList->viewport()->width();
    if (m_loadList->gridSize().width() == width) return;
    // The view places an item at the left of its cell: as wide as the cell, it draws centred.
    for (int i = 0; i < m_loadList->count(); ++i)
        m_loadList->item(i)->setSizeHint(QSize(width, kLoadEntrySpacing - 6));
    m_loadList->setGridSize(QSize(width, kLoadEntrySpacing));
}

void CModulo1Dlg::setUpTables() {
    GridModel& l = m_controller.project().layers;
    GridModel& p = m_controller.project().points;
    const int rowTwips = m_layers->defaultRowHeightTwips();
    l.setRowHeight(0, rowTwips * 3 / 2);
    p.setRowHeight(0, rowTwips * 3 / 2);
    for (int r = 1; r < p.rows(); ++r) p.setRowHeight(r, rowTwips * 3 / 4);
    for (int c = 0; c < p.cols(); ++c) p.setColumnWidth(c, KeloController::pointColumnWidth(c));
    for (int c = 0; c < p.cols(); ++c) p.setColumnAlignment(c, GridModel::Align::Center);
    for (int c = 0; c < l.cols(); ++c) l.setColumnAlignment(c, GridModel::Align::Center);
    p.setBackground(GridColour::rgb(203, 232, 246));
    fitLayerColumns();
    // Room for the heading and six layers; seven or eight scroll.
    m_layers->setFixedHeight(m_layers->rowHeightPixels(0) + 6 * m_layers->rowHeightPixels(1) +
                             2 * m_layers->frameWidth() + 2);
}

void CModulo1Dlg::fitLayerColumns() {
    GridModel& l = m_controller.project().layers;
    const int rowTwips = m_layers->defaultRowHeightTwips();
    for (int r = 1; r < l.rows(); ++r) l.setRowHeight(r, rowTwips * 4 / 5);
    // The layer columns share the grid's width in fixed proportions.
    const int width = m_layers->viewport()->width() - 2;
    for (int c = 0; c < kLayerColumns; ++c)
        l.setColumnWidth(c, m_layers->twipsFromPixelsX(int(width * kLayerColumnPercent[c] / 100)));
}

bool CModulo1Dlg::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::Resize) {
        if (watched == m_layers->viewport()) fitLayerColumns();
        if (watched == m_loadList->viewport()) fitLoadList();
    }
    return QDialog::eventFilter(watched, e);
}

void CModulo1Dlg::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The window cannot be made smaller than it opened.
    if (!m_sizeFixed) {
        setMinimumSize(size());
        m_sizeFixed = true;
    }
}

void CModulo1Dlg::paintState() {
    setWindowTitle(m_controller.windowCaption());
    m_status->setIconIndex(m_controller.showsChangedState() ? 1 : 0);
    if (m_controller.project().fileName.isEmpty())
        m_status->setText(1, m_controller.fileStatusText());
    else
        m_status->setPath(1, m_controller.fileStatusText());
    m_status->setText(2, m_controller.timeStatusText());
    ShowProgressRange(m_status, 0, m_controller.progressMaximum());
    m_status->setProgressValue(m_controller.progressValue());
    fitLayerColumns();
    refreshMenus();
    m_layers->viewport()->update();
    m_points->viewport()->update();
}

void CModulo1Dlg::refreshMenus() {
    m_exportAction->setEnabled(m_controller.exportAvailable());
    m_freezeAction->setChecked(m_controller.coordinatesFrozen());
    m_insertAction->setEnabled(m_controller.canInsertLayer());
    m_deleteAction->setEnabled(m_controller.canDeleteLayer());
}

void CModulo1Dlg::rebuildPanel() { m_panel->setRows(m_controller.panelRows()); }

void CModulo1Dlg::refreshPanelValues() {
    for (const auto& it : m_controller.panelItems())
        if (m_panel->value(it.id) != it.value) m_panel->setValue(it.id, it.value);
}

void CModulo1Dlg::showListSelection(int index) {
    const QSignalBlocker block(m_loadList);
    if (index >= 0 && index < m_loadList->count()) m_loadList->setCurrentRow(index);
}

void CModulo1Dlg::onCalculate() {
    // Values typed but not yet committed count.
    m_layers->commitEdit();
    m_points->commitEdit();
    m_panel->commitEdit();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    WindowMonitor monitor(m_status);
    const bool filled = m_controller.calculate(monitor);
    QApplication::restoreOverrideCursor();
    if (!filled) paintState();
}

void CModulo1Dlg::onTools() {
    refreshMenus();
    QMenu menu(this);
    menu.addAction(m_generateAction);
    menu.addSeparator();
    menu.addAction(m_freezeAction);
    menu.addAction(m_clearAction);
    menu.addSeparator();
    menu.addAction(m_exportAction);
    menu.exec(m_tools->mapToGlobal(m_tools->rect().bottomLeft()));
}

void CModulo1Dlg::onStructure() {
    m_layers->commitEdit();
    refreshMenus();
    QMenu menu(this);
    menu.addAction(m_insertAction);
    menu.addAction(m_deleteAction);
    menu.exec(m_structure->mapToGlobal(m_structure->rect().bottomLeft()));
}

void CModulo1Dlg::showAbout() {
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

void CModulo1Dlg::done(int r) {
    // OK, Cancel and Esc all run the exit command.
    if (m_closing || m_controller.requestExit()) {
        m_closing = true;
        QDialog::done(r);
    }
}

void CModulo1Dlg::closeEvent(QCloseEvent* e) {
    if (m_closing || m_controller.requestExit()) {
        m_closing = true;
        e->accept();
        QDialog::done(QDialog::Rejected);
    } else {
        e->ignore();
    }
}
