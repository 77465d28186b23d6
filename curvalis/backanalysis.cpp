#include "curvalis/backanalysis.h"

#include "common/prompter.h"
#include "common/run_monitor.h"
#include "common/worker_pool.h"
#include "curvalis/curvalis_texts.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <cmath>
#include <vector>

namespace curvalis {

double stepFactor(double best) {
    if (best > 0.25) return 0.5;
    if (best > 0.15) return 0.15;
    return 0.05;
}

PassGrid makePassGrid(const BasinStructure& structure, double bestError) {
    PassGrid g;
    g.layers = static_cast<int>(std::min<qsizetype>(structure.layers.size(), kMaxStructureLayers));
    const double f = stepFactor(bestError);
    g.total = 1;
    for (int k = 0; k < g.layers; ++k) {
        const BasinLayer& l = structure.layers[k];
        const auto K = static_cast<size_t>(k);
        g.start[K] = l.modulus.value();
        if (l.fixed) {
            g.step[K] = 0;
            g.count[K] = 1;
        } else {
            g.step[K] = g.start[K] * f * 0.25;
            g.count[K] = 9;
        }
        g.total *= g.count[K];
    }
    return g;
}

Moduli PassGrid::candidate(int index) const {
    Moduli e{};
    for (int k = layers - 1; k >= 0; --k) {
        const auto K = static_cast<size_t>(k);
        const int digit = index % count[K];
        index /= count[K];
        e[K] = kSearchOffsets[digit] * step[K] + start[K];
    }
    return e;
}

bool ValidateStructure(const BasinStructure& structure, Prompter& prompter) {
    const QString problems = structureProblems(structure);
    if (problems.isEmpty()) return true;
    prompter.message(problems, Prompter::Icon::Warning);
    return false;
}

namespace {

struct Evaluated {
    double rms = 0;
    Deflections computed{};
};

// The candidates of one pass evaluated ahead of the sequential walk, in chunks of consecutive
// candidates (the innermost scan, which varies the last layer's modulus alone) that the pool's
// other threads claim as soon as they are free; the walk, rather than wait, evaluates any chunk
// still free. The last round of chunks (one per thread) is cut in thirds so that the threads
// finish the pass together. A ring of chunks bounds how far ahead the threads run, so a skip or
// an interruption wastes little. Each candidate's values depend on its moduli alone, so the walk
// sees the same values whatever the number of threads.
class EvaluationsAhead {
  public:
    EvaluationsAhead(const PassGrid& grid, const BasinEvaluator& evaluator, int threads)
        : m_grid(grid),
          m_evaluator(evaluator),
          m_whole(threads > 1 ? std::max(0, (grid.total + kChunk - 1) / kChunk - threads)
                              : (grid.total + kChunk - 1) / kChunk),
          m_chunks(m_whole +
                   (grid.total - std::min(grid.total, m_whole * kChunk) + kPiece - 1) / kPiece),
          m_ring(std::max(4, 4 * threads)),
          m_results(static_cast<size_t>(m_ring * kChunk)),
          m_ready(new std::atomic<int>[static_cast<size_t>(m_ring)]) {
        for (int s = 0; s < m_ring; ++s) m_ready[static_cast<size_t>(s)].store(-1);
    }

    // A helper thread's part: chunks until none is left or the walk has stopped.
    void help() {
        for (int c = claim(); c >= 0; c = claim()) evaluateChunk(c);
    }

    // Candidate j's values, for the walk, in increasing j.
    const Evaluated& result(int j) {
        const int c = chunkOf(j);
        if (c > m_consumed.load(std::memory_order_relaxed)) {
            // The walk is done with every earlier chunk: their slots may be reused.
            m_consumed.store(c, std::memory_order_release);
            m_consumed.notify_all();
        }
        std::atomic<int>& ready = m_ready[static_cast<size_t>(c % m_ring)];
        for (;;) {
            const int held = ready.load(std::memory_order_acquire);
            if (held == c) break;
            // Rather than wait, take any chunk still free within the ring.
            int next = m_next.load(std::memory_order_relaxed);
            if (next < m_chunks && next < c + m_ring) {
                if (m_next.compare_exchange_weak(next, next + 1, std::memory_order_relaxed))
                    evaluateChunk(next);
                continue;
            }
            ready.wait(held, std::memory_order_acquire);
        }
        return m_results[static_cast<size_t>((c % m_ring) * kChunk + j - firstOf(c))];
    }

