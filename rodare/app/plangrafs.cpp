#include "rodare/app/plangrafs.h"

#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QStackedLayout>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

#include "grid/ctabela.h"

using rodare::ResultsController;

namespace {

// Tooltips wrap at 600 pixels.
QString Tip(const QString& text) {
    return QStringLiteral("<p style='white-space:pre-wrap; max-width:600px'>") +
           text.toHtmlEscaped() + QStringLiteral("</p>");
}

}  // namespace

PlanGrafs::PlanGrafs(Prompter& prompter, QWidget* parent)
    : QWidget(parent), m_controller(prompter) {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(6, 8, 6, 6);
    root->setSpacing(6);

    auto* bar = new QHBoxLayout;
    bar->setSpacing(2);
    m_views = new QButtonGroup(this);
    m_views->setExclusive(true);
    for (int v = ResultsController::MonthlyDamage; v <= ResultsController::FullReport; ++v) {
        auto* b = new QPushButton(ResultsController::viewTitle(ResultsController::View(v)), this);
        b->setCheckable(true);
        b->setAutoDefault(false);
        b->setMinimumWidth(110);
        b->setToolTip(Tip(ResultsController::viewTooltip(ResultsController::View(v))));
        m_views->addButton(b, v);
        bar->addWidget(b);
    }
    bar->addStretch(1);
    m_openBrowser = new QToolButton(this);
    m_openBrowser->setIcon(style()->standardIcon(QStyle::SP_DirLinkIcon));
    m_openBrowser->setToolTip(Tip(QStringLiteral("Abre o relatório no navegador de internet")));
    m_print = new QToolButton(this);
    m_print->setIcon(QIcon::fromTheme(QStringLiteral("document-print"),
                                      style()->standardIcon(QStyle::SP_DialogSaveButton)));
    m_print->setToolTip(Tip(QStringLiteral("Envia o relatório para Impressora")));
    bar->addWidget(m_openBrowser);
    bar->addWidget(m_print);
    root->addLayout(bar);

    // The table and the browser share one place; a view shows one of them.
    auto* stack = m_stack = new QStackedLayout;
    m_table = new CTabela(this);
    m_table->setModel(&m_controller.table());
    m_table->setPrompter(&prompter);
    m_table->setEditable(false);
    m_table->setToolTip(Tip(rodare::kTableTooltip));
    stack->addWidget(m_table);
    m_browserHost = new QWidget(this);
    auto* hostLayout = new QVBoxLayout(m_browserHost);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(m_browserHost);
    root->addLayout(stack, 1);

    connect(m_views, &QButtonGroup::idClicked, this, [this](int id) {
        m_controller.setView(ResultsController::View(id));
        showView();
    });
    connect(m_print, &QToolButton::clicked, this, &PlanGrafs::printReport);
    connect(m_openBrowser, &QToolButton::clicked, this, &PlanGrafs::openInBrowser);
    connect(&m_controller, &ResultsController::viewChanged, this, [this](int v) {
        if (QAbstractButton* b = m_views->button(v)) b->setChecked(true);
    });
    reset();
}

PlanGrafs::~PlanGrafs() = default;

QPushButton* PlanGrafs::viewButton(int view) const {
    return qobject_cast<QPushButton*>(m_views->button(view));
}

void PlanGrafs::reset() {
    m_controller.reset();
    if (QAbstractButton* b = m_views->button(ResultsController::FullReport)) b->setChecked(true);
}

void PlanGrafs::showResults(const rodare::Project& project,
                            const rodare::AnalysisResults& results) {
    m_project = &project;
    m_results = &results;
    showView();
}

void PlanGrafs::fitTable() {
    m_controller.setGridWidthTwips(m_table->twipsFromPixelsX(m_table->viewport()->width()));
}

void PlanGrafs::showView() {
    const bool report = m_controller.showsReport();
    m_print->setVisible(report);
    m_openBrowser->setVisible(report);
    if (report) {
        ensureBrowser();
        m_stack->setCurrentWidget(m_browserHost);
        // A reload as well: the file has been rewritten under the same name.
        m_browser->setUrl(QUrl::fromLocalFile(m_controller.reportPath()));
        m_browser->reload();
        m_browser->setFocus();
        return;
    }
    m_stack->setCurrentWidget(m_table);
    fitTable();
    if (m_project && m_results) m_controller.rebuild(*m_project, *m_results);
    // The headings take two lines.
    m_table->model()->setRowHeight(0, m_table->defaultRowHeightTwips() * 2);
    m_table->setFocus();
    m_table->viewport()->update();
}

void PlanGrafs::ensureBrowser() {
    if (m_browser) return;
    m_browser = new QWebEngineView(m_browserHost);
    m_browserHost->layout()->addWidget(m_browser);
    // The page's own menu is replaced by the two commands of the tab.
    m_browser->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_browser, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { showBrowserMenu(m_browser->mapToGlobal(pos)); });
    // The page's input goes to a child the view creates when it loads.
    connect(m_browser, &QWebEngineView::loadFinished, this, [this] {
        if (QWidget* proxy = m_browser->focusProxy()) proxy->installEventFilter(this);
    });
}

bool PlanGrafs::eventFilter(QObject* watched, QEvent* e) {
    // Double-clicks inside the report are swallowed (no word selection, no navigation).
    if (e->type() == QEvent::MouseButtonDblClick && m_browser && watched == m_browser->focusProxy())
        return true;
    return QWidget::eventFilter(watched, e);
}

void PlanGrafs::showBrowserMenu(const QPoint& globalPos) {
    QMenu menu(this);
    menu.addAction(m_print->icon(), QStringLiteral("Imprimir"), this, &PlanGrafs::printReport);
    menu.addAction(m_openBrowser->icon(), QStringLiteral("Abrir no Navegador"), this,
                   &PlanGrafs::openInBrowser);
    menu.exec(globalPos + QPoint(5, 5));
}

void PlanGrafs::printReport() {
    ensureBrowser();
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(QStringLiteral("Visualizar impressão do relatório"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) {
        // The view prints asynchronously; the preview needs the pages before it goes on.
        QEventLoop loop;
        connect(m_browser, &QWebEngineView::printFinished, &loop, &QEventLoop::quit);
        m_browser->print(p);
        loop.exec();
    });
    preview.exec();
}

void PlanGrafs::openInBrowser() { m_controller.openInBrowser(); }

void PlanGrafs::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (!m_controller.showsReport() && m_project && m_results) {
        fitTable();
        m_controller.rebuild(*m_project, *m_results);
        m_table->model()->setRowHeight(0, m_table->defaultRowHeightTwips() * 2);
    }
}
