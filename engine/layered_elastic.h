#pragma once
// Layered elastic engine: stresses, strains and displacements in a stack of
// linear elastic layers on a semi-infinite bottom layer, under up to six
// identical circular loads of uniform vertical pressure.
//
// Conventions: compression positive, contraction positive (a tensile strain is
// negative), z and deflection point downwards. With metricUnits set, lengths
// are cm and moduli/pressures/stresses MPa; without it the caller's units must
// be consistent (the fixed thresholds are then read in those units).
//
// All records are plain, fixed-size and owned by the caller. The engine keeps
// no state between calls; calls on different records may run on any threads.

#include <array>
#include <cstdint>

constexpr int kMaxLayers = 12;
constexpr int kMaxLoads = 6;
constexpr int kMaxPositions = 25;
constexpr int kMaxDepths = 12;

// modelCode of a stress-dependent layer; every other value is linear.
constexpr std::int32_t kStressDependentModel = 9990;

// Result codes (0 = success).
constexpr int ErrNoMemory = 100;
constexpr int ErrSingularSystem = 101;
constexpr int ErrThinTopLayer = 110;

// One layer, field order shared with the design program's layer record.
struct ElasticLayer {
    std::int32_t family = 0;                 // not read
    std::int32_t system = 0;                 // not read
    std::int32_t modelCode = 0;              // kStressDependentModel marks a stress-dependent layer
    double k1 = 0;                           // MPa, coefficient of the stress-dependent law
    double k2 = 0;                           // exponent of the confining term
    double k3 = 0;                           // exponent of the deviator term
    double k4 = 0;                           // exponent of the bulk term
    double work1 = 0, work2 = 0, work3 = 0;  // not read (callers' working values)
    double thickness = 0;                    // cm; bottom layer: only the iteration uses it
    double density = 0;                      // g/cm3, overburden of the iteration only
    double poisson = 0;                      // Poisson's ratio
    double modulus = 0;  // MPa; rewritten by ComputeResponses for stress-dependent layers
    double bond = 1;     // interface at the bottom: > 0.99999 bonded, 0 full slip
};

// Layers, top first; count 1 .. 12.
struct LayerList {
    std::int32_t count = 0;
    std::array<ElasticLayer, kMaxLayers> layer{};
};

// Centre of one circular load, cm.
struct WheelLoad {
    double x = 0, y = 0;
};

// Loads sharing one pressure and radius; count 0 .. 6.
struct LoadSet {
    std::int32_t count = 0;
    double pressure = 0;  // MPa, downward positive
    double radius = 0;    // cm, > 0
    std::array<WheelLoad, kMaxLoads> load{};
};

// Horizontal position, cm, in the load axes.
struct EvaluationPoint {
    double x = 0, y = 0;
};

// Positions; count 0 .. 25. Every position is evaluated at every depth.
struct PositionList {
    std::int32_t count = 0;
    std::array<EvaluationPoint, kMaxPositions> point{};
};

// Depths, cm; count 0 .. 12. The sign is ignored.
struct DepthList {
    std::int32_t count = 0;
    std::array<double, kMaxDepths> z{};
};

// The inputs of one call.
struct LayeredSystem {
    LayerList layers;
    LoadSet loads;
    PositionList positions;
    DepthList depths;
};

// The full state at one point. Stresses MPa, displacements cm, strains plain.
struct PointResponse {
    double epsX = 0, epsY = 0, epsZ = 0;
    double gammaXY = 0, gammaXZ = 0, gammaYZ = 0;  // engineering shear strains
    double sigmaX = 0, sigmaY = 0, sigmaZ = 0;
    double tauXY = 0, tauXZ = 0, tauYZ = 0;
    double uX = 0, uY = 0, uZ = 0;              // uZ is the deflection
    double sigma1 = 0, sigma2 = 0, sigma3 = 0;  // sigma1 >= sigma2 >= sigma3
    double eps1 = 0, eps2 = 0, eps3 = 0;        // strains along sigma1..sigma3
    double octNormal = 0, octShear = 0;
};

// Results indexed [depth][position]. Only entries below the depth and
// position counts are written.
struct ResponseGrid {
    std::array<std::array<PointResponse, kMaxPositions>, kMaxDepths> at{};
};

// Linear solution with the moduli given; reads thickness, poisson, modulus
// and bond of each layer. Returns 0, ErrNoMemory, ErrSingularSystem or
// ErrThinTopLayer; on an error the depths before the failing one are written.
int SolveLinearElastic(const LoadSet& loads, const LayerList& layers, const PositionList& positions,
                       const DepthList& depths, ResponseGrid& results, bool metricUnits);

// As SolveLinearElastic, but unless linearOnly is set the modulus of every
// stress-dependent layer is first found by a fixed four-step iteration and
// left in `layers`.
int ComputeResponses(const LoadSet& loads, LayerList& layers, const PositionList& positions,
                     const DepthList& depths, ResponseGrid& results, bool linearOnly,
                     bool metricUnits);

// Same entries over a whole LayeredSystem.
inline int SolveLinearElastic(const LayeredSystem& s, ResponseGrid& results, bool metricUnits) {
    return SolveLinearElastic(s.loads, s.layers, s.positions, s.depths, results, metricUnits);
}
inline int ComputeResponses(LayeredSystem& s, ResponseGrid& results, bool linearOnly,
                            bool metricUnits) {
    return ComputeResponses(s.loads, s.layers, s.positions, s.depths, results, linearOnly,
                            metricUnits);
}
