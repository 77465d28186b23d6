#pragma once
// Rules that keep a structure consistent, applied wherever the layer table is redrawn (new
// project, file read, structure commands), so batch runs and the window analyse the same project.
// Rows are 1-based (row r is slot r − 1), as in the layer table.

#include <QVector>

#include "rodare/project/project.h"

namespace rodare {

// The project half of redrawing the layer table:
// - new pavement: each layer above the subgrade is bonded exactly when it (or the top layer, for
//   an SMA or surface-treatment top) is an asphalt concrete and the layer below is an asphalt
//   concrete or a crack-relief layer;
// - reinforcement: the overlay is bonded only to a crack-relief layer below it, which is then
//   unbonded; designedLayer is always 1;
// - new pavement: an SMA or surface-treatment top moves designedLayer from 1 to 2, and a designed
//   crack-relief layer hands the design to the layer below it; a design so handed to the
//   subgrade goes to the nearest layer above that the menu offers for design (it stays on the
//   subgrade only when there is none);
// - the subgrade's thickness is 0;
// - the asphalt fatigue curve (12000) is switched off ("NÃO") below the second layer and the
//   stabilized fatigue models (10251–10253) below the fourth.
void ApplyLayerTableRules(Project& project);

// Puts `layer` in as row r + 1, below row r (1 ≤ r < layerCount, layerCount < 12), moving the
// later slots down; designedLayer follows the layer it pointed at. False (nothing changed) when
// the row or the capacity does not allow it. Applies the table rules.
bool InsertLayerAfter(Project& project, int row, const PavementLayer& layer);

// Removes row r (1 ≤ r < layerCount, never the subgrade), moving the later slots up and clearing
// the freed slot; designedLayer moves up with its layer, and off the subgrade when it would point
// at it. False (nothing changed) when the row is not removable. Applies the table rules.
bool RemoveLayer(Project& project, int row);

// "Seleciona Camada para Dimensionar": any row above the subgrade, outside reinforcement mode.
// Applies the table rules (which may move the choice off an SMA or crack-relief layer).
bool SelectDesignedLayer(Project& project, int row);

// Which structure commands the menu offers for row r (1-based; none outside the layers).
struct StructureMenu {
    bool addLayer = false, removeLayer = false, designLayer = false, changeMaterial = false,
         properties = false;
    bool operator==(const StructureMenu&) const = default;
};
StructureMenu StructureMenuState(const Project& project, int row);

// The families the family selector offers for row r (1-based, above the subgrade), in order.
QVector<int> FamilyChoices(const Project& project, int row);

// The existing asphalt layer of a reinforcement project keeps thickness = field thickness (11304)
// − milled thickness (11303), cm. After an edit of the thickness (`editedId` 11296) the milled
// thickness follows (never below 0); after an edit of either property the thickness follows
// (never below 0). Both properties are rewritten "%1.1f".
void LinkExistingAsphaltThickness(PavementLayer& layer, int editedId);

}  // namespace rodare
