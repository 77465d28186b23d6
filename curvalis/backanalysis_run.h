#pragma once
// A back-analysis run, the one sequence behind the window's commands and the batch mode: which
// basins it goes through and in which order, each shown first, then searched (backanalysis.h),
// its stored result refined when asked (refinement.h), and where the run stops. The search and
// the refinement know nothing of each other: what follows what is decided here.

#include <QList>
#include <QStringList>

#include "curvalis/backanalysis.h"
#include "curvalis/refinement.h"

namespace curvalis {

enum class BasinChoice { All, NotAnalysed };

// Gives the chosen basins the shown structure and no result; for All also quality 0.
void ApplyStructureToBasins(BasinSet& set, const BasinStructure& shown, BasinChoice choice);

// What a run does to each of its basins.
enum class RunSteps {
    Search,
    // The search, then the refinement of what it stored (not after Esc, nor when it stored
    // nothing: rejected, nothing accepted, a worse result declined).
    SearchAndRefine,
    Refine,  // the stored result alone
};

// One basin's run.
struct BasinRun {
    SearchReport search{};  // default when the steps hold no search
    RefineReport refine{};  // NotRefined when the refinement did not run
    bool interrupted() const {
        return search.outcome == SearchOutcome::Interrupted ||
               refine.outcome == RefineOutcome::Interrupted;
    }
};

// Basin `index` from the structure `shown` (updated with every accepted candidate).
BasinRun RunBasin(BasinSet& set, int index, RunSteps steps, BasinStructure& shown, qint64 startMs,
                  SearchContext& context);

// The basins a run goes through, in list order: for a search, those `choice` names (All: every
// basin, NotAnalysed: those of quality 0); for a refinement alone, the analysed ones.
QList<int> BasinsToSearch(const BasinSet& set, BasinChoice choice);
QList<int> BasinsToRefine(const BasinSet& set);

struct RunReport {
    bool started = false;  // the user confirmed the questions of the run
    bool interrupted = false;
    int searched = 0;          // basins whose search ran
    int attempted = 0;         // basins the refinement ran on
    int refined = 0;           // of those, basins whose moduli changed
    QStringList skipped = {};  // numbers of the basins left out for their measured deflections
};

// "Todas as bacias" / "Bacias não calculadas": the two questions, the structure applied, then
// every chosen basin in list order (each shown first, which makes `shown` its structure),
// refined after its search when `refine` is set. Basins whose measured deflections cannot be
// back-analysed are passed over (they were listed when the file was read) and named in one
// message at the end. Esc stops the run with a message.
RunReport BackAnalyseAll(BasinSet& set, BasinChoice choice, bool refine, BasinStructure& shown,
                         SearchContext& context);

// "Refinar" over every analysed basin in list order (each shown first). Stops on Esc.
RunReport RefineAll(BasinSet& set, BasinStructure& shown, SearchContext& context);

}  // namespace curvalis
