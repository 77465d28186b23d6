#pragma once
// The ".bac" back-analysis project as it stands in the file: little-endian int32s and
// ArchiveStrings, version 1010, the header, the nine distance texts, then per basin its quality
// and one text of seven "|"-terminated parts (number, station, lane, wheel path, CSV line,
// result, structure).

#include <QIODevice>
#include <QList>
#include <QString>
#include <array>

namespace records {

inline constexpr int BasinFileVersion = 1010;
inline constexpr int BasinDistanceTexts = 9;
// What a file may hold; beyond these a program would index past its tables.
inline constexpr int BasinFileMaxBasins = 300;
inline constexpr int BasinFileMinSensors = 5;
inline constexpr int BasinFileMaxSensors = 9;

struct BasinRecord {
    int quality = 0;
    // The seven parts.
    QString number, station, lane, wheelPath, sourceLine, result, structure;
    bool operator==(const BasinRecord&) const = default;
};

struct BasinProjectRecord {
    QString sectionName;
    QString plateRadius;
    int sensorCount = BasinFileMaxSensors;
    int shownLayerCount = 1;
    std::array<QString, BasinDistanceTexts> distances{};
    QList<BasinRecord> basins;
    bool operator==(const BasinProjectRecord&) const = default;
};

enum class BasinFileRead { Ok, WrongVersion, Damaged };

// Where a damaged file goes wrong.
enum class BasinFileDamage {
    None,
    Layout,     // ends early, has bytes after its last basin, or a count out of range
    Distance,   // a sensor's offset is not a whole number (or a sensor beyond the count has one)
    Quality,    // a fit quality other than 0 … 3
    Result,     // see ResultTextReadable
    Structure,  // see StructureTextReadable
};
struct BasinFileProblem {
    BasinFileDamage damage = BasinFileDamage::None;
    int sensor = -1;      // Distance: 0-based
    QString basinNumber;  // Quality, Result, Structure: the basin's stored number
};

// The seven parts of a basin, each followed by "|".
QString BasinRecordText(const BasinRecord& basin);

// False when the device refused a write.
bool WriteBasinProjectRecord(QIODevice& device, const BasinProjectRecord& record);
// `out` is replaced only on Ok. A file that ends early, has bytes after its last basin, holds a
// sensor count outside 5 … 9 or a basin count outside 0 … 300, or a text the back-analysis does
// not write (records/basin_texts.h; the offsets "%d" below the sensor count, empty beyond), is
// damaged; `problem`, when given, says where.
BasinFileRead ReadBasinProjectRecord(QIODevice& device, BasinProjectRecord& out,
                                     BasinFileProblem* problem = nullptr);

}  // namespace records
