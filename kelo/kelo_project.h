#pragma once
// KeloProject: one stress-strain analysis — the layer table and the point table as the texts the
// user sees (decimal comma), one load configuration and the state flags of the window.

#include <QString>

#include "engine/layered_elastic.h"
#include "grid/grid_model.h"
#include "kelo/load_config.h"

namespace kelo {

// Layer table: row 0 headings, rows 1 … n layers (top first, subgrade last), 11 columns.
enum LayerColumn {
    ColLayerNumber = 0,
    ColThickness = 1,
    ColDensity = 2,
    ColBehaviour = 3,
    ColModulus = 4,
    ColK1 = 5,
    ColPoisson = 9,
    ColBond = 10,
    kLayerColumns = 11,
};
// Point table: row 0 headings, rows 1 … 400; columns 1 … 3 coordinates, 4 … 26 results.
constexpr int kPointRows = 401;
constexpr int kPointColumns = 27;
constexpr int kLastCountedPointRow = 399;  // a lone row 400 is not counted as a point
constexpr int kMinLayers = 2;
constexpr int kMaxEditedLayers = 8;

class KeloProject {
  public:
    KeloProject();
    KeloProject(const KeloProject&) = delete;
    KeloProject& operator=(const KeloProject&) = delete;

    GridModel layers;
    GridModel points;
    LoadConfiguration load;
    int listIndex = kFreshListIndex;  // entry chosen in the load-type list

    QString fileName;             // empty for a new project
    bool modified = false;        // unsaved changes
    bool askForName = true;       // the next save asks for a file name
    bool resultsPresent = false;  // the point results belong to the current data
    int pointCount = 0;           // complete point rows of the last calculation
    QString statusText;           // processing time of the last calculation

    int layerCount() const { return layers.rows() - 1; }
    // The four layers of a new project, numbered, row 1 highlighted; points cleared from
    // column 1; state flags of a new project. The load is left to the load-type list.
    void resetToNew();
    // Sets n layer rows (numbered 1 … n), each from ten texts (columns 1 … 10).
    void setLayerRows(const QVector<QStringList>& rows);
    // Column 0 renumbered 1 … n.
    void renumberLayers();

    // Complete point rows among rows 1 … 399: X, Y and Z all non-empty.
    int countCompletePoints() const;
    bool isCompletePointRow(int row) const;
    // The last row of 1 … 400 with X, Y and Z filled (0 if none).
    int lastCompletePointRow() const;
    // Empties columns 4 … 26 of every point row.
    void clearResults();
    // Empties columns 1 … 26 of every point row, whatever the fixed columns, and drops the red
    // of engine errors.
    void clearPointTexts();

    // Columns 1 … 10 of each layer row.
    QVector<QStringList> layerTexts() const;
    // Engine layers read from the table as a calculation reads them: numbers as typed in a grid,
    // "NÃO LINEAR" → model 9990, a non-linear subgrade counted 50 cm thick.
    LayerList engineLayers() const;
};

// The layer row inserted by "Inserir camada abaixo".
QStringList NewLayerRowTexts();

}  // namespace kelo
