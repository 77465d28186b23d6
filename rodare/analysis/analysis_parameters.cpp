#include "rodare/analysis/analysis_parameters.h"

namespace rodare {

namespace {
struct Default {
    int id;
    const char16_t* text;
};
// In the order of the models tab's list.
constexpr Default kDefaults[] = {
    {ParamRutCv, u"50,0"},          {ParamCalibrationChoice, u"GERAL"},
    {ParamCalibrationA, u"1993,7"}, {ParamCalibrationB, u"0,3737"},
    {ParamErrorCurveA, u"13,8"},    {ParamErrorCurveB, u"0,3263"},
};
}  // namespace

void AnalysisParameters::resetToDefaults() {
    for (std::size_t i = 0; i < std::size(kDefaults); ++i)
        entries[i] = {kDefaults[i].id, QString::fromUtf16(kDefaults[i].text)};
}

AnalysisParameters AnalysisParameters::defaults() {
    AnalysisParameters p;
    p.resetToDefaults();
    return p;
}

}  // namespace rodare
