#include "rodare/app/plangrafs.h"
#include "rodare/project/rodare_texts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QStackedLayout>
#include <QPainter>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

#include "common/save_file.h"
#include "grid/ctabela.h"
#include "rodare/app/damage_charts_view.h"
#include "rodare/app/report_pdf.h"
#include "rodare/app/report_preview.h"

using rodare::ResultsController;

namespace {

// The pictures of the two report buttons, drawn so that they look alike on every desktop.
QIcon PrinterIcon() {
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(70, 70, 70), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7.5, 2.5, 9, 7));  // paper in
    p.setBrush(QColor(120, 130, 140));
    p.drawRoundedRect(QRectF(2.5, 8.5, 19, 9), 2, 2);  // body
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 14.5, 11, 7));  // paper out
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawLine(QPointF(8.5, 17), QPointF(15.5, 17));
    p.drawLine(QPointF(8.5, 19), QPointF(13.5, 19));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 200, 90));
    p.drawEllipse(QPointF(18.5, 11.5), 1.2, 1.2);
    return QIcon(pm);
}

QIcon BrowserIcon() {
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF globe(2.5, 2.5, 19, 19);
    p.setPen(QPen(QColor(30, 90, 160), 1.3));
    p.setBrush(QColor(200, 228, 250));
    p.drawEllipse(globe);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(8, 2.5, 8, 19));
    p.drawLine(QPointF(2.5, 12), QPointF(21.5, 12));
    p.drawLine(QPointF(12, 2.5), QPointF(12, 21.5));
    p.drawLine(QPointF(4.5, 7), QPointF(19.5, 7));
    p.drawLine(QPointF(4.5, 17), QPointF(19.5, 17));
    return QIcon(pm);
}

// Tooltips wrap at 600 pixels.
QString Tip(const QString& text) {
    return QStringLiteral("<p style='white-space:pre-wrap; max-width:600px'>") +
           text.toHtmlEscaped() + QStringLiteral("</p>");
}

}  // namespace

PlanGrafs::PlanGrafs(Prompter& prompter, QWidget* parent)
    : QWidget(parent), m_controller(prompter), m_prompter(prompter) {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(6, 8, 6, 6);
    root->setSpacing(6);

    auto* bar = new QHBoxLayout;
    bar->setSpacing(2);
    m_views = new QButtonGroup(this);
    m_views->setExclusive(true);
    for (int v = ResultsController::MonthlyDamage; v <= ResultsController::Charts; ++v) {
        auto* b = new QPushButton(ResultsController::viewTitle(ResultsController::View(v)), this);
        b->setCheckable(true);
        b->setAutoDefault(false);
        b->setMinimumWidth(110);
        b->setToolTip(Tip(ResultsController::viewTooltip(ResultsController::View(v))));
        m_views->addButton(b, v);
        bar->addWidget(b);
    }
    bar->addStretch(1);
    m_exportCsv = new QPushButton(rodare::ProgramText(rodare::TextExportCsv), this);
    m_exportCsv->setAutoDefault(false);
    m_exportCsv->setToolTip(Tip(rodare::ProgramText(rodare::TextExportCsvTip)));
    m_exportPdf = new QPushButton(rodare::ProgramText(rodare::TextExportPdf), this);
    m_exportPdf->setAutoDefault(false);
    m_exportPdf->setToolTip(Tip(rodare::ProgramText(rodare::TextExportPdfTip)));
    bar->addWidget(m_exportCsv);
    bar->addWidget(m_exportPdf);
    m_openBrowser = new QToolButton(this);
    m_openBrowser->setIcon(BrowserIcon());
    m_openBrowser->setToolTip(Tip(rodare::ProgramText(rodare::TextOpenBrowserTip)));
    m_print = new QToolButton(this);
    m_print->setIcon(PrinterIcon());
    m_print->setToolTip(Tip(rodare::ProgramText(rodare::TextPrintTip)));
    bar->addWidget(m_openBrowser);
    bar->addWidget(m_print);
    root->addLayout(bar);

    // The table and the browser share one place; a view shows one of them.
    auto* stack = m_stack = new QStackedLayout;
    m_table = new CTabela(this);
    m_table->setModel(&m_controller.table());
    m_table->setEditable(false);
    m_table->setToolTip(Tip(rodare::ProgramText(rodare::TextTableTooltip)));
    stack->addWidget(m_table);
    m_browserHost = new QWidget(this);
    auto* hostLayout = new QVBoxLayout(m_browserHost);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(m_browserHost);
    m_charts = new DamageChartsView(this);
    stack->addWidget(m_charts);
    root->addLayout(stack, 1);

    // Made before the window is shown: a browser added to a shown window makes the platform
    // create the top-level window anew (it jumps on the screen).
    ensureBrowser();

    connect(m_views, &QButtonGroup::idClicked, this, [this](int id) {
        m_controller.setView(ResultsController::View(id));
        showView();
    });
    connect(m_print, &QToolButton::clicked, this, &PlanGrafs::printReport);
    connect(m_openBrowser, &QToolButton::clicked, this, &PlanGrafs::openInBrowser);
    connect(m_exportPdf, &QPushButton::clicked, this, [this] { exportPdf(); });
    connect(m_exportCsv, &QPushButton::clicked, this, [this] { exportCsv(); });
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
    m_project = nullptr;
    m_results = nullptr;
    // Nothing of the discarded project stays behind the next notice.
    if (m_browser) m_browser->setUrl(QUrl(QStringLiteral("about:blank")));
    m_charts->setCharts({});
    m_table->viewport()->update();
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
        // The file has been rewritten under the same name: reloaded when already shown. A reload
        // right after setUrl would reload the page shown before and cancel the new one.
        const QUrl report = QUrl::fromLocalFile(m_controller.reportPath());
        if (m_browser->url() == report)
            m_browser->reload();
        else
            m_browser->setUrl(report);
        m_browser->setFocus();
        return;
    }
    if (m_controller.view() == ResultsController::Charts) {
        m_stack->setCurrentWidget(m_charts);
        m_charts->setCharts(m_project && m_results ? rodare::DamageCharts(*m_project, *m_results)
                                                   : QVector<rodare::DamageChart>{});
        return;
    }
    m_stack->setCurrentWidget(m_table);
    fitTable();
    if (m_project && m_results) m_controller.rebuild(*m_project, *m_results);
    // The headings wrap within their columns, none clipped.
    m_table->fitRowHeightToText(0);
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
    menu.addAction(m_print->icon(), rodare::ProgramText(rodare::TextPrintAction), this,
                   &PlanGrafs::printReport);
    menu.addAction(m_openBrowser->icon(), rodare::ProgramText(rodare::TextOpenBrowserAction), this,
                   &PlanGrafs::openInBrowser);
    menu.exec(globalPos + QPoint(5, 5));
}

