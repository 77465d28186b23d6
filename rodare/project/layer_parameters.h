#pragma once
// A layer's data items in one place: which core value an item id stores into, and the property
// rows the structure page and the material editor show for a layer (the same rows in both), with
// the storing of what the user types or chooses in them.

#include <QString>
#include <QStringList>

#include "rodare/project/project.h"
#include "widgets/property_row.h"

namespace rodare {

// The number of data item `id` into its core value: 11296 thickness, 11265 density, 11297
// contact, 11300 Poisson, 11520 modulus, 11521–11528 and 11531–11534 k1..k4 (or Ei, Ef, A, B),
// 11535–11537 the three work values, 11530 the modulus model. False for any other id (a property
// or a model coefficient), which leaves the layer as it was.
bool SetLayerNumber(PavementLayer& layer, int id, double value);

// A property-list or model entry that holds a quantity (density, tensile strength, milled
// thickness, a model coefficient ...): typed as a number. The others (description, standard,
// binder, additive, laboratory, test) are words.
bool IsNumberEntry(int id);

// The model block (0, 1) that the coefficients of a model group of this type are stored in; -1
// for a type whose group does not store edits.
int StoringBlockOfModelType(int modelType);

// The "Modelo Constituinte" choices of a family (the current model alone for other families).
QStringList ModulusModelChoices(int family, int currentModel);

// FFM between 100 and 250 microstrain of a laboratory fatigue curve (12001, 12002); 0 for k1 = 0
// or a negative value.
double MixtureFatigueFactor(const PerformanceModel& block0);
double MixtureFatigueFactor(double k1, double k2);
// Fatigue class 0 … 4 of the curve at modulus mr (MPa).
int MixtureFatigueClass(const PerformanceModel& block0, double mr);
int MixtureFatigueClass(double k1, double k2, double mr);

// The property rows of `layer` in a project of `mode`: the family with the material name,
// "Parâmetros", the modulus model and its values, "Características" (the property list) and one
// group per performance model. A model group and its items carry the model type as data.
// Editing follows the library entry's SISTEMA: a library material (10) is shown greyed.
PropertyRows LayerRows(const PavementLayer& layer, int mode);

// A value typed or chosen in those rows; `modelType` is the row's data (0 outside model groups).
// True when the rows must be built again (the model, the modulus or a linked thickness changed,
// a model switch or coefficient that the computed fatigue items follow).
bool StoreLayerRowValue(PavementLayer& layer, int mode, int modelType, int id, const QString& text);

// The texts of the bond choice.
inline const QString BondedText = QStringLiteral("Aderido");
inline const QString NotBondedText = QStringLiteral("Não Aderido");

}  // namespace rodare
