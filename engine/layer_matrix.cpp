/*
 * Builds and solves the 4n boundary-condition equations of one Hankel parameter, using the band
 * limits to skip entries that cannot matter. SetBandLimits has to run first for the same n,
 * because the matrix stride and the band edges it stores are read by the later steps.
 * BuildLayerMatrix then refills the entries for each m, and SolveBandedSystem overwrites them,
 * leaving the solution in rhs.
 */
#include "engine/layer_matrix.h"

#include <algorithm>
#include <cmath>

#include "engine/layered_elastic.h"
#include "engine/solution_steps.h"

using namespace engine_detail;

void SetBandLimits(int n, BandedSystem& system) {
    system.size = 4 * n;
    for (int r = 1; r <= system.size; ++r) {
        system.lastRow[r] = BandLastRow(n, r);
        system.lastCol[r] = BandLastCol(n, r);
    }
}

void BuildLayerMatrix(int n, const double* Z, double a, double m, const double* E, const double* nu,
                      const double* H, const double* X, BandedSystem& s) {
    const int size = 4 * n;
    // An earlier elimination leaves its remains in the block, so all of it is cleared; with n = 3
    // that is 12 x 12 = 144 entries.
    std::fill_n(s.entry.begin(), size * size, 0.0);
    std::fill_n(s.rhs.begin(), size + 1, 0.0);
    s.rhs[1] = 1;
    auto cell = [&s](int row, int col) -> double& { return s.at(row, col); };
    BuildLayerRows(
        n, Z, a, E, nu, H, m, [X](int i) { return X[i]; }, cell);
}

int SolveBandedSystem(BandedSystem& s) {
    const int size = s.size;
    for (int i = 1; i <= size - 1; ++i) {
        int p = i;
        double best = std::fabs(s.at(i, i));
        for (int r = i + 1; r <= s.lastRow[i]; ++r) {
            const double v = std::fabs(s.at(r, i));
            if (v > best) {  // a NaN never wins
                best = v;
                p = r;
            }
        }
        if (best < kSingularPivot) return ErrSingularSystem;
        if (p != i) {
            for (int c = i; c <= s.lastCol[p]; ++c) std::swap(s.at(i, c), s.at(p, c));
            std::swap(s.rhs[i], s.rhs[p]);
        }
        double* rowI = s.entry.data() + (i - 1) * size;  // rowI[c - 1] is entry (i, c)
        const double pivot = rowI[i - 1];
        // Scaling to a unit pivot spares the back substitution a division. The pivot and the
        // column below it keep stale values, which nothing reads again.
        for (int c = i + 1; c <= s.lastCol[i]; ++c) rowI[c - 1] /= pivot;
        s.rhs[i] /= pivot;
        for (int k = i + 1; k <= s.lastRow[i]; ++k) {
            double* rowK = s.entry.data() + (k - 1) * size;
            const double f = rowK[i - 1];
            const int last = s.lastCol[k];
            for (int c = i + 1; c <= last; ++c) rowK[c - 1] -= f * rowI[c - 1];
            s.rhs[k] -= f * s.rhs[i];
        }
    }
    if (std::fabs(s.at(size, size)) < kSingularPivot) return ErrSingularSystem;
    s.rhs[size] /= s.at(size, size);
    for (int i = size - 1; i >= 1; --i) {
        const double* row = &s.entry[(i - 1) * size];
        // Once non-finite, the running value never returns to finite, so a finite
        // end result means no reset was due: the plain chain is then exact and
        // avoids a test in the dependency chain of every subtraction.
        double x = s.rhs[i];
        for (int c = i + 1; c <= size; ++c) x -= s.rhs[c] * row[c - 1];
        // The rerun drops only what had accumulated up to the overflowing term: from 1, with
        // products inf and then 2, x is reset to 0 and ends at -2.
        if (!std::isfinite(x)) {
            x = s.rhs[i];
            for (int c = i + 1; c <= size; ++c) {
                x -= s.rhs[c] * row[c - 1];
                if (!std::isfinite(x)) x = 0;
            }
        }
        s.rhs[i] = x;
    }
    return 0;
}
