#include "curvalis/backanalysis.h"

#include "curvalis/backanalysis_run.h"

#include "common/prompter.h"
#include "common/fields.h"
#include "common/ptbr.h"
#include "common/run_monitor.h"
#include "curvalis/tests/engine_basin.h"
#include "curvalis/tests/typed_project.h"
#include "engine/layered_elastic.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace curvalis;
using namespace curvalistest;

namespace {

const double kOffsets[9] = {0, 20, 30, 45, 60, 90, 120, 150, 180};

// Surface deflections (µm) straight from the engine, for a plate of radius 15 cm.
std::vector<double> engineBasin(double loadKgf, const std::vector<double>& h,
                                const std::vector<double>& e, const std::vector<double>& nu,
                                int sensors) {
    LayerList layers;
    layers.count = static_cast<int>(h.size());
    for (size_t k = 0; k < h.size(); ++k) {
        layers.layer[k].thickness = h[k];
        layers.layer[k].modulus = e[k];
        layers.layer[k].poisson = nu[k];
        layers.layer[k].bond = 0;
    }
    const curvalistest::EngineBasinResult r = curvalistest::EngineBasin(layers, sensors, loadKgf);
    EXPECT_EQ(r.code, 0);
    return r.deflections;
}

// A one-basin project whose measured deflections are `measured` (µm, written "%1.3f").
BasinSet project(const std::vector<double>& measured, const char* load = "4100,00") {
    BasinSet s;
    s.plateRadius = Radius(QStringLiteral("15,0"));
    s.sensorCount = static_cast<int>(measured.size());
    for (int i = 0; i < s.sensorCount; ++i)
        s.offsetsCm[static_cast<size_t>(i)] = static_cast<int>(kOffsets[i]);
    DeflectionBasin b;
    b.numberText = QStringLiteral("1");
    QString line =
        QStringLiteral("E1;25;30;") + QString::fromUtf8(load) + QStringLiteral(";1;0;D;E");
    for (double m : measured) line += u';' + ptbr::format("%1.3f", m);
    b.reading = Line(line);
    s.basins.append(b);
    return s;
}

BasinStructure structure(const std::vector<const char*>& moduli, std::vector<bool> fixed = {}) {
    BasinStructure s = defaultStructure();
    if (moduli.size() == 2) s.layers.removeAt(1);
    for (int k = 0; k < s.layers.size(); ++k) {
        s.layers[k].modulus = Cell(moduli[static_cast<size_t>(k)]);
        s.layers[k].label = k + 1;
        s.layers[k].fixed = k < static_cast<int>(fixed.size()) && fixed[static_cast<size_t>(k)];
    }
    return s;
}

// Plays Tab or Esc at a given poll (1-based), counting polls.
class ScriptedMonitor : public RunMonitor {
  public:
    int skipAt = 0, cancelAt = 0;
    int skipPolls = 0, cancelPolls = 0, improvements = 0;
    bool pollSkip() override { return ++skipPolls == skipAt; }
    bool pollCancel() override { return ++cancelPolls == cancelAt; }
    void improved() override { ++improvements; }
};

class RecordingView : public SearchView {
  public:
    QList<int> shownBasins;
    QStringList times;
    void basinShown(int b) override { shownBasins.append(b); }
    void elapsedTime(const QString& t) override { times.append(t); }
};

struct SearchRig {
    ScriptedPrompter prompter;
    ScriptedMonitor monitor;
    RecordingView view;
    SearchContext ctx{prompter, monitor, &view, 1, [] { return qint64(0); }};
};

}  // namespace

