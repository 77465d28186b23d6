#pragma once
// One pass of the layered solution with several lanes at once, for a vector type V (mask M):
// the node systems one node per lane, then the integration one position per lane. The rows, the
// node factors and the integrand's steps are the plain solve's own templates (solution_steps.h);
// the elimination is SolveBandedSystem's, step for step. Every lane performs exactly the
// operations, in exactly the order, of the plain solve, so its bits equal the scalar result:
// pivoting and stopping are per lane through selects.
//
// Included only by the node-kernel translation units, after V and M are defined, inside the
// target region of their instruction set. No standard library code may be instantiated here
// (it would be compiled for that instruction set), and everything has internal linkage.

#include "engine/node_kernel_args.h"

namespace engine_kernel {
namespace {

using namespace engine_detail;

// Two groups of lanes handled as one, every operation issued for both halves side by side. The
// path without AVX solves its nodes two at a time this way: the compiler pairs them in SSE2
// registers. (For AVX2 and AVX-512 it was slower: twice the registers.)
template <class M>
struct TwinMask {
    M lo, hi;
    static TwinMask none() { return {M::none(), M::none()}; }
    bool any() const { return lo.any() || hi.any(); }
};
template <class M>
TwinMask<M> operator|(TwinMask<M> a, TwinMask<M> b) {
    return {a.lo | b.lo, a.hi | b.hi};
}
template <class M>
TwinMask<M> operator&(TwinMask<M> a, TwinMask<M> b) {
    return {a.lo & b.lo, a.hi & b.hi};
}

template <class V>
struct Twin {
    V lo, hi;
    static constexpr int kLanes = 2 * V::kLanes;
    static Twin load(const double* p) { return {V::load(p), V::load(p + V::kLanes)}; }
    static Twin set(double x) { return {V::set(x), V::set(x)}; }
    void store(double* p) const {
        lo.store(p);
        hi.store(p + V::kLanes);
    }
};
template <class V>
Twin<V> operator+(Twin<V> a, Twin<V> b) {
    return {a.lo + b.lo, a.hi + b.hi};
}
template <class V>
Twin<V> operator-(Twin<V> a, Twin<V> b) {
    return {a.lo - b.lo, a.hi - b.hi};
}
template <class V>
Twin<V> operator*(Twin<V> a, Twin<V> b) {
    return {a.lo * b.lo, a.hi * b.hi};
}
template <class V>
Twin<V> operator/(Twin<V> a, Twin<V> b) {
    return {a.lo / b.lo, a.hi / b.hi};
}
template <class V>
Twin<V> operator-(Twin<V> a) {
    return {-a.lo, -a.hi};
}
template <class V>
Twin<V> vabs(Twin<V> a) {
    return {vabs(a.lo), vabs(a.hi)};
}
template <class V>
auto greater(Twin<V> a, Twin<V> b) {
    return TwinMask<decltype(greater(a.lo, b.lo))>{greater(a.lo, b.lo), greater(a.hi, b.hi)};
}
template <class V>
auto less(Twin<V> a, Twin<V> b) {
    return TwinMask<decltype(less(a.lo, b.lo))>{less(a.lo, b.lo), less(a.hi, b.hi)};
}
template <class V>
auto equal(Twin<V> a, Twin<V> b) {
    return TwinMask<decltype(equal(a.lo, b.lo))>{equal(a.lo, b.lo), equal(a.hi, b.hi)};
}
template <class V>
auto notFinite(Twin<V> a) {
    return TwinMask<decltype(notFinite(a.lo))>{notFinite(a.lo), notFinite(a.hi)};
}
template <class V, class M>
Twin<V> select(TwinMask<M> m, Twin<V> ifTrue, Twin<V> ifFalse) {
    return {select(m.lo, ifTrue.lo, ifFalse.lo), select(m.hi, ifTrue.hi, ifFalse.hi)};
}
template <class V>
Twin<V> finiteOrZero(Twin<V> a) {
    return {finiteOrZero(a.lo), finiteOrZero(a.hi)};
}

// The failed flags of a group's lanes, lane by lane.
template <class M>
void StoreFlags(M m, int lanes, unsigned char* out) {
    const unsigned bits = m.bits();
    for (int j = 0; j < lanes; ++j) out[j] = static_cast<unsigned char>((bits >> j) & 1u);
}
template <class M>
void StoreFlags(TwinMask<M> m, int lanes, unsigned char* out) {
    StoreFlags(m.lo, lanes / 2, out);
    StoreFlags(m.hi, lanes / 2, out + lanes / 2);
}

// Calls f(Index<i>) for i = First .. Last (ForEachDown: from First down to Last), each call with
// its index as a constant.
template <int I>
struct Index {
    constexpr operator int() const { return I; }
};
template <int First, int Last, class F>
[[gnu::always_inline]] inline void ForEach(F& f) {
    if constexpr (First <= Last) {
        f(Index<First>{});
        ForEach<First + 1, Last>(f);
    }
}
template <int First, int Last, class F>
[[gnu::always_inline]] inline void ForEachDown(F& f) {
    if constexpr (First >= Last) {
        f(Index<First>{});
        ForEachDown<First - 1, Last>(f);
    }
}

template <class V>
struct GroupScratch {
    V entry[kKernelMaxEquations * kKernelMaxEquations];
    V rhs[kKernelMaxEquations + 1];
};

// The state of one node group after the shared elimination steps (see SharedSteps), kept
// between solves that differ only in the bottom layer: for rows 1 .. SharedRows(n), one after the
// other, their columns from FirstKeptColumn on; then their right-hand sides; then the group's
// failure flag (1 in a lane whose pivot was singular).
template <class V>
struct SavedElimination {
    V* values = nullptr;  // null: nothing saved for this group
    int n = 0;

