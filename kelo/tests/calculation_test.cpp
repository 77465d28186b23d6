#include "kelo/calculation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kelo/kelo_project.h"
#include "kelo/kelo_texts.h"
#include "kelo/point_results.h"

using namespace kelo;

namespace {

struct CountingMonitor : RunMonitor {
    int maximum = -1, last = -1;
    void setRange(int, int max) override { maximum = max; }
    void setValue(int v) override { last = v; }
};

// The new project under the standard axle, as the window starts.
struct Fixture {
    KeloProject p;
    CountingMonitor monitor;
    Fixture() {
        p.listIndex = 0;
        ApplyPreset(p.load, 0);
    }
    void point(int row, const char* x, const char* y, const char* z) {
        p.points.setText(row, 1, x);
        p.points.setText(row, 2, y);
        p.points.setText(row, 3, z);
    }
    // The engine called directly at one depth, as an independent reference.
    PointResponse direct(double x, double y, double z, int* code = nullptr) {
        LayerList layers = p.engineLayers();
        PositionList pos;
        pos.count = 1;
        pos.point[0] = {x, y};
        DepthList d;
        d.count = 1;
        d.z[0] = z;
        auto grid = std::make_unique<ResponseGrid>();
        bool linear = true;
        for (int i = 0; i < layers.count; ++i)
            linear = linear && layers.layer[i].modelCode != kStressDependentModel;
        const int c = ComputeResponses(EngineLoads(p.load), layers, pos, d, *grid, linear, true);
        if (code) *code = c;
        EXPECT_EQ(c, 0);
        return grid->at[0][0];
    }
    double cell(int row, int col) const { return p.points.cellNumber(row, col); }
};

// Columns of a few results and their scale from the engine's units.
struct Column {
    int col;
    double PointResponse::*field;
    double scale;
    double tolerance;  // what the printed format keeps
};
const Column kColumns[] = {
    {6, &PointResponse::uZ, 10000, 1e-5},  {7, &PointResponse::sigmaX, 1, 1e-6},
    {9, &PointResponse::sigmaZ, 1, 1e-6},  {12, &PointResponse::tauXZ, 1, 1e-6},
    {13, &PointResponse::epsX, 1, 0},      {15, &PointResponse::epsZ, 1, 0},
    {19, &PointResponse::sigma1, 1, 1e-6}, {26, &PointResponse::octShear, 1, 1e-6},
};

void ExpectRow(const Fixture& f, int row, const PointResponse& expected) {
    for (const Column& c : kColumns) {
        const double want = expected.*c.field * c.scale;
        // Strains carry six significant digits ("%11.5e").
        const double tol = c.tolerance > 0 ? c.tolerance : std::fabs(want) * 1e-5 + 1e-12;
        EXPECT_NEAR(f.cell(row, c.col), want, tol) << "row " << row << " column " << c.col;
    }
}

}  // namespace

TEST(kelo_Calculation, NearSurfaceRowIsTheLineBetweenSurfaceAndTwoTenthsRadius) {
    Fixture f;
    f.point(1, "16,2", "0", "1");      // z/a = 0.093: interpolated
    f.point(2, "16,2", "0", "0,005");  // z ≤ 0.01: the depth itself
    ASSERT_EQ(RunCalculation(f.p, f.monitor), 0);
    const double a = f.p.load.loads.radius, z1 = 0.2 * a;
    ASSERT_NEAR(z1, 2.159, 1e-3);
    const PointResponse q0 = f.direct(16.2, 0, 0), q1 = f.direct(16.2, 0, z1);
    PointResponse line;
    const double t = (z1 - 1.0) / z1;
    for (const Column& c : kColumns) line.*c.field = q1.*c.field + t * (q0.*c.field - q1.*c.field);
    ExpectRow(f, 1, line);
    // At the surface under a wheel centre the vertical stress is the contact pressure, and the
    // row lies between the two depths.
    EXPECT_NEAR(q0.sigmaZ, 0.56, 1e-6);
    EXPECT_LT(f.cell(1, 9), q0.sigmaZ);
    EXPECT_GT(f.cell(1, 9), q1.sigmaZ);
    ExpectRow(f, 2, f.direct(16.2, 0, 0.005));
    EXPECT_TRUE(f.p.resultsPresent);
    EXPECT_TRUE(f.p.modified);
    EXPECT_EQ(f.p.pointCount, 2);
    EXPECT_EQ(f.monitor.maximum, 2);
    EXPECT_EQ(f.monitor.last, 2);
    EXPECT_TRUE(f.p.statusText.startsWith("Processamento: "));
    EXPECT_TRUE(f.p.statusText.endsWith(" s"));
    EXPECT_TRUE(f.p.statusText.contains(u','));
}

