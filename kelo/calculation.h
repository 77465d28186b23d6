#pragma once
// "Calcular": the engine run once for every complete row of the point table.

#include "common/run_monitor.h"

namespace kelo {

class KeloProject;

// Runs the calculation into the project's point table and returns 0, or the number of the text
// to show: no complete row (the project untouched) or the first failed input check (the project
// is already marked modified; the engine is not called). A row whose engine call fails shows
// "ERRO: %d" in red in column 4. Rows are computed on every core; the table is filled in row
// order, so it is the same as from a single thread. The monitor sees the range 0 … pointCount
// and the rows done.
int RunCalculation(KeloProject& project, RunMonitor& monitor);

}  // namespace kelo
