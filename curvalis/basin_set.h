#pragma once
// The open back-analysis project: the basins of one homogeneous road section as imported from a
// deflectometer file. A basin keeps its CSV line verbatim and its results and structure as texts;
// values are parsed out of them when needed, and the texts are what is saved.

#include <QList>
#include <QString>
#include <array>

namespace curvalis {

inline constexpr int kMaxBasins = 300;
inline constexpr int kMinSensors = 5;
inline constexpr int kMaxSensors = 9;

// Stored per basin as an integer; also picks the basin's list icon.
enum class FitQuality { NotAnalysed = 0, Poor = 1, Good = 2, Fair = 3 };

// Good up to 5 % RMS, Fair up to 10 %, Poor above.
FitQuality qualityForRms(double rms);

struct DeflectionBasin {
    QString numberText;     // "1" for the first basin of the import
    QString stationText;    // "Estaca: " + field 4 + " + " + field 5 + "m"
    QString laneText;       // field 6
    QString wheelPathText;  // field 7
    QString sourceLine;     // the CSV line, unchanged
    QString resultText;     // empty, or "%1.3f" RMS then ";%1.0f" per sensor (µm)
    QString structureText;  // empty, or "count;" and six cells per layer
    int quality = 0;        // FitQuality

    // Field n of sourceLine: 0 label, 1 air and 2 pavement temperature (°C), 3 load (kgf),
    // 4 station, 5 offset (m), 6 lane, 7 wheel path, 8 + i deflection of sensor i (µm).
    QString field(int n) const;
    double loadKgf() const;
    // The load as shown: "%1.2f".
    QString loadText() const;
    double measured(int sensor) const;
    // Field 0 of resultText: the RMS of the last accepted fit (0 without one).
    double storedRms() const;
    // Field sensor + 1 of resultText (0 without a result).
    double computed(int sensor) const;

    bool operator==(const DeflectionBasin&) const = default;
};

// Why basin `b` cannot be back-analysed, as the user reads it ("deflexão do sensor 1 nula"): a
// measured deflection of one of its `sensorCount` sensors is blank, not a number, zero or
// negative (records::CheckMeasuredDeflections). Empty when it can be.
QString BasinMeasurementProblem(const DeflectionBasin& b, int sensorCount);

struct BasinSet {
    QString sectionName;
    QString plateRadiusText;  // cm, as typed in the file
    int sensorCount = kMaxSensors;
    // The distance row as shown: "%d" of the offset in cm below sensorCount, empty beyond.
    std::array<QString, kMaxSensors> distanceTexts{};
    int shownLayerCount = 1;
    QList<DeflectionBasin> basins;
    QString filePath;
    bool modified = false;
    bool askForName = true;

    // Offset of sensor i in cm, read back from its distance text as the grid reads an integer.
    int sensorDistance(int i) const;
    double plateRadius() const;
    // Back to the empty state: no basins, nine sensors, one shown layer, next save asks a name.
    void reset();

    bool operator==(const BasinSet&) const = default;
};

}  // namespace curvalis