void PlanGrafs::printReport() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QByteArray pdf = ReportPdf(m_controller.reportPath());
    QApplication::restoreOverrideCursor();
    if (pdf.isEmpty()) {
        m_prompter.message(rodare::ProgramText(rodare::TextPrintPrepareFailed),
                           Prompter::Icon::Error);
        return;
    }
    ReportPreview preview(pdf, m_prompter, this);
    preview.setSuggestedFile(m_controller.exportFileName(QStringLiteral("pdf")));
    // Room for a readable page.
    preview.resize(window()->size() * 0.9);
    preview.exec();
}

bool PlanGrafs::exportPdf(const QString& given) {
    QString path = given;
    if (path.isEmpty())
        path = m_prompter.saveFileName(rodare::ProgramText(rodare::TextPdfFilter),
                                       QStringLiteral("pdf"),
                                       m_controller.exportFileName(QStringLiteral("pdf")));
    if (path.isEmpty()) return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QByteArray pdf = ReportPdf(m_controller.reportPath());
    const SaveResult saved =
        pdf.isEmpty() ? SaveFailed(path, rodare::ProgramText(rodare::TextPrintPrepareFailed))
                      : SaveBytes(path, pdf);
    QApplication::restoreOverrideCursor();
    if (pdf.isEmpty())
        m_prompter.message(rodare::ProgramText(rodare::TextPrintPrepareFailed),
                           Prompter::Icon::Error);
    else if (!saved)
        m_prompter.message(WithSaveFailure(rodare::ProgramText(rodare::TextFileOpenError), saved),
                           Prompter::Icon::Error);
    return saved;
}

bool PlanGrafs::exportCsv(const QString& path) {
    if (!m_project || !m_results) return false;
    const bool saved = m_controller.exportMonthlyDamageCsv(*m_project, *m_results, path);
    // The table view shows the same data again.
    if (!m_controller.showsReport()) m_table->viewport()->update();
    return saved;
}

void PlanGrafs::openInBrowser() { m_controller.openInBrowser(); }

void PlanGrafs::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (!m_controller.showsReport() && m_project && m_results) {
        fitTable();
        m_controller.rebuild(*m_project, *m_results);
        m_table->fitRowHeightToText(0);
    }
}
