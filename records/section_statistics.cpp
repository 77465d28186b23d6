/*
 * Reduces the basins of a section to summary figures in two passes over one shared routine.
 * SectionStatisticsOf scales the centre deflections to the reference load and hands them to
 * SampleStatisticsOf, then does the same with the moduli, one layer at a time. Empty input returns
 * the zero-initialised result before anything is divided by the count.
 */
#include "records/section_statistics.h"

#include <algorithm>
#include <cmath>

namespace records {

double NormalisedDeflection(double deflection, double loadKgf, double referenceLoadKgf) {
    return loadKgf > 0 ? referenceLoadKgf / loadKgf * deflection : deflection;
}

double CoefficientOfVariation(double stdDev, double mean) { return mean != 0 ? stdDev / mean : 0; }

SampleStatistics SampleStatisticsOf(std::span<const double> values) {
    SampleStatistics s;
    if (values.empty()) return s;
    s.count = static_cast<int>(values.size());
    s.min = values.front();
    s.max = values.front();
    for (double x : values) {
        s.mean += x;
        s.min = std::min(s.min, x);
        s.max = std::max(s.max, x);
    }
    s.mean /= static_cast<double>(values.size());
    double squares = 0;
    for (double x : values) squares += (x - s.mean) * (x - s.mean);
    // 10 and 14 have mean 12 and squares 4 + 4 = 8, so the deviation is sqrt(8 / 1), about 2.83. A
    // single value would divide by 0; with 1 instead, its zero square gives 0.
    const double divisor = values.size() > 1 ? static_cast<double>(values.size() - 1) : 1.0;
    s.stdDev = std::sqrt(squares / divisor);
    s.cv = CoefficientOfVariation(s.stdDev, s.mean);
    return s;
}

SectionStatistics SectionStatisticsOf(std::span<const SectionBasin> basins,
                                      double referenceLoadKgf) {
    SectionStatistics out;
    out.basinCount = static_cast<int>(basins.size());
    if (basins.empty()) return out;
    std::vector<double> deflections;
    deflections.reserve(basins.size());
    size_t layers = 0;
    for (const SectionBasin& b : basins) {
        deflections.push_back(
            NormalisedDeflection(b.centreDeflection, b.loadKgf, referenceLoadKgf));
        layers = std::max(layers, b.moduli.size());
    }
    out.deflection = SampleStatisticsOf(deflections);
    out.characteristicDeflection = out.deflection.mean + out.deflection.stdDev;
    std::vector<double> moduli;
    moduli.reserve(basins.size());
    for (size_t k = 0; k < layers; ++k) {
        // clear() keeps the reserved capacity, so one buffer serves all layers.
        moduli.clear();
        for (const SectionBasin& b : basins)
            if (k < b.moduli.size()) moduli.push_back(b.moduli[k]);
        out.moduli.push_back(SampleStatisticsOf(moduli));
    }
    return out;
}

}  // namespace records
