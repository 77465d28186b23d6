#include "engine/principal.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Case {
    const char* name;
    double sx, sy, sz, txy, txz, tyz;
    double s1, s2, s3;
};

// Hand cases: diagonal tensors, plane rotations, and a tensor built as
// R diag(5, 2, -1) R^T with R the rotation taking the axes to
// (1,1,1)/sqrt3, (1,-1,0)/sqrt2, (1,1,-2)/sqrt6.
const Case kCases[] = {
    {"diagonal", 3, -1, 7, 0, 0, 0, 7, 3, -1},
    {"diagonal unordered", -2, 5, 1, 0, 0, 0, 5, 1, -2},
    {"two equal", 4, 4, 1, 0, 0, 0, 4, 4, 1},
    // xy plane: (sx+sy)/2 +- sqrt(((sx-sy)/2)^2 + txy^2) = 3 +- 5.
    {"xy shear", 6, 0, 2, 4, 0, 0, 8, 2, -2},
    {"pure shear xz", 0, 0, 0, 0, 3, 0, 3, 0, -3},
    {"rotated", 2.5, 2.5, 1, 0.5, 2, 2, 5, 2, -1},
};

class PrincipalTest : public ::testing::TestWithParam<Case> {};

TEST_P(PrincipalTest, HandCase) {
    const Case& c = GetParam();
    const Principal p = PrincipalStresses(c.sx, c.sy, c.sz, c.txy, c.txz, c.tyz);
    EXPECT_NEAR(p.s1, c.s1, 1e-9) << c.name;
    EXPECT_NEAR(p.s2, c.s2, 1e-9) << c.name;
    EXPECT_NEAR(p.s3, c.s3, 1e-9) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Tensors, PrincipalTest, ::testing::ValuesIn(kCases));

TEST(PrincipalStresses, InvariantsArePreserved) {
    const double sx = 1.3, sy = -0.4, sz = 2.2, txy = 0.7, txz = -0.9, tyz = 0.25;
    const Principal p = PrincipalStresses(sx, sy, sz, txy, txz, tyz);
    EXPECT_GE(p.s1, p.s2);
    EXPECT_GE(p.s2, p.s3);
    EXPECT_NEAR(p.s1 + p.s2 + p.s3, sx + sy + sz, 1e-12);
    const double i2 = sx * sy + sy * sz + sz * sx - txy * txy - txz * txz - tyz * tyz;
    EXPECT_NEAR(p.s1 * p.s2 + p.s2 * p.s3 + p.s3 * p.s1, i2, 1e-12);
    const double i3 =
        sx * sy * sz + 2 * txy * txz * tyz - sx * tyz * tyz - sy * txz * txz - sz * txy * txy;
    EXPECT_NEAR(p.s1 * p.s2 * p.s3, i3, 1e-12);
}

TEST(PrincipalStresses, HydrostaticAndZeroTensors) {
    const Principal h = PrincipalStresses(2, 2, 2, 0, 0, 0);
    EXPECT_NEAR(h.s1, 2, 1e-15);
    EXPECT_NEAR(h.s3, 2, 1e-15);
    const Principal z = PrincipalStresses(0, 0, 0, 0, 0, 0);
    EXPECT_NEAR(z.s1, 0, 1e-16);
    EXPECT_NEAR(z.s2, 0, 1e-16);
    EXPECT_NEAR(z.s3, 0, 1e-16);
}

}  // namespace
