#pragma once
// Traffic of a design project and the derivations between its fields. Repetitions are passes of
// the 8,2 t standard axle.

#include <array>

#include "engine/engineering_rules.h"
#include "rodare/project/ids.h"

namespace rodare {

struct TrafficInput {
    double vmd = 1370;            // vehicles per day, opening year
    double fv = 1;                // vehicle factor, standard-axle passes per vehicle
    double nAnnual = 500050;      // vmd × fv × 365
    double lanePercent = 100;     // share of the design lane, %
    double nAnnualLane = 500050;  // nAnnual × lanePercent / 100 (recomputed, not stored)
    double growthPercent = 0;     // % per year
    int periodYears = 10;
    double nTotal = 5000500;  // G(12 × periodYears, growthPercent) × nAnnualLane (recomputed)
    bool operator==(const TrafficInput&) const = default;
};

// The values the structure editor accepts when typed; a project file must hold them too. NaN is
// outside every range.
struct TrafficRange {
    double low, high;
    bool contains(double v) const { return v >= low && v <= high; }
};
inline constexpr TrafficRange GrowthPercentRange{0, 25};
inline constexpr TrafficRange VmdRange{1, 1000000};
inline constexpr TrafficRange NAnnualRange{1, 1e9};
inline constexpr TrafficRange PeriodYearsRange{1, 20};
inline constexpr TrafficRange LanePercentRange{1, 100};

// Traffic of `months` months growing at `growthPercent` per year, in years of opening-year
// traffic: ((1 + r)^(m/12) − 1) / r for a positive rate r, m/12 otherwise (a negative rate is
// taken as no growth). The exponent is real, so growth is continuous within a year.
double GrowthFactor(int months, double growthPercent);

// nAnnualLane and nTotal from the stored fields, in this order. nAnnual is left as it is.
void RecomputeTraffic(TrafficInput& traffic);

// Standard-axle passes of the first year: vmd × fv × 365.
double AnnualRepetitions(double vmd, double fv);

// A value entered for a traffic item, by the item's id: 10039 VMD (nAnnual follows), 10040 FV
// (nAnnual follows), 10035 N anual (VMD follows when FV is not 0), 1519 lane share, 10037 growth,
// 1518 period (whole years). A value outside its range above changes nothing. The lane and total
// numbers are recomputed after a stored value.
enum class TrafficEdit { Stored, OutOfRange, NotATrafficItem };
TrafficEdit SetTrafficValue(TrafficInput& traffic, int id, double value);

// One row of the vehicle-factor calculator. axleType 0 is an empty row; the first one ends the
// list.
struct AxleMixEntry {
    int axleType = 0;
    double load = 0;        // t
    double axleFactor = 0;  // % of the first year
    bool operator==(const AxleMixEntry&) const = default;
};

using AxleMix = std::array<AxleMixEntry, AxleRows>;

// The standard axle; not stored with the project, reset for each new project.
struct LoadDefinition {
    double axleLoad = rules::StandardAxleLoadT;  // t
    int wheelsPerSide = rules::StandardAxleWheelsPerSide;
    double tyrePressure = rules::StandardAxleTyrePressureMPa;  // MPa
    double wheelSpacing = rules::StandardAxleDualSpacingCm;    // cm, between the dual wheels
    // cm²: one wheel's share of the axle load over the tyre pressure
    double contactArea() const {
        return rules::WheelContactAreaCm2(axleLoad, wheelsPerSide, tyrePressure);
    }
    double contactRadius() const;  // cm
    bool operator==(const LoadDefinition&) const = default;
};

}  // namespace rodare
