// Every file the design program writes, saved onto a disk that fills up part-way: the message is
// shown with the file and the reason, the step fails, and the previous file stays byte for byte.
// Then every writer against each way a save fails.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "common/testing/captured_stderr.h"
#include "common/testing/full_disk.h"
#include "common/testing/save_faults.h"
#include "common/testing/test_environment.h"
#include "rodare/analysis/kelo_export.h"
#include "rodare/app/batch.h"
#include "rodare/app/main_controller.h"
#include "rodare/app/plangrafs_controller.h"
#include "rodare/project/tests/test_library.h"

using namespace rodare;
using rodare::testing::TestLibrary;

namespace {

QString ProjectData(const char* name) {
    return QStringLiteral(RODARE_PROJECT_TEST_DATA "/") + QLatin1String(name);
}

QByteArray BytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// An earlier file at `path`, different from what the save would write.
QByteArray EarlierFile(const QString& path) {
    EXPECT_TRUE(QFile::copy(ProjectData("two_layers_v1021.pvt"), path));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return BytesOf(path);
}

const QString kFileOpenError = QStringLiteral(
    "Erro ao abrir o arquivo!\nO arquivo pode estar sendo utilizado por outro "
    "programa.");
const QString kNoSpace = QStringLiteral(": No space left on device");

struct Shell {
    TestLibrary library;
    QTemporaryDir work;
    ScriptedPrompter prompter;
    NullRunMonitor monitor;
    MainController c{prompter, monitor, library.paths};

    Shell() {
        c.setReportPath(work.filePath(QStringLiteral("rodare.htm")));
        EXPECT_TRUE(c.startUp({}));
        c.projectChanged();
        prompter.shown.clear();
    }
};

const qint64 kRooms[] = {0, 100};

TEST(FullDisk, SaveShowsTheErrorAndKeepsThePreviousFile) {
    for (const qint64 room : kRooms) {
        SCOPED_TRACE(room);
        Shell s;
        const QString path = s.work.filePath("obra.pvt");
        const QByteArray before = EarlierFile(path);
        s.prompter.fileNames = {path};
        ScopedFullDisk disk(room);
        EXPECT_FALSE(s.c.saveAs());
        EXPECT_EQ(s.prompter.texts(), QStringList{kFileOpenError + u'\n' + path + kNoSpace});
        EXPECT_EQ(BytesOf(path), before);
        EXPECT_TRUE(s.c.modified());
        EXPECT_TRUE(s.c.untitled());
    }
}

TEST(FullDisk, ReportShowsTheErrorAndKeepsThePreviousPage) {
    Shell s;
    ASSERT_EQ(s.c.evaluate(), 0);
    const QByteArray before = EarlierFile(s.c.reportPath());
    s.prompter.shown.clear();
    ScopedFullDisk disk(100);
    s.c.selectPage(PageResults);
    EXPECT_EQ(s.prompter.texts(),
              QStringList{kFileOpenError + u'\n' + s.c.reportPath() + kNoSpace});
    EXPECT_EQ(BytesOf(s.c.reportPath()), before);
}

TEST(FullDisk, KeloHandOverShowsTheErrorAndStartsNothing) {
    QTemporaryDir temp;
    const ScopedEnvironmentVariable tmpdir("TMPDIR", temp.path());
    {
        Shell s;
        const QByteArray before = EarlierFile(KeloExportPath());
        ASSERT_TRUE(KeloExportPath().startsWith(temp.path()));
        ScopedFullDisk disk(100);
        EXPECT_FALSE(s.c.exportToKelo());
        EXPECT_EQ(s.prompter.texts(),
                  QStringList{"Erro do Sistema!\n" + KeloExportPath() + kNoSpace});
        EXPECT_TRUE(s.prompter.opened.isEmpty());
        EXPECT_EQ(BytesOf(KeloExportPath()), before);
    }
}

TEST(FullDisk, BatchSaveAndKeloExportFail) {
    struct Case {
        const char* option;
        const char* name;
    };
    for (const Case c : {Case{"--save", "saida.pvt"}, Case{"--export-kelo", "saida.pKL"}}) {
        SCOPED_TRACE(c.option);
        TestLibrary library;
        QTemporaryDir dir;
        const QString path = dir.filePath(c.name);
        const QByteArray before = EarlierFile(path);
        ScopedFullDisk disk(100);
        CapturedStderr err;
        EXPECT_EQ(RunBatch({"--evaluate", ProjectData("two_layers_v1100.pvt"), c.option, path,
                            "--library", library.paths.folder}),
                  1);
        EXPECT_TRUE(err.text().contains("Não foi possível gravar o arquivo " + path + u'\n' + path +
                                        kNoSpace));
        EXPECT_EQ(BytesOf(path), before);
    }
}

// Each writer of the window and of the batch mode, against each way a save fails: its own text,
// then the file and the system's reason on the next line.
TEST(SaveFailures, EveryWriterNamesTheFileAndTheReason) {
    const auto inWindow = [](const std::function<void(Shell&, const QString&)>& act) {
        return [act](const QString& path) {
            Shell s;
            EXPECT_EQ(s.c.evaluate(), 0);
            s.prompter.shown.clear();
            act(s, path);
            return s.prompter.texts().join(QStringLiteral("\n--\n"));
        };
    };
    const auto inBatch = [](const char* option) {
        return [option](const QString& path) {
            TestLibrary library;
            CapturedStderr err;
            EXPECT_EQ(RunBatch({"--evaluate", ProjectData("two_layers_v1100.pvt"), option, path,
                                "--library", library.paths.folder}),
                      1);
            return err.text();
        };
    };
    const auto fileOpenError = [](const QString&) { return kFileOpenError + u'\n'; };
    const auto cannotWrite = [](const QString& path) {
        return QStringLiteral("Não foi possível gravar o arquivo ") + path + u'\n';
    };
    ExpectEveryFailureTold({
        {"Salvar como", "obra.pvt", inWindow([](Shell& s, const QString& path) {
             s.prompter.fileNames = {path};
             EXPECT_FALSE(s.c.saveAs());
         }),
         fileOpenError},
        {"report", "rodare.htm", inWindow([](Shell& s, const QString& path) {
             s.c.setReportPath(path);
             s.c.selectPage(PageResults);
         }),
         fileOpenError},
        // Into the temporary folder, which Qt gives only when it exists: never a missing one.
        {"Kelo hand-over",
         "DadosRodare.pKL",
         inWindow([](Shell& s, const QString& path) {
             const QByteArray oldTemp = qgetenv("TMPDIR");
             qputenv("TMPDIR", QFileInfo(path).path().toLocal8Bit());
             EXPECT_EQ(KeloExportPath(), path);
             EXPECT_FALSE(s.c.exportToKelo());
             qputenv("TMPDIR", oldTemp);
         }),
         [](const QString&) { return QStringLiteral("Erro do Sistema!\n"); },
         {SaveFault::FullDisk, SaveFault::FullDiskPartWay, SaveFault::ReadOnlyFolder}},
        {"monthly damage CSV", "danos.csv", inWindow([](Shell& s, const QString& path) {
             ResultsController results(s.prompter);
             EXPECT_FALSE(results.exportMonthlyDamageCsv(s.c.project(), s.c.results(), path));
         }),
         fileOpenError},
        {"--save", "saida.pvt", inBatch("--save"), cannotWrite},
        {"--export-kelo", "saida.pKL", inBatch("--export-kelo"), cannotWrite},
        {"--report", "saida.htm", inBatch("--report"), fileOpenError},
    });
}

}  // namespace
