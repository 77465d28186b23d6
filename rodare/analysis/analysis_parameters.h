#pragma once
// Run-time calibration of the analysis: 20 (ParamId, text) entries held for as long as the program
// runs, edited on the models tab and never stored with the project.

#include "rodare/project/param_entry.h"

namespace rodare {

constexpr int ParamCalibrationC1 = 1521;
constexpr int ParamCalibrationC2 = 1522;
constexpr int ParamCalibrationA = 1523;
constexpr int ParamCalibrationB = 1524;
constexpr int ParamErrorCurveA = 1526;
constexpr int ParamErrorCurveB = 1527;
constexpr int ParamCalibrationChoice = 1530;
constexpr int ParamRutCv = 1531;

struct AnalysisParameters {
    ParamEntries entries;

    QString value(int id) const { return ParamValue(entries, id); }
    double number(int id) const { return ParamNumber(entries, id); }
    bool set(int id, const QString& text) { return SetParamValue(entries, id, text); }
    bool operator==(const AnalysisParameters&) const = default;

    // The list a new project starts with.
    static AnalysisParameters defaults();
    // Puts the six calibration entries back to their defaults (the other entries stay).
    void resetToDefaults();
};

}  // namespace rodare
