#include "curvalis/basin_import.h"
#include "curvalis/tests/typed_project.h"

#include "common/cp1252.h"
#include "common/prompter.h"
#include "curvalis/basin_file.h"
#include "curvalis/basin_set.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace curvalis;
using namespace curvalistest;

namespace {
QString data(const char* name) { return QStringLiteral(CURVALIS_TEST_DATA "/") + name; }

std::array<int, kMaxSensors> distances(const BasinSet& s) {
    std::array<int, kMaxSensors> d{};
    for (int i = 0; i < kMaxSensors; ++i) d[static_cast<size_t>(i)] = s.sensorDistance(i);
    return d;
}
}  // namespace

TEST(curvalisBasinImport, ExactKeywordLineImportsEveryBasinWithItsTexts) {
    BasinSet set;
    ScriptedPrompter p;
    ASSERT_TRUE(ImportBasinCsv(data("import_keyword_exact_seven_sensors.csv"), set, p));
    // The empty line is a basin without a single deflection.
    EXPECT_EQ(p.texts(), QStringList{QStringLiteral(
                             "As bacias abaixo não serão retroanalisadas: as deflexões medidas "
                             "devem ser números positivos.\nBacia 3 (Estaca:  + m): deflexão do "
                             "sensor 0 em branco")});
    EXPECT_EQ(set.sectionName, QStringLiteral("Segmento Homogêneo 3"));
    EXPECT_EQ(set.plateRadius, Radius("15,0"));
    EXPECT_EQ(set.sensorCount, 7);
    // "d20,5" reads as 20.
    EXPECT_EQ(distances(set), (std::array<int, 9>{0, 20, 30, 45, 60, 90, 120, 0, 0}));
    ASSERT_EQ(set.basins.size(), 4);  // the empty line is a basin too
    const DeflectionBasin& b = set.basins[0];
    EXPECT_EQ(b.numberText, QStringLiteral("1"));
    EXPECT_EQ(b.stationText, QStringLiteral("Estaca: 125 + 10m"));
    EXPECT_EQ(b.laneText, QStringLiteral("Direita"));
    EXPECT_EQ(b.wheelPathText, QStringLiteral("Externa"));
    EXPECT_EQ(b.reading.line,
              QStringLiteral("E1;25;31,5;4100,5;125;10;Direita;Externa;410;320;260;190;140;80;50"));
    EXPECT_FALSE(b.result);
    EXPECT_TRUE(b.structure.layers.isEmpty());
    EXPECT_EQ(b.quality, FitQuality::NotAnalysed);
    EXPECT_EQ(set.basins[2].numberText, QStringLiteral("3"));
    EXPECT_EQ(set.basins[2].stationText, QStringLiteral("Estaca:  + m"));
    EXPECT_TRUE(set.filePath.isEmpty());
    EXPECT_TRUE(set.modified);
    EXPECT_TRUE(set.askForName);
}

TEST(curvalisBasinImport, LoadWithCommaIsReadWholeAndWithDotOnlyToTheDot) {
    BasinSet set;
    ScriptedPrompter p;
    ASSERT_TRUE(ImportBasinCsv(data("import_keyword_exact_seven_sensors.csv"), set, p));
    EXPECT_EQ(loadText(set.basins[0]), QStringLiteral("4100,50"));
    EXPECT_EQ(loadText(set.basins[1]), QStringLiteral("4100,00"));
    EXPECT_DOUBLE_EQ(set.basins[0].reading.deflectionUm[6], 50.0);
}

TEST(curvalisBasinImport, RefusedFilesLeaveAnEmptyProjectWithTheirMessage) {
    struct Case {
        const char* file;
        QStringList messages;
    } cases[] = {
        {"import_keyword_lowercase.csv", {}},
        {"import_four_sensors.csv",
         {QStringLiteral("ERRO 2\nO número de sensores deve ser igual ou superior a 5")}},
        {"no_such_file.csv",
         {QStringLiteral("ERRO 1\n Problemas ao abrir o arquivo\n") + data("no_such_file.csv")}},
    };
    for (const Case& c : cases) {
        BasinSet set;
        set.sectionName = QStringLiteral("anterior");
        set.basins.append(DeflectionBasin{});
        ScriptedPrompter p;
        EXPECT_FALSE(ImportBasinCsv(data(c.file), set, p)) << c.file;
        EXPECT_EQ(p.texts(), c.messages) << c.file;
        EXPECT_EQ(set, BasinSet{}) << c.file;
        if (!p.shown.empty()) {
            EXPECT_EQ(p.shown[0].icon, Prompter::Icon::Error);
        }
    }
}

