// The data-file finder over a build layout (files beside the executable) and an installed layout
// (<prefix>/bin and <prefix>/share/<suite folder>), built in a temporary folder.

#include "common/data_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/testing/test_environment.h"

namespace {

void Touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

struct Layout {
    QTemporaryDir root;
    QString bin() const { return root.filePath(QStringLiteral(SUITE_TEST_BINDIR)); }
    QString share() const { return root.filePath(QStringLiteral(SUITE_TEST_SUITE_DATADIR)); }
    Layout() { QDir().mkpath(bin()); }
};

TEST(FindDataFile, BesideTheExecutableFirstThenTheInstalledDataFolder) {
    struct Case {
        const char* name;
        bool beside, installed;
        int foundIn;  // 0 beside, 1 installed, -1 none
    };
    const Case cases[] = {{"build tree", true, false, 0},
                          {"installed", false, true, 1},
                          {"both: the build tree wins", true, true, 0},
                          {"nowhere", false, false, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Layout l;
        const QString besidePath = QDir(l.bin()).filePath(QStringLiteral("Ajuda/rodare.htm"));
        const QString installedPath = QDir(l.share()).filePath(QStringLiteral("Ajuda/rodare.htm"));
        if (c.beside) Touch(besidePath);
        if (c.installed) Touch(installedPath);

        const DataFileLookup r = FindDataFile(QStringLiteral("Ajuda/rodare.htm"), l.bin());
        EXPECT_EQ(r.found, c.foundIn >= 0);
        const QString expected = c.foundIn == 1 ? installedPath : besidePath;
        EXPECT_EQ(QFileInfo(r.path).absoluteFilePath(), QFileInfo(expected).absoluteFilePath());
        ASSERT_EQ(r.searched.size(), 2);
        EXPECT_EQ(QDir::cleanPath(r.searched[0]), QDir::cleanPath(besidePath));
        EXPECT_EQ(QDir::cleanPath(r.searched[1]), QDir::cleanPath(installedPath));
    }
}

TEST(FindDataFile, AFolderOfTheSameNameIsNotTheFile) {
    Layout l;
    QDir().mkpath(QDir(l.bin()).filePath(QStringLiteral("rodare.md_")));
    Touch(QDir(l.share()).filePath(QStringLiteral("rodare.md_")));
    const DataFileLookup r = FindDataFile(QStringLiteral("rodare.md_"), l.bin());
    EXPECT_TRUE(r.found);
    EXPECT_EQ(QDir::cleanPath(r.path), QDir::cleanPath(QDir(l.share()).filePath("rodare.md_")));
}

TEST(FindDataFile, TheMessageNamesEveryPlaceSearched) {
    Layout l;
    const DataFileLookup r = FindDataFile(QStringLiteral("Modelo_Arquivo_Bacias.csv"), l.bin());
    ASSERT_FALSE(r.found);
    const QString text = SearchedPlacesText(r);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Locais procurados:\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QDir::cleanPath(l.bin()) + "/Modelo_Arquivo_Bacias.csv"));
    EXPECT_TRUE(text.contains(QDir::cleanPath(l.share()) + "/Modelo_Arquivo_Bacias.csv"));
}

TEST(FindSuiteProgram, BesideTheRunningProgramBeforeThePath) {
    struct Case {
        const char* name;
        bool beside, besideRuns, onPath;
        int foundIn;  // 0 beside, 1 on the PATH, -1 none
    };
    const Case cases[] = {
        {"beside only", true, true, false, 0},
        {"beside and on the PATH: beside wins", true, true, true, 0},
        {"a file beside that cannot be run is not a program", true, false, true, 1},
        {"on the PATH only", false, false, true, 1},
        {"a file that cannot be run, nothing on the PATH", true, false, false, -1},
        {"nowhere", false, false, false, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Layout l;
        QTemporaryDir pathDir;
        // The PATH of this test alone: an installed suite must not answer for it.
        const ScopedEnvironmentVariable path("PATH", pathDir.path());
        const QString beside = QDir(l.bin()).filePath(QStringLiteral("kelo"));
        const QString onPath = QDir(pathDir.path()).filePath(QStringLiteral("kelo"));
        if (c.beside) Touch(beside);
        if (c.besideRuns)
            QFile::setPermissions(beside, QFile::permissions(beside) | QFile::ExeOwner);
        if (c.onPath) {
            Touch(onPath);
            QFile::setPermissions(onPath, QFile::permissions(onPath) | QFile::ExeOwner);
        }
        const QString expected = c.foundIn == 0 ? beside : c.foundIn == 1 ? onPath : QString();
        EXPECT_EQ(FindSuiteProgram(QStringLiteral("kelo"), l.bin()), expected);
    }
}

}  // namespace
