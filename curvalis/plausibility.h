#pragma once
// Marks on a back-analysed basin whose moduli fit but are hard to believe: a granular or
// stabilised layer softer than the subgrade it rests on, a back-analysed modulus outside the
// typical range of its kind, a centre deflection the computed basin misses by more than 5 %.
// Each mark carries its reason in the user's words; the marks warn and never change a result.

#include <QString>
#include <span>
#include <vector>

#include "curvalis/modulus_ranges.h"

namespace curvalis {

// The centre deflection may be missed by this fraction of the measured one before it is marked.
inline constexpr double kCentreMissTolerance = 0.05;

struct PlausibilityLayer {
    MaterialKind kind = MaterialKind::Asphalt;
    double modulus = 0;        // MPa
    bool backAnalysed = true;  // false for a modulus the user held fixed
};

enum class PlausibilityMarkKind {
    BaseBelowSubgrade,  // a granular or stabilised layer below the subgrade's modulus
    ModulusOutOfRange,  // outside TypicalModulusRange of its kind
    CentreDeflectionMissed,
};

struct PlausibilityMark {
    PlausibilityMarkKind kind = PlausibilityMarkKind::ModulusOutOfRange;
    int layer = -1;  // 0-based from the top; -1 for the centre deflection
    QString reason;
    bool operator==(const PlausibilityMark&) const = default;
};

// The marks of one result, layer marks top down, then the centre deflection's. A modulus held
// fixed is the user's and is not checked against its range; a base softer than the subgrade is
// marked when either modulus was back-analysed. The subgrade is the lowest layer of that kind
// (none, no base mark). The centre is checked when the measured deflection is positive and the
// computed one a number.
std::vector<PlausibilityMark> PlausibilityMarks(std::span<const PlausibilityLayer> layers,
                                                double measuredCentreUm, double computedCentreUm);

// The reasons one per line, for a tooltip, a report cell or a batch line.
QString PlausibilityReasons(std::span<const PlausibilityMark> marks);

// The kind's name as the structure shows it.
QString MaterialKindName(MaterialKind kind);

}  // namespace curvalis
