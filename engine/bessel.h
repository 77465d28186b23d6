#pragma once
// Bessel functions of the first kind, orders 0 and 1.

#include <cmath>

inline double BesselJ1(double x) { return ::j1(x); }

inline void BesselJ0J1(double x, double& j0x, double& j1x) {
  j0x = ::j0(x);
  j1x = ::j1(x);
}
