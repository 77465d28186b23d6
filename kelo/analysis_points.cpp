#include "kelo/analysis_points.h"

#include <cmath>

namespace kelo {

std::vector<double> StandardDepths(const LayerList& layers) {
    std::vector<double> z{0.0};
    double top = 0;
    for (int i = 0; i < layers.count; ++i) {
        const double h = layers.layer[i].thickness;
        z.push_back(top + h / 2);
        top += h;
    }
    z.push_back(top + 15);
    return z;
}

std::vector<double> StandardHorizontalPositions(const LoadConfiguration& cfg) {
    LoadConfiguration c = cfg;
    LayOutWheels(c);
    const double x0 = c.loads.load[0].x, a = c.loads.radius;
    std::vector<double> xs{0.0};
    if (x0 != 0) {
        xs.push_back((x0 - a) / 2);
        xs.push_back(x0 - a - 0.001);
        xs.push_back(x0);
    }
    const double e = x0 + a + 0.001;  // just outside the edge of the first wheel
    xs.push_back(e);
    const double r = std::round(e);  // halves away from zero
    for (int k = 1; k <= 4; ++k) xs.push_back(r + 20 * k);
    return xs;
}

std::vector<double> StandardLateralPositions(const LoadConfiguration& cfg) {
    LoadConfiguration c = cfg;
    LayOutWheels(c);
    const double y0 = c.loads.load[0].y, y1 = c.loads.load[1].y;
    switch (cfg.type) {
        case TwoSingleSteering:
        case TwoSingleSuper:
        case TwoDual:
        case TwoDualTandem:
        case SpecialAxle:
            return {(y0 + y1) / 2, y0};
        case ThreeSingleSuper:
        case ThreeDualTandem:
            return {y1, (y0 + y1) / 2, y0};
        default:
            return {y0};
    }
}

std::vector<PointXYZ> StandardPoints(const LayerList& layers, const LoadConfiguration& cfg) {
    std::vector<PointXYZ> pts;
    const auto xs = StandardHorizontalPositions(cfg);
    const auto ys = StandardLateralPositions(cfg);
    for (double z : StandardDepths(layers))
        for (double y : ys)
            for (double x : xs) pts.push_back({x, y, z});
    return pts;
}

}  // namespace kelo