TEST(curvalisSearch, StepFactorsAndScanOrder) {
    const BasinStructure s = structure({"4000", "400", "160"});
    struct Case {
        double best;
        double fraction;  // step as a fraction of the start
    } cases[] = {{1e10, 0.125},  {0.30, 0.125},  {0.25, 0.0375},
                 {0.20, 0.0375}, {0.15, 0.0125}, {0.10, 0.0125}};
    for (const Case& c : cases) {
        const PassGrid g = makePassGrid(s, c.best);
        ASSERT_EQ(g.total, 729);
        EXPECT_DOUBLE_EQ(g.step[0], 4000 * c.fraction) << c.best;
        EXPECT_DOUBLE_EQ(g.step[2], 160 * c.fraction) << c.best;
    }
    const PassGrid g = makePassGrid(s, 0.30);
    EXPECT_EQ(g.candidate(0), (Moduli{4000, 400, 160, 0, 0, 0}));
    EXPECT_EQ(g.candidate(1), (Moduli{4000, 400, 140, 0, 0, 0}));  // innermost layer first
    EXPECT_EQ(g.candidate(2), (Moduli{4000, 400, 180, 0, 0, 0}));
    EXPECT_EQ(g.candidate(8), (Moduli{4000, 400, 240, 0, 0, 0}));  // 150 %
    EXPECT_EQ(g.candidate(9), (Moduli{4000, 350, 160, 0, 0, 0}));
    EXPECT_EQ(g.candidate(7 * 81), (Moduli{2000, 400, 160, 0, 0, 0}));  // 50 %
    EXPECT_EQ(g.candidate(728), (Moduli{6000, 600, 240, 0, 0, 0}));

    const PassGrid f = makePassGrid(structure({"4000", "400", "160"}, {true, false, true}), 0.30);
    EXPECT_EQ(f.total, 9);
    EXPECT_EQ(f.candidate(8), (Moduli{4000, 600, 160, 0, 0, 0}));
}

TEST(curvalisSearch, HalfSpaceDeflectionsInMicrometres) {
    // One layer of 150 MPa and Poisson 0,45 under 4100 kgf on a plate of 15 cm: the pressure is
    // 4100 / (pi 15^2) kgf/cm2 = 0,580031 MPa. Closed forms of the elastic half-space: at the
    // centre w = 2 (1 - nu^2) q a / E = 0,092515 cm; far out w = (1 - nu^2) q a^2 / (E r)
    // (1 + a^2 / (8 r^2)), 38,58 um at 180 cm.
    BasinSet set = project({925, 300, 200, 100, 40});
    set.offsetsCm = {0, 20, 30, 90, 180, 0, 0, 0, 0};
    const BasinMeasurement m = measurementOf(set, 0);
    EXPECT_DOUBLE_EQ(m.loadKgf, 4100);
    EXPECT_DOUBLE_EQ(m.plateRadiusCm, 15);
    BasinStructure s;
    s = Structure(u"1;1;Subleito;0;150;0,45;-;");
    const BasinEvaluator ev(m, s);
    Deflections c{};
    auto scratch = std::make_unique<ResponseGrid>();
    const double rms = ev.evaluate(Moduli{150}, c, *scratch);
    const double q = 4100 / (std::acos(-1.0) * 225) * 0.1;
    EXPECT_NEAR(q, 0.580031, 1e-6);
    const double centre = 2 * (1 - 0.45 * 0.45) * q * 15 / 150 * 1e4;
    EXPECT_NEAR(centre, 925.15, 1e-2);
    EXPECT_NEAR(c[0], centre, 0.005 * centre);
    const double far =
        (1 - 0.45 * 0.45) * q * 225 / (150 * 180) * (1 + 225.0 / (8 * 180 * 180)) * 1e4;
    EXPECT_NEAR(c[4], far, 0.005 * far);
    double sum = 0;
    const double measured[5] = {925, 300, 200, 100, 40};
    for (int i = 0; i < 5; ++i)
        sum += std::pow((c[static_cast<size_t>(i)] - measured[i]) / measured[i], 2);
    EXPECT_DOUBLE_EQ(rms, std::sqrt(sum / 5));
}

