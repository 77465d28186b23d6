#include "rodare/app/main_controller.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <memory>
#include <optional>

#include "common/data_files.h"
#include "rodare/analysis/kelo_export.h"
#include "rodare/project/backanalysis_import.h"
#include "rodare/project/library_setup.h"
#include "rodare/project/new_project.h"
#include "rodare/project/project_file.h"
#include "rodare/report/report.h"
#include "rodare/project/rodare_texts.h"

namespace rodare {

class MainController::View : public AnalysisView {
  public:
    explicit View(MainController& c) : m_c(c) {}
    void showStructurePage() override { m_c.showPage(PageStructure); }
    void showLayerThickness(int row, double cm) override { emit m_c.layerThicknessShown(row, cm); }
    void setBusy(bool busy) override { emit m_c.busyChanged(busy); }
    void setSummary(const QString& text) override { emit m_c.summaryChanged(text); }
    void stateChanged() override { emit m_c.stateChanged(); }

  private:
    MainController& m_c;
};

MainController::MainController(Prompter& prompter, RunMonitor& monitor, const LibraryPaths& paths,
                               QObject* parent)
    : QObject(parent),
      m_prompter(prompter),
      m_monitor(monitor),
      m_paths(paths),
      m_parameters(AnalysisParameters::defaults()),
      m_library(std::make_unique<MaterialsLibrary>(paths.workingFile, prompter)),
      m_view(std::make_unique<View>(*this)),
      m_analysis(std::make_unique<AnalysisController>(m_project, m_parameters, m_results, prompter,
                                                      monitor, m_view.get())) {
    m_results.resetForNewProject();
    m_history.reset(editState());
    connect(&m_autosaveTimer, &QTimer::timeout, this, &MainController::autosaveNow);
}

// The program's normal end: the copy of the unsaved project is not needed any more.
MainController::~MainController() { removeAutosave(); }

QString MainController::windowCaption() {
    return ProgramText(TextWindowCaption) + ProgramText(TextVersion);
}

QString MainController::windowTitle() const {
    if (m_filePath.isEmpty()) return windowCaption();
    return windowCaption() + QStringLiteral(" - ") + QFileInfo(m_filePath).fileName();
}

namespace {
const QString kRecentKey = QStringLiteral("ArquivosRecentes");
const QString kAutosaveIntervalKey = QStringLiteral("Recuperacao/Intervalo");
constexpr int kAutosaveSeconds = 120;

std::unique_ptr<QSettings> OpenSettings(const QString& file) {
    return file.isEmpty() ? std::make_unique<QSettings>()
                          : std::make_unique<QSettings>(file, QSettings::IniFormat);
}

// A text typed by the user as a file name: without the characters file systems refuse.
QString AsFileName(const QString& text) {
    QString name;
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c))
            name += u' ';
        else
            name += c;
    }
    name = name.simplified();
    while (name.startsWith(u'.')) name.remove(0, 1);
    return name.left(120).trimmed();
}
}  // namespace

QStringList MainController::recentFiles() const {
    const std::unique_ptr<QSettings> s = OpenSettings(m_settingsFile);
    QStringList files = s->value(kRecentKey).toStringList();
    files.removeAll(QString());
    return files.mid(0, MaxRecentFiles);
}

void MainController::storeRecent(const QStringList& files) {
    const std::unique_ptr<QSettings> s = OpenSettings(m_settingsFile);
    s->setValue(kRecentKey, files.mid(0, MaxRecentFiles));
    s->sync();
    emit recentFilesChanged();
}

void MainController::rememberRecent(const QString& path) {
    QStringList files = recentFiles();
    files.removeAll(path);
    files.prepend(path);
    storeRecent(files);
}

bool MainController::openRecent(int index) {
    const QStringList files = recentFiles();
    if (index < 0 || index >= files.size()) return false;
    if (!askToSave()) return false;
    const QString path = files[index];
    if (openProjectPath(path)) return true;
    if (!QFileInfo::exists(path)) {
        QStringList left = recentFiles();
        left.removeAll(path);
        storeRecent(left);
    }
    return false;
}

