#include "engine/geometry_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/tests/reference_structures.h"

using namespace enginetest;

namespace {

struct Case {
    LoadSet loads;
    LayerList layers;
    PositionList positions;
    DepthList depths;
    bool metric = true;
};

// Random structures of 2 to 8 layers with bonded, partially bonded and slipping interfaces, one to
// six loads and depths at the surface, near it, on interfaces, inside layers and deep below.
std::vector<Case> RandomCases(int count, std::uint64_t seed) {
    std::mt19937_64 rng(seed);
    auto uni = [&rng](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(rng);
    };
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::vector<Case> cases;
    for (int c = 0; c < count; ++c) {
        Case k;
        k.metric = c % 7 != 3;
        const int n = 1 + (c + 1) % 8;  // 2 .. 8 layers, then one
        k.layers.count = n;
        double top = 0;
        std::vector<double> interfaces;
        for (int i = 0; i < n; ++i) {
            ElasticLayer& L = k.layers.layer[static_cast<size_t>(i)];
            // Some thick layers make the growth factors overflow.
            L.thickness = i == n - 1 ? 0 : (pick(0, 9) == 0 ? uni(80, 400) : uni(2, 40));
            L.modulus = std::exp(uni(std::log(20.0), std::log(30000.0)));
            L.poisson = uni(0.15, 0.5);
            const int b = pick(0, 3);
            L.bond = b == 0 ? 0.0 : b == 1 ? uni(0.05, 0.99) : 1.0;
            if (i < n - 1) {
                top += L.thickness;
                interfaces.push_back(top);
            }
        }
        k.loads.count = pick(1, kMaxLoads);
        k.loads.radius = uni(7, 16);
        k.loads.pressure = uni(0.3, 1.2);
        for (int li = 0; li < k.loads.count; ++li)
            k.loads.load[static_cast<size_t>(li)] = {pick(0, 2) == 0 ? 0.0 : uni(-40, 40),
                                                     li == 0 ? 0.0 : uni(-30, 30)};
        k.positions.count = pick(1, kMaxPositions);
        for (int pi = 0; pi < k.positions.count; ++pi) {
            EvaluationPoint& p = k.positions.point[static_cast<size_t>(pi)];
            const int kind = pick(0, 4);
            if (kind == 0) {
                p = {k.loads.load[0].x, k.loads.load[0].y};  // under a load centre
            } else if (kind == 1) {
                p = {k.loads.load[0].x + k.loads.radius, 0};  // on the load's edge
            } else {
                p = {uni(-120, 120), uni(-60, 60)};
            }
        }
        k.depths.count = pick(1, kMaxDepths);
        for (int j = 0; j < k.depths.count; ++j) {
            const int kind = pick(0, 4);
            double z = 0;
            if (kind == 1) z = uni(0, 0.2 * k.loads.radius);  // near the surface
            if (kind == 2 && n > 1)
                z = interfaces[static_cast<size_t>(pick(0, n - 2))];  // on an interface
            if (kind == 3) z = uni(0, top + 30);
            if (kind == 4) z = -uni(0, top + 100);  // the sign is ignored
            k.depths.z[static_cast<size_t>(j)] = z;
        }
        cases.push_back(k);
    }
    return cases;
}

std::vector<EngineIsa> AvailableIsas() {
    std::vector<EngineIsa> v;
    for (EngineIsa i : {EngineIsa::Scalar, EngineIsa::Avx2, EngineIsa::Avx512})
        if (EngineIsaAvailable(i)) v.push_back(i);
    return v;
}

const char* NameOf(EngineIsa isa) {
    switch (isa) {
        case EngineIsa::Scalar:
            return "scalar";
        case EngineIsa::Avx2:
            return "AVX2";
        case EngineIsa::Avx512:
            return "AVX-512";
    }
    return "?";
}

// Every written output bit for bit; the first difference is reported.
void ExpectSameBits(const ResponseGrid& plain, const ResponseGrid& cached, int depths,
                    int positions, const char* what) {
    for (int j = 0; j < depths; ++j)
        for (int pi = 0; pi < positions; ++pi) {
            const double* a = Fields(plain.at[j][pi]);
            const double* b = Fields(cached.at[j][pi]);
            for (int f = 0; f < kFields; ++f)
                ASSERT_EQ(std::bit_cast<std::uint64_t>(a[f]), std::bit_cast<std::uint64_t>(b[f]))
                    << what << ": depth " << j << ", position " << pi << ", output " << f << ": "
                    << a[f] << " against " << b[f];
        }
}

// Grids start filled with a marker, so an entry written by one path only also differs.
std::unique_ptr<ResponseGrid> MarkedGrid() {
    auto g = std::make_unique<ResponseGrid>();
    for (auto& row : g->at)
        for (PointResponse& r : row) {
            double* f = &r.epsX;
            for (int i = 0; i < kFields; ++i) f[i] = std::bit_cast<double>(0x5a5a5a5a5a5a5a5aULL);
        }
    return g;
}

TEST(GeometryCache, EqualsThePlainSolveBitForBitOnRandomStructures) {
    const std::vector<Case> cases = RandomCases(70, 20261221);
    int codes[3] = {0, 0, 0};  // successes, singular systems, thin top layers
    for (size_t ci = 0; ci < cases.size(); ++ci) {
        Case k = cases[ci];
        auto plain = MarkedGrid();
        const int rcPlain =
            SolveLinearElastic(k.loads, k.layers, k.positions, k.depths, *plain, k.metric);
        codes[rcPlain == 0 ? 0 : rcPlain == ErrSingularSystem ? 1 : 2] += 1;
        GeometryCache cache;
        ASSERT_EQ(cache.prepare(k.loads, k.layers, k.positions, k.depths, k.metric), 0);
        ASSERT_TRUE(cache.fits(k.loads, k.layers, k.positions, k.depths, k.metric));
        for (EngineIsa isa : AvailableIsas()) {
            SolveWorkspace ws(isa);
            ASSERT_EQ(ws.isa(), isa);
            auto cached = MarkedGrid();
            const int rc = SolveLinearElastic(cache, ws, k.loads, k.layers, k.positions, k.depths,
                                              *cached, k.metric);
            SCOPED_TRACE(testing::Message() << "case " << ci << ", " << NameOf(isa));
            ASSERT_EQ(rc, rcPlain);
            ExpectSameBits(*plain, *cached, kMaxDepths, kMaxPositions, NameOf(isa));
        }
    }
    // The table must reach the error paths too, or it proves less than it claims.
    EXPECT_GT(codes[0], 30);
    EXPECT_GT(codes[2], 0);
}

// One cache (and copies of it) and one workspace serve a whole search: moduli, Poisson's ratios,
// bonds and pressure change between solves, and no value of an earlier solve may leak into a
// later one.
TEST(GeometryCache, ReusedAcrossCandidatesEqualsThePlainSolve) {
    EXPECT_FALSE(GeometryCache().copy().prepared());
    EXPECT_EQ(GeometryCache().id(), 0u);
    const std::vector<Case> cases = RandomCases(6, 77);
    std::mt19937_64 rng(5);
    auto uni = [&rng](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(rng);
    };
    for (const Case& base : cases) {
        GeometryCache cache;
        ASSERT_EQ(cache.prepare(base.loads, base.layers, base.positions, base.depths, base.metric),
                  0);
        const GeometryCache copy = cache.copy();
        ASSERT_TRUE(copy.prepared());
        EXPECT_NE(copy.id(), cache.id());
        EXPECT_NE(copy.id(), 0u);
        for (EngineIsa isa : AvailableIsas()) {
            SolveWorkspace ws(isa);
            for (int candidate = 0; candidate < 5; ++candidate) {
                const GeometryCache& tables = candidate % 2 == 0 ? cache : copy;
                Case k = base;
                k.loads.pressure = uni(0.2, 1.5);
                for (int i = 0; i < k.layers.count; ++i) {
                    ElasticLayer& L = k.layers.layer[static_cast<size_t>(i)];
                    L.modulus = std::exp(uni(std::log(20.0), std::log(30000.0)));
                    if (candidate % 2 == 1) L.poisson = uni(0.15, 0.5);
                    if (candidate == 3) L.bond = uni(0, 1);
                }
                auto plain = MarkedGrid();
                auto cached = MarkedGrid();
                const int rcPlain =
                    SolveLinearElastic(k.loads, k.layers, k.positions, k.depths, *plain, k.metric);
                ASSERT_EQ(SolveLinearElastic(tables, ws, k.loads, k.layers, k.positions, k.depths,
                                             *cached, k.metric),
                          rcPlain);
                ExpectSameBits(*plain, *cached, kMaxDepths, kMaxPositions, NameOf(isa));
            }
        }
    }
}

// The back-analysis case: one plate, nine surface sensors, three layers; the subgrade modulus
// alone changes between candidates as in the innermost scan of the search.
TEST(GeometryCache, SurfaceBasinUnderOnePlate) {
    LayerList L;
    L.count = 3;
    L.layer[0] = Layer(10, 3500, 0.30);
    L.layer[1] = Layer(25, 250, 0.35);
    L.layer[2] = Layer(0, 90, 0.40);
    L.layer[1].bond = 0;
    LoadSet loads = StandardWheel();
    loads.radius = 15;
    PositionList pos;
    const double sensors[] = {0, 20, 30, 45, 60, 90, 120, 150, 180};
    for (double s : sensors) pos.point[static_cast<size_t>(pos.count++)] = {0, s};
    DepthList depths;
    depths.count = 1;
    GeometryCache cache;
    ASSERT_EQ(cache.prepare(loads, L, pos, depths, true), 0);
    for (EngineIsa isa : AvailableIsas()) {
        SolveWorkspace ws(isa);
        for (double subgrade : {60.0, 75.0, 90.0, 105.0, 120.0}) {
            L.layer[2].modulus = subgrade;
            auto plain = MarkedGrid();
            auto cached = MarkedGrid();
            ASSERT_EQ(SolveLinearElastic(loads, L, pos, depths, *plain, true), 0);
            ASSERT_EQ(SolveLinearElastic(cache, ws, loads, L, pos, depths, *cached, true), 0);
            ExpectSameBits(*plain, *cached, kMaxDepths, kMaxPositions, NameOf(isa));
            // A deflection basin: largest under the plate, falling with the distance.
            EXPECT_GT(cached->at[0][0].uZ, cached->at[0][8].uZ);
        }
    }
}

// Inputs whose geometry differs from the prepared one are not solved with the wrong tables.
TEST(GeometryCache, OtherGeometryIsSolvedByThePlainPath) {
    const Case base = RandomCases(1, 9)[0];
    GeometryCache cache;
    ASSERT_EQ(cache.prepare(base.loads, base.layers, base.positions, base.depths, base.metric), 0);
    struct Change {
        const char* what;
        void (*apply)(Case&);
    };
    const Change changes[] = {
        {"thickness", [](Case& k) { k.layers.layer[0].thickness += 1; }},
        {"layer count", [](Case& k) { k.layers.count -= 1; }},
        {"radius", [](Case& k) { k.loads.radius *= 1.1; }},
        {"load centre", [](Case& k) { k.loads.load[0].x += 5; }},
        {"position", [](Case& k) { k.positions.point[0].y += 3; }},
        {"depth", [](Case& k) { k.depths.z[0] += 2; }},
        {"units", [](Case& k) { k.metric = !k.metric; }},
    };
    SolveWorkspace ws;
    for (const Change& ch : changes) {
        Case k = base;
        ch.apply(k);
        EXPECT_FALSE(cache.fits(k.loads, k.layers, k.positions, k.depths, k.metric)) << ch.what;
        auto plain = MarkedGrid();
        auto cached = MarkedGrid();
        const int rc =
            SolveLinearElastic(k.loads, k.layers, k.positions, k.depths, *plain, k.metric);
        ASSERT_EQ(SolveLinearElastic(cache, ws, k.loads, k.layers, k.positions, k.depths, *cached,
                                     k.metric),
                  rc)
            << ch.what;
        ExpectSameBits(*plain, *cached, kMaxDepths, kMaxPositions, ch.what);
    }
    // The bottom layer's thickness and the sign of a depth are not read: the tables still fit.
    Case k = base;
    k.layers.layer[static_cast<size_t>(k.layers.count - 1)].thickness = 123;
    k.depths.z[0] = -k.depths.z[0];
    EXPECT_TRUE(cache.fits(k.loads, k.layers, k.positions, k.depths, k.metric));
    // An unprepared cache fits nothing.
    EXPECT_FALSE(GeometryCache().fits(k.loads, k.layers, k.positions, k.depths, k.metric));
}

TEST(GeometryCache, ChoosesAnInstructionSetThisProcessorRuns) {
    EXPECT_TRUE(EngineIsaAvailable(EngineIsa::Scalar));
    EXPECT_TRUE(EngineIsaAvailable(BestEngineIsa()));
    EXPECT_EQ(SolveWorkspace().isa(), BestEngineIsa());
    EXPECT_EQ(SolveWorkspace(EngineIsa::Scalar).isa(), EngineIsa::Scalar);
}

}  // namespace

