#pragma once
// The design program without a window: evaluate or design a project file or a new project, print
// the summary, optionally save the project.

#include <QStringList>

#include "common/console.h"

namespace rodare {

// Runs the job described by `arguments` (without the program name); needs a QCoreApplication.
// Exit status: 0 done, 1 refused (usage, file, input checks, a run code), 2 a design that ended
// with alerts.
int RunBatch(const QStringList& arguments);

// The options, as printed by --help and when nothing was asked.
QString BatchUsage();

}  // namespace rodare