QString MainController::statusFileText() const {
    if (!m_filePath.isEmpty()) return QDir::toNativeSeparators(m_filePath);
    if (m_project.mode == ModeReinforcement) return ProgramTextPart(m_project.mode, 0);
    return ProgramText(TextNewProject);
}

QString MainController::statusModeText() const { return ProgramTextPart(m_project.mode, 1); }

bool MainController::reportAsDesigned() const {
    return designed() && !m_analysis->designHadAlerts();
}

QString MainController::helpPath() const {
    if (!m_helpPath.isEmpty()) return m_helpPath;
    return FindDataFile(QStringLiteral("Ajuda/rodare.htm")).path;
}

QString MainController::reportPath() const {
    return m_reportPath.isEmpty() ? ReportPath() : m_reportPath;
}

QStringList MainController::aboutLines() {
    const int version = m_library->version();
    return {ProgramText(TextAboutProgram),
            ProgramText(TextAboutProgramVersion) + ProgramText(TextVersion),
            ProgramText(TextAboutLibraryVersion) +
                (version > 0 ? QString::number(version) : ProgramText(TextAboutUnavailable))};
}

bool MainController::startUp(const QString& commandLine) {
    if (CheckLibraryAtStart(m_paths, m_prompter) == LibraryStatus::Fatal) {
        m_fatal = true;
        return false;
    }
    if (!resetProject(ModeNewPavement)) return false;
    const bool recovered = offerLeftBehind();
    QString path = commandLine;
    path.remove(u'"');
    path = path.trimmed();
    // After a recovered project the file named too comes as any other: the save question first.
    if (!path.isEmpty() && !m_fatal && (!recovered || askToSave())) openProjectPath(path);
    return !m_fatal;
}

bool MainController::askToSave() {
    if (!modified()) return true;
    const Prompter::Answer a = m_prompter.message(
        ProgramText(TextSaveQuestion), Prompter::Icon::Question, Prompter::Buttons::YesNoCancel);
    if (a == Prompter::Answer::Cancel) return false;
    if (a == Prompter::Answer::Yes) return save();
    return true;
}

bool MainController::resetProject(int mode) {
    const LibraryStatus status =
        ResetForNewProject(m_project, mode, *m_library, UserIdentity::fromSettings());
    if (status == LibraryStatus::Fatal) {
        m_fatal = true;
        return false;
    }
    if (status == LibraryStatus::NotFound)
        m_prompter.message(ProgramText(TextLibraryLacksNewProject), Prompter::Icon::Warning);
    m_parameters.resetToDefaults();
    m_untitled = true;
    m_filePath.clear();
    m_analysis->projectReplaced();
    startHistory();
    emit resultsReset();
    emit projectReplaced();
    showPage(PageStructure);
    emit stateChanged();
    return true;
}

bool MainController::newPavement() { return newProject(ModeNewPavement); }
bool MainController::newReinforcement() { return newProject(ModeReinforcement); }

bool MainController::newProject(int mode) {
    if (!askToSave()) {
        // The mode selector may already show the other mode: the pages redraw the project's.
        emit projectReloaded();
        return false;
    }
    return resetProject(mode);
}

bool MainController::importBackAnalysis(const QString& path) {
    if (!askToSave()) {
        emit projectReloaded();
        return false;
    }
    // The import starts from a new reinforcement project whatever it then finds in the file.
    m_parameters.resetToDefaults();
    m_untitled = true;
    m_filePath.clear();
    const BackAnalysisImport result =
        ImportBackAnalysis(m_project, *m_library, UserIdentity::fromSettings(), m_prompter, path);
    m_analysis->projectReplaced();
    startHistory();
    emit resultsReset();
    if (result == BackAnalysisImport::LibraryFatal) m_fatal = true;
    emit projectReplaced();
    showPage(PageStructure);
    if (result == BackAnalysisImport::Imported)
        projectChanged();
    else
        emit stateChanged();
    return result == BackAnalysisImport::Imported;
}

bool MainController::open() {
    if (!askToSave()) return false;
    const QString path = m_prompter.openFileName(ProgramText(TextProjectFileFilter),
                                                 kProjectFileExtension, QStringLiteral("*.pvt"));
    if (path.isEmpty()) return false;
    return openProjectPath(path);
}

