#include "rodare/project/param_entry.h"

#include "common/ptbr.h"

namespace rodare {

QString ParamValue(const ParamEntries& entries, int id) {
    for (const ParamEntry& e : entries)
        if (e.id == id) return e.value;
    return {};
}

int ParamPosition(const ParamEntries& entries, int id) {
    int found = -1;
    for (int i = 0; i < ListEntries; ++i)
        if (entries[i].id == id) found = i;
    return found;
}

double ParamNumber(const ParamEntries& entries, int id) {
    return ptbr::parseNumber(ParamValue(entries, id));
}

bool SetParamValue(ParamEntries& entries, int id, const QString& value) {
    const int pos = ParamPosition(entries, id);
    if (pos < 0) return false;
    entries[pos].value = value;
    return true;
}

}  // namespace rodare
