#include "rodare/project/project_file.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QSqlQuery>
#include <cmath>

#include "rodare/project/library_connection.h"
#include "rodare/project/new_project.h"
#include "test_library.h"

using namespace rodare;
using rodare::testing::TestLibrary;

namespace {

QByteArray fixture(const char* name) {
    QFile f(QStringLiteral(RODARE_PROJECT_TEST_DATA "/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

QByteArray written(const Project& p) {
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    EXPECT_TRUE(WriteProjectFile(p, buf));
    return buf.data();
}

ProjectFileStatus readBytes(Project& p, const QByteArray& bytes, MaterialsLibrary& lib,
                            Prompter& prompter) {
    QBuffer buf;
    buf.setData(bytes);
    buf.open(QIODevice::ReadOnly);
    return ReadProjectFile(p, buf, lib, prompter);
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

int materialCount(const QString& file) {
    LibraryConnection c(file);
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM MATERIAIS")).toInt();
}

struct rodare_project_File : ::testing::Test {
    TestLibrary lib;
    ScriptedPrompter prompter;
    MaterialsLibrary library{lib.paths.workingFile, prompter};

    Project newProject() {
        Project p;
        EXPECT_EQ(ResetForNewProject(p, ModeNewPavement, library, {"Ana", "Trivel"}),
                  LibraryStatus::Ok);
        return p;
    }
    // A user material under `cod`, which sets MAX(COD) for the next one.
    bool addMaterialWithCod(int cod) {
        return LibraryConnection(lib.paths.workingFile)
            .run(QStringLiteral("INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) "
                                "VALUES (?, 5152, 'x', 257, 100)"),
                 {cod});
    }
};

}  // namespace

TEST_F(rodare_project_File, EmptyAndLongTextsHaveTheirPrefixes) {
    Project p = newProject();
    p.projectName.clear();
    QByteArray bytes = written(p);
    EXPECT_EQ(bytes.mid(0, 4), QByteArray::fromHex("4c040000"));  // 1100
    EXPECT_EQ(bytes.mid(4, 4), QByteArray::fromHex("fffeff00"));

    p.projectName = QString(300, u'x');
    bytes = written(p);
    EXPECT_EQ(bytes.mid(4, 6), QByteArray::fromHex("fffeffff2c01"));
    EXPECT_EQ(bytes.mid(10, 2), QByteArray::fromHex("7800"));
    EXPECT_EQ(bytes.mid(10 + 600, 3), QByteArray::fromHex("fffeff"));  // the next text follows
}

TEST_F(rodare_project_File, WriterMatchesIndependentEncoding) {
    // The fixture was encoded by a separate script; reading it and writing it back must give
    // the same bytes (apart from the version, which is always written as 1100).
    Project p = newProject();
    ASSERT_EQ(readBytes(p, fixture("two_layers_v1100.pvt"), library, prompter),
              ProjectFileStatus::Ok);
    EXPECT_EQ(written(p), fixture("two_layers_v1100.pvt"));
}

TEST_F(rodare_project_File, FixtureFieldsAreRead) {
    Project p = newProject();
    p.load.axleLoad = 10;  // not in the file: kept
    ASSERT_EQ(readBytes(p, fixture("two_layers_v1021.pvt"), library, prompter),
              ProjectFileStatus::Ok);
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(p.projectName, QStringLiteral("Rodovia BR-116, km 12 ao km 30"));
    EXPECT_EQ(p.responsible, QStringLiteral("Eng. João d'Ávila"));
    EXPECT_EQ(p.company, QString());
    EXPECT_EQ(p.layerCount, 2);
    EXPECT_EQ(p.roadClass, 1755);
    const PavementLayer& top = p.layers[0];
    EXPECT_EQ(top.family, 5120);
    EXPECT_DOUBLE_EQ(top.thickness, 7.5);
    EXPECT_DOUBLE_EQ(top.modulus, 4200);
    EXPECT_DOUBLE_EQ(top.density, 2.35);  // from property 11265; the record has no density
    EXPECT_EQ(top.cod(), 11);
    EXPECT_EQ(top.name(), QStringLiteral("CA teste"));
    EXPECT_EQ(top.models[0].modelType, 12000);
    EXPECT_EQ(top.models[0].value(12001), QStringLiteral("1,000E-13"));
    EXPECT_DOUBLE_EQ(p.layers[1].density, 1.7);
    EXPECT_EQ(p.layers[1].models[1].value(11556), QStringLiteral("0,050"));
    EXPECT_EQ(p.layers[2], PavementLayer{}) << "slots 0..7 are cleared before reading";
    // Stored traffic, then the derived values recomputed.
    EXPECT_DOUBLE_EQ(p.traffic.nAnnual, 1e6);
    EXPECT_DOUBLE_EQ(p.traffic.vmd, 1370);
    EXPECT_DOUBLE_EQ(p.traffic.fv, 2);
    EXPECT_DOUBLE_EQ(p.traffic.nAnnualLane, 5e5);
    EXPECT_NEAR(p.traffic.nTotal, (std::pow(1.03, 15) - 1) / 0.03 * 5e5, 1e-4);
    EXPECT_EQ(p.axleMix[0], (AxleMixEntry{2978, 8.2, 60}));
    EXPECT_EQ(p.axleMix[1], (AxleMixEntry{2980, 17.0, 40}));
    EXPECT_EQ(p.axleMix[2], AxleMixEntry{});
    EXPECT_DOUBLE_EQ(p.load.axleLoad, 10);
}

TEST_F(rodare_project_File, OldVersionsOpenLikeTheCurrentOne) {
    Project current = newProject();
    ASSERT_EQ(readBytes(current, fixture("two_layers_v1100.pvt"), library, prompter),
              ProjectFileStatus::Ok);
    for (const char* name : {"two_layers_v1021.pvt", "two_layers_v1002.pvt"}) {
        Project p = newProject();
        ASSERT_EQ(readBytes(p, fixture(name), library, prompter), ProjectFileStatus::Ok) << name;
        EXPECT_EQ(p, current) << name;
    }
}

TEST_F(rodare_project_File, WrittenAndReadBackIsIdentical) {
    Project p = newProject();
    p.projectName = QStringLiteral("BR-101/SC - Trecho Palhoça, km 220+400 'Variante'");
    p.layers[1].thickness = 22.5;
    p.traffic.growthPercent = 4.5;
    p.traffic.periodYears = 12;
    p.traffic.lanePercent = 45;
    p.axleMix[1] = {2981, 25.5, 12.5};
    RecomputeTraffic(p.traffic);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("projeto.pvt"));
    ASSERT_TRUE(WriteProjectFile(p, path));
    Project other;  // a different project in memory, reset by the read
    other.layers[5].family = 5152;
    other.layerCount = 7;
    other.load = p.load;
    ASSERT_EQ(ReadProjectFile(other, path, library, prompter), ProjectFileStatus::Ok);
    other.layers[5] = p.layers[5];  // slots 0..7 are cleared, so slot 5 is empty in both
    EXPECT_EQ(other, p);
}

TEST_F(rodare_project_File, ReadAppliesTheLayerTableRules) {
    Project p = newProject();
    p.subgrade().thickness = 7;
    p.layers[2].models[0] = p.layers[0].models[0];  // an asphalt fatigue curve in the third layer
    p.layers[0].contact = 1;                        // CA over BGS is not bonded
    Project q = newProject();
    ASSERT_EQ(readBytes(q, written(p), library, prompter), ProjectFileStatus::Ok);
    EXPECT_EQ(q.subgrade().thickness, 0);
    EXPECT_EQ(q.layers[2].models[0].entries[0], (ParamEntry{ParamUseInDesign, SwitchNo}));
    EXPECT_EQ(q.layers[0].contact, 0);
    EXPECT_TRUE(q.layers[0].models[0].used());
}

TEST_F(rodare_project_File, SaveIntoAMissingFolderFailsAndWritesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sem_pasta/projeto.pvt"));
    EXPECT_FALSE(WriteProjectFile(newProject(), path));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(rodare_project_File, RefusedFilesChangeNothing) {
    const Project before = newProject();
    const int materials = materialCount(lib.paths.workingFile);
    struct Row {
        const char* name;
        ProjectFileStatus status;
    } rows[] = {
        {"unknown_version_1099.pvt", ProjectFileStatus::BadVersion},
        {"truncated_in_axle_mix.pvt", ProjectFileStatus::FormatError},
        {"malformed_text_length.pvt", ProjectFileStatus::FormatError},
        {"thirteen_layers.pvt", ProjectFileStatus::FormatError},
    };
    for (const Row& r : rows) {
        Project p = before;
        prompter.shown.clear();
        EXPECT_EQ(readBytes(p, fixture(r.name), library, prompter), r.status) << r.name;
        EXPECT_EQ(p, before) << r.name;
        ASSERT_EQ(prompter.shown.size(), 1u) << r.name;
        EXPECT_EQ(prompter.shown[0].text,
                  QStringLiteral("O Rodare não reconheceu esse arquivo!\r\nEsse arquivo não tem um "
                                 "formato válido!"));
        EXPECT_EQ(prompter.shown[0].icon, Prompter::Icon::Warning);
    }
    EXPECT_EQ(materialCount(lib.paths.workingFile), materials);
}

TEST_F(rodare_project_File, EveryTruncationIsRefusedAndChangesNothing) {
    Project source = newProject();
    source.layers[0].system = SystemUser;  // would add a material if the read got that far
    source.layers[0].properties.entries[0].value = QStringLiteral("CA do usuário");
    const QByteArray bytes = written(source);
    const Project before = newProject();
    const int materials = materialCount(lib.paths.workingFile);
    ASSERT_GT(bytes.size(), 5000);
    for (qsizetype n = 0; n < bytes.size(); ++n) {
        Project p = before;
        ASSERT_EQ(readBytes(p, bytes.left(n), library, prompter), ProjectFileStatus::FormatError)
            << n;
        ASSERT_EQ(p, before) << n;
    }
    EXPECT_EQ(materialCount(lib.paths.workingFile), materials);
}

TEST_F(rodare_project_File, UserMaterialIsAddedOnceAndTheCodUpdated) {
    Project source = newProject();
    PavementLayer& mine = source.layers[1];
    mine.system = SystemUser;
    mine.properties.entries[0].value = QStringLiteral("BGS da pedreira d'Oeste");
    mine.properties.cod = 4321;  // the COD on the computer where it was saved
    const QByteArray bytes = written(source);
    const int max = LibraryConnection(lib.paths.workingFile)
                        .scalar(QStringLiteral("SELECT MAX(COD) FROM MATERIAIS"))
                        .toInt();

    Project p = newProject();
    ASSERT_EQ(readBytes(p, bytes, library, prompter), ProjectFileStatus::Ok);
    EXPECT_TRUE(p.materialAddedOnLoad);
    EXPECT_EQ(p.layers[1].cod(), max + 1);
    ASSERT_EQ(
        prompter.texts(),
        QStringList{QStringLiteral("Material inserido na Base: \r\nBGS da pedreira d'Oeste")});
    PavementLayer reloaded;
    ASSERT_EQ(library.loadMaterialIntoLayer(max + 1, reloaded), LibraryStatus::Ok);
    EXPECT_EQ(reloaded.name(), mine.name());
    EXPECT_EQ(reloaded.system, SystemUser);
    EXPECT_DOUBLE_EQ(reloaded.modulus, mine.modulus);
    EXPECT_EQ(reloaded.models[1].value(11553), mine.models[1].value(11553));

    // The same project again: the library has it under that name and family.
    prompter.shown.clear();
    const int materials = materialCount(lib.paths.workingFile);
    Project again = newProject();
    ASSERT_EQ(readBytes(again, bytes, library, prompter), ProjectFileStatus::Ok);
    EXPECT_FALSE(again.materialAddedOnLoad);
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(again.layers[1].cod(), 4321);
    EXPECT_EQ(materialCount(lib.paths.workingFile), materials);
}

TEST_F(rodare_project_File, CodLimitStopsTheReadAndKeepsTheProject) {
    Project source = newProject();
    source.layers[0].system = SystemUser;
    source.layers[0].properties.entries[0].value = QStringLiteral("CA novo");
    const QByteArray bytes = written(source);
    ASSERT_TRUE(addMaterialWithCod(10001));
    const Project before = newProject();
    Project p = before;
    prompter.shown.clear();
    EXPECT_EQ(readBytes(p, bytes, library, prompter), ProjectFileStatus::LibraryRefused);
    EXPECT_EQ(p, before);
    EXPECT_EQ(prompter.texts(),
              QStringList{QStringLiteral("Limite máximo de materiais inseridos")});
}

// Values no editor accepts and no program writes: the file is refused with a message naming what
// is wrong, and nothing of it reaches the project.
TEST_F(rodare_project_File, ValuesOutsideTheirRangesAreRefusedNamingTheField) {
    struct Case {
        const char* name;
        void (*damage)(Project&);
        const char* detail;
    };
    const Case cases[] = {
        {"NaN modulus", [](Project& p) { p.layers[1].modulus = std::nan(""); },
         "Camada 2: módulo não é um número."},
        {"infinite thickness", [](Project& p) { p.layers[0].thickness = HUGE_VAL; },
         "Camada 1: espessura não é um número."},
        {"NaN Poisson", [](Project& p) { p.layers[2].poisson = std::nan(""); },
         "Camada 3: coeficiente de Poisson não é um número."},
        {"NaN bond", [](Project& p) { p.layers[0].contact = std::nan(""); },
         "Camada 1: contato não é um número."},
        {"infinite k1", [](Project& p) { p.layers[1].k1 = HUGE_VAL; },
         "Camada 2: k1 não é um número."},
        {"NaN k4", [](Project& p) { p.layers[2].k4 = std::nan(""); },
         "Camada 3: k4 não é um número."},
        {"period 0", [](Project& p) { p.traffic.periodYears = 0; },
         "Valor fora do intervalo permitido em \"Período de projeto (anos):\": 0"},
        {"period 21", [](Project& p) { p.traffic.periodYears = 21; },
         "Valor fora do intervalo permitido em \"Período de projeto (anos):\": 21"},
        {"huge period", [](Project& p) { p.traffic.periodYears = 2000000000; },
         "Valor fora do intervalo permitido em \"Período de projeto (anos):\": 2e+09"},
        {"negative lane share", [](Project& p) { p.traffic.lanePercent = -50; },
         "Valor fora do intervalo permitido em \"% Veículos na faixa de projeto:\": -50"},
        {"lane share above 100", [](Project& p) { p.traffic.lanePercent = 100.5; },
         "Valor fora do intervalo permitido em \"% Veículos na faixa de projeto:\": 100,5"},
        {"NaN growth", [](Project& p) { p.traffic.growthPercent = std::nan(""); },
         "Valor fora do intervalo permitido em \"Taxa de crescimento (%):\": nan"},
        {"growth 26", [](Project& p) { p.traffic.growthPercent = 26; },
         "Valor fora do intervalo permitido em \"Taxa de crescimento (%):\": 26"},
        {"zero N", [](Project& p) { p.traffic.nAnnual = 0; },
         "Valor fora do intervalo permitido em \"N anual (1º ano):\": 0"},
        {"infinite vmd", [](Project& p) { p.traffic.vmd = HUGE_VAL; },
         "Valor fora do intervalo permitido em \"VMD (1º ano):\": inf"},
        {"NaN fv", [](Project& p) { p.traffic.fv = std::nan(""); },
         "Valor fora do intervalo permitido em \"FV:\": nan"},
        {"level B", [](Project& p) { p.mode = ModeLevelB; }, "Modo de análise desconhecido: 258."},
        {"mode 0", [](Project& p) { p.mode = 0; }, "Modo de análise desconhecido: 0."},
        {"family 0", [](Project& p) { p.layers[1].family = 0; },
         "Camada 2: família de material desconhecida: 0."},
        {"family 12345", [](Project& p) { p.layers[2].family = 12345; },
         "Camada 3: família de material desconhecida: 12345."},
        {"the library's version row", [](Project& p) { p.layers[0].family = FamilyVersionRow; },
         "Camada 1: família de material desconhecida: 5000."},
        {"designed subgrade", [](Project& p) { p.designedLayer = 4; },
         "Camada a dimensionar: a camada 4 (SUBLEITO) não pode ser dimensionada."},
        {"SMA right on the subgrade",
         [](Project& p) {
             p.layers[1] = p.layers[3];
             p.layerCount = 2;
             p.layers[0].family = FamilySma;
         },
         "Camada a dimensionar: nenhuma camada desta estrutura pode ser dimensionada."},
        {"NaN load", [](Project& p) { p.axleMix[0].load = std::nan(""); },
         "Eixo 1: valor fora do intervalo permitido em \"CARGA (ton)\": nan"},
        {"infinite load", [](Project& p) { p.axleMix[0].load = HUGE_VAL; },
         "Eixo 1: valor fora do intervalo permitido em \"CARGA (ton)\": inf"},
        {"negative load",
         [](Project& p) {
             p.axleMix[1] = {AxleTandemDouble, -17, 40};
         },
         "Eixo 2: valor fora do intervalo permitido em \"CARGA (ton)\": -17"},
        {"negative infinite load", [](Project& p) { p.axleMix[0].load = -HUGE_VAL; },
         "Eixo 1: valor fora do intervalo permitido em \"CARGA (ton)\": -inf"},
        {"NaN axle factor", [](Project& p) { p.axleMix[0].axleFactor = std::nan(""); },
         "Eixo 1: valor fora do intervalo permitido em \"FATOR DE EIXO (%) (1º Ano)\": nan"},
        {"negative axle factor", [](Project& p) { p.axleMix[0].axleFactor = -10; },
         "Eixo 1: valor fora do intervalo permitido em \"FATOR DE EIXO (%) (1º Ano)\": -10"},
        {"unknown axle",
         [](Project& p) {
             p.axleMix[1] = {1234, 10, 10};
         },
         "Eixo 2: configuração de eixo desconhecida: 1234."},
        {"coefficient too large for a number",
         [](Project& p) { SetParamValue(p.layers[1].models[1].entries, ParamCoefK1, "1e999"); },
         "Camada 2: valor fora do intervalo permitido em \"Coeficiente de Regressão (k1 ou "
         "psi1):\": 1e999"},
        {"density too large for a number",
         [](Project& p) { SetParamValue(p.layers[0].properties.entries, ParamDensity, "2e400"); },
         "Camada 1: valor fora do intervalo permitido em \"Massa específica (g/cm³)\": 2e400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project bad = newProject();
        c.damage(bad);
        Project target = newProject();
        const Project before = target;
        prompter.shown.clear();
        EXPECT_EQ(readBytes(target, written(bad), library, prompter),
                  ProjectFileStatus::FormatError);
        EXPECT_EQ(prompter.texts(),
                  QStringList{QStringLiteral("O Rodare não reconheceu esse arquivo!\r\nEsse "
                                             "arquivo não tem um formato válido!") +
                              "\r\n" + QString::fromUtf8(c.detail)});
        EXPECT_TRUE(target == before);
    }
}

TEST_F(rodare_project_File, TheLimitsOfEveryRangeAreAccepted) {
    Project p = newProject();
    p.traffic.periodYears = 20;
    p.traffic.lanePercent = 1;
    p.traffic.growthPercent = 25;
    Project q = newProject();
    ASSERT_EQ(readBytes(q, written(p), library, prompter), ProjectFileStatus::Ok);
    EXPECT_EQ(q.traffic.periodYears, 20);
    // 240 months at 25 %: ((1,25^20) − 1) / 0,25 years of the first year's lane traffic.
    EXPECT_NEAR(q.traffic.nTotal / q.traffic.nAnnualLane, (std::pow(1.25, 20) - 1) / 0.25, 1e-9);
    p.traffic.periodYears = 1;
    p.traffic.lanePercent = 100;
    p.traffic.growthPercent = 0;
    p.mode = ModeReinforcement;
    ASSERT_EQ(readBytes(q, written(p), library, prompter), ProjectFileStatus::Ok);
    EXPECT_EQ(q.mode, ModeReinforcement);
    EXPECT_TRUE(prompter.shown.empty()) << prompter.texts().join(u'\n').toStdString();
}

TEST_F(rodare_project_File, BytesAfterTheEndAreDamage) {
    Project p = newProject();
    Project q = newProject();
    EXPECT_EQ(readBytes(q, written(p) + QByteArray(1, '\0'), library, prompter),
              ProjectFileStatus::FormatError);
    EXPECT_EQ(prompter.texts(),
              QStringList{QStringLiteral("O Rodare não reconheceu esse arquivo!\r\nEsse arquivo "
                                         "não tem um formato válido!") +
                          "\r\nO arquivo tem dados depois do fim do projeto."});
}

// Files no program writes, encoded by the fixture script: refused with the field named, and
// before anything reaches the library, so the user material of the unknown family stays out.
TEST_F(rodare_project_File, FixturesNoProgramWritesAreRefusedBeforeTheLibrary) {
    const struct {
        const char* name;
        const char* detail;
    } cases[] = {
        {"designed_subgrade.pvt",
         "Camada a dimensionar: a camada 2 (SUBLEITO) não pode ser dimensionada."},
        {"unknown_family_user_material.pvt", "Camada 1: família de material desconhecida: 12345."},
        {"axle_load_nan.pvt", "Eixo 2: valor fora do intervalo permitido em \"CARGA (ton)\": nan"},
    };
    const QByteArray libraryBefore = fileBytes(lib.paths.workingFile);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Project p = newProject();
        const Project before = p;
        prompter.shown.clear();
        EXPECT_EQ(ReadProjectFile(p, QStringLiteral(RODARE_PROJECT_TEST_DATA "/") + c.name, library,
                                  prompter),
                  ProjectFileStatus::FormatError);
        EXPECT_EQ(prompter.texts(),
                  QStringList{QStringLiteral("O Rodare não reconheceu esse arquivo!\r\nEsse "
                                             "arquivo não tem um formato válido!\r\n") +
                              QString::fromUtf8(c.detail)});
        EXPECT_TRUE(p == before);
        EXPECT_EQ(fileBytes(lib.paths.workingFile), libraryBefore);
    }
}

// The materials of one file go into the library together: when the second of two new user
// materials meets the COD limit, the first is not left behind in the library either.
TEST_F(rodare_project_File, AMaterialRefusedByTheLibraryAddsNoneOfTheOthers) {
    Project source = newProject();
    for (int s : {0, 1}) source.layers[s].system = SystemUser;
    source.layers[0].properties.entries[0].value = QStringLiteral("CA da usina Norte");
    source.layers[1].properties.entries[0].value = QStringLiteral("BGS da pedreira Sul");
    const QByteArray bytes = written(source);
    // MAX(COD) 10000 still takes one material (10001); the second would need 10002.
    ASSERT_TRUE(addMaterialWithCod(10000));
    const int materials = materialCount(lib.paths.workingFile);
    const Project before = newProject();
    Project p = before;
    prompter.shown.clear();
    EXPECT_EQ(readBytes(p, bytes, library, prompter), ProjectFileStatus::LibraryRefused);
    EXPECT_EQ(p, before);
    EXPECT_EQ(prompter.texts(),
              QStringList{QStringLiteral("Limite máximo de materiais inseridos")});
    EXPECT_EQ(materialCount(lib.paths.workingFile), materials);
    EXPECT_EQ(LibraryConnection(lib.paths.workingFile)
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM PARAMETROS WHERE COD > 10000"))
                  .toInt(),
              0);

    // With room for both, both go in, numbered in layer order.
    ASSERT_TRUE(LibraryConnection(lib.paths.workingFile)
                    .run(QStringLiteral("DELETE FROM MATERIAIS WHERE COD = 10000")));
    const int max = LibraryConnection(lib.paths.workingFile)
                        .scalar(QStringLiteral("SELECT MAX(COD) FROM MATERIAIS"))
                        .toInt();
    prompter.shown.clear();
    ASSERT_EQ(readBytes(p, bytes, library, prompter), ProjectFileStatus::Ok);
    EXPECT_TRUE(p.materialAddedOnLoad);
    EXPECT_EQ(p.layers[0].cod(), max + 1);
    EXPECT_EQ(p.layers[1].cod(), max + 2);
    EXPECT_EQ(prompter.texts(),
              (QStringList{QStringLiteral("Material inserido na Base: \r\nCA da usina Norte"),
                           QStringLiteral("Material inserido na Base: \r\nBGS da pedreira Sul")}));
}

// A structure the editor can leave behind (the layer under a crack-relief layer removed) opens:
// the design the crack-relief layer would hand to the subgrade goes to the layer above it.
TEST_F(rodare_project_File, DesignHandedDownToTheSubgradeByTheRulesOpensOnTheLayerAbove) {
    Project p = newProject();
    p.layers[1].family = FamilyCrackRelief;
    p.layers[2] = p.layers[3];
    p.layerCount = 3;
    p.designedLayer = 2;
    Project q = newProject();
    ASSERT_EQ(readBytes(q, written(p), library, prompter), ProjectFileStatus::Ok);
    EXPECT_EQ(q.designedLayer, 1);
}

// Loads of 0 t are counted as no damage, not refused; rows after the first empty one are not
// part of the mix.
TEST_F(rodare_project_File, ZeroLoadsAndRowsAfterTheMixAreAccepted) {
    Project p = newProject();
    p.axleMix[1] = {AxleTandemTriple, 0, 0};
    p.axleMix[3] = {AxleSingle, std::nan(""), -1};
    Project q = newProject();
    ASSERT_EQ(readBytes(q, written(p), library, prompter), ProjectFileStatus::Ok);
    EXPECT_EQ(q.axleMix[1], (AxleMixEntry{AxleTandemTriple, 0, 0}));
    EXPECT_TRUE(prompter.shown.empty()) << prompter.texts().join(u'\n').toStdString();
}
