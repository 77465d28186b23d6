#include "curvalis/chart_data.h"

#include "curvalis/basin_controller.h"
#include "curvalis/basin_set.h"
#include "curvalis/basin_structure.h"
#include "common/ptbr.h"
#include "grid/grid_model.h"

#include <algorithm>
#include <optional>

namespace curvalis {

double basinChartY(double d, double d0) { return d0 != 0 ? 25 - 22.5 * d / d0 : 25 - 22.5 * d; }

double relativeDeflectionAt(double y) { return (25 - y) / 22.5; }

BasinChartData basinChartData(const GridModel& g, int sensorCount) {
    BasinChartData out;
    const int n = std::min(sensorCount, kMaxSensors);
    // Heights are relative to the first deflection; with a measurement that is not a positive
    // number there is no basin to draw (and no scale to draw it on).
    for (int i = 0; i < n; ++i) {
        const std::optional<double> m = ptbr::readGridNumber(g.text(kRowMeasured, i + 1));
        if (!m || !(*m > 0)) return out;
    }
    const double d0 = g.cellNumber(kRowMeasured, 1);
    for (int i = 0; i < n; ++i) {
        const int col = i + 1;
        const double x = g.cellNumber(kRowDistance, col);
        out.measured.append({x, basinChartY(g.cellNumber(kRowMeasured, col), d0)});
        // An empty computed cell is a basin without result, not a zero deflection.
        if (!g.text(kRowComputed, col).isEmpty())
            out.computed.append({x, basinChartY(g.cellNumber(kRowComputed, col), d0)});
    }
    return out;
}

SegmentData segmentData(const BasinSet& set) {
    SegmentData out;
    out.basins = static_cast<int>(set.basins.size());
    for (int j = 0; j < set.basins.size(); ++j) {
        const DeflectionBasin& b = set.basins[j];
        if (!b.analysed() || b.structure.layers.isEmpty()) continue;
        const BasinStructure& s = b.structure;
        // The basin's own number, so that a removed basin leaves its gap as in the list.
        const int number = ptbr::parseInt(b.numberText);
        const double x = number > 0 ? number : j + 1;
        out.first = out.first == 0 ? x : std::min(out.first, x);
        out.last = std::max(out.last, x);
        while (out.layers.size() < s.layers.size()) out.layers.append(QList<QPointF>());
        for (int k = 0; k < s.layers.size(); ++k) {
            const double e = s.layers[k].modulus.value();
            if (e <= 0) continue;  // a logarithmic axis cannot show it
            const QPointF p(x, e);
            out.layers[k].append(p);
            if (b.quality == FitQuality::Poor) out.poor.append(p);
        }
    }
    return out;
}

}  // namespace curvalis
