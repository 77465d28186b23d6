// Eight nodes per call in the lanes of AVX-512 registers (no FMA: products are rounded apart).
#include <immintrin.h>

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx512f"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx512f")
#endif

namespace {

struct M8 {
    __mmask8 m;
    static M8 none() { return {0}; }
    static M8 firstLanes(int k) {
        return {static_cast<__mmask8>(k >= 8 ? 0xff : k <= 0 ? 0 : (1u << k) - 1)};
    }
    bool any() const { return m != 0; }
    unsigned bits() const { return m; }
};
inline M8 operator|(M8 a, M8 b) { return {static_cast<__mmask8>(a.m | b.m)}; }
inline M8 operator&(M8 a, M8 b) { return {static_cast<__mmask8>(a.m & b.m)}; }

struct V8 {
    __m512d v;
    static constexpr int kLanes = 8;
    static V8 load(const double* p) { return {_mm512_loadu_pd(p)}; }
    static V8 set(double x) { return {_mm512_set1_pd(x)}; }
    void store(double* p) const { _mm512_storeu_pd(p, v); }
};
inline V8 operator+(V8 a, V8 b) { return {_mm512_add_pd(a.v, b.v)}; }
inline V8 operator-(V8 a, V8 b) { return {_mm512_sub_pd(a.v, b.v)}; }
inline V8 operator*(V8 a, V8 b) { return {_mm512_mul_pd(a.v, b.v)}; }
inline V8 operator/(V8 a, V8 b) { return {_mm512_div_pd(a.v, b.v)}; }
inline V8 operator-(V8 a) {
    return {_mm512_castsi512_pd(
        _mm512_xor_si512(_mm512_castpd_si512(a.v), _mm512_set1_epi64(0x8000000000000000LL)))};
}
inline V8 vabs(V8 a) { return {_mm512_abs_pd(a.v)}; }
inline M8 greater(V8 a, V8 b) { return {_mm512_cmp_pd_mask(a.v, b.v, _CMP_GT_OQ)}; }
inline M8 less(V8 a, V8 b) { return {_mm512_cmp_pd_mask(a.v, b.v, _CMP_LT_OQ)}; }
inline M8 equal(V8 a, V8 b) { return {_mm512_cmp_pd_mask(a.v, b.v, _CMP_EQ_OQ)}; }
inline V8 select(M8 m, V8 ifTrue, V8 ifFalse) {
    return {_mm512_mask_blend_pd(m.m, ifFalse.v, ifTrue.v)};
}
inline M8 notFinite(V8 a) {
    return {_mm512_cmp_pd_mask(_mm512_abs_pd(a.v), _mm512_set1_pd(__builtin_inf()), _CMP_NLT_UQ)};
}
inline V8 finiteOrZero(V8 a) {
    const __mmask8 finite =
        _mm512_cmp_pd_mask(_mm512_abs_pd(a.v), _mm512_set1_pd(__builtin_inf()), _CMP_LT_OQ);
    return {_mm512_maskz_mov_pd(finite, a.v)};
}

}  // namespace

#include "engine/node_kernel.h"

namespace engine_kernel {

int RunPassAvx512(const PassInput& in, NodeTerms& terms, PassSums& out) {
    return RunPass<V8, M8, V8, M8>(in, terms, out);
}

}  // namespace engine_kernel

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
