#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/layered_elastic.h"
#include "engine/tests/reference_structures.h"

using namespace enginetest;

namespace {

ElasticLayer StressDependent(double thickness, double poisson, double density, double k1, double k2,
                             double k3, double k4) {
    ElasticLayer l = Layer(thickness, 0, poisson);
    l.modelCode = kStressDependentModel;
    l.density = density;
    l.k1 = k1;
    l.k2 = k2;
    l.k3 = k3;
    l.k4 = k4;
    return l;
}

// Asphalt over a granular base and a subgrade, both stress-dependent.
LayerList GranularPavement() {
    LayerList L;
    L.count = 3;
    L.layer[0] = Layer(10, 4500, 0.30);
    L.layer[0].density = 2.4;
    L.layer[1] = StressDependent(20, 0.35, 2.1, 400, 0.4, -0.2, 0.1);
    L.layer[2] = StressDependent(50, 0.40, 1.8, 150, 0.3, -0.3, 0);
    return L;
}

LoadSet DualWheel() {
    LoadSet s = StandardWheel();
    s.count = 2;
    s.load[0] = {-16.2, 0};
    s.load[1] = {16.2, 0};
    return s;
}

TEST(ComputeResponses, StressDependentModuliOfTheDualWheelReference) {
    LayerList L = GranularPavement();
    auto grid = std::make_unique<ResponseGrid>();
    ASSERT_EQ(
        ComputeResponses(DualWheel(), L, Positions({{0, 0}}), Depths({10}), *grid, false, true), 0);
    EXPECT_NEAR(L.layer[1].modulus, 101, 1.0);
    EXPECT_NEAR(L.layer[2].modulus, 110, 1.0);
    EXPECT_EQ(L.layer[0].modulus, 4500);  // linear layers keep theirs

    // The final solve used the moduli left in the list.
    auto again = std::make_unique<ResponseGrid>();
    ASSERT_EQ(SolveLinearElastic(DualWheel(), L, Positions({{0, 0}}), Depths({10}), *again, true),
              0);
    EXPECT_EQ(again->at[0][0].epsZ, grid->at[0][0].epsZ);
}

TEST(ComputeResponses, LinearOnlyIsTheLinearSolution) {
    LayerList L = GranularPavement();
    L.layer[1].modulus = 250;
    L.layer[2].modulus = 90;
    const LayerList before = L;
    const PositionList pos = Positions({{0, 0}, {16.2, 0}});
    const DepthList depths = Depths({0, 10, 30});
    auto a = std::make_unique<ResponseGrid>();
    auto b = std::make_unique<ResponseGrid>();
    ASSERT_EQ(ComputeResponses(DualWheel(), L, pos, depths, *a, true, true), 0);
    ASSERT_EQ(SolveLinearElastic(DualWheel(), before, pos, depths, *b, true), 0);
    EXPECT_EQ(L.layer[1].modulus, 250);
    EXPECT_EQ(L.layer[2].modulus, 90);
    for (int j = 0; j < depths.count; ++j)
        for (int m = 0; m < pos.count; ++m)
            for (int f = 0; f < kFields; ++f)
                EXPECT_EQ(Fields(a->at[j][m])[f], Fields(b->at[j][m])[f]);
}

TEST(ComputeResponses, WithoutStressDependentLayersNothingChanges) {
    LayerList L = ThreeLayerPavement();
    const LayerList before = L;
    const PositionList pos = Positions({{0, 0}, {15, 0}});
    const DepthList depths = Depths({10, 25});
    auto a = std::make_unique<ResponseGrid>();
    auto b = std::make_unique<ResponseGrid>();
    ASSERT_EQ(ComputeResponses(StandardWheel(), L, pos, depths, *a, false, true), 0);
    ASSERT_EQ(SolveLinearElastic(StandardWheel(), before, pos, depths, *b, true), 0);
    for (int i = 0; i < L.count; ++i) EXPECT_EQ(L.layer[i].modulus, before.layer[i].modulus);
    for (int j = 0; j < depths.count; ++j)
        for (int m = 0; m < pos.count; ++m) EXPECT_EQ(a->at[j][m].uZ, b->at[j][m].uZ);
}

TEST(ComputeResponses, FloorsWhenTheLayerCarriesNoStress) {
    // No load and no weight: every stress is zero, every power takes the floor.
    LayerList L;
    L.count = 2;
    L.layer[0] = StressDependent(20, 0.35, 0, 400, 0.4, -0.2, 0.1);
    L.layer[1] = Layer(0, 80, 0.40);
    LoadSet none = StandardWheel();
    none.count = 0;
    auto grid = std::make_unique<ResponseGrid>();
    ASSERT_EQ(ComputeResponses(none, L, Positions({{0, 0}}), Depths({5}), *grid, false, true), 0);
    EXPECT_NEAR(L.layer[0].modulus, 400 * std::pow(0.005, 0.4 - 0.2 + 0.1), 1e-9);
}

TEST(ComputeResponses, OverburdenOfAStressDependentBottomLayer) {
    // Without load only the overburden acts: at the middle of the stored
    // 50 cm, 10 x 2.4 + 25 x 1.8 g/cm2 = 0.0069 MPa of confinement, while
    // deviator and bulk stress fall to the floor.
    LayerList L;
    L.count = 2;
    L.layer[0] = Layer(10, 4500, 0.30);
    L.layer[0].density = 2.4;
    L.layer[1] = StressDependent(50, 0.40, 1.8, 150, 0.3, -0.3, 0.2);
    LoadSet none = StandardWheel();
    none.count = 0;
    auto grid = std::make_unique<ResponseGrid>();
    ASSERT_EQ(ComputeResponses(none, L, Positions({{0, 0}}), Depths({5}), *grid, false, true), 0);
    const double expected = 150 * std::pow(0.0069, 0.3) * std::pow(0.005, -0.3 + 0.2);
    EXPECT_NEAR(L.layer[1].modulus, expected, 1e-9 * expected);
}

TEST(ComputeResponses, ErrorOfTheIterationStopsTheCall) {
    // A 3 cm stress-dependent top layer is evaluated at 1.5 cm, too close to
    // the surface over a layer that thin.
    LayerList L;
    L.count = 2;
    L.layer[0] = StressDependent(3, 0.35, 2.1, 400, 0.4, -0.2, 0.1);
    L.layer[1] = Layer(0, 80, 0.40);
    auto grid = std::make_unique<ResponseGrid>();
    EXPECT_EQ(
        ComputeResponses(StandardWheel(), L, Positions({{0, 0}}), Depths({20}), *grid, false, true),
        ErrThinTopLayer);
    // First estimate only: k1 x 0.0021^(k2 + k3 + k4) without weight on it...
    // here with the overburden of half the layer, 1.5 x 2.1 g/cm2.
    const double first = 400 * std::pow(std::max(1.5 * 2.1e-4, 0.0021), 0.4) *
                         std::pow(0.0021, -0.2) * std::pow(0.0021, 0.1);
    EXPECT_NEAR(L.layer[0].modulus, first, 1e-9 * first);
}

}  // namespace
