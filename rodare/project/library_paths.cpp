#include "rodare/project/library_paths.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace rodare {
namespace {
const QString kOrganisation = QStringLiteral("TRIVEL");
const QString kApplication = QStringLiteral("Rodare");
}  // namespace

LibraryPaths LibraryPaths::inFolder(const QString& folder, const QString& masterFile) {
    LibraryPaths p;
    p.folder = folder;
    p.workingFile = QDir(folder).filePath(QStringLiteral("Rodare.mdb"));
    p.backupFile = QDir(folder).filePath(QStringLiteral("Rodare.bak"));
    p.masterFile = masterFile;
    return p;
}

LibraryPaths LibraryPaths::inFolder(const QString& folder, const DataFileLookup& master) {
    LibraryPaths p = inFolder(folder, master.path);
    p.masterSearched = master.searched;
    return p;
}

LibraryPaths LibraryPaths::standard() { return inFolder(DefaultLibraryFolder(), DefaultMaster()); }

DataFileLookup DefaultMaster() { return FindDataFile(QStringLiteral("rodare.md_")); }

QString DefaultLibraryFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("TRIVEL/Rodare"));
}

ConnectionSettings ConnectionSettings::fromSettings() {
    QSettings s(kOrganisation, kApplication);
    ConnectionSettings c;
    c.userName = s.value(QStringLiteral("BaseDados/Usuario"), c.userName).toString();
    c.password = s.value(QStringLiteral("BaseDados/Senha"), c.password).toString();
    return c;
}

UserIdentity UserIdentity::fromSettings() {
    QSettings s(kOrganisation, kApplication);
    return {s.value(QStringLiteral("Projeto/Responsavel")).toString(),
            s.value(QStringLiteral("Projeto/Empresa")).toString()};
}

}  // namespace rodare
