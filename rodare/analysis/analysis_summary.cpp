#include "rodare/analysis/analysis_summary.h"

#include "common/ptbr.h"
#include "rodare/analysis/analysis_structure.h"
#include "rodare/project/rodare_texts.h"

namespace rodare {

namespace {

const QString kEol = QStringLiteral("\r\n");

QStringList Alerts(const Project& p, const AnalysisResults& r) {
    QStringList alerts;
    const bool surfaceTreatment = p.layerCount > 0 && p.layers[0].family == FamilySurfaceTreatment;
    if (r.crackedArea > r.crackedAreaLimit)
        alerts << ProgramText(surfaceTreatment ? TextSurfaceTreatmentAlert : TextHeavyTrafficAlert);
    if (p.mode != ModeNewPavement) return alerts;
    const int n = std::min(p.layerCount, MaxAnalysedLayers);
    for (int i = 0; i < n - 1; ++i)
        if (r.layerStrain[i] > 5)
            alerts << ProgramTextPart(TextLayerRutAlert, 0)
                          .replace(QStringLiteral("<CAM>"), QString::number(i + 1));
    if (n > 0 && r.layerStrain[n - 1] > 1) alerts << ProgramTextPart(TextLayerRutAlert, 1);
    if (r.totalRut > r.rutLimit) alerts << ProgramText(TextRutLimitAlert);
    if (r.stabilizedModulusDrop) alerts << ProgramText(TextModulusDropAlert);
    if (r.supportDeflectionExceeded) alerts << ProgramText(TextSupportDeflectionAlert);
    return alerts;
}

}  // namespace

bool SummaryHasAlerts(const Project& p, const AnalysisResults& r) {
    if (p.mode != ModeNewPavement && p.mode != ModeReinforcement) return false;
    return !Alerts(p, r).isEmpty();
}

AnalysisSummary BuildAnalysisSummary(const Project& p, const AnalysisResults& r, bool designRun) {
    if (p.mode != ModeNewPavement && p.mode != ModeReinforcement) return {};
    const bool newPavement = p.mode == ModeNewPavement;
    AnalysisSummary summary;
    summary.alerts = Alerts(p, r);
    const bool designed = designRun && !summary.hasAlerts();

    const int titleId = newPavement ? TextNewPavementTitle : TextReinforcementTitle;
    QString s = ProgramTextPart(titleId, designed ? 1 : 0) + kEol +
                ProgramTextPart(TextSectionTitle, designed ? 1 : 0) + kEol + kEol;
    s += ProgramTextPart(TextReliability, 0) + ptbr::sprintf("%1.0f%%", {p.reliability}) + kEol;
    if (newPavement && IsSurfaceTreatmentWithoutFatigue(p)) {
        s += ProgramText(TextNoFatigue) + kEol;
    } else {
        s += ProgramText(TextCrackedAreaLine) + ptbr::sprintf("%1.1f%%", {r.crackedArea}) + kEol;
        if (r.minThicknessReached) s += ProgramText(TextMinThickness) + kEol;
        if (newPavement && r.hasStabilizedLayer) s += ProgramText(TextStabilizedNote) + kEol;
    }
    if (newPavement)
        s += ProgramText(TextRutLine)
                 .replace(QStringLiteral("<DPT>"), ptbr::sprintf("%1.1fmm", {r.totalRut})) +
             kEol;

    if (summary.hasAlerts()) s += kEol + ProgramText(TextAlertsHeading) + kEol;
    for (const QString& a : summary.alerts) s += a + kEol;
    if (designed) s += kEol + ProgramText(TextClosingNote) + kEol;

    if (!newPavement) s += OverlayDiagnosisText(p);
    summary.text = s;
    return summary;
}

QString RoadConditionOfIri(double iri) {
    if (iri < 2) return ProgramText(TextRoadConditionExcellent);
    if (iri < 2.7) return ProgramText(TextRoadConditionGood);
    if (iri < 3.5) return ProgramText(TextRoadConditionFair);
    if (iri < 5.5) return ProgramText(TextRoadConditionPoor);
    return ProgramText(TextRoadConditionVeryPoor);
}

QString OverlayDiagnosisText(const Project& p) {
    QString s = ProgramText(TextOverlayReflectionWarning);
    int existing = -1;
    bool crackRelief = false;
    for (int i = 0; i < p.layerCount; ++i) {
        if (p.layers[i].family == FamilyExistingAsphalt) {
            existing = i;
            break;
        }
        if (p.layers[i].family == FamilyCrackRelief) crackRelief = true;
    }
    // Without an existing asphalt layer there are no data of the existing pavement to show.
    if (existing < 0) return s;

    const PropertyList& props = p.layers[existing].properties;
    const double at = props.number(ParamCrackedArea);
    const double iri = props.number(ParamIri);
    const double milling = props.number(ParamMilledThickness);
    const double dc = props.number(ParamCharacteristicDeflection);
    const bool hasBelow = existing + 1 < p.layerCount;
    const double eb = hasBelow ? p.layers[existing + 1].modulus : 0;

    const bool rebuildBase = (dc > 40 && iri > 5.5) || (hasBelow && eb <= 150);

    s += ProgramText(TextOverlayExistingData);
    s += FormatText(TextOverlayCrackedArea, {at});
    if (at > 30) {
        s += ProgramText(TextOverlayCrackReflectionAdvice);
        if (crackRelief) s += ProgramText(TextOverlayCrackReliefNote);
    }
    s += FormatText(TextOverlayRoadCondition, {RoadConditionOfIri(iri), iri});
    if (iri > 3.5) {
        s += ProgramText(TextOverlayIrregularityAdvice);
        if (milling > 1) s += ProgramText(TextOverlayMillingNote);
    }
    s += FormatText(TextOverlayDeflection, {dc});
    if (rebuildBase) s += ProgramText(TextOverlayBaseNote);
    return s;
}

}  // namespace rodare
