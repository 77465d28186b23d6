// Homogeneous sections by the cumulative-difference method, on surveys made from known sections.
//
// The noisy surveys are seeded, so every run sees the same numbers; the counts asked of them
// leave room for what a sound method does by chance (a spurious boundary is expected in about
// 3 % of three-section surveys at the default level), so that it falls short of them with a
// binomial probability below 0,5 % whatever the seeds.

#include "curvalis/survey_sections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

using namespace curvalis;

namespace {

struct TrueSection {
    double length;  // m
    double mean;
};

struct Survey {
    std::vector<double> chainage, value;
    std::vector<double> boundaries;  // the true ones, chainage
    std::vector<double> spacingAt;   // distance between the two stations either side of each
};

// Stations at `positions` (m from the survey's start, increasing), each with the mean of the
// true section it lies in plus normal noise; chainage = start + direction · position.
Survey makeSurvey(const std::vector<TrueSection>& sections, const std::vector<double>& positions,
                  double sigma, unsigned seed, double start = 0, double direction = 1) {
    std::mt19937 random(seed);
    std::normal_distribution<double> noise(0, sigma);
    std::vector<double> ends;
    double end = 0;
    for (const TrueSection& s : sections) ends.push_back(end += s.length);
    Survey out;
    for (double p : positions) {
        size_t k = 0;
        while (k + 1 < sections.size() && p >= ends[k]) ++k;
        out.chainage.push_back(start + direction * p);
        out.value.push_back(sections[k].mean + (sigma > 0 ? noise(random) : 0));
    }
    for (size_t k = 0; k + 1 < sections.size(); ++k) {
        out.boundaries.push_back(start + direction * ends[k]);
        size_t after = 0;
        while (after + 1 < positions.size() && positions[after + 1] < ends[k]) ++after;
        out.spacingAt.push_back(positions[after + 1] - positions[after]);
    }
    return out;
}

std::vector<double> evenPositions(double spacing, double length) {
    std::vector<double> p;
    for (int i = 0; i * spacing <= length + 1e-9; ++i) p.push_back(i * spacing);
    return p;
}

std::vector<double> unevenPositions(double shortest, double longest, double length, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> step(shortest, longest);
    std::vector<double> p{0};
    while (p.back() < length) p.push_back(p.back() + step(random));
    return p;
}

struct Found {
    bool allTrueFound = true;  // every true boundary has a found one within its spacing
    bool spurious = false;     // some found boundary is near no true one
    bool shortSection = false;
};

Found compare(const Survey& s, const Delineation& d, double minimumLength) {
    Found f;
    std::vector<bool> used(d.boundaries.size(), false);
    for (size_t t = 0; t < s.boundaries.size(); ++t) {
        bool near = false;
        for (size_t b = 0; b < d.boundaries.size(); ++b)
            if (std::fabs(d.boundaries[b].chainage - s.boundaries[t]) <= s.spacingAt[t] + 1e-9) {
                near = true;
                used[b] = true;
            }
        f.allTrueFound = f.allTrueFound && near;
    }
    for (bool u : used) f.spurious = f.spurious || !u;
    for (const SurveySection& sec : d.sections)
        f.shortSection = f.shortSection || std::fabs(sec.to - sec.from) < minimumLength - 1e-9;
    return f;
}

TEST(curvalis_SurveySections, ThreeSectionsOfDifferentStiffnessAreFound) {
    struct Case {
        const char* what;
        std::vector<TrueSection> sections;
        double sigma;
        int spacing;  // m; 0 for uneven spacing of 10 to 40 m
        double start, direction;
    };
    // Centre deflections (µm) of sections of different stiffness, each step at least five times
    // the noise's deviation.
    const std::vector<TrueSection> three = {{410, 500}, {600, 650}, {490, 420}};
    const Case cases[] = {
        {"every 20 m", three, 30, 20, 0, 1},
        {"from km 12", three, 30, 20, 12000, 1},
        {"driven towards the start", three, 30, 20, 12000, -1},
        {"uneven spacing", three, 30, 0, 0, 1},
        {"rising stiffness", {{610, 420}, {500, 520}, {600, 650}}, 20, 20, 0, 1},
        {"every 25 m, longer sections", {{812.5, 400}, {1200, 280}, {987.5, 450}}, 24, 25, 0, 1},
    };
    const DelineationOptions options;
    for (const Case& c : cases) {
        int missed = 0, spurious = 0, shortSections = 0;
        for (unsigned seed = 1; seed <= 50; ++seed) {
            double length = 0;
            for (const TrueSection& s : c.sections) length += s.length;
            const std::vector<double> positions = c.spacing > 0
                                                      ? evenPositions(c.spacing, length)
                                                      : unevenPositions(10, 40, length, seed + 100);
            const Survey s = makeSurvey(c.sections, positions, c.sigma, seed, c.start, c.direction);
            const Delineation d = DelineateSections(s.chainage, s.value, options);
            ASSERT_EQ(d.check, SurveyCheck::Ok) << c.what;
            ASSERT_EQ(d.sections.size(), d.boundaries.size() + 1) << c.what;
            const Found f = compare(s, d, options.minimumLength);
            missed += f.allTrueFound ? 0 : 1;
            spurious += f.spurious ? 1 : 0;
            shortSections += f.shortSection ? 1 : 0;
        }
        // Over 2000 seeds a true boundary was missed in 0,05 to 0,25 % of the surveys (1 % with
        // uneven spacing, where one spacing can be 10 m), a spurious one made in 2,5 to 3,7 %.
        EXPECT_LE(missed, 3) << c.what;
        EXPECT_LE(spurious, 6) << c.what;
        EXPECT_EQ(shortSections, 0) << c.what;
    }
}

TEST(curvalis_SurveySections, SectionsSayWhereTheyAreAndWhatTheyHold) {
    // Without noise the boundaries fall midway between the stations either side of the change.
    const Survey s =
        makeSurvey({{410, 500}, {600, 650}, {490, 420}}, evenPositions(20, 1500), 0, 1, 12000, 1);
    const Delineation d = DelineateSections(s.chainage, s.value);
    ASSERT_EQ(d.boundaries.size(), 2u);
    EXPECT_EQ(d.boundaries[0].afterStation, 20);
    EXPECT_DOUBLE_EQ(d.boundaries[0].chainage, 12410);
    EXPECT_EQ(d.boundaries[1].afterStation, 50);
    EXPECT_DOUBLE_EQ(d.boundaries[1].chainage, 13010);
    EXPECT_GT(d.boundaries[0].excursion, d.criticalExcursion);
    ASSERT_EQ(d.sections.size(), 3u);
    const int first[] = {0, 21, 51}, last[] = {20, 50, 75};
    const double from[] = {12000, 12410, 13010}, to[] = {12410, 13010, 13500},
                 mean[] = {500, 650, 420};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(d.sections[k].firstStation, first[k]) << k;
        EXPECT_EQ(d.sections[k].lastStation, last[k]) << k;
        EXPECT_DOUBLE_EQ(d.sections[k].from, from[k]) << k;
        EXPECT_DOUBLE_EQ(d.sections[k].to, to[k]) << k;
        EXPECT_DOUBLE_EQ(d.sections[k].mean, mean[k]) << k;
    }
    EXPECT_EQ(d.sections[1].stationCount(), 30);
}