TEST(curvalisBasinImport, TenSensorFieldsGiveNineAndTheTenthIsNeverRead) {
    BasinSet set;
    ScriptedPrompter p;
    ASSERT_TRUE(ImportBasinCsv(data("import_ten_sensors.csv"), set, p));
    EXPECT_EQ(set.sensorCount, 9);
    EXPECT_EQ(set.sensorDistance(8), 180);
}

TEST(curvalisBasinImport, LabelBeginningWithDCountsOneMoreSensorAtDistanceZero) {
    BasinSet set;
    ScriptedPrompter p;
    ASSERT_TRUE(ImportBasinCsv(data("import_label_starting_with_d.csv"), set, p));
    EXPECT_EQ(set.sensorCount, 6);
    EXPECT_EQ(distances(set), (std::array<int, 9>{0, 20, 30, 45, 60, 0, 0, 0, 0}));
}

TEST(curvalisBasinImport, BasinLimitMessageAfterTheThreeHundredthBasin) {
    for (const char* file : {"import_exactly_300_basins.csv", "import_301_basins.csv"}) {
        BasinSet set;
        ScriptedPrompter p;
        bool truncated = true;
        ASSERT_TRUE(ImportBasinCsv(data(file), set, p, &truncated));
        // Only the 301st basin line is left unread.
        EXPECT_EQ(truncated, QByteArray(file).contains("301")) << file;
        EXPECT_EQ(set.basins.size(), 300) << file;
        ASSERT_EQ(p.shown.size(), 1u) << file;
        EXPECT_EQ(p.shown[0].text,
                  QStringLiteral("O número de bacias atingiu o limite máximo de 300"));
        EXPECT_EQ(p.shown[0].icon, Prompter::Icon::Information);
        EXPECT_EQ(set.basins.last().numberText, QStringLiteral("300"));
        EXPECT_EQ(set.basins.last().stationText, QStringLiteral("Estaca: 300 + 0m"));
    }
}

TEST(curvalisBasinImport, SingleByteTextAndHeaderOnlyFile) {
    QByteArray bytes(
        "CURVALIS\nTrecho:;Seg\xe3o \xfanica\r\nRaio:;15\nA;B;C;D;E;F;G;H;d0;d20;d30;d45;d60\n");
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    BasinSet set;
    ScriptedPrompter p;
    ASSERT_TRUE(ImportBasinCsv(buffer, set, p));
    EXPECT_EQ(set.sectionName, QStringLiteral("Segão única"));
    EXPECT_TRUE(set.basins.isEmpty());
}

