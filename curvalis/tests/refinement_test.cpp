#include "curvalis/refinement.h"

#include "curvalis/backanalysis_run.h"

#include "common/fields.h"
#include "common/prompter.h"
#include "common/ptbr.h"
#include "common/run_monitor.h"
#include "curvalis/tests/engine_basin.h"
#include "curvalis/tests/typed_project.h"
#include "engine/layered_elastic.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <random>

using namespace curvalis;
using namespace curvalistest;

namespace {

const double kOffsets[9] = {0, 20, 30, 45, 60, 90, 120, 150, 180};

struct Layer {
    LayerKind kind;
    double thickness, modulus, poisson;
    bool bonded = false;
};

// Surface deflections (µm) straight from the engine under 4100 kgf on a plate of radius 15 cm.
std::vector<double> engineBasin(const std::vector<Layer>& s, int sensors = 9) {
    LayerList layers;
    layers.count = static_cast<int>(s.size());
    for (size_t k = 0; k < s.size(); ++k) {
        layers.layer[k].thickness = s[k].thickness;
        layers.layer[k].modulus = s[k].modulus;
        layers.layer[k].poisson = s[k].poisson;
        layers.layer[k].bond = s[k].bonded ? 1 : 0;
    }
    const curvalistest::EngineBasinResult r = curvalistest::EngineBasin(layers, sensors);
    EXPECT_EQ(r.code, 0);
    return r.deflections;
}

// The structure of `s` with the moduli `moduli` (and "< k >" labels where `fixed`).
BasinStructure structureOf(const std::vector<Layer>& s, const std::vector<double>& moduli,
                           const std::vector<bool>& fixed = {}) {
    BasinStructure out;
    for (size_t k = 0; k < s.size(); ++k) {
        const bool last = k + 1 == s.size();
        const bool f = k < fixed.size() && fixed[k];
        out.layers.append(
            {static_cast<int>(k) + 1, f, s[k].kind,
             Cell(last ? QStringLiteral("0") : ptbr::format("%1.1f", s[k].thickness)),
             Cell(ptbr::format("%1.0f", moduli[k])), Cell(ptbr::format("%1.2f", s[k].poisson)),
             last ? LayerInterface::None
                  : (s[k].bonded ? LayerInterface::Bonded : LayerInterface::Unbonded)});
    }
    return out;
}

// A one-basin project measured as `measured` (µm, written "%1.4f").
BasinSet project(const std::vector<double>& measured) {
    BasinSet set;
    set.plateRadius = Radius(QStringLiteral("15,0"));
    set.sensorCount = static_cast<int>(measured.size());
    for (int i = 0; i < set.sensorCount; ++i)
        set.offsetsCm[static_cast<size_t>(i)] = static_cast<int>(kOffsets[i]);
    DeflectionBasin b;
    b.numberText = QStringLiteral("1");
    QString line = QStringLiteral("E1;25;30;4100,00;1;0;D;E");
    for (double m : measured) line += u';' + ptbr::format("%1.4f", m);
    b.reading = Line(line);
    set.basins.append(b);
    return set;
}

// A basin holding `start` as if a search had stored it.
BasinSet analysedProject(const std::vector<double>& measured, const BasinStructure& start) {
    BasinSet set = project(measured);
    set.basins[0].structure = start;
    set.basins[0].result = Result(u"0,100;1;1;1;1;1;1;1;1;1", 9);
    set.basins[0].quality = FitQuality::Fair;
    return set;
}

double storedModulus(const BasinSet& set, int layer) {
    return shownStructureOf(set.basins[0]).layers[layer].modulus.value();
}

class ScriptedMonitor : public RunMonitor {
  public:
    int skipAt = 0, cancelAt = 0, skipPolls = 0, cancelPolls = 0;
    bool pollSkip() override { return ++skipPolls == skipAt; }
    bool pollCancel() override { return ++cancelPolls == cancelAt; }
};

class RecordingView : public SearchView {
  public:
    QList<int> refinedBasins;
    QList<int> shownBasins;
    void basinShown(int b) override { shownBasins.append(b); }
    void basinRefined(int b, const RefineReport&) override { refinedBasins.append(b); }
    QList<BasinStructure> accepted;  // as shown after each accepted step
    void candidateAccepted(int, const BasinStructure& shown, const Deflections&, double) override {
        accepted.append(shown);
    }
};

struct Rig {
    ScriptedPrompter prompter;
    ScriptedMonitor monitor;
    RecordingView view;
    SearchContext ctx{prompter, monitor, &view, 0, [] { return qint64(0); }};
};

constexpr LayerKind kAsphalt = LayerKind::Asphalt;
constexpr LayerKind kStabilised = LayerKind::Stabilised;
constexpr LayerKind kGranular = LayerKind::Granular;
constexpr LayerKind kSoil = LayerKind::NaturalSoil;
constexpr LayerKind kSubgrade = LayerKind::Subgrade;

}  // namespace

