#include "rodare/analysis/run_analysis.h"

#include <QDateTime>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <vector>

#include "common/worker_pool.h"
#include "engine/engineering_rules.h"
#include "rodare/analysis/analysis_structure.h"
#include "rodare/project/rodare_texts.h"
#include "rodare/analysis/damage_models.h"
#include "rodare/analysis/engine_memo.h"
#include "rodare/analysis/road_class.h"
#include "rodare/analysis/traffic_laws.h"

namespace rodare {

namespace {

bool IsStabilizedFamily(int family) {
    return family == FamilySoilCement || family == FamilyBgtc || family == FamilyCcr;
}

// The engine's answers the run reads: a value that is not a number would pass for no damage
// (a strain that is not below 0) or for a bounded result, so it counts as an engine failure.
bool FiniteStrains(const EngineCall& fatigue) {
    for (int j = 0; j < fatigue.depths.count; ++j)
        for (int i = 0; i < fatigue.positions.count; ++i)
            if (!std::isfinite(fatigue.results.at[j][i].eps3)) return false;
    return true;
}

bool FiniteStresses(const EngineCall& rut, int layers) {
    for (int i = 0; i < layers; ++i) {
        const PointResponse& r = rut.results.at[i][0];
        if (!std::isfinite(r.sigmaX) || !std::isfinite(r.sigmaY) || !std::isfinite(r.sigmaZ))
            return false;
    }
    return true;
}

bool FiniteBasins(const AnalysisResults& r) {
    for (const auto& basin : r.basins)
        for (double v : basin)
            if (!std::isfinite(v)) return false;
    return true;
}

// One run's engine: remembered answers, the tables of calls repeated month after month (one set
// for each call of a month's pair), and, when allowed, a pool thread beside the caller's.
class RunEngine {
  public:
    explicit RunEngine(const AnalysisOptions& o)
        : m_options(o), m_team(WorkerPool::program().team(o.parallel ? 2 : 1)) {}
    // `repeated`: the call's geometry comes back every month, worth its tables.
    void run(EngineCall& call, bool repeated = false, int pairIndex = 0) {
        if (m_options.reuseEngineCalls) {
            Tables& t = m_tables[static_cast<size_t>(pairIndex)];
            if (repeated)
                m_memo.run(call, &t.caches, &t.workspace);
            else
                m_memo.run(call);
        } else {
            call.code = ComputeResponses(call.loads, call.layers, call.positions, call.depths,
                                         call.results, call.linearOnly, true);
            ++m_plainCalls;
        }
    }
    // Both calls start from the same layers; with the engine resetting every stress-dependent
    // modulus before it solves, this is what running them one after the other gives.
    void runPair(EngineCall& first, EngineCall& second, bool repeated = false) {
        if (!m_options.parallel) {
            run(first, repeated, 0);
            second.layers = first.layers;
            run(second, repeated, 1);
            return;
        }
        EngineCall* const pair[] = {&first, &second};
        m_team.run(2, [&](int i, int) { run(*pair[i], repeated, i); });
    }
    int engineCalls() const { return m_memo.engineCalls() + m_plainCalls; }
    int reused() const { return m_memo.reused(); }

  private:
    struct Tables {
        ResponseCaches caches;
        SolveWorkspace workspace;
    };
    AnalysisOptions m_options;
    EngineMemo m_memo;
    std::array<Tables, 2> m_tables;     // [0] a pair's first call (or a call alone), [1] its second
    std::atomic<int> m_plainCalls = 0;  // counted from both threads of a month
    WorkerTeam m_team;
};

struct Calibration {
    CrackedAreaLaw crack;
    double cv = 0;  // coefficient of variation of the rut, as a fraction
};

class Run {
  public:
    Run(bool evaluateOnly, AnalysisContext& c)
        : m_evaluateOnly(evaluateOnly),
          m_context(c),
          m_project(c.project),
          m_results(c.results),
          m_engine(c.options) {}

    int execute();