    // The walk is over: helpers claim nothing more.
    void stop() {
        m_stopped.store(true, std::memory_order_release);
        m_consumed.store(m_chunks, std::memory_order_release);
        m_consumed.notify_all();
    }

  private:
    static constexpr int kChunk = 9, kPiece = 3;

    int firstOf(int c) const {
        return c <= m_whole ? c * kChunk : m_whole * kChunk + (c - m_whole) * kPiece;
    }
    int chunkOf(int j) const {
        const int split = m_whole * kChunk;
        return j < split ? j / kChunk : m_whole + (j - split) / kPiece;
    }

    int claim() {
        for (;;) {
            if (m_stopped.load(std::memory_order_acquire)) return -1;
            int c = m_next.load(std::memory_order_relaxed);
            if (c >= m_chunks) return -1;
            const int consumed = m_consumed.load(std::memory_order_acquire);
            if (c >= consumed + m_ring) {
                m_consumed.wait(consumed, std::memory_order_acquire);
                continue;
            }
            if (m_next.compare_exchange_weak(c, c + 1, std::memory_order_relaxed)) return c;
        }
    }

    void evaluateChunk(int c) {
        const int slot = c % m_ring;
        const int first = firstOf(c);
        const int count = std::min(firstOf(c + 1), m_grid.total) - first;
        EvaluationScratch& s = ThreadScratch();
        for (int i = 0; i < count; ++i) {
            Evaluated& e = m_results[static_cast<size_t>(slot * kChunk + i)];
            e.rms = m_evaluator.evaluate(m_grid.candidate(first + i), e.computed, s);
        }
        std::atomic<int>& ready = m_ready[static_cast<size_t>(slot)];
        ready.store(c, std::memory_order_release);
        ready.notify_all();
    }

