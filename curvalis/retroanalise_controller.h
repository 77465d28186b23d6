#pragma once
// The back-analysis window's commands without the window: the menu (open, save, save as, close,
// template, import, export, help, exit), what the status line and the title show, which commands
// are enabled, and the signals a running search sends so that the window follows it. The window
// calls one method per command and repaints from the state read here.

#include <QObject>
#include <QString>
#include <QStringList>

#include "curvalis/basin_controller.h"

namespace curvalis {

class RetroAnaliseController : public QObject, public BasinController {
    Q_OBJECT
  public:
    explicit RetroAnaliseController(Prompter& prompter, QObject* parent = nullptr);

    // "Curvalis v.1.2.0 (julho/2020)".
    QString windowCaption() const;
    // Name - subtitle - version, then what the program does.
    QStringList aboutLines() const;
    // <program folder>/Ajuda/curvalis.htm.
    QString helpPath() const;

    // A project is open (imported or read): the project commands, the buttons and the grids
    // are enabled.
    bool projectOpen() const { return m_open; }
    // File pane: the project's path (shown shortened), "Arquivo Importado", or nothing.
    QString fileStatusText() const { return m_fileText; }
    bool fileStatusIsPath() const { return m_fileIsPath; }
    // Status icon: 0 nothing unsaved, 1 unsaved changes.
    int statusIcon() const { return project().modified ? 1 : 0; }
    QString elapsedStatusText() const { return m_elapsed; }
    int progressValue() const { return m_progress; }

    // Start: the file named on the command line (quotes removed), if any.
    void startUp(const QString& commandLine);
    void openCommand();
    bool openFile(const QString& path);
    void importCommand();
    bool importFile(const QString& path);
    bool saveCommand();
    bool saveAsCommand();
    void closeCommand();
    void templateCommand();
    void exportCommand();
    void helpCommand();
    // Exit: the save question; false when the user kept the program open.
    bool requestExit();

    // "RETROANALISAR" (F2) and the entries of "RETROANALISAR TODAS >>"; with `refine` ("Refinar"
    // checked beside the button) every stored search result is refined.
    BasinRun backAnalyseSelected(RunMonitor& monitor, int threads = 0, bool refine = false);
    RunReport backAnalyseAll(BasinChoice choice, RunMonitor& monitor, int threads = 0,
                             bool refine = false);
    // "Refinar" of the "RETROANALISAR TODAS >>" menu: the stored result of every analysed basin.
    RunReport refineAllCommand(RunMonitor& monitor, int threads = 0);

    // SearchView: forwarded to the window as signals.
    void candidateAccepted(int basin, const BasinStructure& shown, const Deflections& computed,
                           double rms) override;
    void elapsedTime(const QString& text) override;
    void basinShown(int basin) override;
    void basinDone(int basin, const SearchReport& report) override;
    void basinRefined(int basin, const RefineReport& report) override;

  signals:
    void candidateShown();  // grids and chart hold a better candidate
    void elapsedChanged(const QString& text);
    void basinSelected(int basin);  // a run moved to (or reloaded) this basin
    void basinFinished(int basin);  // its result and quality may have changed

  private:
    void setClosedState();
    void setOpenState(const QString& fileText, bool isPath);

    Prompter& m_prompter;
    bool m_open = false;
    QString m_fileText;
    bool m_fileIsPath = false;
    QString m_elapsed;
    int m_progress = 0;
};

}  // namespace curvalis
