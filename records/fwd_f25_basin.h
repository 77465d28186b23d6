#pragma once
// What a back-analysis basin takes from an F25 survey, as plain numbers: the sensors in whole
// centimetres, the plate, the section, and per station its estaca, lane, temperatures, load and
// deflections, from one drop or from the mean of several.

#include <QList>
#include <QString>
#include <array>
#include <optional>

#include "records/basin_project_record.h"
#include "records/fwd_f25.h"

namespace records {

inline constexpr double F25EstacaMetres = 20.0;
// The drops of a station whose load is farther than this from their median take no part in the
// mean, in per cent of the median.
inline constexpr int F25MeanLoadTolerancePercent = 10;

struct F25BasinSensors {
    int inFile = 0;       // sensors present in line 5020
    int count = 0;        // those a basin takes: the first BasinFileMaxSensors of them
    bool tooFew = false;  // count below BasinFileMinSensors: the import's "ERRO 2"
    std::array<int, BasinFileMaxSensors> offsetCm{};    // each rounded half away from zero
    std::array<double, BasinFileMaxSensors> movedMm{};  // 10 × offsetCm minus the file's offset
    QString problem;  // a taken offset that a basin cannot hold; empty when none
    double plateRadiusCm = 0;
};
F25BasinSensors F25BasinSensorsOf(const F25Survey& survey);

// The road id and the subsection without their padding, joined by " - " (either alone when the
// other is empty).
QString F25SectionName(const F25Survey& survey);

// A chainage as the road's stationing: estacas of 20 m plus metres, the chainage rounded half
// away from zero to a tenth of a metre first, so the metres are 0 … 19,9 and a rounding up to
// 20 m carries into the next estaca. Before zero it counts down: −10 m is estaca −1 + 10 m.
// Nothing for a chainage beyond 10¹² m.
struct F25Estaca {
    long long estaca = 0;
    double metres = 0;
    bool operator==(const F25Estaca&) const = default;
};
std::optional<F25Estaca> F25EstacaOf(double chainageM);
// The estaca and the metres as a basin line writes them: "1905" and "0", "12,5".
QString F25EstacaText(const F25Estaca& e);
QString F25MetresText(const F25Estaca& e);

// Load on the plate, kgf: pressure (kPa) × π r² (r in mm) in N over standard gravity
// (rules::StandardGravityNewtonsPerKgf).
double F25PlateLoadKgf(double pressureKPa, double plateRadiusMm);

struct F25DropChoice {
    enum class Kind { Last, Number, Mean };
    Kind kind = Kind::Last;
    int number = 0;  // Number: the drop's position in its station, from 1
};

struct F25Basin {
    QString problem;   // why the station gives no basin; empty when it gives one
    int sequence = 0;  // the station's position in the file, from 1
    F25Estaca estaca;
    QString lane;  // without its padding
    std::optional<double> airC, asphaltC;
    double pressureKPa = 0;
    double loadKgf = 0;
    std::array<double, BasinFileMaxSensors> deflectionsUm{};  // the first F25BasinSensors::count
    QList<int> drops;  // positions in the station of the drops it comes from, from 1
};

// The basin of station `station` (an index of survey.stations):
// - Last: its last drop; Number: drop `number`;
// - Mean: the drops after the first (which seats the plate) whose pressure and taken deflections
//   are all read are the candidates; those whose pressure is within 10 % of the candidates'
//   median (the middle value, or the mean of the two middle ones), bounds included, are averaged
//   value by value: pressure and each deflection.
// A drop chosen with a value missing among the pressure and the taken sensors gives no basin, nor
// does a station without a chainage in metres.
F25Basin F25StationBasin(const F25Survey& survey, qsizetype station, const F25DropChoice& choice);

}  // namespace records
