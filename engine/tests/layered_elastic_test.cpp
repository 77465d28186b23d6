/*
 * Checks the layered elastic solver through its public call, first against tabulated values for a
 * three-layer pavement and then against properties any correct solution has, such as superposition
 * and symmetry. Loads, layers, positions and depths go in; a return code and a grid indexed by
 * depth and then position come out. A code of 0 has to be established before the whole grid is
 * relied on. Comparisons between two calls are exact where both should take the same numerical
 * path, and carry a tolerance where the geometry, units or summation differ.
 */
#include "engine/layered_elastic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "engine/tests/reference_structures.h"

using namespace enginetest;

namespace {

// Names the outputs that the reference table can ask for; it is a subset of PointResponse, and Get
// maps each entry to its member.
enum class Field { SigmaZ, SigmaX, SigmaY, TauXZ, UX, UZ, EpsZ };

// The switch has no default, so a compiler that warns about unhandled enumerators can point to a
// Field added without a case. Such a field would otherwise fall through to 0 and be compared with
// the reference as if it were a result.
double Get(const PointResponse& r, Field f) {
    switch (f) {
        case Field::SigmaZ:
            return r.sigmaZ;
        case Field::SigmaX:
            return r.sigmaX;
        case Field::SigmaY:
            return r.sigmaY;
        case Field::TauXZ:
            return r.tauXZ;
        case Field::UX:
            return r.uX;
        case Field::UZ:
            return r.uZ;
        case Field::EpsZ:
            return r.epsZ;
    }
    return 0;
}

// One expected output at the point (x, 0, z), with lengths in cm and stresses in MPa. Strains have
// no unit.
struct ReferenceRow {
    double x, z;
    Field field;
    double value;  // three significant figures
};

// Three bonded layers under one standard wheel, metric units.
const ReferenceRow kReference[] = {
    {0, 10, Field::SigmaZ, 0.120},   {0, 10, Field::UZ, 0.0309},
    {0, 10, Field::EpsZ, 5.79e-4},   {15, 10, Field::SigmaZ, 0.0600},
    {15, 10, Field::SigmaX, 0.0178}, {15, 10, Field::SigmaY, 0.00275},
    {15, 10, Field::TauXZ, 0.0340},  {15, 10, Field::UX, 0.00184},
    {15, 10, Field::UZ, 0.0265},     {0, 25, Field::SigmaZ, 0.0439},
    {0, 25, Field::SigmaX, -0.0207}, {0, 25, Field::SigmaY, -0.0207},
    {0, 25, Field::UZ, 0.0249},      {0, 0, Field::SigmaZ, 0.560},
    {0, 0, Field::SigmaX, 1.50},     {0, 0, Field::SigmaY, 1.50},
    {0, 0, Field::UZ, 0.0315},       {10.8, 0, Field::SigmaZ, 0.280},
    {10.8, 0, Field::UZ, 0.0286},    {20, 0, Field::UZ, 0.0242},
};

// Turns each table row into a test of its own, so one wrong value does not hide the others.
class Reference : public ::testing::TestWithParam<ReferenceRow> {};

TEST_P(Reference, AgreesToThreeFigures) {
    const ReferenceRow& row = GetParam();
    ResponseGrid grid;
    // Each row is solved alone with one position and one depth, so its answer is always in
    // at[0][0].
    ASSERT_EQ(SolveLinearElastic(StandardWheel(), ThreeLayerPavement(), Positions({{row.x, 0}}),
                                 Depths({row.z}), grid, true),
              0);
    // For the tabulated deflection 0.0309 the rounding allowance is 0.00005, and the extra 1e-5
    // relative adds only about 3e-7.
    const double v = Get(grid.at[0][0], row.field);
    // The integration nodes are generated rather than tabulated; they may shift
    // a result by 1e-5 relative, which decides a value sitting on a rounding edge.
    EXPECT_NEAR(v, row.value, HalfUnitOfThirdFigure(row.value) + 1e-5 * std::fabs(row.value))
        << "x " << row.x << " z " << row.z << " field " << static_cast<int>(row.field);
}

INSTANTIATE_TEST_SUITE_P(ThreeLayers, Reference, ::testing::ValuesIn(kReference));

TEST(SolveLinearElastic, HorizontalStressAtTopOfBaseUnderTheWheel) {
    // Published as 0.00562 MPa. This small stress is what is left of large
    // opposite contributions, and the early stop of the integral leaves about
    // 5e-5 MPa of it out (the converged integral is near 0.00557); the value
    // this engine reaches, 0.005615, stays within 1e-5 MPa of the published one.
    ResponseGrid grid;
    ASSERT_EQ(SolveLinearElastic(StandardWheel(), ThreeLayerPavement(), Positions({{0, 0}}),
                                 Depths({10}), grid, true),
              0);
    EXPECT_NEAR(grid.at[0][0].sigmaX, 0.00562, 1e-5);
    // On the axis of a single circular load x and y cannot be told apart, so the two horizontal
    // stresses must agree exactly.
    EXPECT_EQ(grid.at[0][0].sigmaX, grid.at[0][0].sigmaY);
}

// The point at 20 cm lies outside the 10.8 cm radius, where the surface is free. The zeros are
// compared exactly, so even a small residue of the numerical integration would fail here.
TEST(SolveLinearElastic, SurfaceOutsideTheLoadHasNoVerticalStress) {
    ResponseGrid grid;
    ASSERT_EQ(SolveLinearElastic(StandardWheel(), ThreeLayerPavement(), Positions({{20, 0}}),
                                 Depths({0}), grid, true),
              0);
    EXPECT_EQ(grid.at[0][0].sigmaZ, 0.0);
    EXPECT_EQ(grid.at[0][0].tauXZ, 0.0);
    EXPECT_EQ(grid.at[0][0].tauYZ, 0.0);
}

// The whole grid of a call, for comparisons between calls.
struct Outcome {
    // Starts as a failure code, so an Outcome that was never solved cannot pass a check for 0.
    int code = -1;
    // The grid is owned on the heap, which keeps Outcome cheap to move and makes it impossible to
    // copy by accident. make_unique also value-initializes it.
    std::unique_ptr<ResponseGrid> grid = std::make_unique<ResponseGrid>();
};

// Solves into a fresh grid, so no value of an earlier call can be mistaken for a result. The code
// is passed on unchecked; callers assert it before they use the whole grid.
Outcome Solve(const LoadSet& loads, const LayerList& layers, const PositionList& pos,
              const DepthList& depths, bool metric = true) {
    Outcome r;
    r.code = SolveLinearElastic(loads, layers, pos, depths, *r.grid, metric);
    return r;
}

TEST(SolveLinearElastic, NegativeDepthEqualsPositiveDepth) {
    const PositionList pos = Positions({{0, 0}, {15, 0}, {7, 9}});
    // Depth 0 is in the list as well: its negative is -0.0, which must still be treated as the
    // surface.
    for (double z : {0.0, 1.0, 10.0, 25.0, 60.0}) {
        const Outcome a = Solve(StandardWheel(), ThreeLayerPavement(), pos, Depths({z}));
        const Outcome b = Solve(StandardWheel(), ThreeLayerPavement(), pos, Depths({-z}));
        ASSERT_EQ(a.code, 0);
        ASSERT_EQ(b.code, 0);
        for (int m = 0; m < pos.count; ++m)
            for (int f = 0; f < kFields; ++f)
                EXPECT_EQ(Fields(a.grid->at[0][m])[f], Fields(b.grid->at[0][m])[f])
                    << z << " " << f;
    }
}

// The layer a point was assigned to shows in its strain: the reported stresses are put through
// Hooke's law with one layer's constants, and only the right modulus and Poisson's ratio reproduce
// epsZ to 1e-12. At 10 cm these are the base's, at 9.9999 cm the top layer's.
TEST(SolveLinearElastic, PointOnInterfaceBelongsToLayerBelow) {
    const Outcome on =
        Solve(StandardWheel(), ThreeLayerPavement(), Positions({{0, 0}}), Depths({10}));
    const Outcome above =
        Solve(StandardWheel(), ThreeLayerPavement(), Positions({{0, 0}}), Depths({9.9999}));
    ASSERT_EQ(on.code, 0);
    ASSERT_EQ(above.code, 0);
    const PointResponse& r = on.grid->at[0][0];
    // Strains with the base's constants (200 MPa, 0.35).
    EXPECT_NEAR(r.epsZ, (r.sigmaZ - 0.35 * (r.sigmaX + r.sigmaY)) / 200, 1e-12);
    const PointResponse& u = above.grid->at[0][0];
    EXPECT_NEAR(u.epsZ, (u.sigmaZ - 0.30 * (u.sigmaX + u.sigmaY)) / 4500, 1e-12);
    // Deflection is continuous across the interface.
    EXPECT_NEAR(r.uZ, u.uZ, 1e-4 * r.uZ);
}

// Uses the same strain check as the interface test, now with the bottom layer's constants (80 MPa,
// 0.40).
TEST(SolveLinearElastic, DepthBelowLastInterfaceIsInBottomLayer) {
    const Outcome run =
        Solve(StandardWheel(), ThreeLayerPavement(), Positions({{0, 0}}), Depths({40}));
    ASSERT_EQ(run.code, 0);
    const PointResponse& r = run.grid->at[0][0];
    EXPECT_NEAR(r.epsZ, (r.sigmaZ - 0.40 * (r.sigmaX + r.sigmaY)) / 80, 1e-12);
    EXPECT_GT(r.sigmaZ, 0);
    EXPECT_LT(r.sigmaZ, 0.0439);  // below the value at 25 cm
}

// For a radius of 10.8 cm the limit 0.675 a is 7.29 cm, so a 5 cm layer cannot contain all the
// depths from which surface stresses are extrapolated.
LayerList ThinTopLayer() {
    LayerList L = ThreeLayerPavement();
    L.layer[0].thickness = 5;  // 5 / 10.8 < 0.675
    return L;
}

TEST(SolveLinearElastic, ThinTopLayerRejectsDepthsJustBelowTheSurface) {
    ResponseGrid grid;
    const PositionList pos = Positions({{0, 0}});
    // 0.03 cm is 0.0118 in, above the 0.01 in limit; 0.02 cm is below it.
    EXPECT_EQ(SolveLinearElastic(StandardWheel(), ThinTopLayer(), pos, Depths({0.03}), grid, true),
              ErrThinTopLayer);
    EXPECT_EQ(SolveLinearElastic(StandardWheel(), ThinTopLayer(), pos, Depths({0.02}), grid, true),
              0);
    EXPECT_EQ(SolveLinearElastic(StandardWheel(), ThinTopLayer(), pos, Depths({0}), grid, true), 0);
    // A thick top layer accepts the same depth.
    EXPECT_EQ(
        SolveLinearElastic(StandardWheel(), ThreeLayerPavement(), pos, Depths({0.03}), grid, true),
        0);
}

// Depths are handled in the order given. The first one, 25 cm, is finished before 0.05 cm is
// refused, and its row must equal that of a call which asked for 25 cm only.
TEST(SolveLinearElastic, ErrorKeepsEarlierDepths) {
    const PositionList pos = Positions({{0, 0}});
    const Outcome good = Solve(StandardWheel(), ThinTopLayer(), pos, Depths({25}));
    Outcome bad;
    bad.grid->at[1][0].sigmaZ = 12345;
    bad.code = SolveLinearElastic(StandardWheel(), ThinTopLayer(), pos, Depths({25, 0.05}),
                                  *bad.grid, true);
    EXPECT_EQ(bad.code, ErrThinTopLayer);
    EXPECT_EQ(bad.grid->at[0][0].sigmaZ, good.grid->at[0][0].sigmaZ);
    EXPECT_EQ(bad.grid->at[0][0].uZ, good.grid->at[0][0].uZ);
}

TEST(SolveLinearElastic, ThinTopLayerApproachesSurfaceValues) {
    const PositionList pos = Positions({{0, 0}, {15, 0}});
    // In inches the three depths below the surface are about 0.0008, 0.0031 and 0.0079. The first
    // falls under the 0.001 in limit and the other two between that and 0.01 in, where values are
    // interpolated.
    const Outcome run =
        Solve(StandardWheel(), ThinTopLayer(), pos, Depths({0, 0.002, 0.008, 0.02}));
    ASSERT_EQ(run.code, 0);
    for (int m = 0; m < pos.count; ++m) {
        const PointResponse& s = run.grid->at[0][m];
        // 0.002 cm is at most 0.001 in: reported as the surface.
        EXPECT_EQ(run.grid->at[1][m].sigmaX, s.sigmaX);
        EXPECT_EQ(run.grid->at[1][m].uZ, s.uZ);
        // Near the surface the cubic is close to a straight line: the gap to
        // the surface values shrinks about in proportion to the depth.
        const double d8 = std::fabs(run.grid->at[2][m].sigmaX - s.sigmaX);
        const double d20 = std::fabs(run.grid->at[3][m].sigmaX - s.sigmaX);
        // Also shows that the ratio below is not 0 / 0, which would happen if both depths were
        // simply reported as the surface.
        EXPECT_GT(d20, 0);
        // A straight line through the surface value gives 0.008 / 0.02 = 0.4; the allowance of
        // 0.05 is for the curvature of the cubic.
        EXPECT_NEAR(d8 / d20, 0.4, 0.05);
        EXPECT_NEAR(run.grid->at[3][m].uZ, s.uZ, 1e-3 * s.uZ);
    }
}

// Brackets the limit at which a bond counts as full. 0.99999 must still change some output, while
// 0.999995 must give the fully bonded results exactly.
TEST(SolveLinearElastic, BondJustBelowOneIsPartial) {
    const PositionList pos = Positions({{0, 0}, {15, 0}});
    const DepthList depths = Depths({9.9, 10, 25});
    LayerList bonded = ThreeLayerPavement();
    LayerList partial = bonded;
    partial.layer[0].bond = 0.99999;
    LayerList above = bonded;
    above.layer[0].bond = 0.999995;
    const Outcome a = Solve(StandardWheel(), bonded, pos, depths);
    const Outcome b = Solve(StandardWheel(), partial, pos, depths);
    const Outcome c = Solve(StandardWheel(), above, pos, depths);
    int differing = 0;
    for (int j = 0; j < depths.count; ++j)
        for (int m = 0; m < pos.count; ++m)
            for (int f = 0; f < kFields; ++f) {
                // Adds 1 for each output that differs. Not every output has to change, so only the
                // total is tested.
                differing += Fields(a.grid->at[j][m])[f] != Fields(b.grid->at[j][m])[f];
                EXPECT_EQ(Fields(a.grid->at[j][m])[f], Fields(c.grid->at[j][m])[f]);
            }
    EXPECT_GT(differing, 0);
    // Some slip: tension at the bottom of the top layer lies between the
    // bonded and the fully slipping cases.
    LayerList slip = bonded;
    slip.layer[0].bond = 0;
    const Outcome d = Solve(StandardWheel(), slip, pos, depths);
    // Tension is negative here, so a smaller epsX means more of it. The order at 9.9 cm under the
    // wheel is slipping, partial, bonded, from most tension to least.
    EXPECT_LT(b.grid->at[0][0].epsX, a.grid->at[0][0].epsX);
    EXPECT_GT(b.grid->at[0][0].epsX, d.grid->at[0][0].epsX);
}

// Two points are needed: shear is zero on the axis by symmetry, so it is read 15 cm away at
// position 0, while the bending strain is read under the wheel at position 1.
TEST(SolveLinearElastic, FullSlipFreesInterfaceShear) {
    LayerList slip = ThreeLayerPavement();
    slip.layer[0].bond = 0;
    const PositionList pos = Positions({{15, 0}, {0, 0}});
    const Outcome s = Solve(StandardWheel(), slip, pos, Depths({10, 9.9}));
    const Outcome b = Solve(StandardWheel(), ThreeLayerPavement(), pos, Depths({10, 9.9}));
    ASSERT_EQ(s.code, 0);
    EXPECT_NEAR(b.grid->at[0][0].tauXZ, 0.0340, 0.0005);
    // The small remainder allowed is about 6 % of the bonded shear of 0.0340.
    EXPECT_NEAR(s.grid->at[0][0].tauXZ, 0.0, 2e-3);
    // An unbonded top layer bends on its own: more tension at its bottom.
    EXPECT_LT(s.grid->at[1][1].epsX, b.grid->at[1][1].epsX);
}

// Covers both ways to have no load, an empty list and a pressure of 0. The positions include the
// centre and the edge of the wheel and the depths include the surface, so the special cases there
// must give zero as well.
TEST(SolveLinearElastic, NoLoadGivesZeroResponses) {
    LoadSet none = StandardWheel();
    none.count = 0;
    LoadSet unloaded = StandardWheel();
    unloaded.pressure = 0;
    const PositionList pos = Positions({{0, 0}, {10.8, 0}, {30, 5}});
    for (const LoadSet& loads : {none, unloaded}) {
        const Outcome run = Solve(loads, ThreeLayerPavement(), pos, Depths({0, 5, 10, 40}));
        ASSERT_EQ(run.code, 0);
        for (int j = 0; j < 4; ++j)
            for (int m = 0; m < pos.count; ++m)
                for (int f = 0; f < kFields; ++f)
                    EXPECT_NEAR(Fields(run.grid->at[j][m])[f], 0.0, 1e-15) << j << m << f;
    }
}

// The first pass has a depth but no position, the second a position but no depth. Both are valid
// calls that return 0, and the marker 777 has to survive in the whole grid.
TEST(SolveLinearElastic, EmptyListsWriteNothing) {
    for (int which = 0; which < 2; ++which) {
        Outcome run;
        for (auto& row : run.grid->at)
            for (auto& r : row) r.sigmaZ = 777;
        const PositionList pos = which == 0 ? PositionList{} : Positions({{0, 0}});
        const DepthList depths = which == 0 ? Depths({10}) : DepthList{};
        run.code =
            SolveLinearElastic(StandardWheel(), ThreeLayerPavement(), pos, depths, *run.grid, true);
        EXPECT_EQ(run.code, 0);
        for (auto& row : run.grid->at)
            for (auto& r : row) EXPECT_EQ(r.sigmaZ, 777);
    }
}

// Two positions and one depth may fill only at[0][0] and at[0][1]. The markers sit directly beyond
// them, one in the next position and one in the next depth.
TEST(SolveLinearElastic, WritesOnlyCountedEntries) {
    Outcome run;
    run.grid->at[0][2].sigmaZ = 777;
    run.grid->at[1][0].sigmaZ = 777;
    run.code = SolveLinearElastic(StandardWheel(), ThreeLayerPavement(),
                                  Positions({{0, 0}, {5, 0}}), Depths({10}), *run.grid, true);
    ASSERT_EQ(run.code, 0);
    // Guards against a call that leaves the markers alone because it stopped after the first
    // position.
    EXPECT_NE(run.grid->at[0][1].sigmaZ, 0);
    EXPECT_EQ(run.grid->at[0][2].sigmaZ, 777);
    EXPECT_EQ(run.grid->at[1][0].sigmaZ, 777);
}

// Solves one problem twice, in cm and MPa and in inches and psi, and converts the second result
// back. A length or stress left unconverted anywhere in the solver would show as a difference.
TEST(SolveLinearElastic, MetricUnitsMatchInchesAndPsi) {
    constexpr double in = 0.3937007874015748, psi = 145.0377;
    LoadSet lm = StandardWheel();
    lm.count = 2;
    lm.load[0] = {-16.2, 0};
    lm.load[1] = {16.2, 0};
    LayerList Lm = ThreeLayerPavement();
    const PositionList pm = Positions({{0, 0}, {16.2, 0}, {30, 10}});
    const DepthList dm = Depths({0, 5, 10, 25});

    LoadSet li = lm;
    // The wheel becomes 0.56 x 145.0377 = 81.2 psi on a radius of 10.8 x 0.3937 = 4.25 in.
    li.pressure *= psi;
    li.radius *= in;
    for (int k = 0; k < li.count; ++k) li.load[k] = {lm.load[k].x * in, lm.load[k].y * in};
    LayerList Li = Lm;
    for (int k = 0; k < Li.count; ++k) {
        Li.layer[k].thickness *= in;
        Li.layer[k].modulus *= psi;
    }
    PositionList pi = pm;
    for (int k = 0; k < pi.count; ++k) pi.point[k] = {pm.point[k].x * in, pm.point[k].y * in};
    DepthList di = dm;
    for (int k = 0; k < di.count; ++k) di.z[k] *= in;

    const Outcome a = Solve(lm, Lm, pm, dm, true);
    const Outcome b = Solve(li, Li, pi, di, false);
    ASSERT_EQ(a.code, 0);
    ASSERT_EQ(b.code, 0);
    for (int j = 0; j < dm.count; ++j)
        for (int m = 0; m < pm.count; ++m) {
            const PointResponse &r = a.grid->at[j][m], &s = b.grid->at[j][m];
            const double tol = 1e-9;
            EXPECT_NEAR(r.sigmaX, s.sigmaX / psi, tol);
            EXPECT_NEAR(r.sigmaZ, s.sigmaZ / psi, tol);
            EXPECT_NEAR(r.tauXZ, s.tauXZ / psi, tol);
            EXPECT_NEAR(r.sigma1, s.sigma1 / psi, tol);
            EXPECT_NEAR(r.octShear, s.octShear / psi, tol);
            EXPECT_NEAR(r.uZ, s.uZ / in, tol);
            EXPECT_NEAR(r.uX, s.uX / in, tol);
            // Strains have no unit and are compared directly. They are far smaller numbers than
            // the stresses, hence the tighter tolerance.
            EXPECT_NEAR(r.epsX, s.epsX, tol * 1e-3);
            EXPECT_NEAR(r.eps3, s.eps3, tol * 1e-3);
        }
}

// The material is linear, so two wheels together must give the sum of each wheel alone. The second
// wheel is off the x axis, which makes the directions from the two wheels to a point differ and
// tests the rotation into x and y before summing.
TEST(SolveLinearElastic, LoadsSuperpose) {
    LoadSet two = StandardWheel();
    two.count = 2;
    two.load[0] = {-16.2, 0};
    two.load[1] = {16.2, 4};
    const PositionList pos = Positions({{0, 0}, {-16.2, 0}, {10, 7}, {40, -3}});
    const DepthList depths = Depths({5, 10, 25, 50});
    const Outcome both = Solve(two, ThreeLayerPavement(), pos, depths);
    const Outcome first = Solve(StandardWheel(-16.2, 0), ThreeLayerPavement(), pos, depths);
    const Outcome second = Solve(StandardWheel(16.2, 4), ThreeLayerPavement(), pos, depths);
    ASSERT_EQ(both.code, 0);
    for (int j = 0; j < depths.count; ++j)
        for (int m = 0; m < pos.count; ++m) {
            const PointResponse &r = both.grid->at[j][m], &a = first.grid->at[j][m],
                                &b = second.grid->at[j][m];
            // The loop stops at 15 because the outputs after these, such as principal stresses and
            // octahedral shear, are not linear in the load and do not add up.
            for (int f = 0; f < 15; ++f)  // strains, stresses, displacements
                EXPECT_NEAR(Fields(r)[f], Fields(a)[f] + Fields(b)[f],
                            1e-12 + 1e-12 * std::fabs(Fields(r)[f]))
                    << j << " " << m << " " << f;
        }
}

// The four points are all 15 cm from the centre of a single wheel, so they share the same radial
// solution and differ only in how it is turned into x and y.
TEST(SolveLinearElastic, AxisymmetryAndMirrorSymmetry) {
    const double d = 15 / std::sqrt(2.0);
    const PositionList pos = Positions({{15, 0}, {0, 15}, {-15, 0}, {d, d}});
    const Outcome run = Solve(StandardWheel(), ThreeLayerPavement(), pos, Depths({0, 10, 25}));
    ASSERT_EQ(run.code, 0);
    for (int j = 0; j < 3; ++j) {
        const PointResponse &px = run.grid->at[j][0], &py = run.grid->at[j][1],
                            &nx = run.grid->at[j][2], &dg = run.grid->at[j][3];
        const double tol = 1e-12;
        EXPECT_NEAR(px.sigmaX, py.sigmaY, tol);
        EXPECT_NEAR(px.sigmaY, py.sigmaX, tol);
        EXPECT_NEAR(px.tauXZ, py.tauYZ, tol);
        EXPECT_NEAR(px.uX, py.uY, tol);
        EXPECT_NEAR(px.uZ, py.uZ, tol);
        // Mirroring x reverses quantities with one x direction, such as uX and tauXZ. Normal
        // stresses such as sigmaX keep their sign.
        EXPECT_NEAR(px.tauXZ, -nx.tauXZ, tol);
        EXPECT_NEAR(px.uX, -nx.uX, tol);
        EXPECT_NEAR(px.sigmaX, nx.sigmaX, tol);
        EXPECT_NEAR(px.tauXY, 0, tol);
        // At 45 degrees the radial and tangential stresses share equally.
        EXPECT_NEAR(dg.sigmaX, dg.sigmaY, 1e-9);
        // On the x axis sigmaX is the radial and sigmaY the tangential stress. With the reference
        // values at 10 cm, 0.0178 and 0.00275, the diagonal point has normal stresses of 0.0103
        // and a shear of 0.0075.
        EXPECT_NEAR(dg.sigmaX, (px.sigmaX + px.sigmaY) / 2, 1e-9);
        EXPECT_NEAR(dg.tauXY, (px.sigmaX - px.sigmaY) / 2, 1e-9);
        EXPECT_NEAR(dg.uZ, px.uZ, 1e-9);
    }
}

// The radial distance is divided by the load radius to give rho. The axis needs its own form of
// the formulas, and the second point tests that a very small rho is handled the same way.
TEST(SolveLinearElastic, AxisKernelsAtAndNearTheLoadCentre) {
    const PositionList pos = Positions({{0, 0}, {0.005, 0}});  // rho 0 and 0.00046
    const Outcome run = Solve(StandardWheel(), ThreeLayerPavement(), pos, Depths({0, 10, 25}));
    ASSERT_EQ(run.code, 0);
    for (int j = 0; j < 3; ++j) {
        const PointResponse &c = run.grid->at[j][0], &n = run.grid->at[j][1];
        EXPECT_EQ(c.sigmaX, c.sigmaY);
        EXPECT_EQ(c.tauXZ, 0.0);
        EXPECT_EQ(c.uX, 0.0);
        EXPECT_EQ(c.uY, 0.0);
        EXPECT_EQ(c.tauXY, 0.0);
        // Exact zeros away from the true centre show that a rho of 0.00046 is taken as the axis
        // instead of being evaluated with a tiny radius.
        EXPECT_EQ(n.tauXZ, 0.0);
        EXPECT_EQ(n.uX, 0.0);
        EXPECT_NEAR(n.sigmaX, c.sigmaX, 1e-12);
        EXPECT_NEAR(n.sigmaY, c.sigmaY, 1e-12);
        EXPECT_NEAR(n.uZ, c.uZ, 1e-15);
    }
}

TEST(SolveLinearElastic, SurfaceVerticalStressFromFirstLoadThatHoldsThePoint) {
    LoadSet loads = StandardWheel();
    loads.count = 2;
    loads.load[0] = {0, 0};
    loads.load[1] = {5, 0};
    // Inside both; on the first one's edge and inside the second; on the first
    // one's edge only; outside both. Overlaps do not add up.
    const PositionList pos = Positions({{2, 0}, {10.8, 0}, {0, 10.8}, {40, 0}});
    const Outcome run = Solve(loads, ThreeLayerPavement(), pos, Depths({0}));
    ASSERT_EQ(run.code, 0);
    // Inside both circles the stress is the pressure once, not 1.12.
    EXPECT_NEAR(run.grid->at[0][0].sigmaZ, 0.56, 1e-12);
    // The edge of the first load gives half the pressure, and this decides the value although the
    // point is only 5.8 cm from the second centre.
    EXPECT_NEAR(run.grid->at[0][1].sigmaZ, 0.28, 1e-12);
    // The second centre is sqrt(25 + 116.64) = 11.9 cm away, more than the radius, so only the
    // first load's edge counts.
    EXPECT_NEAR(run.grid->at[0][2].sigmaZ, 0.28, 1e-12);
    EXPECT_EQ(run.grid->at[0][3].sigmaZ, 0.0);
}

// Calls running at the same time must not share working storage. The results are compared exactly
// with a single call, so a value disturbed by another thread cannot pass as rounding.
TEST(SolveLinearElastic, ConcurrentCallsGiveTheSameResults) {
    LoadSet two = StandardWheel();
    two.count = 2;
    two.load[0] = {-16.2, 0};
    two.load[1] = {16.2, 0};
    const PositionList pos = Positions({{0, 0}, {16.2, 0}, {40, 0}});
    const DepthList depths = Depths({0, 10, 25});
    const Outcome single = Solve(two, ThreeLayerPavement(), pos, depths);
    ASSERT_EQ(single.code, 0);
    // Sized before the threads start, because each thread keeps a reference to its own element and
    // growing the vector would invalidate it.
    std::vector<Outcome> outcomes(6);
    std::vector<std::thread> threads;
    for (Outcome& o : outcomes)
        threads.emplace_back([&o, &two, &pos, &depths] {
            // Repeating the solve makes it more likely that the threads really overlap. Code and
            // grid are those of the last repetition.
            for (int rep = 0; rep < 5; ++rep)
                o.code = SolveLinearElastic(two, ThreeLayerPavement(), pos, depths, *o.grid, true);
        });
    // All threads must have ended before their grids are read, and a std::thread destroyed without
    // being joined would terminate the program.
    for (std::thread& t : threads) t.join();
    for (const Outcome& o : outcomes) {
        ASSERT_EQ(o.code, 0);
        for (int j = 0; j < depths.count; ++j)
            for (int m = 0; m < pos.count; ++m)
                for (int f = 0; f < kFields; ++f)
                    EXPECT_EQ(Fields(o.grid->at[j][m])[f], Fields(single.grid->at[j][m])[f]);
    }
}

}  // namespace
