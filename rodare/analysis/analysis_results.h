#pragma once
// Everything one analysis run produces. One instance lives for the whole program run and is
// overwritten by each run; in design mode it holds the last attempt. Units: %, mm, MPa, 0,01 mm.

#include <QString>
#include <array>

namespace rodare {

constexpr int MaxMonths = 240;
constexpr int MaxAnalysedLayers = 8;
constexpr int BasinPoints = 9;

struct AnalysisResults {
    int monthCount = 0;  // 12 × periodYears
    int layerCount = 0;
    std::array<double, MaxMonths> cumulativeN{};         // repetitions at the end of each month
    std::array<double, MaxMonths> crackedAreaByMonth{};  // % after each month
    // Modulus (MPa) used in each month by each sigmoidal layer k; kept apart from the cracked
    // area so that a sigmoidal top layer cannot overwrite it. Rows of other layers stay 0.
    std::array<std::array<double, MaxMonths>, MaxAnalysedLayers> modulusByMonth{};
    std::array<bool, MaxAnalysedLayers> hasModulusHistory{};  // layer k is sigmoidal
    std::array<double, MaxMonths + 1> rutByMonth{};  // mm; entry m + 1 after month m, entry 0 is 0
    std::array<double, 9> layerStrain{};             // % accumulated permanent strain per layer
    std::array<double, 8> layerRut{};                // mm contributed in the last month computed
    double crackedArea = 0;                          // % at the end of the period
    double totalRut = 0;                             // mm, rutByMonth[monthCount]
    double crackedAreaLimit = 30;                    // % of the road class
    double rutLimit = 10;                            // mm of the road class
    double reliabilityZ = 0;
    bool minThicknessReached = false;
    bool stabilizedModulusDrop = false;  // a sigmoidal layer lost over 25 % in one month
    bool supportDeflectionExceeded =
        false;                        // FWD deflection over 70 on a stabilized layer's support
    bool hasStabilizedLayer = false;  // set by the input checks
    // Field-control basins: per structure j (layers j … last) 9 Benkelman then 9 FWD values.
    std::array<std::array<double, 2 * BasinPoints>, MaxAnalysedLayers> basins{};
    QString timestamp;  // "dd/mm/aaaa às hh:mm:ss" at the end of the run
    // What a run ended by CodeNotFinite could not compute, for its message; empty otherwise.
    QString notFinite;

    // The limits and the three alert flags as a new project leaves them.
    void resetForNewProject();
    // A change of the project invalidates the basins (the other results stay until the next run).
    void clearBasins() { basins = {}; }
};

// The offsets (cm) along the wheel path at which the basins are read.
constexpr std::array<double, BasinPoints> BasinOffsets = {0, 20, 30, 45, 60, 90, 120, 150, 180};

}  // namespace rodare
