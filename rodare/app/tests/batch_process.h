#pragma once

// The built rodare in batch mode, started as a user would start it, for the tests that run it
// (their targets define RODARE_EXECUTABLE).

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

struct BatchOutput {
    int exitCode = -1;
    QString out, err;
};

// Copies the shipped master library into `folder` as the user's (writable) library.
inline bool CopyMasterLibrary(const QString& folder) {
    const QString library = folder + QStringLiteral("/Rodare.mdb");
    return QFile::copy(QStringLiteral(RODARE_MASTER_FILE), library) &&
           QFile::setPermissions(library, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Runs rodare on `args` with the user's library in `libraryFolder`, from `workingFolder` (the
// test's own when empty) and in `environment`.
inline BatchOutput RunRodare(
    QStringList args, const QString& libraryFolder, const QString& workingFolder = {},
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    args << QStringLiteral("--library") << libraryFolder;
    QProcess p;
    if (!workingFolder.isEmpty()) p.setWorkingDirectory(workingFolder);
    p.setProcessEnvironment(environment);
    p.start(QStringLiteral(RODARE_EXECUTABLE), args);
    if (!p.waitForFinished(120000)) return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}