TEST(kelo_Calculation, HomogeneousBondedLayersActAsTheHalfSpace) {
    // Single axle: 6 t over two wheels, 3 t at 0,8 MPa: area 375 cm2, radius sqrt(375 / pi).
    // Four bonded layers of 100 MPa and Poisson 0,35 are one elastic half-space, whose closed
    // forms on the axis of the wheel are w(0) = 2 (1 - nu^2) q a / E and
    // sz(z) = q (1 - z^3 / (a^2 + z^2)^1,5).
    Fixture f;
    f.p.listIndex = 1;
    ApplyPreset(f.p.load, 1);
    for (int r = 1; r <= 4; ++r) {
        f.p.layers.setText(r, ColModulus, "100");
        f.p.layers.setText(r, ColPoisson, "0,35");
        f.p.layers.setText(r, ColBond, "1");
    }
    f.point(1, "0", "0", "0");
    f.point(2, "0", "0", "20");
    f.point(3, "0", "0", "1");  // interpolated between 0 and 0,2 a
    ASSERT_EQ(RunCalculation(f.p, f.monitor), 0);
    const double q = 0.8, a = std::sqrt(375 / std::acos(-1.0));
    ASSERT_NEAR(f.p.load.loads.radius, a, 1e-9);
    const auto sz = [&](double z) {
        return q * (1 - std::pow(z, 3) / std::pow(a * a + z * z, 1.5));
    };
    const double w0 = 2 * (1 - 0.35 * 0.35) * q * a / 100 * 1e4;  // um
    EXPECT_NEAR(w0, 1533.9, 0.1);
    EXPECT_NEAR(f.cell(1, 6), w0, 0.005 * w0);
    EXPECT_NEAR(f.cell(1, 9), q, 1e-3);
    EXPECT_NEAR(f.cell(2, 9), sz(20), 0.005 * sz(20));
    const double z1 = 0.2 * a, line = sz(z1) + (z1 - 1) / z1 * (sz(0) - sz(z1));
    EXPECT_NEAR(f.cell(3, 9), line, 1e-3);
}

TEST(kelo_Calculation, EveryRowMatchesItsOwnEngineCall) {
    Fixture f;
    const char* xs[] = {"0", "5,4", "16,2", "27", "47", "107"};
    const char* zs[] = {"3,75", "7,5", "16,5", "35,5", "60,5"};
    int row = 1;
    for (const char* z : zs)
        for (const char* x : xs) f.point(row++, x, "0", z);
    ASSERT_EQ(RunCalculation(f.p, f.monitor), 0);
    const int rows = row;
    for (row = 1; row < rows; ++row) ExpectRow(f, row, f.direct(f.cell(row, 1), 0, f.cell(row, 3)));
    EXPECT_TRUE(f.p.points.text(row, 4).isEmpty());
}

TEST(kelo_Calculation, EngineFailureShowsTheCodeInRed) {
    Fixture f;
    f.point(1, "0", "0", "1e20");  // so deep that the engine's system is singular
    f.point(2, "0", "0", "20");
    f.p.points.setText(1, 9, "0,5");  // an old result: emptied
    ASSERT_EQ(RunCalculation(f.p, f.monitor), 0);
    EXPECT_EQ(f.p.points.text(1, 4), "ERRO: 101");
    EXPECT_EQ(f.p.points.cell(1, 4).foreground, GridColour::rgb(255, 0, 0));
    for (int c = 5; c < kPointColumns; ++c) EXPECT_TRUE(f.p.points.text(1, c).isEmpty()) << c;
    EXPECT_FALSE(f.p.points.text(2, 9).isEmpty());
    EXPECT_FALSE(f.p.points.cell(2, 4).foreground.has_value());
    // A later run clears the red once the row computes.
    f.point(1, "0", "0", "20");
    ASSERT_EQ(RunCalculation(f.p, f.monitor), 0);
    EXPECT_FALSE(f.p.points.cell(1, 4).foreground.has_value());
    EXPECT_NE(f.p.points.text(1, 4), "ERRO: 101");
}

TEST(kelo_Calculation, NoCompleteRowChangesNothing) {
    Fixture f;
    f.point(1, "0", "", "10");     // Y missing
    f.point(400, "0", "0", "10");  // row 400 alone does not count
    EXPECT_EQ(RunCalculation(f.p, f.monitor), TxtNoPoints);
    EXPECT_FALSE(f.p.modified);
    EXPECT_FALSE(f.p.resultsPresent);
    EXPECT_TRUE(f.p.points.text(400, 4).isEmpty());
    // With another complete row, row 400 is computed too.
    f.point(2, "0", "0", "10");
    EXPECT_EQ(RunCalculation(f.p, f.monitor), 0);
    EXPECT_FALSE(f.p.points.text(400, 4).isEmpty());
    EXPECT_EQ(f.p.points.text(400, 4), f.p.points.text(2, 4));
    EXPECT_EQ(f.p.pointCount, 1);
}