void MainController::fileOpenError() {
    m_prompter.message(ProgramText(TextFileOpenError), Prompter::Icon::Error);
}

bool MainController::openProjectPath(const QString& given) {
    QString path = given;
    path.remove(u'"');
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fileOpenError();
        return false;
    }
    emit busyChanged(true);
    const ProjectFileStatus status = ReadProjectFile(m_project, file, *m_library, m_prompter);
    file.close();
    emit busyChanged(false);
    if (status == ProjectFileStatus::LibraryFatal) m_fatal = true;
    if (status != ProjectFileStatus::Ok) return false;

    m_filePath = QFileInfo(path).absoluteFilePath();
    m_untitled = false;
    rememberRecent(m_filePath);
    m_analysis->projectReplaced();
    emit projectReplaced();
    showPage(PageStructure);
    emit stateChanged();
    if (m_project.materialAddedOnLoad) {
        // The file must hold the COD the library just gave the new material.
        m_project.materialAddedOnLoad = false;
        saveProject();
    }
    startHistory();
    return true;
}

bool MainController::save() { return saveProject(); }

bool MainController::saveAs() {
    const bool wasUntitled = m_untitled;
    m_untitled = true;
    const bool saved = saveProject();
    if (!saved) m_untitled = wasUntitled;
    return saved;
}

bool MainController::saveProject() {
    QString path = m_filePath;
    if (m_untitled) {
        path = m_prompter.saveFileName(ProgramText(TextProjectFileFilter), kProjectFileExtension,
                                       QStringLiteral("*.pvt"));
        if (path.isEmpty()) {
            m_prompter.message(ProgramText(TextNotSaved), Prompter::Icon::Information);
            return false;
        }
    }
    emit busyChanged(true);
    const SaveResult written = WriteProjectFile(m_project, path);
    emit busyChanged(false);
    if (!written) {
        // The chosen path is kept only once the file is written: the project has no file there.
        m_prompter.message(WithSaveFailure(ProgramText(TextFileOpenError), written),
                           Prompter::Icon::Error);
        return false;
    }
    m_filePath = QFileInfo(path).absoluteFilePath();
    m_untitled = false;
    rememberRecent(m_filePath);
    m_analysis->projectSaved();
    removeAutosave();
    emit stateChanged();
    return true;
}

bool MainController::requestExit() {
    if (!askToSave()) return false;
    removeAutosave();
    return true;
}

void MainController::showPage(int page) {
    m_page = page;
    emit pageChanged(page);
}

bool MainController::selectPage(int page) {
    if (page < PageStructure || page > PageResults) return false;
    if (page == PageResults) {
        if (!analysed()) {
            m_prompter.message(ProgramText(TextNotAnalysed), Prompter::Icon::Information);
            emit pageChanged(m_page);  // the tab control goes back to the page shown
            return false;
        }
        // A report that cannot be written has been reported; the tab still shows the tables.
        BuildReport(m_project, m_results, analysed(), reportAsDesigned(), m_prompter, reportPath());
        emit reportWritten();
    }
    showPage(page);
    return true;
}

int MainController::design() {
    const int code = m_analysis->design();
    m_history.rebase(editState());
    emit projectReloaded();
    emit stateChanged();
    return code;
}

int MainController::evaluate() {
    const int code = m_analysis->evaluate();
    m_history.rebase(editState());
    emit projectReloaded();
    emit stateChanged();
    return code;
}

bool MainController::exportToKelo() { return ExportToKelo(m_project, m_prompter, m_programFolder); }

bool MainController::help() {
    const QString path = helpPath();
    if (!QFileInfo(path).isFile()) {
        m_prompter.message(ProgramText(TextHelpError), Prompter::Icon::Error);
        return false;
    }
    emit helpRequested(path);
    return true;
}

void MainController::restoreLibrary() {
    const RestoreOutcome outcome = RestoreLibrary(m_paths, m_prompter);
    if (outcome == RestoreOutcome::Declined || outcome == RestoreOutcome::InUse) return;
    // The restored library no longer holds the project's user materials: start afresh.
    m_analysis->projectReplaced();
    resetProject(ModeNewPavement);
}

void MainController::projectChanged() {
    m_history.record(editState());
    m_analysis->projectChanged();
    emit stateChanged();
}

