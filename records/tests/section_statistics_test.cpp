// The figures of a section that both programs show, against values worked by hand.

#include "records/section_statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace records;

namespace {

TEST(records_SectionStatistics, SampleFiguresByHand) {
    struct Case {
        const char* what;
        std::vector<double> values;
        // The initialisers follow the order count, mean, standard deviation, coefficient of
        // variation, minimum, maximum.
        SampleStatistics expected;
    };
    // The deviation divides by n - 1. For the three moduli the squares sum to 2 000 000, over 2
    // that is 1 000 000, so the deviation is 1000; dividing by 3 would give about 816. The
    // variation is deviation over mean, keeps the sign of a negative mean, and is 0 for a mean of
    // 0, where the division is undefined.
    const Case cases[] = {
        {"none", {}, {0, 0, 0, 0, 0, 0}},
        {"one value has no deviation", {150}, {1, 150, 0, 0, 150, 150}},
        {"three moduli", {4000, 5000, 6000}, {3, 5000, 1000, 0.2, 4000, 6000}},
        // Squares 9, 1, 1, 1, 0, 0, 4, 16 = 32 over 7.
        {"eight values",
         {2, 4, 4, 4, 5, 5, 7, 9},
         {8, 5, std::sqrt(32.0 / 7), std::sqrt(32.0 / 7) / 5, 2, 9}},
        // Beyond the 1e8 a running minimum used to start from, and below the 0 of the maximum.
        {"very large moduli",
         {3e8, 2e8},
         {2, 2.5e8, std::sqrt(0.5e16), std::sqrt(0.5e16) / 2.5e8, 2e8, 3e8}},
        {"negative values", {-5, -3}, {2, -4, std::sqrt(2.0), -std::sqrt(2.0) / 4, -5, -3}},
        {"zero mean has no variation", {-1, 1}, {2, 0, std::sqrt(2.0), 0, -1, 1}},
    };
    for (const Case& c : cases) {
        const SampleStatistics s = SampleStatisticsOf(c.values);
        EXPECT_EQ(s.count, c.expected.count) << c.what;
        EXPECT_DOUBLE_EQ(s.mean, c.expected.mean) << c.what;
        EXPECT_DOUBLE_EQ(s.stdDev, c.expected.stdDev) << c.what;
        EXPECT_DOUBLE_EQ(s.cv, c.expected.cv) << c.what;
        // The extremes are values taken from the sample, not computed ones, so they must match
        // exactly.
        EXPECT_EQ(s.min, c.expected.min) << c.what;
        EXPECT_EQ(s.max, c.expected.max) << c.what;
    }
}

TEST(records_SectionStatistics, DeflectionsAreBroughtLinearlyToTheReferenceLoad) {
    struct Case {
        double deflection, load, reference, expected;
    };
    // The result is deflection × reference / load: 300 × 4100 / 3000 = 410. A load of zero or less
    // cannot be scaled from, so the deflection comes back unchanged.
    const Case cases[] = {
        {500, 8000, 4000, 250}, {412.5, 2000, 4000, 825}, {400, 4100, 4100, 400},
        {300, 3000, 4100, 410}, {500, 0, 4000, 500},      {500, -10, 4000, 500},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(NormalisedDeflection(c.deflection, c.load, c.reference), c.expected)
            << c.deflection << " at " << c.load;
}

TEST(records_SectionStatistics, SectionOfThreeBasinsByHand) {
    // Centre deflections 400, 1000 and 750 µm under 4000, 8000 and 5000 kgf: 400, 500 and 600
    // at 4000 kgf, or 410, 512,5 and 615 at 4100 kgf.
    const std::vector<SectionBasin> basins = {{400, 4000, {4000, 300, 140}},
                                              {1000, 8000, {5000, 400, 150}},
                                              {750, 5000, {6000, 500, 160}}};
    const SectionStatistics s = SectionStatisticsOf(basins, 4000);
    EXPECT_EQ(s.basinCount, 3);
    EXPECT_DOUBLE_EQ(s.deflection.mean, 500);
    EXPECT_DOUBLE_EQ(s.deflection.stdDev, 100);
    EXPECT_DOUBLE_EQ(s.deflection.min, 400);
    EXPECT_DOUBLE_EQ(s.deflection.max, 600);
    // The mean plus one standard deviation, 500 + 100. Here it equals the maximum as well; the
    // uneven section in the last test tells the two apart.
    EXPECT_DOUBLE_EQ(s.characteristicDeflection, 600);
    // Stops the test on a wrong size, because the loop below indexes three layers.
    ASSERT_EQ(s.moduli.size(), 3u);
    const double mean[] = {5000, 400, 150}, sd[] = {1000, 100, 10}, lo[] = {4000, 300, 140},
                 hi[] = {6000, 500, 160};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(s.moduli[k].count, 3) << k;
        EXPECT_DOUBLE_EQ(s.moduli[k].mean, mean[k]) << k;
        EXPECT_DOUBLE_EQ(s.moduli[k].stdDev, sd[k]) << k;
        EXPECT_DOUBLE_EQ(s.moduli[k].cv, sd[k] / mean[k]) << k;
        EXPECT_EQ(s.moduli[k].min, lo[k]) << k;
        EXPECT_EQ(s.moduli[k].max, hi[k]) << k;
    }
    const SectionStatistics at4100 = SectionStatisticsOf(basins, 4100);
    EXPECT_DOUBLE_EQ(at4100.deflection.mean, 512.5);
    EXPECT_DOUBLE_EQ(at4100.deflection.stdDev, 102.5);
    EXPECT_DOUBLE_EQ(at4100.characteristicDeflection, 615);
    // The reference load scales the deflections only, so the moduli figures must be identical.
    EXPECT_EQ(at4100.moduli, s.moduli);
}

TEST(records_SectionStatistics, EmptySectionAndUnevenLayers) {
    const SectionStatistics none = SectionStatisticsOf({}, 4100);
    EXPECT_EQ(none.basinCount, 0);
    EXPECT_TRUE(none.moduli.empty());
    // Exactly 0, where averaging over no basins would otherwise give 0 / 0.
    EXPECT_EQ(none.characteristicDeflection, 0);

    // The second layer exists only in the first basin: its figures are that basin's.
    const std::vector<SectionBasin> basins = {{500, 4100, {3000, 200}}, {300, 4100, {5000}}};
    const SectionStatistics s = SectionStatisticsOf(basins, 4100);
    ASSERT_EQ(s.moduli.size(), 2u);
    EXPECT_EQ(s.moduli[0].count, 2);
    EXPECT_DOUBLE_EQ(s.moduli[0].mean, 4000);
    EXPECT_EQ(s.moduli[1].count, 1);
    // The sum is divided by the basins that have the layer, 200 / 1. Counting both basins would
    // give 100.
    EXPECT_DOUBLE_EQ(s.moduli[1].mean, 200);
    EXPECT_EQ(s.moduli[1].stdDev, 0);
    // Both loads equal the reference, so 500 and 300 stay as they are: mean 400, squares 10000 +
    // 10000 over 1. The result, about 541, lies above the maximum of 500.
    EXPECT_DOUBLE_EQ(s.characteristicDeflection, 400 + std::sqrt(20000.0));
}

}  // namespace
