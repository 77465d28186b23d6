#pragma once
// ReportPreview: the print preview of the report, shown from the PDF that Qt WebEngine printed
// (pages drawn as they come into view, so a long report opens at once and stays small), with
// "Imprimir..." for a printer and "Salvar PDF..." for the PDF itself.

#include <QByteArray>
#include <QDialog>
#include <QString>

class Prompter;
class QBuffer;
class QPdfDocument;
class QPdfView;
class QPrinter;

class ReportPreview : public QDialog {
    Q_OBJECT
  public:
    ReportPreview(const QByteArray& pdf, Prompter& prompter, QWidget* parent = nullptr);
    ~ReportPreview() override;

    int pageCount() const;
    QPdfDocument* document() const { return m_document; }

    // Sends the pages to `printer`: a PDF printer gets the PDF bytes themselves, a real printer
    // the pages drawn at its resolution. False when nothing could be printed.
    bool printTo(QPrinter& printer);
    void print();    // the printer dialog, then printTo
    void savePdf();  // SavePdfAs, offering the suggested file
    // The file the save dialog offers ("*.pdf" unless set).
    void setSuggestedFile(const QString& path) { m_suggested = path; }

  private:
    QByteArray m_pdf;
    QString m_suggested = QStringLiteral("*.pdf");
    Prompter& m_prompter;
    QBuffer* m_buffer = nullptr;
    QPdfDocument* m_document = nullptr;
    QPdfView* m_view = nullptr;
};

// "Salvar PDF...": asks for the file (offering `suggested`), then saves `pdf` through the save
// helper; a failure is told with the file and the system's reason.
void SavePdfAs(const QByteArray& pdf, Prompter& prompter,
               const QString& suggested = QStringLiteral("*.pdf"));
