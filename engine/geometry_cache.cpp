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

// Where one position stands to one load.
struct Offset {
    bool centre = false;
    double cs = 0, sn = 0;
};

struct PassTables {
    double v = 0;
    int k = 1;
    bool near = false;
    double L0 = 0;
    Table m, t, w, F1, F2;
    std::array<Table, kMaxLayers + 1> X;  // [1 .. n]
    bool normal = true;                   // vertical normal and shear stress read
    // Bessel kernels of every position and node: [load][u][position], `stride` positions.
    Table K0, K1, K1rho;
};

struct DepthTables {
    int passes = 0;
    std::array<PassTables, 4> pass;
};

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

// Matrix entries the elimination of an n-layer system may write that the build does not set.
std::vector<int> ZeroedEntries(int n) {
    const int size = 4 * n;
    std::vector<char> built(static_cast<size_t>(size * size), 0), written(built);
    auto mark = [size](std::vector<char>& v, int row, int col) {
        v[static_cast<size_t>((row - 1) * size + (col - 1))] = 1;
    };
    for (int row : {1, 2})
        for (int c = 1; c <= 4; ++c) mark(built, row, c);
    for (int i = 1; i <= n - 1; ++i)
        for (int row = 4 * i - 1; row <= 4 * i + 2; ++row)
            for (int c = 4 * i - 3; c <= 4 * i + 4; ++c) mark(built, row, c);
    mark(built, size - 1, size - 3);
    mark(built, size, size - 1);
    for (int i = 1; i <= size - 1; ++i)
        for (int r = i; r <= BandLastRow(n, i); ++r)
            for (int c = i; c <= BandLastCol(n, r); ++c) mark(written, r, c);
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

    std::vector<DepthTables> depth;  // [depth]
    std::vector<Offset> offsets;     // [position * loads + load]
    std::vector<int> zeroed;
    std::vector<int> zeroedLower;  // of them, those below the rows of the shared steps
    std::uint64_t id = 0;          // tells prepared geometries apart
    int passSlots = 0;             // passes over all depths
};

struct SolveWorkspace::Data {
    EngineIsa isa = EngineIsa::Scalar;
    PassRunner run = RunPassScalar;
    int lanes = 1;
    NodeTerms nodes;  // its scratch: 64-byte aligned, kMaxLanes lanes
    std::array<std::array<double, kPadded>, 10> terms{};
    std::array<unsigned char, kPadded> failed{};
    std::array<double, kMaxLoads * kStride * 6> sums{};

    // The shared elimination of the last solve (see NodeTerms::memo): its key (the cache and the
    // upper layers' values), storage for every pass and group, and their stamps.
    std::vector<std::uint64_t> memoKey;
    void* memo = nullptr;
    std::size_t memoBytes = 0;
    long memoEntryBytes = 0;
    std::vector<unsigned> memoStamp;
    unsigned memoGeneration = 0;
    // [position][0 = result, 1..4 = passes]
    std::array<std::array<Block, 5>, kMaxPositions> blocks{};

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

        const double fl = metricUnits ? kCmToInch : 1.0;
        const double fs = metricUnits ? kMpaToPsi : 1.0;
        Problem pb;
        ConvertProblem(loads, layers, fl, fs, pb);
        const int n = pb.n;
        const IntegrationTable& T = IntegrationNodes();
        const IntegrationTable& Wt = IntegrationWeights();

