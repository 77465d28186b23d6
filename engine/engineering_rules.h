#pragma once
// The engineering rules the three programs share: the units of force, the standard axle, the
// deflectometer's plate and loads, and what a layer may be. Each program takes its numbers from
// here; where a program's bound differs on purpose, the comment at its check says why.
//
// Beside the engine, standard library only: the engine's own iteration uses the unit of the
// overburden, and every program and the file records link the engine. Units: t, kgf, MPa, cm.

#include <numbers>

namespace rules {

// Force. Pavement practice counts a kilogram-force as 10 N (a tonne-force as 10 kN): loads in t
// or kgf become pressures in MPa with these factors (1 MPa = 100 N/cm²). Each is written as a
// single correctly rounded operation, so it is bit for bit the literal it replaces.
inline constexpr double NewtonsPerKgf = 10.0;
inline constexpr double KgfPerTonne = 1000.0;
inline constexpr double MPaPerKgfPerCm2 = NewtonsPerKgf / 100.0;                  // 0,1
inline constexpr double MPaPerTonnePerCm2 = NewtonsPerKgf * KgfPerTonne / 100.0;  // 100
// The overburden of a layer, density (g/cm³) times thickness (cm), in MPa: 10⁻⁴.
inline constexpr double MPaPerGramPerCm2 = NewtonsPerKgf / 100000.0;
// A force a load cell measured, in N, becomes kgf with standard gravity (exact by definition):
// the deflectometer's file states what the plate really carried.
inline constexpr double StandardGravityNewtonsPerKgf = 9.80665;

// One wheel's contact area, cm²: its share of the axle load over the tyre pressure.
constexpr double WheelContactAreaCm2(double axleLoadT, int wheelsPerSide, double pressureMPa) {
    return axleLoadT / wheelsPerSide / 2 / pressureMPa * MPaPerTonnePerCm2;
}

// The standard axle: a single axle with dual wheels; "N" counts its passes.
inline constexpr double StandardAxleLoadT = 8.2;
inline constexpr int StandardAxleWheelsPerSide = 2;
inline constexpr double StandardAxleTyrePressureMPa = 0.56;
inline constexpr double StandardAxleDualSpacingCm = 32.4;  // between the dual wheels' centres
// √(WheelContactAreaCm2 / π) = 10,7946355 cm, as the design analysis has always taken it.
inline constexpr double StandardAxleContactRadiusCm = 10.794635;
// The Benkelman beam is read under the standard axle's wheels with the radius rounded.
inline constexpr double BenkelmanContactRadiusCm = 10.8;
// Between the centres of an axle's two sides ("Bitola").
inline constexpr double AxleTrackCm = 181.0;

// The axle groups the stress tool and the vehicle-factor calculator both offer, with the loads
// they are proposed with; dual wheels are spaced as the standard axle's.
struct AxleGroup {
    double loadT;
    int wheelsPerSide;
    double tyrePressureMPa;
    double dualSpacingCm;  // between the dual wheels' centres; 0 for single wheels
    double axleSpacingCm;  // between the axles of a group; 0 for one axle
};
inline constexpr double TruckTyrePressureMPa = 0.8;
inline constexpr double SuperSingleTyrePressureMPa = 0.85;
inline constexpr double GroupAxleSpacingCm = 120.0;
inline constexpr AxleGroup AxleGroupStandard{StandardAxleLoadT, StandardAxleWheelsPerSide,
                                             StandardAxleTyrePressureMPa, StandardAxleDualSpacingCm,
                                             0};
inline constexpr AxleGroup AxleGroupSingle{6.0, 1, TruckTyrePressureMPa, 0, 0};
inline constexpr AxleGroup AxleGroupTwoSingleSteering{12.0, 2, TruckTyrePressureMPa, 0,
                                                      GroupAxleSpacingCm};
inline constexpr AxleGroup AxleGroupSingleDual{10.0, 2, TruckTyrePressureMPa,
                                               StandardAxleDualSpacingCm, 0};
inline constexpr AxleGroup AxleGroupTwoDual{15.0, 4, TruckTyrePressureMPa,
                                            StandardAxleDualSpacingCm, GroupAxleSpacingCm};
inline constexpr AxleGroup AxleGroupTandemDouble{17.0, 4, TruckTyrePressureMPa,
                                                 StandardAxleDualSpacingCm, GroupAxleSpacingCm};
inline constexpr AxleGroup AxleGroupTandemTriple{25.5, 6, TruckTyrePressureMPa,
                                                 StandardAxleDualSpacingCm, GroupAxleSpacingCm};
inline constexpr AxleGroup AxleGroupSpecial{9.0, 3, TruckTyrePressureMPa, StandardAxleDualSpacingCm,
                                            GroupAxleSpacingCm};
inline constexpr AxleGroup AxleGroupTwoSuperSingle{17.0, 2, SuperSingleTyrePressureMPa, 0,
                                                   GroupAxleSpacingCm};
inline constexpr AxleGroup AxleGroupThreeSuperSingle{25.5, 3, SuperSingleTyrePressureMPa, 0,
                                                     GroupAxleSpacingCm};

// The falling-weight deflectometer: its plate, the load a section's deflections are given at
// (4 t, 4000 kgf, about 0,566 MPa on the plate) and the load a survey's centre deflections are
// compared at along the road.
inline constexpr double FwdPlateRadiusCm = 15.0;
inline constexpr double FwdStandardLoadT = 4.0;
inline constexpr double FwdStandardLoadKgf = FwdStandardLoadT * KgfPerTonne;
inline constexpr double FwdStandardPressureMPa =
    FwdStandardLoadT / std::numbers::pi / (FwdPlateRadiusCm * FwdPlateRadiusCm) * MPaPerTonnePerCm2;
inline constexpr double FwdSurveyReferenceLoadKgf = 4100.0;

// A layer. The stress tool and the back-analysis calculate with a Poisson's ratio between
// PoissonMin and PoissonCalculationMax (the "limite de cálculo" of their messages); the design
// program checks the range its materials come in, up to PoissonDesignMax (excluded), and checks
// again with the stress tool's bounds what it hands over to it.
inline constexpr double PoissonMin = 0.05;
inline constexpr double PoissonCalculationMax = 0.499;
inline constexpr double PoissonDesignMax = 0.50;
// The thickest layer above the subgrade that is calculated, cm (included).
inline constexpr double LayerMaxThicknessCm = 75.0;
inline constexpr double DensityMaxGPerCm3 = 4.0;
// The subgrade as the analyses take it where a thickness is needed: a stress-dependent subgrade
// is given to the engine this thick (its iteration reads it half-way down), and the rut model
// spreads the subgrade's permanent strain over it.
inline constexpr double AnalysedSubgradeThicknessCm = 50.0;

}  // namespace rules
