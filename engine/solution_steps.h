#pragma once
// The steps of the layered solution that the plain solve and the lane kernel share, each defined
// once: the integration's node count and stopping rule, and the band of the boundary-condition
// system with the part of its elimination that only the upper layers decide.
//
// Read inside the node kernels' instruction-set regions: no standard library, data types without
// code, and every function has internal linkage (an inline function compiled there for AVX-512
// could otherwise stand in for the baseline one).

namespace engine_detail {

// Hankel-integration nodes, l = 1 .. 500.
constexpr int kIntegrationNodes = 500;

// When the integration over the nodes stops, one position at a time: from node L0 down, each
// checked contribution of a node below its threshold counts one, any other resets the count, and
// the position stops when the count reaches the pass's limit. A near-surface pass checks four
// contributions per node (not the vertical normal and shear stress), any other pass six: about
// three negligible nodes either way.
struct StoppingRule {
    double stressNegligible;  // computation units (psi)
    double dispNegligible;    // computation units (inch)
    int nearChecks;
    int deepChecks;
};
constexpr StoppingRule kStoppingRule = {0.001, 1e-6, 12, 18};

// A pivot below this makes the system singular.
constexpr double kSingularPivot = 1e-300;

// One node's contributions at a position, or their sums over the nodes: the vertical, radial and
// tangential stress, the shear stress on vertical planes, the radial and the vertical
// displacement, in load-centred polar axes.
template <class V>
struct Contributions {
    V Sz, Sr, St, Trz, U, W;
};

namespace {

constexpr int ChecksToStop(const StoppingRule& rule, bool near) {
    return near ? rule.nearChecks : rule.deepChecks;
}

// The band of the n-layer system (rows and columns from 1; layer i owns columns 4i-3 .. 4i):
// the last row that can hold a nonzero in row r's pivot column, and the last column that can be
// nonzero in row r, pivoting included.
constexpr int BandLastRow(int n, int r) {
    const int b = (r - 1) / 4;
    return b <= n - 2 ? 4 * b + 6 : 4 * n;
}
constexpr int BandLastCol(int n, int r) {
    const int b = (r - 1) / 4;
    return b <= n - 2 ? 4 * b + 8 : 4 * n;
}

// The first SharedSteps(n) elimination steps read and write only rows 1 .. SharedRows(n), which
// the layers above the bottom one fill (n >= 3): their outcome is the same whatever the bottom
// layer. After them, row r is read from column FirstKeptColumn(n, r) on.
constexpr int SharedSteps(int n) { return 4 * n - 8; }
constexpr int SharedRows(int n) { return 4 * n - 6; }
constexpr int FirstKeptColumn(int n, int r) {
    return r <= SharedSteps(n) ? r + 1 : SharedSteps(n) + 1;
}
static_assert(BandLastRow(3, SharedSteps(3)) <= SharedRows(3) &&
              BandLastRow(12, SharedSteps(12)) <= SharedRows(12));

// Values in the saved state after the shared steps: the kept columns of rows 1 .. SharedRows(n),
// their right-hand sides, and the group's failure flag.
constexpr int SavedEliminationValues(int n) {
    int values = SharedRows(n) + 1;
    for (int r = 1; r <= SharedRows(n); ++r) values += 4 * n - FirstKeptColumn(n, r) + 1;
    return values;
}

}  // namespace
}  // namespace engine_detail