// The same file saved by a spreadsheet as UTF-8 (with or without the byte-order mark) and as
// Windows-1252 gives the same basin texts.
TEST(curvalisBasinImport, Utf8AndWindows1252FilesGiveTheSameTexts) {
    const QString text = QStringLiteral(
        "CURVALIS;São Paulo\r\n"
        "Trecho:;Anhangüera - São Paulo (Jundiaí → Campinas não)\r\n"
        "Raio:;15,0\r\n"
        "Ensaio;T ar;T pav;Carga;Estaca;+;Faixa;Trilha;d0;d20;d30;d45;d60\r\n"
        "Açude;25;31;4100;125;10;Acostamento à direita;Externa ½;410;320;260;190;140\r\n"
        "Ponte Cônego;24;30;4080;126;0;Faixa única;Interna;400;310;250;180;130\r\n");
    const QString cp1252Text = QString(text).replace(QStringLiteral(" →"), QString());
    const auto import = [](const QByteArray& bytes, BasinSet& set) {
        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        ScriptedPrompter p;
        EXPECT_TRUE(ImportBasinCsv(buffer, set, p));
        EXPECT_TRUE(p.shown.empty());
    };
    BasinSet single;
    import(toCp1252(cp1252Text), single);
    EXPECT_EQ(single.sectionName, QStringLiteral("Anhangüera - São Paulo (Jundiaí Campinas não)"));
    ASSERT_EQ(single.basins.size(), 2);
    EXPECT_EQ(single.basins[0].laneText, QStringLiteral("Acostamento à direita"));
    EXPECT_EQ(single.basins[0].wheelPathText, QStringLiteral("Externa ½"));
    EXPECT_EQ(
        single.basins[1].reading.line,
        QStringLiteral("Ponte Cônego;24;30;4080;126;0;Faixa única;Interna;400;310;250;180;130"));

    const QByteArray bom("\xEF\xBB\xBF");
    for (const QByteArray& bytes : {cp1252Text.toUtf8(), bom + cp1252Text.toUtf8()}) {
        SCOPED_TRACE(bytes.startsWith(bom) ? "UTF-8 with BOM" : "UTF-8");
        BasinSet set;
        import(bytes, set);
        EXPECT_EQ(set.sectionName, single.sectionName);
        EXPECT_EQ(set.plateRadius, single.plateRadius);
        EXPECT_EQ(set.sensorCount, 5);
        ASSERT_EQ(set.basins.size(), single.basins.size());
        for (qsizetype i = 0; i < set.basins.size(); ++i) {
            const DeflectionBasin &a = set.basins[i], &b = single.basins[i];
            EXPECT_EQ(a.stationText, b.stationText);
            EXPECT_EQ(a.laneText, b.laneText);
            EXPECT_EQ(a.wheelPathText, b.wheelPathText);
            EXPECT_EQ(a.reading.line, b.reading.line);
            EXPECT_EQ(a.reading.deflectionUm[0], b.reading.deflectionUm[0]);
        }
    }
    // Text only UTF-8 can hold.
    BasinSet wide;
    import(text.toUtf8(), wide);
    EXPECT_EQ(wide.sectionName, QStringLiteral("Anhangüera - São Paulo (Jundiaí → Campinas não)"));
    // A byte UTF-8 cannot hold anywhere in the file: the whole file is Windows-1252.
    BasinSet mixed;
    import(cp1252Text.toUtf8() + "X;1;1;1;1;1;Caf\xe9;I;1;1;1;1;1\r\n", mixed);
    EXPECT_EQ(mixed.sectionName,
              QStringLiteral("AnhangÃ¼era - SÃ£o Paulo (JundiaÃ\u00AD Campinas nÃ£o)"));
    EXPECT_EQ(mixed.basins.last().laneText, QStringLiteral("Café"));
    // A byte-order mark on a plain ASCII file is not part of the keyword.
    BasinSet ascii;
    import(bom + "CURVALIS\nT:;Trecho 1\nR:;15\nA;B;C;D;E;F;G;H;d0;d20;d30;d45;d60\n", ascii);
    EXPECT_EQ(ascii.sectionName, QStringLiteral("Trecho 1"));
}

TEST(curvalisBasinImport, ShippedTemplateFollowsTheLayout) {
    BasinSet set;
    ScriptedPrompter p;
    ASSERT_TRUE(ImportBasinCsv(
        QStringLiteral(CURVALIS_TEST_DATA "/../../Modelo_Arquivo_Bacias.csv"), set, p));
    EXPECT_TRUE(p.shown.empty());
    EXPECT_EQ(set.sensorCount, 9);
    EXPECT_GE(set.basins.size(), 3);
    for (const auto& b : set.basins) EXPECT_GT(b.reading.deflectionUm[8], 0);
}

TEST(curvalisBasinTemplate, ShellFailureShowsErro6) {
    ScriptedPrompter ok;
    EXPECT_TRUE(OpenBasinTemplate(ok));
    ASSERT_EQ(ok.opened.size(), 1);
    EXPECT_TRUE(ok.opened[0].endsWith(QStringLiteral("/Modelo_Arquivo_Bacias.csv")));
    EXPECT_TRUE(ok.shown.empty());

    ScriptedPrompter failing;
    failing.shellOpenSucceeds = false;
    EXPECT_FALSE(OpenBasinTemplate(failing));
    EXPECT_EQ(failing.texts(),
              QStringList{QStringLiteral("ERRO 6\nProblemas ao abrir a planilha Modelo!")});
    EXPECT_EQ(failing.shown[0].icon, Prompter::Icon::Error);
}

