/*
 * Turns the residuals and Jacobian of a finished least-squares fit into an uncertainty for each
 * fitted log-modulus. A caller can build the Jacobian with FiniteDifferenceJacobian, then passes
 * it with the residuals of the same point to ConfidenceOfFit, which decomposes JᵀJ and scales the
 * result by Student's quantile. That quantile has no closed form here: it is found by bisection on
 * the distribution function, which rests on the incomplete beta function and its continued
 * fraction. The functions keep no state between calls, and failures come back as a status or
 * false, not as exceptions of their own.
 */
#include "curvalis/fit_confidence.h"

#include "curvalis/curvalis_texts.h"

#include <algorithm>
#include <cmath>

namespace curvalis {

namespace {

// An eigenvalue this small against the largest is rounding: no curvature in its direction.
constexpr double kNullEigenvalue = 1e-12;
// A layer with more than this share (squared component) in such a direction is not determined.
constexpr double kNullShare = 1e-8;

// Eigenvalues and eigenvectors (columns of `vectors`) of the symmetric p×p matrix `a`, by cyclic
// Jacobi rotations.
void symmetricEigen(std::vector<double> a, int p, std::vector<double>& values,
                    std::vector<double>& vectors) {
    // Row-major index, the same layout ConfidenceOfFit uses for the matrix it passes in and for
    // the vectors it reads back.
    const auto at = [p](int i, int j) { return static_cast<size_t>(i * p + j); };
    // The rotations are accumulated into this identity matrix, so at the end its columns are the
    // eigenvectors. The matrix `a` is taken by value because the sweeps overwrite it.
    vectors.assign(static_cast<size_t>(p * p), 0);
    for (int i = 0; i < p; ++i) vectors[at(i, i)] = 1;
    for (int sweep = 0; sweep < 100; ++sweep) {
        double off = 0, diag = 0;
        for (int i = 0; i < p; ++i) {
            diag += a[at(i, i)] * a[at(i, i)];
            for (int j = i + 1; j < p; ++j) off += a[at(i, j)] * a[at(i, j)];
        }
        // Both sums are of squares, so 1e-30 means off-diagonal entries about 1e-15 of the
        // diagonal. A 1×1 matrix stops here at once, its only entry being the eigenvalue. If 100
        // sweeps do not get this far, the values reached are used as they are.
        if (off <= 1e-30 * diag || off == 0) break;
        for (int i = 0; i < p; ++i)
            for (int j = i + 1; j < p; ++j) {
                const double aij = a[at(i, j)];
                // An entry already zero needs no rotation, and it would be a division by zero in
                // theta.
                if (aij == 0) continue;
                const double theta = (a[at(j, j)] - a[at(i, i)]) / (2 * aij);
                // The smaller root of t² + 2·theta·t − 1 = 0, which keeps the rotation within 45°
                // and the sweeps convergent. For the block [2 1; 1 2], theta is 0, t is 1 and c =
                // s = 0.707, which leaves 1 and 3 on the diagonal.
                const double t = (theta >= 0 ? 1 : -1) / (std::fabs(theta) + std::hypot(theta, 1));
                const double c = 1 / std::hypot(t, 1), s = t * c;
                // Columns first, then rows on the updated matrix: the two halves together keep it
                // symmetric and preserve its eigenvalues. Both old entries are read before either
                // is written.
                for (int k = 0; k < p; ++k) {
                    const double aki = a[at(k, i)], akj = a[at(k, j)];
                    a[at(k, i)] = c * aki - s * akj;
                    a[at(k, j)] = s * aki + c * akj;
                }
                for (int k = 0; k < p; ++k) {
                    const double aik = a[at(i, k)], ajk = a[at(j, k)];
                    a[at(i, k)] = c * aik - s * ajk;
                    a[at(j, k)] = s * aik + c * ajk;
                }
                // The same column rotation goes into the vectors, so that column k stays paired
                // with diagonal entry k.
                for (int k = 0; k < p; ++k) {
                    const double vki = vectors[at(k, i)], vkj = vectors[at(k, j)];
                    vectors[at(k, i)] = c * vki - s * vkj;
                    vectors[at(k, j)] = s * vki + c * vkj;
                }
            }
    }
    values.resize(static_cast<size_t>(p));
    // The eigenvalues come out unsorted; values[k] belongs to column k of the vectors, and sorting
    // one without the other would break the pairing.
    for (int i = 0; i < p; ++i) values[static_cast<size_t>(i)] = a[at(i, i)];
}

// Continued fraction of the regularised incomplete beta function (modified Lentz).
double betaFraction(double a, double b, double x) {
    // Stands in for a denominator that comes out as zero, so the recurrence can go on without
    // dividing by it.
    constexpr double tiny = 1e-300;
    const double qab = a + b, qap = a + 1, qam = a - 1;
    double c = 1, d = 1 - qab * x / qap;
    if (std::fabs(d) < tiny) d = tiny;
    d = 1 / d;
    double h = d;
    for (int m = 1; m <= 300; ++m) {
        const double m2 = 2.0 * m;
        // Each pass applies two terms of the fraction, the even one here and the odd one below;
        // convergence is tested only after the second.
        double aa = m * (b - m) * x / ((qam + m2) * (a + m2));
        d = 1 + aa * d;
        if (std::fabs(d) < tiny) d = tiny;
        c = 1 + aa / c;
        if (std::fabs(c) < tiny) c = tiny;
        d = 1 / d;
        h *= d * c;
        aa = -(a + m) * (qab + m) * x / ((a + m2) * (qap + m2));
        d = 1 + aa * d;
        if (std::fabs(d) < tiny) d = tiny;
        c = 1 + aa / c;
        if (std::fabs(c) < tiny) c = tiny;
        d = 1 / d;
        const double step = d * c;
        h *= step;
        if (std::fabs(step - 1) < 1e-15) break;
    }
    return h;
}

// I_x(a, b).
double incompleteBeta(double a, double b, double x) {
    // The end points are answered directly, since the logarithms below are infinite there.
    if (x <= 0) return 0;
    if (x >= 1) return 1;
    // Built from logarithms so that large gamma values cancel before the exponential instead of
    // overflowing.
    const double front = std::exp(std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) +
                                  a * std::log(x) + b * std::log1p(-x));
    // The fraction converges quickly only below this point; above it the symmetry I_x(a, b) = 1 −
    // I_(1−x)(b, a) is used. With a = 2 and b = 0.5 the switch is at 3 / 4.5 = 0.667, so x = 0.8
    // takes the mirrored branch.
    if (x < (a + 1) / (a + b + 2)) return front * betaFraction(a, b, x) / a;
    return 1 - front * betaFraction(b, a, 1 - x) / b;
}

// The beta function gives the probability in both tails, hence the half, and the sign of t picks
// the side. For t = 1 and one degree of freedom x is 0.5, the tail 0.25 and the result 0.75. A t
// so large that its square overflows gives x = 0 and a result of 1, which also ends the bracketing
// in StudentTQuantile.
double studentCdf(double t, int dof) {
    const double v = dof;
    const double tail = 0.5 * incompleteBeta(v / 2, 0.5, v / (v + t * t));
    return t >= 0 ? 1 - tail : tail;
}

// Keeps one entry per parameter even on failure, so callers can index the layers without looking
// at the status first; the defaults mark them poorly determined. A negative count gives an empty
// list instead of a huge size.
FitConfidence undetermined(ConfidenceStatus status, int parameters) {
    FitConfidence f;
    f.status = status;
    f.layers.assign(static_cast<size_t>(std::max(parameters, 0)), ModulusConfidence{});
    return f;
}

}  // namespace

