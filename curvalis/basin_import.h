#pragma once
// Import of a deflectometer basin file: a ';'-separated text (UTF-8 when it starts with the
// byte-order mark or is valid UTF-8 with non-ASCII text, else Windows-1252) whose first line starts
// with "CURVALIS", then the section line, the plate line, the sensor line ("d0;d20;..." from field
// 8 on) and one basin per line.

#include <QIODevice>
#include <QString>

class Prompter;

namespace curvalis {

struct BasinSet;

// Replaces `set` by the basins read from `device`. Returns true when basins were loaded; on false
// `set` is in the empty state and any message has been shown. `truncated`, when given, tells
// whether basin lines were left unread after the 300th.
bool ImportBasinCsv(QIODevice& device, BasinSet& set, Prompter& prompter,
                    bool* truncated = nullptr);
// Path form; a file that cannot be opened gives "ERRO 1".
bool ImportBasinCsv(const QString& path, BasinSet& set, Prompter& prompter,
                    bool* truncated = nullptr);

// One warning listing the basins whose measured deflections cannot be back-analysed, each with
// its station and reason (nothing when there is none); `resultsDropped` adds that their stored
// results were discarded.
void TellUnusableBasins(const BasinSet& set, Prompter& prompter, bool resultsDropped = false);

// Asks the desktop to open the shipped template, named relative to the current directory.
// Returns false (after the "ERRO 6" message) when that failed.
bool OpenBasinTemplate(Prompter& prompter);

}  // namespace curvalis
