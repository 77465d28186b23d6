#pragma once
// How well the basin determines each back-analysed modulus. At the optimum of the least-squares
// fit, with r the n residuals (the relative sensor differences the fit minimises) and J their
// Jacobian with respect to the natural logarithms of the p free layers' moduli, the linearised
// covariance of the log-moduli is
//     C = σ² (JᵀJ)⁻¹,   σ² = RSS / (n − p),
// and the 95 % interval of ln E is ln Ê ± t·√Cₖₖ, t Student's quantile with n − p degrees of
// freedom. On the modulus that is [Ê·e^(−t·se), Ê·e^(t·se)], wider above than below; the ±% given
// is the wider side, 100·(e^(t·se) − 1). A modulus whose ±% exceeds 50 % is "mal determinado",
// and so is one the basin does not determine at all: JᵀJ is decomposed into its eigenvectors, and
// a layer with a share in a direction of no curvature (an eigenvalue at rounding level against
// the largest) has no interval, where an inverse would give infinities or NaN.

#include <QString>
#include <functional>
#include <span>
#include <vector>

namespace curvalis {

inline constexpr double kConfidenceLevel = 0.95;
inline constexpr double kPoorlyDeterminedPercent = 50;
// Central differences in log-modulus, as the refinement takes them.
inline constexpr double kJacobianLogStep = 1e-3;

struct ModulusConfidence {
    bool determined = false;       // the basin fixes this modulus at all
    double logStdError = 0;        // se of ln E; 0 when not determined
    double halfWidthPercent = 0;   // 100·(e^(t·se) − 1); 0 when not determined
    bool poorlyDetermined = true;  // "mal determinado": not determined or wider than ±50 %
};

enum class ConfidenceStatus {
    Ok,
    NoDegreesOfFreedom,  // no more residuals than free layers: σ² cannot be estimated
    BadInput,            // sizes that do not match, or a number that is not finite
};

struct FitConfidence {
    ConfidenceStatus status = ConfidenceStatus::BadInput;
    int degreesOfFreedom = 0;
    double residualVariance = 0;  // σ²
    double tQuantile = 0;
    // One per free layer, in the Jacobian's column order; all poorly determined unless Ok.
    std::vector<ModulusConfidence> layers;
};

// `jacobian` holds n rows of p numbers (row i: the derivatives of residual i), n the residuals'
// count and p = `parameters`.
FitConfidence ConfidenceOfFit(std::span<const double> residuals, std::span<const double> jacobian,
                              int parameters, double level = kConfidenceLevel);

// Residuals at the given log-moduli into `residuals`; false when they cannot be computed.
using ResidualFunction =
    std::function<bool(std::span<const double> logModuli, std::vector<double>& residuals)>;

// The residuals' Jacobian by central differences of `step` in each log-modulus, n rows of p, into
// `jacobian`. False when an evaluation fails, the residual count changes or a derivative is not
// finite.
bool FiniteDifferenceJacobian(std::span<const double> logModuli, const ResidualFunction& residuals,
                              std::vector<double>& jacobian, double step = kJacobianLogStep);

// Student's t quantile: P(T ≤ t) = p with `dof` degrees of freedom (p in (0, 1), dof ≥ 1).
double StudentTQuantile(double p, int dof);

// "mal determinado"
QString PoorlyDeterminedText();

}  // namespace curvalis
