#include "kelo/kelo_controller.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <functional>

#include "common/data_files.h"
#include "common/ptbr.h"
#include "grid/grid_messages.h"
#include "kelo/analysis_points.h"
#include "kelo/calculation.h"
#include "kelo/csv_export.h"
#include "kelo/kelo_file.h"
#include "kelo/kelo_texts.h"
#include "kelo/point_results.h"

namespace kelo {

namespace {

// Passes the run's progress on to the window's monitor and keeps it for the status line.
class ProgressRelay : public RunMonitor {
  public:
    ProgressRelay(RunMonitor& inner, std::function<void(int, int)> report)
        : m_inner(inner), m_report(std::move(report)) {}
    void setRange(int minimum, int maximum) override {
        m_max = maximum;
        m_inner.setRange(minimum, maximum);
        m_report(0, m_max);
    }
    void setValue(int value) override {
        m_inner.setValue(value);
        m_report(value, m_max);
    }

  private:
    RunMonitor& m_inner;
    std::function<void(int, int)> m_report;
    int m_max = 0;
};

QString Fixed2(double v) { return ptbr::format("%1.2f", v); }

// An input of the panel: two decimals, more when the value in force needs them, so the text
// read back is the number calculated with.
QString InputText(double v) {
    for (const char* pattern : {"%1.2f", "%1.3f", "%1.4f", "%1.5f"}) {
        const QString t = ptbr::format(pattern, v);
        if (ptbr::parseNumber(t) == v) return t;
    }
    return ptbr::format("%1.6f", v);
}

}  // namespace

KeloController::KeloController(Prompter& prompter, QObject* parent)
    : QObject(parent), m_prompter(prompter) {
    SayGridRefusals(m_project.layers, prompter);
    SayGridRefusals(m_project.points, prompter);
    // Every edit the user makes in a grid (command 7424) is a change to the analysis.
    connect(&m_project.layers, &GridModel::changed, this, &KeloController::markChanged);
    connect(&m_project.points, &GridModel::changed, this, &KeloController::markChanged);
    connect(&m_project.layers, &GridModel::currentCellChanged, this,
            [this](int row, int) { onLayerCellMoved(row); });
}

// --- state -------------------------------------------------------------------------------------

QString KeloController::windowCaption() const {
    return Caption() + QStringLiteral(" v.") + T(TxtVersion);
}

QString KeloController::fileStatusText() const {
    return m_project.fileName.isEmpty() ? T(TxtNewStructure) : m_project.fileName;
}

bool KeloController::canInsertLayer() const {
    const int h = m_project.layers.highlightedRow();
    return m_project.layerCount() <= kMaxEditedLayers - 1 && h >= 1 && h < m_project.layerCount();
}

bool KeloController::canDeleteLayer() const {
    const int h = m_project.layers.highlightedRow();
    return m_project.layerCount() >= 3 && h > 1 && h < m_project.layerCount();
}

QStringList KeloController::aboutLines() const {
    return {Caption() + QStringLiteral(" - ") + KeloTexts().part(TxtProgram, 1),
            T(TxtAboutVersion) + T(TxtVersion), T(TxtAboutCredit)};
}

QString KeloController::helpPath() const {
    if (!m_helpPath.isEmpty()) return m_helpPath;
    return FindDataFile(QStringLiteral("Ajuda/kelo.htm")).path;
}

QString KeloController::panelGroupName() const { return T(m_project.load.type); }

QVector<KeloController::PanelItem> KeloController::panelItems() const {
    const auto& texts = KeloTexts();
    QVector<PanelItem> items;
    const int ids[] = {PanelWheels, PanelAnalysis, PanelAxleLoad, PanelWheelLoad, PanelPressure,
                       PanelTy,     PanelTx,       PanelLx,       PanelArea,      PanelRadius};
    for (int id : ids) {
        const bool editable = id != PanelWheels && id != PanelArea && id != PanelRadius;
        PanelItem it{.id = id,
                     .label = texts.part(id, 0),
                     .value = m_panelValues.value(id),
                     .description = texts.part(id, 1),
                     .parent = 0,
                     .readOnly = !editable,
                     .number = editable && id != PanelAnalysis};
        if (id == PanelAnalysis) {
            if (FullAxleFits(m_project.load)) {
                it.options = {T(TxtFullAxle), T(TxtHalfAxle)};
            } else {
                it.options = {T(TxtHalfAxle)};
                it.description = T(TxtAnalysisDescriptionLimited);
            }
        }
        items << it;
    }
    return items;
}

PropertyRows KeloController::panelRows() const {
    PropertyRows rows{{.group = true, .label = panelGroupName()}};
    rows += panelItems();
    return rows;
}

int KeloController::pointColumnWidth(int col) {
    if (col == 0) return 600;
    return T(PointHeading0 + col).endsWith(QLatin1String("(m/m)")) ? 1400 : 1200;
}

// --- helpers -----------------------------------------------------------------------------------

void KeloController::showError(int textId, const QString& extra) {
    m_prompter.message(T(textId) + extra, Prompter::Icon::Error, Prompter::Buttons::Ok, Caption());
}

void KeloController::showSaveError(int textId, const SaveResult& failure) {
    m_prompter.message(WithSaveFailure(T(textId), failure), Prompter::Icon::Error,
                       Prompter::Buttons::Ok, Caption());
}

void KeloController::setProgress(int value, int maximum) {
    m_progressValue = value;
    m_progressMax = maximum;
    emit progressChanged(value, maximum);
}

void KeloController::onLayerCellMoved(int row) {
    // The layer table highlights the row of its current cell; that row is the one the
    // structure menu inserts below or deletes.
    if (row >= 1 && row != m_project.layers.highlightedRow()) {
        m_project.layers.highlightRow(row);
        emit stateChanged();
    }
}

void KeloController::markChanged() {
    m_project.modified = true;
    m_project.resultsPresent = false;
    m_project.statusText.clear();
    m_project.clearResults();
    setProgress(0, m_progressMax);
    emit tablesChanged();
    emit stateChanged();
}

bool KeloController::askToSaveChanges() {
    if (!m_project.modified) return true;
    switch (m_prompter.message(T(TxtSaveQuestion), Prompter::Icon::Question,
                               Prompter::Buttons::YesNoCancel, Caption())) {
        case Prompter::Answer::Yes:
            return saveCommand();
        case Prompter::Answer::No:
            return true;
        default:
            return false;
    }
}

bool KeloController::saveCommand() {
    if (m_project.askForName) {
        const QString name = m_prompter.saveFileName(
            T(TxtKeloFilter), QStringLiteral("pKL"),
            m_project.fileName.isEmpty() ? QStringLiteral("*.pKL") : m_project.fileName);
        if (name.isEmpty()) {
            m_prompter.message(T(TxtNotSaved), Prompter::Icon::Information, Prompter::Buttons::Ok,
                               Caption());
            return false;
        }
        m_project.fileName = name;
        emit stateChanged();
    }
    if (const SaveResult saved = SaveKeloFile(m_project, m_project.fileName); !saved) {
        showSaveError(TxtSaveError, saved);
        return false;
    }
    m_project.askForName = false;
    m_project.modified = false;
    emit stateChanged();
    return true;
}

void KeloController::showInputs() {
    const LoadConfiguration& l = m_project.load;
    m_panelValues[PanelAxleLoad] = InputText(l.axleLoad);
    m_panelValues[PanelWheelLoad] = InputText(WheelLoadOf(l));
    m_panelValues[PanelPressure] = InputText(l.loads.pressure);
    m_panelValues[PanelTy] = InputText(l.axleSpacing);
    m_panelValues[PanelTx] = InputText(l.wheelSpacing);
    m_panelValues[PanelLx] = InputText(l.track);
}

void KeloController::buildLoadPanel() {
    LoadConfiguration& l = m_project.load;
    UpdateAreaAndRadius(l);
    m_panelValues = {
        {PanelWheels, QString::number(2 * l.loads.count)},
        {PanelAnalysis, l.fullAxle ? T(TxtFullAxle) : T(TxtHalfAxle)},
        {PanelArea, Fixed2(l.area)},
        {PanelRadius, Fixed2(l.loads.radius)},
    };
    showInputs();
    emit panelRebuilt();
}

// --- commands ----------------------------------------------------------------------------------

void KeloController::startUp(const QString& commandLine) {
    m_project.modified = false;
    newProject();
    QString path = commandLine;
    path.remove(u'"');
    if (!path.trimmed().isEmpty()) openFile(path.trimmed());
}

bool KeloController::newProject() {
    if (!askToSaveChanges()) return false;
    m_project.resetToNew();
    setProgress(0, 0);
    // A fresh project: choosing entry 0 copies the standard axle without marking a change.
    m_project.listIndex = kFreshListIndex;
    selectLoadType(0);
    emit listSelectionChanged(0);
    emit tablesChanged();
    emit stateChanged();
    return true;
}

bool KeloController::open() {
    if (!askToSaveChanges()) return false;
    const QString name =
        m_prompter.openFileName(T(TxtKeloFilter), QStringLiteral("pKL"), QStringLiteral("*.pKL"));
    if (name.isEmpty()) return false;
    return openFile(name);
}

bool KeloController::openFile(const QString& path) {
    if (!OpenKeloFile(m_project, path)) {
        showError(TxtOpenError);
        return false;
    }
    m_project.fileName = path;
    m_project.modified = false;
    m_project.askForName = false;
    setProgress(m_project.pointCount, m_project.pointCount);
    emit listSelectionChanged(m_project.listIndex);
    buildLoadPanel();
    emit tablesChanged();
    emit stateChanged();
    return true;
}

bool KeloController::save() { return saveCommand(); }

bool KeloController::saveAs() {
    const bool before = m_project.askForName;
    m_project.askForName = true;
    if (saveCommand()) return true;
    m_project.askForName = before;
    return false;
}

bool KeloController::requestExit() { return askToSaveChanges(); }

void KeloController::selectLoadType(int index) {
    if (index < 0 || index >= kLoadTypeCount) {
        // Nothing selected: the remembered entry is selected again.
        emit listSelectionChanged(m_project.listIndex);
    } else if (index != m_project.listIndex) {
        const bool fresh = m_project.listIndex == kFreshListIndex;
        m_project.listIndex = index;
        ApplyPreset(m_project.load, index);
        if (!fresh) markChanged();
    }
    buildLoadPanel();
}

void KeloController::loadPanelChanged(int id, const QString& text) {
    LoadConfiguration& l = m_project.load;
    const double v = ptbr::parseNumber(text);
    // A refused value leaves the configuration as it is; every item then shows the value in
    // force, so the panel never shows a number other than the one calculated with.
    switch (id) {
        case PanelAnalysis:
            // Only where both sides fit in the engine's six loads.
            l.fullAxle = text == T(TxtFullAxle) && FullAxleFits(l) ? 1 : 0;
            m_panelValues[id] = l.fullAxle ? T(TxtFullAxle) : T(TxtHalfAxle);
            break;
        case PanelAxleLoad:
        case PanelWheelLoad:
        case PanelPressure:
            if (v <= 0) break;
            if (id == PanelAxleLoad) l.axleLoad = v;
            if (id == PanelWheelLoad) l.axleLoad = v * l.loads.count * 2;
            if (id == PanelPressure) l.loads.pressure = v;
            UpdateAreaAndRadius(l);
            break;
        case PanelTy:
        case PanelTx:
        case PanelLx:
            if (v < 0) break;
            (id == PanelTy ? l.axleSpacing : id == PanelTx ? l.wheelSpacing : l.track) = v;
            break;
        default:
            break;
    }
    showInputs();
    m_panelValues[PanelArea] = Fixed2(l.area);
    m_panelValues[PanelRadius] = Fixed2(l.loads.radius);
    LayOutWheels(l);
    emit panelValuesChanged();
    markChanged();
}

void KeloController::generatePoints() {
    markChanged();
    LayOutWheels(m_project.load);
    const auto pts = StandardPoints(m_project.engineLayers(), m_project.load);
    const int rows = std::min(static_cast<int>(pts.size()), kPointRows - 1);
    for (int i = 0; i < rows; ++i) {
        m_project.points.setCellNumber(i + 1, 1, "%1.4f", pts[i].x);
        m_project.points.setCellNumber(i + 1, 2, "%1.4f", pts[i].y);
        m_project.points.setCellNumber(i + 1, 3, "%1.4f", pts[i].z);
    }
    emit tablesChanged();
}

void KeloController::toggleFrozenCoordinates() {
    m_project.points.setFixedCols(coordinatesFrozen() ? 1 : 4);
    emit tablesChanged();
    emit stateChanged();
}

void KeloController::clearPointTable() {
    if (m_prompter.message(T(TxtClearQuestion), Prompter::Icon::Warning, Prompter::Buttons::YesNo,
                           Caption()) != Prompter::Answer::Yes)
        return;
    m_project.clearPointTexts();
    markChanged();
}

void KeloController::insertLayerBelow() {
    if (!canInsertLayer()) return;
    const int h = m_project.layers.highlightedRow();
    m_project.layers.insertRowAfter(h);
    const QStringList texts = NewLayerRowTexts();
    for (int c = 1; c < kLayerColumns; ++c) m_project.layers.setText(h + 1, c, texts[c - 1]);
    m_project.renumberLayers();
    markChanged();
}

void KeloController::deleteSelectedLayer() {
    if (!canDeleteLayer()) return;
    m_project.layers.deleteRow(m_project.layers.highlightedRow());
    m_project.layers.highlightRow(0);
    m_project.layers.highlightRow(1);
    m_project.renumberLayers();
    markChanged();
}

void KeloController::toggleBehaviour(int row) {
    if (row < 1 || row > m_project.layerCount()) return;
    const bool toNonLinear = m_project.layers.text(row, ColBehaviour) != T(TxtNonLinear);
    m_project.layers.setText(row, ColBehaviour, toNonLinear ? T(TxtNonLinear) : T(TxtLinear));
    m_project.layers.setText(row, ColModulus,
                             toNonLinear ? T(TxtNoModulus) : QStringLiteral("0,0"));
    markChanged();
}

bool KeloController::calculate(RunMonitor& monitor) {
    ProgressRelay relay(monitor, [this](int v, int max) { setProgress(v, max); });
    QString refusal;
    const int result = RunCalculation(m_project, relay, &refusal);
    if (result == TxtNoPoints) {
        m_prompter.message(T(TxtNoPoints), Prompter::Icon::Information, Prompter::Buttons::Ok,
                           Caption());
        return false;
    }
    emit tablesChanged();
    emit stateChanged();
    if (result != 0) {
        m_prompter.message(refusal, Prompter::Icon::Information, Prompter::Buttons::Ok, Caption());
        return false;
    }
    return true;
}

void KeloController::exportCsv() {
    if (!exportAvailable()) return;
    const QString path =
        m_prompter.saveFileName(T(TxtCsvFilter), QStringLiteral("csv"), QStringLiteral("*.csv"));
    if (path.isEmpty()) return;
    if (const SaveResult saved = SaveKeloCsv(m_project, path); !saved) {
        showSaveError(TxtCsvCreateError, saved);
        return;
    }
    if (!m_prompter.shellOpen(path)) showError(TxtCsvOpenError);
}

void KeloController::help() {
    const QString path = helpPath();
    if (!QFile::exists(path) || !m_prompter.shellOpen(path)) showError(TxtHelpError);
}

}  // namespace kelo
