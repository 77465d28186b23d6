#pragma once
// Principal values of a symmetric stress tensor (any consistent stress unit).

struct Principal {
    double s1 = 0, s2 = 0, s3 = 0;  // s1 >= s2 >= s3
};

// Trigonometric solution of the characteristic cubic. A tensor without a
// deviator (hydrostatic or zero) is nudged off the singular case and gives
// values within about 1e-17 of the mean stress.
Principal PrincipalStresses(double sx, double sy, double sz, double txy, double txz, double tyz);
