#pragma once
// The input checks that must pass before an analysis or a design run.

#include <QStringList>
#include <vector>

#include "common/prompter.h"
#include "rodare/analysis/analysis_results.h"
#include "rodare/project/project.h"

namespace rodare {

// The thickness (cm) with which an existing asphalt layer of exactly 0 cm is analysed: the engine
// needs a positive thickness.
constexpr double ZeroThicknessStandIn = 1e-5;

// What the input checks found in a project.
struct ProjectCheck {
    // Every problem as a line "CAM n: text \r\n", in the order of the checks.
    QStringList problems;
    bool hasStabilizedLayer = false;
    // Slots of the existing asphalt layers of exactly 0 cm, analysed as ZeroThicknessStandIn.
    std::vector<int> zeroThicknessLayers;

    bool passed() const { return problems.isEmpty(); }
};

// The input checks of the project; they change nothing.
ProjectCheck CheckProject(const Project& project);

// What a check found, taken over: results.hasStabilizedLayer, and ZeroThicknessStandIn as the
// thickness of each existing asphalt layer of 0 cm.
void ApplyProjectCheck(const ProjectCheck& check, Project& project, AnalysisResults& results);

// Checks the project and applies what was found; true when no problem was found, otherwise one
// error box lists them all.
bool ValidateProject(Project& project, AnalysisResults& results, Prompter& prompter);

}  // namespace rodare
