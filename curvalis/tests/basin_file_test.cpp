#include "curvalis/basin_file.h"
#include "curvalis/tests/typed_project.h"

#include "common/prompter.h"
#include "curvalis/basin_set.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace curvalis;
using namespace curvalistest;

namespace {
QString data(const char* name) { return QStringLiteral(CURVALIS_TEST_DATA "/") + name; }

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray written(const BasinSet& set) {
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    EXPECT_TRUE(WriteBasinProject(b, set));
    return bytes;
}
}  // namespace

TEST(curvalisBasinFile, OpenThenSaveReproducesTheFileByteForByte) {
    BasinSet set;
    ScriptedPrompter p;
    ASSERT_TRUE(OpenBasinProject(
        QStringLiteral("\"") + data("bac_fixed_markers_two_basins.bac") + QStringLiteral("\""), set,
        p));
    EXPECT_TRUE(p.shown.empty());
    EXPECT_EQ(set.filePath, data("bac_fixed_markers_two_basins.bac"));
    EXPECT_FALSE(set.modified);
    EXPECT_FALSE(set.askForName);
    EXPECT_EQ(set.sectionName, QStringLiteral("Trecho Único"));
    EXPECT_EQ(set.sensorCount, 5);
    EXPECT_EQ(set.shownLayerCount, 3);
    EXPECT_EQ(set.sensorDistance(4), 60);
    ASSERT_EQ(set.basins.size(), 2);
    EXPECT_EQ(set.basins[0].quality, FitQuality::Good);
    EXPECT_TRUE(
        Text(set.basins[0].structure).startsWith(QStringLiteral("3;< 1 >;Camadas Asfálticas")));
    EXPECT_EQ(set.basins[0].result, (records::BasinFit{0.031, {405, 322, 259, 188, 141}}));
    EXPECT_FALSE(set.basins[1].result);
    EXPECT_TRUE(set.basins[1].structure.layers.isEmpty());

    QTemporaryDir dir;
    set.filePath = dir.filePath(QStringLiteral("copia.bac"));
    ASSERT_TRUE(SaveBasinProject(set, p));
    EXPECT_EQ(fileBytes(set.filePath), fileBytes(data("bac_fixed_markers_two_basins.bac")));
}

TEST(curvalisBasinFile, HeaderLayoutOfAProjectWithoutBasins) {
    BasinSet set;
    ScriptedPrompter p;
    ASSERT_TRUE(OpenBasinProject(data("bac_no_basins.bac"), set, p));
    EXPECT_TRUE(set.basins.isEmpty());
    // version 1010, then the section name as FF FE FF, length 12, UTF-16 units.
    const QByteArray bytes = written(set);
    EXPECT_EQ(bytes.left(8).toHex(), QByteArray("f2030000fffeff0c"));
    EXPECT_EQ(bytes, fileBytes(data("bac_no_basins.bac")));
}

TEST(curvalisBasinFile, LengthFormsAt254And255Units) {
    for (int n : {254, 255}) {
        BasinSet set;
        set.sensorCount = 5;
        set.offsetsCm = {0, 20, 30, 45, 60, 0, 0, 0, 0};
        DeflectionBasin b;
        b.reading = Line(QString(n - 7, u'x'));  // seven '|' complete the record text
        set.basins.append(b);
        const QByteArray bytes = written(set);
        // The record text is the last string of the file.
        const qsizetype recordBytes = 2 * n;
        const QByteArray prefix =
            bytes.mid(bytes.size() - recordBytes - (n == 254 ? 4 : 6), n == 254 ? 4 : 6);
        EXPECT_EQ(prefix.toHex(), n == 254 ? QByteArray("fffefffe") : QByteArray("fffeffffff00"))
            << n;
        QBuffer in;
        in.setData(bytes);
        in.open(QIODevice::ReadOnly);
        BasinSet back;
        ASSERT_EQ(ReadBasinProject(in, back), BasinFileStatus::Ok);
        EXPECT_EQ(back.basins[0].reading.line, b.reading.line);
        EXPECT_EQ(records::BasinRecordText(back.basins[0], 5).size(), n);
    }
}

