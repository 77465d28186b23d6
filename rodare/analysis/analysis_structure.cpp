#include "rodare/analysis/analysis_structure.h"

#include <algorithm>

namespace rodare {

bool HasFatigueCurve(const PavementLayer& layer) {
    return layer.models[0].modelType == ModelFatigueCurve;
}

bool IsSurfaceTreatmentWithoutFatigue(const Project& p) {
    if (p.layerCount < 1 || p.layers[0].family != FamilySurfaceTreatment) return false;
    for (int i = 1; i < p.layerCount - 1; ++i)
        if (HasFatigueCurve(p.layers[i])) return false;
    return true;
}

bool HasSigmoidalLayer(const Project& p) {
    for (int i = 0; i < p.layerCount; ++i)
        if (p.layers[i].modulusModel == ModulusSigmoidal) return true;
    return false;
}

LayerList CopyLayersForEngine(Project& p) {
    if (p.layerCount > 0 && p.subgrade().modulusModel == ModulusNonLinear)
        p.subgrade().thickness = rules::AnalysedSubgradeThicknessCm;
    LayerList list;
    list.count = std::clamp(p.layerCount, 0, kMaxLayers);
    for (int i = 0; i < list.count; ++i) {
        const PavementLayer& s = p.layers[i];
        ElasticLayer& d = list.layer[i];
        d.family = s.family;
        d.system = s.system;
        d.modelCode = s.modulusModel;
        d.k1 = s.k1;
        d.k2 = s.k2;
        d.k3 = s.k3;
        d.k4 = s.k4;
        d.work1 = s.work1;
        d.work2 = s.work2;
        d.work3 = s.work3;
        d.thickness = s.thickness;
        d.density = s.density;
        d.poisson = s.poisson;
        d.modulus = s.modulus;
        d.bond = s.contact;
    }
    return list;
}

bool LinearOnly(const LayerList& layers) {
    for (int i = 0; i < layers.count; ++i)
        if (layers.layer[i].modelCode == kStressDependentModel) return false;
    return true;
}

LoadSet StandardDualWheel() {
    LoadSet s;
    s.count = rules::StandardAxleWheelsPerSide;
    s.pressure = rules::StandardAxleTyrePressureMPa;
    s.radius = rules::StandardAxleContactRadiusCm;
    s.load[0] = {-rules::StandardAxleDualSpacingCm / 2, 0};
    s.load[1] = {rules::StandardAxleDualSpacingCm / 2, 0};
    return s;
}

PositionList FatiguePositions() {
    PositionList p;
    p.count = 10;
    for (int i = 0; i < 10; ++i) p.point[i] = {3.65 * i, 0};
    return p;
}

DepthList FatigueDepths(const Project& p) {
    double sumF = 0;
    for (int i = 0; i < std::min(3, p.layerCount); ++i)
        if (HasFatigueCurve(p.layers[i])) sumF += p.layers[i].thickness;
    DepthList d;
    d.count = 2;
    const double h0 = p.layers[0].thickness;
    if (HasFatigueCurve(p.layers[0])) {
        d.z[0] = 0;
    } else {
        // Just under a thin top layer, but never so near the surface that the engine refuses it.
        d.z[0] = std::max(h0, 2.2) + 0.001;
        sumF += h0;
    }
    d.z[1] = sumF - 0.001 < 3 ? 0 : sumF - 0.001;
    return d;
}

PositionList RutPositions() {
    PositionList p;
    p.count = 2;
    p.point[0] = {0, 0};
    p.point[1] = {rules::StandardAxleDualSpacingCm / 2, 0};
    return p;
}

DepthList RutDepths(const Project& p) {
    DepthList d;
    d.count = std::clamp(p.layerCount, 0, kMaxDepths);
    double top = 0;
    for (int i = 0; i < d.count; ++i) {
        const PavementLayer& L = p.layers[i];
        double z;
        if (i == p.layerCount - 1) {
            z = top + 25;
        } else {
            z = L.modulusModel == ModulusSigmoidal ? top + L.thickness - 0.001
                                                   : top + L.thickness / 2;
            if (z < 5) z = 0;
        }
        d.z[i] = z;
        top += L.thickness;
    }
    return d;
}

std::array<double, kMaxLayers> OverburdenStresses(const Project& p) {
    std::array<double, kMaxLayers> s{};
    double above = 0;
    const int n = std::clamp(p.layerCount, 0, kMaxLayers);
    for (int i = 0; i < n; ++i) {
        const PavementLayer& L = p.layers[i];
        const double h = i == p.layerCount - 1 ? rules::AnalysedSubgradeThicknessCm : L.thickness;
        s[i] = above + L.density * h / 2 * rules::MPaPerGramPerCm2;
        above += L.density * L.thickness * rules::MPaPerGramPerCm2;
    }
    return s;
}

int FatigueLayerAt(const Project& p, double depth, int previous) {
    const double h0 = p.layers[0].thickness;
    const double h1 = p.layerCount > 1 ? p.layers[1].thickness : 0;
    int l = previous;
    if (depth > h0) l = std::max(l, 1);
    if (depth > h0 + h1) l = 2;
    return l;
}

}  // namespace rodare
