#include "curvalis/retroanalisedlg.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <functional>

#include "curvalis/basin_charts.h"
#include "curvalis/curvalis_icons.h"
#include "curvalis/curvalis_texts.h"
#include "curvalis/window_monitor.h"
#include "grid/ctabela.h"
#include "widgets/about_box.h"
#include "widgets/status_line.h"

using namespace curvalis;

namespace {

// The part of a menu text before the tab: Qt draws the shortcut itself.
QString MenuText(int id) { return T(id).section(u'\t', 0, 0); }

const double kStructurePercent[kStructureGridCols] = {11, 25, 15, 15, 15, 15, 0};
// With a modulus on a bound the flag column takes its room from the kind column.
const double kFlaggedStructurePercent[kStructureGridCols] = {10, 19, 14, 14, 14, 14, 12};
const QColor kProgressColour(203, 233, 246);  // 0xF6E9CB as blue-green-red bytes
constexpr int kGap = 12;

// The kind list over a kind cell: when its list closes without a choice (Esc, a click
// elsewhere) the control goes away with it, so the cell under it can be double-clicked again.
class KindList : public QComboBox {
  public:
    using QComboBox::QComboBox;
    std::function<void()> popupClosed;
    void hidePopup() override {
        QComboBox::hidePopup();
        if (popupClosed) QTimer::singleShot(0, this, popupClosed);
    }
};

// The basin list's grid lines, as the report view draws them.
class GridLineDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(p, option, index);
        p->save();
        p->setPen(QColor(216, 216, 216));
        const QRect r = option.rect;
        p->drawLine(r.bottomLeft(), r.bottomRight());
        p->drawLine(r.topRight(), r.bottomRight());
        p->restore();
    }
};

}  // namespace

