#include "rodare/project/traffic.h"

#include <gtest/gtest.h>

#include <cmath>

#include "rodare/project/param_entry.h"

using namespace rodare;

TEST(rodare_project_GrowthFactor, ClosedFormTable) {
    struct Row {
        int months;
        double rate;
        double expected;
    } rows[] = {
        {120, 0, 10.0},
        {120, -3, 10.0},  // a negative rate counts as no growth
        {120, 5, (std::pow(1.05, 10) - 1) / 0.05},
        {12, 7, 1.0},
        {12, 0.001, 1.0},
        {1, 5, (std::pow(1.05, 1.0 / 12) - 1) / 0.05},
        {240, 25, (std::pow(1.25, 20) - 1) / 0.25},
    };
    for (const Row& r : rows)
        EXPECT_NEAR(GrowthFactor(r.months, r.rate), r.expected, 1e-12 * r.expected)
            << r.months << " months at " << r.rate << " %";
    EXPECT_NEAR(GrowthFactor(120, 5), 12.5779, 1e-4);
    EXPECT_LT(GrowthFactor(1, 5), 1.0 / 12);
}

TEST(rodare_project_RecomputeTraffic, ZeroGrowthIsPeriodTimesLaneTraffic) {
    TrafficInput t;
    t.nAnnual = 730000;
    t.lanePercent = 45;
    t.growthPercent = 0;
    t.periodYears = 10;
    RecomputeTraffic(t);
    EXPECT_DOUBLE_EQ(t.nAnnualLane, 328500);
    EXPECT_DOUBLE_EQ(t.nTotal, 10 * 328500.0);
}

TEST(rodare_project_RecomputeTraffic, FivePercentGrowth) {
    TrafficInput t;
    t.nAnnual = 500050;
    t.lanePercent = 100;
    t.growthPercent = 5;
    t.periodYears = 10;
    t.vmd = 1;  // nAnnual is not worked out again from vmd and fv
    RecomputeTraffic(t);
    EXPECT_DOUBLE_EQ(t.nAnnual, 500050);
    EXPECT_NEAR(t.nTotal, 500050 * (std::pow(1.05, 10) - 1) / 0.05, 1e-6);
}

TEST(rodare_project_LoadDefinition, DefaultContactArea) {
    const LoadDefinition load;
    EXPECT_NEAR(load.contactArea(), 8.2 / 4 / 0.56 * 100, 1e-9);
    EXPECT_NEAR(load.contactArea(), 366.07, 0.01);
    EXPECT_NEAR(load.contactRadius(), 10.79, 0.005);
}

TEST(rodare_project_ParamEntry, ValueTakesFirstMatchPositionTakesLast) {
    ParamEntries e{};
    e[2] = {11265, "2,4"};
    e[5] = {11265, "9,9"};
    e[7] = {11300, "0,35"};
    EXPECT_EQ(ParamValue(e, 11265), "2,4");
    EXPECT_EQ(ParamPosition(e, 11265), 5);
    EXPECT_EQ(ParamValue(e, 11294), QString());
    EXPECT_TRUE(ParamValue(e, 11294).isEmpty());
    EXPECT_EQ(ParamPosition(e, 11294), -1);
    EXPECT_DOUBLE_EQ(ParamNumber(e, 11300), 0.35);
    EXPECT_DOUBLE_EQ(ParamNumber(e, 11294), 0.0);
    EXPECT_TRUE(SetParamValue(e, 11265, "1,0"));
    EXPECT_EQ(e[5].value, "1,0");
    EXPECT_EQ(e[2].value, "2,4");
    EXPECT_FALSE(SetParamValue(e, 11294, "1"));
}
