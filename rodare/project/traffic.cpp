#include "rodare/project/traffic.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "rodare/project/rodare_texts.h"

namespace rodare {

double GrowthFactor(int months, double growthPercent) {
    const double years = months / 12.0;
    if (growthPercent <= 0) return years;
    const double r = growthPercent / 100.0;
    // expm1/log1p keep small rates exact where (q^t − 1) would cancel.
    return std::expm1(years * std::log1p(r)) / r;
}

void RecomputeTraffic(TrafficInput& t) {
    t.nAnnualLane = t.nAnnual * t.lanePercent / 100.0;
    // A period no file or editor accepts must not overflow the month count.
    const int years = std::clamp(t.periodYears, 0, 1000);
    t.nTotal = GrowthFactor(12 * years, t.growthPercent) * t.nAnnualLane;
}

double AnnualRepetitions(double vmd, double fv) { return vmd * fv * 365; }

TrafficEdit SetTrafficValue(TrafficInput& t, int id, double v) {
    const auto inRange = [v](TrafficRange range) { return range.contains(v); };
    switch (id) {
        case TextGrowth:
            if (!inRange(GrowthPercentRange)) return TrafficEdit::OutOfRange;
            t.growthPercent = v;
            break;
        case TextVmd:
            if (!inRange(VmdRange)) return TrafficEdit::OutOfRange;
            t.vmd = v;
            t.nAnnual = AnnualRepetitions(t.vmd, t.fv);
            break;
        case TextFv:
            t.fv = v;
            t.nAnnual = AnnualRepetitions(t.vmd, t.fv);
            break;
        case TextNAnnual:
            if (!inRange(NAnnualRange)) return TrafficEdit::OutOfRange;
            t.nAnnual = v;
            // A zero vehicle factor would make the daily volume infinite.
            if (t.fv > 0) t.vmd = t.nAnnual / t.fv / 365;
            break;
        case TextPeriodItem:
            if (!inRange(PeriodYearsRange)) return TrafficEdit::OutOfRange;
            t.periodYears = int(v);
            break;
        case TextLanePercent:
            if (!inRange(LanePercentRange)) return TrafficEdit::OutOfRange;
            t.lanePercent = v;
            break;
        default:
            return TrafficEdit::NotATrafficItem;
    }
    RecomputeTraffic(t);
    return TrafficEdit::Stored;
}

double LoadDefinition::contactRadius() const { return std::sqrt(contactArea() / std::numbers::pi); }

}  // namespace rodare
