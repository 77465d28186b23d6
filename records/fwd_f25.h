#pragma once
// The Dynatest "F25" deflectometer file (edition 25, metric) as a survey: the header items a
// back-analysis needs and, per station, its chainage, lane, temperatures and drops. Plain text,
// one record a line, items split on commas (a text in double quotes may hold commas and keeps its
// blanks); every line starts with its id. "N0" is a value not in use. Units: mm, kPa, µm, °C.
//
// Lines are read by their id: the test data after the header are groups of an optional GPS line
// 5280, the station 5301, its condition 5302 and temperatures 5303, then one peak line per drop
// (id = the drop's sequence step, 1 … 999). Sensor history blocks (5185 and the lines numbered
// from 1001 it counts) and every other line with an id from 5001 to 9999 are passed over.

#include <QDateTime>
#include <QIODevice>
#include <QList>
#include <QString>
#include <optional>

namespace records {

// Why a file is refused, or where part of it could not be read.
enum class F25Fault {
    None,
    // The file is refused.
    CannotOpen,
    NotF25,        // the first line does not start with "5001,"
    HeaderLayout,  // line 5001 unreadable, or a layout this reader does not know
    Edition,       // not edition 25
    HeaderCut,     // the file ends inside its header
    NoSensorLine,  // no line 5020 in the header
    PlateRadius,   // radius of line 5020 unreadable or not above zero
    SensorOffset,  // an X offset of line 5020 unreadable
    // Read on; the value concerned is left out.
    BadNumber,        // a value that is not a number
    MissingValue,     // N0 or blank where a drop needs a value
    ShortDrop,        // a peak line with fewer values than its sensors
    ChainageUnit,     // a chainage unit whose form the format does not define, or unknown
    TemperatureUnit,  // a unit flag other than 0 (°C) and 1 (°F)
    OutOfPlace,       // a drop, condition or temperature line outside its station
    UnknownLine,      // an id that names no record
    HistoryCount,     // a 5185 line whose line count cannot be read
    HistoryNumber,    // a line of a history block not numbered as the count says
    // The reading stops here; what was read before stays.
    CutLine,         // the last line has no line end: it was cut
    CutStation,      // the file ends in a station before its first drop
    CutHistory,      // the file ends inside a history block
    SensorsChanged,  // a line 5020 in the test data with other sensors than the header's
};

struct F25Problem {
    F25Fault fault = F25Fault::None;
    int line = 0;    // 1-based line of the file
    QString reason;  // in Portuguese, for the user
    explicit operator bool() const { return fault != F25Fault::None; }
    bool operator==(const F25Problem&) const = default;
};

// A sensor present in line 5020: its number (1 … 18, the position in that line and in the peak
// lines) and its X offset from the plate centre.
struct F25Sensor {
    int number = 0;
    double offsetMm = 0;
    bool operator==(const F25Sensor&) const = default;
};

struct F25Gps {
    int line = 0;
    std::optional<double> failure, utcSeconds, latitude, longitude, heightM;
    bool operator==(const F25Gps&) const = default;
};

struct F25Drop {
    int line = 0;
    int step = 0;  // the sequence step of the peak line
    std::optional<double> pressureKPa;
    // One per sensor of the survey, in its order; empty where the line has no usable value.
    QList<std::optional<double>> deflectionsUm;
    F25Problem problem;  // the first value missing or unreadable; None when the drop is whole
    bool operator==(const F25Drop&) const = default;
};

// Chainage units of line 5301.
inline constexpr int F25UnitMetre = 2, F25UnitKilometre = 3, F25UnitKilometreExtended = 4,
                     F25UnitFoot = 5, F25UnitYard = 6, F25UnitMile = 7, F25UnitMileExtended = 8,
                     F25UnitMileFoot = 9;

struct F25Station {
    int line = 0;  // its line 5301
    std::optional<F25Gps> gps;
    int kind = 0;                     // 1 real, 2 chainage, 3 DMI, 4 DMI rounded
    int unit = 0;                     // chainage unit code
    QString chainageText;             // the station item as written
    std::optional<double> chainage;   // in the line's unit
    std::optional<double> chainageM;  // in metres, when the unit is one of m, km, ft, yd, mi
    QString lane;        // the first quoted item after the station, as typed; the date follows it
    QDateTime dateTime;  // as written (kept in UTC, no zone); invalid unless given whole
    QString comment;     // of line 5302, as typed between the quotes
    bool fahrenheit = false;  // line 5303 gave °F; the values below are in °C
    std::optional<double> asphaltC, surfaceC, airC;
    QList<F25Drop> drops;
    QList<F25Problem> problems;  // its chainage, temperatures and lines out of place
    bool cut = false;            // the file ends in it (see F25Survey::cut)
    bool operator==(const F25Station&) const = default;
};

struct F25Survey {
    QString editionText;  // item 1 of line 5001 as written ("25.12")
    double plateRadiusMm = 0;
    QList<F25Sensor> sensors;    // those present, in the order of line 5020
    QString roadId, subsection;  // lines 5031 and 5032, as typed
    QList<F25Station> stations;
    QList<F25Problem> problems;  // lines passed over between and inside stations
    F25Problem cut;              // where the reading stopped early; None when read to the end
    bool operator==(const F25Survey&) const = default;
};

// Whether `device` starts as an F25 file does ("5001,", after a UTF-8 byte-order mark if any);
// reads nothing from it.
bool LooksLikeF25(QIODevice& device);

// Replaces `out` by the survey read from `device` and returns true; on false `out` is unchanged
// and `refusal`, when given, says why. Texts are UTF-8 when valid, else Windows-1252.
bool ReadF25Survey(QIODevice& device, F25Survey& out, F25Problem* refusal = nullptr);
bool ReadF25Survey(const QString& path, F25Survey& out, F25Problem* refusal = nullptr);

// Metres in one unit of a chainage unit code: m, km, ft (0,3048 m), yd (0,9144 m) and mi
// (1 609,344 m), all exact; nothing for the extended and mile-foot forms, whose layout the
// format leaves open, and for any other code.
std::optional<double> F25MetresPerUnit(int unit);

}  // namespace records
