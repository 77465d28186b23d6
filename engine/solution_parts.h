#pragma once
// Pieces of the layered solution shared by the plain and the cached solves (engine only).

#include <array>

#include "engine/layered_elastic.h"
#include "engine/solution_steps.h"

namespace engine_detail {

// The solution runs in inches and psi: its absolute thresholds below are
// calibrated for those units.
constexpr double kCmToInch = 0.3937007874015748;
constexpr double kMpaToPsi = 145.0377;

constexpr double kNearSurfaceDepth = 0.199;    // z/a below this: extrapolate
constexpr double kThinTopLayer = 0.675;        // normalised top-layer thickness
constexpr double kThinLayerErrorDepth = 0.01;  // length
constexpr double kSurfaceDepth = 0.001;        // length
constexpr double kKernelAxis = 0.001;          // rho at or below: on the axis

constexpr std::array<double, 4> kNearPasses = {0.2, 0.3, 0.45, 0.675};

// Nine values of a point: stresses, then displacements.
enum Value { SZ, SX, SY, TXY, TXZ, TYZ, UZ, UX, UY, kValues };
using Block = std::array<double, kValues>;

// Layers and loads in computation units.
struct Problem {
    int n = 0;
    std::array<double, kMaxLayers + 1> Z{}, E{}, nu{}, H{};
    double a = 0, p = 0;
    int loads = 0;
    std::array<double, kMaxLoads> lx{}, ly{};
};

// The problem of one call in computation units; Z, E, nu, H indexed from 1 (Z from 0).
void ConvertProblem(const LoadSet& loads, const LayerList& layers, double fl, double fs,
                    Problem& pb);

// The layer whose constants a point at normalised depth v uses.
int LayerOfDepth(const Problem& pb, double v);

// Surface values from the four near-surface passes (b[1..4]), then, over a thin top layer, the
// cubic back to the requested depth.
Block NearSurfaceValues(const Problem& pb, double x, double y, double z, double zeta,
                        const std::array<Block, 5>& b);

PointResponse MakeResponse(const Block& b, double E, double nu, double fs, double fl);

}  // namespace engine_detail
