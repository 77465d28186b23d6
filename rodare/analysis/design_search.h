#pragma once
// The thickness search of a design run: the bounds of the designed layer, the bisection between
// the last thickness that passed and the last that cracked, and the decision after each attempt.
// Thicknesses in cm.

#include <functional>

#include "rodare/analysis/analysis_results.h"
#include "rodare/project/project.h"

namespace rodare {

struct DesignBounds {
    double minThickness = 0;
    double maxThickness = 0;
    double passBracket = 0;  // last thickness that passed with margin (starts at max)
    double failBracket = 0;  // last thickness that failed on cracking (starts at min)
};

// Bounds by the family of the designed layer (row designedLayer), brackets at their start.
DesignBounds DesignBoundsFor(const Project& project);

enum class ThicknessStep { StepUp, Fail, Thinner };

// State of one design run.
struct DesignSearch {
    DesignBounds bounds;
    bool noThinning = false;  // set once the rut failed, a modulus dropped or AT came within 2
    bool accepted = false;    // the last attempt met both criteria
    // A thinner step found nowhere to go but the thickness just analysed: that thickness is the
    // design.
    bool settled = false;
    int code = 0;  // last result of AdjustDesignThickness
    // The structure grid shows each new thickness (row 1-based, "%1.1f" text).
    std::function<void(int row, double thickness)> showThickness;
};

// Changes the designed layer's thickness by one step; 0, or 4197 / 4198 / 4201 when the search
// cannot move.
int AdjustDesignThickness(DesignSearch& search, Project& project, ThicknessStep step);

enum class AttemptOutcome { Accepted, AnotherAttempt, Ended };

struct AttemptDecision {
    AttemptOutcome outcome = AttemptOutcome::AnotherAttempt;
    int code = 0;  // the run's code when Ended
};

// After attempt `attempt` (0 … 49) of a new-pavement design.
AttemptDecision DecideNewPavementAttempt(DesignSearch& search, Project& project,
                                         AnalysisResults& results, int attempt);
// After an attempt of a reinforcement design.
AttemptDecision DecideReinforcementAttempt(DesignSearch& search, Project& project,
                                           AnalysisResults& results, int attempt);

constexpr int MaxAttempts = 50;

}  // namespace rodare
