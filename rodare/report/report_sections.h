#pragma once
// The parts of the report built from the project alone: the structure table, the materials with
// their properties and performance models, the traffic with its axle table, and the flow-number
// requirement of asphalt concretes.

#include <QString>

#include "rodare/project/project.h"

namespace rodare {

// Replaces "!ESTRUTURA", "!MATERIAL1" (the first layer's material, which the page keeps with the
// section's heading), "!MATERIAIS" (the others) and "!TRAFEGO" in `page`.
void AppendStructureSections(QString& page, const Project& project);

// The three fragments on their own; the materials of the layers from slot `from` up to, not
// including, slot `to`, each a block that a printed page does not split.
QString StructureTable(const Project& project);
QString MaterialsSection(const Project& project, int from = 0, int to = LayerSlots);
QString TrafficSection(const Project& project);

// The text of one performance-model block in the "Modelos" cell; empty for types other than the
// permanent-deformation model and the laboratory fatigue curve.
QString ModelBlockText(const Project& project, const PavementLayer& layer, int block);

// Minimum flow numbers for N = the project's nTotal, when some layer is an asphalt concrete
// (5120, 5122, 5124); empty otherwise.
QString FlowNumberText(const Project& project);

// The two limits of FlowNumberText: normal traffic 0,25 · N^0,4363 within 100 … 750, severe
// traffic N^0,412 within 300 … 2000.
double FlowNumberNormal(double nTotal);
double FlowNumberSevere(double nTotal);

}  // namespace rodare
