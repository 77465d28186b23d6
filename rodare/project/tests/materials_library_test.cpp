#include "rodare/project/materials_library.h"

#include <gtest/gtest.h>

#include <QFile>

#include "rodare/project/library_connection.h"
#include "test_library.h"

using namespace rodare;
using rodare::testing::TestLibrary;

namespace {

struct rodare_project_Library : ::testing::Test {
    TestLibrary lib;
    ScriptedPrompter prompter;
    MaterialsLibrary library{lib.paths.workingFile, prompter};

    int count(const QString& table, int cod) {
        LibraryConnection c(lib.paths.workingFile);
        return c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE COD=?").arg(table), {cod})
            .toInt();
    }
    int maxCod() {
        LibraryConnection c(lib.paths.workingFile);
        return c.scalar(QStringLiteral("SELECT MAX(COD) FROM MATERIAIS")).toInt();
    }
    void setMaxCod(int cod) {
        LibraryConnection c(lib.paths.workingFile);
        ASSERT_TRUE(
            c.run(QStringLiteral("INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) "
                                 "VALUES (?, 5152, 'marcador', 257, 10)"),
                  {cod}));
    }
    // A granular user material as the editor would hand it over.
    PavementLayer userLayer(const QString& name) {
        PavementLayer l;
        EXPECT_EQ(library.loadMaterialIntoLayer(CodGranularBase, l), LibraryStatus::Ok);
        l.system = SystemUser;
        l.properties.entries[0].value = name;
        return l;
    }
};

}  // namespace

// Values as the master library's SQL source states them for COD 11.
TEST_F(rodare_project_Library, LoadsAsphaltConcrete) {
    PavementLayer l;
    l.work1 = 123;  // not a library value: kept
    ASSERT_EQ(library.loadMaterialIntoLayer(11, l), LibraryStatus::Ok);
    EXPECT_EQ(l.family, 5120);
    EXPECT_EQ(l.system, 10);
    EXPECT_EQ(l.modulusModel, 9984);
    EXPECT_DOUBLE_EQ(l.thickness, 10);
    EXPECT_DOUBLE_EQ(l.modulus, 5500);
    EXPECT_DOUBLE_EQ(l.poisson, 0.30);
    EXPECT_DOUBLE_EQ(l.density, 2.4);
    EXPECT_DOUBLE_EQ(l.work1, 123);
    EXPECT_EQ(l.cod(), 11);
    EXPECT_EQ(l.properties.entries[0],
              (ParamEntry{11302, QStringLiteral("CA - CAP 50/70 - Faixa C")}));
    EXPECT_EQ(l.properties.entries[1].id, 11264);  // TIPO order
    EXPECT_EQ(l.properties.entries[2], (ParamEntry{11265, QStringLiteral("2,400")}));
    EXPECT_EQ(l.properties.entries[10].id, 11293);
    EXPECT_EQ(l.properties.entries[11].id, BlankParamId);
    EXPECT_EQ(l.models[0].modelType, 12000);
    EXPECT_EQ(l.models[0].entries[0], (ParamEntry{11295, QStringLiteral("SIM")}));
    EXPECT_EQ(l.models[0].entries[1], (ParamEntry{12001, QStringLiteral("1,000E-13")}));
    EXPECT_EQ(l.models[0].entries[2], (ParamEntry{12002, QStringLiteral("-4,000")}));
    EXPECT_DOUBLE_EQ(l.models[0].number(12001), 1e-13);
    EXPECT_EQ(l.models[1].modelType, 10255);
    EXPECT_FALSE(l.models[1].used());
    EXPECT_EQ(l.models[1].entries[1].id, BlankParamId);
}

TEST_F(rodare_project_Library, LoadsSigmoidalCoefficientsIntoK1ToK4) {
    PavementLayer l;
    ASSERT_EQ(library.loadMaterialIntoLayer(61, l), LibraryStatus::Ok);  // BGTC 4 %
    EXPECT_EQ(l.modulusModel, 9993);
    EXPECT_DOUBLE_EQ(l.k1, 15000);
    EXPECT_DOUBLE_EQ(l.k2, 1000);
    EXPECT_DOUBLE_EQ(l.k3, -4);
    EXPECT_DOUBLE_EQ(l.k4, 10);
    EXPECT_EQ(l.models[0].modelType, 10252);
    EXPECT_DOUBLE_EQ(l.properties.number(11294), 1.2);
}

