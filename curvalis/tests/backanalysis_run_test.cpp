// What a run goes through, told apart from the search and the refinement it runs (those are
// backanalysis_test.cpp and refinement_test.cpp, with the runs over whole sections).
#include "curvalis/backanalysis_run.h"
#include "curvalis/tests/typed_project.h"

#include "common/prompter.h"
#include "common/run_monitor.h"

#include <gtest/gtest.h>

using namespace curvalis;
using namespace curvalistest;

namespace {

// Four basins: 1 and 3 analysed, 0 and 2 not.
BasinSet section() {
    BasinSet set;
    set.sensorCount = 5;
    const FitQuality qualities[] = {FitQuality::NotAnalysed, FitQuality::Good,
                                    FitQuality::NotAnalysed, FitQuality::Poor};
    for (int i = 0; i < 4; ++i) {
        DeflectionBasin b;
        b.numberText = QString::number(i + 1);
        b.quality = qualities[i];
        // Only the number and the quality have been set so far, so analysed() depends on the
        // quality being assigned before this test.
        if (b.analysed()) {
            // The first field is the RMS error as a fraction (0,040 is 4 %), followed by one
            // computed deflection for each of the five sensors.
            b.result = Result(u"0,040;400;300;250;180;130", 5);
            b.structure = Structure(
                u"2;1;Camadas Asfálticas;10,0;4000;0,30;NÃO ADERIDO;"
                u"2;Subleito;0;120;0,45;-;");
        }
        set.basins.append(b);
    }
    return set;
}

}  // namespace

TEST(curvalisRun, TheBasinsEachRunGoesThrough) {
    const BasinSet set = section();
    EXPECT_EQ(BasinsToSearch(set, BasinChoice::All), (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(BasinsToSearch(set, BasinChoice::NotAnalysed), (QList<int>{0, 2}));
    EXPECT_EQ(BasinsToRefine(set), (QList<int>{1, 3}));
    EXPECT_TRUE(BasinsToRefine(BasinSet{}).isEmpty());
}

TEST(curvalisRun, TheShownStructureGoesToTheChosenBasins) {
    const BasinStructure shown = defaultStructure();
    BasinSet pending = section();
    ApplyStructureToBasins(pending, shown, BasinChoice::NotAnalysed);
    for (int i : {0, 2}) {
        EXPECT_EQ(pending.basins[i].structure, shown) << i;
        // Basins 0 and 2 had no result to begin with; that an existing one is dropped shows only
        // in the All case below.
        EXPECT_FALSE(pending.basins[i].result) << i;
    }
    // section() builds the same basins at each call, so a fresh one serves as the untouched copy.
    EXPECT_EQ(pending.basins[1], section().basins[1]);
    EXPECT_EQ(pending.basins[3], section().basins[3]);
    EXPECT_TRUE(pending.modified);

    BasinSet all = section();
    // Basins 1 and 3 enter with a result and the qualities Good and Poor, and must lose both,
    // since those belonged to the structure being replaced.
    ApplyStructureToBasins(all, shown, BasinChoice::All);
    for (const DeflectionBasin& b : all.basins) {
        EXPECT_EQ(b.structure, shown);
        EXPECT_FALSE(b.result);
        EXPECT_EQ(b.quality, FitQuality::NotAnalysed);
    }
}

// A refinement alone never searches, and a basin without a result is left as it is.
TEST(curvalisRun, ARefinementAloneRunsNoSearch) {
    BasinSet set = section();
    ScriptedPrompter prompter;
    NullRunMonitor monitor;
    // One thread, no view and a clock stuck at zero, so nothing here depends on timing.
    SearchContext ctx{prompter, monitor, nullptr, 1, [] { return qint64(0); }};
    BasinStructure shown = defaultStructure();
    const BasinRun run = RunBasin(set, 0, RunSteps::Refine, shown, 0, ctx);
    EXPECT_EQ(run.search.evaluations, 0);
    EXPECT_EQ(run.refine.outcome, RefineOutcome::NotRefined);
    EXPECT_FALSE(run.interrupted());
    // Comparing the whole set also catches a change to a basin other than the one run.
    EXPECT_EQ(set, section());
    EXPECT_TRUE(prompter.shown.empty());
}