TEST(curvalisSearch, AllLayersFixedTakesTwoEvaluations) {
    const auto m = engineBasin(4100, {10, 20, 0}, {4500, 350, 140}, {0.30, 0.40, 0.45}, 5);
    BasinSet set = project({m[0] * 1.02, m[1], m[2], m[3] * 0.99, m[4]});
    BasinStructure shown = structure({"4500", "350", "140"}, {true, true, true});
    SearchRig run;
    const SearchReport r = BackAnalyseBasin(set, 0, shown, 0, run.ctx);
    EXPECT_EQ(r.outcome, SearchOutcome::Completed);
    EXPECT_EQ(r.evaluations, 2);
    EXPECT_EQ(r.passes, 2);
    // Deviations of 2 % and 1 % at two of five sensors.
    const double rms = std::sqrt((std::pow(1 / 1.02 - 1, 2) + std::pow(1 / 0.99 - 1, 2)) / 5);
    EXPECT_NEAR(r.bestError, rms, 1e-4);
    const DeflectionBasin& b = set.basins[0];
    EXPECT_EQ(b.structure, shown);
    EXPECT_TRUE(Text(b.structure).startsWith(QStringLiteral("3;< 1 >;")));
    EXPECT_EQ(FieldAt(ResultText(b, 5), 0), QStringLiteral("0,010"));
    EXPECT_EQ(FieldAt(ResultText(b, 5), 2), ptbr::format("%1.0f", m[1]));
    EXPECT_EQ(b.quality, FitQuality::Good);
    EXPECT_TRUE(run.prompter.shown.empty());
}

TEST(curvalisSearch, RecoversKnownModuliFromADifferentStart) {
    const std::vector<double> known{3500, 320, 110};
    BasinSet set = project(engineBasin(4100, {10, 20, 0}, known, {0.30, 0.40, 0.45}, 9));
    BasinStructure shown = defaultStructure();  // 5000 / 400 / 150
    SearchRig run;
    run.ctx.threads = 0;
    const SearchReport r = BackAnalyseBasin(set, 0, shown, 0, run.ctx);
    EXPECT_TRUE(r.stored);
    EXPECT_LT(r.bestError, 0.01);
    const BasinStructure found = shownStructureOf(set.basins[0]);
    // The subgrade governs the outer sensors and comes back closest; the thin upper layers trade
    // stiffness between them along a shallow valley of the error. The search stops short on it:
    // after the first pass the steps are 1,25 %, and each new pass, centred on the moduli rounded
    // to whole MPa, must beat the unrounded best of the pass before. From 5000/400/150 this
    // leaves about 3940/262/111 at 0,6 % RMS, although the error keeps falling towards the
    // known moduli.
    EXPECT_NEAR(found.layers[0].modulus.value(), known[0], 0.15 * known[0]);
    EXPECT_NEAR(found.layers[1].modulus.value(), known[1], 0.20 * known[1]);
    EXPECT_NEAR(found.layers[2].modulus.value(), known[2], 0.03 * known[2]);
    EXPECT_EQ(set.basins[0].quality, FitQuality::Good);
    EXPECT_EQ(found, shown);
    EXPECT_GE(run.monitor.improvements, 1);
}

TEST(curvalisSearch, SameResultOnAnyNumberOfThreads) {
    const auto m = engineBasin(4100, {12, 0}, {4200, 180}, {0.30, 0.45}, 5);
    // A measured basin no structure fits exactly, so the search wanders over several passes.
    const BasinSet start = project({m[0] * 1.05, m[1], m[2] * 0.97, m[3], m[4] * 1.04});
    BasinSet one = start;
    BasinStructure s1 = structure({"6000", "100"});
    SearchRig r1;
    r1.ctx.threads = 1;
    const SearchReport a = BackAnalyseBasin(one, 0, s1, 0, r1.ctx);
    EXPECT_GT(a.passes, 2);
    // Two threads share the pass's chunks; from three on the last round is cut in pieces, and
    // with nine or more threads every chunk of the 81-candidate pass is.
    for (int threads : {2, 3, 8, 9, 16}) {
        BasinSet many = start;
        BasinStructure s = structure({"6000", "100"});
        SearchRig r;
        r.ctx.threads = threads;
        const SearchReport b = BackAnalyseBasin(many, 0, s, 0, r.ctx);
        EXPECT_EQ(a.evaluations, b.evaluations) << threads;
        EXPECT_EQ(a.passes, b.passes) << threads;
        EXPECT_EQ(a.bestError, b.bestError) << threads;
        EXPECT_EQ(one.basins[0], many.basins[0]) << threads;
        EXPECT_EQ(r1.monitor.improvements, r.monitor.improvements) << threads;
    }
}

