#pragma once
// A project and the results of a run filled by hand, so that the report can be checked without
// running an analysis.

#include "rodare/analysis/analysis_results.h"
#include "rodare/project/project.h"

namespace rodare::testing {

// Five layers: 10 cm asphalt concrete (fatigue curve in block 0, permanent deformation in block 1),
// 15 cm BGS, 20 cm granular, 20 cm lateritic soil, subgrade; N total 1e6; ten years.
Project FiveLayerProject();

// A reinforcement over an existing asphalt layer (with its field data), an existing layer and the
// subgrade: overlay 5 cm, existing asphalt 8 cm, existing layer 20 cm, subgrade.
Project ReinforcementProject();

// Results of a run of `project`: every month, layer and basin filled with distinct values, no
// alert.
AnalysisResults QuietResults(const Project& project);

void SetEntry(ParamEntries& entries, int k, int id, const QString& value);

}  // namespace rodare::testing
