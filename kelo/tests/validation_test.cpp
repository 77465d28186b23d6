#include "kelo/validation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "common/ptbr.h"
#include "engine/engineering_rules.h"
#include "kelo/kelo_texts.h"

using namespace kelo;

namespace {
// The new project's structure under the standard axle: valid.
struct Input {
    LayerList layers;
    LoadConfiguration cfg;
    Input() {
        layers.count = 4;
        const double h[] = {7.5, 18, 20, 0}, rho[] = {2.4, 1.8, 1.6, 1.6},
                     e[] = {4500, 800, 300, 80}, nu[] = {0.30, 0.35, 0.35, 0.40};
        for (int i = 0; i < 4; ++i) {
            auto& l = layers.layer[i];
            l.modelCode = 9984;
            l.thickness = h[i];
            l.density = rho[i];
            l.modulus = e[i];
            l.poisson = nu[i];
            l.bond = 0;
        }
        ApplyPreset(cfg, 0);
    }
};
}  // namespace

TEST(kelo_Validation, LimitsOneAtATime) {
    struct Case {
        const char* what;
        std::function<void(Input&)> change;
        int expected;
    };
    const Case cases[] = {
        {"new project", [](Input&) {}, 0},
        {"thickness 75 passes", [](Input& in) { in.layers.layer[1].thickness = 75; }, 0},
        {"thickness above 75", [](Input& in) { in.layers.layer[1].thickness = 75.0001; },
         TxtThicknessLimits},
        {"thickness 0", [](Input& in) { in.layers.layer[0].thickness = 0; }, TxtThicknessLimits},
        {"last layer thickness free", [](Input& in) { in.layers.layer[3].thickness = 500; }, 0},
        {"poisson 0,05", [](Input& in) { in.layers.layer[2].poisson = 0.05; }, TxtPoissonLimits},
        {"poisson just above 0,05", [](Input& in) { in.layers.layer[2].poisson = 0.0501; }, 0},
        {"poisson 0,499", [](Input& in) { in.layers.layer[2].poisson = 0.499; }, TxtPoissonLimits},
        {"poisson 0,4989", [](Input& in) { in.layers.layer[2].poisson = 0.4989; }, 0},
        {"modulus 0", [](Input& in) { in.layers.layer[3].modulus = 0; }, TxtInvalidModulus},
        {"bond above 1", [](Input& in) { in.layers.layer[0].bond = 1.01; }, TxtBondLimits},
        {"bond 1", [](Input& in) { in.layers.layer[0].bond = 1; }, 0},
        {"density 4", [](Input& in) { in.layers.layer[1].density = 4; }, TxtDensityLimits},
        {"density 0", [](Input& in) { in.layers.layer[1].density = 0; }, TxtDensityLimits},
        {"non-linear needs k1",
         [](Input& in) {
             in.layers.layer[1].modelCode = 9990;
             in.layers.layer[1].modulus = 0;
         },
         TxtInvalidModulus},
        {"non-linear with k1, no modulus",
         [](Input& in) {
             in.layers.layer[1].modelCode = 9990;
             in.layers.layer[1].modulus = 0;
             in.layers.layer[1].k1 = 400;
         },
         0},
        {"pressure 0", [](Input& in) { in.cfg.loads.pressure = 0; }, TxtCheckLoad},
        {"pressure above 10", [](Input& in) { in.cfg.loads.pressure = 10.5; }, TxtCheckLoad},
        {"radius above 100", [](Input& in) { in.cfg.loads.radius = 100.5; }, TxtCheckLoad},
        {"full axle, track 181", [](Input& in) { in.cfg.fullAxle = 1; }, 0},
        {"full axle, track = 2 Tx",
         [](Input& in) {
             in.cfg.fullAxle = 1;
             in.cfg.track = 64.8;
         },
         TxtCheckLoad},
        {"full axle, track above 400",
         [](Input& in) {
             in.cfg.fullAxle = 1;
             in.cfg.track = 401;
         },
         TxtCheckLoad},
        {"half axle ignores the track", [](Input& in) { in.cfg.track = 401; }, 0},
        {"full axle of four wheels per side",
         [](Input& in) {
             ApplyPreset(in.cfg, 4);
             in.cfg.fullAxle = 1;
         },
         TxtCheckLoad},
    };
    for (const Case& c : cases) {
        Input in;
        c.change(in);
        EXPECT_EQ(ValidateKeloInput(in.layers, in.cfg), c.expected) << c.what;
    }
}

