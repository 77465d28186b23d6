#include "curvalis/refinement.h"

#include "common/prompter.h"
#include "common/run_monitor.h"
#include "curvalis/curvalis_texts.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace curvalis {

namespace {

constexpr ModulusBounds kAsphalt = TypicalModulusRange(MaterialKind::Asphalt);
constexpr ModulusBounds kStabilised = TypicalModulusRange(MaterialKind::Stabilised);
constexpr ModulusBounds kGranular = TypicalModulusRange(MaterialKind::Granular);
constexpr ModulusBounds kSoil = TypicalModulusRange(MaterialKind::NaturalSoil);

// Central differences in log-modulus: 0,1 % of the modulus either side keeps the truncation error
// near 1e-7 of the derivative while staying far above the engine's rounding.
constexpr double kLogStep = 1e-3;
constexpr int kMaxIterations = 40;
constexpr int kMaxTrialsPerIteration = 12;
constexpr double kMaxDamping = 1e10;
// A step that changes no modulus by more than this (in log) ends the fit.
constexpr double kLogTolerance = 1e-7;

// Solves the symmetric positive definite system a x = b (n ≤ 6) by Cholesky; false when a pivot
// is not positive.
bool choleskySolve(std::vector<double> a, std::vector<double>& b, int n) {
    for (int j = 0; j < n; ++j) {
        double d = a[static_cast<size_t>(j * n + j)];
        for (int k = 0; k < j; ++k)
            d -= a[static_cast<size_t>(j * n + k)] * a[static_cast<size_t>(j * n + k)];
        if (!(d > 0)) return false;
        const double l = std::sqrt(d);
        a[static_cast<size_t>(j * n + j)] = l;
        for (int i = j + 1; i < n; ++i) {
            double s = a[static_cast<size_t>(i * n + j)];
            for (int k = 0; k < j; ++k)
                s -= a[static_cast<size_t>(i * n + k)] * a[static_cast<size_t>(j * n + k)];
            a[static_cast<size_t>(i * n + j)] = s / l;
        }
    }
    for (int i = 0; i < n; ++i) {
        double s = b[static_cast<size_t>(i)];
        for (int k = 0; k < i; ++k)
            s -= a[static_cast<size_t>(i * n + k)] * b[static_cast<size_t>(k)];
        b[static_cast<size_t>(i)] = s / a[static_cast<size_t>(i * n + i)];
    }
    for (int i = n - 1; i >= 0; --i) {
        double s = b[static_cast<size_t>(i)];
        for (int k = i + 1; k < n; ++k)
            s -= a[static_cast<size_t>(k * n + i)] * b[static_cast<size_t>(k)];
        b[static_cast<size_t>(i)] = s / a[static_cast<size_t>(i * n + i)];
    }
    return true;
}

}  // namespace

ModulusBounds boundsForKind(LayerKind kind) {
    switch (kind) {
        case LayerKind::Asphalt:
        case LayerKind::SurfaceTreatment:
            return kAsphalt;
        case LayerKind::Stabilised:
            return kStabilised;
        case LayerKind::Granular:
            return kGranular;
        case LayerKind::NaturalSoil:
        case LayerKind::Subgrade:
            return kSoil;
    }
    return kAsphalt;
}

bool modulusAtBound(const BasinLayer& layer) {
    if (layer.fixed) return false;
    const ModulusBounds b = boundsForKind(layer.kind);
    const double e = layer.modulus.value();
    return e == b.lower || e == b.upper;
}

