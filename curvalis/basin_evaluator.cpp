#include "curvalis/basin_evaluator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/engineering_rules.h"

namespace curvalis {

namespace {

constexpr int kCopyTablesAfter = 32;

}  // namespace

BasinMeasurement measurementOf(const BasinSet& set, int basin) {
    BasinMeasurement m;
    const DeflectionBasin& b = set.basins.at(basin);
    // The search uses the load as the basin grid shows it, rounded to two decimals.
    m.loadKgf = records::RoundedToDecimals(b.reading.loadKgf, 2);
    m.plateRadiusCm = set.plateRadius.value();
    m.sensorCount = std::clamp(set.sensorCount, 0, kMaxSensors);
    for (int i = 0; i < m.sensorCount; ++i) {
        m.offsetCm[static_cast<size_t>(i)] = set.sensorDistance(i);
        m.measuredUm[static_cast<size_t>(i)] = b.reading.deflectionUm[static_cast<size_t>(i)];
    }
    return m;
}

double rmsError(const BasinMeasurement& m, const double* c) {
    double sum = 0;
    for (int i = 0; i < m.sensorCount; ++i) {
        const double mi = m.measuredUm[static_cast<size_t>(i)];
        const double r = (c[i] - mi) / mi;
        sum += r * r;
    }
    return std::sqrt(sum / m.sensorCount);
}

BasinEvaluator::BasinEvaluator(const BasinMeasurement& measurement, const BasinStructure& structure)
    : m_measurement(measurement) {
    const double pi = std::acos(-1.0);
    const double r = m_measurement.plateRadiusCm;
    m_loads.count = 1;
    m_loads.pressure = m_measurement.loadKgf / (pi * r * r) * rules::MPaPerKgfPerCm2;
    m_loads.radius = r;
    m_loads.load[0] = {0, 0};

    m_layers.count = static_cast<std::int32_t>(
        std::min<qsizetype>(structure.layers.size(), kMaxStructureLayers));
    for (int k = 0; k < m_layers.count; ++k) {
        const BasinLayer& l = structure.layers[k];
        ElasticLayer& e = m_layers.layer[static_cast<size_t>(k)];
        e.thickness = l.thickness.value();
        e.poisson = l.poisson.value();
        e.modulus = l.modulus.value();
        e.bond = l.bonded() ? 1.0 : 0.0;
    }
    m_positions.count = m_measurement.sensorCount;
    for (int i = 0; i < m_measurement.sensorCount; ++i)
        m_positions.point[static_cast<size_t>(i)] = {
            0, m_measurement.offsetCm[static_cast<size_t>(i)]};
    m_depths.count = 1;
    m_depths.z[0] = 0;
    // Without the tables (no memory) every evaluation takes the plain path: same results.
    (void)m_cache.prepare(m_loads, m_layers, m_positions, m_depths, true);
}

double BasinEvaluator::evaluate(const Moduli& moduli, Deflections& out,
                                EvaluationScratch& scratch) const {
    LayerList layers = m_layers;
    for (int k = 0; k < layers.count; ++k)
        layers.layer[static_cast<size_t>(k)].modulus = moduli[static_cast<size_t>(k)];
    // The engine's code is not examined: its failures surface as non-finite errors. Entries it
    // leaves unwritten must not carry a value of the thread's previous candidate.
    for (int i = 0; i < m_measurement.sensorCount; ++i)
        scratch.grid.at[0][static_cast<size_t>(i)].uZ = std::numeric_limits<double>::quiet_NaN();
    // Tables every core reads are passed from core to core; a copy costs about five evaluations,
    // so a thread copies them once it has made that many evaluations several times over.
    if (scratch.tablesOf != m_cache.id()) {
        scratch.tablesOf = m_cache.id();
        scratch.sharedUses = 0;
        scratch.cache = GeometryCache();
    }
    if (!scratch.cache.prepared() && ++scratch.sharedUses == kCopyTablesAfter)
        scratch.cache = m_cache.copy();
    const GeometryCache& cache = scratch.cache.prepared() ? scratch.cache : m_cache;
    (void)SolveLinearElastic(cache, scratch.workspace, m_loads, layers, m_positions, m_depths,
                             scratch.grid, true);
    return finish(out, scratch.grid);
}

double BasinEvaluator::evaluate(const Moduli& moduli, Deflections& out,
                                ResponseGrid& scratch) const {
    LayerList layers = m_layers;
    for (int k = 0; k < layers.count; ++k)
        layers.layer[static_cast<size_t>(k)].modulus = moduli[static_cast<size_t>(k)];
    for (int i = 0; i < m_measurement.sensorCount; ++i)
        scratch.at[0][static_cast<size_t>(i)].uZ = std::numeric_limits<double>::quiet_NaN();
    (void)SolveLinearElastic(m_loads, layers, m_positions, m_depths, scratch, true);
    return finish(out, scratch);
}

double BasinEvaluator::finish(Deflections& out, const ResponseGrid& grid) const {
    out.fill(0);
    for (int i = 0; i < m_measurement.sensorCount; ++i)
        out[static_cast<size_t>(i)] = grid.at[0][static_cast<size_t>(i)].uZ * 10000.0;
    return rmsError(m_measurement, out.data());
}

EvaluationScratch& ThreadScratch() {
    thread_local const auto scratch = std::make_unique<EvaluationScratch>();
    return *scratch;
}

}  // namespace curvalis
