#include "curvalis/batch.h"

#include <QFile>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <csignal>

#include "common/command_line.h"
#include "common/fields.h"
#include "common/prompter.h"
#include "common/ptbr.h"
#include "common/run_monitor.h"
#include "common/save_file.h"
#include "curvalis/basin_controller.h"
#include "curvalis/basin_file.h"
#include "curvalis/basin_import.h"
#include "curvalis/basin_report.h"
#include "curvalis/curvalis_texts.h"
#include "records/basin_texts.h"

namespace curvalis {

namespace {

// Each worker holds its own engine work grid; far more workers than cores only cost memory.
constexpr int kMaxThreads = 256;

void writeLine(QIODevice& dev, const QString& text) { dev.write((text + u'\n').toUtf8()); }

// Ctrl+C in the terminal. The handler only raises the flag; the search polls it between
// candidates, so the run ends at a clean point and nothing is written. A second Ctrl+C ends the
// program at once (the handler resets itself).
std::atomic<bool> g_stopRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void onInterrupt(int) { g_stopRequested.store(true); }

// The handler in place while alive, the previous one back afterwards. `once`: the handler
// resets itself, so a second Ctrl+C ends the program at once; without it, while the finished files
// are put in place one after the other, every Ctrl+C only raises the flag (a second one must not
// end the program between two renames).
class InterruptHandler {
  public:
    explicit InterruptHandler(bool once) {
        struct sigaction sa {};
        sa.sa_handler = onInterrupt;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART | (once ? SA_RESETHAND : 0);
        m_installed = sigaction(SIGINT, &sa, &m_previous) == 0;
    }
    ~InterruptHandler() {
        if (m_installed) sigaction(SIGINT, &m_previous, nullptr);
    }
    InterruptHandler(const InterruptHandler&) = delete;
    InterruptHandler& operator=(const InterruptHandler&) = delete;

  private:
    struct sigaction m_previous {};
    bool m_installed = false;
};

// A run's own handler, installed once the flag of an earlier run is lowered.
struct InterruptGuard {
    bool lowered = (g_stopRequested.store(false), true);
    InterruptHandler handler{true};
};

bool stopRequested() { return g_stopRequested.load(); }

// For the tests that send Ctrl+C at a known point of the final write: with
// CURVALIS_TEST_HOLD_AT naming the point ("before-commit", "between-commits"), the run says so on
// standard error there and waits for the interrupt (a minute at most).
void holdForInterruptAt(const char* point, QIODevice& err) {
    if (qEnvironmentVariable("CURVALIS_TEST_HOLD_AT") != QLatin1String(point)) return;
    writeLine(err, QStringLiteral("curvalis: à espera de Ctrl+C em ") + QLatin1String(point));
    for (int waited = 0; !stopRequested() && waited < 60000; waited += 5) QThread::msleep(5);
}

// The search hears Ctrl+C as the window's Esc; there is no Tab in a terminal.
class BatchMonitor : public NullRunMonitor {
  public:
    bool pollCancel() override { return stopRequested(); }
};

// The window's hints name keys of the window; in a terminal the run is stopped with Ctrl+C.
QString terminalText(const QString& text) {
    // The window's hint is the end of both batch warnings.
    static const QString windowKeys = T(TxtPendingWarning).section(u'\n', 1);
    QString t = text;
    return t.replace(windowKeys, T(TxtBatchStopHint));
}

// Forwards everything and remembers whether a message was shown, so the batch can tell a silent
// refusal (a basin file without the keyword line) from one the user has already been told of.
class CountingPrompter : public Prompter {
  public:
    explicit CountingPrompter(Prompter& inner) : m_inner(inner) {}
    int shown = 0;
    Answer message(const QString& text, Icon icon, Buttons buttons,
                   const QString& caption) override {
        // Ctrl+C is the answer already: the search's question is not put.
        if (text == T(TxtAskInterrupt) && stopRequested()) return Answer::Yes;
        ++shown;
        return m_inner.message(terminalText(text), icon, buttons, caption);
    }
    QString openFileName(const QString& f, const QString& e, const QString& n) override {
        return m_inner.openFileName(f, e, n);
    }
    QString saveFileName(const QString& f, const QString& e, const QString& n) override {
        return m_inner.saveFileName(f, e, n);
    }
    bool shellOpen(const QString& path) override { return m_inner.shellOpen(path); }