        d->depth.resize(static_cast<size_t>(depths.count));
        for (int j = 0; j < depths.count; ++j) {
            const double z = std::fabs(depths.z[j]) * fl;
            const double zeta = z / pb.a;
            const bool near = zeta < kNearSurfaceDepth;
            DepthTables& dt = d->depth[static_cast<size_t>(j)];
            dt.passes = near ? 4 : 1;
            for (int q = 0; q < dt.passes; ++q) {
                PassTables& pt = dt.pass[static_cast<size_t>(q)];
                pt.near = near;
                pt.v = near ? kNearPasses[static_cast<size_t>(q)] : zeta;
                pt.k = near ? 1 : LayerOfDepth(pb, pt.v);
                pt.L0 = std::min(kIntegrationNodes - std::trunc(5 * pt.v), 450.0);
                const double v = pt.v;
                for (Table* tb : {&pt.m, &pt.t, &pt.w, &pt.F1, &pt.F2}) tb->resize(kPadded);
                for (int i = 1; i <= n; ++i) pt.X[static_cast<size_t>(i)].resize(kPadded);
                for (int u = 0; u < kPadded; ++u) {
                    const int l = std::max(kIntegrationNodes - u, 1);
                    const double t = T[static_cast<size_t>(l)];
                    const double m = t / v;
                    const auto U = static_cast<size_t>(u);
                    pt.m[U] = m;
                    pt.t[U] = t;
                    pt.w[U] = Wt[static_cast<size_t>(l)];
                    pt.F1[U] = (near && pb.Z[1] < kThinTopLayer) ? 1.0 : std::exp(2 * t);
                    pt.F2[U] = std::exp(2 * m * pb.Z[static_cast<size_t>(pt.k)]);
                    if (n == 1) {
                        pt.X[1][U] = 1;
                    } else {
                        pt.X[1][U] = std::exp(2 * m * pb.Z[1]);
                        for (int i = 2; i <= n - 1; ++i)
                            pt.X[static_cast<size_t>(i)][U] = std::exp(
                                2 * m *
                                (pb.Z[static_cast<size_t>(i)] - pb.Z[static_cast<size_t>(i - 1)]));
                        pt.X[static_cast<size_t>(n)][U] = 1;
                    }
                }
                pt.normal = !near || (z > kSurfaceDepth && pb.Z[1] < kThinTopLayer);
                const size_t perLoad = static_cast<size_t>(kPadded) * kStride;
                for (Table* tb : {&pt.K0, &pt.K1, &pt.K1rho})
                    tb->assign(perLoad * static_cast<size_t>(pb.loads), 0.0);
                Table j1(kPadded);
                for (int u = 0; u < kPadded; ++u)
                    j1[static_cast<size_t>(u)] = BesselJ1(pt.m[static_cast<size_t>(u)]);
                for (int pi = 0; pi < positions.count; ++pi) {
                    const double x = positions.point[static_cast<size_t>(pi)].x * fl;
                    const double y = positions.point[static_cast<size_t>(pi)].y * fl;
                    for (int li = 0; li < pb.loads; ++li) {
                        const double dx = x - pb.lx[static_cast<size_t>(li)];
                        const double dy = y - pb.ly[static_cast<size_t>(li)];
                        double r = 0;
                        if (!(dx == 0 && dy == 0)) r = std::sqrt(dx * dx + dy * dy);
                        const double rho = r / pb.a;
                        const bool axis = rho <= kKernelAxis;
                        for (int u = 0; u < kPadded; ++u) {
                            const auto U = static_cast<size_t>(u);
                            const size_t e = perLoad * static_cast<size_t>(li) + U * kStride +
                                             static_cast<size_t>(pi);
                            const double m = pt.m[U];
                            const double j1m = j1[U];
                            if (axis) {
                                pt.K0[e] = j1m;
                                pt.K1[e] = 0;
                                pt.K1rho[e] = m * j1m / 2;
                            } else {
                                double j0r, j1r;
                                BesselJ0J1(m * rho, j0r, j1r);
                                pt.K0[e] = j0r * j1m;
                                pt.K1[e] = j1r * j1m;
                                pt.K1rho[e] = pt.K1[e] / rho;
                            }
                        }
                    }
                }
            }
        }
        d->offsets.resize(static_cast<size_t>(positions.count * pb.loads));
        for (int pi = 0; pi < positions.count; ++pi) {
            const double x = positions.point[static_cast<size_t>(pi)].x * fl;
            const double y = positions.point[static_cast<size_t>(pi)].y * fl;
            for (int li = 0; li < pb.loads; ++li) {
                Offset& o = d->offsets[static_cast<size_t>(pi * pb.loads + li)];
                const double dx = x - pb.lx[static_cast<size_t>(li)];
                const double dy = y - pb.ly[static_cast<size_t>(li)];
                o.centre = dx == 0 && dy == 0;
                if (!o.centre) {
                    const double r = std::sqrt(dx * dx + dy * dy);
                    o.cs = dx / r;
                    o.sn = dy / r;
                }
            }
        }
        d->zeroed = ZeroedEntries(n);
        const int size = 4 * n;
        for (int e : d->zeroed)
            if (e / size + 1 > SharedRows(n)) d->zeroedLower.push_back(e);
        d->id = NextCacheId();
        for (const DepthTables& dt : d->depth) d->passSlots += dt.passes;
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
    const std::size_t bytes = static_cast<std::size_t>(g.passSlots) * GroupsPerPass(ws) *
                              static_cast<std::size_t>(entryBytes);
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
    const std::size_t stamps = static_cast<std::size_t>(g.passSlots) * GroupsPerPass(ws);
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
int RunCachedPass(const Problem& pb, const GeometryCache::Data& g, const PassTables& pt,
                  int passIndex, int slot, const PositionList& positions,
                  SolveWorkspace::Data& ws) {
    PassInput in;
    const double v = pt.v;
    in.P = pb.p / v;
    in.nuk = pb.nu[static_cast<size_t>(pt.k)];
    in.Pd = (1 + in.nuk) * in.P * pb.a / pb.E[static_cast<size_t>(pt.k)];
    in.n = pb.n;
    in.k = pt.k;
    in.bottom = pt.k == pb.n;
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
    in.L0 = pt.L0;
    in.near = pt.near;
    in.normal = pt.normal;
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
        for (int li = 0; li < pb.loads; ++li) {
            const Offset& o = g.offsets[static_cast<size_t>(pi * pb.loads + li)];
            const double* s = &ws.sums[static_cast<size_t>((li * kStride + pi) * 6)];
            const double Sz = s[0], Sr = s[1], St = s[2], Trz = s[3], U = s[4], W = s[5];
            out[SZ] += Sz;
            if (o.centre) {
                out[SX] += St;
                out[SY] += St;
            } else {
                const double cs = o.cs, sn = o.sn;
                out[SX] += Sr * cs * cs + St * sn * sn;
                out[SY] += St * cs * cs + Sr * sn * sn;
                out[TXY] += (Sr - St) * sn * cs;
                out[TXZ] += Trz * cs;
                out[TYZ] += Trz * sn;
                out[UX] += U * cs;
                out[UY] += U * sn;
            }
            out[UZ] += W;
        }
    }
    return 0;
}

}  // namespace

