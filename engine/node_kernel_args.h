#pragma once
// Arguments of the lane-parallel pass (engine only). Plain data, no code: this header is read
// inside the instruction-set regions of the node-kernel translation units.

#include "engine/solution_steps.h"

namespace engine_kernel {

constexpr int kKernelMaxEquations = 48;  // 4 unknowns x 12 layers
constexpr int kKernelMaxLanes = 8;
// The integration nodes in whole groups of the widest lanes.
constexpr int kKernelPaddedNodes =
    (engine_detail::kIntegrationNodes + kKernelMaxLanes - 1) / kKernelMaxLanes * kKernelMaxLanes;
// What a pass returns when a node the integration reaches is singular (ErrSingularSystem).
constexpr int kKernelSingular = 101;

// One pass of one solve: scalars of the candidate, and the cache's tables indexed by
// u = 500 - l (padded to a whole number of lanes by repeating the last node).
struct PassInput {
    int n = 0;                                 // layers
    int k = 1;                                 // layer whose constants are wanted
    bool bottom = false;                       // k == n: the growing terms vanish
    const double* Z = nullptr;                 // [0 .. n], normalised interface depths
    const double *E = nullptr, *nu = nullptr;  // [1 .. n]
    const double* H = nullptr;                 // [1 .. n], bonds
    double a = 0;                              // contact radius, computation units
    double P = 0, Pd = 0, nuk = 0;             // pressure terms of the pass; nu of layer k
    const double *m = nullptr, *t = nullptr, *w = nullptr;
    const double *F1 = nullptr, *F2 = nullptr;
    const double* X[13] = {};  // growth factors of layers 1 .. n
    // Matrix entries (row-major index) that elimination can write but the matrix build does not:
    // they start every node at 0.
    const int* zeroed = nullptr;
    int zeroedCount = 0;
    // Those of them below the rows the shared elimination steps touch (see NodeTerms::memo).
    const int* zeroedLower = nullptr;
    int zeroedLowerCount = 0;

    // The integration over positions: kernels [load][u][position], `stride` positions per u.
    int positions = 0, loads = 0, stride = 0;
    const double *K0 = nullptr, *K1 = nullptr, *K1rho = nullptr;
    double L0 = 0;  // the stopping rule applies from node L0 down
    engine_detail::StoppingRule rule = engine_detail::kStoppingRule;
    bool near = false;   // near-surface pass: normal and shear stress not checked
    bool normal = true;  // vertical normal and shear stress wanted
};

// Position-independent node terms, indexed by u like the input tables, kept by the caller.
struct NodeTerms {
    double *Pw = nullptr, *Pwm = nullptr, *Pdw = nullptr, *twoNuM = nullptr;
    double *Us = nullptr, *Az = nullptr, *Ar = nullptr, *At = nullptr, *Atrz = nullptr,
           *Aw = nullptr;
    unsigned char* failed = nullptr;  // 1: singular system at this node
    int filled = 0;                   // nodes u < filled are solved
    void* scratch = nullptr;          // kScratchBytesPerLane x kKernelMaxLanes, 64-byte aligned
    int scratchSize = -1;             // matrix size the scratch holds zeros for
    // The state of each node group after the elimination steps that do not involve the bottom
    // layer (n >= 3), for this pass of the solve: memoEntryBytes per group, valid where
    // memoStamp[group] == memoGeneration. Null: nothing saved.
    void* memo = nullptr;
    long memoEntryBytes = 0;
    unsigned* memoStamp = nullptr;
    unsigned memoGeneration = 0;
};

// The sums of each position and load: [load][position].
struct PassSums {
    engine_detail::Contributions<double>* sums = nullptr;
};

constexpr int kScratchBytesPerLane =
    (kKernelMaxEquations * kKernelMaxEquations + kKernelMaxEquations + 1) * 8;

// Runs the pass; returns 0 or kKernelSingular.
int RunPassScalar(const PassInput& in, NodeTerms& terms, PassSums& out);
int RunPassAvx2(const PassInput& in, NodeTerms& terms, PassSums& out);
int RunPassAvx512(const PassInput& in, NodeTerms& terms, PassSums& out);

}  // namespace engine_kernel
