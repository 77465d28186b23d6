#include "rodare/app/models_controller.h"

#include "rodare/project/rodare_texts.h"

namespace rodare {

namespace {

// Label and description of a text ("label|description"; a text without "|" serves as both).
QString Label(int id) { return TextLabel(id); }
QString Description(int id) { return TextHelp(id); }

// The shown value of a calibration item: looked up by id, "0" when the list lacks it.
QString CalibrationValue(const AnalysisParameters& p, int id) {
    return ParamPosition(p.entries, id) < 0 ? QStringLiteral("0") : p.value(id);
}

bool HasNoModels(int family) {
    return family == FamilySurfaceTreatment || family == FamilyCrackRelief;
}

}  // namespace

ModelsController::ModelsController(AnalysisParameters& parameters) : m_parameters(parameters) {}

QVector<ModelsController::TreeItem> ModelsController::treeItems() const {
    QVector<TreeItem> items{{ProgramText(TextCalibrationRoot), CalibrationView}};
    if (!m_project) return items;
    const int n = std::min(m_project->layerCount, MaxLayers);
    for (int a = 0; a < n; ++a)
        items.push_back({QStringLiteral("%1 - %2").arg(a + 1).arg(
                             ProgramTextPart(m_project->layer(a).family, 0)),
                         a});
    return items;
}

QVector<ModelsController::ViewItem> ModelsController::view(int viewData) const {
    QVector<ViewItem> v;
    auto add = [&](ViewItem item) {
        v.push_back(std::move(item));
        return int(v.size()) - 1;
    };
    if (viewData == CalibrationView) {
        const int fatigue = add({.group = true,
                                 .label = ProgramText(TextFatigueCalibration),
                                 .description = Description(ParamCalibrationChoice)});
        for (int id : {ParamCalibrationChoice, ParamCalibrationA, ParamCalibrationB,
                       ParamErrorCurveA, ParamErrorCurveB})
            add({.id = id,
                 .label = Label(id),
                 .value = CalibrationValue(m_parameters, id),
                 .description = Description(id),
                 .parent = fatigue,
                 // The choice is a word ("GERAL"); the coefficients are numbers.
                 .number = id != ParamCalibrationChoice});
        const int rut = add({.group = true, .label = ProgramText(TextRutCalibration)});
        add({.id = TextTransferFunction,
             .label = Label(TextTransferFunction),
             .value = QStringLiteral("1,0"),
             .description = Description(TextTransferFunction),
             .parent = rut,
             .number = true});
        // The item always opens at the default, whatever the list holds (see the test).
        add({.id = ParamRutCv,
             .label = Label(ParamRutCv),
             .value = QStringLiteral("50,0"),
             .description = Description(ParamRutCv),
             .parent = rut,
             .number = true});
        return v;
    }
    if (!m_project || viewData < 0 || viewData >= std::min(m_project->layerCount, MaxLayers))
        return v;
    const PavementLayer& layer = m_project->layer(viewData);
    const QString title = treeItems()[viewData + 1].text;
    const int top =
        add({.group = true, .label = title, .description = title, .data = -1, .readOnly = true});
    for (int k = 0; k < 2; ++k) {
        const PerformanceModel& block = layer.models[k];
        if (block.modelType == ModelNone || layer.family == FamilySurfaceTreatment) continue;
        const int sub = add({.group = true,
                             .id = block.modelType,
                             .label = Label(block.modelType),
                             .description = Description(block.modelType),
                             .parent = top,
                             .data = k});
        const ParamEntry& sw = block.entries[0];
        add({.id = sw.id,
             .label = ProgramTextPart(sw.id, 0),
             .value = sw.value,
             .description = ProgramTextPart(sw.id, 0),
             .parent = sub,
             .data = k,
             .options = {SwitchYes, SwitchNo}});
        if (sw.value != SwitchYes) continue;
        for (int e = 1; e < ListEntries; ++e) {
            const ParamEntry& entry = block.entries[e];
            if (entry.id == BlankParamId) break;
            add({.id = entry.id,
                 .label = ProgramTextPart(entry.id, 0),
                 .value = entry.value,
                 .description = ProgramTextPart(entry.id, 0),
                 .parent = sub,
                 .data = k,
                 .readOnly = true});
        }
    }
    if (HasNoModels(layer.family))
        add({.group = true,
             .label = Label(ModelNone),
             .description = Description(ModelNone),
             .parent = top,
             .data = -1});
    return v;
}

ModelsController::EditResult ModelsController::edit(int viewData, int block, int id,
                                                    const QString& text) {
    if (viewData == CalibrationView) {
        // 11552 is not in the list, so its edits change nothing.
        return {m_parameters.set(id, text), false};
    }
    if (!m_project || viewData < 0 || viewData >= std::min(m_project->layerCount, MaxLayers) ||
        block < 0 || block > 1)
        return {};
    PerformanceModel& model = m_project->layer(viewData).models[block];
    // Only the switch is offered for editing; a coefficient reaching here is refused so the
    // "for reference only" promise holds.
    if (id != ParamUseInDesign || model.entries[0].id != ParamUseInDesign) return {};
    if (text != SwitchYes && text != SwitchNo) return {};
    if (model.entries[0].value == text) return {};
    model.entries[0].value = text;
    return {true, true};
}

int ModelsController::pictureFor(int viewData, int block, bool somethingSelected) const {
    if (viewData == CalibrationView) return somethingSelected ? PictureCalibration : 0;
    if (!somethingSelected || block < 0 || block > 1 || !m_project || viewData < 0 ||
        viewData >= std::min(m_project->layerCount, MaxLayers))
        return 0;
    const PerformanceModel& model = m_project->layer(viewData).models[block];
    if (model.entries[0].value == SwitchNo) return 0;
    switch (model.modelType) {
        case ModelFatigueCurve:
            return ModelAsphaltFatigue;
        case ModelFatigueCcr:
        case ModelFatigueBgtc:
        case ModelFatigueSoilCement:
            return ModelFatigueBgtc;
        default:
            return model.modelType;
    }
}

QString ModelsController::equationText(int picture) {
    switch (picture) {
        case PictureCalibration:
            return QStringLiteral(
                "<p>S = A &times; D<sub>médio</sub><sup>B</sup> &nbsp;&nbsp; "
                "x = N<sub>acum</sub> &times; S / 10<sup>10</sup></p>"
                "<p>AT<sub>0</sub> = 100 &times; (e<sup>&minus;((1 &minus; x)/0,75)<sup>5</sup>"
                "</sup> &minus; e<sup>&minus;c</sup>) / (1 &minus; e<sup>&minus;c</sup>), "
                "c = (1/0,75)<sup>5</sup></p>"
                "<p>AT = AT<sub>0</sub> + z &times; a &times; (AT<sub>0</sub>/100)<sup>b</sup>"
                "</p>");
        case ModelAsphaltFatigue:
            return QStringLiteral(
                "<p>N = k<sub>1</sub> &times; |&epsilon;<sub>t</sub>|<sup>k<sub>2</sub></sup>"
                "</p>");
        case ModelFatigueBgtc:
            return QStringLiteral(
                "<p>N = 10<sup>(k<sub>1</sub> + k<sub>2</sub> &times; SR)</sup>, &nbsp; "
                "SR = &sigma;<sub>t</sub> / RT</p>");
        case ModelPermanentDeformation:
            return QStringLiteral(
                "<p>&epsilon;<sub>p</sub> = &psi;<sub>1</sub> &times; "
                "(&sigma;<sub>3</sub>/&rho;<sub>0</sub>)<sup>&psi;<sub>2</sub></sup> &times; "
                "(&sigma;<sub>d</sub>/&rho;<sub>0</sub>)<sup>&psi;<sub>3</sub></sup> &times; "
                "N<sup>&psi;<sub>4</sub></sup>, &nbsp; &rho;<sub>0</sub> = 0,1 MPa</p>");
        default:
            // No equation is known for the other model types: their name stands in.
            return picture ? QStringLiteral("<p>%1</p>")
                                 .arg(ProgramTextPart(picture, 0).toHtmlEscaped())
                           : QString();
    }
}

}  // namespace rodare