// Gives 0 for a probability outside (0, 1), NaN included, or for no degrees of freedom. The lower
// half is mirrored, so the recursion is one level deep. For p = 0.975 and 4 degrees of freedom, hi
// doubles from 1 to 4 and the bisection closes on about 2.776.
double StudentTQuantile(double p, int dof) {
    if (!(p > 0 && p < 1) || dof < 1) return 0;
    if (p < 0.5) return -StudentTQuantile(1 - p, dof);
    // Bracket, then bisect: the distribution function is monotone and the tails are cheap.
    double lo = 0, hi = 1;
    while (studentCdf(hi, dof) < p && hi < 1e300) hi *= 2;
    // The tolerance is relative to hi, so it cannot be met while lo is still 0, as happens at p =
    // 0.5; the count of 200 ends the loop there.
    for (int i = 0; i < 200 && hi - lo > 1e-14 * hi; ++i) {
        const double mid = (lo + hi) / 2;
        (studentCdf(mid, dof) < p ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

FitConfidence ConfidenceOfFit(std::span<const double> residuals, std::span<const double> jacobian,
                              int parameters, double level) {
    const int n = static_cast<int>(residuals.size());
    const int p = parameters;
    // The sign of p is tested before the size product uses it. The negated range test on the level
    // also rejects NaN, and a level of 1 would need an infinite quantile.
    if (p < 0 || jacobian.size() != static_cast<size_t>(n) * static_cast<size_t>(std::max(p, 0)) ||
        !(level > 0 && level < 1))
        return undetermined(ConfidenceStatus::BadInput, p);
    for (double r : residuals)
        if (!std::isfinite(r)) return undetermined(ConfidenceStatus::BadInput, p);
    for (double j : jacobian)
        if (!std::isfinite(j)) return undetermined(ConfidenceStatus::BadInput, p);
    // Comes after the input checks, so malformed data is reported as BadInput even when there are
    // also too few residuals.
    if (n - p < 1) return undetermined(ConfidenceStatus::NoDegreesOfFreedom, p);

    // Starts with every layer undetermined; the loop below upgrades only those that pass, so any
    // early return from here on leaves honest defaults under an Ok status.
    FitConfidence f = undetermined(ConfidenceStatus::Ok, p);
    f.degreesOfFreedom = n - p;
    double rss = 0;
    for (double r : residuals) rss += r * r;
    f.residualVariance = rss / f.degreesOfFreedom;
    // A two-sided interval leaves half of the remainder in each tail: a level of 0.95 asks for the
    // 0.975 quantile.
    f.tQuantile = StudentTQuantile(0.5 + level / 2, f.degreesOfFreedom);
    // With no free layers the variance and quantile are still valid, but the largest eigenvalue
    // below would be sought in an empty range.
    if (p == 0) return f;

    // Forms JᵀJ from its upper triangle and mirrors it, so it is exactly symmetric, as
    // symmetricEigen requires.
    std::vector<double> normal(static_cast<size_t>(p * p), 0);
    for (int a = 0; a < p; ++a)
        for (int b = a; b < p; ++b) {
            double s = 0;
            for (int i = 0; i < n; ++i)
                s += jacobian[static_cast<size_t>(i * p + a)] *
                     jacobian[static_cast<size_t>(i * p + b)];
            normal[static_cast<size_t>(a * p + b)] = s;
            normal[static_cast<size_t>(b * p + a)] = s;
        }
    std::vector<double> values, vectors;
    symmetricEigen(normal, p, values, vectors);
    const double largest = *std::max_element(values.begin(), values.end());
    // A Jacobian of zeros means no residual reacts to any modulus: the status stays Ok and the
    // layers stay undetermined. The negated test catches a NaN as well.
    if (!(largest > 0)) return f;
    for (int a = 0; a < p; ++a) {
        // Sums v²/λ, the diagonal of the inverse, without forming the inverse. Flat directions are
        // kept out of the sum and counted as a share instead; a slightly negative eigenvalue from
        // rounding falls among them. With two identical Jacobian columns, JᵀJ = [1 1; 1 1] has
        // eigenvalues 0 and 2, and each layer has a share of 0.5 in the flat direction, so neither
        // is determined.
        double variance = 0, nullShare = 0;
        for (int k = 0; k < p; ++k) {
            const double v = vectors[static_cast<size_t>(a * p + k)];
            const double lambda = values[static_cast<size_t>(k)];
            if (lambda <= kNullEigenvalue * largest)
                nullShare += v * v;
            else
                variance += v * v / lambda;
        }
        ModulusConfidence& m = f.layers[static_cast<size_t>(a)];
        if (nullShare > kNullShare) continue;
        m.determined = true;
        // The residual variance scales the curvature term into a standard error of ln E. With t =
        // 2.776, an error of 0.10 gives about 32 % and passes, while 0.15 gives about 52 % and is
        // marked.
        m.logStdError = std::sqrt(f.residualVariance * variance);
        // Beyond some 700 the wider side is infinite, which says what it must.
        m.halfWidthPercent = 100 * std::expm1(f.tQuantile * m.logStdError);
        // Written as a negation so that a NaN width counts as poorly determined.
        m.poorlyDetermined = !(m.halfWidthPercent <= kPoorlyDeterminedPercent);
    }
    return f;
}

bool FiniteDifferenceJacobian(std::span<const double> logModuli, const ResidualFunction& residuals,
                              std::vector<double>& jacobian, double step) {
    const size_t p = logModuli.size();
    // Refuses an empty function object, which would throw when called, and a step that is zero,
    // negative or NaN.
    if (!residuals || !(step > 0)) return false;
    std::vector<double> x(logModuli.begin(), logModuli.end()), plus, minus;
    // Results are gathered here and moved out only at the end, so a failure leaves the caller's
    // `jacobian` untouched.
    std::vector<double> out;
    size_t n = 0;
    for (size_t a = 0; a < p; ++a) {
        // A shift in the logarithm is a relative change of the modulus: with a step of 0.001, 200
        // MPa is evaluated at about 200.2 and 199.8. The entry is restored before the next one
        // moves, so one modulus varies at a time.
        x[a] = logModuli[a] + step;
        const bool up = residuals(x, plus);
        x[a] = logModuli[a] - step;
        const bool down = residuals(x, minus);
        x[a] = logModuli[a];
        if (!up || !down || plus.size() != minus.size()) return false;
        // The first column fixes the residual count for the others; a model returning a different
        // count later has no consistent row layout, so the call fails.
        if (a == 0) {
            n = plus.size();
            out.assign(n * p, 0);
        } else if (plus.size() != n) {
            return false;
        }
        for (size_t i = 0; i < n; ++i) {
            const double d = (plus[i] - minus[i]) / (2 * step);
            if (!std::isfinite(d)) return false;
            out[i * p + a] = d;
        }
    }
    // With no moduli the loop does not run and an empty Jacobian is a success, which
    // ConfidenceOfFit accepts for zero parameters.
    jacobian = std::move(out);
    return true;
}

// Takes the wording from the text table, so a change there is enough.
QString PoorlyDeterminedText() { return T(TxtPoorlyDetermined); }

}  // namespace curvalis
