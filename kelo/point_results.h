#pragma once
// The 23 result columns of the point table (columns 4 … 26) and the near-surface interpolation.

#include <QString>
#include <array>

#include "engine/layered_elastic.h"

namespace kelo {

constexpr int kFirstResultColumn = 4;
constexpr int kResultCount = 23;

// The texts of columns 4 … 26: displacements in µm "%1.5f", stresses "%f", strains "%11.5e".
std::array<QString, kResultCount> FormatResults(const PointResponse& r);

// Columns 13 … 18 and 22 … 24 hold strains, written in exponent form.
constexpr bool IsStrainColumn(int column) {
    return (column >= 13 && column <= 18) || (column >= 22 && column <= 24);
}

// The "ERRO: %d" of a row whose engine call failed (column 4).
bool IsRowErrorText(const QString& text);

// The straight line through the responses q0 at depth z0 and q1 at z1, read at z, applied to each
// of the 23 values.
PointResponse Interpolate(const PointResponse& q0, const PointResponse& q1, double z0, double z1,
                          double z);

// Whether a depth lies so close to the surface (z/a < 0.199, z > 0.01 cm) that the row is
// interpolated between the surface and 0.2 a instead of computed directly.
bool IsNearSurface(double z, double radius);

}  // namespace kelo
