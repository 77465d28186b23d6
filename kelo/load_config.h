#pragma once
// The load of a Kelo project: a standard axle group chosen from ten presets, its derived wheel
// load, contact area and radius, and the wheel centres laid out for the engine.
// Units: loads in t, pressure in MPa, lengths in cm, area in cm².

#include <array>
#include <cstdint>
#include <vector>

#include "engine/engineering_rules.h"
#include "engine/layered_elastic.h"

namespace kelo {

// LoadType numbers (they are also the numbers of their texts).
enum LoadType : std::int32_t {
    SingleAxle = 2992,
    TwoSingleSteering = 2993,
    TwoSingleSuper = 2994,
    ThreeSingleSuper = 2995,
    DualAxle = 2996,
    TwoDual = 2997,
    TwoDualTandem = 2998,
    ThreeDualTandem = 2999,
    SpecialAxle = 3000,
    StandardAxle = 3001,
};

struct LoadPreset {
    std::int32_t type;
    double axleLoad;  // t
    int wheelsPerSide;
    double pressure;      // MPa
    double wheelSpacing;  // Tx, cm
    double axleSpacing;   // Ty, cm
};

constexpr int kLoadTypeCount = 10;
constexpr double kDefaultTrack = rules::AxleTrackCm;
// The remembered list index of a fresh project: choosing entry 0 then marks no change.
constexpr int kFreshListIndex = 100;

// The presets in the order of the load-type list.
const std::array<LoadPreset, kLoadTypeCount>& LoadPresets();
// Index in the list of a type, or -1.
int ListIndexOfType(std::int32_t type);

struct LoadConfiguration {
    std::int32_t type = StandardAxle;
    double axleLoad = rules::StandardAxleLoadT;              // t, whole axle group
    double area = 0;                                         // cm², one wheel
    double wheelSpacing = rules::StandardAxleDualSpacingCm;  // Tx
    double axleSpacing = 0;                                  // Ty
    LoadSet loads{};               // count = wheels per side; pressure, radius, centres
    double track = kDefaultTrack;  // Lx, "Bitola"
    std::int32_t fullAxle = 0;     // 1 = both sides loaded

    bool operator==(const LoadConfiguration&) const;
};

// Copies preset `index` (0 .. 9) into the configuration: half axle, track 181, area and radius
// derived, wheels laid out.
void ApplyPreset(LoadConfiguration& cfg, int index);

// axle load / wheels per side / 2 (t).
double WheelLoadOf(const LoadConfiguration& cfg);
// area = wheel load / pressure × 100 (cm², t and MPa); radius = √(area/π).
void UpdateAreaAndRadius(LoadConfiguration& cfg);

// The centres of both sides of the axle group, one side first (2 × wheels per side entries).
std::vector<WheelLoad> WheelCentres(const LoadConfiguration& cfg);
// Stores the first six centres of WheelCentres in cfg.loads.
void LayOutWheels(LoadConfiguration& cfg);

// The engine takes six loads: the full axle fits only with at most three wheels per side.
bool FullAxleFits(std::int32_t type);
bool FullAxleFits(const LoadConfiguration& cfg);

// The engine's LoadSet for a calculation: wheels laid out, count doubled for the full axle.
LoadSet EngineLoads(const LoadConfiguration& cfg);

}  // namespace kelo