TEST(kelo_Calculation, RefusedInputKeepsOldResults) {
    Fixture f;
    f.point(1, "0", "0", "10");
    ASSERT_EQ(RunCalculation(f.p, f.monitor), 0);
    const QString before = f.p.points.text(1, 9);
    f.p.modified = false;
    f.p.layers.setText(2, ColPoisson, "0,05");
    EXPECT_EQ(RunCalculation(f.p, f.monitor), TxtPoissonLimits);
    EXPECT_TRUE(f.p.modified);
    EXPECT_EQ(f.p.points.text(1, 9), before);
}

TEST(kelo_Calculation, NonLinearSubgradeIsFiftyCentimetresAndShowsItsModulus) {
    Fixture f;
    f.p.layers.setText(4, ColThickness, "300");  // ignored: a non-linear subgrade counts 50 cm
    f.p.layers.setText(4, ColBehaviour, "NÃO LINEAR");
    f.p.layers.setText(4, ColModulus, "(--)");
    f.p.layers.setText(4, ColK1, "150");
    f.p.layers.setText(4, ColK1 + 1, "0,3");
    f.p.layers.setText(4, ColK1 + 2, "-0,3");
    EXPECT_DOUBLE_EQ(f.p.engineLayers().layer[3].thickness, 50.0);
    f.point(1, "0", "0", "10");
    ASSERT_EQ(RunCalculation(f.p, f.monitor), 0);
    // The reference: the iteration run directly with the same records.
    LayerList layers = f.p.engineLayers();
    PositionList pos;
    pos.count = 1;
    DepthList d;
    d.count = 1;
    d.z[0] = 10;
    auto grid = std::make_unique<ResponseGrid>();
    ASSERT_EQ(ComputeResponses(EngineLoads(f.p.load), layers, pos, d, *grid, false, true), 0);
    const QString shown = f.p.layers.text(4, ColModulus);
    ASSERT_TRUE(shown.startsWith('(') && shown.endsWith(')')) << shown.toStdString();
    EXPECT_NEAR(shown.mid(1, shown.size() - 2).toDouble(), layers.layer[3].modulus, 0.5);
    EXPECT_GT(layers.layer[3].modulus, 0);
    EXPECT_NEAR(f.cell(1, 9), grid->at[0][0].sigmaZ, 1e-6);
}

TEST(kelo_Calculation, FullAxleAddsTheOtherSide) {
    Fixture f;
    f.point(1, "16,2", "0", "10");
    ASSERT_EQ(RunCalculation(f.p, f.monitor), 0);
    const double half = f.cell(1, 6);
    f.p.load.fullAxle = 1;
    ASSERT_EQ(RunCalculation(f.p, f.monitor), 0);
    const double full = f.cell(1, 6);
    // The other side, 181 cm away, adds a little deflection.
    EXPECT_GT(full, half);
    EXPECT_LT(full, half * 1.2);
}

// Points at one depth are solved together, 25 to an engine call: every row shows exactly the
// texts of its own single-point call, whatever batch it fell in (here 25 + 25 + 10 rows at
// 12 cm, and near-surface rows that share the two interpolation depths).
TEST(kelo_Calculation, RowsSolvedTogetherShowTheirOwnCallsTexts) {
    Fixture f;
    int row = 1;
    for (int i = 0; i < 60; ++i)
        f.point(row++, QByteArray::number(i * 2.5).replace('.', ',').constData(), "3", "12");
    for (int i = 0; i < 30; ++i)
        f.point(row++, QByteArray::number(i * 4).constData(), "0", i % 2 == 0 ? "0" : "1,5");
    ASSERT_EQ(RunCalculation(f.p, f.monitor), 0);
    const LoadSet loads = EngineLoads(f.p.load);
    for (int r = 1; r < row; ++r) {
        const double x = f.p.points.cellNumber(r, 1), y = f.p.points.cellNumber(r, 2),
                     z = f.p.points.cellNumber(r, 3);
        PointResponse alone;
        if (IsNearSurface(z, loads.radius)) {
            const double z1 = 0.2 * loads.radius;
            alone = Interpolate(f.direct(x, y, 0), f.direct(x, y, z1), 0, z1, z);
        } else {
            alone = f.direct(x, y, z);
        }
        const auto texts = FormatResults(alone);
        for (int k = 0; k < kResultCount; ++k)
            ASSERT_EQ(f.p.points.text(r, kFirstResultColumn + k), texts[static_cast<size_t>(k)])
                << "row " << r << " result " << k;
    }
}
