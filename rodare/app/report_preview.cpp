#include "rodare/app/report_preview.h"
#include "rodare/project/rodare_texts.h"

#include <QBuffer>
#include <QDialogButtonBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/prompter.h"
#include "common/save_file.h"

ReportPreview::ReportPreview(const QByteArray& pdf, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_pdf(pdf), m_prompter(prompter) {
    setWindowTitle(rodare::ProgramText(rodare::TextReportPreviewTitle));
    m_buffer = new QBuffer(&m_pdf, this);
    m_buffer->open(QIODevice::ReadOnly);
    m_document = new QPdfDocument(this);
    m_document->load(m_buffer);

    auto* root = new QVBoxLayout(this);
    m_view = new QPdfView(this);
    m_view->setDocument(m_document);
    m_view->setPageMode(QPdfView::PageMode::MultiPage);
    m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    root->addWidget(m_view, 1);

    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(rodare::FormatText(rodare::TextPreviewPages, {pageCount()}), this));
    bar->addStretch(1);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* print = buttons->addButton(rodare::ProgramText(rodare::TextPreviewPrint),
                                            QDialogButtonBox::ActionRole);
    QPushButton* save = buttons->addButton(rodare::ProgramText(rodare::TextPreviewSavePdf),
                                           QDialogButtonBox::ActionRole);
    QPushButton* close = buttons->addButton(rodare::ProgramText(rodare::TextPreviewClose),
                                            QDialogButtonBox::RejectRole);
    print->setObjectName(QStringLiteral("print"));
    save->setObjectName(QStringLiteral("savePdf"));
    bar->addWidget(buttons);
    root->addLayout(bar);
    connect(print, &QPushButton::clicked, this, &ReportPreview::print);
    connect(save, &QPushButton::clicked, this, &ReportPreview::savePdf);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

ReportPreview::~ReportPreview() = default;

int ReportPreview::pageCount() const { return m_document->pageCount(); }

namespace {
// The file a PDF printer writes; empty for a real printer.
QString PdfFileOf(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
}
}  // namespace

bool ReportPreview::printTo(QPrinter& printer) {
    if (pageCount() <= 0) return false;
    if (const QString file = PdfFileOf(printer); !file.isEmpty()) return SaveBytes(file, m_pdf);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    int first = 0, last = pageCount() - 1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::clamp(printer.fromPage() - 1, 0, last);
        last = std::clamp(printer.toPage() - 1, first, last);
    }
    for (int p = first; p <= last; ++p) {
        if (p > first) printer.newPage();
        // One page at a time at the printer's resolution, then dropped.
        const QRect target = painter.viewport();
        const QSizeF points = m_document->pagePointSize(p);
        QSize size = target.size();
        if (points.width() > 0 && points.height() > 0)
            size = (points * (target.width() / points.width())).toSize().boundedTo(target.size());
        const QImage image = m_document->render(p, size);
        painter.drawImage(QRect(target.topLeft(), size), image);
    }
    return painter.end();
}

void ReportPreview::print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(rodare::ProgramText(rodare::TextPrintReportCaption));
    if (dialog.exec() != QDialog::Accepted) return;
    // Printed into a file, a failure is the file's: the message names it and the reason.
    if (const QString file = PdfFileOf(printer); !file.isEmpty() && pageCount() > 0) {
        if (const SaveResult saved = SaveBytes(file, m_pdf); !saved)
            m_prompter.message(WithSaveFailure(rodare::ProgramText(rodare::TextPrintFailed), saved),
                               Prompter::Icon::Error);
        return;
    }
    if (!printTo(printer))
        m_prompter.message(rodare::ProgramText(rodare::TextPrintFailed), Prompter::Icon::Error);
}

void ReportPreview::savePdf() { SavePdfAs(m_pdf, m_prompter, m_suggested); }

void SavePdfAs(const QByteArray& pdf, Prompter& prompter, const QString& suggested) {
    const QString path = prompter.saveFileName(rodare::ProgramText(rodare::TextPdfFilter),
                                               QStringLiteral("pdf"), suggested);
    if (path.isEmpty()) return;
    if (const SaveResult saved = SaveBytes(path, pdf); !saved)
        prompter.message(WithSaveFailure(rodare::ProgramText(rodare::TextFileWriteError), saved),
                         Prompter::Icon::Error);
}