TEST(curvalisBasinFile, SingleByteStringsAreAcceptedAndRewrittenAsUtf16) {
    BasinSet set;
    ScriptedPrompter p;
    ASSERT_TRUE(OpenBasinProject(data("bac_single_byte_strings.bac"), set, p));
    EXPECT_EQ(set.sectionName, QStringLiteral("Trecho Único"));
    ASSERT_EQ(set.basins.size(), 1);
    EXPECT_EQ(set.basins[0].quality, FitQuality::Fair);
    BasinSet utf16;
    ASSERT_TRUE(OpenBasinProject(data("bac_fixed_markers_two_basins.bac"), utf16, p));
    EXPECT_EQ(records::BasinRecordText(set.basins[0], set.sensorCount),
              records::BasinRecordText(utf16.basins[0], utf16.sensorCount));
}

TEST(curvalisBasinFile, RefusedFilesLeaveAnEmptyProject) {
    struct Case {
        const char* file;
        QString message;
        Prompter::Icon icon;
    } cases[] = {
        {"bac_version_1011.bac",
         QStringLiteral("Arquivo não reconhecido por essa versão do Curvalis!"),
         Prompter::Icon::Warning},
        {"bac_truncated_in_second_record.bac",
         QStringLiteral("ERRO 4\nProblemas para abrir o arquivo!\n") +
             data("bac_truncated_in_second_record.bac") +
             QStringLiteral(": o arquivo está incompleto ou danificado."),
         Prompter::Icon::Error},
        {"bac_sensor_count_twelve.bac",
         QStringLiteral("ERRO 4\nProblemas para abrir o arquivo!\n") +
             data("bac_sensor_count_twelve.bac") +
             QStringLiteral(": o arquivo está incompleto ou danificado."),
         Prompter::Icon::Error},
        // A ';' of basin 1's structure flipped into ':': "0,40" would stand as a modulus.
        {"bac_structure_separator_flipped.bac",
         QStringLiteral("ERRO 4\nProblemas para abrir o arquivo!\n") +
             data("bac_structure_separator_flipped.bac") +
             QStringLiteral(": a estrutura da bacia 1 está danificada."),
         Prompter::Icon::Error},
        // Sensor 3 at "Infinity" cm would be shown so and computed at 0.
        {"bac_distance_infinity.bac",
         QStringLiteral("ERRO 4\nProblemas para abrir o arquivo!\n") +
             data("bac_distance_infinity.bac") +
             QStringLiteral(": a distância do sensor 3 está danificada."),
         Prompter::Icon::Error},
        {"no_such_file.bac", QStringLiteral("ERRO 4\nProblemas para abrir o arquivo!"),
         Prompter::Icon::Error},
    };
    for (const Case& c : cases) {
        BasinSet set;
        set.sectionName = QStringLiteral("aberto antes");
        set.basins.append(DeflectionBasin{});
        ScriptedPrompter p;
        EXPECT_FALSE(OpenBasinProject(data(c.file), set, p)) << c.file;
        EXPECT_EQ(p.texts(), QStringList{c.message}) << c.file;
        ASSERT_EQ(p.shown.size(), 1u) << c.file;
        EXPECT_EQ(p.shown[0].icon, c.icon) << c.file;
        EXPECT_EQ(set, BasinSet{}) << c.file;
    }
}

TEST(curvalisBasinFile, SaveAsksForANameAfterImportAndCancelKeepsState) {
    BasinSet set;
    set.sensorCount = 5;
    set.askForName = true;
    set.modified = true;
    ScriptedPrompter p;  // no file name planned: the dialog is cancelled
    EXPECT_FALSE(SaveBasinProject(set, p));
    EXPECT_EQ(p.texts(), QStringList{QStringLiteral("O arquivo não foi salvo!")});
    EXPECT_TRUE(set.modified);
    EXPECT_TRUE(set.askForName);

    QTemporaryDir dir;
    ScriptedPrompter q;
    q.fileNames.push_back(dir.filePath(QStringLiteral("novo.bac")));
    ASSERT_TRUE(SaveBasinProject(set, q));
    EXPECT_EQ(set.filePath, dir.filePath(QStringLiteral("novo.bac")));
    EXPECT_FALSE(set.modified);
    EXPECT_FALSE(set.askForName);

    // "Salvar Como" cancelled restores the earlier askForName.
    ScriptedPrompter r;
    EXPECT_FALSE(SaveBasinProjectAs(set, r));
    EXPECT_FALSE(set.askForName);
}

