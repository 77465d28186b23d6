#include "rodare/project/layer_parameters.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "common/ptbr.h"
#include "rodare/project/layer_rules.h"
#include "rodare/project/rodare_texts.h"

namespace rodare {

namespace {

constexpr int kModelChoices[] = {ModulusLinear, ModulusDynamic, ModulusNonLinear, ModulusSigmoidal};

// The property and model entries that hold a quantity: density, optimum moisture, CBR, degree of
// compaction, cement content, compressive strength, penetration, Ao, VTSo, voids, binder content,
// RBV, passing the four sieves, additive content, expansion, Los Angeles abrasion, tensile
// strength, the survey values of an existing layer, MCT c' and e', flow number, the modulus
// spread, the regression coefficients (k1 to k5, c1, c2) and the fatigue curve's. The others are
// words: description, compaction energy, MCT group, grading, binder, additives, stabilizer,
// standard, test, laboratory.
constexpr int kNumberEntries[] = {11265, 11266, 11267, 11269, 11272, 11273, 11275, 11276, 11277,
                                  11278, 11279, 11280, 11281, 11282, 11283, 11284, 11286, 11290,
                                  11291, 11294, 11303, 11304, 11305, 11306, 11307, 11308, 11310,
                                  11311, 11320, 11538, 11539, 11540, 11541, 11553, 11554, 11555,
                                  11556, 11557, 11558, 11559, 12001, 12002, 12003};

}  // namespace

bool SetLayerNumber(PavementLayer& l, int id, double v) {
    switch (id) {
        case ParamThickness:
            l.thickness = v;
            return true;
        case ParamDensity:
            l.density = v;
            return true;
        case ParamContact:
            l.contact = v;
            return true;
        case ParamPoisson:
            l.poisson = v;
            return true;
        case ParamModulus:
            l.modulus = v;
            return true;
        case ParamK1:
        case ParamEi:
        case 11531:
            l.k1 = v;
            return true;
        case ParamK2:
        case ParamEf:
        case 11532:
            l.k2 = v;
            return true;
        case ParamK3:
        case ParamSigmoidA:
        case 11533:
            l.k3 = v;
            return true;
        case ParamK4:
        case ParamSigmoidB:
        case 11534:
            l.k4 = v;
            return true;
        case 11535:
            l.work1 = v;
            return true;
        case 11536:
            l.work2 = v;
            return true;
        case 11537:
            l.work3 = v;
            return true;
        case ParamModulusModel:
            l.modulusModel = int(v);
            return true;
        default:
            return false;
    }
}

bool IsNumberEntry(int id) {
    return std::ranges::find(kNumberEntries, id) != std::end(kNumberEntries);
}

int StoringBlockOfModelType(int modelType) {
    switch (modelType) {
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

QStringList ModulusModelChoices(int family, int currentModel) {
    switch (family) {
        case FamilyAsphaltConcrete:
        case FamilyModifiedAsphalt:
        case FamilyRubberAsphalt:
            return {TextLabel(ModulusLinear)};
        case FamilySoilCement:
        case FamilyBgtc:
        case FamilyCcr:
            return {TextLabel(ModulusSigmoidal)};
        case FamilyGranular:
        case FamilyBgs:
        case FamilyLateriticSoil:
        case FamilyFineSoil:
        case FamilySubgrade:
            return {TextLabel(ModulusLinear), TextLabel(ModulusNonLinear)};
        default:
            return {TextLabel(currentModel)};
    }
}

double MixtureFatigueFactor(double k1, double k2) {
    if (k1 == 0) return 0;
    const double n1 = k1 * std::pow(0.0001, k2);
    const double n2 = k1 * std::pow(0.00025, k2);
    const double ffm =
        (std::log10(0.00025) - std::log10(0.0001)) * (std::log10(n1) + std::log10(n2)) / 2;
    return ffm < 0 ? 0 : ffm;
}

double MixtureFatigueFactor(const PerformanceModel& b) {
    return MixtureFatigueFactor(b.number(ParamFatigueK1), b.number(ParamFatigueK2));
}

int MixtureFatigueClass(double k1, double k2, double mr) {
    if (k1 == 0) return 0;
    const double ffm = MixtureFatigueFactor(k1, k2);
    if (ffm < 74.58 * std::pow(mr, -0.5261)) return 0;
    if (ffm < 31.31 * std::pow(mr, -0.4108)) return 1;
    if (ffm < 15.37 * std::pow(mr, -0.3165)) return 2;
    if (ffm < 6.77 * std::pow(mr, -0.207)) return 3;
    return 4;
}

int MixtureFatigueClass(const PerformanceModel& b, double mr) {
    return MixtureFatigueClass(b.number(ParamFatigueK1), b.number(ParamFatigueK2), mr);
}

PropertyRows LayerRows(const PavementLayer& w, int mode) {
    PropertyRows v;
    auto add = [&](PropertyRow r) {
        v.push_back(std::move(r));
        return int(v.size()) - 1;
    };
    const bool editable = w.system != SystemLibrary;
    const int root = add({.group = true, .label = TextLabel(w.family)});
    add({.id = ParamMaterialName,
         .label = TextLabel(ParamMaterialName),
         .value = w.name(),
         .parent = root,
         .enabled = editable});

    const int params = add({.group = true, .label = QStringLiteral("Parâmetros")});
    add({.id = ParamThickness,
         .label = TextLabel(ParamThickness),
         .value = ptbr::format("%1.1f", w.thickness),
         .parent = params,
         .number = true});
    add({.id = ParamPoisson,
         .label = TextLabel(ParamPoisson),
         .value = ptbr::format("%1.2f", w.poisson),
         .parent = params,
         .enabled = editable,
         .number = true});
    if (w.family == FamilySubgrade || w.family == FamilyExistingSubgrade) {
        // A subgrade has no layer below to be bonded to.
        add({.id = ParamContact,
             .label = TextLabel(ParamContact),
             .value = QStringLiteral("-"),
             .parent = params,
             .enabled = false});
    } else {
        add({.id = ParamContact,
             .label = TextLabel(ParamContact),
             .value = w.contact == 0 ? NotBondedText : BondedText,
             .parent = params,
             .enabled = mode == ModeReinforcement && w.family == FamilyExistingLayer,
             .options = {BondedText, NotBondedText}});
    }

    const int modulus = add(
        {.group = true, .label = TextLabel(ParamModulus), .description = TextHelp(w.modulusModel)});
    add({.id = ParamModulusModel,
         .label = TextLabel(ParamModulusModel),
         .value = TextLabel(w.modulusModel),
         .parent = modulus,
         .enabled = editable,
         .options = ModulusModelChoices(w.family, w.modulusModel)});
    auto number = [&](int id, const char* fmt, double value) {
        add({.id = id,
             .label = TextLabel(id),
             .value = ptbr::format(fmt, value),
             .parent = modulus,
             .enabled = editable,
             .number = true});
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
        // A cleared slot's entries have id 0: nothing after them either.
        if (p.id == BlankParamId || p.id == 0) break;
        add({.id = p.id,
             .label = TextLabel(p.id),
             .value = p.value,
             .description = TextHelp(p.id),
             .parent = props,
             .enabled = editable,
             .number = IsNumberEntry(p.id)});
    }

    if (w.family == FamilySurfaceTreatment) return v;
    for (const PerformanceModel& block : w.models) {
        if (block.modelType == ModelNone || block.modelType == 0) continue;
        const int g = add({.group = true,
                           .id = block.modelType,
                           .label = TextLabel(block.modelType),
                           .description = TextHelp(block.modelType),
                           .data = block.modelType});
        add({.id = block.entries[0].id,
             .label = TextLabel(block.entries[0].id),
             .value = block.entries[0].value,
             .parent = g,
             .data = block.modelType,
             .enabled = editable,
             .options = {SwitchYes, SwitchNo}});
        if (block.entries[0].value != SwitchYes) continue;
        for (int e = 1; e < ListEntries; ++e) {
            const ParamEntry& p = block.entries[e];
            if (p.id == BlankParamId || p.id == 0) break;
            add({.id = p.id,
                 .label = TextLabel(p.id),
                 .value = p.value,
                 .description = TextHelp(p.id),
                 .parent = g,
                 .data = block.modelType,
                 .enabled = editable && p.id != TextModelName,
                 .number = IsNumberEntry(p.id)});
        }
        if (block.modelType == ModelFatigueCurve) {
            add({.id = TextFatigueClass,
                 .label = TextLabel(TextFatigueClass),
                 .value = QString::number(MixtureFatigueClass(block, w.modulus)),
                 .parent = g,
                 .data = block.modelType,
                 .enabled = false});
            add({.id = TextFatigueFactor,
                 .label = TextLabel(TextFatigueFactor),
                 .value = ptbr::format("%1.2f", MixtureFatigueFactor(block)),
                 .parent = g,
                 .data = block.modelType,
                 .enabled = false});
        }
    }
    return v;
}

bool StoreLayerRowValue(PavementLayer& w, int mode, int modelType, int id, const QString& text) {
    if (modelType != 0) {
        const int k = StoringBlockOfModelType(modelType);
        if (k < 0 || w.models[k].modelType != modelType) return false;
        SetParamValue(w.models[k].entries, id, text);
        // The switch shows or hides the coefficients; the fatigue items follow k1 and k2.
        return true;
    }
    bool rebuild = false;
    switch (id) {
        case ParamContact:
            w.contact = text == NotBondedText ? 0 : 1;
            break;
        case ParamModulusModel:
            for (int m : kModelChoices)
                if (text == TextLabel(m)) w.modulusModel = m;
            rebuild = true;
            break;
        default:
            // The fatigue class follows the modulus.
            rebuild = SetLayerNumber(w, id, ptbr::parseNumber(text)) && id == ParamModulus;
            break;
    }
    if (w.properties.position(id) >= 0) SetParamValue(w.properties.entries, id, text);
    if (mode == ModeReinforcement && w.cod() == CodExistingAsphalt &&
        (id == ParamThickness || id == ParamMilledThickness || id == ParamFieldThickness)) {
        LinkExistingAsphaltThickness(w, id);
        rebuild = true;
    }
    return rebuild;
}

}  // namespace rodare
