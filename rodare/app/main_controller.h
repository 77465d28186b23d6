#pragma once
// MainController: the design program's shell without widgets. It owns the shared objects (project,
// calibration, results, library), the lifecycle states (modified, untitled, analysed, designed,
// file path, page shown) and every file command with its questions; the window turns menu items
// and keys into these calls and paints the state read back here. Every message goes through the
// Prompter, so tests drive the commands with a ScriptedPrompter.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>

#include "common/prompter.h"
#include "common/run_monitor.h"
#include "rodare/analysis/analysis_controller.h"
#include "rodare/analysis/analysis_parameters.h"
#include "rodare/analysis/analysis_results.h"
#include "rodare/app/autosave.h"
#include "rodare/app/edit_history.h"
#include "rodare/project/library_paths.h"
#include "rodare/project/materials_library.h"
#include "rodare/project/project.h"

namespace rodare {

// The three pages of the tab control.
enum Page { PageStructure = 0, PageModels = 1, PageResults = 2 };

class MainController : public QObject {
    Q_OBJECT
  public:
    // `monitor` drives the progress bar and hears Escape during a run; both must outlive this.
    MainController(Prompter& prompter, RunMonitor& monitor, const LibraryPaths& paths,
                   QObject* parent = nullptr);
    ~MainController() override;

    Project& project() { return m_project; }
    AnalysisParameters& parameters() { return m_parameters; }
    AnalysisResults& results() { return m_results; }
    MaterialsLibrary& library() { return *m_library; }
    AnalysisController& analysis() { return *m_analysis; }
    const LibraryPaths& libraryPaths() const { return m_paths; }

    // --- what the window shows ---------------------------------------------------------------
    static QString windowCaption();  // "Rodare - v.1.1.5.0 - dezembro/2020"
    // The window's title: the caption, then " - " and the project file's name when it has one.
    QString windowTitle() const;
    bool modified() const { return m_analysis->modified(); }
    bool untitled() const { return m_untitled; }
    bool analysed() const { return m_analysis->analysed(); }
    bool designed() const { return m_analysis->designed(); }
    const QString& filePath() const { return m_filePath; }
    int currentPage() const { return m_page; }
    // Status part 0: 1 saved or new, 0 modified.
    int statusIcon() const { return modified() ? 0 : 1; }
    // Status part 1: "Projeto novo", the long mode name of a new reinforcement project, or the
    // file path (statusIsPath(): the window shortens it).
    QString statusFileText() const;
    bool statusIsPath() const { return !m_filePath.isEmpty(); }
    // Status part 2: "NÍVEL <A>", "MODO REFORÇO", ...
    QString statusModeText() const;
    const QString& summary() const { return m_analysis->summary(); }
    // Whether the report should call the run a design (a design whose summary found no alert).
    bool reportAsDesigned() const;
    // Ajuda/rodare.htm beside the executable, unless set.
    QString helpPath() const;
    void setHelpPath(const QString& path) { m_helpPath = path; }
    // Where the suite's other programs are looked for first (this program's folder unless set).
    void setProgramFolder(const QString& folder) { m_programFolder = folder; }
    // The report file the results tab writes and shows: "rodare.htm" in the temporary folder
    // unless set.
    QString reportPath() const;
    void setReportPath(const QString& path) { m_reportPath = path; }
    // The about box's lines: title, program and library versions.
    QStringList aboutLines();
    // The last projects opened or saved, newest first, at most six; kept in the settings.
    QStringList recentFiles() const;
    // The settings file (tests); the user's settings unless set.
    void setSettingsFile(const QString& path) { m_settingsFile = path; }
    static constexpr int MaxRecentFiles = 6;
    // After a fatal library error the program must end (the user has been told).
    bool fatal() const { return m_fatal; }
    // The name the export dialogs offer, without extension: the project file's (with its
    // folder), else the project's name made a file name; empty when the project has neither.
    QString exportBaseName() const;

    // --- undo and redo -----------------------------------------------------------------------
    bool canUndo() const { return m_history.canUndo(); }
    bool canRedo() const { return m_history.canRedo(); }
    // Ctrl+Z and Ctrl+Y: the project and the calibration as they were before the last edit, or
    // again after it; as any edit, the project is then changed and not analysed.
    bool undo();
    bool redo();

