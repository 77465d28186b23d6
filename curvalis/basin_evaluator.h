#pragma once
// One candidate of the back-analysis: the linear layered solution under the load plate for a set
// of layer moduli, read at the sensors on the surface, and its RMS relative error against the
// measured basin.

#include "curvalis/basin_set.h"
#include "curvalis/basin_structure.h"
#include "engine/geometry_cache.h"
#include "engine/layered_elastic.h"

#include <array>

namespace curvalis {

// What a search needs of a basin, in the engine's units.
struct BasinMeasurement {
    double loadKgf = 0;  // as shown ("%1.2f" of the CSV load)
    double plateRadiusCm = 0;
    int sensorCount = 0;
    std::array<double, kMaxSensors> offsetCm{};
    std::array<double, kMaxSensors> measuredUm{};
};

BasinMeasurement measurementOf(const BasinSet& set, int basin);

// sqrt(mean(((c - m) / m)^2)) over the sensors; not finite when some m is 0.
double rmsError(const BasinMeasurement& m, const double* computedUm);

using Moduli = std::array<double, kMaxStructureLayers>;
using Deflections = std::array<double, kMaxSensors>;

// One thread's working storage for evaluations, with its own copy of the basin's tables once it
// has evaluated enough of that basin's candidates.
struct EvaluationScratch {
    ResponseGrid grid;
    SolveWorkspace workspace;
    GeometryCache cache;
    std::uint64_t tablesOf = 0;  // id of the evaluator's cache the counts and copy belong to
    int sharedUses = 0;          // evaluations with the evaluator's own tables
};

// The calling thread's storage for evaluations, kept as long as the thread. The worker pool's
// threads live as long as the program: storage made for every basin and freed by another thread
// left each of their heaps a few megabytes larger after every basin.
EvaluationScratch& ThreadScratch();

class BasinEvaluator {
  public:
    // Thickness, Poisson's ratio and bond are taken from `structure` once; only the moduli vary.
    BasinEvaluator(const BasinMeasurement& measurement, const BasinStructure& structure);

    // Computed deflections in µm into `out`; returns the RMS error. `scratch` is the caller's
    // (one per thread). The geometry of the basin is tabulated once, by the constructor; a
    // scratch that keeps evaluating this basin takes a copy of the tables.
    double evaluate(const Moduli& moduli, Deflections& out, EvaluationScratch& scratch) const;
    // The same by the plain engine path, without the tables.
    double evaluate(const Moduli& moduli, Deflections& out, ResponseGrid& scratch) const;

    int layerCount() const { return m_layers.count; }
    const BasinMeasurement& measurement() const { return m_measurement; }

  private:
    BasinMeasurement m_measurement;
    LoadSet m_loads;
    LayerList m_layers;
    PositionList m_positions;
    DepthList m_depths;
    GeometryCache m_cache;

    double finish(Deflections& out, const ResponseGrid& grid) const;
};

}  // namespace curvalis
