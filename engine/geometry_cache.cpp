#include "engine/geometry_cache.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/bessel.h"
#include "engine/integration_tables.h"
#include "engine/layer_matrix.h"
#include "engine/node_kernel_args.h"
#include "engine/solution_parts.h"

using namespace engine_detail;
using namespace engine_kernel;

namespace {

// Tables are indexed by u = 500 - l and padded to a whole number of the widest lane group.
constexpr int kMaxLanes = kKernelMaxLanes;
constexpr int kPadded = kKernelPaddedNodes;
static_assert(kPadded >= kIntegrationNodes && kPadded % kMaxLanes == 0);
static_assert(kKernelMaxEquations == kMaxEquations && kKernelSingular == ErrSingularSystem);
constexpr int kStride = (kMaxPositions + kMaxLanes - 1) / kMaxLanes * kMaxLanes;

using Table = std::vector<double>;

// One pass's node factors that depend on the geometry alone (see NodeGrowth).
struct PassTables {
    Table m, t, w, F1, F2;
    std::array<Table, kMaxLayers + 1> X;  // [1 .. n]
    // Bessel kernels of every position and node: [load][u][position], `stride` positions.
    Table K0, K1, K1rho;
};

// Where each position stands to each load: [position * loads + load].
std::vector<LoadOffset> OffsetsOf(const Problem& pb, const PositionList& positions) {
    std::vector<LoadOffset> offsets;
    for (int pi = 0; pi < positions.count; ++pi) {
        const double x = positions.point[static_cast<size_t>(pi)].x * pb.fl;
        const double y = positions.point[static_cast<size_t>(pi)].y * pb.fl;
        for (int li = 0; li < pb.loads; ++li)
            offsets.push_back(
                OffsetOf(x - pb.lx[static_cast<size_t>(li)], y - pb.ly[static_cast<size_t>(li)]));
    }
    return offsets;
}

// Tabulates pass `ps` of the geometry of `pb` at the positions of `offsets`.
void TabulatePass(const Problem& pb, const Pass& ps, int positions,
                  const std::vector<LoadOffset>& offsets, PassTables& pt) {
    const IntegrationTable& T = IntegrationNodes();
    const IntegrationTable& Wt = IntegrationWeights();
    const int n = pb.n;
    for (Table* tb : {&pt.m, &pt.t, &pt.w, &pt.F1, &pt.F2}) tb->resize(kPadded);
    for (int i = 1; i <= n; ++i) pt.X[static_cast<size_t>(i)].resize(kPadded);
    NodeGrowth g;
    for (int u = 0; u < kPadded; ++u) {
        const int l = std::max(kIntegrationNodes - u, 1);
        const auto U = static_cast<size_t>(u);
        GrowthOfNode(pb, ps, T[static_cast<size_t>(l)], g);
        pt.m[U] = g.m;
        pt.t[U] = T[static_cast<size_t>(l)];
        pt.w[U] = Wt[static_cast<size_t>(l)];
        pt.F1[U] = g.F1;
        pt.F2[U] = g.F2;
        for (int i = 1; i <= n; ++i) pt.X[static_cast<size_t>(i)][U] = g.X[static_cast<size_t>(i)];
    }
    const size_t perLoad = static_cast<size_t>(kPadded) * kStride;
    for (Table* tb : {&pt.K0, &pt.K1, &pt.K1rho})
        tb->assign(perLoad * static_cast<size_t>(pb.loads), 0.0);
    Table j1(kPadded);
    for (int u = 0; u < kPadded; ++u)
        j1[static_cast<size_t>(u)] = BesselJ1(pt.m[static_cast<size_t>(u)]);
    for (int pi = 0; pi < positions; ++pi) {
        for (int li = 0; li < pb.loads; ++li) {
            const auto L = static_cast<size_t>(li);
            const double rho = offsets[static_cast<size_t>(pi * pb.loads + li)].r / pb.a;
            for (int u = 0; u < kPadded; ++u) {
                const auto U = static_cast<size_t>(u);
                const size_t e = perLoad * L + U * kStride + static_cast<size_t>(pi);
                const Kernels k = KernelsAt(pt.m[U], j1[U], rho);
                pt.K0[e] = k.K0;
                pt.K1[e] = k.K1;
                pt.K1rho[e] = k.K1rho;
            }
        }
    }
}

bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

using PassRunner = int (*)(const PassInput&, NodeTerms&, PassSums&);

PassRunner RunnerOf(EngineIsa isa) {
    switch (isa) {
        case EngineIsa::Avx512:
            return RunPassAvx512;
        case EngineIsa::Avx2:
            return RunPassAvx2;
        case EngineIsa::Scalar:
            break;
    }
    return RunPassScalar;
}

// Matrix entries the elimination of an n-layer system may write that its build, bonded or not,
// does not set.
std::vector<int> ZeroedEntries(int n) {
    const int size = 4 * n;
    auto index = [size](int row, int col) {
        return static_cast<size_t>((row - 1) * size + col - 1);
    };
    std::vector<char> built(static_cast<size_t>(size * size), 1), written(built.size(), 0);
    std::array<double, kMaxLayers + 1> Z{}, E{}, nu{}, H{};
    E.fill(1);
    for (double bond : {1.0, 0.0}) {
        H.fill(bond);
        std::vector<char> set(built.size(), 0);
        double value = 0;
        auto mark = [&](int row, int col) -> double& {
            set[index(row, col)] = 1;
            return value;
        };
        BuildLayerRows(
            n, Z.data(), 1.0, E.data(), nu.data(), H.data(), 1.0, [](int) { return 1.0; }, mark);
        for (size_t e = 0; e < built.size(); ++e) built[e] = built[e] && set[e];
    }
    for (int i = 1; i <= size - 1; ++i)
        for (int r = i; r <= BandLastRow(n, i); ++r)
            for (int c = i; c <= BandLastCol(n, r); ++c) written[index(r, c)] = 1;
    std::vector<int> out;
    for (int e = 0; e < size * size; ++e)
        if (written[static_cast<size_t>(e)] && !built[static_cast<size_t>(e)]) out.push_back(e);
    return out;
}

std::uint64_t NextCacheId() {
    static std::atomic<std::uint64_t> ids{0};
    return ++ids;
}

// Nodes per solved group.
int LanesOf(EngineIsa isa) {
    switch (isa) {
        case EngineIsa::Avx512:
            return 8;
        case EngineIsa::Avx2:
            return 4;
        case EngineIsa::Scalar:
            break;
    }
    return 2;
}

}  // namespace

