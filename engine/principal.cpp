#include "engine/principal.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

Principal PrincipalStresses(double sx, double sy, double sz, double txy, double txz, double tyz) {
    const double I1 = sx + sy + sz;
    const double I3 =
        2 * txy * txz * tyz + sx * sy * sz - sx * tyz * tyz - sy * txz * txz - sz * txy * txy;
    double q =
        std::fabs(sx * sy + sy * sz + sz * sx - txy * txy - txz * txz - tyz * tyz - I1 * I1 / 3);
    if (q == 0) q = 1e-35;  // keeps s and the cosine argument defined
    const double s = std::sqrt(0.75 / q);
    const double kappa = std::clamp((q * I1 / 3 + I3 - I1 * I1 * I1 / 27) * 3 * s / q, -1.0, 1.0);
    const double phi = std::acos(kappa) / 3;
    double v[3];
    for (int i = 0; i < 3; ++i) v[i] = std::cos(phi + i * 2 * std::numbers::pi / 3) / s + I1 / 3;
    std::sort(v, v + 3, std::greater<double>());
    return {v[0], v[1], v[2]};
}
