#pragma once
// The back-analysis: for one basin, a repeated pattern search over a grid of moduli around the
// shown structure (nine candidates per free layer, nested scan with layer 1 outermost, offsets
// 0, -1, +1, ... +4 steps), accepting a candidate only when its RMS error is strictly lower than
// the best so far, pass after pass while a pass improves, at most 50 passes.
//
// The candidates of a pass are evaluated on several threads, ahead of a sequential walk that
// polls the monitor, counts and accepts them in scan order, so the result is the one the
// sequential scan gives whatever the number of threads.

#include "curvalis/basin_evaluator.h"
#include "curvalis/basin_set.h"
#include "curvalis/basin_structure.h"
#include "curvalis/run_context.h"

#include <QString>
#include <QtGlobal>

class Prompter;

namespace curvalis {

inline constexpr int kMaxPasses = 50;
inline constexpr double kInitialBestError = 1e10;
inline constexpr double kNoPreviousError = 2e10;
// Step multipliers of every layer, in scan order.
inline constexpr int kSearchOffsets[9] = {0, -1, 1, -2, 2, -3, 3, -4, 4};

// 0,5 while the best error is above 0,25; 0,15 above 0,15; else 0,05. The step is start · f / 4.
double stepFactor(double bestError);

// The candidates of one pass.
struct PassGrid {
    int layers = 0;
    Moduli start{};
    Moduli step{};
    std::array<int, kMaxStructureLayers> count{};  // 9, or 1 for a fixed layer
    int total = 0;
    // Candidate `index` in scan order (layer 1 outermost).
    Moduli candidate(int index) const;
};
PassGrid makePassGrid(const BasinStructure& structure, double bestError);

enum class SearchOutcome { Completed, Interrupted, Rejected };

struct SearchReport {
    SearchOutcome outcome = SearchOutcome::Completed;
    int evaluations = 0;
    int passes = 0;
    double bestError = kInitialBestError;
    bool accepted = false;  // some candidate was accepted
    bool stored = false;    // the basin received the new result
    QString refusal = {};   // why its measured deflections cannot be searched (Rejected)
};

// The load, the plate radius and the first deflection are positive numbers: the only
// measurements a search may turn into results.
bool UsableMeasurement(const BasinMeasurement& measurement);
// The warning for a basin refused by UsableMeasurement, with its number.
QString BasinMeasurementRefusedText(const QString& basinNumber);

// Searches basin `index` from the structure `shown` (the structure on screen, updated with every
// accepted candidate). Stores the result and quality unless the user declines a worse
// result; when no candidate is ever accepted the basin is kept as it was and the user is told. A
// basin whose measured deflections cannot be back-analysed (BasinMeasurementProblem) is refused
// with its reason before anything is computed.
SearchReport BackAnalyseBasin(BasinSet& set, int index, BasinStructure& shown, qint64 startMs,
                              SearchContext& context);

// Shows the collected messages (warning) and returns false when `structure` cannot be analysed.
bool ValidateStructure(const BasinStructure& structure, Prompter& prompter);

}  // namespace curvalis
