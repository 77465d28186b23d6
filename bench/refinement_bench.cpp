// The refinement after the search: its extra time for one three-layer basin against the search's
// own time (both on one thread, and on every core), and the moduli spread over 50 copies of one
// basin with 1 % seeded random noise on the deflections, search alone against search and
// refinement.
#include "common/prompter.h"
#include "common/ptbr.h"
#include "common/run_monitor.h"
#include "curvalis/backanalysis.h"
#include "curvalis/refinement.h"
#include "engine/layered_elastic.h"
#include "records/basin_texts.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>

using namespace curvalis;

namespace {

const double kOffsets[9] = {0, 20, 30, 45, 60, 90, 120, 150, 180};
// Asphalt 10 cm 3500 MPa, granular 20 cm 320 MPa, subgrade 110 MPa, unbonded.
const double kThickness[3] = {10, 20, 0}, kModulus[3] = {3500, 320, 110},
             kPoisson[3] = {0.30, 0.40, 0.45};

std::vector<double> exactBasin() {
    LoadSet loads;
    loads.count = 1;
    loads.radius = 15;
    loads.pressure = 4100 / (std::acos(-1.0) * 225) * 0.1;
    LayerList layers;
    layers.count = 3;
    for (size_t k = 0; k < 3; ++k) {
        layers.layer[k].thickness = kThickness[k];
        layers.layer[k].modulus = kModulus[k];
        layers.layer[k].poisson = kPoisson[k];
        layers.layer[k].bond = 0;
    }
    PositionList pos;
    pos.count = 9;
    for (size_t i = 0; i < 9; ++i) pos.point[i] = {0, kOffsets[i]};
    DepthList depths;
    depths.count = 1;
    auto grid = std::make_unique<ResponseGrid>();
    SolveLinearElastic(loads, layers, pos, depths, *grid, true);
    std::vector<double> out;
    for (size_t i = 0; i < 9; ++i) out.push_back(grid->at[0][i].uZ * 1e4);
    return out;
}

BasinSet project(const std::vector<double>& measured) {
    BasinSet set;
    set.plateRadius = records::PlateRadius(QStringLiteral("15,0"));
    set.sensorCount = 9;
    for (size_t i = 0; i < 9; ++i) set.offsetsCm[i] = static_cast<int>(kOffsets[i]);
    DeflectionBasin b;
    b.numberText = QStringLiteral("1");
    QString line = QStringLiteral("E1;25;30;4100,00;1;0;D;E");
    for (double m : measured) line += u';' + ptbr::format("%1.2f", m);
    b.reading = records::BasinReading::FromLine(line);
    set.basins.append(b);
    return set;
}

std::vector<double> noisyCopy(std::mt19937& random) {
    std::normal_distribution<double> noise(0, 0.01);
    std::vector<double> m = exactBasin();
    for (double& d : m) d *= 1 + noise(random);
    return m;
}

struct Quiet {
    ScriptedPrompter prompter;
    NullRunMonitor monitor;
};

// The search of the default structure (5000/400/150) on one noisy copy, stored in `set`.
SearchReport search(BasinSet& set, int threads) {
    Quiet q;
    SearchContext ctx{q.prompter, q.monitor, nullptr, threads, {}};
    BasinStructure shown = defaultStructure();
    return BackAnalyseBasin(set, 0, shown, 0, ctx);
}

void Search(benchmark::State& state) {
    std::mt19937 random(2026);
    const BasinSet start = project(noisyCopy(random));
    long evaluations = 0;
    for (auto _ : state) {
        BasinSet set = start;
        evaluations += search(set, static_cast<int>(state.range(0))).evaluations;
    }
    state.counters["evaluations"] =
        benchmark::Counter(static_cast<double>(evaluations), benchmark::Counter::kAvgIterations);
}

void Refine(benchmark::State& state) {
    std::mt19937 random(2026);
    BasinSet searched = project(noisyCopy(random));
    const SearchReport s = search(searched, 0);
    long evaluations = 0;
    for (auto _ : state) {
        BasinSet set = searched;
        Quiet q;
        SearchContext ctx{q.prompter, q.monitor, nullptr, static_cast<int>(state.range(0)), {}};
        BasinStructure shown = shownStructureOf(set.basins[0]);
        evaluations += RefineBasin(set, 0, shown, 0, ctx, s.bestError).evaluations;
    }
    state.counters["evaluations"] =
        benchmark::Counter(static_cast<double>(evaluations), benchmark::Counter::kAvgIterations);
}

struct Spread {
    double sum = 0, sumSquares = 0;
    int n = 0;
    void add(double v) { sum += v, sumSquares += v * v, ++n; }
    double mean() const { return sum / n; }
    double sd() const { return std::sqrt(std::max(0.0, sumSquares / n - mean() * mean())); }
};

// Fifty noisy copies: the moduli's mean and coefficient of variation per layer, search alone and
// after refining, and how often the refined RMS would have been above the search's.
void NoisyCopies(benchmark::State& state) {
    for (auto _ : state) {
        std::mt19937 random(2026);
        Spread searched[3], refined[3], searchRms, refinedRms, searchWhole, refinedWhole;
        int above = 0, kept = 0;
        for (int copy = 0; copy < 50; ++copy) {
            BasinSet set = project(noisyCopy(random));
            const SearchReport s = search(set, 0);
            const BasinStructure afterSearch = shownStructureOf(set.basins[0]);
            Quiet q;
            SearchContext ctx{q.prompter, q.monitor, nullptr, 0, {}};
            BasinStructure shown = afterSearch;
            const RefineReport r = RefineBasin(set, 0, shown, 0, ctx, s.bestError);
            const BasinStructure afterRefine = shownStructureOf(set.basins[0]);
            for (int k = 0; k < 3; ++k) {
                searched[k].add(afterSearch.layers[k].modulus.value());
                refined[k].add(afterRefine.layers[k].modulus.value());
            }
            const double stored = set.basins[0].result->rms;
            // What the stored whole-MPa moduli give, searched and refined.
            const BasinEvaluator ev(measurementOf(set, 0), afterSearch);
            auto scratch = std::make_unique<EvaluationScratch>();
            Deflections c{};
            Moduli ms{}, mr{};
            for (int k = 0; k < 3; ++k) {
                ms[static_cast<size_t>(k)] = afterSearch.layers[k].modulus.value();
                mr[static_cast<size_t>(k)] = afterRefine.layers[k].modulus.value();
            }
            searchWhole.add(ev.evaluate(ms, c, *scratch));
            refinedWhole.add(ev.evaluate(mr, c, *scratch));
            searchRms.add(s.bestError);
            refinedRms.add(r.outcome == RefineOutcome::Refined ? r.refinedRms : s.bestError);
            if (stored > ptbr::parseNumber(ptbr::format("%1.3f", s.bestError))) ++above;
            if (r.outcome == RefineOutcome::Refined) ++kept;
        }
        std::fprintf(stderr, "camada  verdadeiro  busca: média  CV      refino: média  CV\n");
        for (int k = 0; k < 3; ++k)
            std::fprintf(stderr, "%d       %6.0f      %8.0f  %5.1f %%   %8.0f  %5.1f %%\n", k + 1,
                         kModulus[k], searched[k].mean(),
                         100 * searched[k].sd() / searched[k].mean(), refined[k].mean(),
                         100 * refined[k].sd() / refined[k].mean());
        std::fprintf(stderr,
                     "RMS médio: busca %.4f, refino %.4f; refino aceito em %d de 50; "
                     "RMS gravado acima do da busca: %d\n",
                     searchRms.mean(), refinedRms.mean(), kept, above);
        std::fprintf(stderr,
                     "RMS médio dos módulos gravados (MPa inteiros): busca %.4f, refino %.4f\n",
                     searchWhole.mean(), refinedWhole.mean());
        for (int k = 0; k < 3; ++k) {
            const std::string n = std::to_string(k + 1);
            state.counters["search_cv_" + n] = 100 * searched[k].sd() / searched[k].mean();
            state.counters["refined_cv_" + n] = 100 * refined[k].sd() / refined[k].mean();
        }
        state.counters["refined_above_search"] = above;
        state.counters["refined_kept"] = kept;
    }
}

}  // namespace

BENCHMARK(Search)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Refine)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(NoisyCopies)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK_MAIN();
