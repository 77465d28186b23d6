#include "engine/integration_tables.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct TellingRow {
    int l;
    double t, w;
};

// Published rows of the engine's integration table.
const TellingRow kRows[] = {
    {500, 0.000144572420503415, 0.000370963266430747},
    {499, 0.00076174347630551, 0.000862998986706722},
    {498, 0.00187208159388331, 0.00135450028745978},
    {490, 0.0285187316066955, 0.0051555046731388},
    {450, 0.635472415816474, 0.0132649775069058},
    {400, 2.50448420335911, 0.00406281968790911},
    {300, 9.94409832242689, 4.75673045431189e-06},
    {200, 22.3208239237585, 3.00472412707984e-11},
    {100, 39.6377185806227, 1.20771963724256e-18},
    {2, 61.4053488826275, 5.29141111683595e-28},
    {1, 61.6519594844301, 4.14325404765077e-28},
};

TEST(IntegrationTables, FirstZerosOfJ0) {
    // Abramowitz & Stegun, table 9.5.
    EXPECT_NEAR(BesselJ0Zero(1), 2.404825557695773, 1e-14);
    EXPECT_NEAR(BesselJ0Zero(2), 5.520078110286311, 1e-14);
    EXPECT_NEAR(BesselJ0Zero(3), 8.653727912911012, 1e-14);
    EXPECT_NEAR(BesselJ0Zero(10), 30.634606468431975, 1e-13);
}

TEST(IntegrationTables, ZerosAreDistinctAndOrdered) {
    double previous = -1;
    for (int k = 1; k <= kIntegrationNodes; ++k) {
        const double j = BesselJ0Zero(k);
        EXPECT_NEAR(j, (k - 0.25) * M_PI, 0.1) << k;  // one zero per half period
        EXPECT_GT(j, previous + 3) << k;
        EXPECT_LT(std::fabs(::j0(j)), 1e-14) << k;
        previous = j;
    }
}

TEST(IntegrationTables, NodesAgreeWithTellingRows) {
    const IntegrationTable& t = IntegrationNodes();
    for (const TellingRow& row : kRows) {
        // Within 0.06 %, and 5e-5 below t = 2.5, of the tabulated nodes.
        const double tol = row.t < 2.51 ? 5e-5 : 6e-4;
        EXPECT_NEAR(t[row.l], row.t, tol * row.t) << "l " << row.l;
    }
}

TEST(IntegrationTables, EndWeightsAndTrapezoidalInterior) {
    const IntegrationTable& t = IntegrationNodes();
    const IntegrationTable& w = IntegrationWeights();
    EXPECT_EQ(w[1], 4.14325404765077e-28);
    EXPECT_EQ(w[500], 0.000370963266430747);
    for (int l = 2; l <= 499; ++l) {
        EXPECT_GT(t[l - 1], t[l]);
        const double trap = std::exp(-t[l]) * (t[l - 1] - t[l + 1]) / 2;
        EXPECT_NEAR(w[l], trap, 1e-14 * trap) << l;
    }
}

TEST(IntegrationTables, WeightsAgreeWithTellingRowsWhereNodesAgree) {
    const IntegrationTable& w = IntegrationWeights();
    for (const TellingRow& row : kRows) {
        if (row.t > 2.51) continue;  // there the weights follow e^(-t) of shifted nodes
        // The published weight of node 499 is 1.1e-4 off the trapezoid of the
        // published nodes themselves; the others agree to a few 1e-6.
        const double tol = row.l == 499 ? 2e-4 : 2e-5;
        EXPECT_NEAR(w[row.l], row.w, tol * row.w) << "l " << row.l;
    }
}

TEST(IntegrationTables, WeightsOfLargeNodesFollowTheirNodeShift) {
    const IntegrationTable& t = IntegrationNodes();
    const IntegrationTable& w = IntegrationWeights();
    for (const TellingRow& row : kRows) {
        if (row.t <= 2.51 || row.l == 1) continue;
        // w ~ e^(-t): a node shifted by dt moves its weight by e^(-dt).
        const double expected = row.w * std::exp(row.t - t[row.l]);
        EXPECT_NEAR(w[row.l], expected, 5e-3 * expected) << "l " << row.l;
    }
}

TEST(IntegrationTables, SameTableOnEveryCall) {
    EXPECT_EQ(&IntegrationNodes(), &IntegrationNodes());
    EXPECT_EQ(IntegrationNodes()[250], IntegrationNodes()[250]);
}

}  // namespace
