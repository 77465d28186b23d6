#pragma once
// What the stress tool refuses to calculate. Kelo runs these checks before "Calcular"; the design
// program runs them on the project it hands over, so that file never holds a value Kelo would
// refuse. Each program words the problem in its own texts.

#include <QString>
#include <QStringList>
#include <QVector>

#include "engine/engineering_rules.h"
#include "engine/layered_elastic.h"
#include "records/kelo_file_record.h"

namespace records {

// The behaviour text of a stress-dependent layer.
inline const QString KeloNonLinearText = QStringLiteral("NÃO LINEAR");

enum class KeloFault {
    None,
    Modulus,            // a linear modulus, or k1 of a stress-dependent layer, not > 0
    Thickness,          // a layer above the subgrade outside ]0; 75] cm
    Bond,               // outside [0; 1]
    Poisson,            // outside ]0,05; 0,499[
    Density,            // outside ]0; 4[
    Load,               // contact radius, pressure, spacings, track or wheel count
    SubgradeThickness,  // the subgrade's thickness: not a number, or below 0
    Coordinate,         // X, Y or Z of a point: not a number
    Depth,              // Z of a point below 0
};

struct KeloProblem {
    KeloFault fault = KeloFault::None;
    int layer = 0;       // 1 … n, for the layer faults
    int point = 0;       // the point's row, for the point faults
    int coordinate = 0;  // 0 X, 1 Y, 2 Z
    explicit operator bool() const { return fault != KeloFault::None; }
};

// The load as the checks see it.
struct KeloCheckedLoad {
    double pressure = 0, radius = 0;  // MPa, cm
    double axleLoad = 0, wheelSpacing = 0, axleSpacing = 0, track = 0;
    int wheelsPerSide = 0;
    bool fullAxle = false;
};

// Contact area of one wheel (cm²) from the axle group's load (t) and the pressure (MPa): the
// stress tool works the radius out from these whenever it shows a load.
double KeloContactArea(double axleLoad, int wheelsPerSide, double pressure);

// The engine layers as the calculation reads the layer texts (columns 1 … 10 of each row):
// numbers as typed in a grid, "NÃO LINEAR" a stress-dependent layer, which as the subgrade is 50 cm
// thick; a modulus such as "(--)" reads 0.
LayerList KeloEngineLayers(const QVector<QStringList>& layerTexts);

// The first failed check, walking the layers from the top and checking per layer: linear modulus,
// thickness (the subgrade only ≥ 0), bond, Poisson's ratio (0,05 and 0,499 refused), k1 of a
// stress-dependent layer, density, then the load. A value that is not a finite number fails.
KeloProblem FindKeloLayerProblem(const LayerList& layers, const KeloCheckedLoad& load);
// The same over the layer texts; the subgrade's thickness is checked as written, also where the
// calculation replaces it.
KeloProblem FindKeloLayerProblem(const QVector<QStringList>& layerTexts,
                                 const KeloCheckedLoad& load);
// A complete point row: X, Y and Z each a number, Z (the depth) not below 0.
KeloProblem FindKeloPointProblem(int point, const QString& x, const QString& y, const QString& z);
// A file as the stress tool opens and calculates it: the layers, the load with the radius worked
// out again (and, before version 2420, half axle), then every point row with X, Y and Z filled.
KeloProblem FindKeloFileProblem(const KeloFileRecord& file);

}  // namespace records
