#include "rodare/app/material_editor_controller.h"

#include "rodare/project/layer_rules.h"

#include "common/prompter.h"
#include "common/ptbr.h"
#include "rodare/analysis/damage_models.h"
#include "rodare/app/models_controller.h"
#include "rodare/report/report_texts.h"

namespace rodare {

namespace {

const QString kNumberChars = QStringLiteral("0123456789,");
const QString kBonded = QStringLiteral("Aderido");
const QString kNotBonded = QStringLiteral("Não Aderido");
constexpr int ParamModelName = 10254;  // "Modelo:", always greyed
constexpr int ExistingAsphaltCod = 140;

QString Part(int id, int k) { return ModelsTextPart(id, k); }
QString Help(int id) {
    const QString d = Part(id, 1);
    return d.isEmpty() ? Part(id, 0) : d;
}

QStringList ModulusChoices(int family, int current) {
    switch (family) {
        case FamilyAsphaltConcrete:
        case FamilyModifiedAsphalt:
        case FamilyRubberAsphalt:
            return {Part(ModulusLinear, 0)};
        case FamilySoilCement:
        case FamilyBgtc:
        case FamilyCcr:
            return {Part(ModulusSigmoidal, 0)};
        case FamilyGranular:
        case FamilyBgs:
        case FamilyLateriticSoil:
        case FamilyFineSoil:
        case FamilySubgrade:
            return {Part(ModulusLinear, 0), Part(ModulusNonLinear, 0)};
        default:
            return {Part(current, 0)};
    }
}

QString ModulusHelp(int model) {
    if (model == ModulusNonLinear) return QStringLiteral("MR = k1 x (s3)^k2 x (sd)^k3 x ( I )^k4");
    return Help(model);
}

// Block of the layer whose coefficients a model group's edits go to; -1: edits are not stored.
int BlockOfModelType(int type) {
    switch (type) {
        case ModelFatigueCcr:
        case ModelFatigueBgtc:
        case ModelFatigueSoilCement:
        case ModelFatigueCurve:
            return 0;
        case ModelPermanentDeformation:
            return 1;
        default:
            return -1;
    }
}

}  // namespace

MaterialEditorController::MaterialEditorController(MaterialsLibrary& library, int mode,
                                                   Prompter& prompter)
    : m_library(library), m_mode(mode), m_prompter(prompter) {}

LibraryStatus MaterialEditorController::open(int layerNumber, const PavementLayer& layer) {
    m_layerNumber = layerNumber;
    m_result = m_working = layer;
    m_incomingSystem = layer.system;
    m_unsaved = false;
    return reloadList();
}

LibraryStatus MaterialEditorController::reloadList() {
    m_items.clear();
    m_current = -1;
    const LibraryStatus s = m_library.listMaterials(m_working.family, m_mode, m_items);
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items[i].cod == m_working.cod()) m_current = i;
    return s;
}

QString MaterialEditorController::title() const {
    if (m_working.family == FamilySubgrade) return QStringLiteral("Propriedades do Subleito");
    return QStringLiteral("Propriedades da Camada ") + QString::number(m_layerNumber);
}

bool MaterialEditorController::takeNameEditRequest() {
    const bool r = m_nameEdit;
    m_nameEdit = false;
    return r;
}