TEST(curvalisSearch, TabKeepsTheBestOfTheCandidatesSeen) {
    const auto m = engineBasin(4100, {10, 20, 0}, {4500, 350, 140}, {0.30, 0.40, 0.45}, 5);
    BasinSet set = project(m);
    BasinStructure shown = structure({"5000", "400", "150"});
    const PassGrid grid = makePassGrid(shown, kInitialBestError);
    // The best of the first six candidates, each solved here on its own.
    double best = 1e10;
    Moduli bestModuli{};
    for (int j = 0; j < 6; ++j) {
        const Moduli e = grid.candidate(j);
        const auto c = engineBasin(4100, {10, 20, 0}, {e[0], e[1], e[2]}, {0.30, 0.40, 0.45}, 5);
        double sum = 0;
        for (int i = 0; i < 5; ++i) {
            const double mi = ptbr::parseNumber(ptbr::format("%1.3f", m[static_cast<size_t>(i)]));
            sum += std::pow((c[static_cast<size_t>(i)] - mi) / mi, 2);
        }
        if (std::sqrt(sum / 5) < best) best = std::sqrt(sum / 5), bestModuli = e;
    }
    SearchRig run;
    run.monitor.skipAt = 7;  // Tab before the seventh candidate
    run.ctx.threads = 3;
    const SearchReport r = BackAnalyseBasin(set, 0, shown, 0, run.ctx);
    EXPECT_EQ(r.outcome, SearchOutcome::Completed);
    EXPECT_EQ(r.evaluations, 6);
    EXPECT_EQ(r.passes, 0);
    EXPECT_DOUBLE_EQ(r.bestError, best);
    EXPECT_TRUE(r.stored);
    const BasinStructure stored = shownStructureOf(set.basins[0]);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(stored.layers[k].modulus.text(),
                  ptbr::format("%1.0f", bestModuli[static_cast<size_t>(k)]));
}

TEST(curvalisSearch, EscapeAnsweredNoContinuesAndYesInterrupts) {
    const auto m = engineBasin(4100, {12, 0}, {4200, 180}, {0.30, 0.45}, 5);
    const BasinSet start = project(m);
    BasinSet plain = start, no = start, yes = start;
    BasinStructure sp = structure({"5000", "150"}), sn = sp, sy = sp;

    SearchRig rp;
    const SearchReport a = BackAnalyseBasin(plain, 0, sp, 0, rp.ctx);

    SearchRig rn;
    rn.monitor.cancelAt = 5;
    rn.prompter.answers.push_back(Prompter::Answer::No);
    const SearchReport b = BackAnalyseBasin(no, 0, sn, 0, rn.ctx);
    EXPECT_EQ(rn.prompter.texts(),
              QStringList{QStringLiteral("Deseja interromper o processo de cálculo?")});
    EXPECT_EQ(b.outcome, SearchOutcome::Completed);
    EXPECT_EQ(b.evaluations, a.evaluations);
    EXPECT_EQ(no.basins[0], plain.basins[0]);

    SearchRig ry;
    ry.monitor.cancelAt = 5;  // Yes is the default answer
    const SearchReport c = BackAnalyseBasin(yes, 0, sy, 0, ry.ctx);
    EXPECT_EQ(c.outcome, SearchOutcome::Interrupted);
    EXPECT_EQ(c.evaluations, 4);
    EXPECT_TRUE(c.stored);
    EXPECT_TRUE(yes.basins[0].result);
}

