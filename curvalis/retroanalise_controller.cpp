#include "curvalis/retroanalise_controller.h"

#include <QFileInfo>

#include "common/data_files.h"
#include "common/run_monitor.h"
#include "curvalis/basin_file.h"
#include "curvalis/basin_import.h"
#include "curvalis/basin_report.h"
#include "curvalis/curvalis_texts.h"

namespace curvalis {

RetroAnaliseController::RetroAnaliseController(Prompter& prompter, QObject* parent)
    : QObject(parent), BasinController(prompter), m_prompter(prompter) {}

QString RetroAnaliseController::windowCaption() const {
    return TPart(TxtProgram, 0) + QStringLiteral(" v.") + TPart(TxtVersion, 0);
}

QStringList RetroAnaliseController::aboutLines() const {
    return {TPart(TxtProgram, 0) + QStringLiteral(" - ") + TPart(TxtProgram, 1) +
                T(TxtAboutVersion) + T(TxtVersion),
            T(TxtAboutWhat), T(TxtAboutDetail)};
}

QString RetroAnaliseController::helpPath() const {
    // Beside the program in the build tree, in the installed data folder after installation.
    return FindDataFile(T(TxtHelpFolder) + u'/' + T(TxtHelpFile)).path;
}

void RetroAnaliseController::setClosedState() {
    m_open = false;
    m_fileText.clear();
    m_fileIsPath = false;
    m_elapsed.clear();
    m_progress = 0;
}

void RetroAnaliseController::setOpenState(const QString& fileText, bool isPath) {
    m_open = true;
    m_fileText = fileText;
    m_fileIsPath = isPath;
    m_progress = 0;
    projectLoaded();
}

void RetroAnaliseController::startUp(const QString& commandLine) {
    QString path = commandLine.trimmed();
    path.remove(u'"');
    if (!path.isEmpty()) openFile(path);
}

void RetroAnaliseController::openCommand() {
    if (!closeProject()) return;
    setClosedState();
    const QString path =
        m_prompter.openFileName(T(TxtBacFilter), QStringLiteral("bac"), QStringLiteral("*.bac"));
    if (!path.isEmpty()) openFile(path);
}

bool RetroAnaliseController::openFile(const QString& path) {
    resetView();
    setClosedState();
    if (!OpenBasinProject(path, project(), m_prompter)) {
        resetView();
        return false;
    }
    setOpenState(project().filePath, true);
    return true;
}

void RetroAnaliseController::importCommand() {
    if (!closeProject()) return;
    setClosedState();
    const QString path = m_prompter.openFileName(T(TxtCsvFilter), QStringLiteral("csv"), {});
    if (!path.isEmpty()) importFile(path);
}

bool RetroAnaliseController::importFile(const QString& path) {
    resetView();
    setClosedState();
    if (!ImportBasinCsv(path, project(), m_prompter)) {
        resetView();
        return false;
    }
    setOpenState(T(TxtImported), false);
    return true;
}

bool RetroAnaliseController::saveCommand() {
    if (!m_open || !SaveBasinProject(project(), m_prompter)) return false;
    m_fileText = project().filePath;
    m_fileIsPath = true;
    return true;
}

bool RetroAnaliseController::saveAsCommand() {
    if (!m_open || !SaveBasinProjectAs(project(), m_prompter)) return false;
    m_fileText = project().filePath;
    m_fileIsPath = true;
    return true;
}

void RetroAnaliseController::closeCommand() {
    if (closeProject()) setClosedState();
}

void RetroAnaliseController::templateCommand() { OpenBasinTemplate(m_prompter); }

void RetroAnaliseController::exportCommand() {
    if (m_open) ExportBasinReport(project(), m_prompter);
}

void RetroAnaliseController::helpCommand() {
    // The desktop may report success for a page that is not there.
    const QString path = helpPath();
    if (!QFileInfo::exists(path) || !m_prompter.shellOpen(path))
        m_prompter.message(T(TxtHelpError), Prompter::Icon::Error);
}

bool RetroAnaliseController::requestExit() { return askToSaveChanges(); }

BasinRun RetroAnaliseController::backAnalyseSelected(RunMonitor& monitor, int threads,
                                                     bool refine) {
    m_elapsed.clear();
    const BasinRun r = runSelected(monitor, threads, refine);
    if (!project().basins.isEmpty() && selected() >= 0) m_progress = 100;
    return r;
}

RunReport RetroAnaliseController::backAnalyseAll(BasinChoice choice, RunMonitor& monitor,
                                                 int threads, bool refine) {
    if (project().basins.isEmpty()) {
        m_prompter.message(T(TxtNoBasins), Prompter::Icon::Warning);
        return {};
    }
    m_elapsed.clear();
    const int before = selected();
    const RunReport r = runAll(choice, monitor, threads, refine);
    if (!r.started && before >= 0) ShowBasin(before);
    m_progress = r.started ? 100 : m_progress;
    return r;
}

void RetroAnaliseController::candidateAccepted(int basin, const BasinStructure& shown,
                                               const Deflections& computed, double rms) {
    BasinController::candidateAccepted(basin, shown, computed, rms);
    emit candidateShown();
}

void RetroAnaliseController::elapsedTime(const QString& text) {
    m_elapsed = text;
    emit elapsedChanged(text);
}

void RetroAnaliseController::basinShown(int basin) {
    BasinController::basinShown(basin);
    emit basinSelected(basin);
}

void RetroAnaliseController::basinDone(int basin, const SearchReport& report) {
    BasinController::basinDone(basin, report);
    emit basinFinished(basin);
}

void RetroAnaliseController::basinRefined(int basin, const RefineReport& report) {
    BasinController::basinRefined(basin, report);
    emit basinFinished(basin);
}

RunReport RetroAnaliseController::refineAllCommand(RunMonitor& monitor, int threads) {
    m_elapsed.clear();
    const int before = selected();
    const RunReport r = refineAll(monitor, threads);
    // Nothing was analysed: the basin shown stays.
    if (r.attempted == 0 && !r.interrupted && before >= 0) ShowBasin(before);
    if (r.attempted > 0) m_progress = 100;
    return r;
}

}  // namespace curvalis
