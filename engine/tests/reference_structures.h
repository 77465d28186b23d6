#pragma once
// Structures shared by the engine tests.

#include <cmath>

#include "engine/layered_elastic.h"

namespace enginetest {

inline ElasticLayer Layer(double thickness, double modulus, double poisson) {
    ElasticLayer l;
    l.thickness = thickness;
    l.modulus = modulus;
    l.poisson = poisson;
    l.bond = 1;
    return l;
}

// 10 cm asphalt 4500 MPa / 20 cm base 200 MPa / subgrade 80 MPa, bonded.
inline LayerList ThreeLayerPavement() {
    LayerList L;
    L.count = 3;
    L.layer[0] = Layer(10, 4500, 0.30);
    L.layer[1] = Layer(20, 200, 0.35);
    L.layer[2] = Layer(0, 80, 0.40);
    return L;
}

// One standard wheel: 0.56 MPa over a radius of 10.8 cm.
inline LoadSet StandardWheel(double x = 0, double y = 0) {
    LoadSet s;
    s.count = 1;
    s.pressure = 0.56;
    s.radius = 10.8;
    s.load[0] = {x, y};
    return s;
}

inline PositionList Positions(std::initializer_list<EvaluationPoint> pts) {
    PositionList p;
    for (const EvaluationPoint& e : pts) p.point[p.count++] = e;
    return p;
}

inline DepthList Depths(std::initializer_list<double> zs) {
    DepthList d;
    for (double z : zs) d.z[d.count++] = z;
    return d;
}

// Half a unit in the last of three significant figures.
inline double HalfUnitOfThirdFigure(double v) {
    return 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(v))) - 2);
}

inline const double* Fields(const PointResponse& r) { return &r.epsX; }
constexpr int kFields = 23;

}  // namespace enginetest
