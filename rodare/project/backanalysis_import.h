#pragma once
// "Importar Retroanálise": a back-analysed homogeneous section, saved by Curvalis as a ".bac"
// file, becomes the existing structure of a reinforcement project. The basins' structures are
// averaged layer by layer, their dispersion checked, and a new overlay put on top.
//
// The file is read through the shared record (records/basin_project_record.h), so the design
// program does not link the back-analysis tool: of each basin, the load and first deflection of
// its deflectometer line and its structure's layers are used. The section's figures are those
// the back-analysis shows (records/section_statistics.h).

#include <QIODevice>
#include <QList>
#include <QPair>
#include <QString>

#include "common/prompter.h"
#include "engine/engineering_rules.h"
#include "records/basin_project_record.h"
#include "records/basin_texts.h"
#include "records/section_statistics.h"
#include "rodare/project/library_paths.h"
#include "rodare/project/materials_library.h"
#include "rodare/project/project.h"

namespace rodare {

constexpr int BackAnalysisFileVersion = records::BasinFileVersion;
// The most basins Curvalis keeps in a section; a file with more is damaged.
constexpr int BackAnalysisMaxBasins = records::BasinFileMaxBasins;
constexpr int BackAnalysisMaxLayers = 8;
// Load the deflections are brought to, kgf.
constexpr double BackAnalysisStandardLoad = rules::FwdStandardLoadKgf;
// Coefficient of variation above which the user is asked whether to go on.
constexpr double BackAnalysisMaxVariation = 0.3;

// One existing layer, k = 1 .. L from the top.
struct ImportedLayer {
    int libraryCode = 0;   // 145 for layer 1 and 144 for layer L whatever their kinds
    double thickness = 0;  // means over the basins: cm, MPa, -
    double modulus = 0;
    double poisson = 0;
    int bonded = 0;  // interface with the layer below, as in the first basin
    double minModulus = 0;
    double maxModulus = 0;
    double modulusStdDev = 0;
    double characteristicDeflection = 0;  // µm, the same in every layer
    bool operator==(const ImportedLayer&) const = default;
};

// Everything the reading found, statistics included.
struct BackAnalysisSection {
    QList<ImportedLayer> layers;
    int basinCount = 0;
    double meanDeflection = 0;  // µm, normalised to the standard load
    double deflectionStdDev = 0;
    // Sample standard deviations of the thickness and the Poisson's ratio, per layer.
    QList<double> thicknessStdDev;
    QList<double> poissonStdDev;
    // Layers 2 .. L − 1 (1-based) whose kind is none of the five the importer knows, with the
    // kind's name in the file; they are taken as asphalt layers.
    QList<QPair<int, QString>> unknownKinds;
    // Basins left out, with what is wrong: a measured deflection that cannot be back-analysed
    // (records::BasinReading::check), so that whatever was fitted to it is no result.
    QList<QPair<QString, records::DeflectionCheck>> skippedBasins;  // stored number, fault

    int projectLayerCount() const { return static_cast<int>(layers.size()) + 1; }
    // Some coefficient of variation (thickness, Poisson, modulus of a layer, or the deflection)
    // is above 30 %.
    bool dispersed() const;
};

enum class BackAnalysisRead {
    Ok,
    WrongVersion,   // not 1010
    Damaged,        // ends early or holds an impossible count
    NotHomogeneous  // layer counts or bond conditions differ, no usable structure, too large
};

// Reads a whole file and computes the statistics over the basins whose measured deflections can
// be back-analysed (the others are listed in `skippedBasins`), without any message.
BackAnalysisRead ReadBackAnalysisSection(QIODevice& device, BackAnalysisSection& out);

// The reading of the chosen file (double quotes are removed) with its messages: the open,
// version, damage and homogeneity messages, the list of basins left out, the dispersion question,
// and a note for each layer taken as asphalt. True with `out` filled when the import may go on.
bool ReadBackAnalysisStatistics(const QString& path, Prompter& prompter, BackAnalysisSection& out);

enum class BackAnalysisImport {
    Imported,   // project built: the caller redraws the structure and marks it changed
    Cancelled,  // file dialog cancelled
    Refused,    // the user has been told why
    LibraryFatal
};

// Checks the interfaces against the bonding rule and builds the L + 1 layers into `project`,
// which the caller has reset for a reinforcement project. On Refused the project is unchanged.
BackAnalysisImport BuildReinforcementFromBackAnalysis(Project& project,
                                                      const BackAnalysisSection& section,
                                                      MaterialsLibrary& library,
                                                      Prompter& prompter);

// The command body after the window has asked to save a modified project (when the user stops
// there, this is not called): resets `project` to a new reinforcement project, reads the file
// chosen in the dialog (or `path` when given) and builds the project. Whatever goes wrong after
// the reset, the project stays as the reset left it.
BackAnalysisImport ImportBackAnalysis(Project& project, MaterialsLibrary& library,
                                      const UserIdentity& identity, Prompter& prompter,
                                      const QString& path = {});

// The program's own text: the original had no reaction for such a layer.
QString BackAnalysisUnknownKindText(int layer, const QString& kind);
// The warning that lists the basins left out of the import; empty when there is none.
QString BackAnalysisSkippedBasinsText(const BackAnalysisSection& section);

}  // namespace rodare
