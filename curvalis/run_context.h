#pragma once
// What the search and the refinement share while they run: where they show their progress (the
// window, or the batch mode's lines), how they hear the user (Tab skips, Esc asks whether to
// stop) and the clock of the elapsed time.

#include <QString>
#include <QtGlobal>
#include <functional>

#include "curvalis/basin_evaluator.h"
#include "curvalis/basin_structure.h"

class Prompter;
class RunMonitor;

namespace curvalis {

struct SearchReport;
struct RefineReport;

// What a window (or batch run) shows while searches run. Every call is on the caller's thread.
class SearchView {
  public:
    virtual ~SearchView() = default;
    // A better candidate: `shown` holds its moduli (whole MPa), `computed` its deflections (µm).
    virtual void candidateAccepted(int basin, const BasinStructure& shown,
                                   const Deflections& computed, double rms) {
        (void)basin, (void)shown, (void)computed, (void)rms;
    }
    virtual void elapsedTime(const QString& text) { (void)text; }
    // `basin` is shown again as it is stored (selection, or a declined or impossible
    // result).
    virtual void basinShown(int basin) { (void)basin; }
    // The search of `basin` is over (stored or not).
    virtual void basinDone(int basin, const SearchReport& report) { (void)basin, (void)report; }
    // The refinement of `basin` is over (whether it changed the moduli or not).
    virtual void basinRefined(int basin, const RefineReport& report) { (void)basin, (void)report; }
};

struct SearchContext {
    Prompter& prompter;
    RunMonitor& monitor;
    SearchView* view = nullptr;
    int threads = 0;                  // 0: one per core
    std::function<qint64()> clockMs;  // empty: a steady clock
};

// The clock the searches use when the context gives none, in milliseconds.
qint64 steadyClockMs();
// The context's clock, or the steady one.
qint64 RunClockMs(const SearchContext& context);

// "%2dh %2dm %1.1fs" of an elapsed time.
QString elapsedText(qint64 milliseconds);

// What the user asked since the last poll: Tab ends the basin's run, Esc (once confirmed) the
// whole run.
enum class RunPoll { Go, Skip, Interrupt };
RunPoll PollUser(SearchContext& context);

}  // namespace curvalis
