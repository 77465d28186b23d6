#pragma once
// "&Tensões e Deformações no Kelo": the current structure and standard axle written as a Kelo
// project (".pKL", version 2400) with the 20 fatigue points of the analysis, ready to calculate.
// The two programs share nothing but this file, written through the shared record.

#include <QIODevice>
#include <QString>

#include "common/prompter.h"
#include "common/save_file.h"
#include "records/kelo_file_record.h"
#include "rodare/project/project.h"

namespace rodare {

// The version Kelo reads as "no track, half axle".
constexpr int KeloExportVersion = records::KeloFileVersion2400;

// What Kelo would refuse to calculate in the file of this project (the checks Kelo runs before
// "Calcular", on the texts the file holds), as the message naming the layer, the load or the
// point; empty when Kelo takes it.
QString KeloExportProblem(const Project& project);
// Writes the file's bytes: per layer ten texts (thickness, density, behaviour, modulus, k1 … k4,
// Poisson's ratio, contact), the standard axle as type 3001, and for each of the two fatigue
// depths the ten positions x = 3,65 × i cm, y = 0, with empty results. False, with nothing
// written, when KeloExportProblem() finds a problem.
bool WriteKeloExport(QIODevice& device, const Project& project);
// Through QSaveFile.
SaveResult SaveKeloExport(const Project& project, const QString& path);
// "DadosRodare.pKL" in the temporary folder.
QString KeloExportPath();
// The stress-strain program: "kelo" in `folder` (the design program's own folder unless given),
// else the one on the search path; empty when there is none.
QString KeloProgramPath(const QString& folder = {});
// The command: writes KeloExportPath() and starts KeloProgramPath() with it, so it works without
// any file association of the desktop. The KeloExportProblem() message when Kelo would refuse the
// project, "Erro do Sistema!" when the file cannot be written, "Erro de Sistema!" when the
// program cannot be found or started.
bool ExportToKelo(const Project& project, Prompter& prompter, const QString& programFolder = {});

}  // namespace rodare
