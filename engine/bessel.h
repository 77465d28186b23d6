#pragma once
// Bessel functions of the first kind, orders 0 and 1, for real arguments.
// Both orders come from one evaluation: the large-argument branch shares a
// single argument reduction and sine/cosine pair.

// j0x = J0(x), j1x = J1(x).
void BesselJ0J1(double x, double& j0x, double& j1x);

inline double BesselJ1(double x) {
    double j0x, j1x;
    BesselJ0J1(x, j0x, j1x);
    return j1x;
}