    V* row(int r) const {
        V* p = values;
        for (int q = 1; q < r; ++q) p += 4 * n - FirstKeptColumn(n, q) + 1;
        return p;
    }
    V* rhs() const { return row(SharedRows(n) + 1); }  // rhs()[r - 1]: row r
};

// One step of the elimination, as SolveBandedSystem's step i, lane by lane: each lane takes the
// pivot of its own column (selects in place of the row swap), and a lane whose pivot is
// singular is flagged in `failed` and carried on, where the scalar solve stops.
template <class V, class M, class Cell>
[[gnu::always_inline]] inline void EliminationStep(Cell& at, V* R, int n, int i, M& failed) {
    V best = vabs(at(i, i));
    V p = V::set(i);
    const int lastRow = BandLastRow(n, i);
    for (int r = i + 1; r <= lastRow; ++r) {
        const V v = vabs(at(r, i));
        const M bigger = greater(v, best);  // a NaN never wins
        best = select(bigger, v, best);
        p = select(bigger, V::set(r), p);
    }
    failed = failed | less(best, V::set(kSingularPivot));
    for (int r = i + 1; r <= lastRow; ++r) {
        const M here = equal(p, V::set(r));
        if (!here.any()) continue;
        const int lastCol = BandLastCol(n, r);
        for (int c = i; c <= lastCol; ++c) {
            const V a = at(i, c), b = at(r, c);
            at(i, c) = select(here, b, a);
            at(r, c) = select(here, a, b);
        }
        const V a = R[i], b = R[r];
        R[i] = select(here, b, a);
        R[r] = select(here, a, b);
    }
    const V pivot = at(i, i);
    const int lastColI = BandLastCol(n, i);
    for (int c = i + 1; c <= lastColI; ++c) at(i, c) = at(i, c) / pivot;
    R[i] = R[i] / pivot;
    for (int k = i + 1; k <= lastRow; ++k) {
        const V f = at(k, i);
        const int last = BandLastCol(n, k);
        for (int c = i + 1; c <= last; ++c) at(k, c) = at(k, c) - f * at(i, c);
        R[k] = R[k] - f * R[i];
    }
}

// Row i of the back substitution, as SolveBandedSystem's: x = rhs minus the solved unknowns
// R[c] times right[c - i - 1], the row's entry of column c (c = i + 1 .. size).
template <class V>
[[gnu::always_inline]] inline V BackSubstitution(V rhs, const V* right, const V* R, int i,
                                                 int size) {
    V x = rhs;
    for (int c = i + 1; c <= size; ++c) x = x - R[c] * right[c - i - 1];
    // A non-finite running value never returns to finite: only then is the chain redone with
    // the non-finite values reset to 0 (the finite lanes repeat their own values).
    if (notFinite(x).any()) {
        x = rhs;
        for (int c = i + 1; c <= size; ++c) x = finiteOrZero(x - R[c] * right[c - i - 1]);
    }
    return x;
}

// Solves nodes u0 .. u0 + lanes - 1, as BuildLayerMatrix and SolveBandedSystem solve one node,
// and stores their factors. N > 0: the layer count known when compiling (loops of fixed length,
// every step written out); N = 0: in.n.
template <class V, class M, int N>
void SolveNodeGroup(const PassInput& in, NodeTerms& out, int u0) {
    auto& S = *static_cast<GroupScratch<V>*>(out.scratch);
    const int n = N > 0 ? N : in.n;
    const int size = 4 * n;
    V* A = S.entry;
    V* R = S.rhs;
    auto at = [=](int row, int col) -> V& { return A[(row - 1) * size + (col - 1)]; };
    const V m = V::load(in.m + u0);
    const V zero = V::set(0.0);
    const V one = V::set(1.0);

    // A group whose saved state belongs to the same upper layers (only the bottom layer differs
    // from the solve that saved it) resumes after the shared steps; any other saves it there.
    const int shared = SharedSteps(n), sharedRows = SharedRows(n);
    SavedElimination<V> saved;
    bool resumed = false;
    if (out.memo && n >= 3) {
        const int g = u0 / V::kLanes;
        saved.values = reinterpret_cast<V*>(static_cast<char*>(out.memo) +
                                            static_cast<long>(g) * out.memoEntryBytes);
        saved.n = n;
        resumed = out.memoStamp[g] == out.memoGeneration;
    }

    // The build sets every cell it builds (see Put), so unlike BuildLayerMatrix nothing is
    // cleared first but the fill-in: the cells the elimination writes and the build does not,
    // from the cache's list (below the shared rows only, when resuming). Cells neither writes
    // stay 0 from the scratch's first clearing.
    if (resumed) {
        for (int e = 0; e < in.zeroedLowerCount; ++e) A[in.zeroedLower[e]] = zero;
    } else {
        for (int e = 0; e < in.zeroedCount; ++e) A[in.zeroed[e]] = zero;
    }
    for (int r = 0; r <= size; ++r) R[r] = zero;
    R[1] = one;
    // Interface i fills rows 4i-1 .. 4i+2, all but the last interface's within the shared rows:
    // a resumed group builds only those and the bottom's.
    auto growth = [&in, u0](int i) { return V::load(in.X[i] + u0); };
    BuildLayerRows(n, in.Z, in.a, in.E, in.nu, in.H, m, growth, at, resumed ? n - 1 : 1);

    M failed = M::none();
    int firstStep = 1;
    const V* savedRhs = saved.values ? saved.rhs() : nullptr;
    if (resumed) {
        // Rows 1 .. shared are final after the shared steps: the back substitution reads them
        // where they are saved. The others are read again.
        for (int r = shared + 1; r <= sharedRows; ++r) {
            const V* p = saved.row(r);
            for (int c = FirstKeptColumn(n, r); c <= size; ++c) at(r, c) = *p++;
            R[r] = savedRhs[r - 1];
        }
        failed = equal(savedRhs[sharedRows], one);
        firstStep = shared + 1;
    }
    auto step = [&](auto stepIndex) {
        const int i = stepIndex;
        if (i < firstStep) return;
        if (saved.values && !resumed && i == shared + 1) {
            V* p = saved.values;
            for (int r = 1; r <= sharedRows; ++r)
                for (int c = FirstKeptColumn(n, r); c <= size; ++c) *p++ = at(r, c);
            for (int r = 1; r <= sharedRows; ++r) *p++ = R[r];
            *p = select(failed, one, zero);
            out.memoStamp[u0 / V::kLanes] = out.memoGeneration;
        }
        EliminationStep(at, R, n, i, failed);
    };
    auto back = [&](auto rowIndex) {
        const int i = rowIndex;
        if (resumed && i <= shared)
            R[i] = BackSubstitution(savedRhs[i - 1], saved.row(i), R, i, size);
        else
            R[i] = BackSubstitution(R[i], &A[(i - 1) * size + i], R, i, size);
    };
    if constexpr (N > 0) {
        ForEach<1, 4 * N - 1>(step);
    } else {
        for (int i = 1; i <= size - 1; ++i) step(i);
    }
    failed = failed | less(vabs(at(size, size)), V::set(kSingularPivot));
    R[size] = R[size] / at(size, size);
    if constexpr (N > 0) {
        ForEachDown<4 * N - 1, 1>(back);
    } else {
        for (int i = size - 1; i >= 1; --i) back(i);
    }

    // Layer k's constants, then the node factors of the integrand, as the plain pass has them
    // (the vertical normal and shear stress factors only when a pass reads them).
    const LayerConstants<V> lc = ConstantsOfLayer([R](int c) { return R[c]; }, in.k, in.bottom,
                                                  V::load(in.F1 + u0), V::load(in.F2 + u0));
    const NodeFactors<V> f =
        NodeFactorsOf(lc, m, V::load(in.t + u0), V::load(in.w + u0), in.P, in.Pd, in.nuk);
    f.Pw.store(out.Pw + u0);
    f.Pwm.store(out.Pwm + u0);
    f.Pdw.store(out.Pdw + u0);
    f.twoNuM.store(out.twoNuM + u0);
    f.Us.store(out.Us + u0);
    if (in.normal) {
        f.Az.store(out.Az + u0);
        f.Atrz.store(out.Atrz + u0);
    }
    f.Ar.store(out.Ar + u0);
    f.At.store(out.At + u0);
    f.Aw.store(out.Aw + u0);
    StoreFlags(failed, V::kLanes, out.failed + u0);
}

// Node u's factors as the integration reads them: those of the vertical normal and shear stress
// only where the pass reads them (SolveNodeGroup stores them only then).
template <bool Normal>
[[gnu::always_inline]] inline NodeFactors<double> FactorsOfNode(const PassInput& in,
                                                                const NodeTerms& nt, int u) {
    NodeFactors<double> f = {in.m[u], nt.Pw[u], 0,        nt.Pdw[u], nt.twoNuM[u], nt.Us[u],
                             0,       nt.Ar[u], nt.At[u], 0,         nt.Aw[u]};
    if (Normal) {
        f.Pwm = nt.Pwm[u];
        f.Az = nt.Az[u];
        f.Atrz = nt.Atrz[u];
    }
    return f;
}

// The integration of positions p0 .. p0 + lanes - 1 (those below in.positions) under load li;
// the nodes it reaches are solved S::kLanes at a time. Normal: in.normal, known when compiling.
template <class V, class M, class S, class SM, int N, bool Normal>
int IntegrateGroup(const PassInput& in, NodeTerms& nt, int li, int p0,
                   Contributions<double>* sums) {
    const int lanes = V::kLanes;
    const int total = kIntegrationNodes;
    const V zero = V::set(0.0);
    const V oneV = V::set(1.0);
    const V stressLimit = V::set(in.rule.stressNegligible);
    const V dispLimit = V::set(in.rule.dispNegligible);
    const V limit = V::set(ChecksToStop(in.rule, in.near));
    M active = M::firstLanes(in.positions - p0);
    Contributions<V> sum = {zero, zero, zero, zero, zero, zero};
    V c = zero;  // negligible checks in a row
    const int stride = in.stride;
    const double* K0s = in.K0 + li * kKernelPaddedNodes * stride + p0;
    const double* K1s = in.K1 + li * kKernelPaddedNodes * stride + p0;
    const double* K1rhos = in.K1rho + li * kKernelPaddedNodes * stride + p0;
    for (int l = total; l >= 1; --l) {
        const int u = total - l;
        while (u >= nt.filled) {
            SolveNodeGroup<S, SM, N>(in, nt, nt.filled);
            nt.filled += S::kLanes;
        }
        if (nt.failed[u]) return kKernelSingular;
        const V K0 = V::load(K0s + u * stride);
        const V K1 = V::load(K1s + u * stride);
        const V K1rho = V::load(K1rhos + u * stride);
        const Contributions<V> d =
            ContributionsOf(FactorsOfNode<Normal>(in, nt, u), K0, K1, K1rho, Normal);
        Accumulate(sum, d, Normal,
                   [active](V old, V updated) { return select(active, updated, old); });
        if (l <= in.L0) {
            CheckNegligible(d, in.near, stressLimit, dispLimit, [&c, zero, oneV](V v, V threshold) {
                c = select(less(vabs(v), threshold), c + oneV, zero);
            });
            active = active & less(c, limit);
            if (!active.any()) break;
        }
    }
    double Sz[kKernelMaxLanes], Sr[kKernelMaxLanes], St[kKernelMaxLanes];
    double Trz[kKernelMaxLanes], U[kKernelMaxLanes], W[kKernelMaxLanes];
    sum.Sz.store(Sz);
    sum.Sr.store(Sr);
    sum.St.store(St);
    sum.Trz.store(Trz);
    sum.U.store(U);
    sum.W.store(W);
    for (int j = 0; j < lanes && p0 + j < in.positions; ++j)
        sums[li * in.stride + p0 + j] = {Sz[j], Sr[j], St[j], Trz[j], U[j], W[j]};
    return 0;
}

template <class V, class M, class S, class SM, int N>
int RunPassN(const PassInput& in, NodeTerms& nt, PassSums& out) {
    const int n = N > 0 ? N : in.n;
    auto& scratch = *static_cast<GroupScratch<S>*>(nt.scratch);
    if (nt.scratchSize != 4 * n) {
        // Entries outside every written range are read as zeros by the back substitution.
        for (int e = 0; e < kKernelMaxEquations * kKernelMaxEquations; ++e)
            scratch.entry[e] = S::set(0.0);
        nt.scratchSize = 4 * n;
    }
    for (int li = 0; li < in.loads; ++li)
        for (int p0 = 0; p0 < in.positions; p0 += V::kLanes) {
            const int rc = in.normal
                               ? IntegrateGroup<V, M, S, SM, N, true>(in, nt, li, p0, out.sums)
                               : IntegrateGroup<V, M, S, SM, N, false>(in, nt, li, p0, out.sums);
            if (rc != 0) return rc;
        }
    return 0;
}

// Integration V::kLanes positions at a time, node systems S::kLanes nodes at a time.
template <class V, class M, class S, class SM>
int RunPass(const PassInput& in, NodeTerms& nt, PassSums& out) {
    switch (in.n) {
        case 1:
            return RunPassN<V, M, S, SM, 1>(in, nt, out);
        case 2:
            return RunPassN<V, M, S, SM, 2>(in, nt, out);
        case 3:
            return RunPassN<V, M, S, SM, 3>(in, nt, out);
        case 4:
            return RunPassN<V, M, S, SM, 4>(in, nt, out);
        case 5:
            return RunPassN<V, M, S, SM, 5>(in, nt, out);
        case 6:
            return RunPassN<V, M, S, SM, 6>(in, nt, out);
        default:
            return RunPassN<V, M, S, SM, 0>(in, nt, out);
    }
}

}  // namespace
}  // namespace engine_kernel
