// The shared engineering rules against the values they stand for, worked out by hand.

#include "engine/engineering_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

// Bit for bit the literals the programs were written with, so that no output moves.
static_assert(rules::MPaPerKgfPerCm2 == 0.1);
static_assert(rules::MPaPerTonnePerCm2 == 100.0);
static_assert(rules::MPaPerGramPerCm2 == 1e-4);
static_assert(rules::FwdStandardLoadKgf == 4000.0);
static_assert(rules::StandardAxleDualSpacingCm / 2 == 16.2);

namespace {
constexpr double kPi = std::numbers::pi;
}

TEST(EngineeringRules, StandardAxle) {
    // A single axle with dual wheels: 8,2 t, tyres at 0,56 MPa, wheel centres 32,4 cm apart.
    EXPECT_EQ(rules::StandardAxleLoadT, 8.2);
    EXPECT_EQ(rules::StandardAxleWheelsPerSide, 2);
    EXPECT_EQ(rules::StandardAxleTyrePressureMPa, 0.56);
    EXPECT_EQ(rules::StandardAxleDualSpacingCm, 32.4);
    // One of four wheels carries 2,05 t = 20 500 N; over 0,56 N/mm² that is 36 607,1 mm².
    const double area =
        rules::WheelContactAreaCm2(rules::StandardAxleLoadT, rules::StandardAxleWheelsPerSide,
                                   rules::StandardAxleTyrePressureMPa);
    EXPECT_NEAR(area, 366.071, 0.001);
    // Radius √(366,071 / π) = 10,79464 cm: the rule keeps seven figures, the beam's truck three.
    EXPECT_NEAR(rules::StandardAxleContactRadiusCm, std::sqrt(area / kPi), 5e-7);
    EXPECT_NEAR(rules::StandardAxleContactRadiusCm, 10.79464, 1e-5);
    EXPECT_EQ(rules::BenkelmanContactRadiusCm, 10.8);
    EXPECT_EQ(rules::AxleTrackCm, 181.0);
}

TEST(EngineeringRules, AxleGroups) {
    struct Case {
        const char* what;
        rules::AxleGroup group;
        double loadT;
        int wheelsPerSide;
        double pressureMPa, dualSpacingCm, axleSpacingCm;
    };
    const Case cases[] = {
        {"standard", rules::AxleGroupStandard, 8.2, 2, 0.56, 32.4, 0},
        {"single", rules::AxleGroupSingle, 6.0, 1, 0.8, 0, 0},
        {"two single, steering", rules::AxleGroupTwoSingleSteering, 12.0, 2, 0.8, 0, 120},
        {"single dual", rules::AxleGroupSingleDual, 10.0, 2, 0.8, 32.4, 0},
        {"two dual", rules::AxleGroupTwoDual, 15.0, 4, 0.8, 32.4, 120},
        {"tandem double", rules::AxleGroupTandemDouble, 17.0, 4, 0.8, 32.4, 120},
        {"tandem triple", rules::AxleGroupTandemTriple, 25.5, 6, 0.8, 32.4, 120},
        {"special", rules::AxleGroupSpecial, 9.0, 3, 0.8, 32.4, 120},
        {"two super single", rules::AxleGroupTwoSuperSingle, 17.0, 2, 0.85, 0, 120},
        {"three super single", rules::AxleGroupThreeSuperSingle, 25.5, 3, 0.85, 0, 120},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.group.loadT, c.loadT) << c.what;
        EXPECT_EQ(c.group.wheelsPerSide, c.wheelsPerSide) << c.what;
        EXPECT_EQ(c.group.tyrePressureMPa, c.pressureMPa) << c.what;
        EXPECT_EQ(c.group.dualSpacingCm, c.dualSpacingCm) << c.what;
        EXPECT_EQ(c.group.axleSpacingCm, c.axleSpacingCm) << c.what;
    }
}

TEST(EngineeringRules, ContactAreaOfOtherLoads) {
    struct Case {
        double axleLoadT;
        int wheelsPerSide;
        double pressureMPa;
        double areaCm2;  // axle load in N over the wheels, over the pressure in N/mm², in cm²
    };
    const Case cases[] = {
        {10.0, 2, 0.8, 100000.0 / 4 / 0.8 / 100},  // 312,5 cm²
        {6.0, 1, 0.8, 60000.0 / 2 / 0.8 / 100},    // 375 cm²
        {25.5, 6, 0.85, 255000.0 / 12 / 0.85 / 100},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(rules::WheelContactAreaCm2(c.axleLoadT, c.wheelsPerSide, c.pressureMPa),
                    c.areaCm2, 1e-9)
            << c.axleLoadT;
}

TEST(EngineeringRules, FallingWeightDeflectometer) {
    EXPECT_EQ(rules::FwdPlateRadiusCm, 15.0);
    EXPECT_EQ(rules::FwdStandardLoadT, 4.0);
    EXPECT_EQ(rules::FwdSurveyReferenceLoadKgf, 4100.0);
    // 40 000 N on π · 150² mm² = 70 685,8 mm²: 0,565884 MPa, "about 0,566".
    EXPECT_NEAR(rules::FwdStandardPressureMPa, 0.565884, 1e-6);
    // 4100 kgf = 41 000 N on the same plate: 0,580031 MPa.
    EXPECT_NEAR(4100 / (kPi * 15 * 15) * rules::MPaPerKgfPerCm2, 0.580031, 1e-6);
}

TEST(EngineeringRules, UnitsOfForce) {
    // 1 kgf/cm² = 10 N / 100 mm² = 0,1 MPa; 1 t/cm² = 10 000 N / 100 mm² = 100 MPa.
    EXPECT_EQ(rules::NewtonsPerKgf, 10.0);
    EXPECT_EQ(rules::KgfPerTonne, 1000.0);
    // 2,4 g/cm³ over 10 cm: 2400 kg/m³ × 10 m/s² × 0,1 m = 2400 Pa = 0,0024 MPa.
    EXPECT_NEAR(2.4 * 10 * rules::MPaPerGramPerCm2, 0.0024, 1e-15);
    // A measured 40 kN is 4078,865 kgf.
    EXPECT_NEAR(40000 / rules::StandardGravityNewtonsPerKgf, 4078.865, 1e-3);
}

TEST(EngineeringRules, LayerBounds) {
    EXPECT_EQ(rules::PoissonMin, 0.05);
    EXPECT_EQ(rules::PoissonCalculationMax, 0.499);
    EXPECT_EQ(rules::PoissonDesignMax, 0.50);
    EXPECT_EQ(rules::LayerMaxThicknessCm, 75.0);
    EXPECT_EQ(rules::DensityMaxGPerCm3, 4.0);
    EXPECT_EQ(rules::AnalysedSubgradeThicknessCm, 50.0);
}