CRetroAnaliseDlg::CRetroAnaliseDlg(Prompter* prompter, QWidget* parent)
    : QDialog(parent),
      m_qtPrompter(this),
      m_prompter(prompter ? *prompter : static_cast<Prompter&>(m_qtPrompter)),
      m_controller(m_prompter) {
    setWindowTitle(m_controller.windowCaption());
    setWindowIcon(programIcon());
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    setSizeGripEnabled(true);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    m_client = new QWidget(this);
    root->addWidget(m_client, 1);

    m_section = new QLabel(T(TxtSectionLabel), m_client);
    QFont bold = m_section->font();
    bold.setBold(true);
    m_section->setFont(bold);

    m_list = new QTreeWidget(m_client);
    m_basinGrid = new CTabela(m_client);
    m_basinGrid->setModel(&m_controller.basinGrid());
    m_structureGrid = new CTabela(m_client);
    m_structureGrid->setModel(&m_controller.structureGrid());
    for (CTabela* g : {m_basinGrid, m_structureGrid})
        g->setProgram(GridModel::Program::BackAnalysis);

    m_structureButton = new QPushButton(T(TxtStructureButton), m_client);
    m_runButton = new QPushButton(T(TxtBackAnalyseButton), m_client);
    m_runAllButton = new QPushButton(T(TxtBackAnalyseAllButton), m_client);
    for (QPushButton* b : {m_structureButton, m_runButton, m_runAllButton})
        b->setAutoDefault(false);
    m_refineOption = new QCheckBox(T(TxtRefine), m_client);
    m_refineOption->setToolTip(T(TxtRefineTip));
    m_runControls = {m_refineOption, m_runButton, m_runAllButton};

    auto* kindList = new KindList(m_client);
    kindList->popupClosed = [this] {
        if (!m_choosingKind && !m_kindList->view()->isVisible()) m_kindList->hide();
    };
    m_kindList = kindList;
    for (LayerKind k : offeredLayerKinds()) m_kindList->addItem(layerKindName(k));
    m_kindList->hide();

    m_charts = new QTabWidget(m_client);
    m_basinChart = new BasinChart(m_charts);
    m_segmentChart = new SegmentChart(m_charts);
    m_charts->addTab(m_basinChart, T(TxtChartBasin));
    m_charts->addTab(m_segmentChart, T(TxtChartSegment));

    m_status = new StatusLine(this);
    m_status->setPartEdges(
        {StatusLine::pixels(30), StatusLine::fraction(0.60), StatusLine::fraction(0.75)});
    m_status->setIconPart(0);
    m_status->setIcons({statusIcon(0), statusIcon(1)});
    m_status->setProgressPart(3);
    m_status->setProgressRange(0, 100);
    m_status->setProgressColour(kProgressColour);
    root->addWidget(m_status);

    buildMenu();
    buildList();
    setUpGrids();

    m_about = new AboutBox(this, T(TxtAboutTitle), windowIcon(), m_controller.aboutLines());
    m_about->hide();

    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &CRetroAnaliseDlg::onListSelection);
    connect(m_list, &QWidget::customContextMenuRequested, this, &CRetroAnaliseDlg::onListMenu);
    connect(m_structureGrid, &CTabela::cellClicked, this,
            &CRetroAnaliseDlg::onStructureCellClicked);
    connect(m_structureGrid, &CTabela::cellDoubleClicked, this,
            &CRetroAnaliseDlg::onStructureDoubleClick);
    for (CTabela* g : {m_basinGrid, m_structureGrid})
        connect(g, &CTabela::changed, this, [this] {
            m_controller.StructureChanged();
            afterStructureEdit();
        });
    connect(m_kindList, &QComboBox::activated, this, &CRetroAnaliseDlg::onKindChosen);
    connect(m_structureButton, &QPushButton::clicked, this, &CRetroAnaliseDlg::onStructureMenu);
    connect(m_runButton, &QPushButton::clicked, this, &CRetroAnaliseDlg::onRun);
    connect(m_runAllButton, &QPushButton::clicked, this, &CRetroAnaliseDlg::onRunAllMenu);

    // A search accepts candidates far faster than a chart can be laid out: the chart takes the
    // latest one each time the window gets to paint.
    m_chartTimer = new QTimer(this);
    m_chartTimer->setSingleShot(true);
    m_chartTimer->setInterval(0);
    connect(m_chartTimer, &QTimer::timeout, this, [this] {
        m_basinChart->redraw(m_controller.basinGrid(), m_controller.project().sensorCount);
    });
    connect(&m_controller, &RetroAnaliseController::candidateShown, m_chartTimer,
            qOverload<>(&QTimer::start));
    connect(&m_controller, &RetroAnaliseController::elapsedChanged, this,
            [this](const QString& t) { m_status->setText(2, t); });
    connect(&m_controller, &RetroAnaliseController::basinSelected, this, [this](int basin) {
        selectListRow(basin);
        paintBasin();
    });
    connect(&m_controller, &RetroAnaliseController::basinFinished, this, [this](int) {
        refreshListIcons();
        m_status->setIconIndex(m_controller.statusIcon());
        m_segmentChart->redraw(m_controller.project());
    });

    m_client->installEventFilter(this);

    // The dialog's 673 × 412 units in this font, within the screen (room for the title bar):
    // it cannot later be made smaller than it opened.
    const QFontMetrics fm(font());
    QSize start(673 * fm.averageCharWidth() / 4, 412 * fm.height() / 8);
    start = start.expandedTo(QSize(1280, 860));
    if (const QScreen* s = screen())
        start = start.boundedTo(s->availableGeometry().size() - QSize(16, 48));
    resize(start);
    paintState();
}

CRetroAnaliseDlg::~CRetroAnaliseDlg() = default;

void CRetroAnaliseDlg::startUp(const QString& commandLine) {
    if (!commandLine.trimmed().isEmpty()) m_touched = true;
    m_controller.startUp(commandLine);
    fillList();
    paintState();
}

