#pragma once
// The open back-analysis project: the basins of one homogeneous road section as imported from a
// deflectometer file, held as values (records/basin_values.h, the content of its ".bac" file).
// Texts are made of them only where they are shown: the grids, the list, the report.

#include <QList>
#include <QString>
#include <array>

#include "records/basin_values.h"

namespace curvalis {

inline constexpr int kMaxBasins = records::BasinFileMaxBasins;
inline constexpr int kMinSensors = records::BasinFileMinSensors;
inline constexpr int kMaxSensors = records::BasinFileMaxSensors;

using records::FitQuality;
using DeflectionBasin = records::BasinRecord;

// Good up to 5 % RMS, Fair up to 10 %, Poor above.
FitQuality qualityForRms(double rms);

// An accepted fit becomes basin `b`'s result: its structure, its RMS and computed deflections
// (µm) as the file keeps them, and the quality of that RMS.
void StoreFit(DeflectionBasin& b, const records::BasinStructure& structure, double rms,
              const std::array<double, kMaxSensors>& computedUm, int sensorCount);

// The load as the basin grid shows it, "%1.2f" of the deflectometer's (kgf).
QString loadText(const DeflectionBasin& b);

// Why basin `b` cannot be back-analysed, as the user reads it ("deflexão do sensor 1 nula"): a
// measured deflection of one of its `sensorCount` sensors is blank, not a number, zero or
// negative (records::BasinReading::check). Empty when it can be.
QString BasinMeasurementProblem(const DeflectionBasin& b, int sensorCount);

struct BasinSet : records::BasinProjectRecord {
    QString filePath;
    bool modified = false;
    bool askForName = true;

    // Offset of sensor i in cm (0 for no sensor).
    int sensorDistance(int i) const;
    // Back to the empty state: no basins, nine sensors, one shown layer, next save asks a name.
    void reset();

    bool operator==(const BasinSet&) const = default;
};

}  // namespace curvalis
