#include "curvalis/basin_set.h"

#include "common/fields.h"
#include "common/ptbr.h"
#include "curvalis/curvalis_texts.h"
#include "records/basin_texts.h"

namespace curvalis {

FitQuality qualityForRms(double rms) {
    if (rms <= 0.05) return FitQuality::Good;
    if (rms <= 0.10) return FitQuality::Fair;
    return FitQuality::Poor;
}

QString DeflectionBasin::field(int n) const { return FieldAt(sourceLine, n); }

double DeflectionBasin::loadKgf() const { return ptbr::parseNumber(field(3)); }

QString DeflectionBasin::loadText() const { return ptbr::format("%1.2f", loadKgf()); }

double DeflectionBasin::measured(int sensor) const { return ptbr::parseNumber(field(8 + sensor)); }

double DeflectionBasin::storedRms() const { return ptbr::parseNumber(FieldAt(resultText, 0)); }

double DeflectionBasin::computed(int sensor) const {
    return ptbr::parseNumber(FieldAt(resultText, sensor + 1));
}

QString BasinMeasurementProblem(const DeflectionBasin& b, int sensorCount) {
    const records::DeflectionCheck c = records::CheckMeasuredDeflections(b.sourceLine, sensorCount);
    if (c.ok()) return {};
    // The parts follow the faults in their order, Blank first.
    const QString pattern = TPart(TxtDeflectionFault, static_cast<int>(c.fault) - 1);
    return ptbr::sprintf(pattern.toUtf8().constData(), {c.sensor});
}

int BasinSet::sensorDistance(int i) const {
    if (i < 0 || i >= kMaxSensors) return 0;
    QString t = distanceTexts[static_cast<size_t>(i)];
    return ptbr::parseInt(t.remove(u'.'));
}

double BasinSet::plateRadius() const { return ptbr::parseNumber(plateRadiusText); }

void BasinSet::reset() { *this = BasinSet{}; }

}  // namespace curvalis
