#include "engine/layered_elastic.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

#include "engine/bessel.h"
#include "engine/integration_tables.h"
#include "engine/layer_matrix.h"
#include "engine/principal.h"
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
    // [position][0 = result, 1..4 = passes]
    std::array<std::array<Block, 5>, kMaxPositions> blocks{};
};

struct Pass {
    double v = 0;  // normalised depth of the pass
    int k = 1;     // layer whose constants are used
    bool near = false;
};

// Solves the system of node l and stores its layer-k constants.
int ComputeNode(const Problem& pb, const Pass& ps, int l, double t, Workspace& ws) {
    const int n = pb.n;
    const double m = t / ps.v;
    std::array<double, kMaxLayers + 1> X{};
    if (n == 1) {
        X[1] = 1;
    } else {
        X[1] = std::exp(2 * m * pb.Z[1]);
        for (int i = 2; i <= n - 1; ++i) X[i] = std::exp(2 * m * (pb.Z[i] - pb.Z[i - 1]));
        X[n] = 1;
    }
    BandedSystem& s = ws.system;
    BuildLayerMatrix(n, pb.Z.data(), pb.a, m, pb.E.data(), pb.nu.data(), pb.H.data(), X.data(), s);
    if (SolveBandedSystem(s) != 0) return ErrSingularSystem;
    const double F1 = (ps.near && pb.Z[1] < kThinTopLayer) ? 1.0 : std::exp(2 * t);
    const double F2 = std::exp(2 * m * pb.Z[ps.k]);
    const int c = 4 * ps.k - 3;
    NodeCache& nc = ws.cache;
    const bool bottom = ps.k == n;  // the growing terms vanish in the bottom layer
    nc.alpha[l] = bottom ? 0.0 : s.rhs[c] * F1;
    nc.beta[l] = s.rhs[c + 1] * F2;
    nc.gamma[l] = bottom ? 0.0 : s.rhs[c + 2] * F1;
    nc.delta[l] = s.rhs[c + 3] * F2;
    nc.terms[l].m = m;
    nc.terms[l].j1m = BesselJ1(m);
    return 0;
}

