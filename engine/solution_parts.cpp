/*
 * Converts a layered-elastic problem into inches and psi on the way in and turns computed point
 * values back into the caller's units on the way out. Between the two, SolveDepths picks each
 * pass's layer through LayerOfDepth and replaces the integrals near the surface with an
 * extrapolated block. The Problem is the shared state, so it has to be converted first.
 */
#include "engine/solution_parts.h"

#include "engine/principal.h"

namespace engine_detail {

Problem ConvertProblem(const LoadSet& loads, const LayerList& layers, bool metricUnits) {
    Problem pb;
    pb.fl = metricUnits ? kCmToInch : 1.0;
    pb.fs = metricUnits ? kMpaToPsi : 1.0;
    const double fl = pb.fl, fs = pb.fs;
    pb.n = layers.count;
    pb.a = loads.radius * fl;
    pb.p = loads.pressure * fs;
    pb.Z[0] = 0;
    for (int i = 1; i <= pb.n; ++i) {
        const ElasticLayer& L = layers.layer[i - 1];
        // Depths are in contact radii, so pb.a must be set and nonzero: thickness 20 over radius
        // 10 adds 2.0 in either unit system.
        pb.Z[i] = pb.Z[i - 1] + L.thickness * fl / pb.a;
        pb.E[i] = L.modulus * fs;
        pb.nu[i] = L.poisson;
        pb.H[i] = L.bond;
    }
    // Overwrites the loop's value, so the bottom thickness has no effect and LayerOfDepth falls
    // through to n.
    pb.Z[pb.n] = pb.Z[pb.n - 1];  // the bottom layer is semi-infinite
    pb.loads = loads.count;
    for (int li = 0; li < loads.count; ++li) {
        pb.lx[li] = loads.load[li].x * fl;
        pb.ly[li] = loads.load[li].y * fl;
    }
    return pb;
}

int LayerOfDepth(const Problem& pb, double v) {
    for (int i = 1; i <= pb.n; ++i)
        if (pb.Z[i] > v) return i;
    return pb.n;  // on an interface the point belongs to the layer below
}

Block NearSurfaceValues(const Problem& pb, double x, double y, double z, double zeta,
                        const std::array<Block, 5>& b) {
    const Block &V1 = b[1], &V2 = b[2], &V3 = b[3], &V4 = b[4];
    Block Q{};
    // Cubic through the passes at 0.2, 0.3, 0.45 and 0.675, evaluated at depth 0; the weights sum
    // to 1, so a constant is kept.
    for (int i : {SX, SY, TXY, UZ, UX, UY})
        Q[i] = 7.67368421 * V1[i] - 10.8 * V2[i] + 4.8 * V3[i] - 0.67368421 * V4[i];
    // The remaining three stresses come from the surface boundary conditions, because passes may
    // leave them at 0.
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
        // Exactly on the rim the stress is the mean of p inside and 0 outside.
        if (r == pb.a) {
            Q[SZ] = pb.p / 2;
            break;
        }
    }
    if (!CarriedBackByCubic(pb, z)) return Q;
    // Lagrange weights for nodes 0, 0.2, 0.3 and 0.45; V4 enters only through Q.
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
    // Strains need no conversion, as stresses and E are both still in psi.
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
    // For principal stresses 3, 0, 0 this is sqrt(18) / 3, about 1.414.
    r.octShear = std::sqrt(d13 * d13 + d12 * d12 + d23 * d23) / 3 / fs;
    return r;
}

}  // namespace engine_detail
