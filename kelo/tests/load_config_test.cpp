#include "kelo/load_config.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace kelo;

TEST(kelo_LoadConfig, StandardAxleWheelLoadAreaAndRadius) {
    LoadConfiguration cfg;
    ApplyPreset(cfg, 0);
    EXPECT_EQ(cfg.type, StandardAxle);
    // 8.2 t over 2 × 2 wheels; 2.05 t / 0.56 MPa × 100 = 366.07 cm²; √(366.07/π) = 10.795 cm.
    EXPECT_DOUBLE_EQ(WheelLoadOf(cfg), 2.05);
    EXPECT_NEAR(cfg.area, 366.0714, 1e-4);
    EXPECT_NEAR(cfg.loads.radius, 10.7946, 1e-4);
    EXPECT_EQ(cfg.loads.count, 2);
    EXPECT_DOUBLE_EQ(cfg.loads.pressure, 0.56);
    EXPECT_DOUBLE_EQ(cfg.track, 181.0);
    EXPECT_EQ(cfg.fullAxle, 0);
}

TEST(kelo_LoadConfig, PresetsInListOrder) {
    struct Row {
        int index;
        int type;
        double axle;
        int wheels;
        double p, tx, ty;
    };
    const Row rows[] = {
        {0, 3001, 8.2, 2, 0.56, 32.4, 0},   {1, 2992, 6.0, 1, 0.8, 0, 0},
        {2, 2993, 12.0, 2, 0.8, 0, 120},    {3, 2996, 10.0, 2, 0.8, 32.4, 0},
        {4, 2997, 15.0, 4, 0.8, 32.4, 120}, {5, 2998, 17.0, 4, 0.8, 32.4, 120},
        {6, 2999, 25.5, 6, 0.8, 32.4, 120}, {7, 3000, 9.0, 3, 0.8, 32.4, 120},
        {8, 2994, 17.0, 2, 0.85, 0, 120},   {9, 2995, 25.5, 3, 0.85, 0, 120},
    };
    for (const Row& r : rows) {
        LoadConfiguration cfg;
        cfg.fullAxle = 1;
        cfg.track = 200;
        ApplyPreset(cfg, r.index);
        SCOPED_TRACE(r.index);
        EXPECT_EQ(cfg.type, r.type);
        EXPECT_DOUBLE_EQ(cfg.axleLoad, r.axle);
        EXPECT_EQ(cfg.loads.count, r.wheels);
        EXPECT_DOUBLE_EQ(cfg.loads.pressure, r.p);
        EXPECT_DOUBLE_EQ(cfg.wheelSpacing, r.tx);
        EXPECT_DOUBLE_EQ(cfg.axleSpacing, r.ty);
        EXPECT_EQ(cfg.fullAxle, 0);
        EXPECT_DOUBLE_EQ(cfg.track, 181.0);
        const double wheel = r.axle / r.wheels / 2;
        EXPECT_NEAR(cfg.area, wheel / r.p * 100, 1e-9);
        EXPECT_NEAR(cfg.loads.radius * cfg.loads.radius * std::numbers::pi, cfg.area, 1e-9);
        EXPECT_EQ(ListIndexOfType(r.type), r.index);
        EXPECT_EQ(FullAxleFits(r.type), r.wheels <= 3);
    }
}

TEST(kelo_LoadConfig, WheelLayoutBothSides) {
    LoadConfiguration cfg;
    ApplyPreset(cfg, 4);  // 2997: Tx 32.4, Ty 120, four wheels per side
    const auto c = WheelCentres(cfg);
    ASSERT_EQ(c.size(), 8u);
    const double expect[8][2] = {{16.2, 60},  {16.2, -60},  {-16.2, 60}, {-16.2, -60},
                                 {197.2, 60}, {197.2, -60}, {164.8, 60}, {164.8, -60}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(c[i].x, expect[i][0], 1e-12) << i;
        EXPECT_NEAR(c[i].y, expect[i][1], 1e-12) << i;
    }
    // The configuration keeps the first six.
    EXPECT_NEAR(cfg.loads.load[5].x, 197.2, 1e-12);
    EXPECT_NEAR(cfg.loads.load[5].y, -60, 1e-12);

    ApplyPreset(cfg, 7);  // 3000: the third wheel sits at (Tx/2, −Ty/2)
    const auto s = WheelCentres(cfg);
    ASSERT_EQ(s.size(), 6u);
    EXPECT_NEAR(s[2].x, 16.2, 1e-12);
    EXPECT_NEAR(s[2].y, -60, 1e-12);
    EXPECT_NEAR(s[5].x, 197.2, 1e-12);
    EXPECT_NEAR(s[5].y, -60, 1e-12);

    ApplyPreset(cfg, 9);  // 2995: three single wheels at Ty, 0, −Ty
    const auto t = WheelCentres(cfg);
    EXPECT_NEAR(t[0].y, 120, 1e-12);
    EXPECT_NEAR(t[2].y, -120, 1e-12);
    EXPECT_NEAR(t[3].x, 181, 1e-12);
}

TEST(kelo_LoadConfig, EngineLoadsDoubleForTheFullAxle) {
    LoadConfiguration cfg;
    ApplyPreset(cfg, 0);
    EXPECT_EQ(EngineLoads(cfg).count, 2);
    cfg.fullAxle = 1;
    const LoadSet s = EngineLoads(cfg);
    EXPECT_EQ(s.count, 4);
    EXPECT_NEAR(s.load[2].x, 181 + 16.2, 1e-12);
    EXPECT_NEAR(s.load[3].x, 181 - 16.2, 1e-12);
}
