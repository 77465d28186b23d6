#pragma once
// Asphalt moduli brought to a reference temperature, beside the back-analysed value (which is
// never replaced), by the asphalt temperature adjustment factor of the LTPP programme:
//
//     E(Tr) = ATAF · E(Tm),   ATAF = 10^(slope · (Tr − Tm))
//
// Tm is the asphalt's temperature when the basin was measured (the guide takes it at mid-depth),
// Tr the reference temperature, both °C; slope is the change of log10 E per °C. Source: E. O.
// Lukanen, R. N. Stubstad, R. C. Briggs, "Temperature Predictions and Adjustment Factors for
// Asphalt Pavement", FHWA-RD-98-085 (Federal Highway Administration, 2000), and the "LTPP Guide
// to Asphalt Temperature Prediction and Correction" built on it. The slope depends on the mix:
// the guide's Seasonal Monitoring Program sites gave −0.015 to −0.030, and −0.021 is its default
// when nothing is known of the mix. Its worked example: 9 770 MPa at 10 °C is 0,587 × 9 770 MPa
// at 21 °C.
//
// Validity: the relation is a straight line of log-modulus against temperature, fitted to
// in-service pavements tested through the seasons. A mix departs from that line at both ends (it
// stiffens towards a glassy limit when cold and softens towards its aggregate skeleton's when
// hot), so this program corrects only between 0 and 50 °C, for the measured and the reference
// temperature alike, and gives no corrected value outside.

#include <optional>

namespace curvalis {

inline constexpr double kReferenceTemperatureC = 25;
inline constexpr double kDefaultTemperatureSlope = -0.021;  // log10 MPa per °C
inline constexpr double kCorrectionMinTemperatureC = 0;
inline constexpr double kCorrectionMaxTemperatureC = 50;

// 10^(slope · (referenceC − measuredC)), whatever the temperatures.
double AsphaltTemperatureFactor(double measuredC, double referenceC,
                                double slope = kDefaultTemperatureSlope);

// The modulus at `referenceC`; none when a temperature is outside the range above or not a
// number, or the modulus is not a positive number.
std::optional<double> TemperatureCorrectedModulus(double modulus, double measuredC,
                                                  double referenceC = kReferenceTemperatureC,
                                                  double slope = kDefaultTemperatureSlope);

}  // namespace curvalis
