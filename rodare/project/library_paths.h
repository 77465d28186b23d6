#pragma once
// Where the materials library lives. Every library function takes these paths, so tests and
// batch jobs can point them at a folder of their own.

#include <QString>
#include <QStringList>

#include "common/data_files.h"

namespace rodare {

struct LibraryPaths {
    QString folder;              // created when missing
    QString workingFile;         // folder + "/Rodare.mdb", the user's library (an SQLite file)
    QString backupFile;          // folder + "/Rodare.bak", the library an upgrade replaced
    QString masterFile;          // the shipped master copy "rodare.md_" (common/data_files)
    QStringList masterSearched;  // where it was looked for; named when it is missing

    // The user's library in `folder`, with the given master copy.
    static LibraryPaths inFolder(const QString& folder, const QString& masterFile);
    // The same with the master copy as the data-file finder found it (or did not).
    static LibraryPaths inFolder(const QString& folder, const DataFileLookup& master);
    // QStandardPaths::GenericDataLocation + "/TRIVEL/Rodare", and the master of the running
    // program (needs a QCoreApplication).
    static LibraryPaths standard();
};

// The running program's master copy: "rodare.md_" beside the executable, else in the installed
// data folder.
DataFileLookup DefaultMaster();
// The user's library folder: GenericDataLocation + "/TRIVEL/Rodare".
QString DefaultLibraryFolder();

// User name and password of the library connection, per-user settings (organisation "TRIVEL",
// application "Rodare", keys "BaseDados/Usuario" and "BaseDados/Senha"). SQLite ignores both; they
// are kept so the settings stay where users of the program expect them.
struct ConnectionSettings {
    QString userName = QStringLiteral("Rodare");
    QString password = QStringLiteral("kwapel");
    // How long an operation waits for another program that holds the library (a statement for
    // SQLite's lock, the start-up check for the folder's lock file) before calling it in use.
    // Other Rodare processes hold it for milliseconds; only a foreign program holds it longer.
    int busyTimeoutMs = 20000;
    static ConnectionSettings fromSettings();
};

// The identity a new project is signed with: keys "Projeto/Responsavel" and "Projeto/Empresa"
// under the same settings; empty when none.
struct UserIdentity {
    QString responsible;
    QString company;
    static UserIdentity fromSettings();
};

}  // namespace rodare
