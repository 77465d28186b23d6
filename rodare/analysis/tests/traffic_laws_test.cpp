#include "rodare/analysis/traffic_laws.h"

#include <gtest/gtest.h>

#include <QString>
#include <cmath>

using namespace rodare;

TEST(GrowthFactor, ClosedFormValues) {
    EXPECT_DOUBLE_EQ(GrowthFactor(120, 0), 10);
    EXPECT_NEAR(GrowthFactor(120, 5), (std::pow(1.05, 10) - 1) / 0.05, 1e-12);
    EXPECT_NEAR(GrowthFactor(120, 5), 12.58, 0.005);
    for (double r : {0.0, 1.0, 3.0, 5.0, 25.0, -4.0})
        EXPECT_NEAR(GrowthFactor(12, r), 1, 1e-12) << r;
    EXPECT_DOUBLE_EQ(GrowthFactor(18, -3), 1.5);  // a negative rate is no growth
}

TEST(MonthlyRepetitions, FirstMonthWithGrowthIsLessThanATwelfth) {
    TrafficInput t;
    t.nAnnualLane = 1200;
    t.growthPercent = 5;
    const MonthRepetitions first = MonthlyRepetitions(0, t);
    EXPECT_NEAR(first.cumulative / 1200, 0.0815, 5e-5);
    EXPECT_LT(first.cumulative, 100.0);
    EXPECT_DOUBLE_EQ(first.increment, first.cumulative);
}

TEST(MonthlyRepetitions, NoGrowthGivesEqualMonths) {
    TrafficInput t;
    t.nAnnualLane = 500050;
    t.growthPercent = 0;
    for (int m : {0, 1, 11, 57, 119}) {
        const MonthRepetitions r = MonthlyRepetitions(m, t);
        EXPECT_NEAR(r.increment, 500050.0 / 12, 1e-6) << m;
        EXPECT_NEAR(r.cumulative, 500050.0 * (m + 1) / 12, 1e-6) << m;
    }
}

TEST(MonthlyRepetitions, IncrementOfMonth23AtThreePercent) {
    TrafficInput t;
    t.nAnnualLane = 1;
    t.growthPercent = 3;
    // Hand value: ((1,03^2 − 1) − (1,03^(23/12) − 1)) / 0,03 = 0,0870
    EXPECT_NEAR(MonthlyRepetitions(23, t).increment, 0.0870, 5e-5);
}

TEST(MonthlyRepetitions, LastMonthReachesTheTotalAndIncrementsAddUp) {
    TrafficInput t;
    t.vmd = 2500, t.fv = 1.7, t.lanePercent = 45, t.growthPercent = 4.5, t.periodYears = 10;
    t.nAnnual = t.vmd * t.fv * 365;
    RecomputeTraffic(t);
    double sum = 0;
    for (int m = 0; m < 120; ++m) sum += MonthlyRepetitions(m, t).increment;
    EXPECT_NEAR(MonthlyRepetitions(119, t).cumulative, t.nTotal, t.nTotal * 1e-12);
    EXPECT_NEAR(sum, t.nTotal, t.nTotal * 1e-10);
}

struct FcCase {
    int type;
    double load;
    double expected;
    double tolerance;
};

TEST(LoadEquivalencyFactor, QuotedValues) {
    const FcCase cases[] = {
        {2976, 6, 0.278, 0.002},
        {2978, 10, 3.29, 0.01},
        {2980, 10, 0.472, 0.002},
        {2980, 17, 8.55, 0.02},
        {2981, 17, 1.08, 0.005},
        {2981, 25.5, 9.30, 0.02},
        {3001, 8.0, 0.882777675, 1e-12},
        {2978, 8.0, 0.882777675, 1e-12},
        {2977, 8.4471, 1.144828, 1e-5},
        {2979, 10, 0.472, 0.002},
        {2982, 10, 0.472, 0.002},
        {2994, 17, 8.55, 0.02},
        {2995, 25.5, 9.30, 0.02},
        {1234, 10, 1, 0},
        {0, 30, 1, 0},
    };
    for (const FcCase& c : cases)
        EXPECT_NEAR(LoadEquivalencyFactor(c.type, c.load), c.expected, c.tolerance)
            << c.type << " " << c.load;
}

TEST(LoadEquivalencyFactor, StandardAxleIsOneAndTheBridgeMeetsBothBranches) {
    for (int type : {3001, 2978}) {
        const double fc = LoadEquivalencyFactor(type, 8.2);
        EXPECT_GT(fc, 1.0);
        EXPECT_LT(fc - 1, 2e-7);
    }
    // Both sides of 8,4471 t are about 1,14.
    EXPECT_NEAR(LoadEquivalencyFactor(2976, 8.4471), 1.14, 0.01);
    EXPECT_NEAR(LoadEquivalencyFactor(2976, 8.4471 + 1e-9), 1.14, 0.01);
    EXPECT_NEAR(LoadEquivalencyFactor(2976, 8 - 1e-9), 0.882777675, 0.01);
    // Strictly below a break point takes the lower branch.
    EXPECT_DOUBLE_EQ(LoadEquivalencyFactor(2980, 10.0675), 1.528e-6 * std::pow(10.0675, 5.484));
    EXPECT_DOUBLE_EQ(LoadEquivalencyFactor(2981, 17.848), 1.3229e-7 * std::pow(17.848, 5.5789));
}

TEST(AxleType, TextsAndLaws) {
    EXPECT_EQ(AxleTypeText(2978), QStringLiteral("Eixo simples de roda dupla "));
    EXPECT_EQ(AxleTypeText(3001), QStringLiteral("Eixo padrão rodoviário"));
    EXPECT_EQ(AxleTypeText(42), QString());
    EXPECT_EQ(AxleLawOf(2994), AxleLaw::TandemDouble);
    EXPECT_EQ(AxleLawOf(2995), AxleLaw::TandemTriple);
    EXPECT_EQ(AxleLawOf(2977), AxleLaw::Single);
    EXPECT_EQ(AxleLawOf(5), AxleLaw::Unknown);
}