TEST(curvalisRefine, BoundsPerKindAreThePublishedPsiRangesInWholeMpa) {
    const double mpaPerPsi = 0.006894757;
    struct Case {
        LayerKind kind;
        double lowPsi, highPsi;
    } cases[] = {
        {kAsphalt, 20000, 5000000},    {LayerKind::SurfaceTreatment, 20000, 5000000},
        {kStabilised, 20000, 2000000}, {kGranular, 3000, 80000},
        {kSoil, 1500, 60000},          {kSubgrade, 1500, 60000},
    };
    for (const Case& c : cases) {
        const ModulusBounds b = boundsForKind(c.kind);
        const std::string name = layerKindName(c.kind).toStdString();
        EXPECT_EQ(b.lower, std::round(c.lowPsi * mpaPerPsi)) << name;
        EXPECT_EQ(b.upper, std::round(c.highPsi * mpaPerPsi)) << name;
    }

    BasinLayer l{
        2, false, kGranular, Cell("20,0"), Cell("552"), Cell("0,40"), LayerInterface::Unbonded};
    EXPECT_TRUE(modulusAtBound(l));
    l.modulus = Cell("21");
    EXPECT_TRUE(modulusAtBound(l));
    l.modulus = Cell("551");
    EXPECT_FALSE(modulusAtBound(l));
    l.modulus = foundModulus(551.6);  // stored in whole MPa
    EXPECT_TRUE(modulusAtBound(l));
    l.fixed = true;  // the user's own value, not the refinement's
    EXPECT_FALSE(modulusAtBound(l));
}

// Exact deflections of known structures come back within 0,5 % on every layer, from starts like
// those the search leaves (its thin upper layers 10 % to 25 % off along the error's valley).
TEST(curvalisRefine, RecoversKnownModuliOfThreeAndFourLayers) {
    struct Case {
        const char* name;
        std::vector<Layer> layers;
        std::vector<double> start;
    } cases[] = {
        {"asfalto-granular-subleito",
         {{kAsphalt, 10, 3500, 0.30}, {kGranular, 20, 320, 0.40}, {kSubgrade, 0, 110, 0.45}},
         {3940, 262, 111}},
        {"asfalto espesso aderido",
         {{kAsphalt, 15, 6000, 0.30, true}, {kGranular, 30, 250, 0.35}, {kSubgrade, 0, 80, 0.45}},
         {5200, 300, 84}},
        {"asfalto-estabilizada-subleito",
         {{kAsphalt, 7.5, 4500, 0.30}, {kStabilised, 20, 8000, 0.20}, {kSubgrade, 0, 150, 0.45}},
         {5400, 6800, 140}},
        {"quatro camadas granulares",
         {{kAsphalt, 12, 4200, 0.30},
          {kGranular, 25, 300, 0.40},
          {kSoil, 20, 180, 0.45},
          {kSubgrade, 0, 90, 0.45}},
         {3600, 360, 150, 95}},
        {"quatro camadas estabilizada",
         {{kAsphalt, 8, 5000, 0.30},
          {kStabilised, 18, 9000, 0.20},
          {kGranular, 15, 250, 0.40},
          {kSubgrade, 0, 120, 0.45}},
         {5800, 7600, 300, 115}},
    };
    for (const Case& c : cases) {
        std::vector<double> known;
        for (const Layer& l : c.layers) known.push_back(l.modulus);
        BasinSet set = analysedProject(engineBasin(c.layers), structureOf(c.layers, c.start));
        BasinStructure shown = shownStructureOf(set.basins[0]);
        Rig rig;
        const RefineReport r = RefineBasin(set, 0, shown, 0, rig.ctx);
        EXPECT_EQ(r.outcome, RefineOutcome::Refined) << c.name;
        EXPECT_LT(r.refinedRms, 1e-3) << c.name;
        EXPECT_LT(r.refinedRms, r.searchRms) << c.name;
        for (size_t k = 0; k < known.size(); ++k)
            EXPECT_NEAR(storedModulus(set, static_cast<int>(k)), known[k], 0.005 * known[k])
                << c.name << " camada " << k + 1;
        EXPECT_EQ(shownStructureOf(set.basins[0]), shown) << c.name;
        EXPECT_EQ(set.basins[0].quality, FitQuality::Good) << c.name;
        EXPECT_EQ(FieldAt(ResultText(set.basins[0], 9), 0), ptbr::format("%1.3f", r.refinedRms));
        EXPECT_EQ(rig.view.refinedBasins, QList<int>{0});
    }
}

