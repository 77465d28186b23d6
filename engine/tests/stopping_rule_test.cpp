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

// The name is streamed into assertion messages, so a failure inside the loops tells which
// structure it came from.
struct Case {
    const char* name;
    LayeredSystem s;
};

// Near-surface and deep passes, one load and two, bonded, slipping and partly bonded interfaces,
// and a thin top layer whose near-surface depths are carried back by the cubic.
std::vector<Case> Cases() {
    std::vector<Case> cases;
    {
        // The depths sample each part of the 10 / 20 cm structure: 0 is the surface, 10 the first
        // interface, 25 lies inside the base (10 to 30 cm) and 45 in the subgrade.
        LayeredSystem s{ThreeLayerPavement(), StandardWheel(-16.2),
                        Positions({{0, 0}, {16.2, 0}, {16.2, 10.8}, {40, 5}}),
                        Depths({0, 10, 25, 45})};
        s.loads.count = 2;
        // With the first load at -16.2 this puts the wheel centres 32.4 cm apart, symmetric about
        // the first position.
        s.loads.load[1] = {16.2, 0};
        cases.push_back({"dual wheel on three layers", s});
    }
    {
        LayeredSystem s{
            {}, StandardWheel(), Positions({{0, 0}, {0, 30}, {0, 60}, {0, 120}}), Depths({0})};
        // Only the radius changes; the pressure stays at the 0.56 MPa set by StandardWheel.
        s.loads.radius = 15;
        s.layers.count = 3;
        s.layers.layer[0] = Layer(10, 3500, 0.30);
        s.layers.layer[1] = Layer(25, 250, 0.35);
        // Layer() sets every bond to 1, so full slip has to be written in afterwards.
        s.layers.layer[1].bond = 0;
        s.layers.layer[2] = Layer(0, 90, 0.40);
        cases.push_back({"plate over a slipping base", s});
    }
    {
        // Depth 0.02 lies just under the surface of the 3 cm top layer, 3 exactly on its lower
        // interface, and 30 inside the third layer, which spans 18 to 38 cm.
        LayeredSystem s{
            {}, StandardWheel(), Positions({{0, 0}, {10.8, 0}, {25, 0}}), Depths({0.02, 3, 30})};
        s.layers.count = 4;
        s.layers.layer[0] = Layer(3, 3000, 0.30);
        s.layers.layer[0].bond = 0.5;
        s.layers.layer[1] = Layer(15, 400, 0.35);
        s.layers.layer[2] = Layer(20, 150, 0.35);
        s.layers.layer[3] = Layer(0, 60, 0.45);
        cases.push_back({"thin top layer, partial bond", s});
    }
    return cases;
}

// Compares only the depths and positions that the system asks for. Working on bit patterns rather
// than with == tells 0.0 from -0.0 and lets identical NaNs count as equal.
bool SameBits(const ResponseGrid& a, const ResponseGrid& b, const LayeredSystem& s) {
    for (int j = 0; j < s.depths.count; ++j)
        for (int pi = 0; pi < s.positions.count; ++pi)
            for (int f = 0; f < kFields; ++f)
                if (std::bit_cast<std::uint64_t>(Fields(a.at[j][pi])[f]) !=
                    std::bit_cast<std::uint64_t>(Fields(b.at[j][pi])[f]))
                    return false;
    return true;
}

struct Solved {
    std::unique_ptr<ResponseGrid> grid = std::make_unique<ResponseGrid>();
    // Stays nonzero until a solver's return code replaces it, so a result that was never computed
    // cannot pass for a success.
    int code = -1;
};

Solved Plain(const LayeredSystem& s, const StoppingRule& rule) {
    Solved r;
    r.code = SolvePlain(s.loads, s.layers, s.positions, s.depths, *r.grid, true, rule);
    return r;
}

