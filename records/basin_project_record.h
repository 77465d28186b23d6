#pragma once
// The ".bac" back-analysis project: the one reader and writer of its bytes, for the back-analysis
// that writes it and the design program that imports it. The content is held as values
// (records/basin_values.h); the texts of its parts are records/basin_texts.h's.
//
// Little-endian int32s and ArchiveStrings: version 1010, the section name, the plate radius text,
// the sensor count, the shown layer count, the basin count, the nine offset texts ("%d" cm below
// the sensor count, empty beyond), then per basin its quality and one text of seven
// "|"-terminated parts: number, station, lane, wheel path, the deflectometer line, the result
// text and the structure text.

#include <QIODevice>
#include <QString>

#include "records/basin_values.h"

namespace records {

inline constexpr int BasinFileVersion = 1010;
inline constexpr int BasinDistanceTexts = BasinFileMaxSensors;

enum class BasinFileRead { Ok, WrongVersion, Damaged };

// Where a damaged file goes wrong.
enum class BasinFileDamage {
    None,
    Layout,     // ends early, has bytes after its last basin, or a count out of range
    Distance,   // a sensor's offset is not a whole number (or a sensor beyond the count has one)
    Quality,    // a fit quality other than 0 … 3
    Result,     // not a result text (ReadResultText)
    Structure,  // not a structure text (ReadStructureText)
};
struct BasinFileProblem {
    BasinFileDamage damage = BasinFileDamage::None;
    int sensor = -1;      // Distance: 0-based
    QString basinNumber;  // Quality, Result, Structure: the basin's stored number
};

// The seven parts of a basin, each followed by "|", for a section of `sensorCount` sensors.
QString BasinRecordText(const BasinRecord& basin, int sensorCount);

// False when the device refused a write.
bool WriteBasinProjectRecord(QIODevice& device, const BasinProjectRecord& record);
// `out` is replaced only on Ok. A file that ends early, has bytes after its last basin, holds a
// sensor count outside 5 … 9 or a basin count outside 0 … 300, or a text the back-analysis does
// not write, is damaged; `problem`, when given, says where.
BasinFileRead ReadBasinProjectRecord(QIODevice& device, BasinProjectRecord& out,
                                     BasinFileProblem* problem = nullptr);

}  // namespace records