TEST_F(rodare_project_Library, LoadKeepsOldTextsBehindBlankIdsAndDropsOldDensity) {
    PavementLayer l;
    ASSERT_EQ(library.loadMaterialIntoLayer(CodGranularBase, l), LibraryStatus::Ok);
    l.properties.entries[15] = {11294, QStringLiteral("texto antigo")};
    l.density = 9;
    {
        LibraryConnection c(lib.paths.workingFile);
        ASSERT_TRUE(c.run(QStringLiteral("DELETE FROM PROPRIEDADES WHERE COD=11 AND iPAR=11265")));
    }
    ASSERT_EQ(library.loadMaterialIntoLayer(11, l), LibraryStatus::Ok);
    EXPECT_EQ(l.properties.entries[15], (ParamEntry{BlankParamId, QStringLiteral("texto antigo")}));
    EXPECT_EQ(l.density, 0);
}

TEST_F(rodare_project_Library, UnknownCodLeavesTheLayer) {
    PavementLayer l;
    ASSERT_EQ(library.loadMaterialIntoLayer(11, l), LibraryStatus::Ok);
    const PavementLayer before = l;
    EXPECT_EQ(library.loadMaterialIntoLayer(9999, l), LibraryStatus::NotFound);
    EXPECT_EQ(l, before);
}

TEST_F(rodare_project_Library, DefaultMaterialOfFamilyIsTheProjetoEntry) {
    struct Row {
        int family, cod;
    } rows[] = {{5120, 10}, {5152, 90}, {5167, 130}, {5168, 139}, {5171, 151}, {4242, 0}};
    for (const Row& r : rows)
        EXPECT_EQ(library.defaultMaterialOfFamily(r.family), r.cod) << r.family;
}

TEST_F(rodare_project_Library, ApostropheNamesAreStoredAndFoundUnchanged) {
    const QString name = QStringLiteral("Brita d'Ávila 'especial'); DROP TABLE MATERIAIS; --");
    PavementLayer l = userLayer(name);
    SetParamValue(l.properties.entries, 11264, QStringLiteral("jazida do Sr. D'Angelo"));
    bool exists = true;
    ASSERT_EQ(library.nameExists(name, 5152, -1, exists), LibraryStatus::Ok);
    EXPECT_FALSE(exists);
    ASSERT_EQ(library.saveNewMaterial(l, ModeNewPavement), LibraryStatus::Ok);
    ASSERT_EQ(library.nameExists(name, 5152, -1, exists), LibraryStatus::Ok);
    EXPECT_TRUE(exists);
    ASSERT_EQ(library.nameExists(name, 5152, l.cod(), exists), LibraryStatus::Ok);
    EXPECT_FALSE(exists) << "its own COD does not count as another material";
    ASSERT_EQ(library.nameExists(name, 5154, -1, exists), LibraryStatus::Ok);
    EXPECT_FALSE(exists) << "the same name in another family is another material";

    QList<MaterialsLibrary::ListItem> items;
    ASSERT_EQ(library.listMaterials(5152, ModeNewPavement, items), LibraryStatus::Ok);
    ASSERT_FALSE(items.isEmpty());
    EXPECT_EQ(items.back(), (MaterialsLibrary::ListItem{l.cod(), name, SystemUser}));
    PavementLayer back;
    ASSERT_EQ(library.loadMaterialIntoLayer(l.cod(), back), LibraryStatus::Ok);
    EXPECT_EQ(back.name(), name);
    EXPECT_EQ(back.properties.value(11264), QStringLiteral("jazida do Sr. D'Angelo"));
}

