#pragma once
// Where the materials library lives. Every library function takes these paths, so tests and
// batch jobs can point them at a folder of their own.

#include <QString>

namespace rodare {

struct LibraryPaths {
    QString folder;       // created when missing
    QString workingFile;  // folder + "/Rodare.mdb", the user's library (an SQLite file)
    QString backupFile;   // folder + "/Rodare.bak", the library an upgrade replaced
    QString masterFile;   // the shipped master copy, "rodare.md_" beside the executable

    // The user's library in `folder`, with the given master copy.
    static LibraryPaths inFolder(const QString& folder, const QString& masterFile);
    // QStandardPaths::GenericDataLocation + "/TRIVEL/Rodare", and the master beside the running
    // executable (needs a QCoreApplication).
    static LibraryPaths standard();
};

// The master copy beside the running executable: applicationDirPath() + "/rodare.md_".
QString DefaultMasterFile();
// The user's library folder: GenericDataLocation + "/TRIVEL/Rodare".
QString DefaultLibraryFolder();

// User name and password of the library connection, per-user settings (organisation "TRIVEL",
// application "Rodare", keys "BaseDados/Usuario" and "BaseDados/Senha"). SQLite ignores both; they
// are kept so the settings stay where users of the program expect them.
struct ConnectionSettings {
    QString userName = QStringLiteral("Rodare");
    QString password = QStringLiteral("kwapel");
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