QAction* CRetroAnaliseDlg::command(int id) const {
    for (const auto& [cid, a] : m_commands)
        if (cid == id) return a;
    return nullptr;
}

void CRetroAnaliseDlg::buildMenu() {
    auto* bar = new QMenuBar(this);
    layout()->setMenuBar(bar);
    const auto add = [this](QMenu* menu, int id, const QKeySequence& key, auto slot) {
        QAction* a = menu->addAction(MenuText(id));
        if (!key.isEmpty()) a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, slot);
        addAction(a);
        m_commands.append({id, a});
        return a;
    };
    // Every command that changes the project repaints the whole window afterwards.
    const auto then = [this](auto f) {
        return [this, f] {
            f();
            m_touched = true;
            fillList();
            paintState();
        };
    };
    RetroAnaliseController& c = m_controller;
    QMenu* project = bar->addMenu(T(TxtMenuProject));
    add(project, CmdOpen, QKeySequence(Qt::CTRL | Qt::Key_A), then([&c] { c.openCommand(); }));
    add(project, CmdSave, QKeySequence(Qt::CTRL | Qt::Key_B), then([&c] { c.saveCommand(); }));
    add(project, CmdSaveAs, {}, then([&c] { c.saveAsCommand(); }));
    add(project, CmdClose, {}, then([&c] { c.closeCommand(); }));
    project->addSeparator();
    add(project, CmdTemplate, {}, [&c] { c.templateCommand(); });
    add(project, CmdImport, QKeySequence(Qt::CTRL | Qt::Key_I), then([&c] { c.importCommand(); }));
    add(project, CmdExport, QKeySequence(Qt::CTRL | Qt::Key_E), [&c] { c.exportCommand(); });
    project->addSeparator();
    add(project, CmdExit, QKeySequence(Qt::ALT | Qt::Key_F4), [this] { close(); });
    QMenu* help = bar->addMenu(T(TxtMenuHelp));
    add(help, CmdHelp, QKeySequence(Qt::Key_F1), [&c] { c.helpCommand(); });
    add(help, CmdAbout, QKeySequence(Qt::ALT | Qt::Key_F1), [this] { showAbout(); });

    m_runAction = new QAction(T(TxtBackAnalyseButton), this);
    m_runAction->setShortcut(QKeySequence(Qt::Key_F2));
    m_runAction->setShortcutContext(Qt::WindowShortcut);
    connect(m_runAction, &QAction::triggered, this, &CRetroAnaliseDlg::onRun);
    addAction(m_runAction);

    // The pop-up menus' entries; each menu is put together when it opens.
    const auto entry = [this](int id, auto slot) {
        auto* a = new QAction(T(id), this);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    const auto edit = [this](auto f) {
        return [this, f] {
            f();
            afterStructureEdit();
        };
    };
    m_insertBelow = entry(TxtInsertBelow, edit([&c] { c.insertLayerBelow(); }));
    m_insertAbove = entry(TxtInsertAbove, edit([&c] { c.insertLayerAbove(); }));
    m_deleteLayer = entry(TxtDeleteLayer, edit([&c] { c.deleteLayer(); }));
    m_applyOthers = entry(TxtApplyToOthers, edit([&c] { c.applyToOtherBasins(); }));
    m_allBasins = entry(TxtAllBasins, [this] { onRunAll(BasinChoice::All); });
    m_pendingBasins = entry(TxtPendingBasins, [this] { onRunAll(BasinChoice::NotAnalysed); });
    m_runAllSeparator = new QAction(this);
    m_runAllSeparator->setSeparator(true);
    m_refineAll = entry(TxtRefine, [this] { onRefineAll(); });
    m_removeBasin = entry(TxtRemoveBasin, [this] {
        const QList<QTreeWidgetItem*> sel = m_list->selectedItems();
        if (sel.isEmpty()) return;
        if (m_controller.deleteBasin(m_list->indexOfTopLevelItem(sel.first()))) {
            fillList();
            paintState();
        }
    });
}