// A survey without change is one section, except by the chance the level allows.
TEST(curvalis_SurveySections, ASurveyWithoutChangeIsOneSection) {
    const std::vector<double> positions = evenPositions(20, 1980);  // 100 stations
    const std::vector<TrueSection> one = {{2000, 500}};
    struct Case {
        double level;
        int most;  // of 1000 surveys split at all
        int fewest;
    };
    // Binomial over 1000 surveys: at 1 % a mean of 10 and a deviation of 3,1; at 5 % a mean of
    // about 45 (the minimum length keeps the split a little below the level) and 6,6.
    const Case cases[] = {{0.01, 22, 1}, {0.05, 70, 25}};
    for (const Case& c : cases) {
        int split = 0;
        for (unsigned seed = 1; seed <= 1000; ++seed) {
            const Survey s = makeSurvey(one, positions, 40, seed);
            DelineationOptions o;
            o.level = c.level;
            const Delineation d = DelineateSections(s.chainage, s.value, o);
            ASSERT_EQ(d.check, SurveyCheck::Ok);
            split += d.boundaries.empty() ? 0 : 1;
        }
        EXPECT_LE(split, c.most) << c.level;
        EXPECT_GE(split, c.fewest) << c.level;
    }
    // Without noise nothing at all changes.
    const Survey flat = makeSurvey(one, positions, 0, 1);
    const Delineation d = DelineateSections(flat.chainage, flat.value);
    EXPECT_TRUE(d.boundaries.empty());
    ASSERT_EQ(d.sections.size(), 1u);
    EXPECT_EQ(d.sections[0].firstStation, 0);
    EXPECT_EQ(d.sections[0].lastStation, 99);
    EXPECT_DOUBLE_EQ(d.sections[0].from, 0);
    EXPECT_DOUBLE_EQ(d.sections[0].to, 1980);
}

