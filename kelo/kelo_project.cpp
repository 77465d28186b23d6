#include "kelo/kelo_project.h"

#include <algorithm>

#include "kelo/kelo_texts.h"
#include "kelo/point_results.h"
#include "records/kelo_input_check.h"

namespace kelo {

namespace {
constexpr int kCoordinateColumns = 3;
}  // namespace

KeloProject::KeloProject() {
    layers.setProgram(GridModel::Program::StressTool);
    layers.setRows(1 + 4);
    layers.setCols(kLayerColumns);
    layers.setFixedRows(1);
    layers.setFixedCols(1);
    for (int c = 0; c < kLayerColumns; ++c) layers.setText(0, c, T(LayerHeading0 + c));
    layers.setColData(ColLayerNumber, GridModel::LockMark);
    layers.setColData(ColBehaviour, GridModel::LockMark);
    for (int c = ColThickness; c < kLayerColumns; ++c)
        layers.setColumnNumeric(c, c != ColBehaviour);

    points.setProgram(GridModel::Program::StressTool);
    points.setRows(kPointRows);
    points.setCols(kPointColumns);
    points.setFixedRows(1);
    points.setFixedCols(1);
    for (int c = 0; c < kPointColumns; ++c) {
        points.setText(0, c, T(PointHeading0 + c));
        points.setColData(c, c > kCoordinateColumns ? GridModel::LockMark : GridModel::EditMark);
        points.setColumnNumeric(c, c >= 1 && c <= kCoordinateColumns);
    }
    for (int r = 1; r < kPointRows; ++r) points.setCellInt(r, 0, "%d", r);
    resetToNew();
}

QStringList NewLayerRowTexts() {
    return {"20,0", "1,8", T(TxtLinear), "200", "0,0", "0,0", "0,0", "0,0", "0,35", "0,0"};
}

void KeloProject::setLayerRows(const QVector<QStringList>& rows) {
    layers.highlightRow(0);
    layers.setRows(1 + static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 1; c < kLayerColumns; ++c)
            layers.setText(r + 1, c, c - 1 < rows[r].size() ? rows[r][c - 1] : QString());
    renumberLayers();
    if (layers.rows() > 1) layers.highlightRow(1);
}

void KeloProject::renumberLayers() {
    for (int r = 1; r < layers.rows(); ++r) layers.setCellInt(r, 0, "%1d", r);
}

void KeloProject::resetToNew() {
    const QString lin = T(TxtLinear);
    setLayerRows({
        {"7,5", "2,4", lin, "4500", "0,0", "0,0", "0,0", "0,0", "0,30", "0,0"},
        {"18,0", "1,8", lin, "800", "0,0", "0,0", "0,0", "0,0", "0,35", "0,0"},
        {"20,0", "1,6", lin, "300", "0,0", "0,0", "0,0", "0,0", "0,35", "0,0"},
        {"0,0", "1,6", lin, "80", "0,0", "0,0", "0,0", "0,0", "0,40", "0,0"},
    });
    clearPointTexts();
    if (points.fixedCols() == 4) points.setFixedCols(1);
    fileName.clear();
    modified = false;
    askForName = true;
    resultsPresent = false;
    pointCount = 0;
    statusText.clear();
    listIndex = kFreshListIndex;
}

bool KeloProject::isCompletePointRow(int row) const {
    for (int c = 1; c <= kCoordinateColumns; ++c)
        if (points.text(row, c).isEmpty()) return false;
    return true;
}

int KeloProject::countCompletePoints() const {
    int n = 0;
    for (int r = 1; r <= kLastCountedPointRow && r < points.rows(); ++r)
        if (isCompletePointRow(r)) ++n;
    return n;
}

int KeloProject::lastCompletePointRow() const {
    for (int r = points.rows() - 1; r >= 1; --r)
        if (isCompletePointRow(r)) return r;
    return 0;
}

void KeloProject::clearPointTexts() {
    for (int r = 1; r < points.rows(); ++r) {
        for (int c = 1; c < kPointColumns; ++c) points.setText(r, c, {});
        points.setCellForeground(r, kFirstResultColumn, {});
    }
}

void KeloProject::clearResults() {
    for (int r = 1; r < points.rows(); ++r)
        for (int c = kFirstResultColumn; c < kPointColumns; ++c) points.setText(r, c, {});
}

QVector<QStringList> KeloProject::layerTexts() const {
    QVector<QStringList> rows;
    for (int r = 1; r <= layerCount(); ++r) {
        QStringList row;
        for (int c = ColThickness; c < kLayerColumns; ++c) row << layers.text(r, c);
        rows << row;
    }
    return rows;
}

LayerList KeloProject::engineLayers() const { return records::KeloEngineLayers(layerTexts()); }

}  // namespace kelo
