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

}  // namespace
