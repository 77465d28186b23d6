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

bool isStabilized(int family) {
    return family == FamilyBgtc || family == FamilyCcr || family == FamilySoilCement;
}

void switchOff(PerformanceModel& block) { block.entries[0] = {ParamUseInDesign, SwitchNo}; }

// The layers the menu never offers for design: they keep a fixed thickness.
bool isFixedThickness(int family) {
    return family == FamilySma || family == FamilySurfaceTreatment || family == FamilyCrackRelief;
}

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
    // Handed down to the subgrade (from a crack-relief layer or an SMA top right above it), the
    // design would change a thickness that means nothing: the nearest layer above that may be
    // designed takes it.
    if (p.mode == ModeNewPavement && p.designedLayer >= count)
        for (int r = count - 1; r >= 1; --r)
            if (!isFixedThickness(L[r - 1].family)) {
                p.designedLayer = r;
                break;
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

StructureMenu StructureMenuState(const Project& p, int r) {
    StructureMenu s;
    const int count = p.layerCount;
    if (r < 1 || r > count) return s;
    const bool last = r == count;
    const int family = p.layer(r - 1).family;
    s.addLayer = count <= 7 && !last;
    s.removeLayer = count >= 4 && r != 1 && !last;
    s.designLayer = !last;
    s.changeMaterial = !last;
    s.properties = true;
    if (isFixedThickness(family)) s.addLayer = s.designLayer = false;
    if (p.mode == ModeReinforcement) {
        s.designLayer = false;
        if (r > 1) s.changeMaterial = false;
        if (r <= 2 && p.layer(1).family == FamilyCrackRelief) s.addLayer = false;
        if (family == FamilyExistingAsphalt) s.addLayer = s.removeLayer = false;
    }
    return s;
}

QVector<int> FamilyChoices(const Project& p, int r) {
    QVector<int> f;
    if (r < 1 || r >= p.layerCount) return f;
    const int below = p.layer(r).family;  // the layer under row r
    const int slot1 = p.layer(1).family;
    if (p.mode == ModeReinforcement) {
        if (r == 1)
            f = {FamilyAsphaltConcrete, FamilyRubberAsphalt, FamilyModifiedAsphalt, FamilySma};
        else if (r == 2 && slot1 == FamilyCrackRelief)
            f = {FamilyCrackRelief};
        else if ((r == 2 && slot1 != FamilyCrackRelief) || (r == 3 && slot1 == FamilyCrackRelief))
            f = {FamilyExistingAsphalt};
        else
            f = {FamilyExistingLayer};
        return f;
    }
    if (r == 1) {
        f << FamilySurfaceTreatment;
        if (slot1 == FamilyAsphaltConcrete) f << FamilySma;
    }
    f << FamilyAsphaltConcrete << FamilyRubberAsphalt << FamilyModifiedAsphalt;
    if (r != 1) {
        f << FamilyCcr << FamilyBgtc << FamilySoilCement;
        if (isStabilized(below))
            f << FamilyCrackRelief << FamilyGranular;
        else
            f << FamilyGranular << FamilyFineSoil;
    }
    return f;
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