struct GeometryCache::Data {
    // The inputs the tables were made from.
    LoadSet loads;
    LayerList layers;
    PositionList positions;
    DepthList depths;
    bool metricUnits = true;

    std::vector<PassTables> passes;   // every pass of every depth, in the solve's order
    std::vector<LoadOffset> offsets;  // [position * loads + load]
    std::vector<int> zeroed;
    std::vector<int> zeroedLower;  // of them, those below the rows of the shared steps
    std::uint64_t id = 0;          // tells prepared geometries apart
};

struct SolveWorkspace::Data {
    EngineIsa isa = EngineIsa::Scalar;
    PassRunner run = RunPassScalar;
    int lanes = 1;
    NodeTerms nodes;  // its scratch: 64-byte aligned, kMaxLanes lanes
    std::array<std::array<double, kPadded>, 10> terms{};
    std::array<unsigned char, kPadded> failed{};
    std::array<Contributions<double>, kMaxLoads * kStride> sums{};

    // The shared elimination of the last solve (see NodeTerms::memo): its key (the cache and the
    // upper layers' values), storage for every pass and group, and their stamps.
    std::vector<std::uint64_t> memoKey;
    void* memo = nullptr;
    std::size_t memoBytes = 0;
    long memoEntryBytes = 0;
    std::vector<unsigned> memoStamp;
    unsigned memoGeneration = 0;
    PassBlocks blocks{};

    ~Data() {
        std::free(nodes.scratch);
        std::free(memo);
    }
};

bool EngineIsaAvailable(EngineIsa isa) {
    switch (isa) {
        case EngineIsa::Scalar:
            return true;
        case EngineIsa::Avx2:
#if defined(__x86_64__) || defined(__i386__)
            return __builtin_cpu_supports("avx2");
#else
            return false;
#endif
        case EngineIsa::Avx512:
#if defined(__x86_64__) || defined(__i386__)
            return __builtin_cpu_supports("avx512f");
#else
            return false;
#endif
    }
    return false;
}

