#pragma once
// The (ParamId, text) pair in which material properties, parameters and model coefficients travel
// between the library, the project, the file and the editors, and the two fixed lists built of
// them. Numbers inside the texts use the decimal comma.

#include <QString>
#include <array>

#include "rodare/project/ids.h"

namespace rodare {

struct ParamEntry {
    int id = 0;
    QString value;
    bool operator==(const ParamEntry&) const = default;
};

using ParamEntries = std::array<ParamEntry, ListEntries>;

// Value of the first entry with `id`; empty when absent.
QString ParamValue(const ParamEntries& entries, int id);
// Position of the last entry with `id`; -1 when absent.
int ParamPosition(const ParamEntries& entries, int id);
// The first entry's value read as a decimal-comma number; 0 when absent or not a number.
double ParamNumber(const ParamEntries& entries, int id);
// Overwrites the value of the entry found by ParamPosition; false (nothing changed) when absent.
bool SetParamValue(ParamEntries& entries, int id, const QString& value);

// A layer's descriptive properties. Entry 0 is always (11302 "Material", name).
struct PropertyList {
    int cod = 0;  // library COD of the material; 0 for a cleared slot
    ParamEntries entries;

    QString value(int id) const { return ParamValue(entries, id); }
    int position(int id) const { return ParamPosition(entries, id); }
    double number(int id) const { return ParamNumber(entries, id); }
    QString name() const { return entries[0].value; }
    bool operator==(const PropertyList&) const = default;
};

// One performance-model block. Entry 0 is (11295 "Considerar no projeto:", "SIM"/"NÃO").
struct PerformanceModel {
    int modelType = 0;
    ParamEntries entries;

    QString value(int id) const { return ParamValue(entries, id); }
    int position(int id) const { return ParamPosition(entries, id); }
    double number(int id) const { return ParamNumber(entries, id); }
    // Whether the block's switch reads "SIM".
    bool used() const { return entries[0].id == ParamUseInDesign && entries[0].value == SwitchYes; }
    bool operator==(const PerformanceModel&) const = default;
};

}  // namespace rodare
