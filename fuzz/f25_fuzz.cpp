// The Dynatest F25 reader: what it accepts reads the same a second time, every drop has one value
// place per sensor, every problem has its line and reason, and each station turns into a basin
// (or a reason) whose mean lies between the drops it comes from.

#include <cmath>

#include "fuzz/fuzz_support.h"
#include "records/fwd_f25.h"
#include "records/fwd_f25_basin.h"

using namespace records;

namespace {

void CheckProblem(const F25Problem& p) {
    fuzz::Check(p.fault != F25Fault::None && p.line > 0 && !p.reason.isEmpty(),
                "a problem without its line or reason");
}

void CheckBasin(const F25Survey& survey, qsizetype station, const F25DropChoice& choice) {
    const F25Basin b = F25StationBasin(survey, station, choice);
    if (!b.problem.isEmpty()) {
        fuzz::Check(b.drops.isEmpty(), "a refused basin names its drops");
        return;
    }
    fuzz::Check(!b.drops.isEmpty() && std::isfinite(b.loadKgf), "a basin without drops or load");
    const int sensors = F25BasinSensorsOf(survey).count;
    for (int i = 0; i < sensors; ++i) {
        double lo = INFINITY, hi = -INFINITY;
        for (int position : b.drops) {
            const double d = *survey.stations[station].drops[position - 1].deflectionsUm[i];
            lo = std::min(lo, d);
            hi = std::max(hi, d);
        }
        const double v = b.deflectionsUm[static_cast<size_t>(i)];
        const double slack = 1e-9 * std::max(std::abs(lo), std::abs(hi));
        fuzz::Check(v >= lo - slack && v <= hi + slack, "a mean outside its drops");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::Bytes(data, size);
    F25Survey survey;
    F25Problem refusal;
    if (!fuzz::ReadFrom(bytes, [&](QIODevice& d) { return ReadF25Survey(d, survey, &refusal); })) {
        fuzz::Check(refusal.fault != F25Fault::None && !refusal.reason.isEmpty(),
                    "a refusal without its reason");
        return 0;
    }
    F25Survey again;
    fuzz::Check(fuzz::ReadFrom(bytes, [&](QIODevice& d) { return ReadF25Survey(d, again); }) &&
                    again == survey,
                "the same bytes read differently");
    for (const F25Problem& p : survey.problems) CheckProblem(p);
    if (survey.cut) CheckProblem(survey.cut);
    (void)F25BasinSensorsOf(survey);
    for (qsizetype i = 0; i < survey.stations.size(); ++i) {
        const F25Station& s = survey.stations[i];
        for (const F25Problem& p : s.problems) CheckProblem(p);
        for (const F25Drop& d : s.drops) {
            fuzz::Check(d.deflectionsUm.size() == survey.sensors.size(),
                        "a drop without a place per sensor");
            if (d.problem) CheckProblem(d.problem);
        }
        CheckBasin(survey, i, {});
        CheckBasin(survey, i, {F25DropChoice::Kind::Mean});
        CheckBasin(survey, i, {F25DropChoice::Kind::Number, 2});
    }
    return 0;
}
