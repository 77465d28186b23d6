#pragma once
// Repeated solutions over one geometry. A caller that solves many times with the same layer
// count and thicknesses, load radius and centres, positions, depths and units (only moduli,
// Poisson's ratios, bonds or the pressure changing) prepares a GeometryCache once; it then holds
// every value of the solution that depends on that geometry alone (integration parameters,
// Bessel kernels of each position and node, growth factors). Solving with it gives results bit
// for bit equal to SolveLinearElastic.
//
// A prepared cache is only read by the solves, so one cache may serve many threads at once; each
// thread brings its own SolveWorkspace. Threads that solve many times on several cores are faster
// each with its own copy(): tables every core reads are passed from core to core.

#include <cstdint>
#include <memory>

#include "engine/layered_elastic.h"

// Instruction sets of the node solve; every one gives the same results.
enum class EngineIsa { Scalar, Avx2, Avx512 };

// Whether this processor runs `isa`; the best of them.
bool EngineIsaAvailable(EngineIsa isa);
EngineIsa BestEngineIsa();

class GeometryCache {
  public:
    GeometryCache();
    ~GeometryCache();
    GeometryCache(GeometryCache&&) noexcept;
    GeometryCache& operator=(GeometryCache&&) noexcept;

    // Tabulates the geometry of these inputs: layer count and thicknesses (the bottom layer's is
    // not read), load radius and centres, positions, depths and units. Moduli, Poisson's ratios,
    // bonds and pressure are not taken: each solve reads its own. Returns 0 or ErrNoMemory.
    int prepare(const LoadSet& loads, const LayerList& layers, const PositionList& positions,
                const DepthList& depths, bool metricUnits);
    bool prepared() const { return m_data != nullptr; }
    // The same tables in storage of their own (unprepared when there is no memory for them).
    GeometryCache copy() const;
    // Tells prepared caches apart: unique in the process, 0 when unprepared. A copy has its own.
    std::uint64_t id() const;

    // True when these inputs have the geometry the cache was prepared for (bit-equal values).
    bool fits(const LoadSet& loads, const LayerList& layers, const PositionList& positions,
              const DepthList& depths, bool metricUnits) const;

    struct Data;
    const Data* data() const { return m_data.get(); }

  private:
    std::unique_ptr<Data> m_data;
};

// Working storage of one thread's cached solves.
class SolveWorkspace {
  public:
    // An isa this processor lacks falls back to the best one it has.
    explicit SolveWorkspace(EngineIsa isa = BestEngineIsa());
    ~SolveWorkspace();
    SolveWorkspace(SolveWorkspace&&) noexcept;
    SolveWorkspace& operator=(SolveWorkspace&&) noexcept;

    EngineIsa isa() const;
    // False when the storage could not be allocated (solves then return ErrNoMemory).
    bool valid() const { return m_data != nullptr; }

    struct Data;
    Data* data() { return m_data.get(); }

  private:
    std::unique_ptr<Data> m_data;
};

// SolveLinearElastic with the cache's tables. Inputs that do not fit the cache (or an unprepared
// cache) are solved by the plain path, so the result never depends on the cache being the right
// one. Returns the codes of SolveLinearElastic; ErrNoMemory also for an invalid workspace.
int SolveLinearElastic(const GeometryCache& cache, SolveWorkspace& workspace, const LoadSet& loads,
                       const LayerList& layers, const PositionList& positions,
                       const DepthList& depths, ResponseGrid& results, bool metricUnits);

// The tables of ComputeResponses: the final solve's geometry and the stress-dependent iteration's
// (the mid-depths of those layers under the origin of the load axes). The caller owns them; each
// is prepared when first needed and again whenever the inputs' geometry changes.
struct ResponseCaches {
    GeometryCache final;
    GeometryCache iteration;
};

// ComputeResponses with the caches' tables: the same results, bit for bit.
int ComputeResponses(ResponseCaches& caches, SolveWorkspace& workspace, const LoadSet& loads,
                     LayerList& layers, const PositionList& positions, const DepthList& depths,
                     ResponseGrid& results, bool linearOnly, bool metricUnits);
