/*
 * Turns a survey already read from an F25 file into the plain numbers a back-analysis basin holds.
 * F25BasinSensorsOf settles the sensors and the plate for the whole survey, while F25StationBasin
 * handles one station: first its chainage, then the choice of drops, then their mean and the plate
 * load. Both limit the sensors through TakenSensors, so index i means the same sensor in the
 * offsets and in the deflections. Whatever gives no basin is reported as a Portuguese text in the
 * result's problem field, to be checked before the numbers are used.
 */
#include "records/fwd_f25_basin.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/ptbr.h"
#include "common/text_table.h"
#include "engine/engineering_rules.h"

namespace records {

namespace {

enum TextId {
    TxtNoDrops = 1,
    TxtNoSuchDrop,
    TxtDropProblem,
    TxtMeanNoCandidates,
    TxtMeanNoneNearMedian,
    TxtChainageRange,
    TxtNoChainage,
    TxtSensorOffset,
};

const TextTable& Texts() {
    static const TextTable texts{
        {TxtNoDrops, "A estaca não tem quedas."},
        {TxtNoSuchDrop, "A estaca não tem a queda %d (quedas: %d)."},
        {TxtDropProblem, "Queda %d (linha %d): %s"},
        {TxtMeanNoCandidates, "Média: a estaca não tem queda completa depois da primeira."},
        {TxtMeanNoneNearMedian,
         "Média: nenhuma queda depois da primeira tem a carga a menos de 10 %% da mediana."},
        {TxtChainageRange, "Estaca fora do alcance: %s m."},
        {TxtNoChainage, "A estaca não tem valor em metros."},
        {TxtSensorOffset,
         "O sensor D%d está a %s mm do centro da placa: uma bacia precisa dos sensores em "
         "distâncias crescentes a partir de zero."},
    };
    return texts;
}

// The table texts are format strings even when `args` is empty, so a literal per cent sign in them
// is doubled, and the arguments must follow the order and type of the placeholders.
QString Format(int id, std::initializer_list<ptbr::Arg> args) {
    return ptbr::sprintf(Texts().text(id).toUtf8().constData(), args);
}

// Ten kilometres of offset is far beyond any deflection basin, and keeps the centimetres an int.
constexpr double kMaxOffsetMm = 1e7;
// In tenths of a metre this is 10¹³, which a long long holds and a double still represents
// exactly.
constexpr double kMaxChainageM = 1e12;

// The cap keeps every index below the size of the fixed arrays in F25BasinSensors and F25Basin.
int TakenSensors(const F25Survey& survey) {
    return std::min(static_cast<int>(survey.sensors.size()), BasinFileMaxSensors);
}

// A deflection list shorter than `sensors` counts as a missing value. Sensors past the taken ones
// are not looked at, so a gap there does not rule the drop out.
bool Usable(const F25Drop& drop, int sensors) {
    if (!drop.pressureKPa) return false;
    for (int i = 0; i < sensors; ++i)
        if (i >= drop.deflectionsUm.size() || !drop.deflectionsUm[i]) return false;
    return true;
}

// The first problem the drop's line had among the values a basin takes.
QString DropProblemText(const F25Drop& drop, int position) {
    return Format(TxtDropProblem, {position, drop.line, drop.problem.reason});
}

// Takes its own copy because it sorts. The list must not be empty: the even branch would then
// index before its start. 690, 700, 710 and 720 give (700 + 710) / 2 = 705.
double Median(QList<double> values) {
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

}  // namespace

F25BasinSensors F25BasinSensorsOf(const F25Survey& survey) {
    F25BasinSensors s;
    s.inFile = static_cast<int>(survey.sensors.size());
    s.count = TakenSensors(survey);
    s.tooFew = s.count < BasinFileMinSensors;
    s.plateRadiusCm = survey.plateRadiusMm / 10.0;
    // Below zero so that a first sensor at 0 mm passes the "mm <= previous" test.
    double previous = -1;
    for (int i = 0; i < s.count; ++i) {
        const F25Sensor& sensor = survey.sensors[i];
        const double mm = sensor.offsetMm;
        // Equal offsets are refused as well as falling ones, and only the first offending sensor
        // is reported.
        if (s.problem.isEmpty() && (mm < 0 || mm <= previous || mm > kMaxOffsetMm)) {
            s.problem = Format(TxtSensorOffset, {sensor.number, ptbr::format("%g", mm)});
        }
        previous = mm;
        // Converting a double outside the range of int is undefined, so such an offset is left at
        // 0 in both arrays.
        if (!(std::abs(mm) <= kMaxOffsetMm)) continue;
        // For example 305 mm becomes 31 cm with movedMm +5, and 304 mm becomes 30 cm with movedMm
        // −4.
        const double cm = std::round(mm / 10.0);
        s.offsetCm[static_cast<size_t>(i)] = static_cast<int>(cm);
        s.movedMm[static_cast<size_t>(i)] = cm * 10.0 - mm;
    }
    return s;
}

QString F25SectionName(const F25Survey& survey) {
    const QString road = survey.roadId.trimmed();
    const QString part = survey.subsection.trimmed();
    if (road.isEmpty() || part.isEmpty()) return road + part;
    return road + QStringLiteral(" - ") + part;
}

std::optional<F25Estaca> F25EstacaOf(double chainageM) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(std::abs(chainageM) <= kMaxChainageM)) return std::nullopt;
    // Working in whole tenths settles the rounding before the split: 39.96 m becomes 400 tenths,
    // hence estaca 2 + 0 m and not 1 + 20 m.
    const long long tenths = std::llround(chainageM * 10.0);
    constexpr long long kTenthsPerEstaca = static_cast<long long>(F25EstacaMetres * 10);
    long long estaca = tenths / kTenthsPerEstaca;
    // Integer division truncates towards zero, so a negative remainder needs one estaca less. For
    // −10 m, −100 / 200 is 0 with remainder −100; estaca −1 leaves −100 + 200 = 100 tenths, or 10
    // m.
    if (tenths % kTenthsPerEstaca < 0) --estaca;
    return F25Estaca{estaca, static_cast<double>(tenths - estaca * kTenthsPerEstaca) / 10.0};
}

