#pragma once
// Project commands that take materials from the library: a new project, and the structure
// commands that load a layer.
//
// Batch use, from the shipped master library:
//   ConsolePrompter prompter;
//   const LibraryPaths paths = LibraryPaths::standard();
//   if (CheckLibraryAtStart(paths, prompter) == LibraryStatus::Fatal) return 1;
//   MaterialsLibrary library(paths.workingFile, prompter);
//   Project project;
//   project.mode = ModeNewPavement;
//   if (ResetForNewProject(project, ModeNewPavement, library, UserIdentity::fromSettings())
//       == LibraryStatus::Fatal) return 1;

#include "rodare/project/library_paths.h"
#include "rodare/project/materials_library.h"
#include "rodare/project/project.h"

namespace rodare {

// Resets `project` in place for `mode` (257 new pavement, 260 reinforcement): four layers from
// the library (CODs 11, 95, 121, 131 at 10/20/20 cm, or 11, 140, 141, 144 with a 5 cm overlay),
// designedLayer 1, empty project name, the identity's responsible and company, default traffic
// (nTotal 5 000 500), road class 1754, reliability 85, standard axle, one axle-mix row, and the
// layer-table rules applied. Slots 8..11 are left as they were. A COD missing from the library
// leaves its slot cleared and gives NotFound; Fatal when the library cannot be opened.
LibraryStatus ResetForNewProject(Project& project, int mode, MaterialsLibrary& library,
                                 const UserIdentity& identity);

// "Adicionar camada" below row r (1-based): the new layer is library material COD of row r, or
// the crack-relief material 101 under the overlay of a reinforcement project. Refused (nothing
// changed) when the structure has no room or r is the subgrade; otherwise as InsertLayerAfter.
LibraryStatus InsertLayerFromLibrary(Project& project, int row, MaterialsLibrary& library);

// "Alterar material" with a new family: row r (not the subgrade) takes the family's "Projeto"
// entry as the library holds it (DefaultMaterialOfFamily); then the table rules are applied.
LibraryStatus ChangeLayerFamily(Project& project, int row, int family, MaterialsLibrary& library);

}  // namespace rodare
