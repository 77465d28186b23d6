#pragma once
// The design program's HTML report: the page template with every placeholder replaced from the
// project and the results of its last run, written as "rodare.htm" into the temporary folder.

#include <QIODevice>
#include <QString>

#include "common/prompter.h"
#include "common/save_file.h"
#include "rodare/analysis/analysis_results.h"
#include "rodare/project/project.h"

namespace rodare {

// The page template shipped with the program (UTF-16LE, CR LF), without its byte-order mark.
QString ReportTemplate();

// The complete report text. `designed`: the last run was a design whose summary found no alert.
// Modes 257 and 260 are reported in full; for any other mode only the identification, the
// version, the period and the run's heading are filled in, and the deflection tables are left out.
QString ReportPage(const Project& project, const AnalysisResults& results, bool designed);

// The "ALERTAS" block of an evaluation (the report of a design has none).
QString AlertBlock(const Project& project, const AnalysisResults& results);

// The report file: UTF-16LE with a byte-order mark.
bool WriteReport(QIODevice& device, const QString& page);
SaveResult WriteReportFile(const QString& path, const QString& page);

// The temporary folder + "rodare.htm", without double quotes.
QString ReportPath();

// The results tab's command: when the project is analysed, writes the report to `path` and returns
// true; otherwise shows 4195 and writes nothing. A file that cannot be written shows 4016 with the
// file and the system's reason, and leaves the previous file as it was.
bool BuildReport(const Project& project, const AnalysisResults& results, bool analysed,
                 bool designed, Prompter& prompter, const QString& path = ReportPath());

}  // namespace rodare
