// Back-analysis speed: one basin of the default structure from a start 30 % off its moduli, on
// one core and on all cores, and a 20-basin section from a fixture.
#include "common/prompter.h"
#include "common/run_monitor.h"
#include "common/worker_pool.h"
#include "curvalis/backanalysis_run.h"
#include "curvalis/basin_import.h"

#include <benchmark/benchmark.h>

using namespace curvalis;

namespace {

// The default structure with every modulus 30 % above the one the basin was measured on.
BasinSet oneBasin() {
    BasinSet set;
    ScriptedPrompter p;
    ImportBasinCsv(QStringLiteral(BENCH_DATA "/section_20_basins.csv"), set, p);
    set.basins.erase(set.basins.begin() + 1, set.basins.end());
    return set;
}

BasinStructure startOff() {
    BasinStructure s = defaultStructure();
    s.layers[0].modulus = typedNumber(QStringLiteral("6500"));
    s.layers[1].modulus = typedNumber(QStringLiteral("520"));
    s.layers[2].modulus = typedNumber(QStringLiteral("195"));
    return s;
}

void OneBasin(benchmark::State& state) {
    const int threads = static_cast<int>(state.range(0));
    long evaluations = 0;
    for (auto _ : state) {
        BasinSet set = oneBasin();
        BasinStructure shown = startOff();
        ScriptedPrompter p;
        NullRunMonitor m;
        SearchContext ctx{p, m, nullptr, threads, {}};
        evaluations += BackAnalyseBasin(set, 0, shown, 0, ctx).evaluations;
    }
    state.counters["evaluations/s"] =
        benchmark::Counter(static_cast<double>(evaluations), benchmark::Counter::kIsRate);
    state.counters["threads"] = threads == 0 ? WorkerPool::coreCount() : threads;
}

void Section20(benchmark::State& state) {
    long evaluations = 0;
    int basins = 0;
    for (auto _ : state) {
        BasinSet set;
        ScriptedPrompter p;
        ImportBasinCsv(QStringLiteral(BENCH_DATA "/section_20_basins.csv"), set, p);
        BasinStructure shown = startOff();
        NullRunMonitor m;
        SearchContext ctx{p, m, nullptr, 0, {}};
        ApplyStructureToBasins(set, shown, BasinChoice::All);
        for (int i = 0; i < set.basins.size(); ++i) {
            BasinStructure s = shownStructureOf(set.basins[i]);
            evaluations += BackAnalyseBasin(set, i, s, 0, ctx).evaluations;
            ++basins;
        }
    }
    state.counters["evaluations/s"] =
        benchmark::Counter(static_cast<double>(evaluations), benchmark::Counter::kIsRate);
    state.counters["s/basin"] = benchmark::Counter(
        static_cast<double>(basins), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(OneBasin)->Arg(1)->Arg(0)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(Section20)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK_MAIN();
