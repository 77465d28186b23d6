#include "kelo/validation.h"

#include "kelo/kelo_texts.h"

namespace kelo {

namespace {
bool LoadIsValid(const LoadConfiguration& cfg) {
    const double a = cfg.loads.radius, p = cfg.loads.pressure;
    if (!(a > 0 && a <= 100) || !(p > 0 && p <= 10)) return false;
    if (cfg.fullAxle) {
        if (cfg.track <= 2 * cfg.wheelSpacing || cfg.track > 400) return false;
        // Both sides of a group with more than three wheels exceed the engine's six loads.
        if (!FullAxleFits(cfg)) return false;
    }
    // A file can bring a wheel count the engine cannot take.
    return cfg.loads.count >= 1 && cfg.loads.count <= kMaxLoads;
}
}  // namespace

int ValidateKeloInput(const LayerList& layers, const LoadConfiguration& cfg) {
    const bool loadOk = LoadIsValid(cfg);
    for (int i = 0; i < layers.count; ++i) {
        const ElasticLayer& l = layers.layer[i];
        const bool stressDependent = l.modelCode == kStressDependentModel;
        const bool last = i == layers.count - 1;
        if (!stressDependent && l.modulus <= 0) return TxtInvalidModulus;
        if (!last && (l.thickness <= 0 || l.thickness > 75)) return TxtThicknessLimits;
        if (l.bond < 0 || l.bond > 1) return TxtBondLimits;
        if (l.poisson <= 0.05 || l.poisson >= 0.499) return TxtPoissonLimits;
        if (stressDependent && l.k1 <= 0) return TxtInvalidModulus;
        if (l.density <= 0 || l.density >= 4) return TxtDensityLimits;
        if (!loadOk) return TxtCheckLoad;
    }
    return 0;
}

}  // namespace kelo
