#include "kelo/kelo_batch.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "common/ptbr.h"
#include "common/testing/captured_stderr.h"
#include "kelo/csv_export.h"
#include "kelo/kelo_controller.h"
#include "kelo/kelo_file.h"

using namespace kelo;

namespace {
QString Data(const char* name) { return QStringLiteral(SUITE_TEST_DATA_DIR "/") + name; }
QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

TEST(kelo_Batch, CalculatesWritesTheSameCsvAndSaves) {
    QTemporaryDir dir;
    const QString csv = dir.filePath("r.csv"), saved = dir.filePath("r.pKL");
    ASSERT_EQ(RunKeloBatch({"--calculate", Data("type3001_standard_axle.pKL"), "--csv", csv,
                            "--save", saved}),
              0);
    // The window's path: open, "Calcular", the CSV of "Exportar para o Excel".
    ScriptedPrompter prompter;
    KeloController c(prompter);
    c.startUp(Data("type3001_standard_axle.pKL"));
    NullRunMonitor monitor;
    ASSERT_TRUE(c.calculate(monitor));
    EXPECT_EQ(Read(csv), KeloCsv(c.project()));
    KeloProject back;
    ASSERT_TRUE(OpenKeloFile(back, saved));
    EXPECT_TRUE(back.resultsPresent);
    EXPECT_EQ(back.points.text(2, 9), c.project().points.text(2, 9));
}

TEST(kelo_Batch, ExitStatus) {
    QTemporaryDir dir;
    EXPECT_TRUE(IsBatchCommandLine({"--help"}));
    EXPECT_FALSE(IsBatchCommandLine({"obra.pKL"}));
    EXPECT_FALSE(IsBatchCommandLine({}));
    EXPECT_EQ(RunKeloBatch({"--help"}), 0);
    EXPECT_EQ(RunKeloBatch({"--csv", dir.filePath("x.csv")}), 2);  // nothing to calculate
    EXPECT_EQ(RunKeloBatch({"--calculate"}), 2);
    EXPECT_EQ(RunKeloBatch({"--calculate", Data("a.pKL"), "--bogus"}), 2);
    EXPECT_EQ(RunKeloBatch({"--calculate", "--save"}), 2);  // an option where the project belongs
    EXPECT_EQ(RunKeloBatch({"--calculate", Data("a.pKL"), "extra.pKL"}), 2);
    EXPECT_EQ(RunKeloBatch({"--calculate", Data("truncated_in_points.pKL")}), 1);
    EXPECT_EQ(RunKeloBatch({"--calculate", Data("version2014_no_density.pKL")}), 1);  // no points
    EXPECT_EQ(RunKeloBatch({"--calculate", Data("type3001_standard_axle.pKL"), "--csv",
                            dir.filePath("no/such/folder/x.csv")}),
              1);
}

// What cannot be a point or a thickness is refused before anything is computed, naming it; no
// output is written.
TEST(kelo_Batch, RefusesWhatCannotBeAPointOrAThicknessNamingIt) {
    struct Case {
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"point_x_inf.pKL", "Verifique a coordenada X do ponto 1: \"inf\" não é um número."},
        {"point_y_nan.pKL", "Verifique a coordenada Y do ponto 2: \"nan\" não é um número."},
        {"point_z_negative.pKL",
         "Verifique a coordenada Z do ponto 1: -5 cm. A profundidade deve ser maior ou igual a "
         "0,0 cm."},
        {"subgrade_thickness_negative.pKL",
         "Verifique a espessura da camada 2 (subleito): \"-1e308\". A espessura deve ser um "
         "número maior ou igual a 0,0 cm."},
        {"load_tx_nan.pKL", "ERRO 4\nProblemas para abrir o arquivo!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        QTemporaryDir dir;
        const QString csv = dir.filePath("r.csv"), saved = dir.filePath("r.pKL");
        CapturedStderr err;
        EXPECT_EQ(RunKeloBatch({"--calculate", Data(c.file), "--csv", csv, "--save", saved}), 1);
        EXPECT_EQ(err.text(), QString::fromUtf8(c.message) + u'\n');
        EXPECT_FALSE(QFile::exists(csv));
        EXPECT_FALSE(QFile::exists(saved));
    }
}

// A point the engine cannot solve: the other points are computed, both outputs are written with
// the row's mark instead of numbers, and the run ends with status 1.
TEST(kelo_Batch, AFailedPointExitsNonZeroAndItsRowSaysSo) {
    QTemporaryDir dir;
    const QString csv = dir.filePath("r.csv"), saved = dir.filePath("r.pKL");
    CapturedStderr err;
    EXPECT_EQ(RunKeloBatch(
                  {"--calculate", Data("point_engine_failure.pKL"), "--csv", csv, "--save", saved}),
              1);
    EXPECT_EQ(err.text(),
              QString::fromUtf8("1 ponto(s) com erro no cálculo (ERRO: código na coluna Ux)\n"));

    const QByteArray sheet = Read(csv);
    QList<QByteArray> rows;
    for (const QByteArray& line : sheet.split('\n'))
        if (line.startsWith("1;") || line.startsWith("2;")) rows << line.trimmed();
    ASSERT_EQ(rows.size(), 4);  // layer rows 1 and 2, then the two points
    EXPECT_EQ(rows[2],
              "1;0,000000;0,000000;100000000000000000000,000000;ERRO: 101" + QByteArray(22, ';'));
    const QList<QByteArray> computed = rows[3].split(';');
    ASSERT_EQ(computed.size(), 27);
    EXPECT_EQ(computed[1], "16,200000");
    for (int c = 4; c < 27; ++c) EXPECT_FALSE(computed[c].isEmpty()) << c;
    EXPECT_GT(ptbr::parseNumber(QString::fromLatin1(computed[6])), 0);  // a deflection
    EXPECT_FALSE(sheet.toLower().contains("inf")) << sheet.constData();
    EXPECT_FALSE(sheet.toLower().contains("nan")) << sheet.constData();

    KeloProject back;
    ASSERT_TRUE(OpenKeloFile(back, saved));
    EXPECT_EQ(back.points.text(1, 4), "ERRO: 101");
    EXPECT_TRUE(back.points.text(1, 5).isEmpty());
    EXPECT_FALSE(back.points.text(2, 26).isEmpty());
}

// An option Kelo does not know is named, followed by the usage.
TEST(kelo_Batch, AnUnknownOptionIsNamedBeforeTheUsage) {
    CapturedStderr err;
    EXPECT_EQ(RunKeloBatch({"--calculate", Data("a.pKL"), "--bogus"}), 2);
    const QString text = err.text();
    EXPECT_TRUE(
        text.startsWith(QString::fromUtf8("Opção inválida: --bogus\n\n"
                                          "Uso: kelo [ARQUIVO.pKL]\n"
                                          "     kelo --calculate ARQUIVO.pKL [--csv "
                                          "SAIDA.csv] [--save SAIDA.pKL]\n")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QString::fromUtf8("gravados, e o código de saída é 1.\n")))
        << text.toStdString();
}
