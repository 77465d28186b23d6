// A homogeneous half-space, given as one layer or as a stack of identical
// layers, against the closed-form solution for a uniform circular load.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/layered_elastic.h"
#include "engine/tests/reference_structures.h"

using namespace enginetest;

namespace {

// The closed forms below use these constants while the load comes from StandardWheel(), so p and a
// must equal that wheel's pressure and radius or the comparison means nothing.
constexpr double p = 0.56, a = 10.8, E = 150, nu = 0.35;

// Both variants describe the same material. The stack puts interfaces at 8, 20 and 40 cm, so the
// solver has to carry the solution across three bonded boundaries that should have no effect. The
// bottom layer has thickness 0 because it has no lower end.
LayerList HalfSpace(bool stacked) {
    LayerList L;
    if (!stacked) {
        L.count = 1;
        L.layer[0] = Layer(0, E, nu);
    } else {
        L.count = 4;
        L.layer[0] = Layer(8, E, nu);
        L.layer[1] = Layer(12, E, nu);
        L.layer[2] = Layer(20, E, nu);
        L.layer[3] = Layer(0, E, nu);
    }
    return L;
}

class HalfSpaceTest : public ::testing::TestWithParam<bool> {};

TEST_P(HalfSpaceTest, SurfaceDeflectionAtCentreAndEdge) {
    ResponseGrid grid;
    ASSERT_EQ(SolveLinearElastic(StandardWheel(), HalfSpace(GetParam()),
                                 Positions({{0, 0}, {a, 0}}), Depths({0}), grid, true),
              0);
    // With these constants the centre sinks 0.0708 cm and the edge 0.0450 cm; their ratio is 2 /
    // pi whatever the material.
    const double centre = 2 * (1 - nu * nu) * p * a / E;
    const double edge = 4 * (1 - nu * nu) * p * a / (std::numbers::pi * E);
    EXPECT_NEAR(grid.at[0][0].uZ, centre, 0.005 * centre);
    EXPECT_NEAR(grid.at[0][1].uZ, edge, 0.005 * edge);
    // Horizontal stress at the centre of the loaded surface, p (1 + 2 nu) / 2.
    // Surface stresses are extrapolated from four depths between 0.2 a and
    // 0.675 a, which costs about 2 % of p here.
    EXPECT_NEAR(grid.at[0][0].sigmaX, p * (1 + 2 * nu) / 2, 0.03 * p);
}

TEST_P(HalfSpaceTest, StressesAndDeflectionOnTheAxis) {
    const double ratios[] = {0.2, 0.5, 1, 1.5, 2, 3, 4};
    DepthList depths;
    // The depths run from 2.16 to 43.2 cm, which places at least one point in each of the four
    // stacked layers.
    for (double k : ratios) depths.z[depths.count++] = k * a;
    ResponseGrid grid;
    ASSERT_EQ(SolveLinearElastic(StandardWheel(), HalfSpace(GetParam()), Positions({{0, 0}}),
                                 depths, grid, true),
              0);
    for (int j = 0; j < depths.count; ++j) {
        const double z = depths.z[j];
        const double R = std::sqrt(a * a + z * z);
        // At z = a this gives p (1 - 1 / 2^1.5) = 0.646 p, about 0.362 MPa.
        const double sz = p * (1 - z * z * z / std::pow(a * a + z * z, 1.5));
        const double w = p * (1 + nu) / E * (a * a / R + (1 - 2 * nu) * (R - z));
        // On the axis the radial and tangential stresses are equal, so this one value serves for
        // both horizontal terms in the strain check below.
        const double sr = p / 2 * ((1 + 2 * nu) - 2 * (1 + nu) * z / R + z * z * z / (R * R * R));
        const PointResponse& r = grid.at[j][0];
        EXPECT_NEAR(r.sigmaZ, sz, 0.005 * sz) << "z/a " << ratios[j];
        EXPECT_NEAR(r.uZ, w, 0.005 * w) << "z/a " << ratios[j];
        // The tolerance is a share of p, not of sr, because sr passes through zero: at z/a = 2 it
        // is only about 0.0003 p.
        EXPECT_NEAR(r.sigmaX, sr, 0.005 * p) << "z/a " << ratios[j];
        // Strain from Hooke's law with the layer's own constants.
        EXPECT_NEAR(r.epsZ, (sz - 2 * nu * sr) / E, 0.01 * std::fabs(sz) / E)
            << "z/a " << ratios[j];
    }
}

INSTANTIATE_TEST_SUITE_P(SingleAndStacked, HalfSpaceTest, ::testing::Values(false, true));

TEST(HalfSpace, StackOfIdenticalLayersEqualsOneLayer) {
    const PositionList pos = Positions({{0, 0}, {12, 0}, {30, 20}});
    const DepthList depths = Depths({0, 5, 15, 30, 60});
    ResponseGrid one, many;
    ASSERT_EQ(SolveLinearElastic(StandardWheel(), HalfSpace(false), pos, depths, one, true), 0);
    ASSERT_EQ(SolveLinearElastic(StandardWheel(), HalfSpace(true), pos, depths, many, true), 0);
    for (int j = 0; j < depths.count; ++j)
        for (int m = 0; m < pos.count; ++m) {
            // Vertical stress is zero on the surface outside the load, so its tolerance is tied to
            // p. Deflection stays positive and can be compared relatively.
            EXPECT_NEAR(many.at[j][m].sigmaZ, one.at[j][m].sigmaZ, 2e-3 * p) << j << m;
            EXPECT_NEAR(many.at[j][m].uZ, one.at[j][m].uZ, 2e-3 * one.at[j][m].uZ) << j << m;
        }
}

}  // namespace