TEST_F(rodare_project_Library, SaveNewMaterialStoresEverythingUnderTheNextCod) {
    const int max = maxCod();
    PavementLayer l = userLayer(QStringLiteral("BGS da obra"));
    l.modulus = 320;
    l.thickness = 18;
    ASSERT_EQ(library.saveNewMaterial(l, ModeReinforcement), LibraryStatus::Ok);
    EXPECT_EQ(l.cod(), max + 1);
    EXPECT_EQ(l.system, SystemUser);
    EXPECT_EQ(count(QStringLiteral("PARAMETROS"), max + 1), 9);
    {
        LibraryConnection c(lib.paths.workingFile);
        EXPECT_EQ(
            c.scalar(QStringLiteral("SELECT NIVEL FROM MATERIAIS WHERE COD=?"), {max + 1}).toInt(),
            260);
        EXPECT_EQ(c.scalar(QStringLiteral("SELECT sPAR FROM PARAMETROS WHERE COD=? AND iPAR=11520"),
                           {max + 1})
                      .toString(),
                  QStringLiteral("320,0000"));
        EXPECT_EQ(
            c.scalar(QStringLiteral("SELECT COUNT(*) FROM PROPRIEDADES WHERE COD=? AND iPAR=11302"),
                     {max + 1})
                .toInt(),
            0)
            << "the name lives in MATERIAIS only";
    }
    PavementLayer back;
    ASSERT_EQ(library.loadMaterialIntoLayer(l.cod(), back), LibraryStatus::Ok);
    EXPECT_EQ(back.properties, l.properties);
    EXPECT_EQ(back.models, l.models);
    EXPECT_DOUBLE_EQ(back.thickness, 18);
}

TEST_F(rodare_project_Library, CodLimit) {
    setMaxCod(10000);
    PavementLayer a = userLayer(QStringLiteral("último"));
    ASSERT_EQ(library.saveNewMaterial(a, ModeNewPavement), LibraryStatus::Ok);
    EXPECT_EQ(a.cod(), 10001);
    EXPECT_TRUE(prompter.shown.empty());

    PavementLayer b = userLayer(QStringLiteral("um a mais"));
    EXPECT_EQ(library.saveNewMaterial(b, ModeNewPavement), LibraryStatus::Refused);
    EXPECT_EQ(b.system, SystemUser) << "as the editor handed it over";
    EXPECT_EQ(b.cod(), CodGranularBase);
    EXPECT_EQ(maxCod(), 10001);
    EXPECT_EQ(count(QStringLiteral("PARAMETROS"), 10002), 0);
    ASSERT_EQ(prompter.texts(),
              QStringList{QStringLiteral("Limite máximo de materiais inseridos")});
    EXPECT_EQ(prompter.shown[0].icon, Prompter::Icon::Warning);

    bool added = false;
    PavementLayer c = userLayer(QStringLiteral("vindo de um projeto"));
    EXPECT_EQ(library.ensureLayerMaterialInLibrary(c, ModeNewPavement, added),
              LibraryStatus::Refused);
    EXPECT_FALSE(added);
    EXPECT_EQ(maxCod(), 10001);
}

TEST_F(rodare_project_Library, EnsureAddsAUserMaterialOnce) {
    const int max = maxCod();
    PavementLayer l = userLayer(QStringLiteral("Solo da região"));
    l.properties.cod = 777;
    bool added = false;
    ASSERT_EQ(library.ensureLayerMaterialInLibrary(l, ModeNewPavement, added), LibraryStatus::Ok);
    EXPECT_TRUE(added);
    EXPECT_EQ(l.cod(), max + 1);
    EXPECT_EQ(prompter.texts(),
              QStringList{QStringLiteral("Material inserido na Base: \r\nSolo da região")});
    EXPECT_EQ(count(QStringLiteral("MODELOS"), max + 1),
              count(QStringLiteral("MODELOS"), CodGranularBase));
    EXPECT_EQ(count(QStringLiteral("PROPRIEDADES"), max + 1),
              count(QStringLiteral("PROPRIEDADES"), CodGranularBase));

    PavementLayer again = userLayer(QStringLiteral("Solo da região"));
    bool addedAgain = false;
    ASSERT_EQ(library.ensureLayerMaterialInLibrary(again, ModeNewPavement, addedAgain),
              LibraryStatus::Ok);
    EXPECT_FALSE(addedAgain);
    EXPECT_EQ(maxCod(), max + 1);
    EXPECT_EQ(prompter.shown.size(), 1u);

    PavementLayer library10;
    ASSERT_EQ(library.loadMaterialIntoLayer(11, library10), LibraryStatus::Ok);
    bool no = false;
    EXPECT_EQ(library.ensureLayerMaterialInLibrary(library10, ModeNewPavement, no),
              LibraryStatus::Ok);
    EXPECT_FALSE(no);
}

