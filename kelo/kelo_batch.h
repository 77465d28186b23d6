#pragma once
// Kelo without a window: "kelo --calculate IN.pKL [--csv OUT.csv] [--save OUT.pKL]".

#include <QStringList>

#include "common/console.h"

namespace kelo {

// Runs the job the same way the window's commands do. Messages go to standard error, a summary
// to standard output; returns the exit status (0 only on success).
int RunKeloBatch(const QStringList& args);
QString KeloBatchUsage();

}  // namespace kelo
