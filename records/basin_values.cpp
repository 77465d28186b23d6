/*
 * Turns typed texts, worked numbers and deflectometer lines into values that match what the
 * project file keeps. Worked numbers and accepted fits go through one rounding step, so a value in
 * memory equals the one read back from its written form. A deflectometer line is parsed once into
 * load, station and, per sensor, a value with its fault; the later check looks only at those
 * faults.
 */
#include "records/basin_values.h"

#include <charconv>
#include <cmath>

#include "common/fields.h"
#include "common/ptbr.h"

namespace records {

double RoundedToDecimals(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    // Exact decimal conversions both ways, as "%.*f" writes and strtod reads, without a locale.
    char text[400];
    // With 3 decimals, 0.12345 is written as "0.123" and comes back as 0.123. The buffer has room
    // for the 309 integer digits of the largest double.
    const auto written =
        std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed, decimals);
    double back = value;
    std::from_chars(std::begin(text), written.ptr, back);
    return back;
}

EnteredNumber EnteredNumber::Typed(QString text, double value) {
    EnteredNumber n;
    n.m_value = value;
    n.m_typed = std::move(text);
    return n;
}

EnteredNumber EnteredNumber::Worked(double value, int decimals) {
    EnteredNumber n;
    n.m_value = RoundedToDecimals(value, decimals);
    // A count of zero or more makes typed() false, so text() formats the value instead of
    // returning m_typed.
    n.m_decimals = decimals;
    return n;
}

QString EnteredNumber::text() const {
    if (typed()) return m_typed;
    const QByteArray pattern = "%1." + QByteArray::number(m_decimals) + 'f';
    return ptbr::format(pattern.constData(), m_value);
}

BasinFit BasinFit::Stored(double rms, const std::array<double, BasinFileMaxSensors>& computedUm,
                          int sensorCount) {
    BasinFit f;
    f.rms = RoundedToDecimals(rms, 3);
    for (int i = 0; i < sensorCount && i < BasinFileMaxSensors; ++i)
        f.computedUm[static_cast<size_t>(i)] =
            RoundedToDecimals(computedUm[static_cast<size_t>(i)], 0);
    return f;
}

BasinReading BasinReading::FromLine(QString line) {
    BasinReading r;
    r.line = std::move(line);
    r.loadKgf = ptbr::parseNumber(r.field(Load));
    r.station = ptbr::parseNumber(r.field(Station));
    r.stationOffsetM = ptbr::parseNumber(r.field(StationOffset));
    for (int i = 0; i < BasinFileMaxSensors; ++i) {
        const QString text = r.field(FirstDeflection + i);
        const double v = ptbr::parseNumber(text);
        DeflectionFault fault = DeflectionFault::None;
        if (text.trimmed().isEmpty())
            fault = DeflectionFault::Blank;
        else if (!ptbr::readGridNumber(text))
            fault = DeflectionFault::NotANumber;
        else if (v == 0)
            fault = DeflectionFault::Zero;
        else if (v < 0)
            fault = DeflectionFault::Negative;
        r.deflectionUm[static_cast<size_t>(i)] = v;
        r.faults[static_cast<size_t>(i)] = fault;
    }
    return r;
}

QString BasinReading::field(int n) const { return FieldAt(line, n); }

DeflectionCheck BasinReading::check(int sensorCount) const {
    // Faults past the sensors in use are ignored: a line with five good readings passes for a
    // count of 5 although its other four are Blank.
    for (int i = 0; i < sensorCount && i < BasinFileMaxSensors; ++i)
        if (faults[static_cast<size_t>(i)] != DeflectionFault::None)
            return {faults[static_cast<size_t>(i)], i};
    return {};
}

}  // namespace records