TEST(curvalisSearch, WorseThanStoredAsksAndNoKeepsTheOldTexts) {
    const auto m = engineBasin(4100, {10, 20, 0}, {4500, 350, 140}, {0.30, 0.40, 0.45}, 5);
    BasinSet set = project({m[0] * 1.3, m[1], m[2], m[3], m[4]});
    DeflectionBasin& b = set.basins[0];
    b.result = Result(u"0,001;1;2;3;4;5", 5);
    b.structure = Structure(
        u"3;< 1 >;Camadas Asfálticas;10,0;4500;0,30;NÃO ADERIDO;< 2 >;Camadas "
        u"Granulares;20,0;350;0,40;NÃO ADERIDO;< 3 >;Subleito;0;140;0,45;-;");
    b.quality = FitQuality::Good;
    const DeflectionBasin before = b;
    for (Prompter::Answer answer : {Prompter::Answer::No, Prompter::Answer::Yes}) {
        BasinSet work = set;
        BasinStructure shown = shownStructureOf(before);
        SearchRig run;
        run.prompter.answers.push_back(answer);
        const SearchReport r = BackAnalyseBasin(work, 0, shown, 0, run.ctx);
        EXPECT_EQ(run.prompter.texts(),
                  QStringList{QStringLiteral("O valor do RMS calculado é maior do que o obtido na "
                                             "última análise. Salvar assim mesmo?")});
        if (answer == Prompter::Answer::No) {
            EXPECT_FALSE(r.stored);
            EXPECT_EQ(work.basins[0], before);
            EXPECT_EQ(run.view.shownBasins, QList<int>{0});
        } else {
            EXPECT_TRUE(r.stored);
            EXPECT_EQ(work.basins[0].quality, FitQuality::Poor);
        }
    }
}

TEST(curvalisSearch, FiftyFirstPassNeverRuns) {
    // A half-space: deflections scale as 1/E, so a basin a billion times smaller than the one of
    // 1000 MPa asks for 1e12 MPa, and every pass can only grow the modulus by 50 %.
    const auto m = engineBasin(4100, {0}, {1000}, {0.45}, 5);
    std::vector<double> tiny;
    for (double v : m) tiny.push_back(v * 1e-9);
    BasinSet set = project(tiny);
    QString line = QStringLiteral("E1;25;30;4100,00;1;0;D;E");
    for (double v : tiny) line += u';' + ptbr::format("%1.6e", v);
    set.basins[0].reading = Line(line);
    BasinStructure shown = Structure(u"1;1;Subleito;0;1000;0,45;-;");
    SearchRig run;
    const SearchReport r = BackAnalyseBasin(set, 0, shown, 0, run.ctx);
    EXPECT_EQ(r.passes, 50);
    EXPECT_EQ(r.evaluations, 450);
    // Fifty passes of +50 % each (rounding to whole MPa matters only at the start).
    EXPECT_NEAR(shown.layers[0].modulus.value(), 1000 * std::pow(1.5, 50),
                0.01 * 1000 * std::pow(1.5, 50));
    EXPECT_EQ(run.view.times.size(), 45);
}

