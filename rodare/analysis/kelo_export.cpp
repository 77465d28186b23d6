#include "rodare/analysis/kelo_export.h"

#include <QDir>
#include <QStringList>
#include <algorithm>
#include <numbers>

#include "common/data_files.h"
#include "common/ptbr.h"
#include "common/save_file.h"
#include "records/kelo_file_record.h"
#include "records/kelo_input_check.h"
#include "rodare/analysis/analysis_structure.h"
#include "rodare/project/rodare_texts.h"

namespace rodare {

namespace {

constexpr int KeloResultTexts = records::KeloPointTexts - 3;

// The ten texts of one layer row as Kelo shows them.
QStringList LayerTexts(const PavementLayer& l) {
    const QString zero = QStringLiteral("0,0");
    QStringList t{ptbr::format("%1.2f", l.thickness), ptbr::format("%1.3f", l.density)};
    switch (l.modulusModel) {
        case ModulusNonLinear:
            t << QStringLiteral("NÃO LINEAR") << QStringLiteral("(--)")
              << ptbr::format("%1.3f", l.k1) << ptbr::format("%1.3f", l.k2)
              << ptbr::format("%1.3f", l.k3) << ptbr::format("%1.3f", l.k4);
            break;
        case ModulusSigmoidal:
            // Kelo has no fatigue decay: the sigmoidal layer goes with its initial modulus Ei.
            t << QStringLiteral("LINEAR") << ptbr::format("%1.0f", l.k1) << zero << zero << zero
              << zero;
            break;
        default:
            // 9984, and the dynamic (9987) and no-modulus (9999) models with the modulus they
            // carry: Kelo computes every layer either linear or stress-dependent.
            t << QStringLiteral("LINEAR") << ptbr::format("%1.0f", l.modulus) << zero << zero
              << zero << zero;
            break;
    }
    t << ptbr::format("%1.2f", l.poisson) << ptbr::format("%1.0f", l.contact);
    return t;
}

records::KeloFileRecord ExportRecord(const Project& p) {
    records::KeloFileRecord f;
    f.version = KeloExportVersion;
    for (int i = 0; i < p.layerCount; ++i) f.layers << LayerTexts(p.layers[i]);

    const double radius = p.load.contactRadius();
    records::KeloLoadRecord& l = f.load;
    l.listIndex = 0;  // "Eixo padrão rodoviário"
    l.type = AxleStandard;
    l.pressure = p.load.tyrePressure;
    l.radius = radius;
    l.area = std::numbers::pi * radius * radius;
    l.axleLoad = p.load.axleLoad;
    l.wheelSpacing = p.load.wheelSpacing;
    l.axleSpacing = 0;
    // Kelo takes 1 … 6 wheels per side; the standard axle has two.
    const int count = std::clamp(p.load.wheelsPerSide, 1, records::KeloFileMaxWheels);
    for (int k = 0; k < count; ++k) {
        // The dual wheel's centres; a file with another count still holds one centre per wheel.
        const double half = p.load.wheelSpacing / 2;
        const double x = k == 0 ? half : k == 1 ? -half : 0;
        l.wheels.push_back({x, 0});
    }

    const PositionList positions = FatiguePositions();
    const DepthList depths = FatigueDepths(p);
    f.resultsPresent = true;  // the points are there, waiting for "Calcular"
    f.statusText = QStringLiteral(" ");
    for (int d = 0; d < depths.count; ++d)
        for (int i = 0; i < positions.count; ++i) {
            QStringList row{ptbr::format("%1.3f", positions.point[i].x),
                            ptbr::format("%1.3f", positions.point[i].y),
                            ptbr::format("%1.3f", depths.z[d])};
            for (int k = 0; k < KeloResultTexts; ++k) row << QStringLiteral(" ");
            f.points << row;
        }
    return f;
}

QString ProblemText(const records::KeloProblem& problem, const Project& p) {
    using records::KeloFault;
    const int layer = problem.layer;
    switch (problem.fault) {
        case KeloFault::None:
            return {};
        case KeloFault::Modulus:
            return FormatText(TextKeloRefusesModulus, {layer});
        case KeloFault::Thickness:
            return FormatText(TextKeloRefusesThickness, {layer});
        case KeloFault::Bond:
            return FormatText(TextKeloRefusesBond, {layer});
        case KeloFault::Poisson:
            return FormatText(TextKeloRefusesPoisson, {layer});
        case KeloFault::Density:
            return FormatText(TextKeloRefusesDensity, {layer});
        case KeloFault::Load:
            return ProgramText(TextKeloRefusesLoad);
        case KeloFault::SubgradeThickness:
            return FormatText(TextKeloRefusesSubgradeThickness,
                              {layer, ptbr::format("%g", p.layers[layer - 1].thickness)});
        case KeloFault::Coordinate:
        case KeloFault::Depth:
            break;
    }
    const records::KeloFileRecord f = ExportRecord(p);
    return FormatText(TextKeloRefusesPoint,
                      {problem.point, f.points.value(problem.point - 1).value(2)});
}

}  // namespace

QString KeloExportProblem(const Project& project) {
    const QString problem =
        ProblemText(records::FindKeloFileProblem(ExportRecord(project)), project);
    return problem.isEmpty() ? problem : ProgramText(TextKeloExportRefused) + u'\n' + problem;
}

bool WriteKeloExport(QIODevice& device, const Project& p) {
    const records::KeloFileRecord f = ExportRecord(p);
    // Kelo would refuse it at "Calcular": no such file is handed over.
    if (records::FindKeloFileProblem(f)) return false;
    return records::WriteKeloFileRecord(device, f);
}

SaveResult SaveKeloExport(const Project& project, const QString& path) {
    return SaveFile(path, [&project](QIODevice& d) { return WriteKeloExport(d, project); });
}

QString KeloExportPath() {
    return QDir(QDir::tempPath()).filePath(QStringLiteral("DadosRodare.pKL"));
}

QString KeloProgramPath(const QString& folder) {
    const QString name = QStringLiteral("kelo");
    return folder.isEmpty() ? FindSuiteProgram(name) : FindSuiteProgram(name, folder);
}

bool ExportToKelo(const Project& project, Prompter& prompter, const QString& programFolder) {
    if (const QString refused = KeloExportProblem(project); !refused.isEmpty()) {
        prompter.message(refused, Prompter::Icon::Warning);
        return false;
    }
    const QString path = KeloExportPath();
    if (const SaveResult saved = SaveKeloExport(project, path); !saved) {
        prompter.message(WithSaveFailure(ProgramText(TextKeloExportWriteError), saved),
                         Prompter::Icon::Error);
        return false;
    }
    const QString kelo = KeloProgramPath(programFolder);
    if (kelo.isEmpty() || !prompter.startProgram(kelo, {path})) {
        prompter.message(ProgramText(TextKeloExportStartError), Prompter::Icon::Error);
        return false;
    }
    return true;
}

}  // namespace rodare