  private:
    Prompter& m_inner;
};

QString qualityName(FitQuality quality) {
    switch (quality) {
        case FitQuality::Good:
            return T(TxtQualityGood);
        case FitQuality::Fair:
            return T(TxtQualityFair);
        case FitQuality::Poor:
            return T(TxtQualityPoor);
        case FitQuality::NotAnalysed:
            break;
    }
    return T(TxtQualityNone);
}

// The controller with the window's progress display replaced by lines on standard error.
class BatchController : public BasinController {
  public:
    BatchController(Prompter& prompter, QIODevice& err) : BasinController(prompter), m_err(err) {}
    int total = 0;
    qint64 startMs = 0;

    void basinDone(int basin, const SearchReport& report) override {
        ++m_done;
        const DeflectionBasin& b = project().basins[basin];
        QString result = report.stored ? qualityName(b.quality) + QStringLiteral(", RMS ") +
                                             ptbr::format("%1.3f", b.result->rms)
                         : !report.refusal.isEmpty() ? report.refusal
                                                     : T(TxtBatchNoResult);
        if (report.outcome == SearchOutcome::Interrupted)
            result = T(TxtBatchInterruptedBasin) + result;
        writeLine(m_err, TFormat(TxtBatchBasinLine,
                                 {m_done, total, b.numberText, result, report.evaluations,
                                  elapsedText(steadyClockMs() - startMs).trimmed()}));
    }

    void basinRefined(int basin, const RefineReport& r) override {
        const DeflectionBasin& b = project().basins[basin];
        QString what;
        switch (r.outcome) {
            case RefineOutcome::Refined:
            case RefineOutcome::Interrupted:
                what = r.refinedRms < r.searchRms
                           ? TFormat(TxtBatchRefined, {ptbr::format("%1.4f", r.searchRms),
                                                       ptbr::format("%1.4f", r.refinedRms)})
                           : T(TxtBatchRefineNoGain) + ptbr::format("%1.4f", r.searchRms);
                break;
            case RefineOutcome::NotImproved:
                what = T(TxtBatchRefineNoGain) + ptbr::format("%1.4f", r.searchRms);
                break;
            case RefineOutcome::NotRefined:
                what = T(TxtBatchNotRefined);
                break;
        }
        if (!refineOnly)
            what = T(TxtBatchRefinePrefix) + what;
        else
            ++m_done;
        writeLine(m_err,
                  TFormat(TxtBatchBasinLine, {m_done, total, b.numberText, what, r.evaluations,
                                              elapsedText(steadyClockMs() - startMs).trimmed()}));
    }
    bool refineOnly = false;

