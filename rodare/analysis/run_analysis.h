#pragma once
// The monthly damage analysis: the standard axle month by month over the design period, the
// engine at the fatigue and rut points, and the damage laws; in design mode repeated after each
// thickness change of the search until it accepts a thickness or gives up.

#include "common/prompter.h"
#include "common/run_monitor.h"
#include "rodare/analysis/analysis_parameters.h"
#include "rodare/analysis/analysis_results.h"
#include "rodare/analysis/design_search.h"
#include "rodare/project/project.h"

namespace rodare {

// How the run may spend the machine; every choice gives the same results.
struct AnalysisOptions {
    bool parallel = true;  // the fatigue and rut calls of a month, and the basins, side by side
    bool reuseEngineCalls = true;  // identical engine inputs take the remembered answer
};

struct AnalysisStatistics {
    int attempts = 0;
    int engineCalls = 0;  // calls that ran the engine
    int reusedCalls = 0;  // calls answered from identical inputs
};

struct AnalysisContext {
    Project& project;
    const AnalysisParameters& parameters;
    AnalysisResults& results;
    RunMonitor& monitor;
    Prompter& prompter;              // the cancel question
    DesignSearch* search = nullptr;  // required in design mode
    AnalysisOptions options{};
    AnalysisStatistics* statistics = nullptr;
};

// Runs the analysis of the project's mode (257 new pavement, 260 reinforcement; any other mode
// computes nothing). Returns 0, 4019 (engine failure), 4196 (cancelled), 4199 (50 attempts) or
// the code that ended the thickness search (4197, 4198, 4201). Writes `results`, the
// reliability of the road class, work1 of non-linear and sigmoidal layers, the designed layer's
// thickness and the 50 cm of a non-linear subgrade into the project.
int RunAnalysis(bool evaluateOnly, AnalysisContext& context);

// Benkelman and FWD basins (0,01 mm) on top of each layer j of the structure (layers j … last)
// into results.basins; returns and sets supportDeflectionExceeded. Engine failures leave zeros.
bool FieldControlBasins(Project& project, AnalysisResults& results, bool parallel = true);

// Local time as "dd/mm/aaaa às hh:mm:ss".
QString AnalysisTimestamp();

}  // namespace rodare