TEST(curvalis_SurveySections, TheMinimumLengthIsRespected) {
    // A soft stretch of 120 m between two long stiff ones, every 20 m.
    const std::vector<TrueSection> bump = {{610, 500}, {120, 800}, {610, 500}};
    const std::vector<double> positions = evenPositions(20, 1340);
    struct Case {
        double minimum;
        bool bumpIsASection;
    };
    const Case cases[] = {{200, false}, {400, false}, {100, true}, {0, true}};
    for (const Case& c : cases) {
        int bumpFound = 0;
        for (unsigned seed = 1; seed <= 50; ++seed) {
            const Survey s = makeSurvey(bump, positions, 30, seed);
            DelineationOptions o;
            o.minimumLength = c.minimum;
            const Delineation d = DelineateSections(s.chainage, s.value, o);
            ASSERT_EQ(d.check, SurveyCheck::Ok);
            for (const SurveySection& sec : d.sections)
                EXPECT_GE(sec.to - sec.from, c.minimum - 1e-9) << c.minimum << " seed " << seed;
            const Found f = compare(s, d, c.minimum);
            bumpFound += f.allTrueFound ? 1 : 0;
        }
        if (c.bumpIsASection)
            EXPECT_GE(bumpFound, 49) << c.minimum;
        else
            EXPECT_EQ(bumpFound, 0) << c.minimum;
    }
    // A survey shorter than two minimum sections is one section however it changes.
    const Survey shortSurvey = makeSurvey({{190, 300}, {190, 900}}, evenPositions(20, 380), 0, 1);
    EXPECT_EQ(DelineateSections(shortSurvey.chainage, shortSurvey.value).sections.size(), 1u);
    // With exactly two minimum lengths the change is found.
    const Survey justLongEnough =
        makeSurvey({{210, 300}, {210, 900}}, evenPositions(20, 420), 0, 1);
    const Delineation d = DelineateSections(justLongEnough.chainage, justLongEnough.value);
    ASSERT_EQ(d.boundaries.size(), 1u);
    EXPECT_DOUBLE_EQ(d.boundaries[0].chainage, 210);
}

// The curve by hand: stations at 0, 10, 30 and 60 m holding 1, 1, 3, 3. They stand for 5, 15,
// 25 and 15 m; the area is 140 over 60 m, a mean of 7/3; Z = A(x) − 7/3·x.
TEST(curvalis_SurveySections, CumulativeDifferenceCurveByHand) {
    const std::vector<double> x = {0, 10, 30, 60}, r = {1, 1, 3, 3};
    const std::vector<CumulativeDifferencePoint> curve = CumulativeDifferenceCurve(x, r);
    const double at[] = {0, 5, 20, 45, 60};
    const double z[] = {0, 5 - 35.0 / 3, 20 - 140.0 / 3, 95 - 105, 0};
    ASSERT_EQ(curve.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(curve[i].chainage, at[i]) << i;
        EXPECT_NEAR(curve[i].z, z[i], 1e-12) << i;
    }
    // The same survey driven the other way: the chainages fall, the curve is the same.
    const std::vector<double> back = {1000, 990, 970, 940};
    const std::vector<CumulativeDifferencePoint> reversed = CumulativeDifferenceCurve(back, r);
    ASSERT_EQ(reversed.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(reversed[i].chainage, 1000 - at[i]) << i;
        EXPECT_NEAR(reversed[i].z, z[i], 1e-12) << i;
    }
    // Unequal spacing weighs by length: the split goes where the slope of Z changes.
    DelineationOptions o;
    o.minimumLength = 0;
    const std::vector<double> x8 = {0, 10, 30, 60, 70, 100, 110, 140},
                              r8 = {1, 1, 1, 1, 3, 3, 3, 3};
    const Delineation d = DelineateSections(x8, r8, o);
    ASSERT_EQ(d.boundaries.size(), 1u);
    EXPECT_EQ(d.boundaries[0].afterStation, 3);
    EXPECT_DOUBLE_EQ(d.boundaries[0].chainage, 65);
    // One station: one point and one section of no length.
    const std::vector<double> one = {5};
    EXPECT_EQ(CumulativeDifferenceCurve(one, one).size(), 1u);
    const Delineation single = DelineateSections(one, one);
    ASSERT_EQ(single.sections.size(), 1u);
    EXPECT_DOUBLE_EQ(single.sections[0].mean, 5);
}

