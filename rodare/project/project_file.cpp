#include "rodare/project/project_file.h"
#include "rodare/project/rodare_texts.h"

#include <QFile>
#include <cmath>
#include <iterator>
#include <span>
#include <utility>

#include "common/archive.h"
#include "common/ptbr.h"
#include "common/save_file.h"
#include "rodare/project/layer_rules.h"

namespace rodare {
namespace {

void writeEntries(ArchiveWriter& w, const ParamEntries& entries) {
    for (const ParamEntry& e : entries) {
        w.writeInt32(e.id);
        w.writeString(e.value);
    }
}

void writeLayer(ArchiveWriter& w, const PavementLayer& l) {
    w.writeInt32(l.family);
    w.writeInt32(l.system);
    w.writeDouble(l.thickness);
    w.writeInt32(l.modulusModel);
    w.writeDouble(l.modulus);
    w.writeDouble(l.poisson);
    w.writeDouble(l.contact);
    w.writeDouble(l.k1);
    w.writeDouble(l.k2);
    w.writeDouble(l.k3);
    w.writeDouble(l.k4);
    w.writeInt32(l.properties.cod);
    writeEntries(w, l.properties.entries);
    for (const PerformanceModel& m : l.models) {
        w.writeInt32(m.modelType);
        writeEntries(w, m.entries);
    }
}

void readEntries(ArchiveReader& r, ParamEntries& entries) {
    for (ParamEntry& e : entries) {
        e.id = r.readInt32();
        e.value = r.readString();
    }
}

PavementLayer readLayer(ArchiveReader& r) {
    PavementLayer l;
    l.family = r.readInt32();
    l.system = r.readInt32();
    l.thickness = r.readDouble();
    l.modulusModel = r.readInt32();
    l.modulus = r.readDouble();
    l.poisson = r.readDouble();
    l.contact = r.readDouble();
    l.k1 = r.readDouble();
    l.k2 = r.readDouble();
    l.k3 = r.readDouble();
    l.k4 = r.readDouble();
    l.properties.cod = r.readInt32();
    readEntries(r, l.properties.entries);
    for (const ParamEntry& e : l.properties.entries)
        if (e.id == ParamDensity) l.density = ptbr::parseNumber(e.value);
    for (PerformanceModel& m : l.models) {
        m.modelType = r.readInt32();
        readEntries(r, m.entries);
    }
    return l;
}

ProjectFileStatus refuse(Prompter& prompter, ProjectFileStatus status, const QString& detail = {}) {
    prompter.message(detail.isEmpty() ? ProgramText(TextBadProjectFile)
                                      : ProgramText(TextBadProjectFile) + "\r\n" + detail,
                     Prompter::Icon::Warning);
    return status;
}

QString valueText(double v) { return ptbr::format("%g", v); }

// What no program writes, named for the message: a number that is not one (NaN, infinite) in a
// layer, a family the program does not know, or a traffic value the editor would not take.
// Empty when the values can be used.
QString layerValueProblem(const PavementLayer& l, int number) {
    // In the order of the parts of TextLayerValueNames.
    const double values[] = {l.thickness, l.modulus, l.poisson, l.contact, l.k1, l.k2, l.k3, l.k4};
    for (int k = 0; k < int(std::size(values)); ++k)
        if (!std::isfinite(values[k]))
            return FormatText(TextLayerValueNotANumber,
                              {number, ProgramTextPart(TextLayerValueNames, k)});
    // Without a family the layer has no name in the report, and the library would take it in
    // as a material of a family nobody can choose.
    if (!IsMaterialFamily(l.family)) return FormatText(TextUnknownFamily, {number, l.family});
    // The analysis and the export read these texts as numbers (the density among them): one too
    // large for a double would be infinite there.
    const auto entryProblem = [number](const ParamEntry& e) -> QString {
        if (e.id == ParamMaterialName || std::isfinite(ptbr::parseNumber(e.value))) return {};
        return FormatText(TextLayerValueOutOfRangeIn, {number, TextLabel(e.id), e.value});
    };
    for (const ParamEntry& e : l.properties.entries)
        if (QString p = entryProblem(e); !p.isEmpty()) return p;
    for (const PerformanceModel& m : l.models)
        for (const ParamEntry& e : m.entries)
            if (QString p = entryProblem(e); !p.isEmpty()) return p;
    return {};
}

QString trafficValueProblem(const TrafficInput& t) {
    // nAnnual, vmd and fv are worked out from each other, so they may leave their typing ranges,
    // but a file must still hold a positive number for each.
    const auto positive = [](double v) { return std::isfinite(v) && v > 0; };
    const struct {
        double value;
        bool ok;
        int item;  // named by the item's label
    } checks[] = {
        {t.lanePercent, LanePercentRange.contains(t.lanePercent), TextLanePercent},
        {t.growthPercent, GrowthPercentRange.contains(t.growthPercent), TextGrowth},
        {double(t.periodYears), PeriodYearsRange.contains(t.periodYears), TextPeriodItem},
        {t.nAnnual, positive(t.nAnnual), TextNAnnual},
        {t.vmd, positive(t.vmd), TextVmd},
        {t.fv, positive(t.fv), TextFv},
    };
    for (const auto& c : checks)
        if (!c.ok)
            return FormatText(TextValueOutOfRangeIn, {TextLabel(c.item), valueText(c.value)});
    return {};
}

// The rows in use (up to the first empty one), as the vehicle-factor calculator and the report
// read them: a known configuration with a load and an axle factor that are numbers, not
// negative.
QString axleMixProblem(const AxleMix& mix) {
    for (int r = 0; r < AxleRows && mix[r].axleType != 0; ++r) {
        const AxleMixEntry& a = mix[r];
        if (!IsAxleType(a.axleType)) return FormatText(TextUnknownAxleType, {r + 1, a.axleType});
        const std::pair<double, int> values[] = {{a.axleFactor, TextAxleColumnShare},
                                                 {a.load, TextAxleColumnLoad}};
        for (const auto& [v, column] : values)
            if (!(std::isfinite(v) && v >= 0))
                return FormatText(TextAxleValueOutOfRangeIn,
                                  {r + 1, OneLineText(column), valueText(v)});
    }
    return {};
}

// The design loop changes the thickness of the designed layer: never the subgrade's.
QString designedLayerProblem(const Project& p) {
    const int row = p.designedLayer;
    if (row == p.layerCount)
        return FormatText(TextLayerNotDesignable, {row, ProgramText(p.layers[row - 1].family)});
    // The table rules move the design off layers of fixed thickness; only a structure with no
    // other layer above the subgrade leaves it there.
    Project ruled = p;
    ApplyLayerTableRules(ruled);
    if (ruled.designedLayer >= ruled.layerCount) return ProgramText(TextNoLayerDesignable);
    return {};
}

}  // namespace

bool WriteProjectFile(const Project& p, QIODevice& device) {
    if (p.layerCount < 1 || p.layerCount > LayerSlots) return false;
    ArchiveWriter w(device);
    w.writeInt32(ProjectFileVersion);
    w.writeString(p.projectName);
    w.writeString(p.responsible);
    w.writeString(p.company);
    w.writeInt32(p.mode);
    w.writeInt32(p.layerCount);
    w.writeInt32(p.designedLayer);
    for (int s = 0; s < p.layerCount; ++s) writeLayer(w, p.layers[s]);
    w.writeInt32(p.roadClass);
    w.writeDouble(p.traffic.nAnnual);
    w.writeDouble(p.traffic.lanePercent);
    w.writeDouble(p.traffic.growthPercent);
    w.writeInt32(p.traffic.periodYears);
    w.writeDouble(p.traffic.vmd);
    w.writeDouble(p.traffic.fv);
    for (const AxleMixEntry& a : p.axleMix) {
        w.writeInt32(a.axleType);
        w.writeDouble(a.axleFactor);  // the factor comes before the load in this file
        w.writeDouble(a.load);
    }
    return w.ok();
}

SaveResult WriteProjectFile(const Project& project, const QString& path) {
    return SaveFile(path, [&project](QIODevice& d) { return WriteProjectFile(project, d); });
}

ProjectFileStatus ReadProjectFile(Project& project, QIODevice& device, MaterialsLibrary& library,
                                  Prompter& prompter) {
    ArchiveReader r(device);
    const int version = r.readInt32();
    if (!r.ok()) return refuse(prompter, ProjectFileStatus::FormatError);
    if (version != ProjectFileVersion && version != 1021 && version != 1002)
        return refuse(prompter, ProjectFileStatus::BadVersion);

    Project next = project;
    for (int s = 0; s < ClearedSlots; ++s) ClearLayerSlot(next, s);
    next.projectName = r.readString();
    next.responsible = r.readString();
    next.company = r.readString();
    next.mode = r.readInt32();
    next.layerCount = r.readInt32();
    next.designedLayer = r.readInt32();
    // Counts the slots cannot hold, or a designed row outside the structure, are not a project.
    if (!r.ok() || next.layerCount < 1 || next.layerCount > LayerSlots || next.designedLayer < 1 ||
        next.designedLayer > next.layerCount)
        return refuse(prompter, ProjectFileStatus::FormatError);
    // 258 and 259 have texts but no analysis: such a file would give an empty result.
    if (next.mode != ModeNewPavement && next.mode != ModeReinforcement)
        return refuse(prompter, ProjectFileStatus::FormatError,
                      FormatText(TextUnknownMode, {next.mode}));
    for (int s = 0; s < next.layerCount && r.ok(); ++s) next.layers[s] = readLayer(r);
    next.roadClass = r.readInt32();
    TrafficInput& t = next.traffic;
    t.nAnnual = r.readDouble();
    t.lanePercent = r.readDouble();
    t.growthPercent = r.readDouble();
    t.periodYears = r.readInt32();
    t.vmd = r.readDouble();
    t.fv = r.readDouble();
    for (AxleMixEntry& a : next.axleMix) {
        a.axleType = r.readInt32();
        a.axleFactor = r.readDouble();
        a.load = r.readDouble();
    }
    if (!r.ok()) return refuse(prompter, ProjectFileStatus::FormatError);
    if (!r.atEnd())
        return refuse(prompter, ProjectFileStatus::FormatError, ProgramText(TextDataAfterProject));
    for (int s = 0; s < next.layerCount; ++s) {
        const QString problem = layerValueProblem(next.layers[s], s + 1);
        if (!problem.isEmpty()) return refuse(prompter, ProjectFileStatus::FormatError, problem);
    }
    for (const QString& problem :
         {trafficValueProblem(t), axleMixProblem(next.axleMix), designedLayerProblem(next)})
        if (!problem.isEmpty()) return refuse(prompter, ProjectFileStatus::FormatError, problem);

    // Only a file accepted whole reaches the library, and all its materials go in together, so a
    // refused file never adds materials.
    bool added = false;
    const LibraryStatus st = library.ensureLayerMaterialsInLibrary(
        std::span(next.layers.data(), size_t(next.layerCount)), next.mode, added);
    if (st == LibraryStatus::Fatal) return ProjectFileStatus::LibraryFatal;
    if (st != LibraryStatus::Ok) return ProjectFileStatus::LibraryRefused;
    RecomputeTraffic(t);
    ApplyLayerTableRules(next);
    next.materialAddedOnLoad = added;
    project = std::move(next);
    return ProjectFileStatus::Ok;
}

ProjectFileStatus ReadProjectFile(Project& project, const QString& path, MaterialsLibrary& library,
                                  Prompter& prompter) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return ProjectFileStatus::CannotOpen;
    return ReadProjectFile(project, file, library, prompter);
}

}  // namespace rodare