// The whole chain: the pattern search from the default structure stops 12 % and 18 % off on the
// upper layers; the refinement that follows it lands on the known moduli.
TEST(curvalisRefine, AfterTheSearchOfTheDefaultStructure) {
    const std::vector<Layer> s{
        {kAsphalt, 10, 3500, 0.30}, {kGranular, 20, 320, 0.40}, {kSubgrade, 0, 110, 0.45}};
    BasinSet set = project(engineBasin(s));
    BasinStructure shown = defaultStructure();
    Rig rig;
    const BasinRun run = RunBasin(set, 0, RunSteps::SearchAndRefine, shown, 0, rig.ctx);
    const SearchReport& r = run.search;
    const RefineReport& refined = run.refine;
    ASSERT_TRUE(r.stored);
    EXPECT_EQ(refined.outcome, RefineOutcome::Refined);
    EXPECT_EQ(refined.searchRms, r.bestError);
    EXPECT_LT(refined.refinedRms, r.bestError);
    const double known[] = {3500, 320, 110};
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(storedModulus(set, k), known[k], 0.005 * known[k]);
    // The refinement costs a small part of the search.
    EXPECT_LT(refined.evaluations * 10, r.evaluations);
}

TEST(curvalisRefine, FixedLayersNeverMove) {
    const std::vector<Layer> s{
        {kAsphalt, 10, 3500, 0.30}, {kGranular, 20, 320, 0.40}, {kSubgrade, 0, 110, 0.45}};
    const auto measured = engineBasin(s);
    // Layers held at wrong values, as the user typed them (with a decimal); the others take up
    // the misfit.
    for (const std::vector<bool>& fixed :
         {std::vector<bool>{false, true, false}, std::vector<bool>{true, false, true}}) {
        const std::vector<double> start{4000, 400, 120};
        BasinStructure typed = structureOf(s, start, fixed);
        QStringList held;
        for (int k = 0; k < 3; ++k) {
            if (fixed[static_cast<size_t>(k)])
                typed.layers[k].modulus =
                    Cell(ptbr::format("%1.1f", start[static_cast<size_t>(k)] + 0.4));
            held.append(typed.layers[k].modulus.text());
        }
        BasinSet set = analysedProject(measured, typed);
        BasinStructure shown = typed;
        Rig rig;
        const RefineReport r = RefineBasin(set, 0, shown, 0, rig.ctx);
        ASSERT_EQ(r.outcome, RefineOutcome::Refined);
        const BasinStructure after = shownStructureOf(set.basins[0]);
        ASSERT_GE(rig.view.accepted.size(), 2);
        rig.view.accepted.append(after);
        for (const BasinStructure& step : rig.view.accepted) {
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(step.layers[k].label, k + 1);
                EXPECT_EQ(step.layers[k].fixed, fixed[static_cast<size_t>(k)]);
                if (fixed[static_cast<size_t>(k)])
                    EXPECT_EQ(step.layers[k].modulus.text(), held[k]);
                else
                    EXPECT_NE(step.layers[k].modulus.text(), held[k]);
            }
        }
    }
    // Every layer fixed: nothing to refine, nothing changes.
    BasinSet set = analysedProject(measured, structureOf(s, {4000, 400, 120}, {true, true, true}));
    const DeflectionBasin before = set.basins[0];
    BasinStructure shown = shownStructureOf(before);
    Rig rig;
    EXPECT_EQ(RefineBasin(set, 0, shown, 0, rig.ctx).outcome, RefineOutcome::NotRefined);
    EXPECT_EQ(set.basins[0], before);
}

