#pragma once
// Creating, upgrading and restoring the user's materials library from the shipped master copy.

#include <QString>

#include "common/prompter.h"
#include "rodare/project/library_paths.h"
#include "rodare/project/materials_library.h"

namespace rodare {

// Who answers the start-up offers (a damaged library, a ".bak" left by an upgrade).
enum class LibraryOffers {
    Ask,      // the prompter: the window's user, or batch mode's --restaurar-biblioteca
    Explain,  // nobody (batch mode): the problem and what --restaurar-biblioteca would do, Fatal
};

// Called once before the first new project. A ".bak" newer than the library (or without one) is
// offered back first. A missing library is created from the master copy; a damaged one (empty,
// not a database, damaged pages, a missing table or column, a value of the wrong type) is set
// aside and replaced by the master when the user agrees; one locked by another program is named
// as in use; one of the current version (1100) is kept; any other is upgraded: its user materials
// are carried into a copy of the master made beside it (MigrateUserMaterials), and only a complete
// copy replaces it, the old library becoming the ".bak" (a previous ".bak" whose user materials
// the library lacks is set aside, never deleted). Fatal means the program must end (the user has
// been told). A missing master never costs the user his library: it is checked before the old one
// is touched. The whole check holds the lock file of the library's folder, so programs started
// together check, upgrade and restore one after the other; messages that only inform are shown
// once it is released.
LibraryStatus CheckLibraryAtStart(
    const LibraryPaths& paths, Prompter& prompter, LibraryOffers offers = LibraryOffers::Ask,
    const ConnectionSettings& settings = ConnectionSettings::fromSettings());

// Copies every SISTEMA 100 material of `oldFile` into `newFile` under new CODs from MAX(COD) + 1
// upward, with its parameters, models and properties; tells the user how many when there were
// any. Returns the count, or -1 (Fatal, user told) when either file cannot be opened or written.
int MigrateUserMaterials(const QString& oldFile, const QString& newFile, Prompter& prompter,
                         const ConnectionSettings& settings = ConnectionSettings::fromSettings());

enum class RestoreOutcome {
    Declined,       // the user said No: nothing happened
    Restored,       // the master copy replaced the library (user materials are gone)
    MasterMissing,  // the user was told; the library is unchanged
    InUse,          // another program kept the library's lock; the user was told, nothing changed
};
// "Recuperar a Base de Dados". After Restored or MasterMissing the caller clears its modified
// state and starts a new pavement project.
RestoreOutcome RestoreLibrary(
    const LibraryPaths& paths, Prompter& prompter,
    const ConnectionSettings& settings = ConnectionSettings::fromSettings());

}  // namespace rodare
