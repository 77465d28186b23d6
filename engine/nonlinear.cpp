#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

#include "engine/engineering_rules.h"
#include "engine/geometry_cache.h"
#include "engine/layered_elastic.h"

namespace {

constexpr int kIterations = 4;                           // fixed: no convergence test
constexpr double kFirstFloor = 0.0021;                   // MPa, first estimate
constexpr double kFloor = 0.005;                         // MPa, later updates
constexpr double kOverburden = rules::MPaPerGramPerCm2;  // MPa per (g/cm3 x cm)

// The iteration and final solve over `solve(loads, layers, positions, depths, results, iteration)`
// (iteration: a solve of the iteration's own geometry).
template <class Solve>
int Responses(const LoadSet& loads, LayerList& layers, const PositionList& positions,
              const DepthList& depths, ResponseGrid& results, bool linearOnly, Solve&& solve) {
    if (linearOnly) return solve(loads, layers, positions, depths, results, false);

    // Mid-depth and overburden of each stress-dependent layer, top first.
    std::array<int, kMaxLayers> index{};
    std::array<double, kMaxLayers> overburden{};
    DepthList mid;
    double top = 0, stress = 0;
    for (int i = 0; i < layers.count; ++i) {
        ElasticLayer& L = layers.layer[i];
        if (L.modelCode == kStressDependentModel) {
            const int s = mid.count++;
            index[s] = i;
            mid.z[s] = top + L.thickness / 2;
            overburden[s] = stress + L.density * L.thickness / 2 * kOverburden;
            L.modulus = L.k1 * std::pow(std::max(overburden[s], kFirstFloor), L.k2) *
                        std::pow(kFirstFloor, L.k3) * std::pow(kFirstFloor, L.k4);
        }
        top += L.thickness;
        stress += L.density * L.thickness * kOverburden;
    }

    if (mid.count > 0) {
        // The stresses that drive the law are taken under the origin of the load
        // axes (midway between the wheels of a dual wheel).
        PositionList origin;
        origin.count = 1;
        std::unique_ptr<ResponseGrid> work(new (std::nothrow) ResponseGrid());
        if (!work) return ErrNoMemory;
        for (int it = 0; it < kIterations; ++it) {
            if (int rc = solve(loads, layers, origin, mid, *work, true); rc != 0) return rc;
            for (int s = 0; s < mid.count; ++s) {
                const PointResponse& r = work->at[s][0];
                ElasticLayer& L = layers.layer[index[s]];
                const double confining = (r.sigma2 + r.sigma3) / 2 + overburden[s];
                const double deviator = r.sigma1;
                const double bulk = 3 * r.octNormal;
                L.modulus = L.k1 * std::pow(std::max(confining, kFloor), L.k2) *
                            std::pow(std::max(deviator, kFloor), L.k3) *
                            std::pow(std::max(bulk, kFloor), L.k4);
            }
        }
    }
    return solve(loads, layers, positions, depths, results, false);
}

}  // namespace

int ComputeResponses(const LoadSet& loads, LayerList& layers, const PositionList& positions,
                     const DepthList& depths, ResponseGrid& results, bool linearOnly,
                     bool metricUnits) {
    return Responses(loads, layers, positions, depths, results, linearOnly,
                     [metricUnits](const LoadSet& l, const LayerList& L, const PositionList& p,
                                   const DepthList& d, ResponseGrid& r, bool) {
                         return SolveLinearElastic(l, L, p, d, r, metricUnits);
                     });
}

int ComputeResponses(ResponseCaches& caches, SolveWorkspace& workspace, const LoadSet& loads,
                     LayerList& layers, const PositionList& positions, const DepthList& depths,
                     ResponseGrid& results, bool linearOnly, bool metricUnits) {
    return Responses(loads, layers, positions, depths, results, linearOnly,
                     [&caches, &workspace, metricUnits](const LoadSet& l, const LayerList& L,
                                                        const PositionList& p, const DepthList& d,
                                                        ResponseGrid& r, bool iteration) {
                         GeometryCache& cache = iteration ? caches.iteration : caches.final;
                         if (!cache.fits(l, L, p, d, metricUnits)) {
                             // Without memory for the tables the plain path answers: the same
                             // results.
                             if (cache.prepare(l, L, p, d, metricUnits) != 0)
                                 return SolveLinearElastic(l, L, p, d, r, metricUnits);
                         }
                         return SolveLinearElastic(cache, workspace, l, L, p, d, r, metricUnits);
                     });
}
