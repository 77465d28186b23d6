#pragma once
// The input checks that must pass before an analysis or a design run.

#include <QStringList>

#include "common/prompter.h"
#include "rodare/analysis/analysis_results.h"
#include "rodare/project/project.h"

namespace rodare {

// Every problem of the project as lines "CAM n: text \r\n", in the order of the checks. Sets
// results.hasStabilizedLayer; replaces a thickness of exactly 0 of an existing asphalt layer by
// 1e-5 cm (the engine needs a positive thickness).
QStringList ProjectProblems(Project& project, AnalysisResults& results);

// True when no problem was found; otherwise one error box lists them all.
bool ValidateProject(Project& project, AnalysisResults& results, Prompter& prompter);

}  // namespace rodare