QVector<MaterialEditorController::Row> MaterialEditorController::rows() const {
    QVector<Row> v;
    auto add = [&](Row r) {
        v.push_back(std::move(r));
        return int(v.size()) - 1;
    };
    const PavementLayer& w = m_working;
    const bool editable = isEditable();
    const int root = add({.group = true, .label = Part(w.family, 0)});
    add({.id = ParamMaterialName,
         .label = Part(ParamMaterialName, 0),
         .value = w.name(),
         .parent = root,
         .enabled = editable});

    const int params = add({.group = true, .label = QStringLiteral("Parâmetros")});
    add({.id = ParamThickness,
         .label = Part(ParamThickness, 0),
         .value = ptbr::format("%1.1f", w.thickness),
         .parent = params,
         .accepted = kNumberChars});
    add({.id = ParamPoisson,
         .label = Part(ParamPoisson, 0),
         .value = ptbr::format("%1.2f", w.poisson),
         .parent = params,
         .enabled = editable,
         .accepted = kNumberChars});
    if (w.family == FamilySubgrade) {
        add({.id = ParamContact,
             .label = Part(ParamContact, 0),
             .value = QStringLiteral("-"),
             .parent = params,
             .enabled = false});
    } else {
        add({.id = ParamContact,
             .label = Part(ParamContact, 0),
             .value = w.contact == 0 ? kNotBonded : kBonded,
             .parent = params,
             .enabled = m_mode == ModeReinforcement && w.family == FamilyExistingLayer,
             .options = {kBonded, kNotBonded}});
    }

    const int modulus = add({.group = true,
                             .label = Part(ParamModulus, 0),
                             .description = ModulusHelp(w.modulusModel)});
    add({.id = ParamModulusModel,
         .label = Part(ParamModulusModel, 0),
         .value = Part(w.modulusModel, 0),
         .parent = modulus,
         .enabled = editable,
         .options = ModulusChoices(w.family, w.modulusModel)});
    auto number = [&](int id, const char* fmt, double value) {
        add({.id = id,
             .label = Part(id, 0),
             .value = ptbr::format(fmt, value),
             .parent = modulus,
             .enabled = editable,
             .accepted = kNumberChars});
    };
    if (w.modulusModel == ModulusNonLinear) {
        number(ParamK1, "%1.2f", w.k1);
        number(ParamK2, "%1.3f", w.k2);
        number(ParamK3, "%1.3f", w.k3);
        number(ParamK4, "%1.3f", w.k4);
    } else if (w.modulusModel == ModulusSigmoidal) {
        number(ParamEi, "%1.0f", w.k1);
        number(ParamEf, "%1.0f", w.k2);
        number(ParamSigmoidA, "%1.3f", w.k3);
        number(ParamSigmoidB, "%1.3f", w.k4);
    } else {
        number(ParamModulus, "%1.0f", w.modulus);
    }

    const int props = add({.group = true, .label = QStringLiteral("Características")});
    for (int e = 1; e < ListEntries; ++e) {
        const ParamEntry& p = w.properties.entries[e];
        if (p.id == BlankParamId) break;
        const bool digits = p.id == ParamMilledThickness || p.id == ParamFieldThickness;
        add({.id = p.id,
             .label = Part(p.id, 0),
             .value = p.value,
             .description = Help(p.id),
             .parent = props,
             .enabled = editable,
             .accepted = digits ? kNumberChars : QString()});
    }

    if (w.family != FamilySurfaceTreatment) {
        for (const PerformanceModel& block : w.models) {
            if (block.modelType == ModelNone || block.modelType == 0) continue;
            const int g = add({.group = true,
                               .id = block.modelType,
                               .label = Part(block.modelType, 0),
                               .description = Help(block.modelType),
                               .modelType = block.modelType});
            add({.id = block.entries[0].id,
                 .label = Part(block.entries[0].id, 0),
                 .value = block.entries[0].value,
                 .parent = g,
                 .modelType = block.modelType,
                 .enabled = editable,
                 .options = {SwitchYes, SwitchNo}});
            if (block.entries[0].value != SwitchYes) continue;
            for (int e = 1; e < ListEntries; ++e) {
                const ParamEntry& p = block.entries[e];
                if (p.id == BlankParamId) break;
                add({.id = p.id,
                     .label = Part(p.id, 0),
                     .value = p.value,
                     .description = Help(p.id),
                     .parent = g,
                     .modelType = block.modelType,
                     .enabled = editable && p.id != ParamModelName});
            }
            if (block.modelType == ModelFatigueCurve) {
                add({.id = 11321,
                     .label = Part(11321, 0),
                     .value = QString::number(MixtureFatigueClass(block, w.modulus)),
                     .parent = g,
                     .modelType = block.modelType,
                     .enabled = false});
                add({.id = 11322,
                     .label = Part(11322, 0),
                     .value = ptbr::format("%1.2f", MixtureFatigueFactor(block)),
                     .parent = g,
                     .modelType = block.modelType,
                     .enabled = false});
            }
        }
    }
    return v;
}

void MaterialEditorController::select(int index) {
    if (index < 0 || index >= m_items.size()) return;
    if (m_unsaved && m_working.system == SystemUser) update();
    m_unsaved = false;
    const double contact = m_result.contact;
    if (m_library.loadMaterialIntoLayer(m_items[index].cod, m_working) != LibraryStatus::Ok) return;
    m_working.contact = contact;
    m_current = index;
}