void CRetroAnaliseDlg::buildList() {
    QStringList headers;
    for (int c = 0; c < 4; ++c) headers << T(TxtListColumn0 + c);
    m_list->setHeaderLabels(headers);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setAllColumnsShowFocus(true);
    m_list->setIconSize(QSize(16, 16));
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->setItemDelegate(new GridLineDelegate(m_list));
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionsMovable(false);
}

void CRetroAnaliseDlg::setUpGrids() {
    GridModel& s = m_controller.structureGrid();
    for (int c = 0; c < kStructureGridCols; ++c) s.setColumnAlignment(c, GridModel::Align::Center);
    GridModel& b = m_controller.basinGrid();
    for (int c = 1; c < b.cols(); ++c) b.setColumnAlignment(c, GridModel::Align::Center);
}

void CRetroAnaliseDlg::fillList() {
    const QSignalBlocker block(m_list);
    m_list->clear();
    const BasinSet& set = m_controller.project();
    QList<QTreeWidgetItem*> items;
    for (const DeflectionBasin& b : set.basins) {
        auto* item = new QTreeWidgetItem(
            QStringList{b.numberText, b.stationText, b.laneText, b.wheelPathText});
        item->setIcon(0, qualityIcon(b.quality));
        // A basin the search passes over: greyed, with its reason under the pointer.
        if (const QString why = BasinMeasurementProblem(b, set.sensorCount); !why.isEmpty())
            for (int c = 0; c < item->columnCount(); ++c) {
                item->setToolTip(c, why);
                item->setForeground(c, palette().brush(QPalette::Disabled, QPalette::Text));
            }
        items << item;
    }
    m_list->addTopLevelItems(items);
    selectListRow(m_controller.selected());
}

void CRetroAnaliseDlg::refreshListIcons() {
    const BasinSet& set = m_controller.project();
    for (int i = 0; i < m_list->topLevelItemCount() && i < set.basins.size(); ++i)
        m_list->topLevelItem(i)->setIcon(0, qualityIcon(set.basins[i].quality));
}

void CRetroAnaliseDlg::selectListRow(int row) {
    const QSignalBlocker block(m_list);
    m_list->clearSelection();
    if (row < 0 || row >= m_list->topLevelItemCount()) return;
    QTreeWidgetItem* item = m_list->topLevelItem(row);
    m_list->setCurrentItem(item);
    item->setSelected(true);
    m_list->scrollToItem(item);
}

void CRetroAnaliseDlg::paintBasin() {
    m_chartTimer->stop();
    m_basinGrid->viewport()->update();
    fitColumns();  // the flag column shows only with a flag
    m_structureGrid->viewport()->update();
    m_basinChart->redraw(m_controller.basinGrid(), m_controller.project().sensorCount);
}

void CRetroAnaliseDlg::paintState() {
    const RetroAnaliseController& c = m_controller;
    const bool open = c.projectOpen();
    m_section->setText(open ? c.project().sectionName : m_touched ? QString() : T(TxtSectionLabel));
    for (int id : {CmdClose, CmdSave, CmdSaveAs, CmdExport}) command(id)->setEnabled(open);
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_structureButton, m_runButton, m_runAllButton,
                                         m_refineOption, m_basinGrid, m_structureGrid})
        w->setEnabled(open);
    m_runAction->setEnabled(open);
    if (!open) m_kindList->hide();
    m_status->setIconIndex(c.statusIcon());
    if (c.fileStatusIsPath())
        m_status->setPath(1, c.fileStatusText(), int(m_client->width() * 0.60));
    else
        m_status->setText(1, c.fileStatusText());
    m_status->setText(2, c.elapsedStatusText());
    m_status->setProgressValue(c.progressValue());
    refreshListIcons();
    fitColumns();
    paintBasin();
    m_segmentChart->redraw(c.project());
}

