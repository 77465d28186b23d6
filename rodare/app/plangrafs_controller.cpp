#include "rodare/app/plangrafs_controller.h"

#include <QStringList>
#include <algorithm>

#include "common/csv_cells.h"
#include "common/cp1252.h"
#include "common/ptbr.h"
#include "common/save_file.h"
#include "grid/grid_messages.h"
#include "rodare/report/report.h"
#include "rodare/project/rodare_texts.h"

namespace rodare {

namespace {

// Layers the results hold at most.
int ShownLayers(const Project& project) {
    return std::clamp(project.layerCount, 0, MaxAnalysedLayers);
}

bool IsStabilizedFatigue(int type) {
    return type == ModelFatigueCcr || type == ModelFatigueBgtc || type == ModelFatigueSoilCement;
}

}  // namespace

ResultsController::ResultsController(Prompter& prompter, QObject* parent)
    : QObject(parent), m_prompter(prompter) {
    SayGridRefusals(m_table, prompter);
    m_table.setEditable(false);
    reset();
}

QString ResultsController::viewTitle(View view) {
    switch (view) {
        case MonthlyDamage:
            return ProgramText(TextViewMonthlyDamage);
        case LayerRut:
            return ProgramText(TextViewLayerRut);
        case FieldBasins:
            return ProgramText(TextViewFieldBasins);
        case Charts:
            return ProgramText(TextViewCharts);
        case FullReport:
            break;
    }
    return ProgramText(TextViewFullReport);
}

QString ResultsController::viewTooltip(View view) {
    switch (view) {
        case MonthlyDamage:
            return ProgramText(TextViewMonthlyDamageTip);
        case LayerRut:
            return ProgramText(TextViewLayerRutTip);
        case FieldBasins:
            return ProgramText(TextViewFieldBasinsTip);
        case Charts:
            return ProgramText(TextViewChartsTip);
        case FullReport:
            break;
    }
    return ProgramText(TextViewFullReportTip);
}

void ResultsController::reset() {
    m_table.setFixedRows(0);
    m_table.setFixedCols(0);
    m_table.setRows(1);
    m_table.setCols(1);
    m_table.clearTable(0);
    setView(FullReport);
}

void ResultsController::setView(View view) {
    m_view = view;
    emit viewChanged(view);
}

QString ResultsController::reportPath() const {
    return m_reportPath.isEmpty() ? ReportPath() : m_reportPath;
}

bool ResultsController::openInBrowser() {
    if (m_prompter.shellOpen(reportPath())) return true;
    m_prompter.message(ProgramText(TextHelpError), Prompter::Icon::Error);
    return false;
}

QByteArray ResultsController::monthlyDamageCsv(const Project& project,
                                               const AnalysisResults& results) {
    const View shown = m_view;
    m_view = MonthlyDamage;
    rebuild(project, results);
    QString csv;
    for (int r = 0; r < m_table.rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < m_table.cols(); ++c) {
            QString t = m_table.text(r, c);
            t.replace(QLatin1String("\r\n"), QLatin1String(" "));
            t.replace(u';', u',');
            cells << NeutralisedCsvCell(t.simplified());
        }
        csv += cells.join(u';') + QLatin1String("\r\n");
    }
    m_view = shown;
    rebuild(project, results);
    return toCp1252(csv);
}

QString ResultsController::exportFileName(const QString& extension) const {
    return (m_exportName.isEmpty() ? QStringLiteral("*") : m_exportName) + u'.' + extension;
}

bool ResultsController::exportMonthlyDamageCsv(const Project& project,
                                               const AnalysisResults& results,
                                               const QString& given) {
    QString path = given;
    if (path.isEmpty())
        path = m_prompter.saveFileName(ProgramText(TextCsvFilter), QStringLiteral("csv"),
                                       exportFileName(QStringLiteral("csv")));
    if (path.isEmpty()) return false;
    const SaveResult saved = SaveBytes(path, monthlyDamageCsv(project, results));
    if (saved) return true;
    m_prompter.message(WithSaveFailure(ProgramText(TextFileOpenError), saved),
                       Prompter::Icon::Error);
    return false;
}

void ResultsController::rebuild(const Project& project, const AnalysisResults& results) {
    switch (m_view) {
        case MonthlyDamage:
            buildMonthlyDamage(project, results);
            break;
        case LayerRut:
            buildLayerRut(project, results);
            break;
        case FieldBasins:
            buildFieldBasins(project, results);
            break;
        case Charts:
        case FullReport:
            break;
    }
}

void ResultsController::column(int col, const QString& title, double share,
                               GridModel::Align align) {
    m_table.setText(0, col, title);
    m_table.setColumnAlignment(col, align);
    m_table.setColumnWidth(col, int(m_gridTwips * share));
}