QString MainController::exportBaseName() const {
    if (!m_filePath.isEmpty()) {
        const QFileInfo file(m_filePath);
        return file.dir().filePath(file.completeBaseName());
    }
    return AsFileName(m_project.projectName);
}

// --- undo and redo -------------------------------------------------------------------------------

void MainController::putEditState(const EditState& state) {
    m_project = state.project;
    m_parameters = state.parameters;
    m_analysis->projectChanged();
    // The results of the last run are not the project's any more.
    if (m_page == PageResults) showPage(PageStructure);
    emit projectReloaded();
    emit stateChanged();
}

bool MainController::undo() {
    const std::optional<EditState> state = m_history.undo(editState());
    if (!state) return false;
    putEditState(*state);
    return true;
}

bool MainController::redo() {
    const std::optional<EditState> state = m_history.redo(editState());
    if (!state) {
        emit stateChanged();  // an edit not yet recorded may have ended the redo steps
        return false;
    }
    putEditState(*state);
    return true;
}

void MainController::startHistory() {
    m_history.reset(editState());
    // The last project was saved, or the user chose to let its changes go.
    removeAutosave();
}

// --- autosave ------------------------------------------------------------------------------------

void MainController::enableAutosave() {
    if (m_autosave) return;
    auto store = std::make_unique<AutosaveStore>(
        m_autosaveFolder.isEmpty() ? DefaultAutosaveFolder() : m_autosaveFolder);
    // Without its own files (an unwritable data folder) the window works as before.
    if (!store->claim()) return;
    m_autosave = std::move(store);
    const int seconds =
        OpenSettings(m_settingsFile)->value(kAutosaveIntervalKey, kAutosaveSeconds).toInt();
    m_autosaveTimer.start(std::max(seconds, 1) * 1000);
}

bool MainController::autosaveNow() {
    if (!m_autosave) return true;
    if (!modified()) {
        removeAutosave();
        return true;
    }
    if (m_autosave->hasCopy() && m_autosaved == m_project) return true;
    // A copy that cannot be written leaves the last one; the next tick tries again.
    if (!m_autosave->write(m_project, m_untitled ? QString() : m_filePath)) return false;
    m_autosaved = m_project;
    return true;
}

void MainController::removeAutosave() {
    if (m_autosave && m_autosave->hasCopy()) m_autosave->remove();
}

bool MainController::offerLeftBehind() {
    if (!m_autosave) return false;
    std::vector<AutosaveStore::Left> left = m_autosave->leftBehind();
    for (AutosaveStore::Left& copy : left) {
        const Prompter::Answer answer =
            m_prompter.message(FormatText(TextRecoverQuestion, {DateTimeText(copy.written)}),
                               Prompter::Icon::Question, Prompter::Buttons::YesNo);
        if (answer != Prompter::Answer::Yes) {
            AutosaveStore::discard(copy);
            continue;
        }
        const bool taken = takeBack(copy);
        // A copy that cannot be read now never will be (the reader has said why).
        AutosaveStore::discard(copy);
        if (taken || m_fatal) return taken;
    }
    // The copies not offered stay for the next start.
    return false;
}

bool MainController::takeBack(const AutosaveStore::Left& left) {
    QFile file(left.projectFile);
    if (!file.open(QIODevice::ReadOnly)) {
        fileOpenError();
        return false;
    }
    const ProjectFileStatus status = ReadProjectFile(m_project, file, *m_library, m_prompter);
    file.close();
    if (status == ProjectFileStatus::LibraryFatal) m_fatal = true;
    if (status != ProjectFileStatus::Ok) return false;
    // The project is what it was: changed since its last save, which is still to be done.
    m_project.materialAddedOnLoad = false;
    m_filePath =
        left.originalPath.isEmpty() ? QString() : QFileInfo(left.originalPath).absoluteFilePath();
    m_untitled = m_filePath.isEmpty();
    m_analysis->projectReplaced();
    startHistory();
    emit resultsReset();
    emit projectReplaced();
    showPage(PageStructure);
    projectChanged();
    // This window's own copy before the other one's files go.
    autosaveNow();
    return true;
}

}  // namespace rodare