TEST(curvalis_SurveySections, SurveysThatCannotBeDelineated) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        std::vector<double> chainage, value;
        DelineationOptions options;
        SurveyCheck expected;
    };
    const Case cases[] = {
        {"no station", {}, {}, {}, SurveyCheck::NoStations},
        {"sizes differ", {0, 20}, {1}, {}, SurveyCheck::SizesDiffer},
        {"same station twice",
         {0, 20, 20, 40},
         {1, 1, 1, 1},
         {},
         SurveyCheck::ChainageNotMonotonic},
        {"turns back", {0, 20, 10, 40}, {1, 1, 1, 1}, {}, SurveyCheck::ChainageNotMonotonic},
        {"a value not a number", {0, 20, 40}, {1, nan, 1}, {}, SurveyCheck::NotFinite},
        {"a chainage not a number", {0, nan, 40}, {1, 1, 1}, {}, SurveyCheck::NotFinite},
        {"negative minimum", {0, 20}, {1, 1}, {-1, 0.01}, SurveyCheck::BadOptions},
        {"no minimum", {0, 20}, {1, 1}, {nan, 0.01}, SurveyCheck::BadOptions},
        {"level zero", {0, 20}, {1, 1}, {200, 0}, SurveyCheck::BadOptions},
        {"level above one half", {0, 20}, {1, 1}, {200, 0.6}, SurveyCheck::BadOptions},
        {"falling chainage", {40, 20, 0}, {1, 1, 1}, {}, SurveyCheck::Ok},
    };
    for (const Case& c : cases) {
        const Delineation d = DelineateSections(c.chainage, c.value, c.options);
        EXPECT_EQ(d.check, c.expected) << c.what;
        if (c.expected != SurveyCheck::Ok) {
            EXPECT_TRUE(d.sections.empty()) << c.what;
            if (c.expected != SurveyCheck::BadOptions) {
                EXPECT_TRUE(CumulativeDifferenceCurve(c.chainage, c.value).empty()) << c.what;
                EXPECT_TRUE(SectionsAtBoundaries(c.chainage, c.value, {}).empty()) << c.what;
            }
        }
    }
}

// Tabulated quantiles of Kolmogorov's distribution.
TEST(curvalis_SurveySections, KolmogorovQuantiles) {
    struct Case {
        double p, k;
    };
    const Case cases[] = {{0.80, 1.07275}, {0.90, 1.22385}, {0.95, 1.35810}, {0.99, 1.62762}};
    for (const Case& c : cases) EXPECT_NEAR(KolmogorovQuantile(c.p), c.k, 5e-5) << c.p;
    DelineationOptions o;
    const std::vector<double> x = {0, 20}, r = {1, 2};
    EXPECT_NEAR(DelineateSections(x, r, o).criticalExcursion, 1.62762, 5e-5);
}

// The boundaries the user adds, moves and removes.
TEST(curvalis_SurveySections, SectionsBetweenTheUsersBoundaries) {
    const std::vector<double> x = {0, 20, 40, 60, 80, 100}, r = {1, 2, 3, 4, 5, 6};
    const std::vector<double> back = {100, 80, 60, 40, 20, 0};
    struct Expected {
        int first, last;
        double from, to, mean;
    };
    struct Case {
        const char* what;
        std::vector<double> chainage;
        std::vector<double> boundaries;
        std::vector<Expected> sections;
    };
    const Case cases[] = {
        {"none", x, {}, {{0, 5, 0, 100, 3.5}}},
        {"one between stations", x, {50}, {{0, 2, 0, 50, 2}, {3, 5, 50, 100, 5}}},
        {"on a station, which opens the next", x, {40}, {{0, 1, 0, 40, 1.5}, {2, 5, 40, 100, 4.5}}},
        {"in any order",
         x,
         {70, 30},
         {{0, 1, 0, 30, 1.5}, {2, 3, 30, 70, 3.5}, {4, 5, 70, 100, 5.5}}},
        {"outside the survey", x, {-10, 0, 100, 130}, {{0, 5, 0, 100, 3.5}}},
        {"twice in one gap", x, {50, 55}, {{0, 2, 0, 50, 2}, {3, 5, 50, 100, 5}}},
        {"driven towards the start", back, {50}, {{0, 2, 100, 50, 2}, {3, 5, 50, 0, 5}}},
    };
    for (const Case& c : cases) {
        const std::vector<SurveySection> s = SectionsAtBoundaries(c.chainage, r, c.boundaries);
        ASSERT_EQ(s.size(), c.sections.size()) << c.what;
        for (size_t k = 0; k < s.size(); ++k) {
            EXPECT_EQ(s[k].firstStation, c.sections[k].first) << c.what << " " << k;
            EXPECT_EQ(s[k].lastStation, c.sections[k].last) << c.what << " " << k;
            EXPECT_DOUBLE_EQ(s[k].from, c.sections[k].from) << c.what << " " << k;
            EXPECT_DOUBLE_EQ(s[k].to, c.sections[k].to) << c.what << " " << k;
            EXPECT_DOUBLE_EQ(s[k].mean, c.sections[k].mean) << c.what << " " << k;
        }
    }
}

}  // namespace
