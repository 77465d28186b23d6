#include "rodare/report/report_tables.h"

#include <algorithm>

#include "common/ptbr.h"
#include "engine/engineering_rules.h"
#include "rodare/report/report_html.h"
#include "rodare/project/rodare_texts.h"

namespace rodare {
namespace {

int LayersShown(const Project& project) {
    return std::clamp(project.layerCount, 0, MaxAnalysedLayers);
}

// The damage at the end of each year of the period (the last row at the period's last month);
// the month-by-month table is the results tab's CSV.
QString YearlyTable(const AnalysisResults& r, bool withRut) {
    QString out = QStringLiteral("<table>");
    if (withRut) {
        out +=
            "<col width=\"12%\"><col width=\"12%\"><col width=\"26%\"><col width=\"25%\">"
            "<col width=\"25%\">\n"
            "<thead><tr><th>Ano</th>\n<th>Mês</th>\n<th>N Equiv</th>\n<th>Área Trincada</th>\n"
            "<th>ATR<br/>(mm)</th></tr>\n";
    } else {
        out +=
            "<col width=\"15%\"><col width=\"15%\"><col width=\"35%\"><col width=\"35%\">\n"
            "<thead><tr><th>Ano</th>\n<th>Mês</th>\n<th>N Equiv</th>\n<th>Área Trincada</th>\n"
            "</tr>\n";
    }
    out += "</thead>\n<tbody>\n";
    const int months = std::clamp(r.monthCount, 0, MaxMonths);
    for (int year = 1; 12 * (year - 1) < months; ++year) {
        const int m = std::min(12 * year, months) - 1;
        QString row = QStringLiteral(
            "<tr>\n<td align=center><ANO></td>\n<td align=center><MES></td>\n"
            "<td align=center><NEQ1></td>\n<td align=center><PAT></td>\n");
        if (withRut) row += QStringLiteral("<td align=center><DEF1></td>\n");
        row += QStringLiteral("</tr>\n");
        Substitute(row, "<ANO>", ptbr::formatInt("%d", year));
        Substitute(row, "<MES>", ptbr::formatInt("%d", m + 1));
        Substitute(row, "<NEQ1>", ptbr::format("%1.3e", r.cumulativeN[m]));
        Substitute(row, "<PAT>", ptbr::sprintf("%1.2f%%", {r.crackedAreaByMonth[m]}));
        if (withRut) Substitute(row, "<DEF1>", ptbr::format("%1.1f", r.rutByMonth[m + 1]));
        out += row;
    }
    out += "</tbody>\n</table>\n<br/>\n";
    return HtmlText(ProgramText(TextReportYearlyDamageNote)) + QStringLiteral("<br/>\n") + out;
}

QString LayerRutTable(const Project& project, const AnalysisResults& r) {
    QString out = QStringLiteral(
        "<table><col width=\"5%\"><col width=\"50%\"><col width=\"40%\">\n"
        "<thead><tr><th align=left>Cam</th>\n<th align=left>Material</th>\n"
        "<th align=center>Afundamento de Trilha de Roda<br/>(mm)</th>\n</tr></thead>\n"
        "<tbody>\n");
    const QString rowPattern = QStringLiteral(
        "<tr>\n<td align=left><CAM1></td>\n<td align=left><CAM></td>\n"
        "<td align=center><DEF0></td>\n</tr>\n");
    bool marked = false;
    double total = 0;
    for (int k = 0; k < LayersShown(project); ++k) {
        const double rut = r.layerRut[k];
        total += rut;
        QString value;
        if (rut >= LayerRutMarkLimit(project, k)) {
            value = ptbr::format("<font color=\"darkred\">%1.2f *</font>", rut);
            marked = true;
        } else {
            value = ptbr::format("%1.2f", rut);
        }
        QString row = rowPattern;
        Substitute(row, "<CAM1>", ptbr::formatInt("%d", k + 1));
        Substitute(row, "<CAM>", HtmlText(ProgramTextPart(project.layer(k).family, 0)));
        Substitute(row, "<DEF0>", value);
        out += row;
    }
    QString row = rowPattern;
    Substitute(row, "<CAM1>", QString());
    Substitute(row, "<CAM>", QStringLiteral("<b>Afundamento de Trilha de Roda (mm)</b>"));
    Substitute(row, "<DEF0>", ptbr::format("<b>%1.1f</b>", total));
    out += row;
    out += "</tbody>\n</table>\n<br/>\n";
    if (marked) {
        out +=
            "<font color=\"darkred\">* O Afundamento de Trilha de Roda ultrapassou o limites "
            "de 5% da espessura da camada ou 5mm de profundidade do subleito</font>\n";
    }
    return out;
}

// One deflection table for layer i, from text 20010 (with the FWD row) or 20011.
QString DeflectionTable(const Project& project, const AnalysisResults& r, int i, bool withFwd) {
    QString t = ProgramText(withFwd ? TextDeflectionTable : TextDeflectionTableShort);
    if (withFwd) {
        Substitute(t, "-10-", QStringLiteral("FWD<br/>Raio = RR cm<br/>Carga = CC ton"));
        Substitute(t, "CC", QStringLiteral("4,0"));
        Substitute(t, "RR", QStringLiteral("15,0"));
    }
    Substitute(t, "-0-", QStringLiteral("Viga Benkelman<br/>Raio = 10,8 cm<br/>Carga = 8,2 ton"));
    for (int p = 0; p < BasinPoints; ++p) {
        const QByteArray n = QByteArray::number(p + 1);
        Substitute(t, ("s" + n).constData(), ptbr::format("%1.0f", BasinOffsets[p]));
        Substitute(t, ("-" + n + "-").constData(), ptbr::format("%1.0f", r.basins[i][p]));
        if (withFwd) {
            Substitute(t, ("-1" + n + "-").constData(),
                       ptbr::format("%1.0f", r.basins[i][BasinPoints + p]));
        }
    }
    // The layer's name goes in last so that nothing in a material name can be taken for a marker.
    const PavementLayer& layer = project.layer(i);
    Substitute(t, "NNN", HtmlText(ProgramTextPart(layer.family, 0) + " - " + layer.name()));
    // The heading stays with its table.
    return "<div class=\"bloco\">" + t + "</div>\n";
}

}  // namespace

double LayerRutMarkLimit(const Project& project, int slot) {
    const double h = project.layer(slot).thickness > 0 ? project.layer(slot).thickness
                                                       : rules::AnalysedSubgradeThicknessCm;
    // h × 5 % × 10 mm/cm for an upper layer, h × 1 % × 10 for the subgrade, written as exact
    // divisions so that 10 cm gives 5 mm with no rounding at the boundary.
    return slot == project.layerCount - 1 ? h / 10 : h / 2;
}

QString ResultTable(int textId, const Project& project, const AnalysisResults& results) {
    switch (textId) {
        case TextMonthlyDamage:
            return YearlyTable(results, true);
        case TextMonthlyDamageNoRut:
            return YearlyTable(results, false);
        case TextLayerRut:
            return LayerRutTable(project, results);
        default:
            return {};
    }
}

QString DeflectionTables(const Project& project, const AnalysisResults& results, int from, int to) {
    if (project.layerCount < 1) return {};
    const bool reinforcement = project.mode == ModeReinforcement;
    const int last = reinforcement ? 1 : LayersShown(project);
    QString out;
    for (int i = std::max(from, 0); i < std::min(to, last); ++i)
        out += DeflectionTable(project, results, i, i == 0);
    return out;
}

}  // namespace rodare
