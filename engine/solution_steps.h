#pragma once
// The steps of the layered solution that the plain solve and the lane kernel share, each defined
// once: the integration's node count and stopping rule, the rows of the boundary-condition
// system, its band and the part of its elimination that only the upper layers decide, layer k's
// constants, the node factors of the integrand, a node's contributions at a position and their
// sums. (The scalar pieces both solves share are in solution_parts.h.)
//
// The templates take V = double in the plain solve and a vector of lanes in the kernel (lane by
// lane + - * / and unary -, V::set(x)): every lane then performs the plain solve's operations in
// the plain solve's order, and so has its bits.
//
// Read inside the node kernels' instruction-set regions: no standard library, data types without
// code, and every function has internal linkage (an inline function compiled there for AVX-512
// could otherwise stand in for the baseline one).

namespace engine_detail {

// Hankel-integration nodes, l = 1 .. 500.
constexpr int kIntegrationNodes = 500;

// When the integration over the nodes stops, one position at a time: from node L0 down, each
// checked contribution of a node below its threshold counts one, any other resets the count, and
// the position stops when the count reaches the pass's limit. A near-surface pass checks four
// contributions per node (not the vertical normal and shear stress), any other pass six: about
// three negligible nodes either way.
struct StoppingRule {
    double stressNegligible;  // computation units (psi)
    double dispNegligible;    // computation units (inch)
    int nearChecks;
    int deepChecks;
};
constexpr StoppingRule kStoppingRule = {0.001, 1e-6, 12, 18};

// A pivot below this makes the system singular.
constexpr double kSingularPivot = 1e-300;

// A bond above this is full: the interface's horizontal displacements are equal.
constexpr double kFullBond = 0.99999;

// Layer k's constants at one node: the solution's A, B, C, D, the growing ones (A, C) scaled by
// F1 and the others by F2.
template <class V>
struct LayerConstants {
    V alpha, beta, gamma, delta;
};

// The factors of a node's integrand that do not depend on the position, each grouped exactly as
// the integrand groups it, so that computing them once per node keeps every bit.
template <class V>
struct NodeFactors {
    V m, Pw, Pwm, Pdw, twoNuM;
    V Us, Az, Ar, At, Atrz, Aw;
};

// The coefficients of one layer's unknowns A, B, C, D in one kind of boundary row.
template <class V>
struct RowPattern {
    V a, b, c, d;
};

// One node's contributions at a position, or their sums over the nodes: the vertical, radial and
// tangential stress, the shear stress on vertical planes, the radial and the vertical
// displacement, in load-centred polar axes.
template <class V>
struct Contributions {
    V Sz, Sr, St, Trz, U, W;
};

namespace {

template <class V>
[[gnu::always_inline]] inline V Splat(double x) {
    return V::set(x);
}
template <>
[[gnu::always_inline]] inline double Splat<double>(double x) {
    return x;
}

constexpr int ChecksToStop(const StoppingRule& rule, bool near) {
    return near ? rule.nearChecks : rule.deepChecks;
}

// The band of the n-layer system (rows and columns from 1; layer i owns columns 4i-3 .. 4i):
// the last row that can hold a nonzero in row r's pivot column, and the last column that can be
// nonzero in row r, pivoting included.
constexpr int BandLastRow(int n, int r) {
    const int b = (r - 1) / 4;
    return b <= n - 2 ? 4 * b + 6 : 4 * n;
}
constexpr int BandLastCol(int n, int r) {
    const int b = (r - 1) / 4;
    return b <= n - 2 ? 4 * b + 8 : 4 * n;
}

// The first SharedSteps(n) elimination steps read and write only rows 1 .. SharedRows(n), which
// the layers above the bottom one fill (n >= 3): their outcome is the same whatever the bottom
// layer. After them, row r is read from column FirstKeptColumn(n, r) on.
constexpr int SharedSteps(int n) { return 4 * n - 8; }
constexpr int SharedRows(int n) { return 4 * n - 6; }
constexpr int FirstKeptColumn(int n, int r) {
    return r <= SharedSteps(n) ? r + 1 : SharedSteps(n) + 1;
}
static_assert(BandLastRow(3, SharedSteps(3)) <= SharedRows(3) &&
              BandLastRow(12, SharedSteps(12)) <= SharedRows(12));

// Values in the saved state after the shared steps: the kept columns of rows 1 .. SharedRows(n),
// their right-hand sides, and the group's failure flag.
constexpr int SavedEliminationValues(int n) {
    int values = SharedRows(n) + 1;
    for (int r = 1; r <= SharedRows(n); ++r) values += 4 * n - FirstKeptColumn(n, r) + 1;
    return values;
}

// The row patterns of a layer with Poisson's ratio nu at mu = m z of the row's interface.
template <class V>
[[gnu::always_inline]] inline RowPattern<V> NormalStress(double nu, V mu) {
    const V one = Splat<V>(1.0), k = Splat<V>(1 - 2 * nu);
    return {one, one, -(k - mu), k + mu};
}
template <class V>
[[gnu::always_inline]] inline RowPattern<V> ShearStress(double nu, V mu) {
    const V k = Splat<V>(2 * nu);
    return {Splat<V>(1.0), Splat<V>(-1.0), k + mu, k - mu};
}
template <class V>
[[gnu::always_inline]] inline RowPattern<V> VerticalDisp(double nu, V mu) {
    const V k = Splat<V>(2 - 4 * nu);
    return {Splat<V>(1.0), Splat<V>(-1.0), -(k - mu), -(k + mu)};
}
template <class V>
[[gnu::always_inline]] inline RowPattern<V> HorizontalDisp(V mu) {
    const V one = Splat<V>(1.0);
    return {one, one, one + mu, -(one - mu)};
}

// Sets factor x pattern in the columns of `layer` of `row`, the growth factor on B and D. No cell
// is set twice, so setting 0 + x is what adding x into a cleared matrix gives: a build need not
// clear the cells it sets.
template <class V, class Cell>
[[gnu::always_inline]] inline void Put(Cell& at, int row, int layer, const RowPattern<V>& p,
                                       V factor, V growth) {
    const V zero = Splat<V>(0.0);
    const int c = 4 * layer - 3;
    at(row, c) = zero + factor * p.a;
    at(row, c + 1) = zero + factor * p.b * growth;
    at(row, c + 2) = zero + factor * p.c;
    at(row, c + 3) = zero + factor * p.d * growth;
}

// Sets the nonzero cells of the n-layer system at node parameter m through at(row, col), a V&:
// the surface rows 1 and 2, the four rows 4i-1 .. 4i+2 of each interface i from firstInterface
// on, and the bottom rows 4n-1 and 4n. A firstInterface above 1 leaves out the surface rows too.
// Z (from 0), E, nu and H (bonds) are indexed from 1; X(i) is layer i's growth factor; a is the
// contact radius (partial bonds only).
template <class V, class Growth, class Cell>
[[gnu::always_inline]] inline void BuildLayerRows(int n, const double* Z, double a, const double* E,
                                                  const double* nu, const double* H, V m,
                                                  const Growth& X, Cell& at,
                                                  int firstInterface = 1) {
    const V one = Splat<V>(1.0), minusOne = Splat<V>(-1.0), zero = Splat<V>(0.0);
    if (firstInterface <= 1) {
        // Surface: no normal stress beyond the load, no shear.
        Put(at, 1, 1, NormalStress(nu[1], zero), m, X(1));
        Put(at, 2, 1, ShearStress(nu[1], zero), one, X(1));
    }
    for (int i = firstInterface; i <= n - 1; ++i) {
        // Continuity of normal and shear stress and of the displacements across interface i.
        const V mu = m * Splat<V>(Z[i]);
        const V Xb = X(i + 1);
        const double ci = (1 + nu[i]) / E[i];
        const double cb = (1 + nu[i + 1]) / E[i + 1];
        Put(at, 4 * i - 1, i, NormalStress(nu[i], mu), one, one);
        Put(at, 4 * i - 1, i + 1, NormalStress(nu[i + 1], mu), minusOne, Xb);
        Put(at, 4 * i, i, ShearStress(nu[i], mu), one, one);
        Put(at, 4 * i, i + 1, ShearStress(nu[i + 1], mu), minusOne, Xb);
        Put(at, 4 * i + 1, i, VerticalDisp(nu[i], mu), one, one);
        Put(at, 4 * i + 1, i + 1, VerticalDisp(nu[i + 1], mu), Splat<V>(-(cb / ci)), Xb);
        if (H[i] > kFullBond) {
            Put(at, 4 * i + 2, i, HorizontalDisp(mu), Splat<V>(ci), one);
            Put(at, 4 * i + 2, i + 1, HorizontalDisp(mu), Splat<V>(-cb), Xb);
        } else {
            // Partial bond: interface shear proportional to the horizontal slip.
            const V slip = Splat<V>(1 - H[i]) * m / Splat<V>(a);
            const RowPattern<V> v = HorizontalDisp(mu);
            const RowPattern<V> t = ShearStress(nu[i], mu);
            const V hc = Splat<V>(H[i] * ci);
            const int c = 4 * i - 3;
            at(4 * i + 2, c) = hc * v.a + slip * t.a;
            at(4 * i + 2, c + 1) = hc * v.b + slip * t.b;
            at(4 * i + 2, c + 2) = hc * v.c + slip * t.c;
            at(4 * i + 2, c + 3) = hc * v.d + slip * t.d;
            Put(at, 4 * i + 2, i + 1, HorizontalDisp(mu), Splat<V>(-(H[i] * cb)), Xb);
        }
    }
    // Bottom layer: the growing terms A and C vanish.
    at(4 * n - 1, 4 * n - 3) = one;
    at(4 * n, 4 * n - 1) = one;
}

// Layer k's constants from the solution x(column); in the bottom layer the growing terms vanish.
template <class V, class Solution>
[[gnu::always_inline]] inline LayerConstants<V> ConstantsOfLayer(const Solution& x, int k,
                                                                 bool bottom, V F1, V F2) {
    const V zero = Splat<V>(0.0);
    const int c = 4 * k - 3;
    return {bottom ? zero : x(c) * F1, x(c + 1) * F2, bottom ? zero : x(c + 2) * F1, x(c + 3) * F2};
}

// The node factors at node parameter m (t = lam, weight w) of a pass with pressure terms P and
// Pd whose layer has Poisson's ratio nu.
template <class V>
[[gnu::always_inline]] inline NodeFactors<V> NodeFactorsOf(const LayerConstants<V>& lc, V m, V lam,
                                                           V w, double P, double Pd, double nu) {
    const V one = Splat<V>(1.0);
    const V al = lc.alpha, be = lc.beta, ga = lc.gamma, de = lc.delta;
    const V apb = al + be, amb = al - be;
    const V oneMinus2Nu = Splat<V>(1 - 2 * nu), onePlus2Nu = Splat<V>(1 + 2 * nu);
    const V twoNu = Splat<V>(2 * nu), twoMinus4Nu = Splat<V>(2 - 4 * nu);
    NodeFactors<V> f;
    f.m = m;
    f.Pw = Splat<V>(P) * w;
    f.Pwm = f.Pw * m;
    f.Pdw = Splat<V>(Pd) * w;
    f.twoNuM = twoNu * m;
    f.Us = apb + (one + lam) * ga - (one - lam) * de;
    f.Az = apb - (oneMinus2Nu - lam) * ga + (oneMinus2Nu + lam) * de;
    f.Ar = apb + (onePlus2Nu + lam) * ga - (onePlus2Nu - lam) * de;
    f.At = ga - de;
    f.Atrz = amb + (twoNu + lam) * ga + (twoNu - lam) * de;
    f.Aw = amb - (twoMinus4Nu - lam) * ga - (twoMinus4Nu + lam) * de;
    return f;
}

// A node's contributions at a position: its factors, one value for every lane, with the
// position's kernels K0 = J0(m rho) J1(m), K1 = J1(m rho) J1(m) and K1rho = K1 / rho. Without
// `normal` the vertical normal and shear stress are left at 0 (nobody reads them).
template <class V>
[[gnu::always_inline]] inline Contributions<V> ContributionsOf(const NodeFactors<double>& f, V K0,
                                                               V K1, V K1rho, bool normal) {
    Contributions<V> d;
    const V Us = Splat<V>(f.Us), Pw = Splat<V>(f.Pw);
    d.Sr = Pw * (Splat<V>(f.m) * K0 * Splat<V>(f.Ar) - Us * K1rho);
    d.St = Pw * (Splat<V>(f.twoNuM) * K0 * Splat<V>(f.At) + Us * K1rho);
    d.U = Splat<V>(f.Pdw * f.Us) * K1;
    d.W = Splat<V>(f.Pdw) * K0 * Splat<V>(f.Aw);
    if (normal) {
        const V Pwm = Splat<V>(f.Pwm);
        d.Sz = Pwm * K0 * Splat<V>(f.Az);
        d.Trz = Pwm * K1 * Splat<V>(f.Atrz);
    } else {
        d.Sz = d.Trz = Splat<V>(0.0);
    }
    return d;
}

// Adds a node's contributions into the sums with the integrals' signs; keep(old, updated) gives
// each lane's new sum (a stopped lane keeps its old one).
template <class V, class Keep>
[[gnu::always_inline]] inline void Accumulate(Contributions<V>& s, const Contributions<V>& d,
                                              bool normal, const Keep& keep) {
    if (normal) {
        s.Sz = keep(s.Sz, s.Sz + d.Sz);
        s.Trz = keep(s.Trz, s.Trz - d.Trz);
    }
    s.Sr = keep(s.Sr, s.Sr - d.Sr);
    s.St = keep(s.St, s.St - d.St);
    s.U = keep(s.U, s.U + d.U);
    s.W = keep(s.W, s.W - d.W);
}

// The stopping rule's checks of one node in their order: tally(contribution, threshold) for
// each checked contribution (see StoppingRule).
template <class V, class Tally>
[[gnu::always_inline]] inline void CheckNegligible(const Contributions<V>& d, bool near,
                                                   V stressNegligible, V dispNegligible,
                                                   const Tally& tally) {
    if (!near) tally(d.Sz, stressNegligible);
    tally(d.Sr, stressNegligible);
    tally(d.St, stressNegligible);
    if (!near) tally(d.Trz, stressNegligible);
    tally(d.W, dispNegligible);
    tally(d.U, dispNegligible);
}

}  // namespace
}  // namespace engine_detail