// --- layout ------------------------------------------------------------------------------------

void CRetroAnaliseDlg::layoutClient() {
    const int W = m_client->width(), H = m_client->height();
    const int top = m_section->sizeHint().height() + 10;
    m_section->setGeometry(10, 5, int(W * 0.30), top - 8);
    const int listRight = int(W * 0.30);
    m_list->setGeometry(8, top, listRight - 8, H - top - kGap);
    const int x = listRight + kGap, w = W - kGap - x;
    const int gridBottom = int(H * 0.33);
    m_basinGrid->setGeometry(x, top, w, gridBottom - top);
    const int buttonTop = gridBottom + 10;
    const int bh = m_runButton->sizeHint().height();
    m_structureButton->setGeometry(x, buttonTop, m_structureButton->sizeHint().width() + 16, bh);
    // The analysis controls right-aligned, in the order of m_runControls.
    int right = x + w;
    for (auto it = m_runControls.crbegin(); it != m_runControls.crend(); ++it) {
        QWidget* c = *it;
        const int cw = c->sizeHint().width() + (qobject_cast<QPushButton*>(c) ? 16 : 0);
        c->setGeometry(right - cw, buttonTop, cw, bh);
        right -= cw + 8;
    }
    const int structureTop = buttonTop + bh + 8;
    m_structureGrid->setGeometry(x, structureTop, w, int(H * 0.63) - structureTop);
    const int chartTop = int(H * 0.63) + 8;
    m_charts->setGeometry(x, chartTop, w, H - kGap - chartTop);
    if (m_kindRow > 0 && m_kindList->isVisible()) {
        const QRect r = m_structureGrid->cellRect(m_kindRow, kColKind);
        m_kindList->setGeometry(
            QRect(m_structureGrid->viewport()->mapTo(m_client, r.topLeft()), r.size()));
    }
    fitColumns();
}

void CRetroAnaliseDlg::fitColumns() {
    // List: 20 %, 35 %, 22,5 % and 22,5 % of its width, the last two less 12 pixels.
    const int lw = m_list->viewport()->width();
    const int listPercent[] = {20, 35};
    for (int c = 0; c < 2; ++c) m_list->setColumnWidth(c, lw * listPercent[c] / 100);
    for (int c = 2; c < 4; ++c) m_list->setColumnWidth(c, int(lw * 0.225) - 12);
    // Basin grid: columns 1 to 9 take 9 % each, column 0 the rest.
    GridModel& b = m_controller.basinGrid();
    const int bw = m_basinGrid->viewport()->width() - 2;
    for (int c = 1; c < b.cols(); ++c)
        b.setColumnWidth(c, m_basinGrid->twipsFromPixelsX(int(bw * 0.09)));
    b.setColumnWidth(0, m_basinGrid->twipsFromPixelsX(bw - 9 * int(bw * 0.09)));
    // The nine rows share the grid's height.
    const int rowPixels =
        std::max(m_basinGrid->viewport()->height() / kBasinGridRows,
                 m_basinGrid->pixelsFromTwipsX(m_basinGrid->defaultRowHeightTwips()));
    for (int r = 0; r < kBasinGridRows; ++r)
        b.setRowHeight(r, m_basinGrid->twipsFromPixelsX(rowPixels) - 15);
    GridModel& s = m_controller.structureGrid();
    const int sw = m_structureGrid->viewport()->width() - 2;
    bool flagged = false;
    for (int r = 1; r < s.rows(); ++r) flagged = flagged || !s.text(r, kColAtBound).isEmpty();
    const double* percent = flagged ? kFlaggedStructurePercent : kStructurePercent;
    for (int c = 0; c < kStructureGridCols; ++c)
        s.setColumnWidth(c, m_structureGrid->twipsFromPixelsX(int(sw * percent[c] / 100)));
}

