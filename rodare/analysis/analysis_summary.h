#pragma once
// The summary of a run and its alerts, as the structure editor's summary box shows it, and the
// notes on the existing pavement of a reinforcement project.

#include <QString>

#include "rodare/analysis/analysis_results.h"
#include "rodare/project/project.h"

namespace rodare {

// The summary text of the last run ("\r\n" line ends). Sets `analysed`; clears `designed` when
// the text carries alerts, and titles the text by the resulting `designed`. Empty for a mode
// other than 257 and 260.
QString BuildAnalysisSummary(const Project& project, const AnalysisResults& results, bool& analysed,
                             bool& designed);

// Whether the summary of these results carries any alert.
bool SummaryHasAlerts(const Project& project, const AnalysisResults& results);

// The reinforcement notes: the warning on crack reflection and, from the first existing asphalt
// layer (family 5168), its cracked area, IRI with the condition of the road, and characteristic
// deflection. Without such a layer only the warning is given.
QString OverlayDiagnosisText(const Project& project);

// "ÓTIMA", "BOA", "REGULAR", "RUIM" or "PÉSSIMA" for an IRI in m/km.
QString RoadConditionOfIri(double iri);

}  // namespace rodare
