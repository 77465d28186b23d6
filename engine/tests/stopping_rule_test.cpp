// The stopping rule of the integration is defined once: a rule changed in that one place moves
// the plain and the cached solve alike, on every instruction set.

#include "engine/solution_parts.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/geometry_cache.h"
#include "engine/tests/reference_structures.h"

using namespace engine_detail;
using namespace enginetest;

namespace {

struct Case {
    const char* name;
    LoadSet loads;
    LayerList layers;
    PositionList positions;
    DepthList depths;
};

// Near-surface and deep passes, one load and two, bonded, slipping and partly bonded interfaces,
// and a thin top layer whose near-surface depths are carried back by the cubic.
std::vector<Case> Cases() {
    std::vector<Case> cases;
    {
        Case c{"dual wheel on three layers", StandardWheel(-16.2), ThreeLayerPavement(), {}, {}};
        c.loads.count = 2;
        c.loads.load[1] = {16.2, 0};
        c.positions = Positions({{0, 0}, {16.2, 0}, {16.2, 10.8}, {40, 5}});
        c.depths = Depths({0, 10, 25, 45});
        cases.push_back(c);
    }
    {
        Case c{"plate over a slipping base", StandardWheel(), {}, {}, {}};
        c.loads.radius = 15;
        c.layers.count = 3;
        c.layers.layer[0] = Layer(10, 3500, 0.30);
        c.layers.layer[1] = Layer(25, 250, 0.35);
        c.layers.layer[1].bond = 0;
        c.layers.layer[2] = Layer(0, 90, 0.40);
        c.positions = Positions({{0, 0}, {0, 30}, {0, 60}, {0, 120}, {0, 180}});
        c.depths = Depths({0});
        cases.push_back(c);
    }
    {
        Case c{"thin top layer, partial bond", StandardWheel(), {}, {}, {}};
        c.layers.count = 4;
        c.layers.layer[0] = Layer(3, 3000, 0.30);
        c.layers.layer[0].bond = 0.5;
        c.layers.layer[1] = Layer(15, 400, 0.35);
        c.layers.layer[2] = Layer(20, 150, 0.35);
        c.layers.layer[3] = Layer(0, 60, 0.45);
        c.positions = Positions({{0, 0}, {10.8, 0}, {25, 0}});
        c.depths = Depths({0.02, 3, 30});
        cases.push_back(c);
    }
    return cases;
}

std::vector<EngineIsa> AvailableIsas() {
    std::vector<EngineIsa> v;
    for (EngineIsa i : {EngineIsa::Scalar, EngineIsa::Avx2, EngineIsa::Avx512})
        if (EngineIsaAvailable(i)) v.push_back(i);
    return v;
}

bool SameBits(const ResponseGrid& a, const ResponseGrid& b, const Case& c) {
    for (int j = 0; j < c.depths.count; ++j)
        for (int pi = 0; pi < c.positions.count; ++pi)
            for (int f = 0; f < kFields; ++f)
                if (std::bit_cast<std::uint64_t>(Fields(a.at[j][pi])[f]) !=
                    std::bit_cast<std::uint64_t>(Fields(b.at[j][pi])[f]))
                    return false;
    return true;
}

struct Solved {
    std::unique_ptr<ResponseGrid> grid = std::make_unique<ResponseGrid>();
    int code = -1;
};

Solved Plain(const Case& c, const StoppingRule& rule) {
    Solved s;
    s.code = SolvePlain(c.loads, c.layers, c.positions, c.depths, *s.grid, true, rule);
    return s;
}

Solved Cached(const Case& c, const GeometryCache& cache, SolveWorkspace& ws,
              const StoppingRule& rule) {
    Solved s;
    s.code = SolveCached(cache, ws, c.loads, c.layers, c.positions, c.depths, *s.grid, true, rule);
    return s;
}

struct RuleChange {
    const char* what;
    std::function<void(StoppingRule&)> change;
};

const RuleChange kChanges[] = {
    {"stress threshold ten times larger", [](StoppingRule& r) { r.stressNegligible *= 10; }},
    {"displacement threshold ten times smaller", [](StoppingRule& r) { r.dispNegligible /= 10; }},
    {"near-surface passes stop after one node", [](StoppingRule& r) { r.nearChecks = 4; }},
    {"deep passes stop after one node", [](StoppingRule& r) { r.deepChecks = 6; }},
};

TEST(StoppingRule, ChangedInItsOnePlaceMovesBothSolvesAlike) {
    const std::vector<Case> cases = Cases();
    for (const RuleChange& rc : kChanges) {
        StoppingRule changed = kStoppingRule;
        rc.change(changed);
        int movedCases = 0;
        for (const Case& c : cases) {
            const Solved before = Plain(c, kStoppingRule);
            const Solved after = Plain(c, changed);
            ASSERT_EQ(before.code, 0) << c.name;
            ASSERT_EQ(after.code, 0) << rc.what << ", " << c.name;
            const bool plainMoved = !SameBits(*before.grid, *after.grid, c);
            movedCases += plainMoved;
            GeometryCache cache;
            ASSERT_EQ(cache.prepare(c.loads, c.layers, c.positions, c.depths, true), 0);
            for (EngineIsa isa : AvailableIsas()) {
                SolveWorkspace ws(isa);
                const Solved cachedBefore = Cached(c, cache, ws, kStoppingRule);
                const Solved cachedAfter = Cached(c, cache, ws, changed);
                ASSERT_EQ(cachedAfter.code, 0);
                EXPECT_TRUE(SameBits(*after.grid, *cachedAfter.grid, c))
                    << rc.what << ", " << c.name << ": the cached solve did not follow the rule";
                EXPECT_EQ(!SameBits(*cachedBefore.grid, *cachedAfter.grid, c), plainMoved)
                    << rc.what << ", " << c.name;
            }
        }
        // Every change reaches results: a rule the solves ignored would pass the checks above.
        EXPECT_GT(movedCases, 0) << rc.what;
    }
}

TEST(StoppingRule, PublicSolvesUseTheEngineRule) {
    for (const Case& c : Cases()) {
        const Solved rule = Plain(c, kStoppingRule);
        Solved plain, cached;
        plain.code =
            SolveLinearElastic(c.loads, c.layers, c.positions, c.depths, *plain.grid, true);
        GeometryCache cache;
        ASSERT_EQ(cache.prepare(c.loads, c.layers, c.positions, c.depths, true), 0);
        SolveWorkspace ws;
        cached.code = SolveLinearElastic(cache, ws, c.loads, c.layers, c.positions, c.depths,
                                         *cached.grid, true);
        EXPECT_EQ(plain.code, rule.code);
        EXPECT_EQ(cached.code, rule.code);
        EXPECT_TRUE(SameBits(*plain.grid, *rule.grid, c)) << c.name;
        EXPECT_TRUE(SameBits(*cached.grid, *rule.grid, c)) << c.name;
    }
}

}  // namespace