// The cache must have been prepared from the same system, with the same metric flag of true. The
// workspace is carried from call to call, so consecutive solves also test that nothing of the
// previous one lingers.
Solved Cached(const LayeredSystem& s, const GeometryCache& cache, SolveWorkspace& ws,
              const StoppingRule& rule) {
    Solved r;
    r.code = SolveCached(cache, ws, s.loads, s.layers, s.positions, s.depths, *r.grid, true, rule);
    return r;
}

// EXPECT_EQ is used because ASSERT_EQ returns without a value and would not compile in a function
// that returns a cache; a failed preparation is recorded and the test runs on.
GeometryCache Prepared(const LayeredSystem& s) {
    GeometryCache cache;
    EXPECT_EQ(cache.prepare(s.loads, s.layers, s.positions, s.depths, true), 0);
    return cache;
}

// The change edits a copy of kStoppingRule in place, so fields it does not touch keep the engine's
// values.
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

// For each changed rule, the plain solve before and after shows whether a structure reacts at all;
// the cached solve must then reach the same bits on each available instruction set.
TEST(StoppingRule, ChangedInItsOnePlaceMovesBothSolvesAlike) {
    const std::vector<Case> cases = Cases();
    for (const RuleChange& rc : kChanges) {
        StoppingRule changed = kStoppingRule;
        rc.change(changed);
        int movedCases = 0;
        for (const Case& c : cases) {
            const Solved before = Plain(c.s, kStoppingRule);
            const Solved after = Plain(c.s, changed);
            ASSERT_EQ(before.code, 0) << c.name;
            ASSERT_EQ(after.code, 0) << rc.what << ", " << c.name;
            const bool plainMoved = !SameBits(*before.grid, *after.grid, c.s);
            movedCases += plainMoved;
            // Preparation takes no stopping rule, so one set of tables has to serve both the
            // engine rule and the changed one.
            const GeometryCache cache = Prepared(c.s);
            for (EngineIsa isa : {EngineIsa::Scalar, EngineIsa::Avx2, EngineIsa::Avx512}) {
                if (!EngineIsaAvailable(isa)) continue;
                SolveWorkspace ws(isa);
                const Solved cachedBefore = Cached(c.s, cache, ws, kStoppingRule);
                const Solved cachedAfter = Cached(c.s, cache, ws, changed);
                ASSERT_EQ(cachedAfter.code, 0);
                EXPECT_TRUE(SameBits(*after.grid, *cachedAfter.grid, c.s))
                    << rc.what << ", " << c.name << ": the cached solve did not follow the rule";
                // The cached result must move exactly when the plain one does: a structure the
                // change leaves alone must stay bit-identical here too.
                EXPECT_EQ(!SameBits(*cachedBefore.grid, *cachedAfter.grid, c.s), plainMoved)
                    << rc.what << ", " << c.name;
            }
        }
        // Every change reaches results: a rule the solves ignored would pass the checks above.
        EXPECT_GT(movedCases, 0) << rc.what;
    }
}

// The public functions take no rule argument. Matching them bit for bit with a solve given
// kStoppingRule explicitly shows that this is the rule they apply.
TEST(StoppingRule, PublicSolvesUseTheEngineRule) {
    for (const Case& c : Cases()) {
        const Solved rule = Plain(c.s, kStoppingRule);
        Solved plain, cached;
        plain.code = SolveLinearElastic(c.s, *plain.grid, true);
        const GeometryCache cache = Prepared(c.s);
        SolveWorkspace ws;
        cached.code = SolveLinearElastic(cache, ws, c.s.loads, c.s.layers, c.s.positions,
                                         c.s.depths, *cached.grid, true);
        EXPECT_EQ(plain.code, rule.code);
        EXPECT_EQ(cached.code, rule.code);
        EXPECT_TRUE(SameBits(*plain.grid, *rule.grid, c.s)) << c.name;
        EXPECT_TRUE(SameBits(*cached.grid, *rule.grid, c.s)) << c.name;
    }
}

}  // namespace