void ResultsController::buildMonthlyDamage(const Project& project, const AnalysisResults& r) {
    const int months = std::clamp(r.monthCount, 0, MaxMonths);
    const int layers = ShownLayers(project);

    // Which layer fills which column: a modulus history per stabilized layer, one cracked area.
    struct Extra {
        int layer;
        bool modulus;
    };
    QVector<Extra> extras;
    bool cracked = false;
    for (int k = 0; k < layers; ++k) {
        const PavementLayer& layer = project.layers[k];
        if (!layer.models[0].used()) continue;
        const int type = layer.models[0].modelType;
        if (IsStabilizedFatigue(type)) {
            extras.push_back({k, true});
        } else if (type == ModelFatigueCurve && !cracked &&
                   (k == layers - 1 || layer.family != FamilySurfaceTreatment ||
                    layer.models[1].modelType == ModelFatigueCurve)) {
            // A surface treatment without its own curve leaves the column to the layer below.
            extras.push_back({k, false});
            cracked = true;
        }
    }

    m_table.clearTable(0);
    m_table.setFixedCols(0);
    m_table.setRows(months + 1);
    m_table.setCols(3 + int(extras.size()));
    m_table.setFixedRows(1);
    m_table.clearTable(0);
    const auto centre = GridModel::Align::Center;
    column(0, ProgramText(TextColumnMonth), 0.10, centre);
    column(1, ProgramText(TextColumnEquivalentN), 0.15, centre);
    int col = 2;
    for (const Extra& e : extras) {
        column(col,
               e.modulus ? FormatText(TextColumnModulus, {e.layer + 1})
                         : ProgramText(TextColumnCrackedArea),
               0.15, centre);
        ++col;
    }
    const int rutCol = col;
    column(rutCol, ProgramText(TextColumnRut), 0.15, centre);

    for (int m = 0; m < months; ++m) {
        const int row = m + 1;
        m_table.setText(row, 0, QString::number(m + 1));
        m_table.setText(row, 1, ptbr::format("%1.3e", r.cumulativeN[m]));
        col = 2;
        for (const Extra& e : extras) {
            m_table.setText(row, col++,
                            e.modulus ? ptbr::format("%1.0f", r.modulusByMonth[e.layer][m])
                                      : ptbr::sprintf("%1.2f%%", {r.crackedAreaByMonth[m]}));
        }
        m_table.setText(row, rutCol, ptbr::format("%1.2f", r.rutByMonth[m + 1]));
    }
}

void ResultsController::buildLayerRut(const Project& project, const AnalysisResults& r) {
    const int layers = ShownLayers(project);
    m_table.setFixedCols(0);
    m_table.setRows(layers + 3);
    m_table.setCols(2);
    m_table.setFixedRows(1);
    m_table.clearTable(0);
    column(0, ProgramText(TextColumnLayerUpper), 0.30, GridModel::Align::Left);
    column(1, ProgramText(TextColumnLayerRut), 0.20, GridModel::Align::Center);
    double total = 0;
    for (int k = 0; k < layers; ++k) {
        m_table.setText(k + 1, 0, ProgramTextPart(project.layers[k].family, 0));
        m_table.setText(k + 1, 1, ptbr::format("%1.2f", r.layerRut[k]));
        total += r.layerRut[k];
    }
    m_table.setText(layers + 2, 0, ProgramText(TextRowTotal));
    m_table.setText(layers + 2, 1, ptbr::format("%1.1f", total));
}

void ResultsController::buildFieldBasins(const Project& project, const AnalysisResults& r) {
    const int layers = ShownLayers(project);
    m_table.setFixedCols(0);
    m_table.setRows(3 * layers + 1);
    m_table.setCols(4 + BasinPoints);
    m_table.setFixedRows(1);
    m_table.clearTable(0);
    const auto centre = GridModel::Align::Center;
    column(0, ProgramText(TextColumnLayer), 1.0 / 13, centre);
    column(1, ProgramText(TextColumnEquipment), 1.8 / 13, centre);
    column(2, ProgramText(TextColumnRadius), 1.2 / 13, centre);
    column(3, ProgramText(TextColumnLoad), 1.2 / 13, centre);
    for (int n = 0; n < BasinPoints; ++n)
        column(4 + n, FormatText(TextColumnSensor, {n + 1, BasinOffsets[n]}), 0.85 / 13, centre);

    const auto fill = [&](int row, int layer, const QString& equipment, const QString& radius,
                          const QString& load, int first) {
        m_table.setText(row, 0, QString::number(layer + 1));
        m_table.setText(row, 1, equipment);
        m_table.setText(row, 2, radius);
        m_table.setText(row, 3, load);
        for (int n = 0; n < BasinPoints; ++n)
            m_table.setText(row, 4 + n, ptbr::format("%1.0f", r.basins[layer][first + n]));
    };
    for (int i = 0; i < layers; ++i) {
        fill(3 * i + 1, i, ProgramText(TextBenkelmanBeam), QStringLiteral("10,8"),
             QStringLiteral("8,20"), 0);
        if (i == 0)
            fill(2, 0, ProgramText(TextFallingWeightDeflectometer), fwdRadiusText, fwdLoadText,
                 BasinPoints);
    }
}

}  // namespace rodare