TEST(curvalisRefine, ABoundIsRespectedAndFlagged) {
    // A granular layer stiffer than any granular material of the table: the fit ends at 552 MPa.
    const std::vector<Layer> s{
        {kAsphalt, 10, 3000, 0.30}, {kGranular, 20, 900, 0.40}, {kSubgrade, 0, 100, 0.45}};
    BasinSet set = analysedProject(engineBasin(s), structureOf(s, {3000, 500, 100}));
    BasinStructure shown = shownStructureOf(set.basins[0]);
    Rig rig;
    const RefineReport r = RefineBasin(set, 0, shown, 0, rig.ctx);
    ASSERT_EQ(r.outcome, RefineOutcome::Refined);
    const BasinStructure after = shownStructureOf(set.basins[0]);
    EXPECT_EQ(after.layers[1].modulus.text(), QStringLiteral("552"));
    EXPECT_TRUE(r.atBound[1]);
    EXPECT_FALSE(r.atBound[0]);
    EXPECT_FALSE(r.atBound[2]);
    EXPECT_TRUE(modulusAtBound(after.layers[1]));
    EXPECT_FALSE(modulusAtBound(after.layers[0]));
    // The other layers make up for it as well as they can; the fit is still better than the start.
    EXPECT_LT(r.refinedRms, r.searchRms);
    EXPECT_GT(r.refinedRms, 1e-4);

    // A start beyond the bound is brought inside it.
    BasinSet beyond = analysedProject(engineBasin(s), structureOf(s, {3000, 950, 100}));
    BasinStructure shownBeyond = shownStructureOf(beyond.basins[0]);
    Rig rig2;
    const RefineReport r2 = RefineBasin(beyond, 0, shownBeyond, 0, rig2.ctx);
    // Inside the bounds the fit cannot beat the unbounded start, which therefore stays.
    EXPECT_EQ(r2.outcome, RefineOutcome::NotImproved);
    EXPECT_EQ(storedModulus(beyond, 1), 950);
    EXPECT_EQ(rig2.view.shownBasins, QList<int>{0});
}

TEST(curvalisRefine, ABasinWhoseSearchFailedIsNotRefined) {
    const std::vector<Layer> s{
        {kAsphalt, 10, 3500, 0.30}, {kGranular, 20, 320, 0.40}, {kSubgrade, 0, 110, 0.45}};
    const auto measured = engineBasin(s, 5);
    struct Case {
        const char* name;
        std::function<void(BasinSet&, BasinStructure&, Rig&)> setUp;
    } cases[] = {
        {"estrutura rejeitada",
         [](BasinSet&, BasinStructure& shown, Rig&) { shown.layers[1].modulus = Cell("0"); }},
        {"deflexão nula: nenhuma combinação aceita",
         [](BasinSet& set, BasinStructure&, Rig&) {
             set.basins[0].reading =
                 Line(QStringLiteral("E1;25;30;4100;1;0;D;E;400;0;250;180;130"));
         }},
        {"resultado pior recusado",
         [](BasinSet& set, BasinStructure& shown, Rig& rig) {
             // Two layers held, so the search is short.
             shown.layers[0].fixed = true;
             shown.layers[1].fixed = true;
             set.basins[0].result = Result(u"0,001;1;1;1;1;1", 5);
             set.basins[0].structure = defaultStructure();
             set.basins[0].quality = FitQuality::Good;
             set.basins[0].reading =
                 Line(QStringLiteral("E1;25;30;4100;1;0;D;E;900;300;250;180;130"));
             rig.prompter.answers.push_back(Prompter::Answer::No);
         }},
        {"interrompida com Esc",
         [](BasinSet&, BasinStructure&, Rig& rig) { rig.monitor.cancelAt = 3; }},
    };
    for (const Case& c : cases) {
        BasinSet set = project(measured);
        BasinStructure shown = defaultStructure();
        Rig rig;
        c.setUp(set, shown, rig);
        const RefineReport refined =
            RunBasin(set, 0, RunSteps::SearchAndRefine, shown, 0, rig.ctx).refine;
        EXPECT_EQ(refined.outcome, RefineOutcome::NotRefined) << c.name;
        EXPECT_EQ(refined.evaluations, 0) << c.name;
        EXPECT_TRUE(rig.view.refinedBasins.isEmpty()) << c.name;
    }
    // A basin never analysed is not refined either.
    BasinSet set = project(measured);
    BasinStructure shown = defaultStructure();
    Rig rig;
    EXPECT_EQ(RefineBasin(set, 0, shown, 0, rig.ctx).outcome, RefineOutcome::NotRefined);
    EXPECT_FALSE(set.basins[0].result);
}

