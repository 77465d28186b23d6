#pragma once
// The two analysis commands of the design program, "A&valiar a estrutura" (F3) and
// "&Dimensionar" (F2), without a window: the main window forwards the commands here and paints
// the state this object keeps; batch mode drives the same object.

#include <QString>

#include "common/prompter.h"
#include "common/run_monitor.h"
#include "rodare/analysis/analysis_parameters.h"
#include "rodare/analysis/analysis_results.h"
#include "rodare/analysis/run_analysis.h"
#include "rodare/project/project.h"

namespace rodare {

// What the commands ask of the window; every hook may be left as it is.
class AnalysisView {
  public:
    virtual ~AnalysisView() = default;
    // Focus to the tab control, any open cell editor of the structure grid hidden, structure tab.
    virtual void showStructurePage() {}
    // The structure grid's thickness cell (column 3) of `row` (1-based) shows `text` ("%1.1f").
    virtual void showLayerThickness(int row, double cm) { (void)row, (void)cm; }
    // Wait cursor on or off.
    virtual void setBusy(bool busy) { (void)busy; }
    // The summary box of the structure editor takes `text`.
    virtual void setSummary(const QString& text) { (void)text; }
    // analysed, designed or modified changed (status-bar icon, results tab).
    virtual void stateChanged() {}
};

// A command that was declined (4192 answered No) or stopped by the input checks.
constexpr int CommandNotRun = -1;

class AnalysisController {
  public:
    AnalysisController(Project& project, AnalysisParameters& parameters, AnalysisResults& results,
                       Prompter& prompter, RunMonitor& monitor, AnalysisView* view = nullptr);

    // F3: evaluates the structure once. Returns CommandNotRun or the run's code.
    int evaluate();
    // F2: designs the thickness of the designed layer. Returns CommandNotRun or the run's code
    // (0 or 4197 mean a finished design).
    int design();

    // Every change of the project (NotifyChanged): modified, no longer analysed or designed, the
    // summary emptied, the basins cleared, the progress bar back to 0.
    void projectChanged();
    // New, open and import: saved state, nothing analysed, limits and alert flags reset.
    void projectReplaced();
    // A successful save.
    void projectSaved();

    bool analysed() const { return m_analysed; }
    bool designed() const { return m_designed; }
    bool modified() const { return m_modified; }
    const QString& summary() const { return m_summary; }
    // Whether the last successful design ended with alerts (4202 was shown).
    bool designHadAlerts() const { return m_designHadAlerts; }

    AnalysisOptions options;
    AnalysisStatistics lastStatistics;

  private:
    bool prepare(bool askWhenAnalysed);
    int run(bool evaluateOnly, DesignSearch* search);
    void setSummary(const QString& text);
    // The summary of the finished run; analysed, and no longer designed when it has alerts.
    void showSummary();
    void failed(int code);

    Project& m_project;
    AnalysisParameters& m_parameters;
    AnalysisResults& m_results;
    Prompter& m_prompter;
    RunMonitor& m_monitor;
    AnalysisView* m_view;
    AnalysisView m_noView;
    bool m_analysed = false;
    bool m_designed = false;
    bool m_modified = false;
    bool m_designHadAlerts = false;
    QString m_summary;
};

}  // namespace rodare