TEST(kelo_Validation, FirstFailureInLayerOrderWins) {
    // Layer 1 has a bad Poisson ratio, layer 2 a bad thickness: layer 1 is reported.
    Input in;
    in.layers.layer[0].poisson = 0.6;
    in.layers.layer[1].thickness = 80;
    EXPECT_EQ(ValidateKeloInput(in.layers, in.cfg), TxtPoissonLimits);
    // Within one layer the modulus comes before thickness, bond, Poisson and density.
    in.layers.layer[0].modulus = -1;
    in.layers.layer[0].thickness = 0;
    in.layers.layer[0].bond = 2;
    in.layers.layer[0].density = 9;
    EXPECT_EQ(ValidateKeloInput(in.layers, in.cfg), TxtInvalidModulus);
    in.layers.layer[0].modulus = 100;
    EXPECT_EQ(ValidateKeloInput(in.layers, in.cfg), TxtThicknessLimits);
    in.layers.layer[0].thickness = 5;
    EXPECT_EQ(ValidateKeloInput(in.layers, in.cfg), TxtBondLimits);
    in.layers.layer[0].bond = 0.5;
    EXPECT_EQ(ValidateKeloInput(in.layers, in.cfg), TxtPoissonLimits);
    in.layers.layer[0].poisson = 0.3;
    EXPECT_EQ(ValidateKeloInput(in.layers, in.cfg), TxtDensityLimits);
    // The load is checked within each layer's turn, so it is reported before a later layer's
    // thickness.
    in.layers.layer[0].density = 2;
    in.cfg.loads.pressure = 0;
    EXPECT_EQ(ValidateKeloInput(in.layers, in.cfg), TxtCheckLoad);
    in.cfg.loads.pressure = 0.56;
    EXPECT_EQ(ValidateKeloInput(in.layers, in.cfg), TxtThicknessLimits);
}

// Kelo's edges are the shared rules, to the last bit: both Poisson bounds and the density bound
// refused, the thickness bound taken; and its messages state those numbers.
TEST(kelo_Validation, EdgesAreTheSharedRulesAndTheMessagesStateThem) {
    const auto below = [](double v) { return std::nextafter(v, -HUGE_VAL); };
    const auto above = [](double v) { return std::nextafter(v, HUGE_VAL); };
    struct Case {
        const char* what;
        double thickness, poisson, density;
        int expected;
    };
    const Case cases[] = {
        {"thickness on its bound", rules::LayerMaxThicknessCm, 0.35, 1.6, 0},
        {"thickness above it", above(rules::LayerMaxThicknessCm), 0.35, 1.6, TxtThicknessLimits},
        {"Poisson on its lower bound", 20, rules::PoissonMin, 1.6, TxtPoissonLimits},
        {"Poisson above it", 20, above(rules::PoissonMin), 1.6, 0},
        {"Poisson on its upper bound", 20, rules::PoissonCalculationMax, 1.6, TxtPoissonLimits},
        {"Poisson below it", 20, below(rules::PoissonCalculationMax), 1.6, 0},
        {"density on its bound", 20, 0.35, rules::DensityMaxGPerCm3, TxtDensityLimits},
        {"density below it", 20, 0.35, below(rules::DensityMaxGPerCm3), 0},
    };
    for (const Case& c : cases) {
        Input in;
        ElasticLayer& l = in.layers.layer[2];
        l.thickness = c.thickness;
        l.poisson = c.poisson;
        l.density = c.density;
        EXPECT_EQ(ValidateKeloInput(in.layers, in.cfg), c.expected) << c.what;
    }
    EXPECT_TRUE(T(TxtThicknessLimits).contains(ptbr::format("%1.1f]", rules::LayerMaxThicknessCm)));
    EXPECT_TRUE(T(TxtPoissonLimits).contains(ptbr::format("[%1.2f", rules::PoissonMin)));
    EXPECT_TRUE(T(TxtPoissonLimits).contains(ptbr::format("%1.3f]", rules::PoissonCalculationMax)));
    EXPECT_TRUE(T(TxtDensityLimits).contains(ptbr::format("%1.1f[", rules::DensityMaxGPerCm3)));
}
