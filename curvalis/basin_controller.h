#pragma once
// What the back-analysis window does, without the window: the basin grid and the structure grid
// as GridModels, the open BasinSet, the selected basin, and every command that acts on them. The
// window only forwards its events here and paints the models.

#include "curvalis/backanalysis_run.h"
#include "curvalis/basin_set.h"
#include "curvalis/basin_structure.h"
#include "curvalis/refinement.h"
#include "grid/grid_model.h"

#include "common/prompter.h"
#include "common/run_monitor.h"

namespace curvalis {

// Basin grid rows.
enum BasinGridRow {
    kRowHeader,
    kRowLoad,
    kRowRadius,
    kRowSensors,
    kRowDistance,
    kRowMeasured,
    kRowComputed,
    kRowDifference,
    kRowError,
    kBasinGridRows
};
// Structure grid columns (row 0 is the header, layer k on row k + 1).
enum StructureColumn {
    kColLabel,
    kColKind,
    kColThickness,
    kColModulus,
    kColPoisson,
    kColInterface,
    kStructureCols,  // the stored cells end here
    // Shown only: "no limite" beside a free modulus on a bound of its kind (after "Refinar").
    kColAtBound = kStructureCols,
    kStructureGridCols
};

class BasinController : public SearchView {
  public:
    explicit BasinController(Prompter& prompter);

    BasinSet& project() { return m_set; }
    const BasinSet& project() const { return m_set; }
    GridModel& basinGrid() { return m_basin; }
    GridModel& structureGrid() { return m_structure; }
    int selected() const { return m_selected; }  // -1: none
    int selectedLayerRow() const { return m_structure.highlightedRow(); }

    // Empty state: grids with their fixed texts, one structure row "1", nine sensors.
    void resetView();
    // After an import or an open: select basin 1 (when there is one).
    void projectLoaded();

    // Fills both grids from basin `index` (the default structure when it has none of its own).
    void ShowBasin(int index);
    // The structure as the grid shows it (none when a cell holds a text no layer can).
    BasinStructure shownStructure() const;
    // After any edit of the structure: results cleared, the basin takes the shown structure. A
    // paste that left a cell the structure cannot hold (layerFromCells) is undone with a warning
    // instead: the basin's structure is shown again, its result kept.
    void StructureChanged();

    // Double-clicks in the structure grid.
    void toggleFixed(int row);
    void toggleInterface(int row);
    // The kind list closed on `kind` for `row`: asks, and on Yes applies the kind's defaults.
    // Returns the answer (No: the list stays open), or Cancel when nothing was asked.
    Prompter::Answer changeKind(int row, LayerKind kind);

    // Structure menu, on the highlighted layer row.
    bool canInsertBelow() const;
    bool canInsertAbove() const;
    bool canDeleteLayer() const;
    void insertLayerBelow();
    void insertLayerAbove();
    void deleteLayer();
    void applyToOtherBasins();  // "Aplicar nas demais bacias" with its question

    // Basin list context menu "Remover", with its question.
    bool deleteBasin(int index);
    // The save question when there are unsaved changes: Yes saves, No goes on, Cancel (or a
    // failed save) returns false.
    bool askToSaveChanges();
    // Close command: the save question, then the empty state. False when the user stopped it.
    bool closeProject();

    // "RETROANALISAR" and "RETROANALISAR TODAS >>"; with `refine` every stored search result is
    // refined ("Refinar" beside the button).
    BasinRun runSelected(RunMonitor& monitor, int threads = 0, bool refine = false);
    RunReport runAll(BasinChoice choice, RunMonitor& monitor, int threads = 0, bool refine = false);
    // "Refinar" of the batch menu: refines the stored result of every analysed basin.
    RunReport refineAll(RunMonitor& monitor, int threads = 0);

    // SearchView: the window's display during a search.
    void candidateAccepted(int basin, const BasinStructure& shown, const Deflections& computed,
                           double rms) override;
    void basinShown(int basin) override { ShowBasin(basin); }

    // "no limite" in the flag column of every layer whose modulus ends on a bound of its kind.
    void refreshBoundFlags();

  private:
    std::optional<BasinStructure> gridStructure() const;
    void setStructure(const BasinStructure& s);
    void renumberLayers();
    void fillDeflectionRows();

    Prompter& m_prompter;
    BasinSet m_set;
    GridModel m_basin, m_structure;
    int m_selected = -1;
};

}  // namespace curvalis
