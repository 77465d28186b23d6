#include "engine/layer_matrix.h"

#include <algorithm>
#include <cmath>

#include "engine/layered_elastic.h"
#include "engine/solution_steps.h"

using namespace engine_detail;

namespace {

// Coefficients of the four row patterns over (A, B, C, D) of one layer.
struct Pattern {
    double a, b, c, d;
};
Pattern NormalStress(double nu, double mu) { return {1, 1, -(1 - 2 * nu - mu), 1 - 2 * nu + mu}; }
Pattern ShearStress(double nu, double mu) { return {1, -1, 2 * nu + mu, 2 * nu - mu}; }
Pattern VerticalDisp(double nu, double mu) {
    return {1, -1, -(2 - 4 * nu - mu), -(2 - 4 * nu + mu)};
}
Pattern HorizontalDisp(double mu) { return {1, 1, 1 + mu, -(1 - mu)}; }

// Adds factor x pattern into the columns of `layer`; growth multiplies B, D.
void Put(BandedSystem& s, int row, int layer, const Pattern& p, double factor, double growth) {
    const int c = 4 * layer - 3;
    s.at(row, c) += factor * p.a;
    s.at(row, c + 1) += factor * p.b * growth;
    s.at(row, c + 2) += factor * p.c;
    s.at(row, c + 3) += factor * p.d * growth;
}

}  // namespace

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
    std::fill_n(s.entry.begin(), size * size, 0.0);
    std::fill_n(s.rhs.begin(), size + 1, 0.0);
    s.rhs[1] = 1;

    // Surface: no normal stress beyond the load, no shear.
    Put(s, 1, 1, NormalStress(nu[1], 0), m, X[1]);
    Put(s, 2, 1, ShearStress(nu[1], 0), 1, X[1]);

    for (int i = 1; i <= n - 1; ++i) {
        const double mu = m * Z[i];
        const double Xb = X[i + 1];
        const double ci = (1 + nu[i]) / E[i];
        const double cb = (1 + nu[i + 1]) / E[i + 1];
        Put(s, 4 * i - 1, i, NormalStress(nu[i], mu), 1, 1);
        Put(s, 4 * i - 1, i + 1, NormalStress(nu[i + 1], mu), -1, Xb);
        Put(s, 4 * i, i, ShearStress(nu[i], mu), 1, 1);
        Put(s, 4 * i, i + 1, ShearStress(nu[i + 1], mu), -1, Xb);
        Put(s, 4 * i + 1, i, VerticalDisp(nu[i], mu), 1, 1);
        Put(s, 4 * i + 1, i + 1, VerticalDisp(nu[i + 1], mu), -(cb / ci), Xb);
        if (H[i] > 0.99999) {
            Put(s, 4 * i + 2, i, HorizontalDisp(mu), ci, 1);
            Put(s, 4 * i + 2, i + 1, HorizontalDisp(mu), -cb, Xb);
        } else {
            // Partial bond: interface shear proportional to the horizontal slip.
            const double slip = (1 - H[i]) * m / a;
            const Pattern v = HorizontalDisp(mu);
            const Pattern t = ShearStress(nu[i], mu);
            const double hc = H[i] * ci;
            const int c = 4 * i - 3;
            s.at(4 * i + 2, c) = hc * v.a + slip * t.a;
            s.at(4 * i + 2, c + 1) = hc * v.b + slip * t.b;
            s.at(4 * i + 2, c + 2) = hc * v.c + slip * t.c;
            s.at(4 * i + 2, c + 3) = hc * v.d + slip * t.d;
            Put(s, 4 * i + 2, i + 1, HorizontalDisp(mu), -(H[i] * cb), Xb);
        }
    }

    // Bottom layer: the growing terms A and C vanish.
    s.at(size - 1, size - 3) = 1;
    s.at(size, size - 1) = 1;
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
