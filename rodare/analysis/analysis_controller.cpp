#include "rodare/analysis/analysis_controller.h"

#include "common/ptbr.h"
#include "rodare/analysis/analysis_summary.h"
#include "rodare/project/rodare_texts.h"
#include "rodare/analysis/design_search.h"
#include "rodare/analysis/validate_project.h"

namespace rodare {

AnalysisController::AnalysisController(Project& project, AnalysisParameters& parameters,
                                       AnalysisResults& results, Prompter& prompter,
                                       RunMonitor& monitor, AnalysisView* view)
    : m_project(project),
      m_parameters(parameters),
      m_results(results),
      m_prompter(prompter),
      m_monitor(monitor),
      m_view(view ? view : &m_noView) {}

void AnalysisController::setSummary(const QString& text) {
    m_summary = text;
    m_view->setSummary(text);
}

void AnalysisController::showSummary() {
    const AnalysisSummary summary = BuildAnalysisSummary(m_project, m_results, m_designed);
    m_analysed = true;
    // A design with alerts does not stand as a design.
    if (summary.hasAlerts()) m_designed = false;
    setSummary(summary.text);
}

bool AnalysisController::prepare(bool ask) {
    m_view->showStructurePage();
    if (ask &&
        m_prompter.message(RodareTexts().text(TextAlreadyAnalysed), Prompter::Icon::Information,
                           Prompter::Buttons::YesNo, {}) != Prompter::Answer::Yes)
        return false;
    setSummary({});
    return ValidateProject(m_project, m_results, m_prompter);
}

int AnalysisController::run(bool evaluateOnly, DesignSearch* search) {
    m_results.minThicknessReached = false;
    lastStatistics = {};
    AnalysisContext context{m_project,  m_parameters, m_results, m_monitor,
                            m_prompter, search,       options,   &lastStatistics};
    m_view->setBusy(true);
    const int code = RunAnalysis(evaluateOnly, context);
    m_view->setBusy(false);
    return code;
}

void AnalysisController::failed(int code) {
    QString text = ResultCodeText(code);
    if (code == CodeNotFinite && !m_results.notFinite.isEmpty())
        text += QStringLiteral("\r\n") + m_results.notFinite;
    m_prompter.message(text, Prompter::Icon::Information, Prompter::Buttons::Ok, {});
    m_monitor.setValue(0);
    m_analysed = m_designed = false;
    m_view->stateChanged();
}

int AnalysisController::evaluate() {
    m_designHadAlerts = false;
    if (!prepare(m_analysed || m_designed)) return CommandNotRun;
    // An evaluation is not a design run, whatever the state before it.
    m_designed = false;
    const int code = run(true, nullptr);
    if (code != 0) {
        failed(code);
        return code;
    }
    showSummary();
    m_modified = true;
    m_view->stateChanged();
    return code;
}

int AnalysisController::design() {
    m_designHadAlerts = false;
    if (!prepare(m_designed)) return CommandNotRun;
    const int row = m_project.designedLayer;
    PavementLayer& layer = m_project.layers[std::clamp(row - 1, 0, LayerSlots - 1)];
    const double t0 = layer.thickness;
    DesignSearch search;
    search.bounds = DesignBoundsFor(m_project);
    search.showThickness = [this](int r, double h) { m_view->showLayerThickness(r, h); };
    m_view->showLayerThickness(row, t0);

    const int code = run(false, &search);
    if (code != 0 && code != CodeMinThickness) {
        layer.thickness = t0;
        m_view->showLayerThickness(row, t0);
        failed(code);
        return code;
    }
    m_modified = true;
    m_designed = true;
    showSummary();
    m_view->stateChanged();
    if (!m_designed) {
        m_designHadAlerts = true;
        m_prompter.message(RodareTexts().text(TextNotDesignable), Prompter::Icon::Warning,
                           Prompter::Buttons::Ok, {});
    }
    return code;
}

void AnalysisController::projectChanged() {
    m_modified = true;
    m_analysed = m_designed = false;
    setSummary({});
    m_results.clearBasins();
    m_monitor.setValue(0);
    m_view->stateChanged();
}

void AnalysisController::projectReplaced() {
    m_modified = m_analysed = m_designed = false;
    m_designHadAlerts = false;
    setSummary({});
    m_results.resetForNewProject();
    m_monitor.setValue(0);
    m_view->stateChanged();
}

void AnalysisController::projectSaved() {
    m_modified = false;
    m_view->stateChanged();
}

}  // namespace rodare
