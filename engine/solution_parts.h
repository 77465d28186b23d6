#pragma once
// The scalar pieces of the layered solution that the plain and the cached solves share (engine
// only): the problem in computation units, the depths' passes, the factors of a node that do not
// depend on the moduli, the Bessel kernels, the superposition of the loads and the point values.

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/bessel.h"
#include "engine/integration_tables.h"
#include "engine/layered_elastic.h"
#include "engine/solution_steps.h"

class GeometryCache;
class SolveWorkspace;

namespace engine_detail {

// The solution runs in inches and psi: its absolute thresholds are calibrated for those units.
constexpr double kCmToInch = 0.3937007874015748;
constexpr double kMpaToPsi = 145.0377;

constexpr double kNearSurfaceDepth = 0.199;    // z/a below this: extrapolate
constexpr double kThinTopLayer = 0.675;        // normalised top-layer thickness
constexpr double kThinLayerErrorDepth = 0.01;  // length
constexpr double kSurfaceDepth = 0.001;        // length
constexpr double kKernelAxis = 0.001;          // rho at or below: on the axis

constexpr std::array<double, 4> kNearPasses = {0.2, 0.3, 0.45, 0.675};

// Nine values of a point: stresses, then displacements.
enum Value { SZ, SX, SY, TXY, TXZ, TYZ, UZ, UX, UY, kValues };
using Block = std::array<double, kValues>;
// [position][0 = result, 1..4 = passes]
using PassBlocks = std::array<std::array<Block, 5>, kMaxPositions>;

// Layers and loads in computation units; Z, E, nu, H indexed from 1 (Z from 0).
struct Problem {
    int n = 0;
    std::array<double, kMaxLayers + 1> Z{}, E{}, nu{}, H{};
    double a = 0, p = 0;
    int loads = 0;
    std::array<double, kMaxLoads> lx{}, ly{};
    double fl = 1, fs = 1;  // caller's length and stress to computation units
};

Problem ConvertProblem(const LoadSet& loads, const LayerList& layers, bool metricUnits);

// The layer whose constants a point at normalised depth v uses.
int LayerOfDepth(const Problem& pb, double v);

// Whether a near-surface depth z (computation units) is carried back from the surface values by
// the cubic through the passes: below the surface itself, over a thin top layer.
inline bool CarriedBackByCubic(const Problem& pb, double z) {
    return z > kSurfaceDepth && pb.Z[1] < kThinTopLayer;
}

// How one requested depth is solved: a depth near the surface by four passes at fixed depths in the
// top layer, any other by one pass at its own depth.
struct DepthPlan {
    double z = 0;     // computation units, sign dropped
    double zeta = 0;  // z / a
    bool near = false;
    int passes = 1;
};

inline DepthPlan PlanDepth(const Problem& pb, double depth) {
    DepthPlan d;
    d.z = std::fabs(depth) * pb.fl;
    d.zeta = d.z / pb.a;
    d.near = d.zeta < kNearSurfaceDepth;
    d.passes = d.near ? 4 : 1;
    return d;
}

struct Pass {
    double v = 0;        // normalised depth of the pass
    int k = 1;           // layer whose constants are used
    bool near = false;   // one of a near-surface depth's passes
    bool normal = true;  // its vertical normal and shear stress are read
    double L0 = 0;       // the stopping rule applies from node L0 down
};

// Pass q (1 .. d.passes) of a depth.
inline Pass PassAt(const Problem& pb, const DepthPlan& d, int q) {
    Pass ps;
    ps.near = d.near;
    ps.v = d.near ? kNearPasses[q - 1] : d.zeta;
    ps.k = d.near ? 1 : LayerOfDepth(pb, ps.v);
    ps.normal = !d.near || CarriedBackByCubic(pb, d.z);
    ps.L0 = std::min(kIntegrationNodes - std::trunc(5 * ps.v), 450.0);
    return ps;
}

// The pressure terms of a pass's integrand, and nu of its layer.
struct PassLoad {
    double P = 0, Pd = 0, nu = 0;
};

inline PassLoad LoadOfPass(const Problem& pb, const Pass& ps) {
    PassLoad l;
    l.P = pb.p / ps.v;
    l.nu = pb.nu[ps.k];
    l.Pd = (1 + l.nu) * l.P * pb.a / pb.E[ps.k];
    return l;
}

// The factors of the node with parameter t in a pass that depend on the geometry alone: m = t/v,
// the layer matrix's growth factors X[1 .. n], and the scale factors of layer k's constants, F1
// on the growing ones (A, C) and F2 on the others (B, D).
struct NodeGrowth {
    double m = 0;
    std::array<double, kMaxLayers + 1> X{};
    double F1 = 0, F2 = 0;
};

// Sets g's factors for the node with parameter t (X of layers 1 .. n only).
inline void GrowthOfNode(const Problem& pb, const Pass& ps, double t, NodeGrowth& g) {
    const int n = pb.n;
    const double m = t / ps.v;
    g.m = m;
    if (n == 1) {
        g.X[1] = 1;
    } else {
        g.X[1] = std::exp(2 * m * pb.Z[1]);
        for (int i = 2; i <= n - 1; ++i) g.X[i] = std::exp(2 * m * (pb.Z[i] - pb.Z[i - 1]));
        g.X[n] = 1;
    }
    g.F1 = (ps.near && pb.Z[1] < kThinTopLayer) ? 1.0 : std::exp(2 * t);
    g.F2 = std::exp(2 * m * pb.Z[ps.k]);
}

// Where a position stands to a load's centre: distance and direction (none at the centre).
struct LoadOffset {
    bool centre = true;
    double r = 0, cs = 0, sn = 0;
};

inline LoadOffset OffsetOf(double dx, double dy) {
    LoadOffset o;
    o.centre = dx == 0 && dy == 0;
    if (!o.centre) {
        o.r = std::sqrt(dx * dx + dy * dy);
        o.cs = dx / o.r;
        o.sn = dy / o.r;
    }
    return o;
}

// The Bessel kernels of a node at a position rho = r / a: J0(m rho) J1(m), J1(m rho) J1(m) and
// the latter over rho; on the axis their limits.
struct Kernels {
    double K0 = 0, K1 = 0, K1rho = 0;
};

inline Kernels KernelsAt(double m, double j1m, double rho) {
    Kernels k;
    if (rho <= kKernelAxis) {
        k.K0 = j1m;
        k.K1 = 0;
        k.K1rho = m * j1m / 2;
    } else {
        double j0r, j1r;
        BesselJ0J1(m * rho, j0r, j1r);
        k.K0 = j0r * j1m;
        k.K1 = j1r * j1m;
        k.K1rho = k.K1 / rho;
    }
    return k;
}

// Adds one load's integrals at a position into the point's values, turned from the load's polar
// axes into the load axes (at the centre every direction is radial).
inline void AddLoad(Block& out, const LoadOffset& o, const Contributions<double>& s) {
    out[SZ] += s.Sz;
    if (o.centre) {
        out[SX] += s.St;
        out[SY] += s.St;
    } else {
        const double cs = o.cs, sn = o.sn;
        out[SX] += s.Sr * cs * cs + s.St * sn * sn;
        out[SY] += s.St * cs * cs + s.Sr * sn * sn;
        out[TXY] += (s.Sr - s.St) * sn * cs;
        out[TXZ] += s.Trz * cs;
        out[TYZ] += s.Trz * sn;
        out[UX] += s.U * cs;
        out[UY] += s.U * sn;
    }
    out[UZ] += s.W;
}

// Surface values from the four near-surface passes (b[1..4]), then, where CarriedBackByCubic, the
// cubic back to the requested depth.
Block NearSurfaceValues(const Problem& pb, double x, double y, double z, double zeta,
                        const std::array<Block, 5>& b);

PointResponse MakeResponse(const Block& b, double E, double nu, double fs, double fl);

// The depths of one solve in order: each depth's passes through runPass(pass, q, slot), which
// leaves pass q's values (q = 1 .. 4) of every position in blocks[position][q] (slot counts the
// passes of the whole call), then the responses of the depth's points. Returns the first error.
template <class RunPass>
int SolveDepths(const Problem& pb, const PositionList& positions, const DepthList& depths,
                const PassBlocks& blocks, ResponseGrid& results, RunPass&& runPass) {
    int slot = 0;
    for (int j = 0; j < depths.count; ++j) {
        const DepthPlan d = PlanDepth(pb, depths.z[j]);
        if (d.near && pb.Z[1] < kThinTopLayer && d.z > kThinLayerErrorDepth) return ErrThinTopLayer;
        int k = 1;
        for (int q = 1; q <= d.passes; ++q) {
            const Pass ps = PassAt(pb, d, q);
            k = ps.k;
            if (int rc = runPass(ps, q, slot++); rc != 0) return rc;
        }
        for (int pi = 0; pi < positions.count; ++pi) {
            const EvaluationPoint& at = positions.point[pi];
            const Block vals =
                d.near ? NearSurfaceValues(pb, at.x * pb.fl, at.y * pb.fl, d.z, d.zeta, blocks[pi])
                       : blocks[pi][1];
            results.at[j][pi] = MakeResponse(vals, pb.E[k], pb.nu[k], pb.fs, pb.fl);
        }
    }
    return 0;
}

// The plain and the cached solve with the caller's stopping rule: SolveLinearElastic is each with
// kStoppingRule. A test gives both another rule and sees them follow it alike.
int SolvePlain(const LoadSet& loads, const LayerList& layers, const PositionList& positions,
               const DepthList& depths, ResponseGrid& results, bool metricUnits,
               const StoppingRule& rule);
int SolveCached(const GeometryCache& cache, SolveWorkspace& workspace, const LoadSet& loads,
                const LayerList& layers, const PositionList& positions, const DepthList& depths,
                ResponseGrid& results, bool metricUnits, const StoppingRule& rule);

}  // namespace engine_detail