QString F25EstacaText(const F25Estaca& e) { return ptbr::formatInt("%lld", e.estaca); }

QString F25MetresText(const F25Estaca& e) {
    return e.metres == std::floor(e.metres) ? ptbr::format("%.0f", e.metres)
                                            : ptbr::format("%.1f", e.metres);
}

// 700 kPa on a plate of 150 mm radius gives about 49 480 N, or some 5 046 kgf.
double F25PlateLoadKgf(double pressureKPa, double plateRadiusMm) {
    // kPa × mm² is 10⁻³ N.
    const double newtons = pressureKPa * std::numbers::pi * plateRadiusMm * plateRadiusMm / 1000.0;
    // The plate's true load, not the 10 N of a kgf that pressures are worked out with.
    return newtons / rules::StandardGravityNewtonsPerKgf;
}

// `station` must be a valid index, as it is not checked here. Fields set before a problem is found
// stay filled, but `drops` is set only on success.
F25Basin F25StationBasin(const F25Survey& survey, qsizetype station, const F25DropChoice& choice) {
    F25Basin b;
    const F25Station& s = survey.stations[station];
    b.sequence = static_cast<int>(station) + 1;
    b.lane = s.lane.trimmed();
    b.airC = s.airC;
    b.asphaltC = s.asphaltC;

    if (!s.chainageM) {
        // The station's own reading says why.
        const auto it = std::find_if(s.problems.begin(), s.problems.end(),
                                     [&](const F25Problem& p) { return p.line == s.line; });
        b.problem = it != s.problems.end() ? it->reason : Format(TxtNoChainage, {});
        return b;
    }
    const std::optional<F25Estaca> estaca = F25EstacaOf(*s.chainageM);
    if (!estaca) {
        b.problem = Format(TxtChainageRange, {ptbr::format("%g", *s.chainageM)});
        return b;
    }
    b.estaca = *estaca;

    const int drops = static_cast<int>(s.drops.size());
    if (drops == 0) {
        b.problem = Format(TxtNoDrops, {});
        return b;
    }
    const int sensors = TakenSensors(survey);
    QList<int> used;
    if (choice.kind == F25DropChoice::Kind::Mean) {
        QList<double> pressures;
        // Starts at 1 to leave out the first drop, so a station with a single drop has no mean.
        for (int k = 1; k < drops; ++k)
            if (Usable(s.drops[k], sensors)) pressures.append(*s.drops[k].pressureKPa);
        if (pressures.isEmpty()) {
            b.problem = Format(TxtMeanNoCandidates, {});
            return b;
        }
        const double median = Median(pressures);
        // Usable is tested again because the first pass kept pressures, not positions. With 700,
        // 710 and 800 kPa the median is 710: 700 stays (1000 <= 7100) and 800 goes (9000 > 7100).
        for (int k = 1; k < drops; ++k)
            // In whole numbers of kPa both sides are exact, so the bound itself is in.
            if (Usable(s.drops[k], sensors) && 100.0 * std::abs(*s.drops[k].pressureKPa - median) <=
                                                   F25MeanLoadTolerancePercent * median)
                used.append(k + 1);
        // Possible with an even count: 500 and 900 kPa have the median 700, and both lie 200 away
        // from it.
        if (used.isEmpty()) {
            b.problem = Format(TxtMeanNoneNearMedian, {});
            return b;
        }
    } else {
        // Last is at least 1 here, since a station without drops has already returned.
        const int position = choice.kind == F25DropChoice::Kind::Last ? drops : choice.number;
        if (position < 1 || position > drops) {
            b.problem = Format(TxtNoSuchDrop, {position, drops});
            return b;
        }
        if (!Usable(s.drops[position - 1], sensors)) {
            b.problem = DropProblemText(s.drops[position - 1], position);
            return b;
        }
        used.append(position);
    }

    // A single chosen drop takes the same path as a mean, with n = 1; `used` is never empty at
    // this point.
    for (int position : used) {
        const F25Drop& d = s.drops[position - 1];
        b.pressureKPa += *d.pressureKPa;
        for (int i = 0; i < sensors; ++i)
            b.deflectionsUm[static_cast<size_t>(i)] += *d.deflectionsUm[i];
    }
    const auto n = static_cast<double>(used.size());
    b.pressureKPa /= n;
    for (int i = 0; i < sensors; ++i) b.deflectionsUm[static_cast<size_t>(i)] /= n;
    // The load is proportional to the pressure, so the load of the mean pressure equals the mean
    // of the drops' loads.
    b.loadKgf = F25PlateLoadKgf(b.pressureKPa, survey.plateRadiusMm);
    b.drops = used;
    return b;
}

}  // namespace records
