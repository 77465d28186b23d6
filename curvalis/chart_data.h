#pragma once
// What the window's two charts draw, computed without widgets: the basin chart from the basin
// grid as shown (so it follows a running search), and the moduli of every analysed basin along
// the segment.

#include <QList>
#include <QPointF>
#include <QString>

class GridModel;

namespace curvalis {

struct BasinSet;

// y = 25 − 22,5 · d / D0, D0 the measured deflection of sensor 0 (when D0 is 0, y = 25 − 22,5 · d):
// the measured first sensor plots at 2,5 and a zero deflection at 25.
double basinChartY(double deflection, double firstMeasured);
// The relative deflection d / D0 that a chart height stands for (the axis labels).
double relativeDeflectionAt(double y);

struct BasinChartData {
    QList<QPointF> computed;  // x: offset (cm); one point per sensor with a computed value
    QList<QPointF> measured;  // one point per sensor
};
// From the distance, measured and computed rows of the basin grid, sensors 0 .. sensorCount − 1;
// nothing when a measured cell is not a positive number.
BasinChartData basinChartData(const GridModel& basinGrid, int sensorCount);

struct SegmentData {
    int basins = 0;              // in the project
    double first = 0, last = 0;  // smallest and largest x of the points
    // Layer k: (basin number, modulus MPa) of the analysed basins, in list (station) order; a
    // basin number that is not a number gives its position in the list.
    QList<QList<QPointF>> layers;
    QList<QPointF> poor;  // every layer's point of the basins of poor quality
};
// The back-calculated moduli of the analysed basins (quality not 0), layer by layer.
SegmentData segmentData(const BasinSet& set);

}  // namespace curvalis
