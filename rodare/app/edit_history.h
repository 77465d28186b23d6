#pragma once
// EditHistory: undo and redo of the user's edits, as whole states of the project and of the
// run-time calibration. Every page's edit ends in the shell's projectChanged(), which records the
// state it left; undo gives back the state before an edit, redo the state an undo left. Whole
// states rather than commands: an edit of the structure may rewrite several layers at once (the
// table rules, a new family, the material editor's copy), and a state given back is then the
// project exactly as it was, whatever path the edit took.

#include <deque>
#include <optional>

#include "rodare/analysis/analysis_parameters.h"
#include "rodare/project/project.h"

namespace rodare {

struct EditState {
    Project project;
    AnalysisParameters parameters;
    bool operator==(const EditState&) const = default;
};

class EditHistory {
  public:
    // The oldest steps go first beyond this many.
    static constexpr int MaxSteps = 100;

    // New, open, import: nothing to undo or redo, `current` is where the history starts.
    void reset(const EditState& current);
    // An edit left `current`. False when it is the state already recorded (a notification that
    // changed nothing). Keystrokes in one identification text make one step; so do a new family
    // and the material the editor then gives the layer (the family's "Projeto" entry it passes
    // through is no state to come back to: the editor lets nobody leave a layer on it).
    bool record(const EditState& current);
    // A run rewrote the project in place (the designed thickness, the reliability): no step, but
    // the next edit's undo comes back to the state the run left.
    void rebase(const EditState& current);

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    // The state to put in place of `current`; nothing when there is no step.
    std::optional<EditState> undo(const EditState& current);
    std::optional<EditState> redo(const EditState& current);

  private:
    std::deque<EditState> m_undo;
    std::deque<EditState> m_redo;
    EditState m_base;
    // The identification text the last step typed into (0: the last step was another edit).
    int m_typing = 0;
    // The last step left a layer on a family's "Projeto" entry: the next edit completes it.
    bool m_awaitingMaterial = false;
};

}  // namespace rodare
