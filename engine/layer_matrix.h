#pragma once
// Boundary-condition system of one Hankel parameter m and its banded solver.
// Rows and columns are numbered from 1; layer i owns the unknowns A, B, C, D
// in columns 4i-3 .. 4i.

#include <array>

constexpr int kMaxEquations = 48;  // 4 unknowns x 12 layers

struct BandedSystem {
    int size = 0;  // 4n
    // Per row (index 1 .. size): last row that can hold a nonzero in this
    // row's pivot column, and last column that can be nonzero in this row.
    std::array<int, kMaxEquations + 1> lastRow{};
    std::array<int, kMaxEquations + 1> lastCol{};
    std::array<double, kMaxEquations * kMaxEquations> entry{};  // row-major, stride size
    std::array<double, kMaxEquations + 1> rhs{};                // index 1 .. size

    double& at(int row, int col) { return entry[(row - 1) * size + (col - 1)]; }
    double at(int row, int col) const { return entry[(row - 1) * size + (col - 1)]; }
};

// Sets size and the band limits for n layers.
void SetBandLimits(int n, BandedSystem& system);

// Fills the 4n x 4n matrix and the right-hand side (1, 0, ..., 0) for one m.
// Arrays are indexed from 1 (Z from 0): Z normalised interface depths,
// E moduli, nu Poisson's ratios, H bonds, X layer growth factors; a is the
// contact radius in computation units (used by the partial-bond term only).
void BuildLayerMatrix(int n, const double* Z, double a, double m, const double* E, const double* nu,
                      const double* H, const double* X, BandedSystem& system);

// Gaussian elimination with partial pivoting inside the band; the solution
// replaces rhs. Returns 0, or 101 for a pivot below 1e-300. Non-finite values
// met in the back substitution are reset to 0 (exponential overflow of very
// large m is expected and harmless there).
int SolveBandedSystem(BandedSystem& system);
