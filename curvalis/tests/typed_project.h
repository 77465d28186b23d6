#pragma once
// The tests' shorthands for the typed project: structures, results and lines as the ".bac" file
// writes them, and cells as the user types them.

#include <gtest/gtest.h>

#include <QString>
#include <optional>

#include "common/ptbr.h"
#include "curvalis/basin_set.h"
#include "curvalis/basin_structure.h"
#include "records/basin_texts.h"

namespace curvalistest {

// The structure a file text stands for; a test that writes a wrong one fails.
inline curvalis::BasinStructure Structure(QStringView text) {
    std::optional<curvalis::BasinStructure> s = records::ReadStructureText(text);
    EXPECT_TRUE(s.has_value()) << text.toString().toStdString();
    return s.value_or(curvalis::BasinStructure{});
}
inline QString Text(const curvalis::BasinStructure& s) { return records::StructureText(s); }

// The result a file text stands for, with `sensors` deflections.
inline std::optional<records::BasinFit> Result(QStringView text, int sensors) {
    std::optional<records::BasinFit> fit;
    EXPECT_TRUE(records::ReadResultText(text, sensors, fit)) << text.toString().toStdString();
    return fit;
}
inline QString ResultText(const curvalis::DeflectionBasin& b, int sensors) {
    return records::ResultText(b.result, sensors);
}

inline records::BasinReading Line(const QString& line) {
    return records::BasinReading::FromLine(line);
}

// A structure cell as typed.
inline records::EnteredNumber Cell(const QString& text) { return curvalis::typedNumber(text); }
inline records::EnteredNumber Cell(const char* text) { return Cell(QString::fromUtf8(text)); }

// The plate radius as a deflectometer file types it.
inline records::EnteredNumber Radius(const QString& text) { return records::PlateRadius(text); }
inline records::EnteredNumber Radius(const char* text) { return Radius(QString::fromUtf8(text)); }

}  // namespace curvalistest
