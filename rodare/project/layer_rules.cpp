#include "rodare/project/layer_rules.h"

#include "common/ptbr.h"

namespace rodare {
namespace {

bool isAsphaltConcrete(int family) {
    return family == FamilyAsphaltConcrete || family == FamilyModifiedAsphalt ||
           family == FamilyRubberAsphalt;
}

bool isStabilizedFatigue(int type) {
    return type == ModelFatigueCcr || type == ModelFatigueBgtc || type == ModelFatigueSoilCement;
}

void switchOff(PerformanceModel& block) { block.entries[0] = {ParamUseInDesign, SwitchNo}; }

}  // namespace

void ApplyLayerTableRules(Project& p) {
    const int count = p.layerCount;
    auto& L = p.layers;
    for (int i = 0; i < count; ++i) {
        const bool last = i == count - 1;
        if (p.mode == ModeNewPavement && !last) {
            const int top = L[0].family;
            const int below = L[i + 1].family;
            const bool bonds =
                isAsphaltConcrete(L[i].family) || top == FamilySurfaceTreatment || top == FamilySma;
            L[i].contact =
                bonds && (isAsphaltConcrete(below) || below == FamilyCrackRelief) ? 1 : 0;
        }
        if (p.mode == ModeReinforcement && i == 0) {
            L[0].contact = 0;
            if (count > 1 && L[1].family == FamilyCrackRelief) {
                L[0].contact = 1;
                L[1].contact = 0;
            }
        }
        if (last) L[i].thickness = 0;
        if (p.mode == ModeNewPavement) {
            if ((L[i].family == FamilySma || L[i].family == FamilySurfaceTreatment) &&
                p.designedLayer == 1)
                p.designedLayer = 2;
            if (L[i].family == FamilyCrackRelief && p.designedLayer == i + 1)
                p.designedLayer = i + 2;
        } else if (p.mode == ModeReinforcement) {
            p.designedLayer = 1;
        }
        if (i >= 2 && L[i].models[0].modelType == ModelFatigueCurve) switchOff(L[i].models[0]);
        if (i >= 4 && isStabilizedFatigue(L[i].models[0].modelType)) switchOff(L[i].models[0]);
    }
}

bool InsertLayerAfter(Project& p, int row, const PavementLayer& layer) {
    if (p.layerCount >= LayerSlots || row < 1 || row >= p.layerCount) return false;
    for (int s = p.layerCount; s > row; --s) p.layers[s] = p.layers[s - 1];
    p.layers[row] = layer;
    ++p.layerCount;
    if (row < p.designedLayer) ++p.designedLayer;
    ApplyLayerTableRules(p);
    return true;
}

bool RemoveLayer(Project& p, int row) {
    if (p.layerCount < 2 || row < 1 || row >= p.layerCount) return false;
    for (int s = row - 1; s < p.layerCount - 1; ++s) p.layers[s] = p.layers[s + 1];
    ClearLayerSlot(p.layers[p.layerCount - 1]);
    --p.layerCount;
    if (row < p.designedLayer) --p.designedLayer;
    if (p.designedLayer >= p.layerCount) p.designedLayer = p.layerCount - 1;
    if (p.designedLayer < 1) p.designedLayer = 1;
    ApplyLayerTableRules(p);
    return true;
}

bool SelectDesignedLayer(Project& p, int row) {
    if (p.mode == ModeReinforcement || row < 1 || row >= p.layerCount) return false;
    p.designedLayer = row;
    ApplyLayerTableRules(p);
    return true;
}

void LinkExistingAsphaltThickness(PavementLayer& l, int editedId) {
    const double field = l.properties.number(ParamFieldThickness);
    double milled = l.properties.number(ParamMilledThickness);
    if (editedId == ParamThickness) {
        milled = field - l.thickness;
        if (milled < 0) {
            milled = 0;
            l.thickness = field;
        }
    } else {
        l.thickness = field - milled;
        if (l.thickness < 0) {
            milled = field;
            l.thickness = 0;
        }
    }
    SetParamValue(l.properties.entries, ParamMilledThickness, ptbr::format("%1.1f", milled));
    SetParamValue(l.properties.entries, ParamFieldThickness, ptbr::format("%1.1f", field));
}

}  // namespace rodare
