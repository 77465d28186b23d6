#include "rodare/report/report_charts.h"
#include "rodare/report/report.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include "common/ptbr.h"
#include "common/save_file.h"
#include "rodare/analysis/analysis_structure.h"
#include "rodare/analysis/analysis_summary.h"
#include "rodare/report/report_html.h"
#include "rodare/report/report_sections.h"
#include "rodare/report/report_tables.h"
#include "rodare/project/rodare_texts.h"

namespace rodare {
namespace {

QString Alert(const QString& text) { return "&emsp;- " + text + "<br/>"; }

QString CrackedAreaAlert(const Project& project) {
    return Alert(ProgramText(project.layer(0).family == FamilySurfaceTreatment
                                 ? TextSurfaceTreatmentAlert
                                 : TextHeavyTrafficAlert));
}

const QString AlertHead =
    QStringLiteral("<span class=\"alerta\">ALERTAS</span><font color=\"darkred\"><br/><i>");
const QString AlertTail = QStringLiteral("<br/></font></i><br/><br/>");

QString NewPavementAlerts(const Project& project, const AnalysisResults& r) {
    QString out = AlertHead;
    out += Alert(ProgramText(TextReportNotNewDesign));
    if (r.crackedArea > r.crackedAreaLimit) out += CrackedAreaAlert(project);
    const int last = std::min(project.layerCount, MaxAnalysedLayers) - 1;
    for (int k = 0; k < last; ++k) {
        if (r.layerStrain[k] > 5) {
            QString text = ProgramTextPart(TextLayerRutAlert, 0);
            text.replace(QStringLiteral("<CAM>"), ptbr::formatInt("%d", k + 1));
            out += Alert(text);
        }
    }
    if (last >= 0 && r.layerStrain[last] > 1) out += Alert(ProgramTextPart(TextLayerRutAlert, 1));
    if (r.totalRut > r.rutLimit) out += Alert(ProgramText(TextRutLimitAlert));
    if (r.stabilizedModulusDrop) out += Alert(ProgramText(TextModulusDropAlert));
    if (r.supportDeflectionExceeded) out += Alert(ProgramText(TextSupportDeflectionAlert));
    return out + AlertTail;
}

QString ReinforcementAlerts(const Project& project, const AnalysisResults& r) {
    QString out = AlertHead;
    out += Alert(ProgramText(TextReportNotReinforcementDesign));
    if (r.crackedArea > r.crackedAreaLimit) out += CrackedAreaAlert(project);
    return out + AlertTail;
}

// The notes on the existing pavement, which the summary box shows after every run of an overlay.
QString OverlayDiagnosisBlock(const Project& project) {
    QString text = HtmlText(OverlayDiagnosisText(project).trimmed());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("<br/>"));
    return "<p class=\"titulo2\">" + HtmlText(ProgramText(TextReportOverlayDiagnosis)) + "</p>" +
           text + "<br/><br/>";
}

// The thickness the design found for the designed layer; nothing for an evaluation.
QString DesignedThicknessLine(const Project& p, bool designed) {
    const int row = p.designedLayer;
    if (!designed || row < 1 || row > p.layerCount) return {};
    const PavementLayer& layer = p.layer(row - 1);
    return FormatText(
               TextReportDesignedThickness,
               {row, HtmlText(ProgramText(layer.family) + " - " + layer.name()), layer.thickness}) +
           "<br/>";
}

void FillCommon(QString& page, const Project& p, const AnalysisResults& r, bool designed) {
    Substitute(page, "!VER", ProgramTextPart(TextVersion, 0));
    Substitute(page, "!PROJ", HtmlText(p.projectName));
    Substitute(page, "!AUTOR", HtmlText(p.responsible));
    Substitute(page, "!EMPRESA", HtmlText(p.company));
    Substitute(page, "!LOG", ProgramTextPart(TextSectionTitle, designed ? 1 : 0));
    Substitute(page, "!CONF", ptbr::format("%1.0f", p.reliability));
    Substitute(page, "!TIPO_VIA", HtmlText(ProgramText(p.roadClass)));
    Substitute(page, "!TIME_STAMP", HtmlText(r.timestamp));
    Substitute(page, "!NIVEL", HtmlText(ProgramTextPart(p.mode, 0)));
    const int years = p.traffic.periodYears;
    QString period = ProgramTextPart(TextPeriod, years <= 9 ? 1 : 0);
    period.replace(QStringLiteral("%d"), ptbr::formatInt("%d", years));
    Substitute(page, "!ANOS", period);
}

QString MinThicknessLine(const AnalysisResults& r) {
    return r.minThicknessReached ? ProgramText(TextMinThickness) + "<br/>" : QString();
}

void FillNewPavement(QString& page, const Project& p, const AnalysisResults& r, bool designed) {
    const bool noFatigue = IsSurfaceTreatmentWithoutFatigue(p);
    Substitute(page, "!TIPO_ANALISE",
               designed ? ProgramText(TextReportNewDesign) : ProgramText(TextReportNewAnalysis));
    QString crackedArea;
    if (noFatigue) {
        crackedArea = ProgramText(TextNoFatigue);
    } else if (r.crackedArea > r.crackedAreaLimit) {
        crackedArea = FormatText(TextReportCrackedAreaOverNew, {r.crackedArea});
    } else {
        crackedArea = FormatText(TextReportCrackedAreaNew, {r.crackedArea});
    }
    Substitute(page, "!AT", crackedArea);
    Substitute(page, "!ESPMIN", MinThicknessLine(r));
    Substitute(page, "!ESPDIM", DesignedThicknessLine(p, designed));
    Substitute(page, "!AAT",
               r.hasStabilizedLayer ? "<br/>" + ProgramText(TextStabilizedNote) : QString());
    Substitute(page, "!DEF_TOT0",
               r.totalRut > r.rutLimit ? FormatText(TextReportRutOver, {r.totalRut})
                                       : FormatText(TextReportRut, {r.totalRut}));
    Substitute(page, "!ALERTA", designed ? QString() : NewPavementAlerts(p, r));
    Substitute(page, "!DIAGNOSTICO", QString());
    AppendStructureSections(page, p);
    Substitute(
        page, "!FADIGA",
        noFatigue ? ProgramText(TextNoFatigue) + "<br/>" : ResultTable(TextMonthlyDamage, p, r));
    Substitute(page, "!DIP_DP", QStringLiteral("normal"));
    Substitute(page, "!DEF_PERM", ResultTable(TextLayerRut, p, r));
}

void FillReinforcement(QString& page, const Project& p, const AnalysisResults& r, bool designed) {
    Substitute(page, "!TIPO_ANALISE",
               designed ? ProgramText(TextReportReinforcementDesign)
                        : ProgramText(TextReportReinforcementAnalysis));
    Substitute(page, "!AT",
               r.crackedArea > r.crackedAreaLimit
                   ? FormatText(TextReportCrackedAreaOverReinforcement, {r.crackedArea})
                   : FormatText(TextReportCrackedAreaReinforcement, {r.crackedArea}));
    Substitute(page, "!DEF_TOT0", QString());
    Substitute(page, "!ESPMIN", MinThicknessLine(r));
    Substitute(page, "!ESPDIM", DesignedThicknessLine(p, designed));
    Substitute(page, "!ALERTA", designed ? QString() : ReinforcementAlerts(p, r));
    Substitute(page, "!DIAGNOSTICO", OverlayDiagnosisBlock(p));
    AppendStructureSections(page, p);
    Substitute(page, "!FADIGA", ResultTable(TextMonthlyDamageNoRut, p, r));
    // The rut panel is hidden: a reinforcement run computes no rut.
    Substitute(page, "!DIP_DP", QStringLiteral("none"));
}

}  // namespace

