#pragma once
// The figures of a homogeneous section, computed once for both programs: the design program's
// import of a back-analysed section and the back-analysis's own statistics panel, report and
// batch lines must never disagree on a section's mean, deviation or characteristic deflection.
//
// Standard deviations are sample deviations (divisor n − 1; a single value has none). The
// characteristic deflection is the mean of the centre deflections, each first brought linearly
// to the reference load, plus one sample standard deviation.
//
// The loads: a section's characteristic deflection is given at rules::FwdStandardLoadKgf, the
// design program's standard load, which its import of a back-analysed section has always used; a
// survey's centre deflections are compared along the road at rules::FwdSurveyReferenceLoadKgf,
// unless the user chooses another.

#include <span>
#include <vector>

namespace records {

// A centre deflection brought linearly to `referenceLoadKgf`: d · reference / load. A load that
// is not positive leaves the deflection as measured (a ".bac" line with a blank load is read so).
double NormalisedDeflection(double deflection, double loadKgf, double referenceLoadKgf);

// Standard deviation over mean; 0 for a zero mean, where the ratio means nothing.
double CoefficientOfVariation(double stdDev, double mean);

struct SampleStatistics {
    int count = 0;
    double mean = 0;
    double stdDev = 0;  // divisor n − 1, 0 for a single value
    double cv = 0;      // CoefficientOfVariation(stdDev, mean)
    double min = 0;
    double max = 0;
    bool operator==(const SampleStatistics&) const = default;
};

// All zero for no value. The sums run in the values' order, so a caller that keeps its order
// gets the same bits every time.
SampleStatistics SampleStatisticsOf(std::span<const double> values);

// One basin of a section: its measured centre deflection (µm), the load it was measured under
// (kgf) and the back-analysed modulus of each layer (MPa), top first.
struct SectionBasin {
    double centreDeflection = 0;
    double loadKgf = 0;
    std::vector<double> moduli;
};

struct SectionStatistics {
    int basinCount = 0;
    SampleStatistics deflection;           // normalised centre deflections, µm
    double characteristicDeflection = 0;   // deflection.mean + deflection.stdDev, µm
    std::vector<SampleStatistics> moduli;  // per layer, MPa
    bool operator==(const SectionStatistics&) const = default;
};

// Layer k's figures are over the basins that have a layer k (the callers refuse a section whose
// basins differ in layers before they get here), in the basins' order.
SectionStatistics SectionStatisticsOf(std::span<const SectionBasin> basins,
                                      double referenceLoadKgf);

}  // namespace records