// The stress-dependent iteration with the caches: moduli reached and every output equal to the
// plain ComputeResponses, call after call with the same caches as the design analysis makes them.
TEST(GeometryCache, StressDependentResponsesEqualThePlainOnes) {
    std::vector<Case> cases = RandomCases(12, 4242);
    std::mt19937_64 rng(11);
    auto uni = [&rng](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(rng);
    };
    int iterated = 0;
    for (Case& base : cases) {
        // Base and subgrade-like layers follow the stress-dependent law.
        for (int i = 1; i < base.layers.count; i += 2) {
            ElasticLayer& L = base.layers.layer[static_cast<size_t>(i)];
            L.modelCode = kStressDependentModel;
            L.k1 = uni(50, 600);
            L.k2 = uni(0, 0.6);
            L.k3 = uni(-0.4, 0);
            L.k4 = uni(-0.1, 0.2);
            L.density = uni(1.6, 2.3);
        }
        base.layers.layer[0].density = 2.4;
        base.metric = true;
        ResponseCaches caches;
        for (EngineIsa isa : AvailableIsas()) {
            SolveWorkspace ws(isa);
            for (int month = 0; month < 3; ++month) {
                Case k = base;
                k.layers.layer[0].modulus = 2000 + 1500 * month;  // an ageing top layer
                LayerList plainLayers = k.layers, cachedLayers = k.layers;
                auto plain = MarkedGrid();
                auto cached = MarkedGrid();
                const int rc = ComputeResponses(k.loads, plainLayers, k.positions, k.depths, *plain,
                                                false, true);
                ASSERT_EQ(ComputeResponses(caches, ws, k.loads, cachedLayers, k.positions, k.depths,
                                           *cached, false, true),
                          rc);
                for (int i = 0; i < k.layers.count; ++i)
                    ASSERT_EQ(std::bit_cast<std::uint64_t>(plainLayers.layer[i].modulus),
                              std::bit_cast<std::uint64_t>(cachedLayers.layer[i].modulus));
                ExpectSameBits(*plain, *cached, kMaxDepths, kMaxPositions, NameOf(isa));
                if (rc == 0 && plainLayers.layer[1].modulus != k.layers.layer[1].modulus)
                    ++iterated;
            }
        }
    }
    EXPECT_GT(iterated, 0);
}

