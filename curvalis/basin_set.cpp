#include "curvalis/basin_set.h"

#include "common/ptbr.h"
#include "curvalis/curvalis_texts.h"

namespace curvalis {

FitQuality qualityForRms(double rms) {
    if (rms <= 0.05) return FitQuality::Good;
    if (rms <= 0.10) return FitQuality::Fair;
    return FitQuality::Poor;
}

void StoreFit(DeflectionBasin& b, const records::BasinStructure& structure, double rms,
              const std::array<double, kMaxSensors>& computedUm, int sensorCount) {
    b.structure = structure;
    b.result = records::BasinFit::Stored(rms, computedUm, sensorCount);
    b.quality = qualityForRms(rms);
}

QString loadText(const DeflectionBasin& b) { return ptbr::format("%1.2f", b.reading.loadKgf); }

QString BasinMeasurementProblem(const DeflectionBasin& b, int sensorCount) {
    const records::DeflectionCheck c = b.reading.check(sensorCount);
    if (c.ok()) return {};
    // The parts follow the faults in their order, Blank first.
    const QString pattern = TPart(TxtDeflectionFault, static_cast<int>(c.fault) - 1);
    return ptbr::sprintf(pattern.toUtf8().constData(), {c.sensor});
}

int BasinSet::sensorDistance(int i) const {
    if (i < 0 || i >= kMaxSensors) return 0;
    return offsetsCm[static_cast<size_t>(i)];
}

void BasinSet::reset() { *this = BasinSet{}; }

}  // namespace curvalis
