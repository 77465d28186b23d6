#pragma once
// Curvalis without a window:
//   curvalis --import BACIAS.csv | --open PROJETO.bac
//            [--backanalyse all|pending | --analyse] [--refine] [--structure TEXTO] [--threads N]
//            [--save SAIDA.bac] [--report SAIDA.csv]
// The job runs through the same controller the window uses. Messages go through the prompter,
// progress to `err`, and one line per basin to `out`.

#include <QIODevice>
#include <QString>
#include <QStringList>

#include "common/console.h"

class Prompter;

namespace curvalis {

// Exit status of a run ended by Ctrl+C (SIGINT), which writes no file.
inline constexpr int kInterruptedStatus = 130;

// Exit status: 0 done, 1 a step failed (file, structure, a basin left unanalysed, a basin file
// cut at 300 basins), 2 a wrong command line, kInterruptedStatus. While it runs, SIGINT stops the
// search at the next candidate and the run ends before writing anything; only once the finished
// outputs are being put in place is it no longer heeded (they are completed and the user told).
// Needs a QCoreApplication.
int RunCurvalisBatch(const QStringList& args, Prompter& prompter, QIODevice& out, QIODevice& err);
// With the console prompter, standard output and standard error.
int RunCurvalisBatch(const QStringList& args);

// The options, as printed by --help and when nothing was asked.
QString CurvalisBatchUsage();

}  // namespace curvalis
