#include "rodare/report/report_sections.h"

#include <algorithm>
#include <cmath>

#include "common/ptbr.h"
#include "rodare/analysis/damage_models.h"
#include "rodare/analysis/traffic_laws.h"
#include "rodare/report/report_html.h"
#include "rodare/project/rodare_texts.h"

namespace rodare {
namespace {

QString Label(int id) { return HtmlText(ProgramTextPart(id, 0)); }

// Entries 1 … 19 hold the data; the first free entry ends them. A slot cleared by hand has id 0
// in its free entries, which ends the list too instead of printing empty lines.
template <typename Fn>
void ForEachEntry(const ParamEntries& entries, Fn fn) {
    for (int k = 1; k < ListEntries; ++k) {
        if (entries[k].id == BlankParamId || entries[k].id == 0) break;
        fn(entries[k]);
    }
}

QString LayerNumber(int slot) { return ptbr::formatInt("%d", slot + 1); }

QString ThicknessText(const Project& project, int slot) {
    const PavementLayer& layer = project.layer(slot);
    if (slot == project.layerCount - 1) return QStringLiteral("SL");
    if (layer.family == FamilyExistingAsphalt && layer.thickness < 1)
        return QStringLiteral("Removida por fresagem");
    return ptbr::format("%1.1f", layer.thickness);
}

QString ModulusText(const PavementLayer& layer) {
    QString out = Label(layer.modulusModel) + QStringLiteral("<br/>");
    switch (layer.modulusModel) {
        case ModulusLinear:
            out += "MR = " + ptbr::format("%1.0f MPa", layer.modulus) + "<br/>\n";
            break;
        case ModulusNonLinear:
            // work1 holds the modulus the engine's iteration reached in the first month.
            out += "MR = " + ptbr::format("%1.0f MPa (1º mês)", layer.work1) + "<br/>\n";
            out += "k1 = " + ptbr::format("%1.2f", layer.k1) + "<br/>\n";
            out += "k2 = " + ptbr::format("%1.3f", layer.k2) + "<br/>\n";
            out += "k3 = " + ptbr::format("%1.3f", layer.k3) + "<br/>\n";
            out += "k4 = " + ptbr::format("%1.3f", layer.k4) + "<br/>\n";
            break;
        case ModulusSigmoidal:
            // k1 is Ei; work1 is the modulus the run left at the end of the period.
            out += Label(TextEi) + " = " + ptbr::format("%1.0f (1º mês)", layer.k1) + "<br/>\n";
            out += Label(TextEf) + " = " + ptbr::format("%1.0f (fim período)", layer.work1) +
                   "<br/>\n";
            break;
        default:
            break;
    }
    return out;
}

}  // namespace

QString StructureTable(const Project& project) {
    QString out = QStringLiteral(
        "<table>\n"
        "<col width=\"5%\">\n<col width=\"37%\">\n<col width=\"20%\">\n<col width=\"23%\">\n"
        "<col width=\"14%\">\n\n<thead>\n"
        "<tr><th>Cam</th><th>Material</th><th>Espessura (cm)</th><th>Módulo de Resiliência</th>"
        "<th>Coef de Poisson</th></tr>\n</thead>\n"
        "<tbody>\n");
    for (int i = 0; i < project.layerCount; ++i) {
        const PavementLayer& layer = project.layer(i);
        QString row = QStringLiteral(
            "<tr>\n<td align=\"left\">!CAM</td>\n<td align=\"left\">!MAT</td>\n"
            "<td align=\"center\">!ESP</td>\n<td align=\"left\">!MOD</td>\n"
            "<td align=\"center\">!POI</td>\n</tr>\n");
        Substitute(row, "!CAM", LayerNumber(i));
        Substitute(row, "!MAT",
                   HtmlText(ProgramText(layer.family)) + "<br/>" + HtmlText(layer.name()));
        Substitute(row, "!ESP", ThicknessText(project, i));
        Substitute(row, "!POI", ptbr::format("%1.2f", layer.poisson));
        Substitute(row, "!MOD", ModulusText(layer));
        out += row;
    }
    out += QStringLiteral("</tbody>\n</table>\n<br/>\n");
    return out;
}

QString ModelBlockText(const Project& project, const PavementLayer& layer, int block) {
    const PerformanceModel& model = layer.models[block];
    QString out;
    if (model.modelType == ModelPermanentDeformation) {
        out += QStringLiteral("Ensaio de Deformação Permanente<br/>\n");
        ForEachEntry(model.entries, [&](const ParamEntry& e) {
            out += Label(e.id) + "<b> " + HtmlText(e.value) + "</b><br/>\n";
        });
    } else if (model.modelType == ModelFatigueCurve) {
        const auto& e = model.entries;
        out += QStringLiteral("Ensaio de Fadiga<br/>\n");
        out += "&ensp;-" + Label(e[1].id) + " <b>" + HtmlText(e[1].value) + "</b><br/>\n";
        out += "&ensp;-" + Label(e[2].id) + "<b> &ge; " + HtmlText(e[2].value) + "</b><br/>\n";
        out += "&ensp;-" + Label(e[3].id) + "<b> &ge; " + HtmlText(e[3].value) + "</b><br/>\n";
        out += "&ensp;-" + Label(TextFatigueClass) + "<b> &ge; " +
               ptbr::formatInt("%d", MixtureFatigueClass(model, layer.modulus)) + "</b><br/>\n";
        out += "&ensp;-" + Label(TextFatigueFactor) + "<b> &ge; " +
               ptbr::format("%1.2f", MixtureFatigueFactor(model)) + "</b><br/>\n";
        out += FlowNumberText(project) + "<br/>\n";
    }
    return out;
}

QString MaterialsSection(const Project& project, int from, int to) {
    QString out;
    for (int i = std::max(from, 0); i < std::min(to, project.layerCount); ++i) {
        const PavementLayer& layer = project.layer(i);
        QString part = QStringLiteral(
            "<div class=\"bloco\"><p class=titulo2>!CAM - !MAT</p><table>\n"
            "<col width=\"49%\">\n<col width=\"49%\">\n<thead>\n"
            "<tr><th>Propriedades</th><th>Modelos</th></tr>\n</thead>\n"
            "<tbody>\n"
            "<tr>\n<td align=\"left\">!PROP</td>\n<td align=\"left\">!MODEL</td>\n</tr>\n"
            "</tbody>\n</table></div>\n<br/>\n");
        QString props;
        ForEachEntry(layer.properties.entries, [&](const ParamEntry& e) {
            // A label written for an input item ends with ":", which reads badly before " = ".
            QString label = Label(e.id);
            if (label.endsWith(u':')) label.chop(1);
            props += label + " = " + HtmlText(e.value) + "<br/>\n";
        });
        Substitute(part, "!CAM", LayerNumber(i));
        Substitute(part, "!MAT",
                   HtmlText(ProgramText(layer.family)) + ": " + HtmlText(layer.name()));
        Substitute(part, "!PROP", props);
        Substitute(part, "!MODEL",
                   ModelBlockText(project, layer, 0) + ModelBlockText(project, layer, 1));
        out += part;
    }
    return out;
}

QString TrafficSection(const Project& project) {
    const TrafficInput& t = project.traffic;
    auto description = [](int id) { return HtmlText(ProgramTextPart(id, 1)); };
    QString out;
    out += description(TextVmd) + ": VMD (1º ano) = <b>!VMD</b><br / >\n";
    out += description(TextFv) + ": FV = <b>!FV</b><br / >\n";
    out += description(TextNAnnual) + ": <b>!NANO1</b><br / >\n";
    out += Label(TextLanePercent) + " <b>!PFX%</b><br / >\n";
    out += description(TextNAnnualLane) + ": <b>!NFX</b><br / >\n";
    out += description(TextGrowth) + ": <b>!TAXA%</b><br / >\n";
    out += description(TextNTotal) + ": N Eq = <b>!NEQ</b><br /><br />\n";
    Substitute(out, "!VMD", ptbr::format("%1.0f", t.vmd));
    Substitute(out, "!FV", ptbr::format("%1.2f", t.fv));
    Substitute(out, "!NANO1", ptbr::format("%1.2e", t.nAnnual));
    Substitute(out, "!PFX", ptbr::format("%1.0f", t.lanePercent));
    Substitute(out, "!NFX", ptbr::format("%1.2e", t.nAnnualLane));
    Substitute(out, "!TAXA", ptbr::format("%1.1f", t.growthPercent));
    Substitute(out, "!NEQ", ptbr::format("%1.2e", t.nTotal));

    out += QStringLiteral(
        "<table>\n<col width=\"6%\">\n<col width=\"30%\">\n<col width=\"16%\">\n"
        "<col width=\"16%\">\n<col width=\"16%\">\n<col width=\"16%\">\n"
        "<thead>\n<tr><th>Eixo</th><th>Tipo</th><th>FE</th><th>Carga (ton)</th><th>FC</th>"
        "<th>FVi</th></tr>\n</thead>\n<tbody>\n");
    for (int r = 0; r < AxleRows; ++r) {
        const AxleMixEntry& axle = project.axleMix[r];
        if (axle.axleType == 0) break;
        const double fc = LoadEquivalencyFactor(axle.axleType, axle.load);
        QString row = QStringLiteral(
            "<tr>\n<td align=\"center\">!EIXO</td>\n<td align=\"left\">!TIPO</td>\n"
            "<td align=\"center\">!FE%</td>\n<td align=\"center\">!CARGA</td>\n"
            "<td align=\"center\">!FC</td>\n<td align=\"center\">!FVI</td>\n</tr>\n");
        Substitute(row, "!EIXO", ptbr::formatInt("%d", r + 1));
        Substitute(row, "!TIPO", HtmlText(ProgramTextPart(axle.axleType, 0)));
        Substitute(row, "!FE", ptbr::format("%1.0f", axle.axleFactor));
        Substitute(row, "!CARGA", ptbr::format("%1.2f", axle.load));
        Substitute(row, "!FVI", ptbr::format("%1.3f", fc * axle.axleFactor / 100));
        Substitute(row, "!FC", ptbr::format("%1.3f", fc));
        out += row;
    }
    out += QStringLiteral("</tbody>\n</table>\n<br/>\n");
    return out;
}

void AppendStructureSections(QString& page, const Project& project) {
    Substitute(page, "!ESTRUTURA", StructureTable(project));
    Substitute(page, "!MATERIAL1", MaterialsSection(project, 0, 1));
    Substitute(page, "!MATERIAIS", MaterialsSection(project, 1));
    Substitute(page, "!TRAFEGO", TrafficSection(project));
}

double FlowNumberNormal(double nTotal) {
    return std::clamp(0.25 * std::pow(nTotal, 0.4363), 100.0, 750.0);
}

double FlowNumberSevere(double nTotal) {
    return std::clamp(std::pow(nTotal, 0.412), 300.0, 2000.0);
}

QString FlowNumberText(const Project& project) {
    bool concrete = false;
    for (int i = 0; i < project.layerCount; ++i) {
        const int f = project.layer(i).family;
        concrete = concrete || f == FamilyAsphaltConcrete || f == FamilyModifiedAsphalt ||
                   f == FamilyRubberAsphalt;
    }
    if (!concrete) return {};
    QString out = QStringLiteral(
        "Flow Number Mínimo\n<br/>&emsp;- Condição de Tráfego Normal: <b>&ge; <CICLOS1></b> "
        "ciclos\n<br/>&emsp;- Condição de Tráfego Severa: <b>&ge; <CICLOS2></b> ciclos\n");
    const double n = project.traffic.nTotal;
    Substitute(out, "<CICLOS1>", ptbr::format("%1.0f", FlowNumberNormal(n)));
    Substitute(out, "<CICLOS2>", ptbr::format("%1.0f", FlowNumberSevere(n)));
    return out;
}

}  // namespace rodare