FitResult fitModuli(const FitProblem& p, const WorkerTeam& team,
                    const std::function<bool()>& keepGoing,
                    const std::function<void(const FitResult&)>& improved) {
    FitResult r;
    const BasinEvaluator& ev = *p.evaluator;
    const BasinMeasurement& meas = ev.measurement();
    const int n = meas.sensorCount;
    const int layers = std::min(p.layers, kMaxStructureLayers);
    std::vector<int> freeLayers;
    Moduli e = p.start;
    for (int k = 0; k < layers; ++k) {
        const auto K = static_cast<size_t>(k);
        if (!p.free[K]) continue;
        freeLayers.push_back(k);
        e[K] = std::clamp(e[K], p.lower[K], p.upper[K]);
    }
    // The basin's geometry tables are the evaluator's, built once; each thread evaluates in its
    // own scratch.
    r.moduli = e;
    r.rms = ev.evaluate(e, r.computed, ThreadScratch());
    ++r.evaluations;
    const int np = static_cast<int>(freeLayers.size());
    if (np == 0 || !std::isfinite(r.rms)) return r;

    const auto residuals = [&](const Deflections& c, std::vector<double>& out) {
        out.resize(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            const double m = meas.measuredUm[static_cast<size_t>(i)];
            out[static_cast<size_t>(i)] = (c[static_cast<size_t>(i)] - m) / m;
        }
    };
    std::vector<double> res;
    residuals(r.computed, res);
    std::vector<Deflections> shifted(static_cast<size_t>(2 * np));
    std::vector<double> jac(static_cast<size_t>(n * np)), grad(static_cast<size_t>(np)),
        normal(static_cast<size_t>(np * np));
    double damping = 1e-3;
    bool done = false;
    while (!done && r.iterations < kMaxIterations) {
        if (keepGoing && !keepGoing()) {
            r.stopped = true;
            break;
        }
        // Jacobian of the relative residuals in log-modulus, by central differences.
        team.run(2 * np, [&](int j, int) {
            Moduli m = e;
            const auto K = static_cast<size_t>(freeLayers[static_cast<size_t>(j / 2)]);
            m[K] = e[K] * std::exp(j % 2 == 0 ? kLogStep : -kLogStep);
            (void)ev.evaluate(m, shifted[static_cast<size_t>(j)], ThreadScratch());
        });
        r.evaluations += 2 * np;
        ++r.iterations;
        bool finite = true;
        for (int i = 0; i < n; ++i) {
            const double m = meas.measuredUm[static_cast<size_t>(i)];
            for (int a = 0; a < np; ++a) {
                const double plus = shifted[static_cast<size_t>(2 * a)][static_cast<size_t>(i)];
                const double minus =
                    shifted[static_cast<size_t>(2 * a + 1)][static_cast<size_t>(i)];
                const double d = (plus - minus) / (2 * kLogStep * m);
                finite = finite && std::isfinite(d);
                jac[static_cast<size_t>(i * np + a)] = d;
            }
        }
        if (!finite) break;
        double maxDiag = 0;
        for (int a = 0; a < np; ++a) {
            double g = 0;
            for (int i = 0; i < n; ++i)
                g += jac[static_cast<size_t>(i * np + a)] * res[static_cast<size_t>(i)];
            grad[static_cast<size_t>(a)] = g;
            for (int b = 0; b < np; ++b) {
                double s = 0;
                for (int i = 0; i < n; ++i)
                    s +=
                        jac[static_cast<size_t>(i * np + a)] * jac[static_cast<size_t>(i * np + b)];
                normal[static_cast<size_t>(a * np + b)] = s;
            }
            maxDiag = std::max(maxDiag, normal[static_cast<size_t>(a * np + a)]);
        }
        if (!(maxDiag > 0)) break;
        // A layer held at a bound by a gradient pointing outwards takes no part in the step.
        std::vector<int> moving;
        for (int a = 0; a < np; ++a) {
            const auto K = static_cast<size_t>(freeLayers[static_cast<size_t>(a)]);
            const double g = grad[static_cast<size_t>(a)];
            const bool heldLow = e[K] <= p.lower[K] && g > 0;
            const bool heldHigh = e[K] >= p.upper[K] && g < 0;
            if (!heldLow && !heldHigh) moving.push_back(a);
        }
        const int nm = static_cast<int>(moving.size());
        if (nm == 0) break;
        bool accepted = false;
        for (int trial = 0; trial < kMaxTrialsPerIteration && !accepted; ++trial) {
            std::vector<double> a(static_cast<size_t>(nm * nm)), step(static_cast<size_t>(nm));
            for (int u = 0; u < nm; ++u) {
                const int au = moving[static_cast<size_t>(u)];
                for (int v = 0; v < nm; ++v)
                    a[static_cast<size_t>(u * nm + v)] =
                        normal[static_cast<size_t>(au * np + moving[static_cast<size_t>(v)])];
                const double diag =
                    std::max(normal[static_cast<size_t>(au * np + au)], 1e-12 * maxDiag);
                a[static_cast<size_t>(u * nm + u)] += damping * diag;
                step[static_cast<size_t>(u)] = -grad[static_cast<size_t>(au)];
            }
            if (!choleskySolve(a, step, nm)) {
                damping *= 10;
                if (damping > kMaxDamping) break;
                continue;
            }
            Moduli next = e;
            double largest = 0;
            for (int u = 0; u < nm; ++u) {
                const auto K = static_cast<size_t>(
                    freeLayers[static_cast<size_t>(moving[static_cast<size_t>(u)])]);
                next[K] = std::clamp(e[K] * std::exp(step[static_cast<size_t>(u)]), p.lower[K],
                                     p.upper[K]);
                largest = std::max(largest, std::abs(std::log(next[K] / e[K])));
            }
            if (largest < kLogTolerance) {
                done = true;
                break;
            }
            Deflections c{};
            const double rms = ev.evaluate(next, c, ThreadScratch());
            ++r.evaluations;
            if (rms < r.rms) {
                accepted = true;
                const double before = r.rms;
                e = next;
                r.moduli = e;
                r.rms = rms;
                r.computed = c;
                residuals(c, res);
                damping = std::max(damping * 0.1, 1e-12);
                if (improved) improved(r);
                if (before - rms <= 1e-10 * before) done = true;
            } else {
                damping *= 10;
                if (damping > kMaxDamping) break;
            }
        }
        if (!accepted) break;
    }
    return r;
}

