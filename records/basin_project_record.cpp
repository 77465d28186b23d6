#include "records/basin_project_record.h"

#include "common/archive.h"
#include "common/fields.h"
#include "records/basin_texts.h"

namespace records {

namespace {

constexpr QString BasinRecord::*kParts[] = {&BasinRecord::number,     &BasinRecord::station,
                                            &BasinRecord::lane,       &BasinRecord::wheelPath,
                                            &BasinRecord::sourceLine, &BasinRecord::result,
                                            &BasinRecord::structure};

// "%d" of an offset in cm: an optional minus and digits that fit an int.
bool offsetText(const QString& text) {
    bool ok = false;
    (void)text.toInt(&ok);
    return ok && !text.startsWith(u'+') && text.trimmed() == text;
}

// The first text of `p` the back-analysis would not have written.
BasinFileProblem textProblem(const BasinProjectRecord& p) {
    for (int i = 0; i < BasinDistanceTexts; ++i) {
        const QString& t = p.distances[static_cast<size_t>(i)];
        if (i < p.sensorCount ? !offsetText(t) : !t.isEmpty())
            return {BasinFileDamage::Distance, i, {}};
    }
    for (const BasinRecord& b : p.basins) {
        if (b.quality < 0 || b.quality > 3) return {BasinFileDamage::Quality, -1, b.number};
        if (!ResultTextReadable(b.result, p.sensorCount))
            return {BasinFileDamage::Result, -1, b.number};
        if (!StructureTextReadable(b.structure)) return {BasinFileDamage::Structure, -1, b.number};
    }
    return {};
}

}  // namespace

QString BasinRecordText(const BasinRecord& b) {
    QString out;
    for (const auto part : kParts) out += b.*part + u'|';
    return out;
}

bool WriteBasinProjectRecord(QIODevice& device, const BasinProjectRecord& p) {
    ArchiveWriter w(device);
    w.writeInt32(BasinFileVersion);
    w.writeString(p.sectionName);
    w.writeString(p.plateRadius);
    w.writeInt32(p.sensorCount);
    w.writeInt32(p.shownLayerCount);
    w.writeInt32(static_cast<int32_t>(p.basins.size()));
    for (const QString& t : p.distances) w.writeString(t);
    for (const BasinRecord& b : p.basins) {
        w.writeInt32(b.quality);
        w.writeString(BasinRecordText(b));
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
    p.plateRadius = r.readString();
    p.sensorCount = r.readInt32();
    p.shownLayerCount = r.readInt32();
    const int32_t count = r.readInt32();
    if (p.sensorCount < BasinFileMinSensors || p.sensorCount > BasinFileMaxSensors || count < 0 ||
        count > BasinFileMaxBasins)
        r.fail();
    for (QString& t : p.distances) t = r.readString();
    for (int32_t j = 0; j < count && r.ok(); ++j) {
        BasinRecord b;
        b.quality = r.readInt32();
        const QString text = r.readString();
        for (int k = 0; k < 7; ++k) b.*kParts[k] = FieldAt(text, k, u'|');
        p.basins.append(b);
    }
    // A lowered basin count leaves the other basins behind the last one read.
    if (!r.ok() || !r.atEnd()) return damaged({BasinFileDamage::Layout, -1, {}});
    // A flipped byte in a text still reads as a text; it has to be caught by what it says.
    if (BasinFileProblem found = textProblem(p); found.damage != BasinFileDamage::None)
        return damaged(std::move(found));
    out = std::move(p);
    return BasinFileRead::Ok;
}

}  // namespace records
