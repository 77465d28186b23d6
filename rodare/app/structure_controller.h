#pragma once
// StructureController: everything the structure editor does, without widgets. The page turns Qt
// events into these calls and paints what it reads back: the layer table (a GridModel), the
// items of the traffic and layer property grids, the menu state and the summary text. Every
// change made by the user ends in notifyChanged(), which empties the summary and emits changed().

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include "common/prompter.h"
#include "grid/grid_model.h"
#include "rodare/project/layer_rules.h"
#include "rodare/project/materials_library.h"
#include "rodare/project/project.h"
#include "widgets/property_row.h"

namespace rodare {

// Layer table columns.
enum LayerColumn { ColRow = 0, ColFamily, ColMaterial, ColThickness, ColModulus, ColPoisson };

class StructureController : public QObject {
    Q_OBJECT
  public:
    using MenuState = StructureMenu;
    enum class FamilyAnswer { Changed, StaysOpen, Closed };
    enum class DoubleClick { None, ChangeFamily, DesignLayer, Properties };

    StructureController(Project& project, MaterialsLibrary& library, Prompter& prompter,
                        QObject* parent = nullptr);

    Project& project() { return m_project; }
    GridModel& layerTable() { return m_table; }
    const GridModel& layerTable() const { return m_table; }

    // --- drawing -----------------------------------------------------------------------------
    // The table rules on the project, then every cell of the table from it.
    void refreshLayerTable();
    // Everything from the project; the highlighted row stays when it still exists, else row 1.
    void refresh();
    // A new, opened or imported project: as refresh(), with row 1 highlighted.
    void rebuildForNewProject();
    // 1-based layer row (grid row), 0 for none.
    int highlightedRow() const { return m_table.highlightedRow(); }
    void highlightRow(int row);
    QString summary() const { return m_summary; }
    void setSummary(const QString& text);
    // A thickness of the design search in the thickness column ("%1.1f"); the project is not
    // touched (the search writes it).
    void showDesignedThickness(int row, double cm);

    // --- identification and mode -------------------------------------------------------------
    void setProjectName(const QString& text);
    void setResponsible(const QString& text);
    void setCompany(const QString& text);
    static QStringList modeNames();  // the two items of the mode selector
    int modeIndex() const;           // 0 new pavement, 1 reinforcement
    static int modeOfIndex(int index);

    // --- the layer table ---------------------------------------------------------------------
    // Grid command 7424 and the other change notifications: the subgrade's thickness text back
    // to "0,0", the highlighted row's edited cells into its layer, then notifyChanged().
    void tableChanged();
    DoubleClick doubleClickAction(int row, int col) const;

    // --- structure commands ------------------------------------------------------------------
    MenuState menuState() const;
    bool addLayer();             // 70
    bool removeLayer();          // 71
    bool selectDesignedLayer();  // 74
    bool canChangeFamily() const;
    // Families offered for the highlighted row, the current one included when listed.
    QVector<int> familyChoices() const;
    // The selector closed on `family` for the highlighted row.
    FamilyAnswer chooseFamily(int family);

    // --- property grids ----------------------------------------------------------------------
    PropertyRows trafficPanel() const;
    QString trafficValue(int id) const;
    // A value typed or chosen in the traffic grid.
    void trafficChanged(int id, const QString& text);
    // The calculator's result: the axle rows and the vehicle factor (the 10040 case).
    void applyVehicleFactor(const AxleMix& mix, double fv);

    // The highlighted layer's rows (LayerRows, as the material editor shows them); empty without
    // a highlighted row.
    PropertyRows layerPanel() const;
    // A value typed or chosen in the layer grid; `modelType` is the row's data.
    void layerChanged(int id, const QString& text, int modelType);

    // The material editor ended for `row` (1-based): the layer takes its result copy (unchanged
    // after Cancel), the table is redrawn, and an OK is a change.
    void applyEditedLayer(int row, const PavementLayer& result, bool ok);

    // Empties the summary, emits changed().
    void notifyChanged();

    // Texts.
    static QString familyName(int family);
    static QString modelName(int modulusModel);
    static QString columnHeader(int col);

  signals:
    void changed();                // NotifyChanged
    void identificationChanged();  // the text boxes or the mode selector must be repainted
    void trafficValuesChanged();   // the traffic grid shows new values
    void layerPanelChanged();      // the layer grid must be rebuilt or repainted
    void summaryChanged();

  private:
    void drawRow(int slot);
    void readHighlightedRowBack();

    Project& m_project;
    MaterialsLibrary& m_library;
    Prompter& m_prompter;
    GridModel m_table;
    QString m_summary;
    int m_triedRow = 0;  // the row whose thickness a run is showing (0: none)
};

}  // namespace rodare