TEST(curvalisBasinFile, UnwritablePathGivesErro3AndKeepsTheProjectUnbound) {
    BasinSet set;
    set.sensorCount = 5;
    set.askForName = true;
    ScriptedPrompter p;
    p.fileNames.push_back(QStringLiteral("/nonexistent-folder/x/y.bac"));
    EXPECT_FALSE(SaveBasinProject(set, p));
    EXPECT_EQ(p.texts(), QStringList{QStringLiteral("ERRO 3\nProblemas para salvar o arquivo!\n"
                                                    "/nonexistent-folder/x/y.bac: No such file or "
                                                    "directory")});
    EXPECT_TRUE(set.filePath.isEmpty());
    EXPECT_TRUE(set.askForName);
}

// A basin count lowered by damage would open the section with basins missing.
TEST(curvalisBasinFile, ACountBelowTheRecordsIsDamage) {
    BasinSet set;
    ScriptedPrompter p;
    ASSERT_TRUE(OpenBasinProject(data("bac_fixed_markers_two_basins.bac"), set, p));
    ASSERT_EQ(set.basins.size(), 2);
    QByteArray bytes = written(set);
    // version, two UTF-16 texts (4 bytes of prefix each), sensor and layer counts, basin count.
    const qsizetype at =
        4 + (4 + 2 * set.sectionName.size()) + (4 + 2 * set.plateRadius.text().size()) + 8;
    ASSERT_EQ(bytes.mid(at, 4), QByteArray::fromHex("02000000"));
    bytes.replace(at, 4, QByteArray::fromHex("01000000"));
    for (const QByteArray& damaged : {bytes, written(set) + QByteArray(1, '\0')}) {
        QBuffer b;
        b.setData(damaged);
        b.open(QIODevice::ReadOnly);
        BasinSet out;
        EXPECT_EQ(ReadBasinProject(b, out), BasinFileStatus::Damaged);
    }
}

// Saved by an earlier version, which fitted basin 2 although its sensor 2 reads -283 µm: the
// result is no result. It is dropped on opening (the project is then modified) and the user is
// told which basin and why; the other basin keeps everything.
TEST(curvalisBasinFile, AResultFittedToANegativeDeflectionIsDroppedOnOpening) {
    BasinSet set;
    ScriptedPrompter p;
    ASSERT_TRUE(OpenBasinProject(data("bac_negative_deflection_analysed.bac"), set, p));
    EXPECT_EQ(p.texts(),
              QStringList{QStringLiteral(
                  "As bacias abaixo não serão retroanalisadas: as deflexões medidas devem ser "
                  "números positivos.\nBacia 2 (Estaca: 120 + 20m): deflexão do sensor 2 "
                  "negativa\nOs resultados gravados para essas bacias foram descartados.")});
    ASSERT_EQ(p.shown.size(), 1u);
    EXPECT_EQ(p.shown[0].icon, Prompter::Icon::Warning);
    ASSERT_EQ(set.basins.size(), 2);
    EXPECT_EQ(set.basins[1].quality, FitQuality::NotAnalysed);
    EXPECT_FALSE(set.basins[1].result);
    EXPECT_TRUE(set.modified);
    EXPECT_EQ(set.basins[0].quality, FitQuality::Good);
    EXPECT_EQ(set.basins[0].result, (records::BasinFit{0.031, {405, 322, 259, 188, 141}}));

    // A project whose basins can all be back-analysed opens as it was, without a word.
    BasinSet plain;
    ScriptedPrompter q;
    ASSERT_TRUE(OpenBasinProject(data("bac_fixed_markers_two_basins.bac"), plain, q));
    EXPECT_TRUE(q.shown.empty());
    EXPECT_FALSE(plain.modified);
}
