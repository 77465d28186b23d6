#include "kelo/point_results.h"

#include <gtest/gtest.h>

using namespace kelo;

TEST(kelo_PointResults, ColumnsUnitsAndFormats) {
    PointResponse r;
    r.uX = 0.0012345;  // cm → 12,345 µm
    r.uZ = -0.05;
    r.sigmaX = 0.5;
    r.tauYZ = -0.125;  // column 11 "Syz" before column 12 "Sxz"
    r.tauXZ = 0.25;
    r.epsX = -1.5e-4;
    r.gammaYZ = 2e-5;  // column 17 "Eyz" before column 18 "Exz"
    r.octShear = 1.0 / 3;
    const auto t = FormatResults(r);
    EXPECT_EQ(t[0], "12,34500");
    EXPECT_EQ(t[2], "-500,00000");
    EXPECT_EQ(t[3], "0,500000");
    EXPECT_EQ(t[7], "-0,125000");
    EXPECT_EQ(t[8], "0,250000");
    EXPECT_EQ(t[9], "-1,50000e-04");
    EXPECT_EQ(t[10], "0,00000e+00");
    EXPECT_EQ(t[13], "2,00000e-05");
    EXPECT_EQ(t[22], "0,333333");
}

TEST(kelo_PointResults, InterpolationIsTheLineThroughBothDepths) {
    PointResponse a, b;
    a.sigmaZ = 0.56;
    b.sigmaZ = 0.50;
    a.epsX = -1e-4;
    b.epsX = -3e-4;
    // At z0 and z1 the line gives the end values; at a quarter of the way, a quarter of the step.
    EXPECT_DOUBLE_EQ(Interpolate(a, b, 0, 2, 0).sigmaZ, 0.56);
    EXPECT_DOUBLE_EQ(Interpolate(a, b, 0, 2, 2).sigmaZ, 0.50);
    EXPECT_NEAR(Interpolate(a, b, 0, 2, 0.5).sigmaZ, 0.545, 1e-15);
    EXPECT_NEAR(Interpolate(a, b, 0, 2, 0.5).epsX, -1.5e-4, 1e-18);
}

TEST(kelo_PointResults, NearSurfaceRule) {
    EXPECT_TRUE(IsNearSurface(1.0, 10.8));
    EXPECT_FALSE(IsNearSurface(0.005, 10.8));
    EXPECT_FALSE(IsNearSurface(0.01, 10.8));
    EXPECT_FALSE(IsNearSurface(2.16, 10.8));  // z/a = 0.2
    EXPECT_TRUE(IsNearSurface(2.14, 10.8));   // z/a = 0.198
}
