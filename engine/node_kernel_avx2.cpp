// Four nodes per call in the lanes of AVX2 registers (no FMA: products are rounded apart).
#include <immintrin.h>

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif

namespace {

struct M4 {
    __m256d m;
    static M4 none() { return {_mm256_setzero_pd()}; }
    static M4 firstLanes(int k) {
        const __m256d index = _mm256_set_pd(3, 2, 1, 0);
        return {_mm256_cmp_pd(index, _mm256_set1_pd(k), _CMP_LT_OQ)};
    }
    bool any() const { return _mm256_movemask_pd(m) != 0; }
    unsigned bits() const { return static_cast<unsigned>(_mm256_movemask_pd(m)); }
};
inline M4 operator|(M4 a, M4 b) { return {_mm256_or_pd(a.m, b.m)}; }
inline M4 operator&(M4 a, M4 b) { return {_mm256_and_pd(a.m, b.m)}; }

struct V4 {
    __m256d v;
    static constexpr int kLanes = 4;
    static V4 load(const double* p) { return {_mm256_loadu_pd(p)}; }
    static V4 set(double x) { return {_mm256_set1_pd(x)}; }
    void store(double* p) const { _mm256_storeu_pd(p, v); }
};
inline V4 operator+(V4 a, V4 b) { return {_mm256_add_pd(a.v, b.v)}; }
inline V4 operator-(V4 a, V4 b) { return {_mm256_sub_pd(a.v, b.v)}; }
inline V4 operator*(V4 a, V4 b) { return {_mm256_mul_pd(a.v, b.v)}; }
inline V4 operator/(V4 a, V4 b) { return {_mm256_div_pd(a.v, b.v)}; }
inline V4 operator-(V4 a) { return {_mm256_xor_pd(a.v, _mm256_set1_pd(-0.0))}; }
inline V4 vabs(V4 a) { return {_mm256_andnot_pd(_mm256_set1_pd(-0.0), a.v)}; }
inline M4 greater(V4 a, V4 b) { return {_mm256_cmp_pd(a.v, b.v, _CMP_GT_OQ)}; }
inline M4 less(V4 a, V4 b) { return {_mm256_cmp_pd(a.v, b.v, _CMP_LT_OQ)}; }
inline M4 equal(V4 a, V4 b) { return {_mm256_cmp_pd(a.v, b.v, _CMP_EQ_OQ)}; }
inline V4 select(M4 m, V4 ifTrue, V4 ifFalse) {
    return {_mm256_blendv_pd(ifFalse.v, ifTrue.v, m.m)};
}
inline M4 notFinite(V4 a) {
    return {_mm256_cmp_pd(vabs(a).v, _mm256_set1_pd(__builtin_inf()), _CMP_NLT_UQ)};
}
inline V4 finiteOrZero(V4 a) {
    const __m256d finite = _mm256_cmp_pd(vabs(a).v, _mm256_set1_pd(__builtin_inf()), _CMP_LT_OQ);
    return {_mm256_and_pd(a.v, finite)};
}

}  // namespace

#include "engine/node_kernel.h"

namespace engine_kernel {

int RunPassAvx2(const PassInput& in, NodeTerms& terms, PassSums& out) {
    return RunPass<V4, M4, V4, M4>(in, terms, out);
}

}  // namespace engine_kernel

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
