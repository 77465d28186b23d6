// The confidence of back-analysed moduli: the linearised covariance against closed forms, the
// layers a basin cannot determine, and the intervals' coverage over noisy basins of the engine.

#include "curvalis/fit_confidence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <thread>
#include <vector>

#include "curvalis/tests/engine_basin.h"
#include "engine/layered_elastic.h"

using namespace curvalis;

namespace {

TEST(curvalis_FitConfidence, StudentQuantiles) {
    struct Case {
        double p;
        int dof;
        double t;
    };
    // One and two degrees of freedom in closed form (tan(π(p − ½)) and
    // (2p − 1)·√(2 / (4p(1 − p)))), 100 000 by the expansion z + (z³ + z)/4ν + …, the others from
    // the printed tables.
    const Case cases[] = {
        {0.975, 1, 12.7062047362},  {0.975, 2, 4.3026527297}, {0.975, 3, 3.182446},
        {0.975, 5, 2.570582},       {0.975, 6, 2.446912},     {0.975, 10, 2.228139},
        {0.975, 30, 2.042272},      {0.95, 4, 2.131847},      {0.995, 7, 3.499483},
        {0.975, 100000, 1.9599877}, {0.025, 6, -2.446912},    {0.5, 4, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(StudentTQuantile(c.p, c.dof), c.t, 2e-6) << c.p << " with " << c.dof;
    EXPECT_EQ(StudentTQuantile(0.975, 0), 0);
    EXPECT_EQ(StudentTQuantile(1.2, 5), 0);
}

TEST(curvalis_FitConfidence, LinearisedIntervalsByHand) {
    // Two free layers, five residuals. JᵀJ = [7 2; 2 4], its inverse [4 −2; −2 7] / 24;
    // RSS = 8,25e-4 over 3 degrees of freedom; t = 3,182446.
    const std::vector<double> r = {0.01, -0.02, 0.015, 0.0, -0.01};
    const std::vector<double> j = {1, 0, 0, 1, 1, 1, 1, -1, 2, 1};
    const FitConfidence f = ConfidenceOfFit(r, j, 2);
    ASSERT_EQ(f.status, ConfidenceStatus::Ok);
    EXPECT_EQ(f.degreesOfFreedom, 3);
    EXPECT_NEAR(f.residualVariance, 8.25e-4 / 3, 1e-15);
    EXPECT_NEAR(f.tQuantile, 3.182446, 2e-6);
    ASSERT_EQ(f.layers.size(), 2u);
    const double se[] = {0.0067700320, 0.0089559105}, width[] = {2.1779038, 2.8911764};
    for (size_t k = 0; k < 2; ++k) {
        EXPECT_TRUE(f.layers[k].determined) << k;
        EXPECT_NEAR(f.layers[k].logStdError, se[k], 1e-9) << k;
        EXPECT_NEAR(f.layers[k].halfWidthPercent, width[k], 1e-5) << k;
        EXPECT_FALSE(f.layers[k].poorlyDetermined) << k;
    }
    // The same with derivatives 0,06 times as large: the errors grow 1/0,06 times, and the
    // second interval passes ±50 %.
    std::vector<double> flat = j;
    for (double& x : flat) x *= 0.06;
    const FitConfidence g = ConfidenceOfFit(r, flat, 2);
    EXPECT_NEAR(g.layers[0].halfWidthPercent, 43.2022416, 1e-5);
    EXPECT_FALSE(g.layers[0].poorlyDetermined);
    EXPECT_NEAR(g.layers[1].halfWidthPercent, 60.8059875, 1e-5);
    EXPECT_TRUE(g.layers[1].poorlyDetermined);
    EXPECT_EQ(PoorlyDeterminedText(), QStringLiteral("mal determinado"));

    // Orthogonal columns, two residuals each: σ² = 0,001 / 2, se = √(σ² / 2).
    const FitConfidence h = ConfidenceOfFit(std::vector<double>{0.01, -0.01, 0.02, -0.02},
                                            std::vector<double>{1, 0, 1, 0, 0, 1, 0, 1}, 2);
    for (const ModulusConfidence& m : h.layers) {
        EXPECT_NEAR(m.logStdError, 0.0158113883, 1e-9);
        EXPECT_NEAR(m.halfWidthPercent, 7.0398397, 1e-5);
    }
    // A perfect fit is exactly determined.
    const FitConfidence exact =
        ConfidenceOfFit(std::vector<double>{0, 0, 0}, std::vector<double>{1, 0, 0, 1, 1, 1}, 2);
    EXPECT_EQ(exact.layers[0].halfWidthPercent, 0);
    EXPECT_FALSE(exact.layers[1].poorlyDetermined);
}

// A layer the basin does not see at all is marked, never NaN, and the others keep their figures.
TEST(curvalis_FitConfidence, LayersTheBasinCannotDetermine) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> r = {0.01, -0.02, 0.015, 0.0, -0.01};
    struct Case {
        const char* what;
        std::vector<double> residuals, jacobian;
        int parameters;
        ConfidenceStatus status;
        std::vector<bool> determined;
        std::vector<bool> poor;
    };
    const Case cases[] = {
        // The third column is zero: the first two are the hand case above, untouched.
        {"a layer without influence",
         r,
         {1, 0, 0, 0, 1, 0, 1, 1, 0, 1, -1, 0, 2, 1, 0},
         3,
         ConfidenceStatus::Ok,
         {true, true, false},
         {false, false, true}},
        // Layers 2 and 3 act only as their sum: neither is determined; layer 1 still is.
        {"two layers acting as one",
         r,
         {1, 0, 0, 0, 1, 1, 1, 1, 1, 1, -1, -1, 2, 1, 1},
         3,
         ConfidenceStatus::Ok,
         {true, false, false},
         {false, true, true}},
        {"no derivative at all",
         r,
         std::vector<double>(10, 0),
         2,
         ConfidenceStatus::Ok,
         {false, false},
         {true, true}},
        // Nearly the same column twice: determined, far beyond ±50 %; and alike to rounding,
        // not determined.
        {"nearly the same layer twice",
         r,
         {1, 1 + 1e-3, 0, 1e-3, 1, 1, 1, 1, 2, 2},
         2,
         ConfidenceStatus::Ok,
         {true, true},
         {true, true}},
        {"the same layer twice but for rounding",
         r,
         {1, 1 + 1e-9, 0, 1e-9, 1, 1, 1, 1, 2, 2},
         2,
         ConfidenceStatus::Ok,
         {false, false},
         {true, true}},
        {"as many residuals as layers",
         {0.01, 0.02},
         {1, 0, 0, 1},
         2,
         ConfidenceStatus::NoDegreesOfFreedom,
         {false, false},
         {true, true}},
        {"a residual not a number",
         {0.01, nan, 0.0},
         {1, 2, 3},
         1,
         ConfidenceStatus::BadInput,
         {false},
         {true}},
        {"a derivative not a number",
         {0.01, 0.02, 0.0},
         {1, nan, 3},
         1,
         ConfidenceStatus::BadInput,
         {false},
         {true}},
        {"sizes that do not match",
         {0.01, 0.02, 0.0},
         {1, 2},
         1,
         ConfidenceStatus::BadInput,
         {false},
         {true}},
    };
    for (const Case& c : cases) {
        const FitConfidence f = ConfidenceOfFit(c.residuals, c.jacobian, c.parameters);
        EXPECT_EQ(f.status, c.status) << c.what;
        ASSERT_EQ(f.layers.size(), c.determined.size()) << c.what;
        for (size_t k = 0; k < f.layers.size(); ++k) {
            const ModulusConfidence& m = f.layers[k];
            EXPECT_EQ(m.determined, c.determined[k]) << c.what << " layer " << k;
            EXPECT_EQ(m.poorlyDetermined, c.poor[k]) << c.what << " layer " << k;
            EXPECT_FALSE(std::isnan(m.logStdError)) << c.what << " layer " << k;
            EXPECT_FALSE(std::isnan(m.halfWidthPercent)) << c.what << " layer " << k;
        }
    }
    // The layer without influence still counts against the degrees of freedom: the hand case
    // with σ² = 8,25e-4 / 2 and t = 4,302653.
    const FitConfidence zero =
        ConfidenceOfFit(r, std::vector<double>{1, 0, 0, 0, 1, 0, 1, 1, 0, 1, -1, 0, 2, 1, 0}, 3);
    EXPECT_EQ(zero.degreesOfFreedom, 2);
    EXPECT_NEAR(zero.layers[0].logStdError, 0.0082915620, 1e-9);
    EXPECT_NEAR(zero.layers[0].halfWidthPercent, 3.6319726, 1e-5);
    EXPECT_NEAR(zero.layers[1].halfWidthPercent, 4.8325921, 1e-5);
    EXPECT_EQ(zero.layers[2].halfWidthPercent, 0);
}

TEST(curvalis_FitConfidence, FiniteDifferenceJacobian) {
    // r0 = e^(2a) − 1, r1 = a·b², r2 = sin b: derivatives (2e^(2a), 0), (b², 2ab), (0, cos b).
    const ResidualFunction f = [](std::span<const double> x, std::vector<double>& r) {
        r = {std::exp(2 * x[0]) - 1, x[0] * x[1] * x[1], std::sin(x[1])};
        return true;
    };
    const std::vector<double> at = {0.3, -1.2};
    std::vector<double> j;
    ASSERT_TRUE(FiniteDifferenceJacobian(at, f, j));
    const double a = at[0], b = at[1];
    const double expected[] = {2 * std::exp(2 * a), 0, b * b, 2 * a * b, 0, std::cos(b)};
    ASSERT_EQ(j.size(), 6u);
    // Central differences of step h err by about h²/6 of the third derivative.
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(j[i], expected[i], 1e-5) << i;

    const ResidualFunction fails = [](std::span<const double> x, std::vector<double>& r) {
        r = {x[0]};
        return x[0] < 0.3;
    };
    EXPECT_FALSE(FiniteDifferenceJacobian(at, fails, j));
    const ResidualFunction changes = [](std::span<const double> x, std::vector<double>& r) {
        r.assign(x[0] > 0.3 ? 3 : 2, 0.0);
        return true;
    };
    EXPECT_FALSE(FiniteDifferenceJacobian(at, changes, j));
    const ResidualFunction infinite = [](std::span<const double> x, std::vector<double>& r) {
        r = {x[0] > 0.3 ? std::numeric_limits<double>::infinity() : 0.0};
        return true;
    };
    EXPECT_FALSE(FiniteDifferenceJacobian(at, infinite, j));
}

// --- Monte Carlo over noisy basins of the engine -------------------------------------------

constexpr int kLayers = 3;
constexpr int kSensors = 9;

struct Structure {
    std::array<double, kLayers> thickness, modulus, poisson;
};

// An asphalt layer on a granular base on the subgrade, unbonded.
const Structure kTrue = {{10, 30, 0}, {3500, 250, 90}, {0.35, 0.35, 0.45}};

std::vector<double> deflections(const std::array<double, kLayers>& moduli) {
    LayerList layers;
    layers.count = kLayers;
    for (size_t k = 0; k < kLayers; ++k) {
        layers.layer[k].thickness = kTrue.thickness[k];
        layers.layer[k].modulus = moduli[k];
        layers.layer[k].poisson = kTrue.poisson[k];
        layers.layer[k].bond = 0;
    }
    const curvalistest::EngineBasinResult r = curvalistest::EngineBasin(layers, kSensors);
    if (r.code != 0) return {};
    return r.deflections;
}

// Solves the p×p system a·x = b by Gaussian elimination with partial pivoting.
bool solve(std::vector<double> a, std::vector<double>& b, int p) {
    for (int c = 0; c < p; ++c) {
        int pivot = c;
        for (int i = c + 1; i < p; ++i)
            if (std::fabs(a[static_cast<size_t>(i * p + c)]) >
                std::fabs(a[static_cast<size_t>(pivot * p + c)]))
                pivot = i;
        if (a[static_cast<size_t>(pivot * p + c)] == 0) return false;
        for (int k = 0; k < p; ++k)
            std::swap(a[static_cast<size_t>(c * p + k)], a[static_cast<size_t>(pivot * p + k)]);
        std::swap(b[static_cast<size_t>(c)], b[static_cast<size_t>(pivot)]);
        for (int i = c + 1; i < p; ++i) {
            const double f = a[static_cast<size_t>(i * p + c)] / a[static_cast<size_t>(c * p + c)];
            for (int k = c; k < p; ++k)
                a[static_cast<size_t>(i * p + k)] -= f * a[static_cast<size_t>(c * p + k)];
            b[static_cast<size_t>(i)] -= f * b[static_cast<size_t>(c)];
        }
    }
    for (int i = p - 1; i >= 0; --i) {
        double s = b[static_cast<size_t>(i)];
        for (int k = i + 1; k < p; ++k)
            s -= a[static_cast<size_t>(i * p + k)] * b[static_cast<size_t>(k)];
        b[static_cast<size_t>(i)] = s / a[static_cast<size_t>(i * p + i)];
    }
    return true;
}

double sumOfSquares(const std::vector<double>& r) {
    double s = 0;
    for (double x : r) s += x * x;
    return s;
}

// A small Levenberg–Marquardt fit in log-modulus, until no modulus moves by 1e-4 %.
bool leastSquares(const ResidualFunction& f, std::vector<double>& x) {
    const int p = static_cast<int>(x.size());
    std::vector<double> r;
    if (!f(x, r)) return false;
    const int n = static_cast<int>(r.size());
    double rss = sumOfSquares(r), damping = 1e-3;
    std::vector<double> j;
    for (int iteration = 0; iteration < 100; ++iteration) {
        if (!FiniteDifferenceJacobian(x, f, j)) return false;
        std::vector<double> normal(static_cast<size_t>(p * p), 0), gradient(static_cast<size_t>(p));
        for (int a = 0; a < p; ++a) {
            for (int i = 0; i < n; ++i)
                gradient[static_cast<size_t>(a)] +=
                    j[static_cast<size_t>(i * p + a)] * r[static_cast<size_t>(i)];
            for (int b = 0; b < p; ++b)
                for (int i = 0; i < n; ++i)
                    normal[static_cast<size_t>(a * p + b)] +=
                        j[static_cast<size_t>(i * p + a)] * j[static_cast<size_t>(i * p + b)];
        }
        bool accepted = false;
        double largest = 0;
        for (int trial = 0; trial < 30 && !accepted; ++trial) {
            std::vector<double> a = normal, step(static_cast<size_t>(p));
            for (int k = 0; k < p; ++k) {
                a[static_cast<size_t>(k * p + k)] *= 1 + damping;
                step[static_cast<size_t>(k)] = -gradient[static_cast<size_t>(k)];
            }
            if (!solve(a, step, p)) return false;
            std::vector<double> next = x, rn;
            largest = 0;
            for (int k = 0; k < p; ++k) {
                next[static_cast<size_t>(k)] += step[static_cast<size_t>(k)];
                largest = std::max(largest, std::fabs(step[static_cast<size_t>(k)]));
            }
            if (f(next, rn) && sumOfSquares(rn) < rss) {
                x = next;
                r = rn;
                rss = sumOfSquares(rn);
                damping = std::max(damping / 10, 1e-9);
                accepted = true;
            } else {
                damping *= 10;
            }
        }
        if (!accepted || largest < 1e-6) return true;
    }
    return true;
}

struct Trial {
    bool fitted = false;
    std::array<bool, kLayers> covered{};
    std::array<double, kLayers> halfWidth{};
};

// One noisy basin: measured = computed · (1 + s·ε), fitted from moduli 15 % away from the true
// ones, and the 95 % interval of each log-modulus checked against the true value.
Trial noisyBasin(const std::vector<double>& exact, double noise, unsigned seed) {
    std::mt19937 random(seed);
    std::normal_distribution<double> epsilon(0, noise);
    std::vector<double> measured = exact;
    for (double& m : measured) m *= 1 + epsilon(random);
    const ResidualFunction residuals = [&](std::span<const double> logE, std::vector<double>& r) {
        const std::vector<double> c =
            deflections({std::exp(logE[0]), std::exp(logE[1]), std::exp(logE[2])});
        if (c.size() != measured.size()) return false;
        r.resize(c.size());
        for (size_t i = 0; i < c.size(); ++i) r[i] = (c[i] - measured[i]) / measured[i];
        return true;
    };
    std::vector<double> x = {std::log(kTrue.modulus[0] * 1.15), std::log(kTrue.modulus[1] / 1.15),
                             std::log(kTrue.modulus[2] * 1.15)};
    Trial t;
    std::vector<double> r, j;
    if (!leastSquares(residuals, x) || !residuals(x, r) ||
        !FiniteDifferenceJacobian(x, residuals, j))
        return t;
    const FitConfidence f = ConfidenceOfFit(r, j, kLayers);
    if (f.status != ConfidenceStatus::Ok) return t;
    t.fitted = true;
    for (size_t k = 0; k < kLayers; ++k) {
        const ModulusConfidence& m = f.layers[k];
        t.covered[k] = m.determined &&
                       std::fabs(x[k] - std::log(kTrue.modulus[k])) <= f.tQuantile * m.logStdError;
        t.halfWidth[k] = m.halfWidthPercent;
    }
    return t;
}

// Over 400 basins with 2 % noise on every sensor, each layer's interval must hold its true
// modulus in 95 % of them. A binomial count of 400 at 95 % has a deviation of 1,09 %; the
// tolerance, 3,5 deviations (91,2 to 98,8 %), fails a sound interval less than once in two
// thousand runs, and catches an interval 30 % too narrow (coverage 87 %) or too wide (99 %).
TEST(curvalis_FitConfidence, CoverageOverNoisyEngineBasins) {
    const std::vector<double> exact = deflections(kTrue.modulus);
    ASSERT_EQ(exact.size(), static_cast<size_t>(kSensors));
    constexpr int kBasins = 400;
    constexpr double kNoise = 0.02;
    std::vector<Trial> trials(kBasins);
    // Each basin has its own seed: the same trials on any number of threads.
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; ++w)
        threads.emplace_back([&, w] {
            for (int b = static_cast<int>(w); b < kBasins; b += static_cast<int>(workers))
                trials[static_cast<size_t>(b)] =
                    noisyBasin(exact, kNoise, 2500 + static_cast<unsigned>(b));
        });
    for (std::thread& t : threads) t.join();

    std::array<int, kLayers> covered{};
    std::array<double, kLayers> meanWidth{};
    int fitted = 0;
    for (const Trial& t : trials) {
        if (!t.fitted) continue;
        ++fitted;
        for (size_t k = 0; k < kLayers; ++k) {
            covered[k] += t.covered[k] ? 1 : 0;
            meanWidth[k] += t.halfWidth[k];
        }
    }
    ASSERT_EQ(fitted, kBasins);
    for (size_t k = 0; k < kLayers; ++k) {
        const double coverage = static_cast<double>(covered[k]) / kBasins;
        std::printf("layer %zu: coverage %.1f %% of %d basins, mean interval ±%.1f %%\n", k + 1,
                    100 * coverage, kBasins, meanWidth[k] / kBasins);
        EXPECT_GE(coverage, 0.912) << "layer " << k + 1;
        EXPECT_LE(coverage, 0.988) << "layer " << k + 1;
    }
}

}  // namespace
