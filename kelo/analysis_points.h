#pragma once
// The standard grid of analysis points around the wheels ("Gerar pontos automaticamente").

#include <vector>

#include "engine/layered_elastic.h"
#include "kelo/load_config.h"

namespace kelo {

struct PointXYZ {
    double x, y, z;  // cm
};

// Depths 0, the middle of each layer (the bottom layer with its given thickness) and the total
// thickness + 15: n + 2 depths for n layers.
std::vector<double> StandardDepths(const LayerList& layers);
// 0; with x0 ≠ 0 also (x0 − a)/2, x0 − a − 0.001 and x0; then x0 + a + 0.001 and, from its
// rounding c, c + 20 … c + 80 (x0 = first wheel centre, a = radius).
std::vector<double> StandardHorizontalPositions(const LoadConfiguration& cfg);
// y0; or the mid-point of the first two centres and y0; or the second centre, the mid-point and
// y0, by load type.
std::vector<double> StandardLateralPositions(const LoadConfiguration& cfg);
// Depth outermost, lateral position, horizontal position innermost.
std::vector<PointXYZ> StandardPoints(const LayerList& layers, const LoadConfiguration& cfg);

}  // namespace kelo
