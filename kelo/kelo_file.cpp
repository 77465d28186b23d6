#include "kelo/kelo_file.h"

#include <QFile>

#include "common/save_file.h"
#include "kelo/kelo_project.h"
#include "kelo/point_results.h"
#include "records/kelo_file_record.h"

namespace kelo {

namespace {

// The list, the panel and the export must name one type. Earlier versions stored the standard
// axle as the dual wheel it is computed as (same wheels, same layout): such a file keeps its list
// entry. Any other disagreement follows the stored type, which the values were made for.
void NameTheListEntry(int& listIndex, std::int32_t& type) {
    const std::int32_t listed = LoadPresets()[static_cast<size_t>(listIndex)].type;
    if (listed == type) return;
    const auto dualWheel = [](std::int32_t t) { return t == DualAxle || t == StandardAxle; };
    if (dualWheel(listed) && dualWheel(type))
        type = listed;
    else
        listIndex = ListIndexOfType(type);
}

}  // namespace

bool WriteKeloFile(QIODevice& device, const KeloFileContent& c, int version) {
    records::KeloFileRecord f;
    f.version = version;
    f.layers = c.layers;
    const LoadConfiguration& l = c.load;
    f.load = {.listIndex = c.listIndex,
              .type = l.type,
              .pressure = l.loads.pressure,
              .radius = l.loads.radius,
              .area = l.area,
              .axleLoad = l.axleLoad,
              .wheelSpacing = l.wheelSpacing,
              .axleSpacing = l.axleSpacing,
              .track = l.track,
              .fullAxle = l.fullAxle};
    for (int i = 0; i < l.loads.count && i < kMaxLoads; ++i)
        f.load.wheels.push_back({l.loads.load[i].x, l.loads.load[i].y});
    f.resultsPresent = c.resultsPresent;
    f.statusText = c.statusText;
    f.points = c.points;
    return records::WriteKeloFileRecord(device, f);
}

bool ReadKeloFile(QIODevice& device, KeloFileContent& out) {
    records::KeloFileRecord f;
    if (!records::ReadKeloFileRecord(device, f)) return false;
    KeloFileContent c;
    c.layers = f.layers;
    c.listIndex = f.load.listIndex;
    LoadConfiguration& l = c.load;
    l.type = f.load.type;
    l.loads.count = static_cast<int32_t>(f.load.wheels.size());
    l.loads.pressure = f.load.pressure;
    l.loads.radius = f.load.radius;
    l.area = f.load.area;
    l.axleLoad = f.load.axleLoad;
    l.wheelSpacing = f.load.wheelSpacing;
    l.axleSpacing = f.load.axleSpacing;
    // Only the current version holds the track and the full axle.
    l.track = f.version == kKeloFileVersion ? f.load.track : kDefaultTrack;
    l.fullAxle = f.version == kKeloFileVersion ? f.load.fullAxle : 0;
    if (c.listIndex < 0 || c.listIndex >= kLoadTypeCount || ListIndexOfType(l.type) < 0)
        return false;
    NameTheListEntry(c.listIndex, l.type);
    for (int i = 0; i < kMaxLoads; ++i) l.loads.load[i] = {};
    for (int i = 0; i < l.loads.count; ++i)
        l.loads.load[i] = {f.load.wheels[i].x, f.load.wheels[i].y};
    c.resultsPresent = f.resultsPresent;
    c.statusText = f.statusText;
    c.points = f.points;
    out = std::move(c);
    return true;
}

KeloFileContent ContentOf(const KeloProject& p) {
    KeloFileContent c;
    c.layers = p.layerTexts();
    c.listIndex = p.listIndex >= 0 && p.listIndex < kLoadTypeCount ? p.listIndex : 0;
    c.load = p.load;
    c.resultsPresent = p.resultsPresent;
    if (p.resultsPresent) {
        c.statusText = p.statusText;
        const int last = std::max(p.pointCount, p.lastCompletePointRow());
        for (int r = 1; r <= last; ++r) {
            QStringList row;
            for (int k = 1; k <= kPointTexts; ++k) row << p.points.text(r, k);
            c.points << row;
        }
    }
    return c;
}

void ApplyContent(const KeloFileContent& c, KeloProject& p) {
    p.setLayerRows(c.layers);
    p.listIndex = c.listIndex;
    p.load = c.load;
    p.clearPointTexts();
    p.resultsPresent = c.resultsPresent;
    p.statusText = c.resultsPresent ? c.statusText : QString();
    p.pointCount = static_cast<int>(c.points.size());
    for (int r = 0; r < c.points.size(); ++r)
        for (int k = 0; k < kPointTexts; ++k) p.points.setText(r + 1, k + 1, c.points[r].value(k));
}

SaveResult SaveKeloFile(const KeloProject& project, const QString& path) {
    const KeloFileContent content = ContentOf(project);
    return SaveFile(path, [&content](QIODevice& d) { return WriteKeloFile(d, content); });
}

bool OpenKeloFile(KeloProject& project, const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    KeloFileContent c;
    if (!ReadKeloFile(f, c)) return false;
    ApplyContent(c, project);
    return true;
}

}  // namespace kelo