    // --- autosave ----------------------------------------------------------------------------
    // Where the copies of an unsaved project go (tests); the user's data folder unless set.
    void setAutosaveFolder(const QString& folder) { m_autosaveFolder = folder; }
    // The window's copies: this process's files claimed and the timer started, at the interval
    // the settings give ("Recuperacao/Intervalo", seconds; two minutes unless set). startUp()
    // then offers what a crashed window left. Batch mode never calls it.
    void enableAutosave();
    const AutosaveStore* autosave() const { return m_autosave.get(); }
    int autosaveIntervalMs() const { return m_autosaveTimer.interval(); }
    // The timer's work: a changed project not yet copied as it is now is written; a saved one
    // has no copy. False when a copy was due and could not be written.
    bool autosaveNow();

    // --- commands ----------------------------------------------------------------------------
    // Library check, a new pavement project, the offer of a project a crashed window left (when
    // autosave is on), then the file named on the command line (quotes removed) if any. False
    // when the library is unusable: the program ends.
    bool startUp(const QString& commandLine);
    bool newPavement();       // 32778, Ctrl+N
    bool newReinforcement();  // 32814
    // 257 or 260 from the structure page's mode selector; a declined change leaves the project
    // as it was and asks the pages to show its mode again.
    bool newProject(int mode);
    bool importBackAnalysis(const QString& path = {});  // 32817
    bool open();                                        // 32771, Ctrl+A
    bool openProjectPath(const QString& path);
    // A recent file from the Projeto menu: the save question, then the file; one that cannot be
    // opened any more leaves the list.
    bool openRecent(int index);
    bool save();    // 32772, Ctrl+B
    bool saveAs();  // 32773
    // Exit and closing the window: true when the window may close.
    bool requestExit();
    // Tab change and menu items 32784/32787: false (and the page stays) when page 2 is asked for
    // before any analysis. Page 2 gets a fresh report first.
    bool selectPage(int page);
    int design();         // F2
    int evaluate();       // F3
    bool exportToKelo();  // 32800
    // F1: the help page for the window's help viewer (helpRequested), or the help error when the
    // page is missing.
    bool help();
    void restoreLibrary();  // 32808
    // NotifyChanged (7440): a page changed the project.
    void projectChanged();

  signals:
    // Status line, icon, caption and menus.
    void stateChanged();
    // The project was rewritten in place (analysis) or must be shown again (a declined new
    // project): redraw every page.
    void projectReloaded();
    // Another project took its place (new, open, import): the pages start on it afresh.
    void projectReplaced();
    void pageChanged(int page);
    void summaryChanged(const QString& text);
    void layerThicknessShown(int row, double cm);
    void busyChanged(bool busy);
    // The results page must rebuild its view: a new report has been written.
    void reportWritten();
    // The results page goes back to its first state (new project).
    void resultsReset();
    void recentFilesChanged();
    // The help viewer must show this page.
    void helpRequested(const QString& path);

  private:
    // What the analysis commands ask of the window, turned into this object's signals.
    class View;
    friend class View;

    // Asks whether to save a modified project. True: go on.
    bool askToSave();
    bool saveProject();
    bool resetProject(int mode);
    void showPage(int page);
    void fileOpenError();
    EditState editState() const { return {m_project, m_parameters}; }
    void putEditState(const EditState& state);
    // A project in place of the last one: no steps to undo, no copy of the last one kept.
    void startHistory();
    // The copies crashed windows left, offered newest first; true when one was taken back.
    bool offerLeftBehind();
    bool takeBack(const AutosaveStore::Left& left);
    void removeAutosave();

    Prompter& m_prompter;
    RunMonitor& m_monitor;
    LibraryPaths m_paths;
    Project m_project;
    AnalysisParameters m_parameters;
    AnalysisResults m_results;
    std::unique_ptr<MaterialsLibrary> m_library;
    std::unique_ptr<View> m_view;
    std::unique_ptr<AnalysisController> m_analysis;
    bool m_untitled = true;
    QString m_filePath;
    int m_page = PageStructure;
    QString m_helpPath;
    QString m_programFolder;
    QString m_settingsFile;
    void rememberRecent(const QString& path);
    void storeRecent(const QStringList& files);
    QString m_reportPath;
    bool m_fatal = false;
    EditHistory m_history;
    QString m_autosaveFolder;
    std::unique_ptr<AutosaveStore> m_autosave;
    QTimer m_autosaveTimer;
    // What the last copy holds (meaningful while the store has a copy).
    Project m_autosaved;
};

}  // namespace rodare
