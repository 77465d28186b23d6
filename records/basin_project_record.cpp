#include "records/basin_project_record.h"

#include "common/archive.h"
#include "common/fields.h"
#include "common/ptbr.h"
#include "records/basin_texts.h"

namespace records {

namespace {

// What a basin's text says, part by part.
struct BasinParts {
    QString number, station, lane, wheelPath, line, result, structure;
};

BasinParts partsOf(const QString& text) {
    const auto part = [&](int k) { return FieldAt(text, k, u'|'); };
    return {part(0), part(1), part(2), part(3), part(4), part(5), part(6)};
}

// The basin, or the damage that keeps it from being read.
BasinFileDamage readBasin(int quality, const BasinParts& parts, int sensorCount, BasinRecord& b) {
    if (quality < 0 || quality > 3) return BasinFileDamage::Quality;
    b.quality = static_cast<FitQuality>(quality);
    b.numberText = parts.number;
    b.stationText = parts.station;
    b.laneText = parts.lane;
    b.wheelPathText = parts.wheelPath;
    b.reading = BasinReading::FromLine(parts.line);
    if (!ReadResultText(parts.result, sensorCount, b.result)) return BasinFileDamage::Result;
    std::optional<BasinStructure> structure = ReadStructureText(parts.structure);
    if (!structure) return BasinFileDamage::Structure;
    b.structure = std::move(*structure);
    return BasinFileDamage::None;
}

}  // namespace

QString BasinRecordText(const BasinRecord& b, int sensorCount) {
    QString out;
    for (const QString& part :
         {b.numberText, b.stationText, b.laneText, b.wheelPathText, b.reading.line,
          ResultText(b.result, sensorCount), StructureText(b.structure)})
        out += part + u'|';
    return out;
}

bool WriteBasinProjectRecord(QIODevice& device, const BasinProjectRecord& p) {
    ArchiveWriter w(device);
    w.writeInt32(BasinFileVersion);
    w.writeString(p.sectionName);
    w.writeString(p.plateRadius.text());
    w.writeInt32(p.sensorCount);
    w.writeInt32(p.shownLayerCount);
    w.writeInt32(static_cast<int32_t>(p.basins.size()));
    for (int i = 0; i < BasinDistanceTexts; ++i)
        w.writeString(i < p.sensorCount ? ptbr::formatInt("%d", p.offsetsCm[static_cast<size_t>(i)])
                                        : QString());
    for (const BasinRecord& b : p.basins) {
        w.writeInt32(static_cast<int32_t>(b.quality));
        w.writeString(BasinRecordText(b, p.sensorCount));
    }
    return w.ok();
}

BasinFileRead ReadBasinProjectRecord(QIODevice& device, BasinProjectRecord& out,
                                     BasinFileProblem* problem) {
    const auto damaged = [problem](BasinFileProblem found) {
        if (problem) *problem = std::move(found);
        return BasinFileRead::Damaged;
    };
    ArchiveReader r(device);
    const int32_t version = r.readInt32();
    if (!r.ok()) return damaged({BasinFileDamage::Layout, -1, {}});
    if (version != BasinFileVersion) return BasinFileRead::WrongVersion;

    BasinProjectRecord p;
    p.sectionName = r.readString();
    p.plateRadius = PlateRadius(r.readString());
    p.sensorCount = r.readInt32();
    p.shownLayerCount = r.readInt32();
    const int32_t count = r.readInt32();
    if (p.sensorCount < BasinFileMinSensors || p.sensorCount > BasinFileMaxSensors || count < 0 ||
        count > BasinFileMaxBasins)
        r.fail();
    QString distances[BasinDistanceTexts];
    for (QString& t : distances) t = r.readString();
    QList<std::pair<int32_t, QString>> basins;
    for (int32_t j = 0; j < count && r.ok(); ++j) {
        const int32_t quality = r.readInt32();
        basins.append({quality, r.readString()});
    }
    // A lowered basin count leaves the other basins behind the last one read.
    if (!r.ok() || !r.atEnd()) return damaged({BasinFileDamage::Layout, -1, {}});

    // A flipped byte in a text still reads as a text; it has to be caught by what it says.
    for (int i = 0; i < BasinDistanceTexts; ++i) {
        const QString& t = distances[i];
        if (i >= p.sensorCount) {
            if (!t.isEmpty()) return damaged({BasinFileDamage::Distance, i, {}});
        } else if (const std::optional<int> cm = ReadOffsetText(t)) {
            p.offsetsCm[static_cast<size_t>(i)] = *cm;
        } else {
            return damaged({BasinFileDamage::Distance, i, {}});
        }
    }
    for (const auto& [quality, text] : basins) {
        const BasinParts parts = partsOf(text);
        BasinRecord b;
        if (const BasinFileDamage d = readBasin(quality, parts, p.sensorCount, b);
            d != BasinFileDamage::None)
            return damaged({d, -1, parts.number});
        p.basins.append(std::move(b));
    }
    out = std::move(p);
    return BasinFileRead::Ok;
}

}  // namespace records