// One pass at every position: integrates each load and superposes it.
int RunPass(const Problem& pb, const Pass& ps, int passIndex, const PositionList& positions,
            double fl, Workspace& ws) {
    const IntegrationTable& T = IntegrationNodes();
    const IntegrationTable& Wt = IntegrationWeights();
    const double v = ps.v;
    const double L0 = std::min(kIntegrationNodes - std::trunc(5 * v), 450.0);
    const double P = pb.p / v;
    const double nu = pb.nu[ps.k];
    const double Pd = (1 + nu) * P * pb.a / pb.E[ps.k];
    const int limit = ChecksToStop(kStoppingRule, ps.near);
    NodeCache& nc = ws.cache;
    nc.filledDownTo = kIntegrationNodes + 1;

    for (int pi = 0; pi < positions.count; ++pi) {
        Block& out = ws.blocks[pi][passIndex];
        out.fill(0);
        const double x = positions.point[pi].x * fl;
        const double y = positions.point[pi].y * fl;
        for (int li = 0; li < pb.loads; ++li) {
            const double dx = x - pb.lx[li];
            const double dy = y - pb.ly[li];
            double r = 0, cs = 0, sn = 0;
            const bool centre = dx == 0 && dy == 0;
            if (!centre) {
                r = std::sqrt(dx * dx + dy * dy);
                cs = dx / r;
                sn = dy / r;
            }
            const double rho = r / pb.a;
            const bool axis = rho <= kKernelAxis;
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
                const double j1m = nt.j1m;
                double K0, K1, K1rho;
                if (axis) {
                    K0 = j1m;
                    K1 = 0;
                    K1rho = m * j1m / 2;
                } else {
                    double j0r, j1r;
                    BesselJ0J1(m * rho, j0r, j1r);
                    K0 = j0r * j1m;
                    K1 = j1r * j1m;
                    K1rho = K1 / rho;
                }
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
                if (l <= L0) {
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
            out[SZ] += Sz;
            if (centre) {
                out[SX] += St;
                out[SY] += St;
            } else {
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

namespace engine_detail {

void ConvertProblem(const LoadSet& loads, const LayerList& layers, double fl, double fs,
                    Problem& pb) {
    pb.n = layers.count;
    pb.a = loads.radius * fl;
    pb.p = loads.pressure * fs;
    pb.Z[0] = 0;
    for (int i = 1; i <= pb.n; ++i) {
        const ElasticLayer& L = layers.layer[i - 1];
        pb.Z[i] = pb.Z[i - 1] + L.thickness * fl / pb.a;
        pb.E[i] = L.modulus * fs;
        pb.nu[i] = L.poisson;
        pb.H[i] = L.bond;
    }
    pb.Z[pb.n] = pb.Z[pb.n - 1];  // the bottom layer is semi-infinite
    pb.loads = loads.count;
    for (int li = 0; li < loads.count; ++li) {
        pb.lx[li] = loads.load[li].x * fl;
        pb.ly[li] = loads.load[li].y * fl;
    }
}

int LayerOfDepth(const Problem& pb, double v) {
    for (int i = 1; i <= pb.n; ++i)
        if (pb.Z[i] > v) return i;
    return pb.n;  // on an interface the point belongs to the layer below
}

// Surface values from the four near-surface passes, then, over a thin top
// layer, the cubic back to the requested depth.
Block NearSurfaceValues(const Problem& pb, double x, double y, double z, double zeta,
                        const std::array<Block, 5>& b) {
    const Block &V1 = b[1], &V2 = b[2], &V3 = b[3], &V4 = b[4];
    Block Q{};
    for (int i : {SX, SY, TXY, UZ, UX, UY})
        Q[i] = 7.67368421 * V1[i] - 10.8 * V2[i] + 4.8 * V3[i] - 0.67368421 * V4[i];
    Q[TXZ] = 0;
    Q[TYZ] = 0;
    Q[SZ] = 0;
    for (int li = 0; li < pb.loads; ++li) {
        const double dx = x - pb.lx[li], dy = y - pb.ly[li];
        const double r = std::sqrt(dx * dx + dy * dy);
        if (r < pb.a) {
            Q[SZ] = pb.p;
            break;
        }
        if (r == pb.a) {
            Q[SZ] = pb.p / 2;
            break;
        }
    }
    if (!(z > kSurfaceDepth && pb.Z[1] < kThinTopLayer)) return Q;
    const double L0 = (zeta - 0.2) * (zeta - 0.3) * (zeta - 0.45) / (-0.027);
    const double L1 = zeta * (zeta - 0.3) * (zeta - 0.45) / 0.005;
    const double L2 = zeta * (zeta - 0.2) * (zeta - 0.45) / (-0.0045);
    const double L3 = zeta * (zeta - 0.2) * (zeta - 0.3) / 0.016875;
    Block out{};
    for (int i = 0; i < kValues; ++i) out[i] = L0 * Q[i] + L1 * V1[i] + L2 * V2[i] + L3 * V3[i];
    return out;
}

PointResponse MakeResponse(const Block& b, double E, double nu, double fs, double fl) {
    PointResponse r;
    const double sx = b[SX], sy = b[SY], sz = b[SZ];
    r.epsX = (sx - nu * (sy + sz)) / E;
    r.epsY = (sy - nu * (sx + sz)) / E;
    r.epsZ = (sz - nu * (sx + sy)) / E;
    const double G = E / (2 * (1 + nu));
    r.gammaXY = b[TXY] / G;
    r.gammaXZ = b[TXZ] / G;
    r.gammaYZ = b[TYZ] / G;
    r.sigmaX = sx / fs;
    r.sigmaY = sy / fs;
    r.sigmaZ = sz / fs;
    r.tauXY = b[TXY] / fs;
    r.tauXZ = b[TXZ] / fs;
    r.tauYZ = b[TYZ] / fs;
    r.uX = b[UX] / fl;
    r.uY = b[UY] / fl;
    r.uZ = b[UZ] / fl;
    const Principal pr = PrincipalStresses(sx, sy, sz, b[TXY], b[TXZ], b[TYZ]);
    r.sigma1 = pr.s1 / fs;
    r.sigma2 = pr.s2 / fs;
    r.sigma3 = pr.s3 / fs;
    r.eps1 = (pr.s1 - nu * (pr.s2 + pr.s3)) / E;
    r.eps2 = (pr.s2 - nu * (pr.s1 + pr.s3)) / E;
    r.eps3 = (pr.s3 - nu * (pr.s1 + pr.s2)) / E;
    r.octNormal = (sx + sy + sz) / 3 / fs;
    const double d13 = pr.s1 - pr.s3, d12 = pr.s1 - pr.s2, d23 = pr.s2 - pr.s3;
    r.octShear = std::sqrt(d13 * d13 + d12 * d12 + d23 * d23) / 3 / fs;
    return r;
}

}  // namespace engine_detail

int SolveLinearElastic(const LoadSet& loads, const LayerList& layers, const PositionList& positions,
                       const DepthList& depths, ResponseGrid& results, bool metricUnits) {
    std::unique_ptr<Workspace> ws(new (std::nothrow) Workspace());
    if (!ws) return ErrNoMemory;

    const double fl = metricUnits ? kCmToInch : 1.0;
    const double fs = metricUnits ? kMpaToPsi : 1.0;
    Problem pb;
    ConvertProblem(loads, layers, fl, fs, pb);
    SetBandLimits(pb.n, ws->system);

    for (int j = 0; j < depths.count; ++j) {
        const double z = std::fabs(depths.z[j]) * fl;
        const double zeta = z / pb.a;
        const bool near = zeta < kNearSurfaceDepth;
        if (near && pb.Z[1] < kThinTopLayer && z > kThinLayerErrorDepth) return ErrThinTopLayer;

        int k = 1;
        const int passes = near ? 4 : 1;
        for (int q = 1; q <= passes; ++q) {
            Pass ps;
            ps.near = near;
            ps.v = near ? kNearPasses[q - 1] : zeta;
            if (near) {
                ps.k = 1;
            } else {
                ps.k = LayerOfDepth(pb, ps.v);
            }
            k = ps.k;
            if (int rc = RunPass(pb, ps, q, positions, fl, *ws); rc != 0) return rc;
        }

        for (int pi = 0; pi < positions.count; ++pi) {
            const auto& b = ws->blocks[pi];
            const Block vals = near ? NearSurfaceValues(pb, positions.point[pi].x * fl,
                                                        positions.point[pi].y * fl, z, zeta, b)
                                    : b[1];
            results.at[j][pi] = MakeResponse(vals, pb.E[k], pb.nu[k], fs, fl);
        }
    }
    return 0;
}
