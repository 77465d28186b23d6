/*
 * Checks the banded linear system behind the layered solution, from its shape through its
 * coefficients to its solution. Each layer brings four unknowns, and rows and columns are counted
 * from 1. The band limits are set first, then the coefficients are filled in, and the solver
 * finally replaces the right-hand side with the solution. Expected coefficients are small enough
 * to work out by hand, and the solver is also given matrices that have nothing to do with layers.
 */
#include "engine/layer_matrix.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/layered_elastic.h"

namespace {

// Two layers give 4 x 2 = 8 unknowns. Rows 1 and 2 describe the surface, 3 to 6 the interface and
// 7 and 8 close the bottom layer, so the first four columns end at row 6.
TEST(SetBandLimits, TwoLayers) {
    BandedSystem s;
    SetBandLimits(2, s);
    EXPECT_EQ(s.size, 8);
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(s.lastRow[r], 6);
        EXPECT_EQ(s.lastCol[r], 8);
    }
    for (int r = 5; r <= 8; ++r) {
        EXPECT_EQ(s.lastRow[r], 8);
        EXPECT_EQ(s.lastCol[r], 8);
    }
}

// Without an interface only the two surface rows and the two closing rows remain. The closing rows
// hold a single 1 each, which forces unknowns 1 and 3 of the bottom layer to zero.
TEST(BuildLayerMatrix, HalfSpaceRows) {
    const double Z[] = {0, 0}, E[] = {0, 1000}, nu[] = {0, 0.25}, H[] = {0, 1}, X[] = {0, 1};
    BandedSystem s;
    SetBandLimits(1, s);
    BuildLayerMatrix(1, Z, 5, 2.0, E, nu, H, X, s);
    const double expected[4][4] = {{2, 2, -1, 1}, {1, -1, 0.5, 0.5}, {1, 0, 0, 0}, {0, 0, 1, 0}};
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c) EXPECT_DOUBLE_EQ(s.at(r, c), expected[r - 1][c - 1]) << r << c;
    // The load enters as a unit vertical stress in row 1; row 2 asks for no shear at the surface.
    EXPECT_EQ(s.rhs[1], 1);
    EXPECT_EQ(s.rhs[2], 0);
}

TEST(BuildLayerMatrix, InterfaceRowsBondedAndSlipping) {
    // Two layers, interface at Z1 = 0.5, m = 2: mu = 1.
    const double Z[] = {0, 0.5, 0.5}, E[] = {0, 100, 50}, nu[] = {0, 0.25, 0.5};
    const double X[] = {0, 3, 1};
    double H[] = {0, 1, 1};
    BandedSystem s;
    SetBandLimits(2, s);
    BuildLayerMatrix(2, Z, 4, 2.0, E, nu, H, X, s);
    // Row 1: m x (1, X1, 2nu-1, (1-2nu) X1).
    const double r1[] = {2, 6, -1, 3};
    for (int c = 1; c <= 4; ++c) EXPECT_DOUBLE_EQ(s.at(1, c), r1[c - 1]);
    // Row 3: S(0.25, 1) = (1, 1, 0.5, 1.5) minus S(0.5, 1) with B, D x 1 = (1, 1, 1, 1).
    const double r3[] = {1, 1, 0.5, 1.5, -1, -1, -1, -1};
    for (int c = 1; c <= 8; ++c) EXPECT_DOUBLE_EQ(s.at(3, c), r3[c - 1]) << c;
    // Row 5: W(0.25, 1) = (1, -1, 0, -2); R = (1.5/50)/(1.25/100) = 2.4, W(0.5, 1) = (1, -1, 1,
    // -1).
    const double r5[] = {1, -1, 0, -2, -2.4, 2.4, -2.4, 2.4};
    for (int c = 1; c <= 8; ++c) EXPECT_DOUBLE_EQ(s.at(5, c), r5[c - 1]) << c;
    // Row 6 bonded: 0.0125 x V(1) = 0.0125 (1, 1, 2, 0) minus 0.03 x (1, 1, 2, 0).
    const double r6[] = {0.0125, 0.0125, 0.025, 0, -0.03, -0.03, -0.06, 0};
    for (int c = 1; c <= 8; ++c) EXPECT_NEAR(s.at(6, c), r6[c - 1], 1e-15) << c;
    EXPECT_EQ(s.at(7, 5), 1);
    EXPECT_EQ(s.at(8, 7), 1);

    // Full slip: only the shear of layer 1, times (1 - H) m / a = 0.5.
    H[1] = 0;
    // Building again into the same system must also overwrite the bonded entries: columns 5 to 8
    // of row 6 held -0.03 and -0.06 and now have to be 0.
    BuildLayerMatrix(2, Z, 4, 2.0, E, nu, H, X, s);
    const double slip[] = {0.5, -0.5, 0.75, -0.25, 0, 0, 0, 0};
    for (int c = 1; c <= 8; ++c) EXPECT_NEAR(s.at(6, c), slip[c - 1], 1e-15) << c;
}