EngineIsa BestEngineIsa() {
    static const EngineIsa best = EngineIsaAvailable(EngineIsa::Avx512) ? EngineIsa::Avx512
                                  : EngineIsaAvailable(EngineIsa::Avx2) ? EngineIsa::Avx2
                                                                        : EngineIsa::Scalar;
    return best;
}

GeometryCache::GeometryCache() = default;
GeometryCache::~GeometryCache() = default;
GeometryCache::GeometryCache(GeometryCache&&) noexcept = default;
GeometryCache& GeometryCache::operator=(GeometryCache&&) noexcept = default;

int GeometryCache::prepare(const LoadSet& loads, const LayerList& layers,
                           const PositionList& positions, const DepthList& depths,
                           bool metricUnits) {
    m_data.reset();
    try {
        auto d = std::make_unique<Data>();
        d->loads = loads;
        d->layers = layers;
        d->positions = positions;
        d->depths = depths;
        d->metricUnits = metricUnits;

        const Problem pb = ConvertProblem(loads, layers, metricUnits);
        const int n = pb.n;
        d->offsets = OffsetsOf(pb, positions);
        for (int j = 0; j < depths.count; ++j) {
            const DepthPlan dp = PlanDepth(pb, depths.z[static_cast<size_t>(j)]);
            for (int q = 1; q <= dp.passes; ++q) {
                d->passes.emplace_back();
                TabulatePass(pb, PassAt(pb, dp, q), positions.count, d->offsets, d->passes.back());
            }
        }
        d->zeroed = ZeroedEntries(n);
        const int size = 4 * n;
        for (int e : d->zeroed)
            if (e / size + 1 > SharedRows(n)) d->zeroedLower.push_back(e);
        d->id = NextCacheId();
        m_data = std::move(d);
    } catch (const std::bad_alloc&) {
        return ErrNoMemory;
    }
    return 0;
}

GeometryCache GeometryCache::copy() const {
    GeometryCache c;
    if (!m_data) return c;
    try {
        c.m_data = std::make_unique<Data>(*m_data);
        c.m_data->id = NextCacheId();
    } catch (const std::bad_alloc&) {
        c.m_data.reset();
    }
    return c;
}

std::uint64_t GeometryCache::id() const { return m_data ? m_data->id : 0; }

bool GeometryCache::fits(const LoadSet& loads, const LayerList& layers,
                         const PositionList& positions, const DepthList& depths,
                         bool metricUnits) const {
    if (!m_data) return false;
    const Data& d = *m_data;
    if (metricUnits != d.metricUnits) return false;
    if (loads.count != d.loads.count || !SameBits(loads.radius, d.loads.radius)) return false;
    for (int li = 0; li < loads.count; ++li) {
        const auto L = static_cast<size_t>(li);
        if (!SameBits(loads.load[L].x, d.loads.load[L].x) ||
            !SameBits(loads.load[L].y, d.loads.load[L].y))
            return false;
    }
    if (layers.count != d.layers.count) return false;
    for (int i = 0; i + 1 < layers.count; ++i)
        if (!SameBits(layers.layer[static_cast<size_t>(i)].thickness,
                      d.layers.layer[static_cast<size_t>(i)].thickness))
            return false;
    if (positions.count != d.positions.count) return false;
    for (int pi = 0; pi < positions.count; ++pi) {
        const auto P = static_cast<size_t>(pi);
        if (!SameBits(positions.point[P].x, d.positions.point[P].x) ||
            !SameBits(positions.point[P].y, d.positions.point[P].y))
            return false;
    }
    if (depths.count != d.depths.count) return false;
    for (int j = 0; j < depths.count; ++j)
        if (!SameBits(std::fabs(depths.z[static_cast<size_t>(j)]),
                      std::fabs(d.depths.z[static_cast<size_t>(j)])))
            return false;
    return true;
}

