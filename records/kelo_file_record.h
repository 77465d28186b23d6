#pragma once
// The ".pKL" stress-tool project as it stands in the file: little-endian binary, texts as
// ArchiveStrings. Version 2420 is written by the stress tool; 2400 (no track, half axle) by the
// design program's export; 2014 (no density column) is read too.

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

namespace records {

inline constexpr int KeloFileVersion = 2420;
inline constexpr int KeloFileVersion2400 = 2400;
inline constexpr int KeloFileVersion2014 = 2014;
inline constexpr int KeloLayerTexts = 10;  // thickness, density, behaviour, modulus, k1 … k4,
                                           // Poisson's ratio, contact
inline constexpr int KeloPointTexts = 26;  // x, y, z, then the results
// What a file may hold.
inline constexpr int KeloFileMaxLayers = 12;
inline constexpr int KeloFileMaxWheels = 6;
inline constexpr int KeloFileMaxPoints = 400;
// The density a 2014 file (without that column) is read with.
inline const QString KeloDefaultDensityText = QStringLiteral("1,8");

struct KeloWheelRecord {
    double x = 0, y = 0;
    bool operator==(const KeloWheelRecord&) const = default;
};

struct KeloLoadRecord {
    std::int32_t listIndex = 0;  // the stress tool's load list entry
    std::int32_t type = 0;       // axle type text id
    double pressure = 0, radius = 0, area = 0, axleLoad = 0, wheelSpacing = 0, axleSpacing = 0;
    double track = 0;                   // version 2420 only
    std::int32_t fullAxle = 0;          // version 2420 only
    QVector<KeloWheelRecord> wheels{};  // per side, 1 … 6
    bool operator==(const KeloLoadRecord&) const = default;
};

struct KeloFileRecord {
    int version = KeloFileVersion;
    QVector<QStringList> layers;  // each KeloLayerTexts texts
    KeloLoadRecord load;
    bool resultsPresent = false;
    QString statusText;
    QVector<QStringList> points;  // each KeloPointTexts texts
    bool operator==(const KeloFileRecord&) const = default;
};

// Writes `record` in its version (the 2014 form leaves the density out; only 2420 holds track
// and full axle); a missing text is written empty. False when the device refused a write.
bool WriteKeloFileRecord(QIODevice& device, const KeloFileRecord& record);
// False for an unknown version, a truncated file, bytes after the end, counts outside the limits
// above or a load value (or wheel centre) that is not a finite number (the record is then
// untouched). A 2014 file's layers get the default density; an
// older file's track and full axle are 0.
bool ReadKeloFileRecord(QIODevice& device, KeloFileRecord& record);

}  // namespace records
