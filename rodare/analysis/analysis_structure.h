#pragma once
// How the monthly analysis hands a project to the layered elastic engine: the layer copies, the
// standard dual wheel, the fatigue and rut points, and the overburden stress of each layer.
// Lengths cm, stresses MPa.

#include "engine/engineering_rules.h"
#include "engine/layered_elastic.h"
#include "rodare/project/project.h"

namespace rodare {

// Whether block 0 of the layer is a laboratory fatigue curve (type 12000).
bool HasFatigueCurve(const PavementLayer& layer);
// A surface-treatment top layer with no fatigue curve in any layer between it and the subgrade:
// the analysis then computes no fatigue damage.
bool IsSurfaceTreatmentWithoutFatigue(const Project& project);
// Some layer in use has the sigmoidal model 9993.
bool HasSigmoidalLayer(const Project& project);

// Applies rules::AnalysedSubgradeThicknessCm to the project's subgrade (when it is
// non-linear) and copies the layers in use into engine records, contact as bond.
LayerList CopyLayersForEngine(Project& project);
// Whether none of the engine's layers is stress-dependent.
bool LinearOnly(const LayerList& layers);

// The standard axle's dual wheel, centred on x = 0.
LoadSet StandardDualWheel();

// 10 positions from midway between the wheels to just outside the outer wheel, at y = 0.
PositionList FatiguePositions();
// Depth 1 (surface, or just under a top layer without fatigue curve) and depth 2 (just above the
// bottom of the fatigue-curve layers, or the surface when they are thinner than 3 cm).
DepthList FatigueDepths(const Project& project);
// Midway between the wheels and under one wheel centre.
PositionList RutPositions();
// One depth per layer: its middle (or just above the bottom of a sigmoidal layer), 0 when above
// 5 cm; the subgrade 25 cm below its top.
DepthList RutDepths(const Project& project);
// Overburden stress (MPa) at the depth of each layer's rut point; the subgrade as 50 cm thick.
std::array<double, kMaxLayers> OverburdenStresses(const Project& project);

// Index (0, 1 or 2) of the layer whose fatigue curve serves fatigue depth j, given the layer found
// for the earlier depth (never lowered).
int FatigueLayerAt(const Project& project, double depth, int previous);

}  // namespace rodare