SolveWorkspace::SolveWorkspace(EngineIsa isa) {
    if (!EngineIsaAvailable(isa)) isa = BestEngineIsa();
    auto* d = new (std::nothrow) Data();
    if (!d) return;
    m_data.reset(d);
    d->isa = isa;
    d->run = RunnerOf(isa);
    d->lanes = LanesOf(isa);
    NodeTerms& nt = d->nodes;
    nt.scratch = std::aligned_alloc(64, static_cast<size_t>(kScratchBytesPerLane * kMaxLanes));
    if (!nt.scratch) {
        m_data.reset();
        return;
    }
    enum Term { kPw, kPwm, kPdw, kTwoNuM, kUs, kAz, kAr, kAt, kAtrz, kAw };
    nt.Pw = d->terms[kPw].data();
    nt.Pwm = d->terms[kPwm].data();
    nt.Pdw = d->terms[kPdw].data();
    nt.twoNuM = d->terms[kTwoNuM].data();
    nt.Us = d->terms[kUs].data();
    nt.Az = d->terms[kAz].data();
    nt.Ar = d->terms[kAr].data();
    nt.At = d->terms[kAt].data();
    nt.Atrz = d->terms[kAtrz].data();
    nt.Aw = d->terms[kAw].data();
    nt.failed = d->failed.data();
}

SolveWorkspace::~SolveWorkspace() = default;
SolveWorkspace::SolveWorkspace(SolveWorkspace&&) noexcept = default;
SolveWorkspace& SolveWorkspace::operator=(SolveWorkspace&&) noexcept = default;

EngineIsa SolveWorkspace::isa() const { return m_data ? m_data->isa : EngineIsa::Scalar; }