// The innermost scan of the back-analysis: only the bottom layer's modulus changes from one solve
// to the next, so the elimination of the layers above is taken over; then an upper layer, a
// Poisson's ratio or a bond changes, or another geometry comes in between, and it may not be.
TEST(GeometryCache, BottomModulusScansEqualThePlainSolve) {
    std::vector<Case> cases = RandomCases(21, 3131);
    std::erase_if(cases, [](const Case& k) { return k.layers.count < 3; });
    ASSERT_GE(cases.size(), 10u);
    for (Case& k : cases) {
        k.positions.count = std::min(k.positions.count, 5);
        k.depths.count = std::min(k.depths.count, 3);
    }
    const Case other = cases.back();
    GeometryCache otherCache;
    ASSERT_EQ(
        otherCache.prepare(other.loads, other.layers, other.positions, other.depths, other.metric),
        0);
    for (size_t ci = 0; ci + 1 < cases.size(); ++ci) {
        const Case& base = cases[ci];
        GeometryCache cache;
        ASSERT_EQ(cache.prepare(base.loads, base.layers, base.positions, base.depths, base.metric),
                  0);
        const int bottom = base.layers.count - 1;
        for (EngineIsa isa : AvailableIsas()) {
            SolveWorkspace ws(isa);
            Case k = base;
            for (int step = 0; step < 14; ++step) {
                const Case* solved = &k;
                const GeometryCache* used = &cache;
                if (step == 5) k.layers.layer[0].modulus *= 1.25;
                if (step == 8) k.layers.layer[static_cast<size_t>(bottom - 1)].poisson = 0.21;
                if (step == 10) k.layers.layer[0].bond = k.layers.layer[0].bond > 0.5 ? 0.3 : 1;
                if (step == 12) {
                    solved = &other;
                    used = &otherCache;
                }
                k.layers.layer[static_cast<size_t>(bottom)].modulus = 40.0 + 15.0 * step;
                k.loads.pressure = 0.5 + 0.05 * step;
                auto plain = MarkedGrid();
                auto cached = MarkedGrid();
                const int rc = SolveLinearElastic(solved->loads, solved->layers, solved->positions,
                                                  solved->depths, *plain, solved->metric);
                ASSERT_EQ(
                    SolveLinearElastic(*used, ws, solved->loads, solved->layers, solved->positions,
                                       solved->depths, *cached, solved->metric),
                    rc);
                SCOPED_TRACE(testing::Message() << "case " << ci << ", step " << step);
                ExpectSameBits(*plain, *cached, kMaxDepths, kMaxPositions, NameOf(isa));
            }
        }
    }
}