QString ReportTemplate() {
    QFile file(QStringLiteral(":/rodare/report/report_template.htm"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringDecoder decoder(QStringDecoder::Utf16LE, QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(file.readAll());
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text;
}

QString ReportPage(const Project& project, const AnalysisResults& results, bool designed) {
    QString page = ReportTemplate();
    FillCommon(page, project, results, designed);
    if (project.mode == ModeNewPavement) {
        FillNewPavement(page, project, results, designed);
    } else if (project.mode == ModeReinforcement) {
        FillReinforcement(page, project, results, designed);
    } else {
        // Levels B and C have no report of their own; the page keeps their other placeholders.
        Substitute(page, "!BACIAS_TOPO", QString());
        Substitute(page, "!CONTROLE", QString());
        Substitute(page, "!GRAFICOS", QString());
        return page;
    }
    // The month-by-month curves as inline SVG, so the report stays one file.
    Substitute(page, "!GRAFICOS", DamageChartsHtml(project, results));
    Substitute(
        page, "!DISPLAY_CONTROLE",
        designed ? ProgramText(TextReportDeflectionControl) : ProgramText(TextReportDeflections));
    // The first table stays with the section's heading.
    Substitute(page, "!BACIAS_TOPO", DeflectionTables(project, results, 0, 1));
    Substitute(page, "!CONTROLE", DeflectionTables(project, results, 1));
    return page;
}

QString AlertBlock(const Project& project, const AnalysisResults& results) {
    if (project.mode == ModeReinforcement) return ReinforcementAlerts(project, results);
    return NewPavementAlerts(project, results);
}

bool WriteReport(QIODevice& device, const QString& page) {
    QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    const QByteArray bytes = encoder.encode(page);
    return device.write(bytes) == bytes.size();
}

SaveResult WriteReportFile(const QString& path, const QString& page) {
    return SaveFile(path, [&page](QIODevice& d) { return WriteReport(d, page); });
}

QString ReportPath() {
    QString path = QDir::tempPath();
    if (!path.endsWith(u'/')) path += u'/';
    path += QStringLiteral("rodare.htm");
    path.remove(u'"');
    return path;
}

bool BuildReport(const Project& project, const AnalysisResults& results, bool analysed,
                 bool designed, Prompter& prompter, const QString& path) {
    if (!analysed) {
        prompter.message(ProgramText(TextNotAnalysed), Prompter::Icon::Warning);
        return false;
    }
    if (const SaveResult saved = WriteReportFile(path, ReportPage(project, results, designed));
        !saved) {
        prompter.message(WithSaveFailure(ProgramText(TextFileOpenError), saved),
                         Prompter::Icon::Warning);
        return false;
    }
    return true;
}

}  // namespace rodare