TEST_F(rodare_project_Library, UpdateRewritesTheMaterialAndItsModulusModel) {
    PavementLayer l = userLayer(QStringLiteral("Base da obra"));
    ASSERT_EQ(library.saveNewMaterial(l, ModeNewPavement), LibraryStatus::Ok);
    l.properties.entries[0].value = QStringLiteral("Base da obra (revisada)");
    l.modulusModel = ModulusNonLinear;
    l.k1 = 1500;
    l.k2 = 0.55;
    SetParamValue(l.models[1].entries, 11553, QStringLiteral("0,090"));
    SetParamValue(l.properties.entries, 11267, QStringLiteral("120"));
    l.properties.entries[12] = {11291, QStringLiteral("25")};  // a property the row did not have
    ASSERT_EQ(library.updateMaterial(l, ModeNewPavement), LibraryStatus::Ok);
    PavementLayer back;
    ASSERT_EQ(library.loadMaterialIntoLayer(l.cod(), back), LibraryStatus::Ok);
    EXPECT_EQ(back.name(), QStringLiteral("Base da obra (revisada)"));
    EXPECT_EQ(back.modulusModel, ModulusNonLinear);
    EXPECT_DOUBLE_EQ(back.k1, 1500);
    EXPECT_DOUBLE_EQ(back.k2, 0.55);
    EXPECT_EQ(back.models[1].value(11553), QStringLiteral("0,090"));
    EXPECT_EQ(back.properties.value(11267), QStringLiteral("120"));
    EXPECT_EQ(back.properties.value(11291), QStringLiteral("25"));
    EXPECT_EQ(count(QStringLiteral("PARAMETROS"), l.cod()), 9);

    // Sigmoidal: the rows carry Ei, Ef, A, B, and a reload reads them back into k1..k4.
    l.modulusModel = ModulusSigmoidal;
    l.k1 = 14000, l.k2 = 900, l.k3 = -4, l.k4 = 9;
    ASSERT_EQ(library.updateMaterial(l, ModeNewPavement), LibraryStatus::Ok);
    ASSERT_EQ(library.loadMaterialIntoLayer(l.cod(), back), LibraryStatus::Ok);
    EXPECT_DOUBLE_EQ(back.k1, 14000);
    EXPECT_DOUBLE_EQ(back.k4, 9);
    EXPECT_EQ(count(QStringLiteral("PARAMETROS"), l.cod()), 9);
}

TEST_F(rodare_project_Library, DeleteRemovesEveryRow) {
    PavementLayer l = userLayer(QStringLiteral("Para apagar"));
    ASSERT_EQ(library.saveNewMaterial(l, ModeNewPavement), LibraryStatus::Ok);
    ASSERT_GT(count(QStringLiteral("MODELOS"), l.cod()), 0);
    ASSERT_EQ(library.deleteMaterial(l.cod()), LibraryStatus::Ok);
    for (const char* table : {"MATERIAIS", "PARAMETROS", "PROPRIEDADES", "MODELOS"})
        EXPECT_EQ(count(QLatin1String(table), l.cod()), 0) << table;
    EXPECT_EQ(count(QStringLiteral("MATERIAIS"), CodGranularBase), 1);
}

TEST_F(rodare_project_Library, ListIsOrderedBySystemThenCod) {
    PavementLayer l = userLayer(QStringLiteral("Meu material"));
    ASSERT_EQ(library.saveNewMaterial(l, ModeNewPavement), LibraryStatus::Ok);
    QList<MaterialsLibrary::ListItem> items;
    ASSERT_EQ(library.listMaterials(5152, ModeNewPavement, items), LibraryStatus::Ok);
    ASSERT_EQ(items.size(), 5);
    EXPECT_EQ(items[0].cod, 90);
    EXPECT_EQ(items[0].system, SystemProjectEntry);
    EXPECT_EQ(items[1].cod, 91);
    EXPECT_EQ(items[2].cod, 95);
    EXPECT_EQ(items[3].cod, 96);
    EXPECT_EQ(items[4].cod, l.cod());
}

TEST_F(rodare_project_Library, MissingLibraryIsFatalWithAMessage) {
    MaterialsLibrary none(lib.dir.filePath(QStringLiteral("nada.mdb")), prompter);
    PavementLayer l;
    EXPECT_EQ(none.loadMaterialIntoLayer(11, l), LibraryStatus::Fatal);
    EXPECT_EQ(l, PavementLayer{});
    EXPECT_FALSE(QFile::exists(lib.dir.filePath(QStringLiteral("nada.mdb")))) << "never created";
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].icon, Prompter::Icon::Error);
    EXPECT_EQ(none.version(), -1);
}
