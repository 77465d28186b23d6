#pragma once
// A private copy of the shipped master library in a temporary folder, for tests that must never
// touch the user's data folder.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "rodare/project/library_paths.h"

namespace rodare::testing {

inline QString masterFile() { return QStringLiteral(RODARE_MASTER_FILE); }

struct TestLibrary {
    QTemporaryDir dir;
    LibraryPaths paths;

    // `withWorkingCopy`: the working library already exists as a copy of the master.
    explicit TestLibrary(bool withWorkingCopy = true) {
        paths = LibraryPaths::inFolder(dir.filePath(QStringLiteral("TRIVEL/Rodare")), masterFile());
        if (withWorkingCopy) {
            QDir().mkpath(paths.folder);
            QFile::copy(paths.masterFile, paths.workingFile);
            QFile::setPermissions(paths.workingFile,
                                  QFile::permissions(paths.workingFile) | QFileDevice::WriteOwner);
        }
    }
};

}  // namespace rodare::testing
