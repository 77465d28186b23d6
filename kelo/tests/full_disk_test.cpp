// Every file Kelo writes, saved onto a disk that fills up part-way: the message is shown with the
// file and the reason, the step fails, and the previous file stays byte for byte. Then every
// writer against each way a save fails.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "common/testing/captured_stderr.h"
#include "common/testing/full_disk.h"
#include "common/testing/save_faults.h"
#include "kelo/kelo_batch.h"
#include "kelo/kelo_controller.h"

using namespace kelo;

namespace {

QString Data(const char* name) { return QStringLiteral(SUITE_TEST_DATA_DIR "/") + name; }

QByteArray BytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// An earlier file at `path`, different from what the save would write.
QByteArray EarlierFile(const QString& path) {
    EXPECT_TRUE(QFile::copy(Data("version2014_no_density.pKL"), path));
    return BytesOf(path);
}

struct Calculated {
    ScriptedPrompter prompter;
    KeloController c{prompter};
    NullRunMonitor monitor;
    Calculated() {
        c.startUp(Data("type3001_standard_axle.pKL"));
        EXPECT_TRUE(c.calculate(monitor));
        prompter.shown.clear();
    }
};

const qint64 kRooms[] = {0, 100};
const QString kNoSpace = QStringLiteral(": No space left on device");

TEST(kelo_FullDisk, SaveShowsTheErrorAndKeepsThePreviousFile) {
    for (const qint64 room : kRooms) {
        SCOPED_TRACE(room);
        QTemporaryDir dir;
        const QString path = dir.filePath("obra.pKL");
        const QByteArray before = EarlierFile(path);
        Calculated f;
        f.c.markChanged();
        f.prompter.fileNames = {path};
        ScopedFullDisk disk(room);
        EXPECT_FALSE(f.c.saveAs());
        EXPECT_EQ(f.prompter.texts(),
                  QStringList{"ERRO 3\nProblemas para salvar o arquivo!\n" + path + kNoSpace});
        EXPECT_EQ(BytesOf(path), before);
        EXPECT_TRUE(f.c.project().modified);
    }
}

TEST(kelo_FullDisk, CsvExportShowsTheErrorAndKeepsThePreviousFile) {
    for (const qint64 room : kRooms) {
        SCOPED_TRACE(room);
        QTemporaryDir dir;
        const QString path = dir.filePath("tabela.csv");
        const QByteArray before = EarlierFile(path);
        Calculated f;
        f.prompter.fileNames = {path};
        ScopedFullDisk disk(room);
        f.c.exportCsv();
        EXPECT_EQ(f.prompter.texts(),
                  QStringList{"ERRO 1\n Problemas ao abrir o arquivo\n" + path + kNoSpace});
        EXPECT_TRUE(f.prompter.opened.isEmpty());
        EXPECT_EQ(BytesOf(path), before);
    }
}

TEST(kelo_FullDisk, BatchCsvAndSaveFail) {
    QTemporaryDir dir;
    const QString csv = dir.filePath("r.csv"), saved = dir.filePath("r.pKL");
    const QByteArray csvBefore = EarlierFile(csv), savedBefore = EarlierFile(saved);
    ScopedFullDisk disk(0);
    {
        CapturedStderr err;
        EXPECT_EQ(RunKeloBatch({"--calculate", Data("type3001_standard_axle.pKL"), "--csv", csv}),
                  1);
        EXPECT_TRUE(err.text().contains("Problemas ao abrir o arquivo\n" + csv + kNoSpace));
    }
    {
        CapturedStderr err;
        EXPECT_EQ(
            RunKeloBatch({"--calculate", Data("type3001_standard_axle.pKL"), "--save", saved}), 1);
        EXPECT_TRUE(err.text().contains("Problemas para salvar o arquivo!\n" + saved + kNoSpace));
    }
    EXPECT_EQ(BytesOf(csv), csvBefore);
    EXPECT_EQ(BytesOf(saved), savedBefore);
}

// Each writer of the window and of the batch mode, against each way a save fails: its own text,
// then the file and the system's reason on the next line.
TEST(kelo_SaveFailures, EveryWriterNamesTheFileAndTheReason) {
    const auto batch = [](const char* option) {
        return [option](const QString& path) {
            CapturedStderr err;
            EXPECT_EQ(
                RunKeloBatch({"--calculate", Data("type3001_standard_axle.pKL"), option, path}), 1);
            return err.text();
        };
    };
    const auto saveError = [](const QString&) {
        return QStringLiteral("ERRO 3\nProblemas para salvar o arquivo!\n");
    };
    const auto csvError = [](const QString&) {
        return QStringLiteral("ERRO 1\n Problemas ao abrir o arquivo\n");
    };
    ExpectEveryFailureTold({
        {"Salvar como", "obra.pKL",
         [](const QString& path) {
             Calculated f;
             f.c.markChanged();
             f.prompter.fileNames = {path};
             EXPECT_FALSE(f.c.saveAs());
             return f.prompter.texts().join(u'|');
         },
         saveError},
        {"Exportar para o Excel", "tabela.csv",
         [](const QString& path) {
             Calculated f;
             f.prompter.fileNames = {path};
             f.c.exportCsv();
             return f.prompter.texts().join(u'|');
         },
         csvError},
        {"--save", "saida.pKL", batch("--save"), saveError},
        {"--csv", "saida.csv", batch("--csv"), csvError},
    });
}

// A spreadsheet that cannot be written does not keep the batch run from saving the project.
TEST(kelo_SaveFailures, AFailedSpreadsheetStillSavesTheProject) {
    QTemporaryDir dir;
    const QString csv = dir.filePath("falta/r.csv"), saved = dir.filePath("r.pKL");
    CapturedStderr err;
    EXPECT_EQ(RunKeloBatch({"--calculate", Data("type3001_standard_axle.pKL"), "--csv", csv,
                            "--save", saved}),
              1);
    EXPECT_TRUE(err.text().contains("ERRO 1\n Problemas ao abrir o arquivo\n" + csv +
                                    ": No such file or directory"));
    ScriptedPrompter prompter;
    KeloController reopened{prompter};
    reopened.startUp(saved);
    EXPECT_TRUE(prompter.shown.empty()) << prompter.texts().join(u'|').toStdString();
    EXPECT_TRUE(reopened.project().resultsPresent);
}

}  // namespace
