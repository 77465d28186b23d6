#include "records/kelo_file_record.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "common/archive.h"

namespace records {

bool WriteKeloFileRecord(QIODevice& device, const KeloFileRecord& c) {
    ArchiveWriter w(device);
    w.writeInt32(c.version);
    w.writeInt32(static_cast<int32_t>(c.layers.size()));
    for (const QStringList& row : c.layers)
        for (int k = 0; k < KeloLayerTexts; ++k) {
            if (c.version == KeloFileVersion2014 && k == 1) continue;  // no density column
            w.writeString(row.value(k));
        }
    const KeloLoadRecord& l = c.load;
    w.writeInt32(l.listIndex);
    w.writeInt32(l.type);
    w.writeInt32(static_cast<int32_t>(l.wheels.size()));
    w.writeDouble(l.pressure);
    w.writeDouble(l.radius);
    w.writeDouble(l.area);
    w.writeDouble(l.axleLoad);
    w.writeDouble(l.wheelSpacing);
    w.writeDouble(l.axleSpacing);
    if (c.version == KeloFileVersion) {
        w.writeDouble(l.track);
        w.writeInt32(l.fullAxle);
    }
    for (const KeloWheelRecord& wheel : l.wheels) {
        w.writeDouble(wheel.x);
        w.writeDouble(wheel.y);
    }
    w.writeInt32(c.resultsPresent ? 1 : 0);
    if (c.resultsPresent) {
        w.writeString(c.statusText);
        w.writeInt32(static_cast<int32_t>(c.points.size()));
        for (const QStringList& row : c.points)
            for (int k = 0; k < KeloPointTexts; ++k) w.writeString(row.value(k));
    }
    return w.ok();
}

bool ReadKeloFileRecord(QIODevice& device, KeloFileRecord& out) {
    ArchiveReader r(device);
    KeloFileRecord c;
    c.version = r.readInt32();
    if (!r.ok() || (c.version != KeloFileVersion && c.version != KeloFileVersion2400 &&
                    c.version != KeloFileVersion2014))
        return false;
    const int n = r.readInt32();
    if (!r.ok() || n < 1 || n > KeloFileMaxLayers) return false;
    for (int i = 0; i < n && r.ok(); ++i) {
        QStringList row;
        for (int k = 0; k < KeloLayerTexts; ++k)
            row << (c.version == KeloFileVersion2014 && k == 1 ? KeloDefaultDensityText
                                                               : r.readString());
        c.layers << row;
    }
    KeloLoadRecord& l = c.load;
    l.listIndex = r.readInt32();
    l.type = r.readInt32();
    const int wheels = r.readInt32();
    l.pressure = r.readDouble();
    l.radius = r.readDouble();
    l.area = r.readDouble();
    l.axleLoad = r.readDouble();
    l.wheelSpacing = r.readDouble();
    l.axleSpacing = r.readDouble();
    if (c.version == KeloFileVersion) {
        l.track = r.readDouble();
        l.fullAxle = r.readInt32() != 0 ? 1 : 0;
    }
    if (!r.ok() || wheels < 1 || wheels > KeloFileMaxWheels) return false;
    for (int i = 0; i < wheels; ++i) {
        KeloWheelRecord wheel;
        wheel.x = r.readDouble();
        wheel.y = r.readDouble();
        l.wheels << wheel;
    }
    // No program writes a load that is not a number; the tool would show it and compute with it.
    const double values[] = {l.pressure,     l.radius,      l.area, l.axleLoad,
                             l.wheelSpacing, l.axleSpacing, l.track};
    if (!std::all_of(std::begin(values), std::end(values),
                     [](double v) { return std::isfinite(v); }) ||
        !std::all_of(l.wheels.begin(), l.wheels.end(), [](const KeloWheelRecord& w) {
            return std::isfinite(w.x) && std::isfinite(w.y);
        }))
        return false;
    c.resultsPresent = r.readInt32() != 0;
    if (c.resultsPresent) {
        c.statusText = r.readString();
        const int count = r.readInt32();
        if (!r.ok() || count < 0 || count > KeloFileMaxPoints) return false;
        for (int i = 0; i < count && r.ok(); ++i) {
            QStringList row;
            for (int k = 0; k < KeloPointTexts; ++k) row << r.readString();
            c.points << row;
        }
    }
    // Bytes left over: a point count lowered, or a file that is not one.
    if (!r.ok() || !r.atEnd()) return false;
    out = std::move(c);
    return true;
}

}  // namespace records
