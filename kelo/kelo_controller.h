#pragma once
// KeloController: everything the Kelo window's commands do, without widgets. The window turns
// Qt events into these calls and paints the state read back here; tests and batch mode drive
// the same calls with a scripted or a console Prompter.

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include "common/prompter.h"
#include "widgets/property_row.h"
#include "common/run_monitor.h"
#include "common/save_file.h"
#include "kelo/kelo_project.h"

namespace kelo {

class KeloController : public QObject {
    Q_OBJECT
  public:
    // One item of the load panel.
    using PanelItem = PropertyRow;

    explicit KeloController(Prompter& prompter, QObject* parent = nullptr);

    KeloProject& project() { return m_project; }
    const KeloProject& project() const { return m_project; }

    // --- what the window shows ---------------------------------------------------------------
    QString windowCaption() const;   // "Kelo v.2.4.2 (jun/2020)"
    QString fileStatusText() const;  // the file name, or "Estrutura Inicial"
    QString timeStatusText() const { return m_project.statusText; }
    bool showsChangedState() const { return m_project.modified; }
    int progressMaximum() const { return m_progressMax; }
    int progressValue() const { return m_progressValue; }
    bool exportAvailable() const { return m_project.resultsPresent; }
    bool coordinatesFrozen() const { return m_project.points.fixedCols() == 4; }
    int listIndex() const { return m_project.listIndex; }
    // "Inserir camada abaixo": at most 7 layers and the highlighted row is not the subgrade.
    bool canInsertLayer() const;
    // "Excluir a camada selecionada": at least 3 layers, neither the first nor the subgrade.
    bool canDeleteLayer() const;
    QString panelGroupName() const;
    // The panel's items (typed numbers take digits and the decimal comma)...
    QVector<PanelItem> panelItems() const;
    // ... and the whole panel: the group of the load type, then its items.
    PropertyRows panelRows() const;
    // Width of a column of the point table, in twips: the strain columns ("%11.5e") need more
    // room than the other results to be read whole.
    static int pointColumnWidth(int col);
    // The about box: "Kelo - subtitle", "versão: …", what the program does.
    QStringList aboutLines() const;
    QString helpPath() const;
    void setHelpPath(const QString& path) { m_helpPath = path; }

    // --- commands ----------------------------------------------------------------------------
    // A new project without asking, then the file of the command line (quotes removed) if any.
    void startUp(const QString& commandLine);
    bool newProject();                   // Ctrl+N
    bool open();                         // Ctrl+A: question, file dialog, OpenKeloFile
    bool openFile(const QString& path);  // "ERRO 4" and the project unchanged on failure
    bool save();                         // Ctrl+B
    bool saveAs();
    bool requestExit();              // true: the window may close
    void selectLoadType(int index);  // a click in the list; -1: nothing selected
    void loadPanelChanged(int id, const QString& text);
    void generatePoints();           // 72
    void toggleFrozenCoordinates();  // 70
    void clearPointTable();          // 73
    void insertLayerBelow();         // 81
    void deleteSelectedLayer();      // 82
    void toggleBehaviour(int row);   // double-click on column 3 of a layer row
    // "Calcular". Returns true when the table was filled.
    bool calculate(RunMonitor& monitor);
    void exportCsv();  // 75
    void help();       // F1
    // A change to the data: modified, results dropped, export greyed.
    void markChanged();

  signals:
    void stateChanged();        // status line, icon, menus, caption
    void tablesChanged();       // cells of either table (beyond what the grids report)
    void panelRebuilt();        // the panel's items are new: rebuild it from panelItems()
    void panelValuesChanged();  // the same items show new values
    void listSelectionChanged(int index);
    void progressChanged(int value, int maximum);

  private:
    bool askToSaveChanges();
    bool saveCommand();
    void buildLoadPanel();
    // The editable items from the configuration in force.
    void showInputs();
    void setProgress(int value, int maximum);
    void showError(int textId, const QString& extra = {});
    // The text, then the file and the system's reason.
    void showSaveError(int textId, const SaveResult& failure);
    void onLayerCellMoved(int row);

    Prompter& m_prompter;
    KeloProject m_project;
    QMap<int, QString> m_panelValues;
    int m_progressValue = 0, m_progressMax = 0;
    QString m_helpPath;
};

}  // namespace kelo
