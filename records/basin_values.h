#pragma once
// A back-analysed road section as values: what a ".bac" file holds (records/basin_project_record.h
// reads and writes it), in the units the back-analysis works in. The back-analysis holds its open
// project in these types; the design program imports a section from them.
//
// Texts a user or a deflectometer file typed are kept beside their values where the file has to
// say them again as they were typed (a structure cell "25,50", the deflectometer line); every
// value the program works out is held at the precision its file keeps, so that a project in
// memory is the one its file gives back.

#include <QList>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace records {

// What a file may hold; beyond these a program would index past its tables.
inline constexpr int BasinFileMaxBasins = 300;
inline constexpr int BasinFileMinSensors = 5;
inline constexpr int BasinFileMaxSensors = 9;
// The most layers the back-analysis shows and writes (a file may hold more).
inline constexpr int BasinMaxLayers = 6;

// `value` as it reads back once written with `decimals` decimals ("%1.<decimals>f"): the precision
// a number keeps in the file. Not finite: unchanged.
double RoundedToDecimals(double value, int decimals);

// A number with the text it was typed as, or a number the program worked out, which is held to
// the decimals it is written with.
class EnteredNumber {
  public:
    EnteredNumber() = default;  // typed as an empty cell
    // `value`: `text` as its field reads it.
    static EnteredNumber Typed(QString text, double value);
    static EnteredNumber Worked(double value, int decimals);

    double value() const { return m_value; }
    bool typed() const { return m_decimals < 0; }
    // As typed, or "%1.<decimals>f" of the value.
    QString text() const;

    bool operator==(const EnteredNumber&) const = default;

  private:
    double m_value = 0;
    QString m_typed;
    int m_decimals = -1;  // -1: typed
};

// Stored per basin as an integer; also picks the basin's list icon.
enum class FitQuality { NotAnalysed = 0, Poor = 1, Good = 2, Fair = 3 };

enum class LayerKind { Asphalt, SurfaceTreatment, Stabilised, Granular, NaturalSoil, Subgrade };
inline constexpr int LayerKindCount = 6;
// The interface with the layer below: the subgrade has none.
enum class LayerInterface { Bonded, Unbonded, None };

// One layer of a basin's trial structure, from the surface down.
struct StructureLayer {
    // The number the layer's label shows. Rows copied in the structure grid keep theirs, so it
    // need not be the layer's place.
    int label = 1;
    bool fixed = false;  // the modulus is held during the search
    LayerKind kind = LayerKind::Asphalt;
    EnteredNumber thickness;  // cm
    EnteredNumber modulus;    // MPa
    EnteredNumber poisson;
    LayerInterface interface = LayerInterface::None;

    bool bonded() const { return interface == LayerInterface::Bonded; }
    bool operator==(const StructureLayer&) const = default;
};

// 1 to BasinMaxLayers layers, the last one the subgrade; none: the basin has no structure of its
// own.
struct BasinStructure {
    QList<StructureLayer> layers;
    bool operator==(const BasinStructure&) const = default;
};

// An accepted fit: its RMS relative error (a fraction) and the computed deflection at each sensor
// (µm), held to the file's three decimals and whole micrometres.
struct BasinFit {
    double rms = 0;
    std::array<double, BasinFileMaxSensors> computedUm{};
    // A fit the search or the refinement accepted, rounded as the file keeps it; sensors from
    // `sensorCount` on hold 0.
    static BasinFit Stored(double rms, const std::array<double, BasinFileMaxSensors>& computedUm,
                           int sensorCount);
    bool operator==(const BasinFit&) const = default;
};

// Why a sensor's measured deflection cannot be back-analysed: its field is blank, not a number
// as a grid cell reads it, or the value the search takes from it is zero or negative.
enum class DeflectionFault { None, Blank, NotANumber, Zero, Negative };
struct DeflectionCheck {
    DeflectionFault fault = DeflectionFault::None;
    int sensor = -1;  // 0-based, the first sensor at fault
    bool ok() const { return fault == DeflectionFault::None; }
};

// A basin's line of the deflectometer file, kept as it stood: the file stores it, and the grid and
// the report show its fields as they were typed. The values are read from it once.
struct BasinReading {
    enum Field : int {
        Label = 0,
        AirTemperature = 1,       // °C
        PavementTemperature = 2,  // °C
        Load = 3,                 // kgf
        Station = 4,
        StationOffset = 5,  // m
        Lane = 6,
        WheelPath = 7,
        FirstDeflection = 8,  // sensor i at FirstDeflection + i, µm
    };

    QString line;
    double loadKgf = 0;
    double station = 0;
    double stationOffsetM = 0;
    // As the search takes them: the leading number of the field (a dot ends it).
    std::array<double, BasinFileMaxSensors> deflectionUm{};
    // The empty line's: every field blank.
    std::array<DeflectionFault, BasinFileMaxSensors> faults = [] {
        std::array<DeflectionFault, BasinFileMaxSensors> blank;
        blank.fill(DeflectionFault::Blank);
        return blank;
    }();

    // The values of `line`.
    static BasinReading FromLine(QString line);
    // Field `field` as typed.
    QString field(int field) const;
    // The first of the `sensorCount` sensors at fault.
    DeflectionCheck check(int sensorCount) const;

    bool operator==(const BasinReading&) const = default;
};

struct BasinRecord {
    FitQuality quality = FitQuality::NotAnalysed;
    // The labels of the basin list: "1" for the first basin of an import, "Estaca: 4 + 20m", the
    // lane and the wheel path.
    QString numberText, stationText, laneText, wheelPathText;
    BasinReading reading;
    std::optional<BasinFit> result;
    BasinStructure structure;

    bool analysed() const { return quality != FitQuality::NotAnalysed; }
    bool operator==(const BasinRecord&) const = default;
};

struct BasinProjectRecord {
    QString sectionName;
    EnteredNumber plateRadius;  // cm, as the deflectometer file typed it
    int sensorCount = BasinFileMaxSensors;
    int shownLayerCount = 1;
    std::array<int, BasinFileMaxSensors> offsetsCm{};  // 0 from sensorCount on
    QList<BasinRecord> basins;
    bool operator==(const BasinProjectRecord&) const = default;
};

}  // namespace records