namespace {

constexpr std::size_t kMemoBudget = 8u << 20;  // bytes per workspace

std::size_t GroupsPerPass(const SolveWorkspace::Data& ws) {
    return static_cast<std::size_t>(kPadded / ws.lanes);
}

// Keeps the saved elimination when only the bottom layer differs from the last solve's (same
// cache), forgets it otherwise; no saving where it would not fit the budget.
void PrepareSharedElimination(const GeometryCache::Data& g, const Problem& pb,
                              SolveWorkspace::Data& ws) {
    const int n = pb.n;
    if (n < 3) {
        std::free(ws.memo);
        ws.memo = nullptr;
        ws.memoBytes = 0;
        ws.memoKey.clear();
        return;
    }
    const long entryBytes =
        static_cast<long>(SavedEliminationValues(n)) * ws.lanes * static_cast<long>(sizeof(double));
    const std::size_t bytes =
        g.passes.size() * GroupsPerPass(ws) * static_cast<std::size_t>(entryBytes);
    std::vector<std::uint64_t> key;
    key.push_back(g.id);
    for (int i = 1; i <= n - 1; ++i) {
        key.push_back(std::bit_cast<std::uint64_t>(pb.E[static_cast<size_t>(i)]));
        key.push_back(std::bit_cast<std::uint64_t>(pb.nu[static_cast<size_t>(i)]));
        key.push_back(std::bit_cast<std::uint64_t>(pb.H[static_cast<size_t>(i)]));
    }
    if (key == ws.memoKey && ws.memo && entryBytes == ws.memoEntryBytes) return;
    ws.memoKey = std::move(key);
    ++ws.memoGeneration;  // every saved group is stale
    if (bytes > kMemoBudget) {
        std::free(ws.memo);
        ws.memo = nullptr;
        ws.memoBytes = 0;
        return;
    }
    if (bytes > ws.memoBytes || !ws.memo) {
        std::free(ws.memo);
        ws.memo = std::aligned_alloc(64, (bytes + 63) / 64 * 64);
        ws.memoBytes = ws.memo ? bytes : 0;
    }
    ws.memoEntryBytes = entryBytes;
    const std::size_t stamps = g.passes.size() * GroupsPerPass(ws);
    if (ws.memoStamp.size() < stamps) ws.memoStamp.assign(stamps, 0);
    if (ws.memoGeneration == 0) {
        // The counter came round: no stamp may pass for a current one.
        std::fill(ws.memoStamp.begin(), ws.memoStamp.end(), 0u);
        ws.memoGeneration = 1;
    }
    ws.nodes.memoEntryBytes = entryBytes;
    ws.nodes.memoGeneration = ws.memoGeneration;
}

// One pass at every position from the cached tables; the integrand, its order of summation and
// its stopping rule are those of the plain pass.
int RunCachedPass(const Problem& pb, const GeometryCache::Data& g, const Pass& ps, int passIndex,
                  int slot, const PositionList& positions, const StoppingRule& rule,
                  SolveWorkspace::Data& ws) {
    const PassTables& pt = g.passes[static_cast<size_t>(slot)];
    PassInput in;
    const PassLoad load = LoadOfPass(pb, ps);
    in.P = load.P;
    in.Pd = load.Pd;
    in.nuk = load.nu;
    in.n = pb.n;
    in.k = ps.k;
    in.bottom = ps.k == pb.n;
    in.Z = pb.Z.data();
    in.E = pb.E.data();
    in.nu = pb.nu.data();
    in.H = pb.H.data();
    in.a = pb.a;
    in.m = pt.m.data();
    in.t = pt.t.data();
    in.w = pt.w.data();
    in.F1 = pt.F1.data();
    in.F2 = pt.F2.data();
    for (int i = 1; i <= pb.n; ++i) in.X[i] = pt.X[static_cast<size_t>(i)].data();
    in.zeroed = g.zeroed.data();
    in.zeroedCount = static_cast<int>(g.zeroed.size());
    in.zeroedLower = g.zeroedLower.data();
    in.zeroedLowerCount = static_cast<int>(g.zeroedLower.size());
    in.positions = positions.count;
    in.loads = pb.loads;
    in.stride = kStride;
    in.K0 = pt.K0.data();
    in.K1 = pt.K1.data();
    in.K1rho = pt.K1rho.data();
    in.L0 = ps.L0;
    in.rule = rule;
    in.near = ps.near;
    in.normal = ps.normal;
    ws.nodes.filled = 0;
    if (ws.memo) {
        ws.nodes.memo =
            static_cast<char*>(ws.memo) + static_cast<std::size_t>(slot) * GroupsPerPass(ws) *
                                              static_cast<std::size_t>(ws.memoEntryBytes);
        ws.nodes.memoStamp =
            ws.memoStamp.data() + static_cast<std::size_t>(slot) * GroupsPerPass(ws);
    } else {
        ws.nodes.memo = nullptr;
    }
    PassSums sums{ws.sums.data()};
    if (int rc = ws.run(in, ws.nodes, sums); rc != 0) return rc;

    for (int pi = 0; pi < positions.count; ++pi) {
        Block& out = ws.blocks[static_cast<size_t>(pi)][static_cast<size_t>(passIndex)];
        out.fill(0);
        for (int li = 0; li < pb.loads; ++li)
            AddLoad(out, g.offsets[static_cast<size_t>(pi * pb.loads + li)],
                    ws.sums[static_cast<size_t>(li * kStride + pi)]);
    }
    return 0;
}

}  // namespace

int engine_detail::SolveCached(const GeometryCache& cache, SolveWorkspace& workspace,
                               const LoadSet& loads, const LayerList& layers,
                               const PositionList& positions, const DepthList& depths,
                               ResponseGrid& results, bool metricUnits, const StoppingRule& rule) {
    if (!cache.fits(loads, layers, positions, depths, metricUnits))
        return SolvePlain(loads, layers, positions, depths, results, metricUnits, rule);
    if (!workspace.valid()) return ErrNoMemory;
    SolveWorkspace::Data& ws = *workspace.data();
    const GeometryCache::Data& g = *cache.data();

    const Problem pb = ConvertProblem(loads, layers, metricUnits);
    PrepareSharedElimination(g, pb, ws);
    return SolveDepths(pb, positions, depths, ws.blocks, results,
                       [&](const Pass& ps, int q, int slot) {
                           return RunCachedPass(pb, g, ps, q, slot, positions, rule, ws);
                       });
}

int SolveLinearElastic(const GeometryCache& cache, SolveWorkspace& workspace, const LoadSet& loads,
                       const LayerList& layers, const PositionList& positions,
                       const DepthList& depths, ResponseGrid& results, bool metricUnits) {
    return SolveCached(cache, workspace, loads, layers, positions, depths, results, metricUnits,
                       kStoppingRule);
}