int SolveLinearElastic(const GeometryCache& cache, SolveWorkspace& workspace, const LoadSet& loads,
                       const LayerList& layers, const PositionList& positions,
                       const DepthList& depths, ResponseGrid& results, bool metricUnits) {
    if (!cache.fits(loads, layers, positions, depths, metricUnits))
        return SolveLinearElastic(loads, layers, positions, depths, results, metricUnits);
    if (!workspace.valid()) return ErrNoMemory;
    SolveWorkspace::Data& ws = *workspace.data();
    const GeometryCache::Data& g = *cache.data();

    const double fl = metricUnits ? kCmToInch : 1.0;
    const double fs = metricUnits ? kMpaToPsi : 1.0;
    Problem pb;
    ConvertProblem(loads, layers, fl, fs, pb);
    PrepareSharedElimination(g, pb, ws);

    int slot = 0;
    for (int j = 0; j < depths.count; ++j) {
        const double z = std::fabs(depths.z[j]) * fl;
        const double zeta = z / pb.a;
        const bool near = zeta < kNearSurfaceDepth;
        if (near && pb.Z[1] < kThinTopLayer && z > kThinLayerErrorDepth) return ErrThinTopLayer;
        const DepthTables& dt = g.depth[static_cast<size_t>(j)];
        int k = 1;
        for (int q = 1; q <= dt.passes; ++q) {
            const PassTables& pt = dt.pass[static_cast<size_t>(q - 1)];
            k = pt.k;
            if (int rc = RunCachedPass(pb, g, pt, q, slot++, positions, ws); rc != 0) return rc;
        }
        for (int pi = 0; pi < positions.count; ++pi) {
            const auto& b = ws.blocks[static_cast<size_t>(pi)];
            const Block vals = near ? NearSurfaceValues(pb, positions.point[pi].x * fl,
                                                        positions.point[pi].y * fl, z, zeta, b)
                                    : b[1];
            results.at[j][pi] = MakeResponse(vals, pb.E[k], pb.nu[k], fs, fl);
        }
    }
    return 0;
}
