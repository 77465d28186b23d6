#pragma once
// The ".pvt" project file: little-endian int32/double and ArchiveStrings, version 1100.
// Layout: version, projectName, responsible, company, mode, layerCount, designedLayer, the layer
// records (family, system, thickness, modulusModel, modulus, poisson, contact, k1..k4, cod,
// 20 property entries (id, text), then two model blocks of type + 20 entries), roadClass,
// nAnnual, lanePercent, growthPercent, periodYears, vmd, fv, and 100 axle rows (type, factor %,
// load t). Density, work values, derived traffic, the standard axle and the reliability are not
// stored.

#include <QIODevice>
#include <QString>

#include "common/prompter.h"
#include "common/save_file.h"
#include "rodare/project/materials_library.h"
#include "rodare/project/project.h"

namespace rodare {

constexpr int ProjectFileVersion = 1100;

enum class ProjectFileStatus {
    Ok,
    BadVersion,      // unknown version: warned, project untouched
    FormatError,     // ends early, malformed length, impossible counts: warned, project untouched
    LibraryRefused,  // a user material could not be added (COD limit): project untouched
    LibraryFatal,    // the library cannot be opened: the program must end
    CannotOpen,      // path form only: the file could not be opened (no message)
};

// Writes the whole project. False when the device refused a write.
bool WriteProjectFile(const Project& project, QIODevice& device);
// Through QSaveFile: the previous file survives a failed save.
SaveResult WriteProjectFile(const Project& project, const QString& path);

// Reads into a copy and replaces `project` only when the whole file was read and every user
// material is in the library: versions 1002 and 1021 read as 1100; slots 0..7 are cleared;
// density comes from property 11265; values no program writes (an unknown family or axle
// configuration, a negative or non-finite load, a number that is not finite, the subgrade as the
// designed layer) are refused with the field named, before the library is touched; then the user
// materials go into the library in one transaction (setting materialAddedOnLoad when one was
// added, so the caller saves the project again); nAnnualLane and nTotal are recomputed from the
// stored values (nAnnual as stored) and the layer-table rules are applied. The load and the
// reliability are kept.
ProjectFileStatus ReadProjectFile(Project& project, QIODevice& device, MaterialsLibrary& library,
                                  Prompter& prompter);
ProjectFileStatus ReadProjectFile(Project& project, const QString& path, MaterialsLibrary& library,
                                  Prompter& prompter);

inline const QString kProjectFileExtension = QStringLiteral("pvt");

}  // namespace rodare
