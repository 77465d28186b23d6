// The material editor's window, offscreen, on a private copy of the master library.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "common/prompter.h"
#include "rodare/app/propmateriais.h"
#include "widgets/property_grid.h"
#include "widgets/tests/typed_numbers_in_property_grid.h"

using namespace rodare;

namespace {

int argc = 1;
char arg0[] = "propmateriais_test";
char* argv[] = {arg0, nullptr};
QApplication& App() {
    // Never destroyed: tearing Qt down after the test's statics are gone crashes at exit.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

class PropMateriaisTest : public ::testing::Test {
  protected:
    void SetUp() override {
        App();
        file = dir.filePath("Rodare.mdb");
        ASSERT_TRUE(QFile::copy(QStringLiteral(RODARE_MASTER_FILE), file));
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    QTemporaryDir dir;
    QString file;
    ScriptedPrompter prompter;
};

TEST_F(PropMateriaisTest, AClickOnALibraryMaterialLoadsItAndGreysTheButtons) {
    MaterialsLibrary lib(file, prompter);
    PavementLayer layer;
    ASSERT_EQ(lib.loadMaterialIntoLayer(lib.defaultMaterialOfFamily(FamilyGranular), layer),
              LibraryStatus::Ok);
    PropMateriais dlg(lib, ModeNewPavement, prompter);
    dlg.load(2, layer);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Propriedades da Camada 2"));
    EXPECT_TRUE(dlg.saveButton()->isEnabled());
    EXPECT_FALSE(dlg.deleteButton()->isEnabled());
    ASSERT_GE(dlg.materialList()->topLevelItemCount(), 2);
    dlg.materialList()->setCurrentItem(dlg.materialList()->topLevelItem(1));
    EXPECT_EQ(dlg.controller().currentItem(), 1);
    EXPECT_FALSE(dlg.saveButton()->isEnabled());
    EXPECT_FALSE(dlg.grid()->item(ParamPoisson)->isEnabled());
    EXPECT_TRUE(dlg.grid()->item(ParamThickness)->isEnabled());
    dlg.okButton()->click();
    EXPECT_EQ(dlg.result().cod(), dlg.controller().items()[1].cod);
}

TEST_F(PropMateriaisTest, CancelOnAProjectEntryKeepsTheDialogOpen) {
    MaterialsLibrary lib(file, prompter);
    PavementLayer layer;
    lib.loadMaterialIntoLayer(lib.defaultMaterialOfFamily(FamilyAsphaltConcrete), layer);
    PropMateriais dlg(lib, ModeNewPavement, prompter);
    dlg.load(1, layer);
    dlg.show();
    dlg.reject();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(prompter.texts(),
              QStringList{"Antes de encerrar, Salve seu material na base de dados, ou selecione "
                          "outro da base!"});
}

TEST_F(PropMateriaisTest, ChoosingANonLinearModulusShowsTheFourCoefficients) {
    MaterialsLibrary lib(file, prompter);
    PavementLayer layer;
    lib.loadMaterialIntoLayer(lib.defaultMaterialOfFamily(FamilyGranular), layer);
    PropMateriais dlg(lib, ModeNewPavement, prompter);
    dlg.load(2, layer);
    dlg.show();
    dlg.grid()->commitValue(dlg.grid()->item(ParamModulusModel),
                            QStringLiteral("Resiliente Não Linear"));
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg.grid()->item(ParamModulus), nullptr);
    EXPECT_NE(dlg.grid()->item(ParamK4), nullptr);
}

// "7.5" typed as the thickness was 75 and "0.40" as the Poisson ratio "040".
TEST_F(PropMateriaisTest, ADotTypedInANumberItemIsTheDecimalMark) {
    MaterialsLibrary lib(file, prompter);
    PavementLayer layer;
    lib.loadMaterialIntoLayer(lib.defaultMaterialOfFamily(FamilyGranular), layer);
    PropMateriais dlg(lib, ModeNewPavement, prompter);
    dlg.load(2, layer);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    TypeIntoItem(*dlg.grid(), ParamThickness, QStringLiteral("7.5"));
    TypeIntoItem(*dlg.grid(), ParamPoisson, QStringLiteral("0.40"));
    TypeIntoItem(*dlg.grid(), ParamDensity, QStringLiteral("2.25"));
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_DOUBLE_EQ(dlg.controller().working().thickness, 7.5);
    EXPECT_DOUBLE_EQ(dlg.controller().working().poisson, 0.40);
    EXPECT_DOUBLE_EQ(dlg.controller().working().density, 2.25);
    EXPECT_EQ(dlg.grid()->value(ParamThickness), QStringLiteral("7,5"));
    EXPECT_EQ(dlg.grid()->value(ParamPoisson), QStringLiteral("0,40"));
    // The property list keeps the text: with the comma.
    EXPECT_EQ(dlg.controller().working().properties.value(ParamDensity), QStringLiteral("2,25"));
    // A model coefficient typed with a dot was read as its digits before the dot (1).
    TypeIntoItem(*dlg.grid(), ParamCoefK1, QStringLiteral("0.125"));
    EXPECT_EQ(dlg.controller().working().models[1].value(ParamCoefK1), QStringLiteral("0,125"));
    EXPECT_DOUBLE_EQ(dlg.controller().working().models[1].number(ParamCoefK1), 0.125);
    // A word is refused where a number is read, kept where a word belongs.
    TypeIntoItem(*dlg.grid(), 11267, QStringLiteral("alto"));
    EXPECT_EQ(prompter.texts(), QStringList{"Valor inválido: digite um número (por exemplo 7,5)."});
    EXPECT_EQ(dlg.controller().working().properties.value(11267), QStringLiteral("100"));
    TypeIntoItem(*dlg.grid(), 11268, QStringLiteral("Normal 2.0"));
    EXPECT_EQ(dlg.controller().working().properties.value(11268), QStringLiteral("Normal 2.0"));
    EXPECT_EQ(prompter.shown.size(), 1u);
}

// Every number item of the editor's rows, over materials that between them show every kind: the
// fatigue curve and the mixture's properties, a sigmoidal modulus with a stabilized layer's
// fatigue, a granular layer's linear and non-linear modulus with permanent deformation, and an
// existing asphalt layer's survey values.
TEST_F(PropMateriaisTest, TheTableOfTypedNumbersOverEveryNumberItem) {
    const struct {
        int mode, family;
        bool nonLinear;
        QList<int> someNumbers;
    } materials[] = {
        {ModeNewPavement,
         FamilyAsphaltConcrete,
         false,
         {ParamThickness, ParamPoisson, ParamModulus, ParamDensity, 11279, ParamFatigueK1,
          ParamFatigueK2, ParamFatigueK3}},
        {ModeNewPavement,
         FamilySoilCement,
         false,
         {ParamEi, ParamEf, ParamSigmoidA, ParamSigmoidB, ParamTensileStrength, ParamCoefK1,
          ParamCoefK2}},
        {ModeNewPavement, FamilyGranular, false, {ParamModulus, ParamCoefK1, ParamCoefK4}},
        {ModeNewPavement, FamilyGranular, true, {ParamK1, ParamK2, ParamK3, ParamK4}},
        {ModeReinforcement,
         FamilyExistingAsphalt,
         false,
         {ParamMilledThickness, ParamFieldThickness, ParamCrackedArea, ParamIri,
          ParamCharacteristicDeflection, ParamModulusCv}},
    };
    for (const auto& m : materials) {
        SCOPED_TRACE(QStringLiteral("family %1%2")
                         .arg(m.family)
                         .arg(m.nonLinear ? " non-linear" : "")
                         .toStdString());
        MaterialsLibrary lib(file, prompter);
        PavementLayer layer;
        ASSERT_EQ(lib.loadMaterialIntoLayer(lib.defaultMaterialOfFamily(m.family), layer),
                  LibraryStatus::Ok);
        PropMateriais dlg(lib, m.mode, prompter);
        dlg.load(1, layer);
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        if (m.nonLinear) {
            dlg.grid()->commitValue(dlg.grid()->item(ParamModulusModel),
                                    QStringLiteral("Resiliente Não Linear"));
            SettleAfterKey();
        }
        const QList<int> numbers = EditableNumberItems(*dlg.grid());
        for (int id : m.someNumbers) EXPECT_TRUE(numbers.contains(id)) << id;
        for (int words : {ParamMaterialName, ParamDescription, ParamModulusModel, 11271, 12004})
            EXPECT_FALSE(numbers.contains(words)) << words;
        TypeEveryNumberIntoEveryNumberItem(*dlg.grid(), prompter);
        prompter.shown.clear();
        dlg.hide();
    }
}

}  // namespace