  private:
    QIODevice& m_err;
    int m_done = 0;
};

// The structure as the project stores it ("count;" then six cells per layer, the last ";" may
// be left out), with any label: one that begins with "<" holds the layer's modulus, and the
// layers are numbered from 1. Every number is given, and no thickness is negative; the other
// values are checked by the search.
bool parseStructureOption(const QString& typed, BasinStructure& out) {
    QString text = typed.endsWith(u';') ? typed : typed + u';';
    const QString countText = FieldAt(text, 0);
    const int count = ptbr::parseInt(countText);
    if (count < 1 || count > kMaxStructureLayers || countText != QString::number(count) ||
        text.count(u';') != 1 + 6 * count)
        return false;
    QStringList cells = text.split(u';');
    for (int k = 0; k < count; ++k) {
        QString& label = cells[1 + 6 * k];
        label = layerLabel(k + 1, label.startsWith(u'<'));
    }
    const std::optional<BasinStructure> s = records::ReadStructureText(cells.join(u';'));
    if (!s) return false;
    for (const BasinLayer& l : s->layers) {
        for (const records::EnteredNumber* number : {&l.thickness, &l.modulus, &l.poisson})
            if (number->text().isEmpty()) return false;
        if (l.thickness.value() < 0) return false;
    }
    out = *s;
    return true;
}

// The project and the report are written beside their paths first and put in place only when
// both are complete, so Ctrl+C up to that moment leaves every earlier file as it was; the renames
// themselves are not interrupted. Returns false when some output failed (its message is shown).
bool writeOutputs(const QString& savePath, const QString& reportPath, BasinSet& set,
                  Prompter& prompter, QIODevice& err, bool& interrupted) {
    bool ok = true;
    StagedSave project(savePath), report(reportPath);
    if (!savePath.isEmpty()) ok = StageBasinProject(project, set, prompter) && ok;
    if (!reportPath.isEmpty()) ok = StageBasinReport(report, set, prompter) && ok;
    holdForInterruptAt("before-commit", err);
    const InterruptHandler uninterrupted(false);
    if (stopRequested()) {
        interrupted = true;
        return ok;
    }
    if (project.prepared()) {
        if (CommitBasinProject(project, prompter)) {
            set.filePath = savePath;
            set.modified = false;
        } else {
            ok = false;
        }
    }
    holdForInterruptAt("between-commits", err);
    if (report.prepared()) ok = CommitBasinReport(report, prompter) && ok;
    return ok;
}

struct Options {
    QString importPath, openPath, structure, savePath, reportPath;
    bool analyse = false;
    bool refine = false;
    BasinChoice choice = BasinChoice::All;
    int threads = 0;
    bool help = false;
};

// Empty when the command line is sound, else what is wrong with it.
QString parseOptions(const QStringList& args, Options& o) {
    BatchCommandLine line({{QStringLiteral("help")},
                           {QStringLiteral("import"), true},
                           {QStringLiteral("open"), true},
                           {QStringLiteral("analyse")},
                           {QStringLiteral("backanalyse"), true},
                           {QStringLiteral("refine")},
                           {QStringLiteral("structure"), true},
                           {QStringLiteral("threads"), true},
                           {QStringLiteral("save"), true},
                           {QStringLiteral("report"), true}});
    const QString threadsRange =
        ptbr::sprintf("--threads pede um número inteiro de 0 a %d", {kMaxThreads});
    if (!line.parse(args)) {
        if (line.error() != BatchCommandLine::Error::MissingValue)
            return QStringLiteral("Opção inválida: ") + line.errorArgument();
        const QString name = line.missingValueOption();
        if (name == QLatin1String("backanalyse"))
            return QStringLiteral("Falta o modo de --backanalyse (all ou pending)");
        if (name == QLatin1String("structure"))
            return QStringLiteral("Falta a estrutura de --structure");
        if (name == QLatin1String("threads")) return threadsRange;
        return QStringLiteral("Falta o arquivo de --") + name;
    }
    // In the order given: --analyse after --backanalyse pending analyses all basins again.
    for (const BatchCommandLine::Item& item : line.items()) {
        if (item.name == QLatin1String("analyse")) {
            o.analyse = true;
            o.choice = BasinChoice::All;
        } else if (item.name == QLatin1String("backanalyse")) {
            if (item.value == QLatin1String("all"))
                o.choice = BasinChoice::All;
            else if (item.value == QLatin1String("pending"))
                o.choice = BasinChoice::NotAnalysed;
            else
                return QStringLiteral("Modo desconhecido em --backanalyse: ") + item.value;
            o.analyse = true;
        } else if (item.name == QLatin1String("threads")) {
            bool ok = false;
            o.threads = item.value.toInt(&ok);
            if (!ok || o.threads < 0 || o.threads > kMaxThreads) return threadsRange;
        }
    }
    o.help = line.isSet(QStringLiteral("help"));
    o.refine = line.isSet(QStringLiteral("refine"));
    o.importPath = line.value(QStringLiteral("import"));
    o.openPath = line.value(QStringLiteral("open"));
    o.structure = line.value(QStringLiteral("structure"));
    o.savePath = line.value(QStringLiteral("save"));
    o.reportPath = line.value(QStringLiteral("report"));
    const bool haveStructure = line.isSet(QStringLiteral("structure"));
    if (o.help) return {};
    if (o.importPath.isEmpty() == o.openPath.isEmpty())
        return QStringLiteral("Indique um arquivo de bacias (--import) ou um projeto (--open)");
    if (haveStructure && !o.analyse)
        return QStringLiteral("--structure vale para as bacias retroanalisadas: use --backanalyse");
    return {};
}

// The loaded project, or false after its message (or one of its own when the reader said none).
bool loadProject(const Options& o, BasinSet& set, CountingPrompter& prompter, Prompter& outer) {
    if (o.importPath.isEmpty()) return OpenBasinProject(o.openPath, set, prompter);
    bool truncated = false;
    if (!ImportBasinCsv(o.importPath, set, prompter, &truncated)) {
        if (prompter.shown == 0)
            outer.message(T(TxtBatchUnrecognised) + o.importPath, Prompter::Icon::Error);
        return false;
    }
    // The window goes on with the first 300 basins; a batch that did so would report a
    // shortened section as done.
    if (truncated) {
        prompter.message(TFormat(TxtBatchTooManyBasins, {kMaxBasins}), Prompter::Icon::Error,
                         Prompter::Buttons::Ok, {});
        return false;
    }
    return true;
}

// The run the options ask for, through the window's commands; false when a basin was left
// without a result or the run was stopped.
bool runJob(const Options& o, const BasinStructure& trial, BatchController& c, Prompter& prompter) {
    BasinSet& set = c.project();
    BatchMonitor monitor;
    if (o.analyse) {
        const QList<int> basins = BasinsToSearch(set, o.choice);
        c.total = static_cast<int>(basins.size());
        if (basins.isEmpty()) return true;
        // As the user would: show a basin that is about to be analysed and type the structure
        // into it; the batch then applies it to the others.
        if (!o.structure.isEmpty()) {
            set.basins[basins.first()].structure = trial;
            c.ShowBasin(basins.first());
            c.StructureChanged();
        }
        c.startMs = steadyClockMs();
        const RunReport r = c.runAll(o.choice, monitor, o.threads, o.refine);
        const auto missing = std::count_if(set.basins.begin(), set.basins.end(),
                                           [](const DeflectionBasin& b) { return !b.analysed(); });
        if (r.started && !r.interrupted && missing == 0) return true;
        prompter.message(TFormat(TxtBatchMissing, {static_cast<int>(missing)}),
                         Prompter::Icon::Error, Prompter::Buttons::Ok, {});
        return false;
    }
    if (!o.refine || stopRequested()) return true;
    c.total = static_cast<int>(BasinsToRefine(set).size());
    c.refineOnly = true;
    c.startMs = steadyClockMs();
    return !c.refineAll(monitor, o.threads).interrupted;
}

// One line per basin: number, station, quality, RMS, the moduli and the layers left on a bound.
void writeBasinLines(const BasinSet& set, QIODevice& out) {
    writeLine(out, T(TxtBatchHeader));
    for (const DeflectionBasin& b : set.basins) {
        QString line =
            b.numberText + u';' + b.stationText + u';' + qualityName(b.quality) + u';' +
            (b.analysed() && b.result ? ptbr::format("%1.3f", b.result->rms) : QString());
        const QList<BasinLayer>& layers = b.structure.layers;
        for (const BasinLayer& l : layers) line += u';' + l.modulus.text();
        for (int k = 0; k < layers.size(); ++k)
            if (modulusAtBound(layers[k])) line += u';' + TFormat(TxtBatchLayerAtBound, {k + 1});
        writeLine(out, line);
    }
}

}  // namespace

QString CurvalisBatchUsage() { return T(TxtBatchUsage); }

int RunCurvalisBatch(const QStringList& args, Prompter& outer, QIODevice& out, QIODevice& err) {
    const InterruptGuard interruptible;
    Options o;
    if (const QString wrong = parseOptions(args, o); !wrong.isEmpty()) {
        writeLine(err, wrong + QStringLiteral("\n\n") + CurvalisBatchUsage());
        return 2;
    }
    if (o.help) {
        writeLine(out, CurvalisBatchUsage());
        return 0;
    }
    BasinStructure trial;
    if (!o.structure.isEmpty() && !parseStructureOption(o.structure, trial)) {
        writeLine(err, T(TxtBatchBadStructure) + o.structure + QStringLiteral("\n\n") +
                           CurvalisBatchUsage());
        return 2;
    }

    CountingPrompter prompter(outer);
    BatchController c(prompter, err);
    BasinSet& set = c.project();
    if (!loadProject(o, set, prompter, outer)) return 1;
    c.projectLoaded();

    bool ok = runJob(o, trial, c, prompter);
    if (stopRequested()) {
        writeLine(err, T(TxtBatchStopped));
        return kInterruptedStatus;
    }
    if (!o.savePath.isEmpty() || !o.reportPath.isEmpty()) {
        bool interrupted = false;
        if (!writeOutputs(o.savePath, o.reportPath, set, prompter, err, interrupted)) ok = false;
        if (interrupted) {
            writeLine(err, T(TxtBatchStopped));
            return kInterruptedStatus;
        }
        // A Ctrl+C while the files were put in place: they are complete, and the user is told.
        if (stopRequested()) writeLine(err, T(TxtBatchInterruptedInCommit));
    }

    writeBasinLines(set, out);
    return ok ? 0 : 1;
}

int RunCurvalisBatch(const QStringList& args) {
    ConsolePrompter prompter;
    QFile out, err;
    out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return RunCurvalisBatch(args, prompter, out, err);
}

}  // namespace curvalis
