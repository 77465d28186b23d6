// One node per lane, two lanes side by side: the fallback of any processor.
namespace {

struct M1 {
    bool m;
    static M1 none() { return {false}; }
    static M1 firstLanes(int k) { return {k > 0}; }
    bool any() const { return m; }
    unsigned bits() const { return m ? 1u : 0u; }
};
inline M1 operator|(M1 a, M1 b) { return {a.m || b.m}; }
inline M1 operator&(M1 a, M1 b) { return {a.m && b.m}; }

struct V1 {
    double v;
    static constexpr int kLanes = 1;
    static V1 load(const double* p) { return {*p}; }
    static V1 set(double x) { return {x}; }
    void store(double* p) const { *p = v; }
};
inline V1 operator+(V1 a, V1 b) { return {a.v + b.v}; }
inline V1 operator-(V1 a, V1 b) { return {a.v - b.v}; }
inline V1 operator*(V1 a, V1 b) { return {a.v * b.v}; }
inline V1 operator/(V1 a, V1 b) { return {a.v / b.v}; }
inline V1 operator-(V1 a) { return {-a.v}; }
inline V1 vabs(V1 a) { return {__builtin_fabs(a.v)}; }
inline M1 greater(V1 a, V1 b) { return {a.v > b.v}; }
inline M1 less(V1 a, V1 b) { return {a.v < b.v}; }
inline M1 equal(V1 a, V1 b) { return {a.v == b.v}; }
inline V1 select(M1 m, V1 ifTrue, V1 ifFalse) { return m.m ? ifTrue : ifFalse; }
inline M1 notFinite(V1 a) { return {!__builtin_isfinite(a.v)}; }
inline V1 finiteOrZero(V1 a) { return {__builtin_isfinite(a.v) ? a.v : 0.0}; }

}  // namespace

#include "engine/node_kernel.h"

namespace engine_kernel {

int RunPassScalar(const PassInput& in, NodeTerms& terms, PassSums& out) {
    return RunPass<V1, M1, Twin<V1>, TwinMask<M1>>(in, terms, out);
}

}  // namespace engine_kernel
