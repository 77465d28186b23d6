// What the window's charts draw, without the window.
#include "curvalis/chart_data.h"
#include "curvalis/tests/typed_project.h"

#include <gtest/gtest.h>

#include "curvalis/basin_set.h"

using namespace curvalis;
using namespace curvalistest;

TEST(curvalis_ChartData, HeightTransformOfTheBasinChart) {
    struct Case {
        double d, d0, y;
    };
    // y = 25 - 22,5 · d / D0; without D0, 25 - 22,5 · d.
    const Case cases[] = {{412, 412, 2.5},
                          {0, 412, 25},
                          {206, 412, 13.75},
                          {450, 412, 25 - 22.5 * 450 / 412.0},
                          {0.4, 0, 16}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(basinChartY(c.d, c.d0), c.y) << c.d;
    // The axis labels read d / D0 back: 1 at 2,5, 0 at 25.
    EXPECT_DOUBLE_EQ(relativeDeflectionAt(2.5), 1);
    EXPECT_DOUBLE_EQ(relativeDeflectionAt(25), 0);
    EXPECT_DOUBLE_EQ(relativeDeflectionAt(13.75), 0.5);
}

TEST(curvalis_ChartData, SegmentModuliOfTheAnalysedBasins) {
    BasinSet set;
    const auto basin = [](const char* n, FitQuality quality, const char* structure) {
        DeflectionBasin b;
        b.numberText = QString::fromLatin1(n);
        b.quality = quality;
        b.structure = Structure(QString::fromUtf8(structure));
        return b;
    };
    set.basins = {
        basin("1", FitQuality::Good,
              "2;1;Camadas Asfálticas;10,0;4200;0,30;NÃO ADERIDO;2;Subleito;0;150;0,45;-;"),
        basin("2", FitQuality::NotAnalysed,
              "2;1;Camadas Asfálticas;10,0;9999;0,30;NÃO ADERIDO;2;Subleito;0;99;0,45;-;"),
        basin("4", FitQuality::Poor,
              "3;1;Camadas Asfálticas;10,0;1.800;0,30;NÃO ADERIDO;2;Camadas Granulares;20,0;310;"
              "0,40;NÃO ADERIDO;3;Subleito;0;95;0,45;-;"),
    };
    const SegmentData d = segmentData(set);
    EXPECT_EQ(d.basins, 3);
    // A basin not analysed gives no point; x is the basin's number (3 was removed).
    EXPECT_EQ(d.first, 1);
    EXPECT_EQ(d.last, 4);
    ASSERT_EQ(d.layers.size(), 3);
    EXPECT_EQ(d.layers[0], (QList<QPointF>{{1, 4200}, {4, 1800}}));
    EXPECT_EQ(d.layers[1], (QList<QPointF>{{1, 150}, {4, 310}}));
    EXPECT_EQ(d.layers[2], (QList<QPointF>{{4, 95}}));
    // The poor basin's every layer is marked.
    EXPECT_EQ(d.poor, (QList<QPointF>{{4, 1800}, {4, 310}, {4, 95}}));
}
