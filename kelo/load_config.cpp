#include "kelo/load_config.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "records/kelo_input_check.h"

namespace kelo {

namespace {

constexpr LoadPreset Preset(std::int32_t type, const rules::AxleGroup& g) {
    return {type, g.loadT, g.wheelsPerSide, g.tyrePressureMPa, g.dualSpacingCm, g.axleSpacingCm};
}

}  // namespace

const std::array<LoadPreset, kLoadTypeCount>& LoadPresets() {
    static const std::array<LoadPreset, kLoadTypeCount> presets{{
        Preset(StandardAxle, rules::AxleGroupStandard),
        Preset(SingleAxle, rules::AxleGroupSingle),
        Preset(TwoSingleSteering, rules::AxleGroupTwoSingleSteering),
        Preset(DualAxle, rules::AxleGroupSingleDual),
        Preset(TwoDual, rules::AxleGroupTwoDual),
        Preset(TwoDualTandem, rules::AxleGroupTandemDouble),
        Preset(ThreeDualTandem, rules::AxleGroupTandemTriple),
        Preset(SpecialAxle, rules::AxleGroupSpecial),
        Preset(TwoSingleSuper, rules::AxleGroupTwoSuperSingle),
        Preset(ThreeSingleSuper, rules::AxleGroupThreeSuperSingle),
    }};
    return presets;
}

int ListIndexOfType(std::int32_t type) {
    const auto& p = LoadPresets();
    for (int i = 0; i < kLoadTypeCount; ++i)
        if (p[i].type == type) return i;
    return -1;
}

bool LoadConfiguration::operator==(const LoadConfiguration& o) const {
    if (type != o.type || axleLoad != o.axleLoad || area != o.area ||
        wheelSpacing != o.wheelSpacing || axleSpacing != o.axleSpacing || track != o.track ||
        fullAxle != o.fullAxle || loads.count != o.loads.count ||
        loads.pressure != o.loads.pressure || loads.radius != o.loads.radius)
        return false;
    for (int i = 0; i < kMaxLoads; ++i)
        if (loads.load[i].x != o.loads.load[i].x || loads.load[i].y != o.loads.load[i].y)
            return false;
    return true;
}

void ApplyPreset(LoadConfiguration& cfg, int index) {
    const LoadPreset& p = LoadPresets().at(static_cast<std::size_t>(index));
    cfg = LoadConfiguration{};
    cfg.type = p.type;
    cfg.axleLoad = p.axleLoad;
    cfg.loads.count = p.wheelsPerSide;
    cfg.loads.pressure = p.pressure;
    cfg.wheelSpacing = p.wheelSpacing;
    cfg.axleSpacing = p.axleSpacing;
    cfg.track = kDefaultTrack;
    cfg.fullAxle = 0;
    UpdateAreaAndRadius(cfg);
    LayOutWheels(cfg);
}

double WheelLoadOf(const LoadConfiguration& cfg) {
    return cfg.loads.count > 0 ? cfg.axleLoad / cfg.loads.count / 2.0 : 0.0;
}

void UpdateAreaAndRadius(LoadConfiguration& cfg) {
    cfg.area = records::KeloContactArea(cfg.axleLoad, cfg.loads.count, cfg.loads.pressure);
    cfg.loads.radius = std::sqrt(cfg.area / std::numbers::pi);
}

std::vector<WheelLoad> WheelCentres(const LoadConfiguration& cfg) {
    const double tx = cfg.wheelSpacing, ty = cfg.axleSpacing;
    std::vector<WheelLoad> side;
    switch (cfg.type) {
        case SingleAxle:
            side = {{0, 0}};
            break;
        case TwoSingleSteering:
        case TwoSingleSuper:
            side = {{0, ty / 2}, {0, -ty / 2}};
            break;
        case ThreeSingleSuper:
            side = {{0, ty}, {0, 0}, {0, -ty}};
            break;
        case DualAxle:
        case StandardAxle:
            side = {{tx / 2, 0}, {-tx / 2, 0}};
            break;
        case TwoDual:
        case TwoDualTandem:
            side = {{tx / 2, ty / 2}, {tx / 2, -ty / 2}, {-tx / 2, ty / 2}, {-tx / 2, -ty / 2}};
            break;
        case ThreeDualTandem:
            side = {{tx / 2, ty},  {tx / 2, 0},  {tx / 2, -ty},
                    {-tx / 2, ty}, {-tx / 2, 0}, {-tx / 2, -ty}};
            break;
        case SpecialAxle:
            side = {{tx / 2, 0}, {-tx / 2, 0}, {tx / 2, -ty / 2}};
            break;
        default:
            break;
    }
    std::vector<WheelLoad> all = side;
    // The other side of the axle is the same group shifted by the track.
    for (const WheelLoad& w : side) all.push_back({cfg.track + w.x, w.y});
    return all;
}

void LayOutWheels(LoadConfiguration& cfg) {
    const std::vector<WheelLoad> all = WheelCentres(cfg);
    for (int i = 0; i < kMaxLoads; ++i)
        cfg.loads.load[i] = i < static_cast<int>(all.size()) ? all[i] : WheelLoad{};
}

bool FullAxleFits(std::int32_t type) {
    const int i = ListIndexOfType(type);
    return i >= 0 && 2 * LoadPresets()[i].wheelsPerSide <= kMaxLoads;
}

bool FullAxleFits(const LoadConfiguration& cfg) { return 2 * cfg.loads.count <= kMaxLoads; }

LoadSet EngineLoads(const LoadConfiguration& cfg) {
    LoadConfiguration c = cfg;
    LayOutWheels(c);
    LoadSet s = c.loads;
    s.count = std::clamp(cfg.fullAxle ? 2 * cfg.loads.count : cfg.loads.count, 0, kMaxLoads);
    return s;
}

}  // namespace kelo
