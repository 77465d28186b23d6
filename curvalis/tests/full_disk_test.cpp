// Every file Curvalis writes, saved onto a disk that fills up part-way: the message is shown with
// the file and the reason, the step fails, and the previous file stays byte for byte. Then every
// writer against each way a save fails.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "common/prompter.h"
#include "common/testing/full_disk.h"
#include "common/testing/save_faults.h"
#include "curvalis/basin_file.h"
#include "curvalis/basin_report.h"
#include "curvalis/basin_set.h"
#include "curvalis/batch.h"
#include "curvalis/curvalis_texts.h"

using namespace curvalis;

namespace {

QString data(const char* name) { return QStringLiteral(CURVALIS_TEST_DATA "/") + name; }

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// An earlier file at `path`, different from what the save would write.
QByteArray earlierFile(const QString& path) {
    EXPECT_TRUE(QFile::copy(data("bac_no_basins.bac"), path));
    return bytesOf(path);
}

BasinSet opened() {
    BasinSet set;
    ScriptedPrompter p;
    EXPECT_TRUE(OpenBasinProject(data("bac_fixed_markers_two_basins.bac"), set, p));
    return set;
}

const qint64 kRooms[] = {0, 100};
const QString kNoSpace = QStringLiteral(": No space left on device");

TEST(curvalisFullDisk, SaveShowsTheErrorAndKeepsThePreviousFile) {
    for (const qint64 room : kRooms) {
        SCOPED_TRACE(room);
        QTemporaryDir dir;
        const QString path = dir.filePath("trecho.bac");
        const QByteArray before = earlierFile(path);
        BasinSet set = opened();
        set.filePath = path;
        set.modified = true;
        ScriptedPrompter p;
        ScopedFullDisk disk(room);
        EXPECT_FALSE(SaveBasinProject(set, p));
        EXPECT_EQ(p.texts(),
                  QStringList{QStringLiteral("ERRO 3\nProblemas para salvar o arquivo!\n") + path +
                              kNoSpace});
        EXPECT_EQ(bytesOf(path), before);
        EXPECT_TRUE(set.modified);
    }
}

TEST(curvalisFullDisk, ReportShowsTheErrorAndKeepsThePreviousFile) {
    for (const qint64 room : kRooms) {
        SCOPED_TRACE(room);
        QTemporaryDir dir;
        const QString path = dir.filePath("relatorio.csv");
        const QByteArray before = earlierFile(path);
        ScriptedPrompter p;
        ScopedFullDisk disk(room);
        EXPECT_FALSE(ExportBasinReportTo(path, opened(), p));
        EXPECT_EQ(p.texts(), QStringList{QStringLiteral("ERRO 1\n Problemas ao abrir o arquivo\n") +
                                         path + kNoSpace});
        EXPECT_EQ(bytesOf(path), before);
    }
}

TEST(curvalisFullDisk, BatchSaveAndReportFail) {
    QTemporaryDir dir;
    const QString bac = dir.filePath("saida.bac"), csv = dir.filePath("saida.csv");
    const QByteArray bacBefore = earlierFile(bac), csvBefore = earlierFile(csv);
    ScriptedPrompter p;
    QBuffer out, err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    ScopedFullDisk disk(0);
    EXPECT_EQ(RunCurvalisBatch({"--open", data("bac_fixed_markers_two_basins.bac"), "--save", bac,
                                "--report", csv},
                               p, out, err),
              1);
    EXPECT_EQ(
        p.texts(),
        (QStringList{QStringLiteral("ERRO 3\nProblemas para salvar o arquivo!\n") + bac + kNoSpace,
                     QStringLiteral("ERRO 1\n Problemas ao abrir o arquivo\n") + csv + kNoSpace}));
    EXPECT_EQ(bytesOf(bac), bacBefore);
    EXPECT_EQ(bytesOf(csv), csvBefore);
}

// Each writer of the window and of the batch mode, against each way a save fails: its own text,
// then the file and the system's reason on the next line.
TEST(curvalisSaveFailures, EveryWriterNamesTheFileAndTheReason) {
    const auto batch = [](const char* option) {
        return [option](const QString& path) {
            ScriptedPrompter p;
            QBuffer out, err;
            out.open(QIODevice::WriteOnly);
            err.open(QIODevice::WriteOnly);
            EXPECT_EQ(
                RunCurvalisBatch({"--open", data("bac_fixed_markers_two_basins.bac"), option, path},
                                 p, out, err),
                1);
            EXPECT_EQ(p.shown.size(), 1u);
            return p.texts().join(u'|');
        };
    };
    const auto saveError = [](const QString&) {
        return QStringLiteral("ERRO 3\nProblemas para salvar o arquivo!\n");
    };
    const auto reportError = [](const QString&) {
        return QStringLiteral("ERRO 1\n Problemas ao abrir o arquivo\n");
    };
    ExpectEveryFailureTold({
        {"Salvar como", "trecho.bac",
         [](const QString& path) {
             BasinSet set = opened();
             ScriptedPrompter p;
             p.fileNames = {path};
             EXPECT_FALSE(SaveBasinProjectAs(set, p));
             return p.texts().join(u'|');
         },
         saveError},
        {"report", "relatorio.csv",
         [](const QString& path) {
             ScriptedPrompter p;
             p.fileNames = {path};
             EXPECT_FALSE(ExportBasinReport(opened(), p));
             return p.texts().join(u'|');
         },
         reportError},
        {"--save", "saida.bac", batch("--save"), saveError},
        {"--report", "saida.csv", batch("--report"), reportError},
    });
}

}  // namespace
