#pragma once
// The results report: a single-byte (Windows-1252) ';'-separated text with CR LF line ends, one
// block per basin, opened at once in the user's spreadsheet program.

#include <QByteArray>
#include <QIODevice>
#include <QString>

class Prompter;
class StagedSave;

namespace curvalis {

struct BasinSet;

// The report as text, with "\n" line feeds.
QString basinReportText(const BasinSet& set);
// The bytes of the file: Windows-1252, each line feed written as CR LF.
QByteArray basinReportBytes(const BasinSet& set);
bool WriteBasinReport(QIODevice& device, const BasinSet& set);
// Export command: save dialog (cancel ends silently), write, then ask the desktop to open it.
// Returns true when the file was written.
bool ExportBasinReport(const BasinSet& set, Prompter& prompter);
// Writes the report to `path` without dialogs; false (after "ERRO 1", the file and the reason)
// when it cannot be written.
bool ExportBasinReportTo(const QString& path, const BasinSet& set, Prompter& prompter);
// The same in two steps (see StagedSave): written beside the path, then put in place; each false
// after "ERRO 1".
bool StageBasinReport(StagedSave& staged, const BasinSet& set, Prompter& prompter);
bool CommitBasinReport(StagedSave& staged, Prompter& prompter);

}  // namespace curvalis
