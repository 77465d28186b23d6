#include "engine/layered_elastic.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

#include "engine/layer_matrix.h"
#include "engine/solution_parts.h"

using namespace engine_detail;

namespace {

// Per-node factors of one pass that do not depend on the position, each
// grouped exactly as the integrand groups it, so hoisting keeps every bit.
struct NodeTerms {
    double m = 0, j1m = 0;
    double Pw = 0, Pwm = 0, Pdw = 0, twoNuM = 0;
    double Us = 0, Az = 0, Ar = 0, At = 0, Atrz = 0, Aw = 0;
};

// Per-node solution of one pass, filled downward from node 500.
struct NodeCache {
    std::array<double, kIntegrationNodes + 1> alpha{}, beta{}, gamma{}, delta{};
    std::array<NodeTerms, kIntegrationNodes + 1> terms{};
    int filledDownTo = kIntegrationNodes + 1;
};

struct Workspace {
    BandedSystem system;
    NodeCache cache;
    PassBlocks blocks{};
};

// Solves the system of node l and stores its layer-k constants.
int ComputeNode(const Problem& pb, const Pass& ps, int l, double t, Workspace& ws) {
    NodeGrowth g;
    GrowthOfNode(pb, ps, t, g);
    BandedSystem& s = ws.system;
    BuildLayerMatrix(pb.n, pb.Z.data(), pb.a, g.m, pb.E.data(), pb.nu.data(), pb.H.data(),
                     g.X.data(), s);
    if (SolveBandedSystem(s) != 0) return ErrSingularSystem;
    const int c = 4 * ps.k - 3;
    NodeCache& nc = ws.cache;
    const bool bottom = ps.k == pb.n;  // the growing terms vanish in the bottom layer
    nc.alpha[l] = bottom ? 0.0 : s.rhs[c] * g.F1;
    nc.beta[l] = s.rhs[c + 1] * g.F2;
    nc.gamma[l] = bottom ? 0.0 : s.rhs[c + 2] * g.F1;
    nc.delta[l] = s.rhs[c + 3] * g.F2;
    nc.terms[l].m = g.m;
    nc.terms[l].j1m = BesselJ1(g.m);
    return 0;
}

// One pass at every position: integrates each load and superposes it.
int RunPass(const Problem& pb, const Pass& ps, int passIndex, const PositionList& positions,
            Workspace& ws) {
    const IntegrationTable& T = IntegrationNodes();
    const IntegrationTable& Wt = IntegrationWeights();
    const PassLoad load = LoadOfPass(pb, ps);
    const double P = load.P, Pd = load.Pd, nu = load.nu;
    const int limit = ChecksToStop(kStoppingRule, ps.near);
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
            double Sz = 0, Sr = 0, St = 0, Trz = 0, U = 0, W = 0;
            int c = 0;
            for (int l = kIntegrationNodes; l >= 1; --l) {
                const double t = T[l];
                if (l < nc.filledDownTo) {
                    if (ComputeNode(pb, ps, l, t, ws) != 0) return ErrSingularSystem;
                    const double al = nc.alpha[l], be = nc.beta[l], ga = nc.gamma[l],
                                 de = nc.delta[l];
                    const double lam = t;
                    const double w = Wt[l];
                    NodeTerms& nt = nc.terms[l];
                    nt.Pw = P * w;
                    nt.Pwm = nt.Pw * nt.m;
                    nt.Pdw = Pd * w;
                    nt.twoNuM = 2 * nu * nt.m;
                    nt.Us = (al + be) + (1 + lam) * ga - (1 - lam) * de;
                    nt.Az = (al + be) - (1 - 2 * nu - lam) * ga + (1 - 2 * nu + lam) * de;
                    nt.Ar = (al + be) + (1 + 2 * nu + lam) * ga - (1 + 2 * nu - lam) * de;
                    nt.At = ga - de;
                    nt.Atrz = (al - be) + (2 * nu + lam) * ga + (2 * nu - lam) * de;
                    nt.Aw = (al - be) - (2 - 4 * nu - lam) * ga - (2 - 4 * nu + lam) * de;
                    nc.filledDownTo = l;
                }
                const NodeTerms& nt = nc.terms[l];
                const double m = nt.m;
                const Kernels k = KernelsAt(m, nt.j1m, rho);
                const double K0 = k.K0, K1 = k.K1, K1rho = k.K1rho;
                const double Us = nt.Us;
                const double dSz = nt.Pwm * K0 * nt.Az;
                const double dSr = nt.Pw * (m * K0 * nt.Ar - Us * K1rho);
                const double dSt = nt.Pw * (nt.twoNuM * K0 * nt.At + Us * K1rho);
                const double dTrz = nt.Pwm * K1 * nt.Atrz;
                const double dU = nt.Pdw * Us * K1;
                const double dW = nt.Pdw * K0 * nt.Aw;
                Sz += dSz;
                Sr -= dSr;
                St -= dSt;
                Trz -= dTrz;
                U += dU;
                W -= dW;
                if (l <= ps.L0) {
                    // Counts negligible contributions in a row; stops after about three
                    // nodes whose checked terms were all negligible.
                    auto tally = [&c](double d, double limitValue) {
                        c = std::fabs(d) < limitValue ? c + 1 : 0;
                    };
                    const double stress = kStoppingRule.stressNegligible;
                    const double disp = kStoppingRule.dispNegligible;
                    if (!ps.near) tally(dSz, stress);
                    tally(dSr, stress);
                    tally(dSt, stress);
                    if (!ps.near) tally(dTrz, stress);
                    tally(dW, disp);
                    tally(dU, disp);
                    if (c >= limit) break;
                }
            }
            AddLoad(out, o, {Sz, Sr, St, Trz, U, W});
        }
    }
    return 0;
}

}  // namespace

int SolveLinearElastic(const LoadSet& loads, const LayerList& layers, const PositionList& positions,
                       const DepthList& depths, ResponseGrid& results, bool metricUnits) {
    std::unique_ptr<Workspace> ws(new (std::nothrow) Workspace());
    if (!ws) return ErrNoMemory;
    const Problem pb = ConvertProblem(loads, layers, metricUnits);
    SetBandLimits(pb.n, ws->system);
    return SolveDepths(pb, positions, depths, ws->blocks, results, [&](const Pass& ps, int q, int) {
        return RunPass(pb, ps, q, positions, *ws);
    });
}
