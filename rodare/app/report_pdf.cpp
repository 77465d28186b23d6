#include "rodare/app/report_pdf.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QPageSize>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

#include "common/pdf_page_numbers.h"
#include "common/save_file.h"
#include "rodare/project/rodare_texts.h"

QPageLayout ReportPageLayout() {
    // The bottom margin leaves room for the page numbers.
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 14),
                       QPageLayout::Millimeter);
}

QByteArray ReportPdf(const QString& htmlPath, int timeoutMs) {
    QWebEnginePage page;
    page.settings()->setAttribute(QWebEngineSettings::PrintElementBackgrounds, true);
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    bool loaded = false;
    QObject::connect(&page, &QWebEnginePage::loadFinished, &loop, [&](bool ok) {
        loaded = ok;
        loop.quit();
    });
    timeout.start(timeoutMs);
    // A relative name gives a relative URL, which the page cannot load.
    page.load(QUrl::fromLocalFile(QFileInfo(htmlPath).absoluteFilePath()));
    loop.exec();
    if (!loaded) return {};
    QByteArray pdf;
    bool printed = false;
    page.printToPdf(
        [&](const QByteArray& data) {
            pdf = data;
            printed = true;
            loop.quit();
        },
        ReportPageLayout());
    if (!printed) loop.exec();
    if (!printed || pdf.isEmpty()) return {};
    // Unnumbered pages are still a report: keep them when the numbering cannot be added.
    return AddPageNumbers(pdf).value_or(pdf);
}

SaveResult SaveReportPdf(const QString& htmlPath, const QString& pdfPath) {
    const QByteArray pdf = ReportPdf(htmlPath);
    if (pdf.isEmpty())
        return SaveFailed(pdfPath, rodare::ProgramText(rodare::TextPrintPrepareFailed));
    return SaveBytes(pdfPath, pdf);
}
