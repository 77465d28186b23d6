#include "curvalis/backanalysis_run.h"

#include "common/prompter.h"
#include "curvalis/curvalis_texts.h"

namespace curvalis {

void ApplyStructureToBasins(BasinSet& set, const BasinStructure& shown, BasinChoice choice) {
    for (DeflectionBasin& b : set.basins) {
        if (choice == BasinChoice::NotAnalysed && b.analysed()) continue;
        b.structure = shown;
        b.result.reset();
        if (choice == BasinChoice::All) b.quality = FitQuality::NotAnalysed;
    }
    set.modified = true;
}

BasinRun RunBasin(BasinSet& set, int index, RunSteps steps, BasinStructure& shown, qint64 startMs,
                  SearchContext& ctx) {
    BasinRun run;
    if (steps == RunSteps::Refine) {
        run.refine = RefineBasin(set, index, shown, startMs, ctx);
        return run;
    }
    run.search = BackAnalyseBasin(set, index, shown, startMs, ctx);
    if (steps == RunSteps::SearchAndRefine && run.search.stored &&
        run.search.outcome == SearchOutcome::Completed)
        run.refine = RefineBasin(set, index, shown, startMs, ctx, run.search.bestError);
    return run;
}

QList<int> BasinsToSearch(const BasinSet& set, BasinChoice choice) {
    QList<int> out;
    for (int i = 0; i < set.basins.size(); ++i)
        if (choice == BasinChoice::All || !set.basins[i].analysed()) out << i;
    return out;
}

QList<int> BasinsToRefine(const BasinSet& set) {
    QList<int> out;
    for (int i = 0; i < set.basins.size(); ++i)
        if (set.basins[i].analysed()) out << i;
    return out;
}

namespace {

// The basins in turn, each shown from its own structure first; the first Esc ends the run.
RunReport runBasins(BasinSet& set, const QList<int>& basins, RunSteps steps, BasinStructure& shown,
                    SearchContext& ctx) {
    RunReport report;
    report.started = true;
    const qint64 start = RunClockMs(ctx);
    for (const int i : basins) {
        if (steps != RunSteps::Refine) {
            if (const QString why = BasinMeasurementProblem(set.basins[i], set.sensorCount);
                !why.isEmpty()) {
                report.skipped << set.basins[i].numberText;
                SearchReport passed{SearchOutcome::Rejected};
                passed.refusal = why;
                if (ctx.view) ctx.view->basinDone(i, passed);
                continue;
            }
        }
        shown = shownStructureOf(set.basins[i]);
        if (ctx.view) ctx.view->basinShown(i);
        const BasinRun r = RunBasin(set, i, steps, shown, start, ctx);
        if (steps != RunSteps::Refine) ++report.searched;
        if (r.refine.outcome != RefineOutcome::NotRefined) {
            ++report.attempted;
            if (r.refine.refinedRms < r.refine.searchRms) ++report.refined;
        }
        if (r.interrupted()) {
            ctx.prompter.message(T(TxtInterrupted), Prompter::Icon::Warning);
            report.interrupted = true;
            break;
        }
    }
    if (!report.skipped.isEmpty())
        ctx.prompter.message(
            TFormat(TxtUnusableSkipped, {report.skipped.join(QStringLiteral(", "))}),
            Prompter::Icon::Warning);
    return report;
}

}  // namespace

RunReport BackAnalyseAll(BasinSet& set, BasinChoice choice, bool refine, BasinStructure& shown,
                         SearchContext& ctx) {
    using P = Prompter;
    const bool all = choice == BasinChoice::All;
    if (ctx.prompter.message(all ? T(TxtAllWarning) : T(TxtPendingWarning), P::Icon::Warning,
                             P::Buttons::OkCancel) == P::Answer::Cancel)
        return {};
    if (ctx.prompter.message(all ? T(TxtAllApply) : T(TxtPendingApply), P::Icon::Warning,
                             P::Buttons::YesNo) == P::Answer::No)
        return {};
    // Applying the structure changes no basin's quality but for All, which takes every basin.
    const QList<int> basins = BasinsToSearch(set, choice);
    ApplyStructureToBasins(set, shown, choice);
    return runBasins(set, basins, refine ? RunSteps::SearchAndRefine : RunSteps::Search, shown,
                     ctx);
}

RunReport RefineAll(BasinSet& set, BasinStructure& shown, SearchContext& ctx) {
    return runBasins(set, BasinsToRefine(set), RunSteps::Refine, shown, ctx);
}

}  // namespace curvalis
