#pragma once
// The design program without a window: evaluate or design a project file or a new project, print
// the summary, optionally save the project.

#include <QStringList>
#include <functional>

#include "common/console.h"
#include "common/save_file.h"

namespace rodare {

// Runs the job described by `arguments` (without the program name); needs a QCoreApplication.
// Exit status: 0 done, 1 refused (usage, file, input checks, a run code) or an output that could
// not be written (each output is tried: one that fails is reported with its file and the reason,
// and the others are still written), 2 a design that ended with alerts.
// `pdf` prints a written report file to PDF (the window build passes Qt WebEngine's; without one
// --pdf is refused).
using ReportPdfWriter = std::function<SaveResult(const QString& htmlPath, const QString& pdfPath)>;
int RunBatch(const QStringList& arguments, const ReportPdfWriter& pdf = {});

// Whether the arguments ask for a PDF (the program then needs a GUI application, off screen).
bool BatchWantsPdf(const QStringList& arguments);

// The options, as printed by --help and when nothing was asked.
QString BatchUsage();

}  // namespace rodare
