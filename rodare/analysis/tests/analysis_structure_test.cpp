#include "rodare/analysis/analysis_structure.h"

#include <gtest/gtest.h>

#include "analysis_fixture.h"

using namespace rodare;
using namespace rodare::testing;

TEST(FatigueDepths, ThinFatigueTopLayerPutsBothDepthsAtTheSurface) {
    // 2 cm of asphalt: depth 1 is the surface; the package, 2 − 0,001 cm, is under 3 cm.
    const Project p = MakeProject({AsphaltLayer(2), GranularLayer(20), Subgrade()});
    const DepthList d = FatigueDepths(p);
    ASSERT_EQ(d.count, 2);
    EXPECT_EQ(d.z[0], 0);
    EXPECT_EQ(d.z[1], 0);
}

TEST(FatigueDepths, TopLayerWithoutFatigueCurveIsAddedToThePackage) {
    // 1,5 cm without a fatigue curve over 10 cm of asphalt: 2,2 + 0,001 and 10 + 1,5 − 0,001.
    const Project p =
        MakeProject({SurfaceTreatment(1.5), AsphaltLayer(10), GranularLayer(20), Subgrade()});
    const DepthList d = FatigueDepths(p);
    EXPECT_DOUBLE_EQ(d.z[0], 2.201);
    EXPECT_DOUBLE_EQ(d.z[1], 11.499);
    // Both depths lie in the asphalt layer 1 (deeper than 1,5 cm, not deeper than 11,5 cm).
    const int first = FatigueLayerAt(p, d.z[0], 0);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(FatigueLayerAt(p, d.z[1], first), 1);
    // 4 cm without a fatigue curve: depth 1 just under it.
    const Project q =
        MakeProject({SurfaceTreatment(4), AsphaltLayer(10), GranularLayer(20), Subgrade()});
    EXPECT_DOUBLE_EQ(FatigueDepths(q).z[0], 4.001);
}

TEST(FatigueDepths, OnlyTheFirstThreeLayersMakeThePackage) {
    // Four 5 cm asphalt layers: the package is 15 cm; its depth lies in the third layer.
    const Project p = MakeProject(
        {AsphaltLayer(5), AsphaltLayer(5), AsphaltLayer(5), AsphaltLayer(5), Subgrade()});
    const DepthList d = FatigueDepths(p);
    EXPECT_DOUBLE_EQ(d.z[1], 14.999);
    EXPECT_EQ(FatigueLayerAt(p, d.z[0], 0), 0);
    EXPECT_EQ(FatigueLayerAt(p, d.z[1], 0), 2);
    // The layer found for the first depth is never lowered.
    EXPECT_EQ(FatigueLayerAt(p, 0, 1), 1);
}

TEST(RutDepths, MiddleBottomOfSigmoidalShallowAndSubgrade) {
    const Project p = MakeProject({AsphaltLayer(8), BgtcLayer(20), GranularLayer(15), Subgrade()});
    const DepthList d = RutDepths(p);
    ASSERT_EQ(d.count, 4);
    EXPECT_EQ(d.z[0], 0);              // middle at 4 cm, under 5 cm
    EXPECT_DOUBLE_EQ(d.z[1], 27.999);  // sigmoidal: bottom − 0,001
    EXPECT_DOUBLE_EQ(d.z[2], 35.5);    // 28 + 7,5
    EXPECT_DOUBLE_EQ(d.z[3], 68);      // 43 + 25
    const Project q = MakeProject({AsphaltLayer(10), GranularLayer(20), Subgrade()});
    EXPECT_EQ(RutDepths(q).z[0], 5);  // exactly 5 cm stays
}

TEST(OverburdenStresses, HalfTheLayerOverTheOnesAboveAndFiftyCentimetresOfSubgrade) {
    Project p = MakeProject({AsphaltLayer(10), BgtcLayer(20), GranularLayer(15), Subgrade()});
    p.subgrade().thickness = 300;  // not read: the subgrade counts as 50 cm
    const auto s = OverburdenStresses(p);
    EXPECT_NEAR(s[0], 2.4 * 5 * 1e-4, 1e-15);
    EXPECT_NEAR(s[1], (2.4 * 10 + 2.3 * 10) * 1e-4, 1e-15);
    EXPECT_NEAR(s[2], (2.4 * 10 + 2.3 * 20 + 2.25 * 7.5) * 1e-4, 1e-15);
    EXPECT_NEAR(s[3], (2.4 * 10 + 2.3 * 20 + 2.25 * 15 + 1.7 * 25) * 1e-4, 1e-15);
}

TEST(CopyLayersForEngine, NonLinearSubgradeIsFiftyCentimetresThick) {
    Project p = MakeProject({AsphaltLayer(10), GranularLayer(20), Subgrade()});
    p.subgrade().thickness = 0;
    LayerList linear = CopyLayersForEngine(p);
    EXPECT_EQ(linear.layer[2].thickness, 0);
    EXPECT_TRUE(LinearOnly(linear));
    p.subgrade().modulusModel = ModulusNonLinear;
    p.subgrade().k1 = 80, p.subgrade().k2 = 0.2, p.subgrade().k3 = -0.3;
    const LayerList copy = CopyLayersForEngine(p);
    EXPECT_EQ(p.subgrade().thickness, 50);
    EXPECT_EQ(copy.layer[2].thickness, 50);
    EXPECT_EQ(copy.layer[2].k1, 80);
    EXPECT_EQ(copy.layer[0].modulus, 5500);
    EXPECT_EQ(copy.layer[1].bond, p.layers[1].contact);
    EXPECT_FALSE(LinearOnly(copy));
}

TEST(StandardLoad, DualWheelAndFatiguePositions) {
    const LoadSet s = StandardDualWheel();
    ASSERT_EQ(s.count, 2);
    EXPECT_EQ(s.load[0].x, -16.2);
    EXPECT_EQ(s.load[1].x, 16.2);
    EXPECT_EQ(s.load[1].x - s.load[0].x, 32.4);
    EXPECT_EQ(s.radius, 10.794635);
    EXPECT_EQ(s.pressure, 0.56);
    const PositionList f = FatiguePositions();
    ASSERT_EQ(f.count, 10);
    EXPECT_EQ(f.point[0].x, 0);
    EXPECT_DOUBLE_EQ(f.point[9].x, 32.85);
    const PositionList r = RutPositions();
    ASSERT_EQ(r.count, 2);
    EXPECT_EQ(r.point[0].x, 0);
    EXPECT_EQ(r.point[1].x, 16.2);
}
