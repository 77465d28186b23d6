#include "rodare/project/backanalysis_import.h"
#include "rodare/project/rodare_texts.h"

#include <QFile>
#include <cmath>

#include "common/ptbr.h"
#include "records/basin_project_record.h"
#include "records/basin_texts.h"
#include "records/section_statistics.h"
#include "rodare/project/layer_rules.h"
#include "rodare/project/new_project.h"
#include "rodare/project/project_file.h"

namespace rodare {

namespace {

// The library material of an existing layer of each kind; 0 for a kind the program has none of.
int codeOfKind(records::LayerKind kind) {
    using K = records::LayerKind;
    switch (kind) {
        case K::Asphalt:
            return CodExistingLowerAsphalt;
        case K::Granular:
            return CodExistingGranular;
        case K::Stabilised:
            return CodExistingStabilized;
        case K::NaturalSoil:
            return CodExistingSoil;
        case K::Subgrade:
            return CodExistingSubgrade;
        case K::SurfaceTreatment:
            break;
    }
    return 0;
}

struct LayerValues {
    double thickness = 0, modulus = 0, poisson = 0;
};

// A zero mean with a zero deviation (the subgrade's thickness) is no dispersion.
bool tooVaried(double mean, double stdDev) {
    return stdDev > BackAnalysisMaxVariation * std::fabs(mean);
}

}  // namespace

bool BackAnalysisSection::dispersed() const {
    if (tooVaried(meanDeflection, deflectionStdDev)) return true;
    for (qsizetype k = 0; k < layers.size(); ++k) {
        const ImportedLayer& l = layers[k];
        if (tooVaried(l.thickness, thicknessStdDev.value(k)) ||
            tooVaried(l.poisson, poissonStdDev.value(k)) || tooVaried(l.modulus, l.modulusStdDev))
            return true;
    }
    return false;
}

QString BackAnalysisUnknownKindText(int layer, const QString& kind) {
    return FormatText(TextBackAnalysisUnknownKind, {kind, layer});
}

QString BackAnalysisSkippedBasinsText(const BackAnalysisSection& section) {
    if (section.skippedBasins.isEmpty()) return {};
    QString text = ProgramText(TextBackAnalysisSkippedBasins);
    for (const auto& [number, check] : section.skippedBasins)
        text += u'\n' + FormatText(TextBackAnalysisSkippedBasin,
                                   {number, check.sensor,
                                    ProgramTextPart(TextBackAnalysisDeflectionFaults,
                                                    static_cast<int>(check.fault) - 1)});
    return text;
}

BackAnalysisRead ReadBackAnalysisSection(QIODevice& device, BackAnalysisSection& out) {
    records::BasinProjectRecord file;
    switch (records::ReadBasinProjectRecord(device, file)) {
        case records::BasinFileRead::Ok:
            break;
        case records::BasinFileRead::WrongVersion:
            return BackAnalysisRead::WrongVersion;
        case records::BasinFileRead::Damaged:
            return BackAnalysisRead::Damaged;
    }
    // Every basin takes part, whatever its quality, unless its measured deflections are such
    // that nothing fitted to them is a result.
    QList<QPair<QString, records::DeflectionCheck>> skipped;
    QList<const records::BasinRecord*> basins;
    for (const records::BasinRecord& b : file.basins) {
        const records::DeflectionCheck check = b.reading.check(file.sensorCount);
        if (check.ok())
            basins << &b;
        else
            skipped << QPair<QString, records::DeflectionCheck>{b.numberText, check};
    }
    const int basinCount = static_cast<int>(basins.size());
    // Nothing to average without a basin.
    if (basinCount == 0) return BackAnalysisRead::NotHomogeneous;

    int layerCount = 0;
    QList<int> codes, bonded;
    QStringList kinds;
    std::vector<records::SectionBasin> figures;  // what the section's statistics are made of
    QList<QList<LayerValues>> values;            // per basin, per layer
    for (int j = 0; j < basinCount; ++j) {
        const records::BasinReading& reading = basins[j]->reading;
        const QList<records::StructureLayer>& structure = basins[j]->structure.layers;

        records::SectionBasin figure;
        figure.centreDeflection = reading.deflectionUm[0];
        figure.loadKgf = reading.loadKgf;

        const int count = static_cast<int>(structure.size());
        if (j == 0) {
            // A reinforcement needs an existing layer above the subgrade.
            if (count < 2 || count > BackAnalysisMaxLayers) return BackAnalysisRead::NotHomogeneous;
            layerCount = count;
        } else if (count != layerCount) {
            return BackAnalysisRead::NotHomogeneous;
        }
        QList<LayerValues> basinValues;
        for (int k = 0; k < layerCount; ++k) {
            const records::StructureLayer& layer = structure[k];
            const int b = layer.bonded() ? 1 : 0;
            if (j == 0) {
                kinds << records::LayerKindFileName(layer.kind);
                codes << codeOfKind(layer.kind);
                bonded << b;
            } else if (b != bonded[k]) {
                return BackAnalysisRead::NotHomogeneous;
            }
            // The numbers the back-analysis worked with.
            basinValues << LayerValues{layer.thickness.value(), layer.modulus.value(),
                                       layer.poisson.value()};
            figure.moduli.push_back(basinValues.last().modulus);
        }
        values << basinValues;
        figures.push_back(std::move(figure));
    }
    BackAnalysisSection s;
    s.basinCount = basinCount;
    s.skippedBasins = skipped;
    const records::SectionStatistics figured =
        records::SectionStatisticsOf(figures, BackAnalysisStandardLoad);
    s.meanDeflection = figured.deflection.mean;
    s.deflectionStdDev = figured.deflection.stdDev;
    for (int k = 0; k < layerCount; ++k) {
        std::vector<double> h, nu;
        for (const QList<LayerValues>& basin : values) {
            h.push_back(basin[k].thickness);
            nu.push_back(basin[k].poisson);
        }
        const records::SampleStatistics hm = records::SampleStatisticsOf(h),
                                        nm = records::SampleStatisticsOf(nu);
        const records::SampleStatistics& em = figured.moduli[static_cast<size_t>(k)];
        ImportedLayer l;
        l.minModulus = em.min;
        l.maxModulus = em.max;
        const bool first = k == 0, last = k == layerCount - 1;
        l.libraryCode = first ? CodExistingLowerAsphalt : last ? CodExistingSubgrade : codes[k];
        if (l.libraryCode == 0) {
            l.libraryCode = CodExistingLowerAsphalt;
            s.unknownKinds << QPair<int, QString>{k + 1, kinds[k]};
        }
        l.thickness = hm.mean;
        l.modulus = em.mean;
        l.poisson = nm.mean;
        l.bonded = bonded[k];
        l.modulusStdDev = em.stdDev;
        l.characteristicDeflection = figured.characteristicDeflection;
        s.layers << l;
        s.thicknessStdDev << hm.stdDev;
        s.poissonStdDev << nm.stdDev;
    }
    out = std::move(s);
    return BackAnalysisRead::Ok;
}

bool ReadBackAnalysisStatistics(const QString& path, Prompter& prompter, BackAnalysisSection& out) {
    using P = Prompter;
    QString clean = path;
    clean.remove(u'"');
    QFile file(clean);
    if (!file.open(QIODevice::ReadOnly)) {
        prompter.message(ProgramText(TextFileOpenError), P::Icon::Error);
        return false;
    }
    BackAnalysisSection s;
    switch (ReadBackAnalysisSection(file, s)) {
        case BackAnalysisRead::Ok:
            break;
        case BackAnalysisRead::WrongVersion:
            prompter.message(ProgramText(TextBackAnalysisWrongVersion), P::Icon::Warning);
            return false;
        case BackAnalysisRead::Damaged:
            // The design program's own words for a file it cannot make sense of.
            prompter.message(ProgramText(TextBadProjectFile), P::Icon::Warning);
            return false;
        case BackAnalysisRead::NotHomogeneous:
            prompter.message(ProgramText(TextBackAnalysisNotHomogeneous), P::Icon::Warning);
            return false;
    }
    if (const QString left = BackAnalysisSkippedBasinsText(s); !left.isEmpty())
        prompter.message(left, P::Icon::Warning);
    if (s.dispersed() &&
        prompter.message(ProgramText(TextBackAnalysisDispersion), P::Icon::Warning,
                         P::Buttons::YesNo, ProgramText(TextWarningCaption)) == P::Answer::No) {
        prompter.message(ProgramText(TextBackAnalysisNotHomogeneous), P::Icon::Warning);
        return false;
    }
    for (const auto& [layer, kind] : s.unknownKinds)
        prompter.message(BackAnalysisUnknownKindText(layer, kind), P::Icon::Warning);
    out = std::move(s);
    return true;
}

BackAnalysisImport BuildReinforcementFromBackAnalysis(Project& project,
                                                      const BackAnalysisSection& section,
                                                      MaterialsLibrary& library,
                                                      Prompter& prompter) {
    const QList<ImportedLayer>& in = section.layers;
    const qsizetype count = in.size();
    if (count < 1 || count + 1 > LayerSlots) {
        prompter.message(ProgramText(TextBackAnalysisNotHomogeneous), Prompter::Icon::Warning);
        return BackAnalysisImport::Refused;
    }
    // An interface is bonded exactly when both layers are asphalt layers.
    for (qsizetype k = 0; k + 1 < count; ++k) {
        const bool asphaltPair = in[k].libraryCode == CodExistingLowerAsphalt &&
                                 in[k + 1].libraryCode == CodExistingLowerAsphalt;
        if ((in[k].bonded == 1) != asphaltPair) {
            prompter.message(ProgramText(TextBackAnalysisBonding), Prompter::Icon::Warning);
            return BackAnalysisImport::Refused;
        }
    }

    Project p = project;
    const auto load = [&](int cod, PavementLayer& layer) {
        ClearLayerSlot(layer);
        return library.loadMaterialIntoLayer(cod, layer);
    };
    if (load(CodAsphaltConcrete, p.layers[0]) == LibraryStatus::Fatal)
        return BackAnalysisImport::LibraryFatal;
    for (qsizetype k = 0; k < count; ++k) {
        const ImportedLayer& l = in[k];
        PavementLayer& slot = p.layers[static_cast<size_t>(k + 1)];
        if (load(k == 0 ? CodExistingAsphalt : l.libraryCode, slot) == LibraryStatus::Fatal)
            return BackAnalysisImport::LibraryFatal;
        slot.contact = l.bonded;
        slot.thickness = l.thickness;
        slot.modulus = l.modulus;
        slot.poisson = l.poisson;
        ParamEntries& e = slot.properties.entries;
        SetParamValue(e, ParamModulusMin, ptbr::format("%1.0f", l.minModulus));
        SetParamValue(e, ParamModulusMax, ptbr::format("%1.0f", l.maxModulus));
        SetParamValue(e, ParamModulusStdDev, ptbr::format("%1.0f", l.modulusStdDev));
        // A zero mean modulus has no meaningful variation; 0 rather than an infinite text.
        const double cv = records::CoefficientOfVariation(l.modulusStdDev, l.modulus) * 100;
        SetParamValue(e, ParamModulusCv, ptbr::format("%1.1f", cv));
        if (k == 0) {
            SetParamValue(e, ParamFieldThickness, ptbr::format("%1.1f", l.thickness));
            SetParamValue(e, ParamMilledThickness, ptbr::format("%1.1f", 0.0));
            SetParamValue(e, ParamCharacteristicDeflection,
                          ptbr::format("%1.0f", l.characteristicDeflection / 10));
        }
    }
    // Slots the reset had filled below the new structure.
    for (qsizetype s = count + 1; s < ClearedSlots; ++s) ClearLayerSlot(p, static_cast<int>(s));
    p.layerCount = static_cast<int>(count + 1);
    ApplyLayerTableRules(p);
    project = std::move(p);
    return BackAnalysisImport::Imported;
}

BackAnalysisImport ImportBackAnalysis(Project& project, MaterialsLibrary& library,
                                      const UserIdentity& identity, Prompter& prompter,
                                      const QString& path) {
    if (ResetForNewProject(project, ModeReinforcement, library, identity) == LibraryStatus::Fatal)
        return BackAnalysisImport::LibraryFatal;
    const QString chosen =
        path.isEmpty() ? prompter.openFileName(ProgramText(TextBackAnalysisFilter),
                                               QStringLiteral("bac"), QStringLiteral("*.bac"))
                       : path;
    if (chosen.isEmpty()) return BackAnalysisImport::Cancelled;
    BackAnalysisSection section;
    if (!ReadBackAnalysisStatistics(chosen, prompter, section)) return BackAnalysisImport::Refused;
    return BuildReinforcementFromBackAnalysis(project, section, library, prompter);
}

}  // namespace rodare
