/*
 * Hands layers, load and points to the shared checks and turns the fault they find into a text.
 * Both entry points repackage the load through CheckedLoadOf: ValidateKeloInput takes numeric
 * layers and returns only a text number, while FindInputProblem takes the project's layer texts
 * and also goes through its points. InputProblemMessage builds on InputProblemText and fills in
 * the layer or point where the text names one.
 */
#include "kelo/validation.h"

#include "common/ptbr.h"
#include "kelo/kelo_project.h"
#include "kelo/kelo_texts.h"

namespace kelo {

records::KeloCheckedLoad CheckedLoadOf(const LoadConfiguration& cfg) {
    return {.pressure = cfg.loads.pressure,
            .radius = cfg.loads.radius,
            .axleLoad = cfg.axleLoad,
            .wheelSpacing = cfg.wheelSpacing,
            .axleSpacing = cfg.axleSpacing,
            .track = cfg.track,
            .wheelsPerSide = cfg.loads.count,
            .fullAxle = cfg.fullAxle != 0};
}

int InputProblemText(const records::KeloProblem& problem) {
    using records::KeloFault;
    // With no default, a compiler can warn when a fault is added without a text. A value outside
    // the list ends in 0, which reads as no problem.
    switch (problem.fault) {
        case KeloFault::None:
            return 0;
        case KeloFault::Modulus:
            return TxtInvalidModulus;
        case KeloFault::Thickness:
            return TxtThicknessLimits;
        case KeloFault::Bond:
            return TxtBondLimits;
        case KeloFault::Poisson:
            return TxtPoissonLimits;
        case KeloFault::Density:
            return TxtDensityLimits;
        case KeloFault::Load:
            return TxtCheckLoad;
        case KeloFault::SubgradeThickness:
            return TxtSubgradeThickness;
        case KeloFault::Coordinate:
            return TxtPointNotANumber;
        case KeloFault::Depth:
            return TxtPointAboveSurface;
    }
    return 0;
}

int ValidateKeloInput(const LayerList& layers, const LoadConfiguration& cfg) {
    return InputProblemText(records::FindKeloLayerProblem(layers, CheckedLoadOf(cfg)));
}

records::KeloProblem FindInputProblem(const KeloProject& p) {
    if (const records::KeloProblem problem =
            records::FindKeloLayerProblem(p.layerTexts(), CheckedLoadOf(p.load)))
        return problem;
    // Points are reached only when layers and load have passed. Rows count from 1, and incomplete
    // ones are skipped rather than reported.
    for (int r = 1; r < p.points.rows(); ++r)
        if (p.isCompletePointRow(r))
            if (const records::KeloProblem problem = records::FindKeloPointProblem(
                    r, p.points.text(r, 1), p.points.text(r, 2), p.points.text(r, 3)))
                return problem;
    return {};
}

QString InputProblemMessage(const records::KeloProblem& problem, const KeloProject& p) {
    const int id = InputProblemText(problem);
    if (id == 0) return {};
    // Kept in a variable because constData() points into it and must stay valid during the calls
    // below.
    const QByteArray pattern = T(id).toUtf8();
    switch (problem.fault) {
        case records::KeloFault::SubgradeThickness:
            return ptbr::sprintf(pattern.constData(),
                                 {problem.layer, p.layers.text(problem.layer, ColThickness)});
        case records::KeloFault::Coordinate:
            // The coordinate counts from 0: 2 takes the first letter of heading PointHeading0 + 3
            // and the text of column 3.
            return ptbr::sprintf(pattern.constData(),
                                 {T(PointHeading0 + 1 + problem.coordinate).left(1), problem.point,
                                  p.points.text(problem.point, 1 + problem.coordinate)});
        case records::KeloFault::Depth:
            return ptbr::sprintf(pattern.constData(),
                                 {problem.point, p.points.text(problem.point, 3)});
        default:
            return T(id);
    }
}

}  // namespace kelo