// The saved project joins a basin's texts with "|": a "|" typed in a field must not move the
// basin's values once the project is saved and opened again.
TEST(curvalisBasinImport, ABarInAFieldKeepsEveryValueAfterSaveAndReopen) {
    const QByteArray csv =
        "CURVALIS\r\nTrecho:;T1\r\nRaio:;15,0\r\n"
        "Ensaio;Tar;Tpav;Carga;Estaca;Offset;Faixa;Trilha;d0;d20;d30;d45;d60\r\n"
        "E|1;25;31;4100;12|5;10;Dir|eita;Ext|erna;410;320;260;190;140\r\n";
    QBuffer in;
    in.setData(csv);
    in.open(QIODevice::ReadOnly);
    BasinSet set;
    ScriptedPrompter p;
    ASSERT_TRUE(ImportBasinCsv(in, set, p));
    ASSERT_EQ(set.basins.size(), 1);
    set.basins[0].result = Result(u"0,031;405;322;259;188;141", 5);
    set.basins[0].quality = FitQuality::Poor;

    QBuffer saved;
    saved.open(QIODevice::WriteOnly);
    ASSERT_TRUE(WriteBasinProject(saved, set));
    saved.close();
    saved.open(QIODevice::ReadOnly);
    BasinSet back;
    ASSERT_EQ(ReadBasinProject(saved, back), BasinFileStatus::Ok);
    ASSERT_EQ(back.basins.size(), 1);
    const DeflectionBasin& b = back.basins[0];
    EXPECT_EQ(b.laneText, QStringLiteral("Dir/eita"));
    EXPECT_EQ(b.wheelPathText, QStringLiteral("Ext/erna"));
    EXPECT_EQ(b.stationText, QStringLiteral("Estaca: 12/5 + 10m"));
    EXPECT_EQ(b.reading.field(0), QStringLiteral("E/1"));
    EXPECT_DOUBLE_EQ(b.reading.loadKgf, 4100);
    for (int s = 0; s < 5; ++s)
        EXPECT_DOUBLE_EQ(b.reading.deflectionUm[s], set.basins[0].reading.deflectionUm[s]);
    EXPECT_DOUBLE_EQ(b.reading.deflectionUm[4], 140);
    EXPECT_EQ(ResultText(b, 5), QStringLiteral("0,031;405;322;259;188;141"));
}

// Each reading no back-analysis can use is named at import, with the basin's station, in one
// message; the basins are imported all the same (and passed over by the search).
TEST(curvalisBasinImport, BasinsWithUnusableDeflectionsAreListedAtImport) {
    BasinSet set;
    ScriptedPrompter p;
    ASSERT_TRUE(ImportBasinCsv(data("import_unusable_deflections.csv"), set, p));
    EXPECT_EQ(set.basins.size(), 6);
    EXPECT_EQ(p.texts(),
              QStringList{QStringLiteral(
                  "As bacias abaixo não serão retroanalisadas: as deflexões medidas devem ser "
                  "números positivos.\n"
                  "Bacia 2 (Estaca: 2 + 0m): deflexão do sensor 1 em branco\n"
                  "Bacia 3 (Estaca: 3 + 0m): deflexão do sensor 0 nula\n"
                  "Bacia 4 (Estaca: 4 + 0m): deflexão do sensor 2 negativa\n"
                  "Bacia 5 (Estaca: 5 + 0m): deflexão do sensor 4 não é um número\n"
                  "Bacia 6 (Estaca: 6 + 0m): deflexão do sensor 2 em branco")});
    ASSERT_EQ(p.shown.size(), 1u);
    EXPECT_EQ(p.shown[0].icon, Prompter::Icon::Warning);
    EXPECT_TRUE(BasinMeasurementProblem(set.basins[0], set.sensorCount).isEmpty());
    EXPECT_EQ(BasinMeasurementProblem(set.basins[3], set.sensorCount),
              QStringLiteral("deflexão do sensor 2 negativa"));
}

// A long survey of such readings: the message lists thirty and counts the rest.
TEST(curvalisBasinImport, AListOfManyUnusableBasinsIsCut) {
    QByteArray csv = "CURVALIS\nTrecho:;T1\nRaio:;15,0\nE;Ta;Tp;C;Est;M;F;T;d0;d20;d30;d45;d60\n";
    for (int i = 1; i <= 45; ++i)
        csv += "E;25;30;4100;" + QByteArray::number(i) + ";0;D;E;0;1;1;1;1\n";
    QBuffer in;
    in.setData(csv);
    in.open(QIODevice::ReadOnly);
    BasinSet set;
    ScriptedPrompter p;
    ASSERT_TRUE(ImportBasinCsv(in, set, p));
    ASSERT_EQ(p.shown.size(), 1u);
    const QStringList lines = p.shown[0].text.split(u'\n');
    ASSERT_EQ(lines.size(), 32);
    EXPECT_EQ(lines[30], QStringLiteral("Bacia 30 (Estaca: 30 + 0m): deflexão do sensor 0 nula"));
    EXPECT_EQ(lines[31], QStringLiteral("... e mais 15 bacia(s)."));
}
