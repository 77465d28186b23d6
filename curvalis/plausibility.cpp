#include "curvalis/plausibility.h"

#include "common/ptbr.h"
#include "curvalis/curvalis_texts.h"

#include <QStringList>
#include <cmath>

namespace curvalis {

namespace {

bool isBase(MaterialKind kind) {
    return kind == MaterialKind::Granular || kind == MaterialKind::Stabilised;
}

QString modulusText(double e) { return ptbr::format("%1.0f", e); }

}  // namespace

QString MaterialKindName(MaterialKind kind) { return T(TxtKindAsphalt + static_cast<int>(kind)); }

std::vector<PlausibilityMark> PlausibilityMarks(std::span<const PlausibilityLayer> layers,
                                                double measuredCentreUm, double computedCentreUm) {
    std::vector<PlausibilityMark> marks;
    int subgrade = -1;
    for (size_t k = 0; k < layers.size(); ++k)
        if (layers[k].kind == MaterialKind::Subgrade) subgrade = static_cast<int>(k);

    for (size_t k = 0; k < layers.size(); ++k) {
        const PlausibilityLayer& l = layers[k];
        const int number = static_cast<int>(k) + 1;
        if (subgrade >= 0 && static_cast<int>(k) < subgrade && isBase(l.kind)) {
            const PlausibilityLayer& s = layers[static_cast<size_t>(subgrade)];
            if ((l.backAnalysed || s.backAnalysed) && l.modulus < s.modulus)
                marks.push_back({PlausibilityMarkKind::BaseBelowSubgrade, static_cast<int>(k),
                                 TFormat(TxtMarkBaseBelowSubgrade,
                                         {number, MaterialKindName(l.kind), modulusText(l.modulus),
                                          modulusText(s.modulus)})});
        }
        const ModulusBounds range = TypicalModulusRange(l.kind);
        // A modulus that is not a number is outside every range.
        if (l.backAnalysed && !(l.modulus >= range.lower && l.modulus <= range.upper))
            marks.push_back({PlausibilityMarkKind::ModulusOutOfRange, static_cast<int>(k),
                             TFormat(TxtMarkOutOfRange,
                                     {number, MaterialKindName(l.kind), modulusText(l.modulus),
                                      modulusText(range.lower), modulusText(range.upper)})});
    }

    if (measuredCentreUm > 0 && std::isfinite(computedCentreUm)) {
        const double miss = std::fabs(computedCentreUm - measuredCentreUm) / measuredCentreUm;
        if (!(miss <= kCentreMissTolerance))
            marks.push_back({PlausibilityMarkKind::CentreDeflectionMissed, -1,
                             TFormat(TxtMarkCentreMissed, {ptbr::format("%1.1f", computedCentreUm),
                                                           ptbr::format("%1.1f", measuredCentreUm),
                                                           ptbr::format("%1.1f", 100 * miss)})});
    }
    return marks;
}

QString PlausibilityReasons(std::span<const PlausibilityMark> marks) {
    QStringList lines;
    for (const PlausibilityMark& m : marks) lines << m.reason;
    return lines.join(u'\n');
}

}  // namespace curvalis
