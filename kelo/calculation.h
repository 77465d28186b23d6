#pragma once
// "Calcular": the engine run once for every complete row of the point table.

#include <QString>

#include "common/run_monitor.h"

namespace kelo {

class KeloProject;

// Runs the calculation into the project's point table and returns 0, or the number of the text
// to show: no complete row (the project untouched) or the first failed input check of the layers,
// the load or a point (the project is already marked modified; the engine is not called; the
// text naming the layer or point goes to `refusal`). A row whose engine call fails shows
// "ERRO: %d" in red in column 4. Rows are computed on every core; the table is filled in row
// order, so it is the same as from a single thread. The monitor sees the range 0 … pointCount
// and the rows done.
int RunCalculation(KeloProject& project, RunMonitor& monitor, QString* refusal = nullptr);

}  // namespace kelo
