#include "engine/layered_elastic.h"

#include <cmath>
#include <memory>
#include <new>

#include "engine/layer_matrix.h"
#include "engine/solution_parts.h"

using namespace engine_detail;

namespace {

// The node factors of one pass, filled downward from node 500 as the integration reaches them.
struct NodeCache {
    std::array<NodeFactors<double>, kIntegrationNodes + 1> factors;
    std::array<double, kIntegrationNodes + 1> j1m;  // J1(m)
    int filledDownTo = kIntegrationNodes + 1;
};

struct Workspace {
    BandedSystem system;
    NodeCache cache;
    PassBlocks blocks{};
};

// Solves the system of node l and stores its factors.
int ComputeNode(const Problem& pb, const Pass& ps, const PassLoad& load, int l, Workspace& ws) {
    const double t = IntegrationNodes()[l];
    NodeGrowth g;
    GrowthOfNode(pb, ps, t, g);
    BandedSystem& s = ws.system;
    BuildLayerMatrix(pb.n, pb.Z.data(), pb.a, g.m, pb.E.data(), pb.nu.data(), pb.H.data(),
                     g.X.data(), s);
    if (SolveBandedSystem(s) != 0) return ErrSingularSystem;
    const LayerConstants<double> lc =
        ConstantsOfLayer([&s](int c) { return s.rhs[c]; }, ps.k, ps.k == pb.n, g.F1, g.F2);
    NodeCache& nc = ws.cache;
    nc.factors[l] = NodeFactorsOf(lc, g.m, t, IntegrationWeights()[l], load.P, load.Pd, load.nu);
    nc.j1m[l] = BesselJ1(g.m);
    return 0;
}

// One pass at every position: integrates each load and superposes it.
int RunPass(const Problem& pb, const Pass& ps, int passIndex, const PositionList& positions,
            const StoppingRule& rule, Workspace& ws) {
    const PassLoad load = LoadOfPass(pb, ps);
    const int limit = ChecksToStop(rule, ps.near);
    NodeCache& nc = ws.cache;
    nc.filledDownTo = kIntegrationNodes + 1;

    for (int pi = 0; pi < positions.count; ++pi) {
        Block& out = ws.blocks[pi][passIndex];
        out.fill(0);
        const double x = positions.point[pi].x * pb.fl;
        const double y = positions.point[pi].y * pb.fl;
        for (int li = 0; li < pb.loads; ++li) {
            const LoadOffset o = OffsetOf(x - pb.lx[li], y - pb.ly[li]);
            const double rho = o.r / pb.a;
            Contributions<double> sums{0, 0, 0, 0, 0, 0};
            int c = 0;  // negligible checks in a row
            for (int l = kIntegrationNodes; l >= 1; --l) {
                if (l < nc.filledDownTo) {
                    if (ComputeNode(pb, ps, load, l, ws) != 0) return ErrSingularSystem;
                    nc.filledDownTo = l;
                }
                const NodeFactors<double>& f = nc.factors[l];
                const Kernels k = KernelsAt(f.m, nc.j1m[l], rho);
                const Contributions<double> d = ContributionsOf(f, k.K0, k.K1, k.K1rho, ps.normal);
                Accumulate(sums, d, ps.normal, [](double, double updated) { return updated; });
                if (l <= ps.L0) {
                    CheckNegligible(d, ps.near, rule.stressNegligible, rule.dispNegligible,
                                    [&c](double v, double threshold) {
                                        c = std::fabs(v) < threshold ? c + 1 : 0;
                                    });
                    if (c >= limit) break;
                }
            }
            AddLoad(out, o, sums);
        }
    }
    return 0;
}

}  // namespace

int engine_detail::SolvePlain(const LoadSet& loads, const LayerList& layers,
                              const PositionList& positions, const DepthList& depths,
                              ResponseGrid& results, bool metricUnits, const StoppingRule& rule) {
    std::unique_ptr<Workspace> ws(new (std::nothrow) Workspace());
    if (!ws) return ErrNoMemory;
    const Problem pb = ConvertProblem(loads, layers, metricUnits);
    SetBandLimits(pb.n, ws->system);
    return SolveDepths(pb, positions, depths, ws->blocks, results, [&](const Pass& ps, int q, int) {
        return RunPass(pb, ps, q, positions, rule, *ws);
    });
}

int SolveLinearElastic(const LoadSet& loads, const LayerList& layers, const PositionList& positions,
                       const DepthList& depths, ResponseGrid& results, bool metricUnits) {
    return SolvePlain(loads, layers, positions, depths, results, metricUnits, kStoppingRule);
}
