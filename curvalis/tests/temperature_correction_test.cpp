// Asphalt moduli at the reference temperature, against values worked from the LTPP adjustment
// E(Tr) = 10^(slope · (Tr − Tm)) · E(Tm).

#include "curvalis/temperature_correction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace curvalis;

namespace {

TEST(curvalis_TemperatureCorrection, ModuliWorkedFromTheFormula) {
    struct Case {
        double modulus, measured, reference, slope;
        double factor, corrected;
    };
    const Case cases[] = {
        // The guide's own example: 10 → 21 °C, factor 0,587.
        {9770, 10, 21, -0.021, 0.587489, 5739.77},
        // 10^0,21 and 10^−0,21 either side of 25 °C.
        {3000, 35, 25, -0.021, 1.621810, 4865.43},
        {8000, 15, 25, -0.021, 0.616595, 4932.76},
        // The ends of the guide's range of slopes.
        {2000, 40, 25, -0.015, 1.678804, 3357.61},
        {12000, 5, 25, -0.030, 0.251189, 3014.26},
        // The ends of the temperatures corrected.
        {1500, 50, 25, -0.021, 3.349654, 5024.48},
        {20000, 0, 25, -0.021, 0.298538, 5970.77},
        {4321, 25, 25, -0.021, 1, 4321},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(AsphaltTemperatureFactor(c.measured, c.reference, c.slope), c.factor, 1e-6)
            << c.measured << " → " << c.reference;
        const std::optional<double> e =
            TemperatureCorrectedModulus(c.modulus, c.measured, c.reference, c.slope);
        ASSERT_TRUE(e.has_value()) << c.measured;
        EXPECT_NEAR(*e, c.corrected, 0.01) << c.measured << " → " << c.reference;
    }
    // 25 °C and the default slope unless told otherwise: 3000 MPa at 35 °C.
    EXPECT_NEAR(TemperatureCorrectedModulus(3000, 35).value_or(0), 4865.43, 0.01);
}

TEST(curvalis_TemperatureCorrection, NoValueOutsideItsRangeOrForNoModulus) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        double modulus, measured, reference, slope;
    };
    const Case cases[] = {
        {"below freezing", 5000, -0.5, 25, -0.021},  {"above 50 °C", 5000, 50.5, 25, -0.021},
        {"reference outside", 5000, 30, 60, -0.021}, {"no temperature", 5000, nan, 25, -0.021},
        {"zero modulus", 0, 30, 25, -0.021},         {"negative modulus", -5000, 30, 25, -0.021},
        {"infinite modulus", inf, 30, 25, -0.021},   {"no slope", 5000, 30, 25, nan},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(TemperatureCorrectedModulus(c.modulus, c.measured, c.reference, c.slope))
            << c.what;
}

}  // namespace
