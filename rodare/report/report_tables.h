#pragma once
// The report's result tables: monthly damage, rut per layer and the expected deflection basins
// for field control. Deflections in 0,01 mm, rut in mm.

#include <QString>

#include "rodare/analysis/analysis_results.h"
#include "rodare/project/project.h"

namespace rodare {

// 11601: year, its last month, N, cracked area and rut at the end of each year of the period;
// 11602: the same without rut; 11607: rut per layer with its total. Any other id gives an empty
// text.
QString ResultTable(int textId, const Project& project, const AnalysisResults& results);

// Rut (mm) from which a layer's contribution is marked: 5 % of an upper layer's thickness, 5 mm
// for the subgrade (taken as 50 cm, or its own thickness when it has one).
double LayerRutMarkLimit(const Project& project, int slot);

// One table per layer for a new pavement (the first with the FWD row), only the top layer's for a
// reinforcement; those of the layers from slot `from` up to, not including, slot `to`, each a
// block that a printed page does not split.
QString DeflectionTables(const Project& project, const AnalysisResults& results, int from = 0,
                         int to = MaxAnalysedLayers);

}  // namespace rodare
