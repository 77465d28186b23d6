#pragma once
// The summary of a run and its alerts, as the structure editor's summary box shows it, and the
// notes on the existing pavement of a reinforcement project.

#include <QString>
#include <QStringList>

#include "rodare/analysis/analysis_results.h"
#include "rodare/project/project.h"

namespace rodare {

// The summary of a finished run, for the structure editor's summary box.
struct AnalysisSummary {
    QString text;        // "\r\n" line ends; empty for a mode other than 257 and 260
    QStringList alerts;  // with any, a design run does not stand as a design
    bool hasAlerts() const { return !alerts.isEmpty(); }
};

// The summary of the last run. `designRun` says whether it was a design run; the text is titled
// as a design only when it was and no alert was found. The caller takes the run as analysed and,
// when there are alerts, as no longer designed.
AnalysisSummary BuildAnalysisSummary(const Project& project, const AnalysisResults& results,
                                     bool designRun);

// Whether the summary of these results carries any alert.
bool SummaryHasAlerts(const Project& project, const AnalysisResults& results);

// The reinforcement notes: the warning on crack reflection and, from the first existing asphalt
// layer (family 5168), its cracked area, IRI with the condition of the road, and characteristic
// deflection. Without such a layer only the warning is given.
QString OverlayDiagnosisText(const Project& project);

// "ÓTIMA", "BOA", "REGULAR", "RUIM" or "PÉSSIMA" for an IRI in m/km.
QString RoadConditionOfIri(double iri);

}  // namespace rodare