// Takes a as size x size values row by row and b as size values, with size = 4 n. The band limits
// are still those of n layers.
BandedSystem Dense(int n, const double* a, const double* b) {
    BandedSystem s;
    SetBandLimits(n, s);
    for (int r = 1; r <= s.size; ++r) {
        for (int c = 1; c <= s.size; ++c) s.at(r, c) = a[(r - 1) * s.size + (c - 1)];
        s.rhs[r] = b[r - 1];
    }
    return s;
}

TEST(SolveBandedSystem, SolvesWithPivoting) {
    // Known solution x = (1, -2, 3, 0.5); the first column needs a row swap.
    const double a[] = {0, 2, 1, 0, 4, 1, 0, 2, 1, 0, 3, 1, 0, 0, 2, 5};
    const double x[] = {1, -2, 3, 0.5};
    double b[4];
    for (int r = 0; r < 4; ++r) {
        b[r] = 0;
        for (int c = 0; c < 4; ++c) b[r] += a[r * 4 + c] * x[c];
    }
    BandedSystem s = Dense(1, a, b);
    ASSERT_EQ(SolveBandedSystem(s), 0);
    for (int i = 1; i <= 4; ++i) EXPECT_NEAR(s.rhs[i], x[i - 1], 1e-14);
}

TEST(SolveBandedSystem, ZeroPivotIsSingular) {
    const double a[] = {1, 2, 0, 0, 2, 4, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const double b[] = {1, 0, 0, 0};
    BandedSystem s = Dense(1, a, b);
    EXPECT_EQ(SolveBandedSystem(s), ErrSingularSystem);
    // Here the zero sits in the last pivot, which has no elimination step after it and is reached
    // only by a check on the final row.
    const double c[] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};
    BandedSystem t = Dense(1, c, b);
    EXPECT_EQ(SolveBandedSystem(t), ErrSingularSystem);
}

TEST(SolveBandedSystem, OverflowingTermsAreDroppedInBackSubstitution) {
    // x2 = 1e300 makes x2 * a(1,2) overflow: that term is dropped and the
    // remaining columns still count.
    const double a[] = {1, 1e300, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const double b[] = {5, 1e300, 3, 1};
    BandedSystem s = Dense(1, a, b);
    ASSERT_EQ(SolveBandedSystem(s), 0);
    EXPECT_EQ(s.rhs[4], 1);
    EXPECT_EQ(s.rhs[3], 3);
    EXPECT_EQ(s.rhs[2], 1e300);
    // The order of columns matters: 2 comes before 3. The other way round, 5 - 3 = 2 would be lost
    // in the reset and the result would be 0.
    EXPECT_EQ(s.rhs[1], -3);  // 5 - inf reset to 0, then 0 - 3 x 1
}

}  // namespace