TEST(curvalisRefine, SameResultForAnyThreadCount) {
    const std::vector<Layer> s{{kAsphalt, 12, 4200, 0.30},
                               {kGranular, 25, 300, 0.40},
                               {kSoil, 20, 180, 0.45},
                               {kSubgrade, 0, 90, 0.45}};
    auto measured = engineBasin(s);
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0, 0.01);
    for (double& m : measured) m *= 1 + noise(random);
    const BasinSet start = analysedProject(measured, structureOf(s, {3600, 360, 150, 95}));
    std::vector<BasinSet> results;
    std::vector<RefineReport> reports;
    for (int threads : {1, 2, 3, 8}) {
        BasinSet set = start;
        BasinStructure shown = shownStructureOf(set.basins[0]);
        Rig rig;
        rig.ctx.threads = threads;
        reports.push_back(RefineBasin(set, 0, shown, 0, rig.ctx));
        results.push_back(set);
    }
    ASSERT_EQ(reports[0].outcome, RefineOutcome::Refined);
    EXPECT_GT(reports[0].iterations, 2);
    for (size_t i = 1; i < results.size(); ++i) {
        EXPECT_EQ(results[i].basins[0], results[0].basins[0]);
        EXPECT_EQ(reports[i].refinedRms, reports[0].refinedRms);
        EXPECT_EQ(reports[i].iterations, reports[0].iterations);
        EXPECT_EQ(reports[i].evaluations, reports[0].evaluations);
    }
}

TEST(curvalisRefine, TabEndsAndEscapeAnsweredYesInterrupts) {
    const std::vector<Layer> s{
        {kAsphalt, 10, 3500, 0.30}, {kGranular, 20, 320, 0.40}, {kSubgrade, 0, 110, 0.45}};
    const auto measured = engineBasin(s);
    const BasinStructure start = structureOf(s, {3940, 262, 111});
    {  // Tab before the first iteration: nothing is tried, the search's moduli stay.
        BasinSet set = analysedProject(measured, start);
        const DeflectionBasin before = set.basins[0];
        BasinStructure shown = start;
        Rig rig;
        rig.monitor.skipAt = 1;
        const RefineReport r = RefineBasin(set, 0, shown, 0, rig.ctx);
        EXPECT_EQ(r.outcome, RefineOutcome::NotImproved);
        EXPECT_EQ(r.iterations, 0);
        EXPECT_EQ(set.basins[0].structure, before.structure);
        EXPECT_TRUE(rig.prompter.shown.empty());
    }
    {  // Esc before the third iteration, answered Yes: the two steps taken are kept.
        BasinSet set = analysedProject(measured, start);
        BasinStructure shown = start;
        Rig rig;
        rig.monitor.cancelAt = 3;
        const RefineReport r = RefineBasin(set, 0, shown, 0, rig.ctx);
        EXPECT_EQ(r.outcome, RefineOutcome::Interrupted);
        EXPECT_EQ(r.iterations, 2);
        EXPECT_LT(r.refinedRms, r.searchRms);
        EXPECT_EQ(FieldAt(ResultText(set.basins[0], 9), 0), ptbr::format("%1.3f", r.refinedRms));
        EXPECT_EQ(rig.prompter.texts(),
                  QStringList{QStringLiteral("Deseja interromper o processo de cálculo?")});
    }
}

TEST(curvalisRefine, RefineAllGoesOverTheAnalysedBasinsOnly) {
    const std::vector<Layer> s{
        {kAsphalt, 10, 3500, 0.30}, {kGranular, 20, 320, 0.40}, {kSubgrade, 0, 110, 0.45}};
    BasinSet set = analysedProject(engineBasin(s), structureOf(s, {3940, 262, 111}));
    set.basins.append(set.basins[0]);
    set.basins.append(set.basins[0]);
    set.basins[1].quality = FitQuality::NotAnalysed;
    set.basins[1].result.reset();
    const DeflectionBasin pending = set.basins[1];
    BasinStructure shown;
    Rig rig;
    const RunReport r = RefineAll(set, shown, rig.ctx);
    EXPECT_EQ(r.attempted, 2);
    EXPECT_EQ(r.refined, 2);
    EXPECT_FALSE(r.interrupted);
    EXPECT_EQ(rig.view.refinedBasins, (QList<int>{0, 2}));
    EXPECT_EQ(set.basins[1], pending);
    EXPECT_EQ(set.basins[0].structure, set.basins[2].structure);
    EXPECT_NEAR(storedModulus(set, 1), 320, 1.6);
}
