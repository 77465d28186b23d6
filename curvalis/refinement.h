#pragma once
// "Refinar": after the pattern search, a bounded Levenberg-Marquardt fit of the free layers' moduli
// in log-modulus on the search's objective (the RMS of the relative sensor differences), started
// from the search's result. The refined moduli replace the search's only when they lower the RMS;
// they are stored as the search stores its result.
//
// Derivatives are central differences of the engine in log-modulus, the 2p solves of one Jacobian
// run in parallel and are assembled in a fixed order, so the fit is the same on any thread count.

#include "common/worker_pool.h"
#include "curvalis/basin_evaluator.h"
#include "curvalis/basin_set.h"
#include "curvalis/basin_structure.h"
#include "curvalis/modulus_ranges.h"
#include "curvalis/run_context.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace curvalis {

// Plausible moduli of a layer kind (TypicalModulusRange): asphalt (and surface treatment),
// stabilized, granular, natural soil (and subgrade).
ModulusBounds boundsForKind(LayerKind kind);

// A free layer whose modulus equals a bound of its kind.
bool modulusAtBound(const BasinLayer& layer);
inline const QString kAtBoundText = T(TxtAtBound);

using LayerFlags = std::array<bool, kMaxStructureLayers>;

// The bounded fit itself, without texts. `free` marks the layers that may move; the others keep
// their modulus of `start`. Moduli outside their bounds start from the bound.
struct FitResult {
    Moduli moduli{};
    Deflections computed{};
    double rms = 0;
    int iterations = 0;    // Jacobians formed
    int evaluations = 0;   // engine solves
    bool stopped = false;  // `keepGoing` said no
};
struct FitProblem {
    const BasinEvaluator* evaluator = nullptr;
    int layers = 0;
    Moduli start{};
    LayerFlags free{};
    Moduli lower{}, upper{};
};
// `keepGoing` is asked before every iteration (Tab and Esc); `improved` after every accepted step.
FitResult fitModuli(const FitProblem& problem, const WorkerTeam& team,
                    const std::function<bool()>& keepGoing = {},
                    const std::function<void(const FitResult&)>& improved = {});

enum class RefineOutcome {
    Refined,      // the fit lowered the RMS: the basin holds the refined moduli
    NotImproved,  // the search's moduli stay
    NotRefined,   // no accepted search result, or no free layer
    Interrupted,  // Esc confirmed; the better of search and refinement so far is kept
};

struct RefineReport {
    RefineOutcome outcome = RefineOutcome::NotRefined;
    double searchRms = 0;   // the RMS the refinement had to beat
    double refinedRms = 0;  // the RMS of the fitted moduli
    int iterations = 0;
    int evaluations = 0;
    LayerFlags atBound{};  // refined layers stored at a bound
};

// Refines the stored result of basin `index` (the search's, or any earlier accepted one). `shown`
// follows every accepted step as it does during the search. The RMS to beat is the lower of the
// search's own (`searchRms`, else the stored figure) and that of the stored moduli. As the search
// does, the stored RMS and deflections are those of the fitted moduli, which are stored in whole
// MPa.
// A basin without an accepted result (quality 0) is not refined.
RefineReport RefineBasin(BasinSet& set, int index, BasinStructure& shown, qint64 startMs,
                         SearchContext& context, std::optional<double> searchRms = {});

}  // namespace curvalis
