#include "rodare/analysis/validate_project.h"

#include <cmath>

#include "common/ptbr.h"
#include "engine/engineering_rules.h"
#include "rodare/project/layer_parameters.h"
#include "rodare/project/rodare_texts.h"

namespace rodare {

namespace {

bool IsStabilized(int f) { return f == FamilySoilCement || f == FamilyBgtc || f == FamilyCcr; }
bool IsAsphaltConcrete(int f) {
    return f == FamilyAsphaltConcrete || f == FamilyModifiedAsphalt || f == FamilyRubberAsphalt;
}

struct Range {
    double min, max;
};

// Thickness range of a family; false when the family is not checked.
bool ThicknessRange(int family, Range& r) {
    switch (family) {
        case FamilyAsphaltConcrete:
        case FamilyModifiedAsphalt:
        case FamilyRubberAsphalt:
            r = {5, 15};
            return true;
        case FamilySma:
            r = {3, 5};
            return true;
        case FamilySurfaceTreatment:
        case FamilyCrackRelief:
            r = {1.5, 3};
            return true;
        case FamilySoilCement:
        case FamilyBgtc:
        case FamilyCcr:
            r = {15, 30};
            return true;
        case FamilyGranular:
        case FamilyFineSoil:
            r = {15, 40};
            return true;
        case FamilyExistingAsphalt:
            r = {0, 50};
            return true;
        case FamilyExistingLayer:
            // Measured, not designed: only the calculation's limit bounds it from above.
            r = {5, rules::LayerMaxThicknessCm};
            return true;
        default:
            return false;
    }
}

class Lines {
  public:
    void add(int layerNumber, int textId) { add(layerNumber, ProgramText(textId)); }
    void add(int layerNumber, const QString& text) {
        lines << FormatText(TextProblemLine, {layerNumber, text});
    }
    // A value the analysis cannot compute with, named by its label.
    void outOfRange(int layerNumber, int labelId, const QString& value) {
        add(layerNumber, FormatText(TextValueOutOfRangeIn, {TextLabel(labelId), value}));
    }
    void thickness(int layerNumber, double h, Range r) {
        if (h >= r.min && h <= r.max) return;
        QString text = ProgramText(TextThicknessLimits);
        text.replace(QStringLiteral("!ESP1"), ptbr::format("%1.1f", r.min));
        text.replace(QStringLiteral("!ESP2"), ptbr::format("%1.1f", r.max));
        add(layerNumber, text);
    }
    QStringList lines;
};

// Numbers that would make a prediction infinite or undefined and that the range checks do not
// catch: the model coefficients of the layer's modulus model, its thickness where no range
// applies, and texts read as numbers (a text too large for a double reads as infinite), each
// once; and a fatigue curve whose lives at the reference strains overflow.
void NonFiniteInputs(const PavementLayer& L, int number, bool thicknessRanged, bool densityRanged,
                     Lines& out) {
    const auto value = [&](double v, int id) {
        if (!std::isfinite(v)) out.outOfRange(number, id, ptbr::format("%g", v));
    };
    if (!thicknessRanged) value(L.thickness, ParamThickness);
    if (L.modulusModel == ModulusNonLinear) {
        value(L.k1, ParamK1);
        value(L.k2, ParamK2);
        value(L.k3, ParamK3);
        value(L.k4, ParamK4);
    }
    if (L.modulusModel == ModulusSigmoidal) {
        value(L.k3, ParamSigmoidA);
        value(L.k4, ParamSigmoidB);
    }
    const auto entry = [&](const ParamEntry& e) {
        if (e.id == ParamMaterialName || (densityRanged && e.id == ParamDensity)) return;
        if (!std::isfinite(ptbr::parseNumber(e.value))) out.outOfRange(number, e.id, e.value);
    };
    for (const ParamEntry& e : L.properties.entries) entry(e);
    for (const PerformanceModel& m : L.models)
        for (const ParamEntry& e : m.entries) entry(e);
    const PerformanceModel& b0 = L.models[0];
    const double k1 = b0.number(ParamFatigueK1), k2 = b0.number(ParamFatigueK2);
    if (b0.modelType == ModelFatigueCurve && std::isfinite(k1) && std::isfinite(k2) &&
        !std::isfinite(MixtureFatigueFactor(b0)))
        out.add(number, FormatText(TextFatigueLifeNotFinite,
                                   {TextLabel(ParamFatigueK1), b0.value(ParamFatigueK1),
                                    TextLabel(ParamFatigueK2), b0.value(ParamFatigueK2)}));
}

}  // namespace

ProjectCheck CheckProject(const Project& p) {
    ProjectCheck check;
    Lines out;
    const bool newPavement = p.mode == ModeNewPavement;
    const int n = p.layerCount;
    for (int i = 0; i < n; ++i) {
        const PavementLayer& L = p.layers[i];
        const int number = i + 1;
        // Each check is written as "not inside", so a NaN from a typed or read value fails it.
        if (L.modulusModel == ModulusLinear && !(L.modulus > 0 && L.modulus <= 30000))
            out.add(number, TextCheckModulus);
        if (L.modulusModel == ModulusSigmoidal &&
            !(L.k1 > 0 && L.k1 <= 30000 && L.k2 > 0 && L.k1 >= L.k2))
            out.add(number, TextCheckModulus);
        if (L.modulusModel == ModulusNonLinear && !(L.k1 > 0)) out.add(number, TextCheckModulus);
        // 4 itself taken, where the stress tool refuses it: the hand-over checks that again.
        if (newPavement && !(L.density > 0 && L.density <= rules::DensityMaxGPerCm3))
            out.add(number, TextCheckDensity);

        Range r;
        const bool onStabilized = i + 1 < n && IsStabilized(p.layers[i + 1].family);
        const bool granular = L.family == FamilyGranular || L.family == FamilyFineSoil;
        const bool thicknessRanged = ThicknessRange(L.family, r) && !(granular && onStabilized);
        if (thicknessRanged) out.thickness(number, L.thickness, r);
        if (IsStabilized(L.family)) {
            check.hasStabilizedLayer = true;
            if (i > 0 && p.layers[i - 1].family == FamilyGranular)
                out.thickness(i, p.layers[i - 1].thickness, {10, 15});
        }
        if (L.family == FamilyExistingAsphalt) {
            if (!(L.properties.number(ParamCrackedArea) > 0 && L.properties.number(ParamIri) > 0 &&
                  L.properties.number(ParamCharacteristicDeflection) > 0))
                out.add(number, TextExistingPavementData);
            if (L.thickness == 0) check.zeroThicknessLayers.push_back(i);
        }

        const PerformanceModel& b0 = L.models[0];
        if (b0.modelType == ModelFatigueCurve &&
            !(b0.number(ParamFatigueK1) > 0 && b0.number(ParamFatigueK2) < 0))
            out.add(number, TextFatigueModelProblem);
        if ((b0.modelType == ModelFatigueCcr || b0.modelType == ModelFatigueBgtc ||
             b0.modelType == ModelFatigueSoilCement) &&
            !(b0.number(ParamCoefK1) > 0 && b0.number(ParamCoefK2) < 0))
            out.add(number, TextFatigueModelProblem);
        const PerformanceModel& b1 = L.models[1];
        if (b1.modelType == ModelPermanentDeformation && !(b1.number(ParamCoefK1) > 0))
            out.add(number, TextRutModelProblem);
        // The range of the design materials, wider than the stress tool's calculation limit:
        // the hand-over to the stress tool checks its own bounds again and names them.
        if (!(L.poisson >= rules::PoissonMin && L.poisson < rules::PoissonDesignMax))
            out.add(number, TextCheckPoisson);
        if (IsStabilized(L.family)) {
            if (!(L.properties.number(ParamTensileStrength) > 0))
                out.add(number, TextCheckTensileStrength);
            if (i > 0 && (p.layers[i - 1].family == FamilyFineSoil ||
                          p.layers[i - 1].family == FamilySurfaceTreatment))
                out.add(i, TextNotAllowedOnStabilized);
        }
        if (i > 0 && L.family == FamilyCrackRelief && !IsAsphaltConcrete(p.layers[i - 1].family))
            out.add(i, TextNotAllowedOnCrackRelief);
        if (newPavement && i < n - 1 && L.family == FamilyCrackRelief &&
            !IsStabilized(p.layers[i + 1].family))
            out.add(i + 1, TextCrackReliefWithoutStabilized);
        NonFiniteInputs(L, number, thicknessRanged, newPavement, out);
    }
    const int top = n > 0 ? p.layers[0].family : 0;
    const int second = n > 1 ? p.layers[1].family : 0;
    if (newPavement && top == FamilySma && !IsAsphaltConcrete(second)) out.add(1, TextSmaOnAsphalt);
    if (top == FamilySurfaceTreatment && p.traffic.nTotal > 1e6 && !IsAsphaltConcrete(second))
        out.add(1, TextSurfaceTreatmentTraffic);
    if (!(p.traffic.nTotal <= 1e10)) out.add(1, TextTrafficAboveLimit);
    // A file or an imported section can bring more layers than the results hold; analysing only
    // the first eight would drop the subgrade from the rut without a word.
    if (p.layerCount > MaxAnalysedLayers)
        out.add(p.layerCount, FormatText(TextTooManyLayers, {MaxAnalysedLayers}));
    check.problems = out.lines;
    return check;
}

void ApplyProjectCheck(const ProjectCheck& check, Project& project, AnalysisResults& results) {
    results.hasStabilizedLayer = check.hasStabilizedLayer;
    for (const int slot : check.zeroThicknessLayers)
        project.layers[slot].thickness = ZeroThicknessStandIn;
}

bool ValidateProject(Project& project, AnalysisResults& results, Prompter& prompter) {
    const ProjectCheck check = CheckProject(project);
    ApplyProjectCheck(check, project, results);
    if (check.passed()) return true;
    prompter.message(ProgramText(TextDataProblems) + check.problems.join(QString()),
                     Prompter::Icon::Error, Prompter::Buttons::Ok, {});
    return false;
}

}  // namespace rodare
