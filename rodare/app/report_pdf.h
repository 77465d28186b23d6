#pragma once
// The report as PDF, printed by Qt WebEngine itself: real text (selectable, searchable) and a few
// hundred kilobytes, where printing through a printer device gave a page image per page. Page
// settings: A4 portrait, no header, the footer "page - total pages", backgrounds printed, the
// page's width shrunk to fit the paper.
//
//   const QByteArray pdf = ReportPdf(reportPath);      // empty when it could not be made
//   SaveReportPdf(reportPath, "/home/ana/obra.pdf");   // through the suite's save helper

#include <QByteArray>
#include <QPageLayout>
#include <QString>

#include "common/save_file.h"

// The page settings of every printed report.
QPageLayout ReportPageLayout();

// Loads the HTML file into an off-screen page and prints it; needs a QApplication. Empty on
// failure (the page did not load, or printing failed, within `timeoutMs`).
QByteArray ReportPdf(const QString& htmlPath, int timeoutMs = 120000);

// ReportPdf written to `pdfPath`; a PDF that could not be made fails with "O relatório não pôde
// ser preparado para impressão." as its reason.
SaveResult SaveReportPdf(const QString& htmlPath, const QString& pdfPath);
