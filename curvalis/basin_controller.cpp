#include "curvalis/basin_controller.h"

#include "common/prompter.h"
#include "common/ptbr.h"
#include "curvalis/basin_file.h"
#include "curvalis/curvalis_texts.h"
#include "grid/grid_messages.h"
#include "records/basin_texts.h"

#include <algorithm>
#include <cmath>

namespace curvalis {

namespace {
constexpr int kLockMark = 7426;
}  // namespace

BasinController::BasinController(Prompter& prompter) : m_prompter(prompter) {
    m_basin.setProgram(GridModel::Program::BackAnalysis);
    m_structure.setProgram(GridModel::Program::BackAnalysis);
    SayGridRefusals(m_basin, prompter);
    SayGridRefusals(m_structure, prompter);
    for (int r : {kRowLoad, kRowRadius, kRowDistance, kRowMeasured}) m_basin.setRowNumeric(r, true);
    for (int c : {kColThickness, kColModulus, kColPoisson}) m_structure.setColumnNumeric(c, true);
    resetView();
}

void BasinController::resetView() {
    m_set.reset();
    m_selected = -1;
    m_basin.setRows(kBasinGridRows);
    m_basin.setCols(10);
    m_basin.clearTable(0);
    for (int r = 0; r < kBasinGridRows; ++r) m_basin.setText(r, 0, T(TxtBasinRow0 + r));
    for (int c = 1; c <= 8; ++c) m_basin.setColData(c, kLockMark);
    for (int i = 0; i < kMaxSensors; ++i) m_basin.setCellInt(kRowSensors, i + 1, "%d", i);
    m_structure.setCols(kStructureGridCols);
    m_structure.setRows(2);
    m_structure.setFixedRows(1);
    m_structure.setFixedCols(0);  // the label column is part of the stored structure
    m_structure.clearTable(0);
    for (int c = 0; c < kStructureGridCols; ++c)
        m_structure.setText(0, c, T(TxtStructureHeader0 + c));
    for (int c : {kColLabel, kColKind, kColInterface, kColAtBound})
        m_structure.setColData(c, kLockMark);
    m_structure.setText(1, kColLabel, QStringLiteral("1"));
    m_structure.highlightRow(1);
}

void BasinController::projectLoaded() {
    if (!m_set.basins.isEmpty()) ShowBasin(0);
}

void BasinController::fillDeflectionRows() {
    const DeflectionBasin& b = m_set.basins[m_selected];
    double sum = 0;
    const int n = m_set.sensorCount;
    for (int i = 0; i < kMaxSensors; ++i) {
        const int col = i + 1;
        const bool used = i < n;
        const auto I = static_cast<size_t>(i);
        const double cv = used && b.result ? b.result->computedUm[I] : 0;
        m_basin.setText(kRowDistance, col,
                        used ? ptbr::formatInt("%d", m_set.sensorDistance(i)) : QString());
        m_basin.setText(
            kRowMeasured, col,
            used ? b.reading.field(records::BasinReading::FirstDeflection + i) : QString());
        m_basin.setText(kRowComputed, col,
                        used && b.result ? ptbr::format("%1.0f", cv) : QString());
        // The measurement as the grid shows and reads it.
        const double m = m_basin.cellNumber(kRowMeasured, col);
        m_basin.setText(kRowDifference, col,
                        used && cv > 0 ? ptbr::format("%1.0f", m - cv) : QString());
        if (used) sum += std::pow((cv - m) / m, 2);
    }
    // A basin without a result is 100 % off, whatever its measurements (a zero one would make
    // the formula 0 / 0).
    const double error = !b.result ? 1.0 : std::sqrt(sum / n);
    m_basin.setText(kRowError, 1, ptbr::format("%1.1f%%", 100 * error));
}

void BasinController::ShowBasin(int index) {
    if (index < 0 || index >= m_set.basins.size()) return;
    m_selected = index;
    using F = records::BasinReading::Field;
    const DeflectionBasin& b = m_set.basins[index];
    m_basin.setText(0, 0, b.stationText);
    m_basin.setText(0, 2, T(TxtLane));
    m_basin.setText(0, 3, b.laneText);
    m_basin.setText(0, 5, T(TxtWheelPath));
    m_basin.setText(0, 6, b.wheelPathText);
    m_basin.setText(0, 9, b.reading.field(F::Label));
    m_basin.setText(kRowLoad, 1, loadText(b));
    m_basin.setText(kRowLoad, 7, T(TxtAirTemperature));
    m_basin.setText(kRowLoad, 8, b.reading.field(F::AirTemperature));
    m_basin.setText(kRowLoad, 9, T(TxtDegrees));
    m_basin.setText(kRowRadius, 1, m_set.plateRadius.text());
    m_basin.setText(kRowRadius, 7, T(TxtPavementTemperature));
    m_basin.setText(kRowRadius, 8, b.reading.field(F::PavementTemperature));
    m_basin.setText(kRowRadius, 9, T(TxtDegrees));
    fillDeflectionRows();
    setStructure(shownStructureOf(b));
}

void BasinController::setStructure(const BasinStructure& s) {
    m_structure.setRows(1 + static_cast<int>(s.layers.size()));
    for (int k = 0; k < s.layers.size(); ++k) {
        QString cells[kStructureCols];
        layerCells(s.layers[k], cells);
        for (int c = 0; c < kStructureCols; ++c) m_structure.setText(k + 1, c, cells[c]);
        m_structure.formatCell(k + 1, kColModulus, 2);  // the modulus column in bold
    }
    m_set.shownLayerCount = static_cast<int>(s.layers.size());
    if (m_structure.highlightedRow() < 1 || m_structure.highlightedRow() >= m_structure.rows())
        m_structure.highlightRow(1);
    refreshBoundFlags();
}

std::optional<BasinStructure> BasinController::gridStructure() const {
    // The flag column is not part of the structure.
    BasinStructure s;
    for (int r = m_structure.fixedRows(); r < m_structure.rows(); ++r) {
        QString cells[kStructureCols];
        for (int c = 0; c < kStructureCols; ++c) cells[c] = m_structure.text(r, c);
        const std::optional<BasinLayer> layer = layerFromCells(cells);
        if (!layer) return std::nullopt;
        s.layers.append(*layer);
    }
    return s;
}

BasinStructure BasinController::shownStructure() const {
    return gridStructure().value_or(BasinStructure{});
}

void BasinController::refreshBoundFlags() {
    const BasinStructure s = shownStructure();
    for (int k = 0; k < s.layers.size() && k + 1 < m_structure.rows(); ++k)
        m_structure.setText(k + 1, kColAtBound,
                            modulusAtBound(s.layers[k]) ? T(TxtAtBound) : QString());
}

void BasinController::StructureChanged() {
    // A paste writes any text into any cell, even ';' or a kind no layer has: the basin keeps
    // its structure rather than store one that its file could not be read back with.
    const std::optional<BasinStructure> shown = gridStructure();
    if (!shown) {
        m_prompter.message(T(TxtStructurePasteRefused), Prompter::Icon::Warning);
        setStructure(m_selected >= 0 ? shownStructureOf(m_set.basins[m_selected])
                                     : defaultStructure());
        return;
    }
    for (int r : {kRowComputed, kRowDifference})
        for (int c = 1; c <= kMaxSensors; ++c) m_basin.setText(r, c, QString());
    m_basin.setText(kRowError, 1, QString());
    m_set.shownLayerCount = m_structure.rows() - 1;
    refreshBoundFlags();
    if (m_selected >= 0) {
        DeflectionBasin& b = m_set.basins[m_selected];
        b.quality = FitQuality::NotAnalysed;
        b.structure = *shown;
        b.result.reset();
    }
    m_set.modified = true;
}

void BasinController::toggleFixed(int row) {
    if (row < 1 || row >= m_structure.rows()) return;
    const bool fixed = m_structure.text(row, kColLabel).startsWith(u'<');
    m_structure.setText(row, kColLabel, layerLabel(row, !fixed));
    refreshBoundFlags();
    if (m_selected >= 0) m_set.basins[m_selected].structure = shownStructure();
    m_set.modified = true;
}

void BasinController::toggleInterface(int row) {
    if (row < 1 || row >= m_structure.rows()) return;
    const QString t = m_structure.text(row, kColInterface);
    if (t == kBonded)
        m_structure.setText(row, kColInterface, kUnbonded);
    else if (t == kUnbonded)
        m_structure.setText(row, kColInterface, kBonded);
    StructureChanged();
}

Prompter::Answer BasinController::changeKind(int row, LayerKind kind) {
    if (row < 1 || row >= m_structure.rows() - 1) return Prompter::Answer::Cancel;
    const QString from = m_structure.text(row, kColKind);
    const QString to = layerKindName(kind);
    if (from == to) return Prompter::Answer::Cancel;
    const auto answer =
        m_prompter.message(TFormat(TxtAskChangeKind, {row, from, to}), Prompter::Icon::Question,
                           Prompter::Buttons::YesNoCancel);
    if (answer != Prompter::Answer::Yes) return answer;
    m_structure.setText(row, kColKind, to);
    if (const auto d = layerKindDefaults(kind)) {
        m_structure.setText(row, kColThickness, d->thickness);
        m_structure.setText(row, kColModulus, d->modulus);
        m_structure.setText(row, kColPoisson, d->poisson);
    }
    StructureChanged();
    return answer;
}

bool BasinController::canInsertBelow() const {
    const int r = selectedLayerRow();
    return r >= 1 && r < m_structure.rows() - 1 && m_structure.rows() - 1 < kMaxStructureLayers;
}
bool BasinController::canInsertAbove() const {
    return selectedLayerRow() == m_structure.rows() - 1 &&
           m_structure.rows() - 1 < kMaxStructureLayers;
}
bool BasinController::canDeleteLayer() const {
    const int r = selectedLayerRow();
    return r >= 1 && r < m_structure.rows() - 1 && m_structure.rows() - 1 > 1;
}

void BasinController::renumberLayers() {
    for (int r = 1; r < m_structure.rows(); ++r) {
        m_structure.setText(r, kColLabel, QString::number(r));
        m_structure.setRowHeight(r, -1);
    }
    StructureChanged();
}

void BasinController::insertLayerBelow() {
    if (!canInsertBelow()) return;
    const int r = selectedLayerRow();
    m_structure.insertRowAfter(r);
    for (int c : {kColKind, kColThickness, kColModulus, kColPoisson})
        m_structure.setText(r + 1, c, m_structure.text(r, c));
    m_structure.setText(r + 1, kColInterface, kUnbonded);
    m_structure.formatCell(r + 1, kColModulus, 2);
    renumberLayers();
}

void BasinController::insertLayerAbove() {
    if (!canInsertAbove()) return;
    const int r = selectedLayerRow();
    m_structure.insertRowAfter(r - 1);
    const QString cells[] = {QString(),
                             layerKindName(LayerKind::NaturalSoil),
                             T(TxtNewLayerThickness),
                             T(TxtNewLayerModulus),
                             T(TxtNewLayerPoisson),
                             kUnbonded};
    for (int c = 1; c < kStructureCols; ++c) m_structure.setText(r, c, cells[c]);
    m_structure.formatCell(r, kColModulus, 2);
    renumberLayers();
}

void BasinController::deleteLayer() {
    if (!canDeleteLayer()) return;
    m_structure.deleteRow(selectedLayerRow());
    m_structure.highlightRow(0);
    m_structure.highlightRow(1);
    renumberLayers();
}

void BasinController::applyToOtherBasins() {
    if (m_prompter.message(T(TxtAskApplyOthers), Prompter::Icon::Question,
                           Prompter::Buttons::YesNo) != Prompter::Answer::Yes)
        return;
    ApplyStructureToBasins(m_set, shownStructure(), BasinChoice::NotAnalysed);
    ShowBasin(m_selected);
}

bool BasinController::deleteBasin(int index) {
    if (index < 0 || index >= m_set.basins.size()) return false;
    if (m_prompter.message(TPart(TxtAskDeleteBasin, 0) + m_set.basins[index].numberText +
                               TPart(TxtAskDeleteBasin, 1),
                           Prompter::Icon::Warning,
                           Prompter::Buttons::YesNo) != Prompter::Answer::Yes)
        return false;
    m_set.basins.removeAt(index);
    m_set.modified = true;
    m_selected = -1;
    if (!m_set.basins.isEmpty()) ShowBasin(0);
    return true;
}

bool BasinController::askToSaveChanges() {
    if (!m_set.modified) return true;
    const auto a = m_prompter.message(T(TxtAskSaveChanges), Prompter::Icon::Question,
                                      Prompter::Buttons::YesNoCancel);
    if (a == Prompter::Answer::Cancel) return false;
    return a == Prompter::Answer::No || SaveBasinProject(m_set, m_prompter);
}

bool BasinController::closeProject() {
    if (!askToSaveChanges()) return false;
    resetView();
    return true;
}

BasinRun BasinController::runSelected(RunMonitor& monitor, int threads, bool refine) {
    if (m_set.basins.isEmpty()) {
        m_prompter.message(T(TxtNoBasins), Prompter::Icon::Warning);
        return {{SearchOutcome::Rejected}};
    }
    if (m_selected < 0) {
        m_prompter.message(T(TxtNoSelection), Prompter::Icon::Warning);
        return {{SearchOutcome::Rejected}};
    }
    SearchContext ctx{m_prompter, monitor, this, threads, {}};
    BasinStructure shown = shownStructure();
    const BasinRun r =
        RunBasin(m_set, m_selected, refine ? RunSteps::SearchAndRefine : RunSteps::Search, shown,
                 steadyClockMs(), ctx);
    m_set.modified = true;
    monitor.setValue(100);
    return r;
}

RunReport BasinController::runAll(BasinChoice choice, RunMonitor& monitor, int threads,
                                  bool refine) {
    SearchContext ctx{m_prompter, monitor, this, threads, {}};
    BasinStructure shown = shownStructure();
    return BackAnalyseAll(m_set, choice, refine, shown, ctx);
}

RunReport BasinController::refineAll(RunMonitor& monitor, int threads) {
    if (m_set.basins.isEmpty()) {
        m_prompter.message(T(TxtNoBasins), Prompter::Icon::Warning);
        return {};
    }
    if (std::none_of(m_set.basins.begin(), m_set.basins.end(),
                     [](const DeflectionBasin& b) { return b.analysed(); })) {
        m_prompter.message(T(TxtNothingToRefine), Prompter::Icon::Information);
        return {};
    }
    SearchContext ctx{m_prompter, monitor, this, threads, {}};
    BasinStructure shown = shownStructure();
    const RunReport r = RefineAll(m_set, shown, ctx);
    monitor.setValue(100);
    return r;
}

void BasinController::candidateAccepted(int basin, const BasinStructure& shown,
                                        const Deflections& computed, double rms) {
    for (int k = 0; k < shown.layers.size() && k + 1 < m_structure.rows(); ++k)
        m_structure.setText(k + 1, kColModulus, shown.layers[k].modulus.text());
    refreshBoundFlags();
    if (basin < 0 || basin >= m_set.basins.size()) return;
    // The search's own values: differences from the unrounded deflections and the RMS it
    // accepted, not figures recomputed from the rounded cells.
    const DeflectionBasin& b = m_set.basins[basin];
    const int n = std::min(m_set.sensorCount, kMaxSensors);
    for (int i = 0; i < n; ++i) {
        const double c = computed[static_cast<size_t>(i)];
        m_basin.setText(kRowComputed, i + 1, ptbr::format("%1.0f", c));
        m_basin.setText(kRowDifference, i + 1,
                        ptbr::format("%1.0f", b.reading.deflectionUm[static_cast<size_t>(i)] - c));
    }
    m_basin.setText(kRowError, 1, ptbr::format("%1.1f%%", 100 * rms));
}

}  // namespace curvalis