bool CRetroAnaliseDlg::eventFilter(QObject* watched, QEvent* e) {
    if (watched == m_client && e->type() == QEvent::Resize) layoutClient();
    return QDialog::eventFilter(watched, e);
}

void CRetroAnaliseDlg::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!m_sizeFixed) {
        setMinimumSize(size());
        m_sizeFixed = true;
    }
    layoutClient();
}

// --- list --------------------------------------------------------------------------------------

void CRetroAnaliseDlg::onListSelection() {
    const QList<QTreeWidgetItem*> sel = m_list->selectedItems();
    if (sel.isEmpty()) return;
    m_kindList->hide();
    m_controller.ShowBasin(m_list->indexOfTopLevelItem(sel.first()));
    paintBasin();
}

void CRetroAnaliseDlg::onListMenu(const QPoint& pos) {
    if (m_list->topLevelItemCount() == 0) return;
    QMenu menu(this);
    menu.addAction(m_removeBasin);
    menu.exec(m_list->viewport()->mapToGlobal(pos) + QPoint(30, 30));
}

QList<QAction*> CRetroAnaliseDlg::runAllMenuEntries() const {
    return {m_allBasins, m_pendingBasins, m_runAllSeparator, m_refineAll};
}

void CRetroAnaliseDlg::onRunAllMenu() {
    QMenu menu(this);
    menu.addActions(runAllMenuEntries());
    menu.exec(m_runAllButton->mapToGlobal(m_runAllButton->rect().bottomLeft()));
}

// --- back-analysis -----------------------------------------------------------------------------

template <typename F>
void CRetroAnaliseDlg::runSearch(F&& body) {
    if (m_running) return;
    m_basinGrid->commitEdit();
    m_structureGrid->commitEdit();
    m_kindList->hide();
    m_running = true;
    bool closeAfter = false;
    {
        CurvalisRunMonitor monitor(this, m_status);
        QApplication::setOverrideCursor(Qt::BusyCursor);
        const bool interrupted = body(monitor);
        QApplication::restoreOverrideCursor();
        // Closing asked whether to stop; a run the user let go on keeps the window open.
        closeAfter = monitor.closeRequested() && interrupted;
    }
    m_running = false;
    paintState();
    // The window was closed during the run: now it closes, with its save question.
    if (closeAfter) QTimer::singleShot(0, this, &QWidget::close);
}

void CRetroAnaliseDlg::onRun() {
    if (!m_controller.projectOpen()) return;
    const bool refine = m_refineOption->isChecked();
    runSearch([this, refine](RunMonitor& m) {
        return m_controller.backAnalyseSelected(m, 0, refine).interrupted();
    });
}

void CRetroAnaliseDlg::onRunAll(BasinChoice choice) {
    const bool refine = m_refineOption->isChecked();
    runSearch([this, choice, refine](RunMonitor& m) {
        return m_controller.backAnalyseAll(choice, m, 0, refine).interrupted;
    });
}

void CRetroAnaliseDlg::onRefineAll() {
    runSearch([this](RunMonitor& m) { return m_controller.refineAllCommand(m).interrupted; });
}

void CRetroAnaliseDlg::showAbout() {
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

// --- closing -----------------------------------------------------------------------------------

void CRetroAnaliseDlg::keyPressEvent(QKeyEvent* e) {
    // Esc does not close the program window (it would drop the work of an afternoon with one
    // key); "Sair" and the window's close button do, with the save question.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void CRetroAnaliseDlg::done(int r) {
    if (m_running) return;
    if (m_closing || m_controller.requestExit()) {
        m_closing = true;
        QDialog::done(r);
    }
}

void CRetroAnaliseDlg::closeEvent(QCloseEvent* e) {
    if (m_running) {
        e->ignore();
        return;
    }
    if (m_closing || m_controller.requestExit()) {
        m_closing = true;
        e->accept();
        QDialog::done(QDialog::Rejected);
    } else {
        e->ignore();
    }
}