// A deflection no plate gives (blank, not a number, zero, negative, or missing from a short line)
// would still be fitted, or give every candidate a non-finite error: the basin is refused before
// anything is computed, with its number and the reason, and keeps every text.
TEST(curvalisSearch, UnusableDeflectionsAreRefusedBeforeTheSearch) {
    struct Case {
        const char* line;
        const char* reason;
    };
    const Case cases[] = {
        {"E1;25;30;4100;1;0;D;E;400;0;250;180;130", "deflexão do sensor 1 nula"},
        {"E1;25;30;4100;1;0;D;E;0;300;250;180;130", "deflexão do sensor 0 nula"},
        {"E1;25;30;4100;1;0;D;E;400;300", "deflexão do sensor 2 em branco"},
        {"E1;25;30;4100;1;0;D;E;400;300;-250;180;130", "deflexão do sensor 2 negativa"},
        {"E1;25;30;4100;1;0;D;E;-400;300;250;180;130", "deflexão do sensor 0 negativa"},
        {"E1;25;30;4100;1;0;D;E;400;300;250;;130", "deflexão do sensor 3 em branco"},
        {"E1;25;30;4100;1;0;D;E;400;300;250;180;13O", "deflexão do sensor 4 não é um número"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        BasinSet set = project({400, 300, 250, 180, 130});
        DeflectionBasin& b = set.basins[0];
        b.numberText = QStringLiteral("17");
        b.reading = Line(QString::fromUtf8(c.line));
        b.result = Result(u"0,080;1;2;3;4;5", 5);
        b.structure = structure({"4000", "300", "120"});
        b.quality = FitQuality::Fair;
        const DeflectionBasin before = b;
        BasinStructure shown = shownStructureOf(b);
        SearchRig run;
        const SearchReport r = BackAnalyseBasin(set, 0, shown, 0, run.ctx);
        EXPECT_EQ(r.outcome, SearchOutcome::Rejected);
        EXPECT_FALSE(r.accepted);
        EXPECT_FALSE(r.stored);
        EXPECT_EQ(r.evaluations, 0);
        EXPECT_EQ(r.refusal, QString::fromUtf8(c.reason));
        EXPECT_EQ(set.basins[0], before);
        EXPECT_EQ(run.prompter.texts(), QStringList{QStringLiteral("A bacia 17 não foi "
                                                                   "retroanalisada: ") +
                                                    QString::fromUtf8(c.reason) + u'.'});
    }
}

// "Todas as bacias" over a section with such a basin: the others are searched, it is passed over
// without a box of its own, and one message at the end names it.
TEST(curvalisBatch, BasinsWithUnusableDeflectionsArePassedOverAndNamedOnce) {
    const auto m = engineBasin(4100, {10, 20, 0}, {4500, 350, 140}, {0.30, 0.40, 0.45}, 5);
    BasinSet set = project(m);
    for (const char* n : {"2", "3"}) {
        set.basins.append(set.basins[0]);
        set.basins.last().numberText = QString::fromLatin1(n);
    }
    set.basins[1].reading =
        Line(set.basins[1].reading.line.replace(QStringLiteral(";D;E;"), QStringLiteral(";D;E;-")));
    BasinStructure shown = structure({"4500", "350", "140"}, {true, true, true});
    SearchRig run;
    const RunReport r = BackAnalyseAll(set, BasinChoice::All, false, shown, run.ctx);
    EXPECT_EQ(r.searched, 2);
    EXPECT_EQ(r.skipped, QStringList{"2"});
    EXPECT_EQ(run.view.shownBasins, (QList<int>{0, 2}));
    ASSERT_EQ(run.prompter.shown.size(), 3u);
    EXPECT_EQ(run.prompter.shown[2].text,
              QStringLiteral("Bacias não retroanalisadas porque suas deflexões medidas não são "
                             "números positivos: 2."));
    EXPECT_EQ(set.basins[1].quality, FitQuality::NotAnalysed);
    EXPECT_FALSE(set.basins[1].result);
    EXPECT_NE(set.basins[0].quality, FitQuality::NotAnalysed);
    EXPECT_NE(set.basins[2].quality, FitQuality::NotAnalysed);
}

TEST(curvalisSearch, InvalidStructureIsRejectedWithoutEvaluation) {
    BasinSet set = project({400, 300, 250, 180, 130});
    BasinStructure shown = structure({"4000", "0", "120"});
    SearchRig run;
    const SearchReport r = BackAnalyseBasin(set, 0, shown, 0, run.ctx);
    EXPECT_EQ(r.outcome, SearchOutcome::Rejected);
    EXPECT_EQ(r.evaluations, 0);
    EXPECT_EQ(run.prompter.texts(),
              QStringList{QStringLiteral("Módulo de Resiliência Inválido.\r\n")});
    EXPECT_FALSE(set.basins[0].result);
}

TEST(curvalisSearch, ElapsedTimeText) {
    EXPECT_EQ(elapsedText(3723456), QStringLiteral(" 1h  2m 3,5s"));
    EXPECT_EQ(elapsedText(59990), QStringLiteral(" 0h  0m 60,0s"));
    EXPECT_EQ(elapsedText(0), QStringLiteral(" 0h  0m 0,0s"));
}

TEST(curvalisBatch, QuestionsApplyTheStructureAndRunEveryChosenBasin) {
    const auto m = engineBasin(4100, {10, 20, 0}, {4500, 350, 140}, {0.30, 0.40, 0.45}, 5);
    BasinSet set = project(m);
    set.basins.append(set.basins[0]);
    set.basins.append(set.basins[0]);
    set.basins[1].quality = FitQuality::Good;
    set.basins[1].result = Result(u"0,020;1;1;1;1;1", 5);
    BasinStructure shown = structure({"4500", "350", "140"}, {true, true, true});

    {  // Cancel at the first question: nothing changes.
        BasinSet work = set;
        BasinStructure s = shown;
        SearchRig run;
        run.prompter.answers = {Prompter::Answer::Cancel};
        EXPECT_FALSE(BackAnalyseAll(work, BasinChoice::All, false, s, run.ctx).started);
        EXPECT_EQ(work, set);
    }
    {  // Only the basins not analysed yet.
        BasinSet work = set;
        BasinStructure s = shown;
        SearchRig run;
        const RunReport r = BackAnalyseAll(work, BasinChoice::NotAnalysed, false, s, run.ctx);
        EXPECT_EQ(run.prompter.shown.size(), 2u);
        EXPECT_EQ(run.prompter.shown[1].buttons, Prompter::Buttons::YesNo);
        EXPECT_EQ(r.searched, 2);
        EXPECT_EQ(run.view.shownBasins, (QList<int>{0, 2}));
        EXPECT_EQ(work.basins[1], set.basins[1]);
        EXPECT_EQ(work.basins[0].quality, FitQuality::Good);
        EXPECT_EQ(Text(work.basins[2].structure), Text(shown));
    }
    {  // All basins; Esc answered Yes in the second stops the batch.
        BasinSet work = set;
        BasinStructure s = shown;
        SearchRig run;
        run.monitor.cancelAt = 3;  // polls 1-2 are the first basin's two candidates
        const RunReport r = BackAnalyseAll(work, BasinChoice::All, false, s, run.ctx);
        EXPECT_TRUE(r.interrupted);
        EXPECT_EQ(r.searched, 2);
        EXPECT_EQ(run.prompter.texts().last(), QStringLiteral("A retroanálise foi interrompida!"));
        EXPECT_EQ(work.basins[2].quality, FitQuality::NotAnalysed);
        EXPECT_FALSE(work.basins[1].result);
        EXPECT_EQ(work.basins[0].quality, FitQuality::Good);
    }
}

// A load or plate radius that no measurement gives is refused with the basin's number; the basin
// keeps its texts and stays unanalysed. (Deflections:
// UnusableDeflectionsAreRefusedBeforeTheSearch.)
TEST(curvalisSearch, ImpossibleMeasurementsAreRefused) {
    const auto good = engineBasin(4100, {10, 20, 0}, {4500, 350, 140}, {0.30, 0.40, 0.45}, 5);
    struct Case {
        const char* name;
        const char* load;
        const char* radius;
        double first;
    };
    const Case cases[] = {
        {"negative load", "-4100,00", "15,0", good[0]},
        {"zero load", "0", "15,0", good[0]},
        {"no load", "", "15,0", good[0]},
        {"infinite load", "1e400", "15,0", good[0]},
        {"zero radius", "4100,00", "0", good[0]},
        {"negative radius", "4100,00", "-15", good[0]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BasinSet set = project({c.first, good[1], good[2], good[3], good[4]}, c.load);
        set.plateRadius = Radius(QString::fromUtf8(c.radius));
        set.basins[0].numberText = QStringLiteral("7");
        const DeflectionBasin before = set.basins[0];
        BasinStructure shown = defaultStructure();
        SearchRig run;
        const SearchReport r = BackAnalyseBasin(set, 0, shown, 0, run.ctx);
        EXPECT_EQ(r.outcome, SearchOutcome::Rejected);
        EXPECT_EQ(r.evaluations, 0);
        EXPECT_FALSE(r.stored);
        EXPECT_EQ(run.prompter.texts(),
                  QStringList{"A bacia 7 não foi retroanalisada: a carga, o raio da placa e a "
                              "primeira deflexão devem ser números positivos."});
        EXPECT_EQ(set.basins[0].quality, FitQuality::NotAnalysed);
        EXPECT_EQ(set.basins[0].result, before.result);
        EXPECT_EQ(set.basins[0].structure, before.structure);
    }
    // The same basin with its real load is analysed.
    BasinSet set = project(good);
    BasinStructure shown = defaultStructure();
    SearchRig run;
    EXPECT_TRUE(BackAnalyseBasin(set, 0, shown, 0, run.ctx).stored);
}