namespace {

// The fit of the stored structure's free layers within their kinds' bounds; nothing when no layer
// is free or a modulus is not positive (the search would have refused it).
std::optional<FitProblem> problemOf(const BasinStructure& stored, const BasinEvaluator& evaluator) {
    FitProblem problem;
    problem.evaluator = &evaluator;
    problem.layers =
        static_cast<int>(std::min<qsizetype>(stored.layers.size(), kMaxStructureLayers));
    bool anyFree = false;
    for (int k = 0; k < problem.layers; ++k) {
        const BasinLayer& l = stored.layers[k];
        const auto K = static_cast<size_t>(k);
        problem.start[K] = l.modulus.value();
        problem.free[K] = !l.fixed;
        const ModulusBounds b = boundsForKind(l.kind);
        problem.lower[K] = b.lower;
        problem.upper[K] = b.upper;
        anyFree = anyFree || problem.free[K];
        if (!(problem.start[K] > 0)) return std::nullopt;
    }
    if (!anyFree) return std::nullopt;
    return problem;
}

}  // namespace

RefineReport RefineBasin(BasinSet& set, int index, BasinStructure& shown, qint64 startMs,
                         SearchContext& ctx, std::optional<double> searchRms) {
    RefineReport report;
    if (index < 0 || index >= set.basins.size()) return report;
    DeflectionBasin& basin = set.basins[index];
    if (!basin.analysed() || !basin.result || basin.structure.layers.isEmpty()) return report;
    const BasinStructure stored = basin.structure;
    const BasinMeasurement measurement = measurementOf(set, index);
    const BasinEvaluator evaluator(measurement, stored);
    const std::optional<FitProblem> fitProblem = problemOf(stored, evaluator);
    if (!fitProblem) return report;
    const FitProblem& problem = *fitProblem;

    const WorkerTeam team = WorkerPool::program().team(ctx.threads, WorkerPool::Wait::SpinFirst);
    {
        Deflections c{};
        auto scratch = std::make_unique<EvaluationScratch>();
        const double storedRms = evaluator.evaluate(problem.start, c, *scratch);
        // Without the search's own figure, the stored one (three decimals) stands for it: the RMS
        // shown never goes up.
        const double shownRms = searchRms.value_or(basin.result->rms);
        report.searchRms = std::isnan(storedRms) ? shownRms : std::min(shownRms, storedRms);
    }
    if (!std::isfinite(report.searchRms)) return report;

    bool interrupted = false;
    int polls = 0;
    ctx.monitor.setValue(0);
    const auto keepGoing = [&] {
        ctx.monitor.setValue(100 * polls / kMaxIterations);
        ++polls;
        if (ctx.view) ctx.view->elapsedTime(elapsedText(RunClockMs(ctx) - startMs));
        const RunPoll poll = PollUser(ctx);
        if (poll == RunPoll::Interrupt) interrupted = true;
        return poll == RunPoll::Go;
    };
    const auto improved = [&](const FitResult& f) {
        for (int k = 0; k < problem.layers && k < shown.layers.size(); ++k)
            if (problem.free[static_cast<size_t>(k)])
                shown.layers[k].modulus = foundModulus(f.moduli[static_cast<size_t>(k)]);
        if (ctx.view) ctx.view->candidateAccepted(index, shown, f.computed, f.rms);
        ctx.monitor.improved();
    };
    const FitResult fit = fitModuli(problem, team, keepGoing, improved);
    report.iterations = fit.iterations;
    report.evaluations = fit.evaluations + 1;  // and the stored moduli

    // Stored as the search stores its candidates: the moduli in whole MPa, the RMS and deflections
    // of the fitted moduli themselves, so that the two RMS are compared on the same footing.
    const Moduli& fitted = fit.moduli;
    const Deflections& computed = fit.computed;
    report.refinedRms = fit.rms;

    if (report.refinedRms < report.searchRms) {
        BasinStructure result = stored;
        for (int k = 0; k < problem.layers; ++k) {
            if (!problem.free[static_cast<size_t>(k)]) continue;
            result.layers[k].modulus = foundModulus(fitted[static_cast<size_t>(k)]);
            report.atBound[static_cast<size_t>(k)] = modulusAtBound(result.layers[k]);
        }
        StoreFit(basin, result, report.refinedRms, computed, measurement.sensorCount);
        set.modified = true;
        shown = result;
        if (ctx.view) ctx.view->candidateAccepted(index, shown, computed, report.refinedRms);
        report.outcome = RefineOutcome::Refined;
    } else {
        shown = stored;
        if (ctx.view) ctx.view->basinShown(index);
        report.outcome = RefineOutcome::NotImproved;
    }
    if (interrupted) report.outcome = RefineOutcome::Interrupted;
    ctx.monitor.setValue(100);
    if (ctx.view) ctx.view->basinRefined(index, report);
    return report;
}

}  // namespace curvalis
