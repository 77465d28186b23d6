#pragma once
// Creating, upgrading and restoring the user's materials library from the shipped master copy.

#include <QString>

#include "common/prompter.h"
#include "rodare/project/library_paths.h"
#include "rodare/project/materials_library.h"

namespace rodare {

// Called once before the first new project. A missing library is created from the master copy;
// one of the current version (1100) is kept; any other is moved to the ".bak" file, replaced by
// the master copy and its user materials are carried over (MigrateUserMaterials). Fatal means the
// program must end (the user has been told): master copy missing when it is needed, or a library
// that cannot be opened. A missing master never costs the user his library: it is checked before
// the old one is moved.
LibraryStatus CheckLibraryAtStart(
    const LibraryPaths& paths, Prompter& prompter,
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
};
// "Recuperar a Base de Dados". Unless Declined, the caller clears its modified state first and
// then starts a new pavement project.
RestoreOutcome RestoreLibrary(const LibraryPaths& paths, Prompter& prompter);

inline const QString kMasterMissingText = QStringLiteral(
    "Não foi encontrado o arquivo de recuperação da base de dados. Reinstale o programa!");
inline const QString kRestoreQuestionText = QStringLiteral(
    "Esta ação irá restaurar a base de dados para a base original.\nTodos os dados dos Materiais "
    "salvos pelo usuário e o projeto aberto serão apagados e não poderão ser recuperados!\n"
    "Continuar assim mesmo?");
// "%d" is the number of materials carried over.
inline const char kMigratedText[] =
    "A base de dados foi atualizada. %d materiais foram importados com sucesso da base de dados "
    "antiga para a base de dados nova.";

}  // namespace rodare