bool MaterialEditorController::edit(int id, int modelType, const QString& text) {
    PavementLayer& w = m_working;
    m_unsaved = true;
    if (modelType != 0) {
        const int k = BlockOfModelType(modelType);
        if (k < 0 || w.models[k].modelType != modelType) return false;
        SetParamValue(w.models[k].entries, id, text);
        // The switch shows or hides the coefficients; the fatigue items follow k1 and k2.
        return true;
    }
    const double x = ptbr::parseNumber(text);
    bool rebuild = false;
    switch (id) {
        case ParamThickness:
            w.thickness = x;
            break;
        case ParamDensity:
            w.density = x;
            break;
        case ParamPoisson:
            w.poisson = x;
            break;
        case ParamModulus:
            w.modulus = x;
            rebuild = true;
            break;
        case ParamK1:
        case ParamEi:
        case 11531:
            w.k1 = x;
            break;
        case ParamK2:
        case ParamEf:
        case 11532:
            w.k2 = x;
            break;
        case ParamK3:
        case ParamSigmoidA:
        case 11533:
            w.k3 = x;
            break;
        case ParamK4:
        case ParamSigmoidB:
        case 11534:
            w.k4 = x;
            break;
        case 11535:
            w.work1 = x;
            break;
        case 11536:
            w.work2 = x;
            break;
        case 11537:
            w.work3 = x;
            break;
        case ParamContact:
            w.contact = text == kNotBonded ? 0 : 1;
            break;
        case ParamModulusModel:
            for (int m : {ModulusLinear, ModulusDynamic, ModulusNonLinear, ModulusSigmoidal})
                if (text == Part(m, 0)) w.modulusModel = m;
            rebuild = true;
            break;
        default:
            break;
    }
    if (w.properties.position(id) >= 0) SetParamValue(w.properties.entries, id, text);
    if (m_mode == ModeReinforcement && w.cod() == ExistingAsphaltCod &&
        (id == ParamThickness || id == ParamMilledThickness || id == ParamFieldThickness)) {
        LinkExistingAsphaltThickness(m_working, id);
        rebuild = true;
    }
    return rebuild;
}

void MaterialEditorController::save() {
    if (!canSave()) return;
    const QString name = m_working.name();
    bool exists = false;
    if (m_library.nameExists(name, m_working.family, -1, exists) != LibraryStatus::Ok) return;
    if (exists) {
        m_prompter.message(kDuplicateNameText, Prompter::Icon::Warning);
        m_nameEdit = true;
        return;
    }
    if (m_prompter.message(QStringLiteral("Salvar o Material: ") + name + QStringLiteral("?"),
                           Prompter::Icon::Question,
                           Prompter::Buttons::YesNo) != Prompter::Answer::Yes)
        return;
    if (m_library.saveNewMaterial(m_working, m_mode) != LibraryStatus::Ok) return;
    m_items.push_back({m_working.cod(), name, SystemUser});
    m_current = int(m_items.size()) - 1;
    m_unsaved = false;
}

bool MaterialEditorController::update() {
    if (!canUpdate()) return false;
    const QString name = m_working.name();
    if (m_prompter.message(QStringLiteral("Atualizar o Material: ") + name + QStringLiteral("?"),
                           Prompter::Icon::Warning,
                           Prompter::Buttons::YesNo) != Prompter::Answer::Yes)
        return false;
    bool exists = false;
    if (m_library.nameExists(name, m_working.family, m_working.cod(), exists) != LibraryStatus::Ok)
        return false;
    if (exists) {
        m_prompter.message(kDuplicateNameText, Prompter::Icon::Warning);
        m_nameEdit = true;
        return false;
    }
    if (m_library.updateMaterial(m_working, m_mode) != LibraryStatus::Ok) return false;
    if (m_current >= 0 && m_current < m_items.size()) m_items[m_current].name = name;
    m_unsaved = false;
    return true;
}

void MaterialEditorController::remove() {
    if (!canDelete() || m_current < 0 || m_current >= m_items.size()) return;
    const auto item = m_items[m_current];
    if (m_prompter.message(QStringLiteral("Excluir o Material: ") + item.name + QStringLiteral("?"),
                           Prompter::Icon::Warning,
                           Prompter::Buttons::YesNo) != Prompter::Answer::Yes)
        return;
    if (m_library.deleteMaterial(item.cod) != LibraryStatus::Ok) return;
    m_items.removeAt(m_current);
    m_unsaved = false;
    m_current = -1;
    // The first material is loaded, so the working copy never names the deleted one.
    if (!m_items.isEmpty()) select(0);
}

bool MaterialEditorController::accept() {
    if (m_working.system == SystemProjectEntry) {
        m_prompter.message(
            QStringLiteral("Antes de encerrar, Salve seu material na base de dados!"),
            Prompter::Icon::Information);
        return false;
    }
    if (m_unsaved && m_working.system == SystemUser && !update()) return false;
    m_result = m_working;
    return true;
}

bool MaterialEditorController::cancel() {
    if (m_incomingSystem == SystemProjectEntry) {
        m_prompter.message(QStringLiteral("Antes de encerrar, Salve seu material na base de "
                                          "dados, ou selecione outro da base!"),
                           Prompter::Icon::Information);
        return false;
    }
    return true;
}

}  // namespace rodare