    const PassGrid& m_grid;
    const BasinEvaluator& m_evaluator;
    const int m_whole;  // chunks of kChunk candidates; those after them hold kPiece
    const int m_chunks;
    const int m_ring;
    std::vector<Evaluated> m_results;
    std::unique_ptr<std::atomic<int>[]> m_ready;  // chunk held by each slot, -1: none yet
    std::atomic<int> m_next{0};                   // next chunk to claim
    std::atomic<int> m_consumed{0};               // chunks below are read by the walk
    std::atomic<bool> m_stopped{false};
};

// The helpers stop with the walk, also when the walk throws: the pool waits for them.
struct StopWithTheWalk {
    EvaluationsAhead& ahead;
    ~StopWithTheWalk() { ahead.stop(); }
};

}  // namespace

bool UsableMeasurement(const BasinMeasurement& m) {
    const auto positive = [](double v) { return std::isfinite(v) && v > 0; };
    return positive(m.loadKgf) && positive(m.plateRadiusCm) && m.sensorCount > 0 &&
           positive(m.measuredUm[0]);
}

QString BasinMeasurementRefusedText(const QString& basinNumber) {
    return QStringLiteral(
               "A bacia %1 não foi retroanalisada: a carga, o raio da placa e a primeira deflexão "
               "devem ser números positivos.")
        .arg(basinNumber);
}

SearchReport BackAnalyseBasin(BasinSet& set, int index, BasinStructure& shown, qint64 startMs,
                              SearchContext& ctx) {
    SearchReport report;
    const QString unusable = BasinMeasurementProblem(set.basins[index], set.sensorCount);
    if (!unusable.isEmpty()) {
        ctx.prompter.message(TFormat(TxtBasinUnusable, {set.basins[index].numberText, unusable}),
                             Prompter::Icon::Warning);
        report.outcome = SearchOutcome::Rejected;
        report.refusal = unusable;
        if (ctx.view) ctx.view->basinDone(index, report);
        return report;
    }
    const BasinMeasurement measurement = measurementOf(set, index);
    // A measurement no plate can give (a load, radius or first deflection that is zero, negative
    // or not a number) would still find moduli, and they would be taken as results.
    if (!UsableMeasurement(measurement)) {
        ctx.prompter.message(BasinMeasurementRefusedText(set.basins[index].numberText),
                             Prompter::Icon::Warning);
        report.outcome = SearchOutcome::Rejected;
        if (ctx.view) ctx.view->basinDone(index, report);
        return report;
    }
    double previous = set.basins[index].result ? set.basins[index].result->rms : 0;
    if (previous == 0) previous = kNoPreviousError;
    double& best = report.bestError;
    Deflections fitted{};
    BasinStructure fittedStructure;

    // The passes follow each other closely: the team's threads look for the next one briefly.
    const WorkerTeam team = WorkerPool::program().team(ctx.threads, WorkerPool::Wait::SpinFirst);
    // Thickness, Poisson's ratio and bond stay as they are for the whole search: the basin's
    // geometry is tabulated once.
    std::optional<BasinEvaluator> evaluator;

    bool endSearch = false;
    while (!endSearch) {
        ctx.monitor.setValue(0);
        const PassGrid grid = makePassGrid(shown, best);
        if (!ValidateStructure(shown, ctx.prompter)) {
            report.outcome = SearchOutcome::Rejected;
            return report;
        }
        if (!evaluator) evaluator.emplace(measurement, shown);
        bool improved = false;
        EvaluationsAhead ahead(grid, *evaluator, team.size());
        const auto walk = [&] {
            const StopWithTheWalk stop{ahead};
            for (int j = 0; j < grid.total; ++j) {
                if (const RunPoll poll = PollUser(ctx); poll != RunPoll::Go) {
                    if (poll == RunPoll::Interrupt) report.outcome = SearchOutcome::Interrupted;
                    endSearch = true;
                    break;
                }
                ++report.evaluations;
                ctx.monitor.setValue(static_cast<int>(100LL * (j + 1) / grid.total));
                const Evaluated& e = ahead.result(j);
                if (e.rms < best) {
                    improved = true;
                    report.accepted = true;
                    best = e.rms;
                    const Moduli moduli = grid.candidate(j);
                    for (int k = 0; k < grid.layers; ++k)
                        shown.layers[k].modulus = foundModulus(moduli[static_cast<size_t>(k)]);
                    fitted = e.computed;
                    fittedStructure = shown;
                    if (ctx.view) ctx.view->candidateAccepted(index, shown, e.computed, e.rms);
                    ctx.monitor.improved();
                }
                if (report.evaluations % 10 == 0 && ctx.view)
                    ctx.view->elapsedTime(elapsedText(RunClockMs(ctx) - startMs));
            }
        };
        team.runBeside([&](int) { ahead.help(); }, walk);
        if (endSearch) break;
        ++report.passes;
        endSearch = !(improved && report.passes < kMaxPasses);
    }
    DeflectionBasin& basin = set.basins[index];
    if (!report.accepted) {
        // Every error was not finite (a zero or missing measured deflection): storing the empty
        // texts would throw away the basin's structure, so it stays as it was.
        if (report.evaluations > 0)
            ctx.prompter.message(TFormat(TxtBasinNotAnalysed, {basin.numberText}),
                                 Prompter::Icon::Warning);
        if (ctx.view) ctx.view->basinShown(index);
    } else if (best > previous &&
               ctx.prompter.message(T(TxtAskSaveWorse), Prompter::Icon::Question,
                                    Prompter::Buttons::YesNo) == Prompter::Answer::No) {
        if (ctx.view) ctx.view->basinShown(index);
    } else {
        StoreFit(basin, fittedStructure, best, fitted, measurement.sensorCount);
        set.modified = true;
        report.stored = true;
    }
    if (ctx.view) ctx.view->basinDone(index, report);
    return report;
}

}  // namespace curvalis
