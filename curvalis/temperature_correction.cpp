/*
 * Checks a modulus and two temperatures, then scales the modulus by a power of ten; the bare
 * factor takes whatever it is given.
 */
#include "curvalis/temperature_correction.h"

#include <cmath>

namespace curvalis {

namespace {

bool withinRange(double t) {
    return t >= kCorrectionMinTemperatureC && t <= kCorrectionMaxTemperatureC;
}

}  // namespace

double AsphaltTemperatureFactor(double measuredC, double referenceC, double slope) {
    return std::pow(10.0, slope * (referenceC - measuredC));
}

std::optional<double> TemperatureCorrectedModulus(double modulus, double measuredC,
                                                  double referenceC, double slope) {
    // Negating `modulus > 0` also turns away NaN, for which `modulus <= 0` would be false.
    if (!(modulus > 0) || !std::isfinite(modulus) || !std::isfinite(slope)) return std::nullopt;
    if (!withinRange(measuredC) || !withinRange(referenceC)) return std::nullopt;
    return modulus * AsphaltTemperatureFactor(measuredC, referenceC, slope);
}

}  // namespace curvalis
