#include "engine/integration_tables.h"

#include <cmath>
#include <numbers>

namespace {

struct Tables {
    IntegrationTable t{};
    IntegrationTable w{};
};

// End weights of the table: the trapezoid has no outer neighbour there.
constexpr double kFirstWeight = 4.14325404765077e-28;  // l = 1
constexpr double kLastWeight = 0.000370963266430747;   // l = 500

// Nodes are the squared J0 zeros scaled so that the 500th lands near t = 62,
// where e^(-t) has made every contribution negligible.
constexpr double kNodeScale = 40002.0;

Tables Build() {
    Tables tb;
    for (int l = 1; l <= kIntegrationNodes; ++l) {
        const double j = BesselJ0Zero(kIntegrationNodes + 1 - l);
        tb.t[l] = j * j / kNodeScale;
    }
    tb.w[1] = kFirstWeight;
    tb.w[kIntegrationNodes] = kLastWeight;
    for (int l = 2; l <= kIntegrationNodes - 1; ++l)
        tb.w[l] = std::exp(-tb.t[l]) * (tb.t[l - 1] - tb.t[l + 1]) / 2;
    return tb;
}

const Tables& Get() {
    static const Tables tables = Build();  // thread-safe one-time initialisation
    return tables;
}

}  // namespace

double BesselJ0Zero(int k) {
    // McMahon's asymptotic start, then Newton on J0 (J0' = -J1); bisection
    // guard keeps the iterate inside the bracket around the k-th zero.
    const double b = (k - 0.25) * std::numbers::pi;
    double x = b + 1 / (8 * b) - 31 / (384 * b * b * b);
    double lo = b - 0.5, hi = b + 0.5;
    for (int it = 0; it < 60; ++it) {
        const double f = ::j0(x);
        if (f == 0) break;
        // J0 changes sign at each zero; keep the bracket consistent with k's parity.
        const bool fPositiveSide = ((f > 0) == (k % 2 == 1));
        if (fPositiveSide)
            lo = x;
        else
            hi = x;
        double next = x + f / ::j1(x);
        if (!(next > lo && next < hi)) next = (lo + hi) / 2;
        if (next == x) break;
        x = next;
    }
    return x;
}

const IntegrationTable& IntegrationNodes() { return Get().t; }
const IntegrationTable& IntegrationWeights() { return Get().w; }
