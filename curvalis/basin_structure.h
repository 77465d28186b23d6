#pragma once
// A basin's trial structure (records::BasinStructure): 1 to 6 layers from the surface down, the
// last one the subgrade. The structure grid shows its layers in the program's own texts: the kind
// and interface names of the text table, which map to the values the file stores.

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

#include "curvalis/basin_set.h"
#include "curvalis/curvalis_texts.h"

namespace curvalis {

inline constexpr int kMaxStructureLayers = records::BasinMaxLayers;

using records::LayerInterface;
using records::LayerKind;
using BasinLayer = records::StructureLayer;
using BasinStructure = records::BasinStructure;

// The kind's name in the structure grid and the kind list (TxtKindAsphalt …).
QString layerKindName(LayerKind kind);
std::optional<LayerKind> layerKindFromName(QStringView name);

// Thickness (cm), modulus (MPa) and Poisson texts set when the user picks a kind.
struct KindDefaults {
    QString thickness, modulus, poisson;
};
std::optional<KindDefaults> layerKindDefaults(LayerKind kind);

// The kinds of the kind list, in list order.
QList<LayerKind> offeredLayerKinds();

// The interface column's texts.
inline const QString kBonded = T(TxtBonded);
inline const QString kUnbonded = T(TxtUnbonded);
inline const QString kNoInterface = T(TxtNoInterface);
QString interfaceName(LayerInterface interface);
std::optional<LayerInterface> interfaceFromName(QStringView name);

// A layer from the six cells of its grid row, as the grid shows them; nothing when a cell holds a
// text the structure cannot (a pasted ';', a kind no layer has, a number cell that is no number).
std::optional<BasinLayer> layerFromCells(const QString (&cells)[6]);
// The six cells of a layer's grid row.
void layerCells(const BasinLayer& layer, QString (&cells)[6]);

// A typed cell as the structure holds it: its value is the number the grid reads
// (records::ReadCellNumber); a text that is no number reads as 0, which the structure check
// refuses.
records::EnteredNumber typedNumber(const QString& cell);
// A modulus the search or the refinement found: whole MPa.
records::EnteredNumber foundModulus(double megapascals);

// The three-layer structure shown for a basin without one of its own.
BasinStructure defaultStructure();
// The structure basin `b` is shown with: its own, or the default.
BasinStructure shownStructureOf(const DeflectionBasin& b);

// "< k >" for a fixed layer label, "k" otherwise (k 1-based).
QString layerLabel(int number, bool fixed);

// The messages of the structure check, collected layer by layer; empty when it may be analysed.
QString structureProblems(const BasinStructure& structure);

}  // namespace curvalis
