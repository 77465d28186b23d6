#include "records/kelo_input_check.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "common/ptbr.h"

namespace records {

namespace {

constexpr std::int32_t kLinearModel = 9984;

bool LoadIsValid(const KeloCheckedLoad& l) {
    const auto finite = [](double v) { return std::isfinite(v); };
    if (!finite(l.axleLoad) || !finite(l.wheelSpacing) || !finite(l.axleSpacing) ||
        !finite(l.track))
        return false;
    if (!(l.radius > 0 && l.radius <= 100) || !(l.pressure > 0 && l.pressure <= 10)) return false;
    if (l.wheelsPerSide < 1 || l.wheelsPerSide > kMaxLoads) return false;
    // Both sides must fit in the engine's six loads.
    if (l.fullAxle &&
        (!(l.track > 2 * l.wheelSpacing && l.track <= 400) || 2 * l.wheelsPerSide > kMaxLoads))
        return false;
    return true;
}

KeloProblem LayerFault(KeloFault fault, int index) { return {.fault = fault, .layer = index + 1}; }

}  // namespace

double KeloContactArea(double axleLoad, int wheelsPerSide, double pressure) {
    return wheelsPerSide > 0 && pressure > 0
               ? rules::WheelContactAreaCm2(axleLoad, wheelsPerSide, pressure)
               : 0.0;
}

LayerList KeloEngineLayers(const QVector<QStringList>& rows) {
    LayerList list;
    list.count = static_cast<std::int32_t>(std::min<qsizetype>(rows.size(), kMaxLayers));
    for (int i = 0; i < list.count; ++i) {
        const QStringList& t = rows[i];
        const auto number = [&t](int k) { return ptbr::parseGridNumber(t.value(k)); };
        ElasticLayer& l = list.layer[static_cast<size_t>(i)];
        const bool nonLinear = t.value(2) == KeloNonLinearText;
        l.modelCode = nonLinear ? kStressDependentModel : kLinearModel;
        // Whatever its text, a stress-dependent subgrade is calculated with the shared thickness.
        l.thickness =
            nonLinear && i == list.count - 1 ? rules::AnalysedSubgradeThicknessCm : number(0);
        l.density = number(1);
        l.modulus = number(3);
        l.k1 = number(4);
        l.k2 = number(5);
        l.k3 = number(6);
        l.k4 = number(7);
        l.poisson = number(8);
        l.bond = number(9);
    }
    return list;
}

KeloProblem FindKeloLayerProblem(const LayerList& layers, const KeloCheckedLoad& load) {
    const bool loadOk = LoadIsValid(load);
    for (int i = 0; i < layers.count; ++i) {
        const ElasticLayer& l = layers.layer[static_cast<size_t>(i)];
        const bool stressDependent = l.modelCode == kStressDependentModel;
        const bool last = i == layers.count - 1;
        // Written as "not inside", so that a value that is not a number fails as well.
        if (!stressDependent && !(l.modulus > 0 && std::isfinite(l.modulus)))
            return LayerFault(KeloFault::Modulus, i);
        if (!last && !(l.thickness > 0 && l.thickness <= rules::LayerMaxThicknessCm))
            return LayerFault(KeloFault::Thickness, i);
        // The subgrade is the half-space below the others: any thickness a layer can have.
        if (last && !(l.thickness >= 0 && std::isfinite(l.thickness)))
            return LayerFault(KeloFault::SubgradeThickness, i);
        if (!(l.bond >= 0 && l.bond <= 1)) return LayerFault(KeloFault::Bond, i);
        // Both bounds refused (the back-analysis takes them): every file made for the stress
        // tool, the design program's hand-over among them, is held to exactly this.
        if (!(l.poisson > rules::PoissonMin && l.poisson < rules::PoissonCalculationMax))
            return LayerFault(KeloFault::Poisson, i);
        if (stressDependent && !(l.k1 > 0 && std::isfinite(l.k1) && std::isfinite(l.k2) &&
                                 std::isfinite(l.k3) && std::isfinite(l.k4)))
            return LayerFault(KeloFault::Modulus, i);
        // The bound itself refused; the design program's own check takes it, and hands over
        // only what passes here.
        if (!(l.density > 0 && l.density < rules::DensityMaxGPerCm3))
            return LayerFault(KeloFault::Density, i);
        if (!loadOk) return LayerFault(KeloFault::Load, i);
    }
    return {};
}

KeloProblem FindKeloLayerProblem(const QVector<QStringList>& layerTexts,
                                 const KeloCheckedLoad& load) {
    LayerList layers = KeloEngineLayers(layerTexts);
    if (layers.count > 0) {
        const std::optional<double> h = ptbr::readGridNumber(layerTexts[layers.count - 1].value(0));
        layers.layer[static_cast<size_t>(layers.count - 1)].thickness = h ? *h : std::nan("");
    }
    return FindKeloLayerProblem(layers, load);
}

KeloProblem FindKeloPointProblem(int point, const QString& x, const QString& y, const QString& z) {
    const QString* texts[] = {&x, &y, &z};
    for (int k = 0; k < 3; ++k)
        if (!ptbr::readGridNumber(*texts[k]))
            return {.fault = KeloFault::Coordinate, .point = point, .coordinate = k};
    // The engine ignores the sign of a depth: a point above the surface would be computed below it.
    if (!(*ptbr::readGridNumber(z) >= 0))
        return {.fault = KeloFault::Depth, .point = point, .coordinate = 2};
    return {};
}

KeloProblem FindKeloFileProblem(const KeloFileRecord& f) {
    const KeloLoadRecord& l = f.load;
    KeloCheckedLoad load{.pressure = l.pressure,
                         .axleLoad = l.axleLoad,
                         .wheelSpacing = l.wheelSpacing,
                         .axleSpacing = l.axleSpacing,
                         // A file before version 2420 has no track: it is read with the usual.
                         .track = f.version == KeloFileVersion ? l.track : rules::AxleTrackCm,
                         .wheelsPerSide = static_cast<int>(l.wheels.size()),
                         .fullAxle = f.version == KeloFileVersion && l.fullAxle != 0};
    load.radius =
        std::sqrt(KeloContactArea(l.axleLoad, load.wheelsPerSide, l.pressure) / std::numbers::pi);
    if (const KeloProblem p = FindKeloLayerProblem(f.layers, load)) return p;
    for (int i = 0; i < f.points.size(); ++i) {
        const QStringList& row = f.points[i];
        if (row.value(0).isEmpty() || row.value(1).isEmpty() || row.value(2).isEmpty()) continue;
        if (const KeloProblem p = FindKeloPointProblem(i + 1, row[0], row[1], row[2])) return p;
    }
    return {};
}

}  // namespace records
