#include "engine/bessel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace {

constexpr double kAbsTolerance = 1e-15;
constexpr double kRelTolerance = 1e-13;

// Local amplitude of J0 and J1: 1 near the origin, sqrt(2/(pi x)) further out.
double Envelope(double x) {
    return std::min(1.0, std::sqrt(2 / (std::numbers::pi * std::max(std::fabs(x), 1.0))));
}

// Largest errors against the C library; the relative error counts only where
// the value is at least a thousandth of the local amplitude (off the zeros).
struct Errors {
    double abs = 0, rel = 0;
    double absAt = 0, relAt = 0;

    void Check(double x) {
        double j0x = 0, j1x = 0;
        BesselJ0J1(x, j0x, j1x);
        const double ref[2] = {::j0(x), ::j1(x)};
        const double got[2] = {j0x, j1x};
        for (int o = 0; o < 2; ++o) {
            const double e = std::fabs(got[o] - ref[o]);
            if (!(e <= abs)) {  // also catches a NaN
                abs = std::isnan(e) ? std::numeric_limits<double>::infinity() : e;
                absAt = x;
            }
            if (std::fabs(ref[o]) >= 1e-3 * Envelope(x)) {
                const double r = e / std::fabs(ref[o]);
                if (r > rel) {
                    rel = r;
                    relAt = x;
                }
            }
        }
    }

    void Expect() const {
        EXPECT_LE(abs, kAbsTolerance) << "at x = " << absAt;
        EXPECT_LE(rel, kRelTolerance) << "at x = " << relAt;
        std::printf("max abs error %.3g (x = %.17g), max rel error %.3g (x = %.17g)\n", abs, absAt,
                    rel, relAt);
    }
};

TEST(BesselJ0J1, MatchesTheCLibraryOnADenseSweep) {
    Errors err;
    constexpr int kPoints = 1000000;
    // The small offset keeps the points off a regular grid of the pieces.
    for (int i = 0; i <= kPoints; ++i) err.Check(i * (2000.0 / kPoints) + 1e-7 * (i % 11));
    err.Expect();
}

TEST(BesselJ0J1, MatchesTheCLibraryAroundTheZeros) {
    Errors err;
    // McMahon's leading terms place the zeros of J0 near (k - 1/4) pi and of J1
    // near (k + 1/4) pi; scan +-0.4 around each, densest close in.
    for (int k = 1; k <= 640; ++k) {
        for (double centre : {(k - 0.25) * std::numbers::pi, (k + 0.25) * std::numbers::pi}) {
            for (int j = -400; j <= 400; ++j) err.Check(centre + j * 1e-3);
            for (int j = -200; j <= 200; ++j) err.Check(centre + j * 1e-6);
        }
    }
    err.Expect();
}

TEST(BesselJ0J1, MatchesTheCLibraryAtEveryBranchBoundary) {
    Errors err;
    for (double b : {1.0, 2.0, 3.0, 8.0, 13.0, 24.0, 25.0, 1e6}) {
        double x = b;
        for (int s = 0; s < 8; ++s) x = std::nextafter(x, 0.0);
        for (int s = 0; s < 16; ++s) {
            err.Check(x);
            x = std::nextafter(x, 2 * b);
        }
    }
    for (int i = 1; i <= 30; ++i) err.Check(i);
    err.Expect();
}

TEST(BesselJ0J1, SmallArgumentsKeepFullRelativeAccuracy) {
    for (double x = 1e-300; x < 1; x *= 1.7) {
        double j0x = 0, j1x = 0;
        BesselJ0J1(x, j0x, j1x);
        EXPECT_NEAR(j0x, ::j0(x), 1e-16) << x;
        EXPECT_NEAR(j1x / ::j1(x), 1.0, 1e-15) << x;
    }
    double j0x = -1, j1x = -1;
    BesselJ0J1(0, j0x, j1x);
    EXPECT_EQ(j0x, 1.0);
    EXPECT_EQ(j1x, 0.0);
}

TEST(BesselJ0J1, MatchesTheCLibraryFarOut) {
    Errors err;
    std::uint64_t state = 12345;
    for (int i = 0; i < 200000; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const double u = static_cast<double>(state >> 11) * 0x1p-53;
        err.Check(2000 * std::pow(1000.0, u));  // 2000 .. 2e6, across the reduction limit
    }
    err.Expect();
}

TEST(BesselJ0J1, NegativeArgumentsFollowParity) {
    for (double x : {0.3, 1.0, 2.404825557695773, 7.5, 24.99, 25.0, 137.1, 1999.9, 3e6}) {
        double p0 = 0, p1 = 0, n0 = 0, n1 = 0;
        BesselJ0J1(x, p0, p1);
        BesselJ0J1(-x, n0, n1);
        EXPECT_EQ(n0, p0) << x;
        EXPECT_EQ(n1, -p1) << x;
        EXPECT_NEAR(n1, ::j1(-x), kAbsTolerance) << x;
    }
}

TEST(BesselJ0J1, NonFiniteArguments) {
    double j0x = -1, j1x = -1;
    BesselJ0J1(std::numeric_limits<double>::infinity(), j0x, j1x);
    EXPECT_EQ(j0x, 0.0);
    EXPECT_EQ(j1x, 0.0);
    BesselJ0J1(std::numeric_limits<double>::quiet_NaN(), j0x, j1x);
    EXPECT_TRUE(std::isnan(j0x));
    EXPECT_TRUE(std::isnan(j1x));
}

TEST(BesselJ1, IsTheOrderOneValueOfThePair) {
    for (double x : {0.5, 3.7, 19.2, 480.0}) {
        double j0x = 0, j1x = 0;
        BesselJ0J1(x, j0x, j1x);
        EXPECT_EQ(BesselJ1(x), j1x) << x;
    }
}

}  // namespace