  private:
    int newPavement();
    int newPavementAttempt();
    int reinforcement();
    int reinforcementAttempt();
    using Decision = AttemptDecision (*)(DesignSearch&, Project&, AnalysisResults&, int);
    int attempts(int (Run::*attempt)(), Decision decide);
    bool cancelled();
    // Ends the run: what could not be computed goes into the results for the message.
    int notFinite(int textId, std::initializer_list<ptbr::Arg> args);
    double meanDamage(const ResponseGrid& fatigue, const DepthList& depths,
                      bool topLayerOnly) const;
    void finishStatistics(int attempts);

    bool m_evaluateOnly;
    AnalysisContext& m_context;
    Project& m_project;
    AnalysisResults& m_results;
    RunEngine m_engine;
    Calibration m_calibration;
    int m_months = 0;
};

bool Run::cancelled() {
    if (!m_context.monitor.pollCancel()) return false;
    return m_context.prompter.message(RodareTexts().text(TextCancelQuestion),
                                      Prompter::Icon::Question, Prompter::Buttons::YesNo,
                                      {}) == Prompter::Answer::Yes;
}

int Run::notFinite(int textId, std::initializer_list<ptbr::Arg> args) {
    m_results.notFinite = FormatText(textId, args);
    return CodeNotFinite;
}

double Run::meanDamage(const ResponseGrid& g, const DepthList& depths, bool topLayerOnly) const {
    double d = 0;
    int layer = 0;
    for (int j = 0; j < 2; ++j) {
        if (!topLayerOnly)
            layer =
                std::min(FatigueLayerAt(m_project, depths.z[j], layer), m_project.layerCount - 1);
        const PavementLayer& L = m_project.layers[layer];
        for (int i = 0; i < 10; ++i)
            d += (1 / AsphaltFatigueLife(L.models[0], L.modulus, g.at[j][i].eps3)) / 20;
    }
    return d;
}

int Run::execute() {
    m_months =
        static_cast<int>(std::clamp(12LL * m_project.traffic.periodYears, 0LL, 1LL * MaxMonths));
    m_results.monthCount = m_months;
    m_results.layerCount = std::clamp(m_project.layerCount, 0, MaxAnalysedLayers);
    m_calibration.crack = CrackedAreaLaw::fromParameters(m_context.parameters);
    m_calibration.cv = m_context.parameters.number(ParamRutCv) / 100;

    double z = 0;
    RoadClassCriteria crit;
    if (FindRoadClassCriteria(m_project.roadClass, crit)) {
        m_project.reliability = crit.reliability;
        z = crit.z;
        m_results.crackedAreaLimit = crit.crackedAreaLimit;
        m_results.rutLimit = crit.rutLimit;
    }
    m_results.reliabilityZ = z;
    m_results.stabilizedModulusDrop = false;
    m_results.notFinite.clear();
    if (m_context.search) {
        m_context.search->noThinning = false;
        m_context.search->accepted = false;
        m_context.search->code = 0;
    }
    m_context.monitor.setRange(0, std::max(0, m_months - 1));

    int code = 0;
    if (m_project.mode == ModeNewPavement)
        code = newPavement();
    else if (m_project.mode == ModeReinforcement)
        code = reinforcement();
    if (code != 0) return code;

    FieldControlBasins(m_project, m_results, m_context.options.parallel);
    if (!FiniteBasins(m_results)) return CodeEngineFailed;
    m_results.timestamp = AnalysisTimestamp();
    return 0;
}

void Run::finishStatistics(int attempts) {
    if (!m_context.statistics) return;
    m_context.statistics->attempts = attempts;
    m_context.statistics->engineCalls = m_engine.engineCalls();
    m_context.statistics->reusedCalls = m_engine.reused();
}

int Run::newPavement() {
    m_results.crackedAreaByMonth = {};
    m_results.modulusByMonth = {};
    m_results.hasModulusHistory = {};
    for (int k = 0; k < m_results.layerCount; ++k)
        m_results.hasModulusHistory[k] = m_project.layers[k].modulusModel == ModulusSigmoidal;
    return attempts(&Run::newPavementAttempt, DecideNewPavementAttempt);
}

// Analyses and lets the search decide until it accepts, ends, or runs out of attempts.
int Run::attempts(int (Run::*attempt)(), Decision decide) {
    for (int a = 0; a < MaxAttempts; ++a) {
        const int code = (this->*attempt)();
        if (code != 0) {
            finishStatistics(a + 1);
            return code;
        }
        if (m_evaluateOnly || !m_context.search) {
            finishStatistics(a + 1);
            return 0;
        }
        const AttemptDecision d = decide(*m_context.search, m_project, m_results, a);
        if (d.outcome != AttemptOutcome::AnotherAttempt) {
            finishStatistics(a + 1);
            return d.code;
        }
    }
    finishStatistics(MaxAttempts);
    return CodeTooManyAttempts;
}

int Run::newPavementAttempt() {
    m_context.monitor.setValue(0);
    m_results.layerStrain = {};
    m_results.stabilizedModulusDrop = false;
    const int n = m_results.layerCount;
    for (int k = 0; k < n; ++k)
        if (m_project.layers[k].modulusModel == ModulusSigmoidal)
            m_project.layers[k].modulus = m_project.layers[k].k1;

    LayerList layers = CopyLayersForEngine(m_project);
    const bool linearOnly = LinearOnly(layers);
    const bool sigmoidal = HasSigmoidalLayer(m_project);
    const bool skipFatigue = IsSurfaceTreatmentWithoutFatigue(m_project);

    EngineCall fatigue, rut;
    fatigue.loads = rut.loads = StandardDualWheel();
    fatigue.positions = FatiguePositions();
    fatigue.depths = FatigueDepths(m_project);
    rut.positions = RutPositions();
    rut.depths = RutDepths(m_project);
    fatigue.linearOnly = rut.linearOnly = linearOnly;
    const auto overburden = OverburdenStresses(m_project);

    std::array<double, kMaxLayers> sigma3{}, sigmaD{};
    double crackedArea = 0, ds = 0, d = 0;
    m_results.totalRut = 0;
    m_results.rutByMonth = {};

    for (int m = 0; m < m_months; ++m) {
        const MonthRepetitions rep = MonthlyRepetitions(m, m_project.traffic);
        m_results.cumulativeN[m] = rep.cumulative;
        crackedArea = 0;
        const bool engineMonth = m == 0 || sigmoidal;

        if (engineMonth) {
            fatigue.layers = rut.layers = layers;
            // With a sigmoidal layer the same points are solved every month.
            if (skipFatigue)
                m_engine.run(rut, sigmoidal);
            else
                m_engine.runPair(fatigue, rut, sigmoidal);
            layers = rut.layers;
        }
        if (!skipFatigue) {
            if (cancelled()) return CodeCancelled;
            if (engineMonth && (fatigue.code != 0 || !FiniteStrains(fatigue)))
                return CodeEngineFailed;
            if (engineMonth) d = meanDamage(fatigue.results, fatigue.depths, false);
            // The transfer bounds what it is given, so an infinite damage would pass for 99 %.
            if (!std::isfinite(d)) return notFinite(TextNotFiniteDamage, {m + 1});
            crackedArea =
                CrackedAreaTransfer(d, rep.cumulative, m_results.reliabilityZ, m_calibration.crack);
            if (!std::isfinite(crackedArea)) return notFinite(TextNotFiniteCrackedArea, {m + 1});
            m_results.crackedAreaByMonth[m] = crackedArea;
        }
        if (engineMonth) {
            // Checked at once, so that a failure in the last month is not taken for a result.
            if (rut.code != 0 || !FiniteStresses(rut, n)) return CodeEngineFailed;
            for (int i = 0; i < n; ++i) {
                const PointResponse& pr = rut.results.at[i][0];
                sigma3[i] = (pr.sigmaX + pr.sigmaY) / 2 + overburden[i];
                sigmaD[i] = pr.sigmaZ;
            }
        }
        if (m == 0)
            for (int i = 0; i < n; ++i)
                if (m_project.layers[i].modulusModel == ModulusNonLinear) {
                    if (!std::isfinite(layers.layer[i].modulus)) return CodeEngineFailed;
                    m_project.layers[i].work1 = layers.layer[i].modulus;
                }

        double rutTotal = 0;
        for (int i = 0; i < n; ++i) {
            const PavementLayer& L = m_project.layers[i];
            if (!L.models[1].used()) {
                m_results.layerRut[i] = 0;
                continue;
            }
            sigma3[i] = std::max(sigma3[i], 0.01);
            m_results.layerStrain[i] = PermanentStrain(L.models[1], sigma3[i], sigmaD[i],
                                                       rep.increment, m_results.layerStrain[i]);
            const double h =
                L.family == FamilySubgrade ? rules::AnalysedSubgradeThicknessCm : L.thickness;
            m_results.layerRut[i] =
                m_results.layerStrain[i] * h / 10 * (1 + m_results.reliabilityZ * m_calibration.cv);
            if (!std::isfinite(m_results.layerStrain[i]) || !std::isfinite(m_results.layerRut[i]))
                return notFinite(TextNotFiniteRut, {i + 1, m + 1});
            rutTotal += m_results.layerRut[i];
        }
        m_results.rutByMonth[m + 1] = rutTotal;

        if (sigmoidal) {
            for (int k = 0; k < n; ++k) {
                if (m_project.layers[k].modulusModel != ModulusSigmoidal) continue;
                ElasticLayer& e = layers.layer[k];
                const double eOld = e.modulus;
                m_results.modulusByMonth[k][m] = eOld;
                const double strength = m_project.layers[k].properties.number(ParamTensileStrength);
                const double nStabilized =
                    StabilizedFatigueLife(m_project.layers[k].models[0], -sigma3[k] / strength);
                const double damage = rep.increment / nStabilized;
                // min() would turn a damage that is not a number into full damage.
                if (std::isnan(damage)) return notFinite(TextNotFiniteModulus, {k + 1, m + 1});
                ds = std::min(1.0, ds + damage);
                e.modulus = SigmoidalModulus(e.k1, e.k2, e.k3, e.k4, ds, e.modulus);
                if (!std::isfinite(e.modulus))
                    return notFinite(TextNotFiniteModulus, {k + 1, m + 1});
                if (e.modulus / eOld < 0.75) m_results.stabilizedModulusDrop = true;
                m_project.layers[k].work1 = e.modulus;
            }
        }
        m_context.monitor.setValue(m);
    }
    m_results.crackedArea = crackedArea;
    m_results.totalRut = m_results.rutByMonth[m_months];
    if (skipFatigue && m_context.search) m_context.search->noThinning = true;
    return 0;
}

int Run::reinforcement() {
    m_results.crackedAreaByMonth = {};
    // No modulus is computed here; a history left by an earlier run would pass for this one's.
    m_results.modulusByMonth = {};
    m_results.hasModulusHistory = {};
    return attempts(&Run::reinforcementAttempt, DecideReinforcementAttempt);
}

int Run::reinforcementAttempt() {
    m_context.monitor.setValue(0);
    EngineCall fatigue;
    fatigue.layers = CopyLayersForEngine(m_project);
    fatigue.loads = StandardDualWheel();
    fatigue.positions = FatiguePositions();
    fatigue.depths = FatigueDepths(m_project);
    fatigue.linearOnly = false;
    double crackedArea = 0, d = 0;
    for (int m = 0; m < m_months; ++m) {
        const MonthRepetitions rep = MonthlyRepetitions(m, m_project.traffic);
        m_results.cumulativeN[m] = rep.cumulative;
        crackedArea = 0;
        if (m == 0) m_engine.run(fatigue);
        if (cancelled()) return CodeCancelled;
        if (fatigue.code != 0 || !FiniteStrains(fatigue)) return CodeEngineFailed;
        if (m == 0) d = meanDamage(fatigue.results, fatigue.depths, true);
        if (!std::isfinite(d)) return notFinite(TextNotFiniteDamage, {m + 1});
        crackedArea =
            CrackedAreaTransfer(d, rep.cumulative, m_results.reliabilityZ, m_calibration.crack);
        if (!std::isfinite(crackedArea)) return notFinite(TextNotFiniteCrackedArea, {m + 1});
        m_results.crackedAreaByMonth[m] = crackedArea;
        m_context.monitor.setValue(m);
    }
    m_results.crackedArea = crackedArea;
    return 0;
}

}  // namespace

int RunAnalysis(bool evaluateOnly, AnalysisContext& context) {
    Run run(evaluateOnly, context);
    return run.execute();
}

bool FieldControlBasins(Project& project, AnalysisResults& results, bool parallel) {
    results.basins = {};
    results.supportDeflectionExceeded = false;
    const int n = std::clamp(project.layerCount, 0, MaxAnalysedLayers);
    if (n == 0) return false;

    LoadSet benkelman;
    benkelman.count = 4;
    benkelman.radius = rules::BenkelmanContactRadiusCm;
    benkelman.pressure = rules::StandardAxleTyrePressureMPa;
    benkelman.load[0] = {-rules::StandardAxleDualSpacingCm / 2, 0};
    benkelman.load[1] = {rules::StandardAxleDualSpacingCm / 2, 0};
    benkelman.load[2] = {164.8, 0};
    benkelman.load[3] = {200.2, 0};
    LoadSet fwd;
    fwd.count = 1;
    fwd.radius = rules::FwdPlateRadiusCm;
    fwd.pressure = rules::FwdStandardPressureMPa;
    fwd.load[0] = {0, 0};
    PositionList positions;
    positions.count = BasinPoints;
    for (int i = 0; i < BasinPoints; ++i) positions.point[i] = {0, BasinOffsets[i]};
    DepthList surface;
    surface.count = 1;
    surface.z[0] = 0;

    // Structure j is the engine's copy without its j top layers; a single remaining layer is
    // given as 20 cm of it over a copy of itself (the engine needs a layer above the bottom).
    const LayerList all = CopyLayersForEngine(project);
    std::vector<std::unique_ptr<EngineCall>> calls;
    for (int j = 0; j < n; ++j) {
        LayerList s;
        s.count = n - j;
        for (int i = 0; i < s.count; ++i) s.layer[i] = all.layer[j + i];
        if (s.count == 1) {
            s.count = 2;
            s.layer[0].thickness = 20;
            // Bonded, so that the pair is the same half-space as the single layer; the
            // subgrade's own contact value (usually 0) would put a slip plane at 20 cm.
            s.layer[0].bond = 1;
            s.layer[1] = s.layer[0];
        }
        for (const LoadSet* loads : {&benkelman, &fwd}) {
            auto call = std::make_unique<EngineCall>();
            call->loads = *loads;
            call->layers = s;
            call->positions = positions;
            call->depths = surface;
            call->linearOnly = LinearOnly(s);
            calls.push_back(std::move(call));
        }
    }
    auto compute = [](EngineCall& c) {
        c.code = ComputeResponses(c.loads, c.layers, c.positions, c.depths, c.results, c.linearOnly,
                                  true);
    };
    WorkerPool::program()
        .team(parallel ? 0 : 1)
        .run(static_cast<int>(calls.size()),
             [&](int i, int) { compute(*calls[static_cast<size_t>(i)]); });
    for (int j = 0; j < n; ++j) {
        for (int k = 0; k < 2; ++k) {
            const EngineCall& c = *calls[2 * j + k];
            if (c.code != 0) continue;
            for (int i = 0; i < BasinPoints; ++i)
                results.basins[j][k * BasinPoints + i] = c.results.at[0][i].uZ * 1000;
        }
        if (j >= 2 && IsStabilizedFamily(project.layers[j - 1].family) && results.basins[j][9] > 70)
            results.supportDeflectionExceeded = true;
    }
    return results.supportDeflectionExceeded;
}

QString AnalysisTimestamp() {
    return QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy 'às' HH:mm:ss"));
}

}  // namespace rodare
