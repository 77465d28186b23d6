#pragma once
// CRodareDlg: the design program's main window. A menu, the three pages in a tab control
// (structure, models, results) and a status line with the progress bar. It owns the
// MainController and paints its state; every command is one call on the controller.

#include <QDialog>
#include <QList>

#include "rodare/app/main_controller.h"
#include "rodare/app/window_monitor.h"
#include "widgets/qt_prompter.h"

class AboutBox;
class Estrutura;
class HelpWindow;
class Modelos;
class PlanGrafs;
class QAction;
class QMenu;
class QTabWidget;
class StatusLine;

class CRodareDlg : public QDialog {
    Q_OBJECT
  public:
    // `paths`: where the materials library lives (the user's folder unless a test says otherwise).
    explicit CRodareDlg(const rodare::LibraryPaths& paths, QWidget* parent = nullptr);
    ~CRodareDlg() override;

    // Library check, new pavement project, then the file named on the command line. False when
    // the library cannot be used: the program ends.
    bool startUp(const QString& commandLine);

    rodare::MainController& controller() { return m_controller; }
    // Reached by tests.
    QTabWidget* tabs() const { return m_tabs; }
    Estrutura* structurePage() const { return m_structure; }
    Modelos* modelsPage() const { return m_models; }
    PlanGrafs* resultsPage() const { return m_results; }
    StatusLine* statusLine() const { return m_status; }
    WindowRunMonitor& monitor() { return m_monitor; }
    QAction* action(const QString& objectName) const;
    HelpWindow* helpWindow() const { return m_help; }

  public slots:
    void onDesign();          // F2
    void onEvaluate();        // F3
    void onProjectChanged();  // NotifyChanged from the pages
    // Enter and Esc do nothing; closing the window runs the exit command.
    void accept() override {}
    void reject() override {}

  protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void buildMenu();
    void rebuildRecentFiles();
    void buildStatusLine();
    void paintState();
    void showPage(int page);
    void onTabChosen(int index);
    void refreshPages();
    void showAbout();
    void runAnalysis(bool design);
    void onUndo(bool redo);
    void commitPendingEdits();

    QtPrompter m_prompter;
    WindowRunMonitor m_monitor;
    rodare::MainController m_controller;
    QTabWidget* m_tabs = nullptr;
    Estrutura* m_structure = nullptr;
    Modelos* m_models = nullptr;
    PlanGrafs* m_results = nullptr;
    StatusLine* m_status = nullptr;
    AboutBox* m_about = nullptr;
    HelpWindow* m_help = nullptr;
    QMenu* m_projectMenu = nullptr;
    QAction* m_recentSeparator = nullptr;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
    QList<QAction*> m_recentActions;
    bool m_showingPage = false;
    bool m_sizeFixed = false;
    bool m_closing = false;
};
