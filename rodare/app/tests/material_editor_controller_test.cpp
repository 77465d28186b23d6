// The material editor's logic on a private copy of the shipped master library: the list, the
// rights of each kind of material, save with an apostrophe, the name check, update, delete, and
// the rules of OK and Cancel.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/prompter.h"
#include "rodare/app/material_editor_controller.h"

using namespace rodare;
using Row = PropertyRow;

namespace {

class MaterialEditor : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath("Rodare.mdb");
        ASSERT_TRUE(QFile::copy(QStringLiteral(RODARE_MASTER_FILE), file));
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // The family's "Projeto" entry, loaded as a family change leaves it in the layer.
    PavementLayer projectEntry(int family) {
        MaterialsLibrary lib(file, prompter);
        PavementLayer layer;
        const int cod = lib.defaultMaterialOfFamily(family);
        EXPECT_GT(cod, 0);
        EXPECT_EQ(lib.loadMaterialIntoLayer(cod, layer), LibraryStatus::Ok);
        layer.thickness = 10;
        return layer;
    }
    static const Row* find(const QVector<Row>& rows, int id) {
        for (const auto& r : rows)
            if (!r.group && r.id == id) return &r;
        return nullptr;
    }
    QTemporaryDir dir;
    QString file;
    ScriptedPrompter prompter;
};

TEST_F(MaterialEditor, OpensOnTheFamilyListWithTheLayersMaterialSelected) {
    MaterialsLibrary lib(file, prompter);
    MaterialEditorController c(lib, ModeNewPavement, prompter);
    ASSERT_EQ(c.open(1, projectEntry(FamilyAsphaltConcrete)), LibraryStatus::Ok);
    ASSERT_GE(c.items().size(), 2);
    EXPECT_EQ(c.items()[0].name, QStringLiteral("Projeto"));
    EXPECT_EQ(c.currentItem(), 0);
    EXPECT_EQ(c.title(), QStringLiteral("Propriedades da Camada 1"));
    EXPECT_TRUE(c.canSave());
    EXPECT_FALSE(c.canDelete());
    EXPECT_FALSE(c.canUpdate());
    const auto rows = c.rows();
    EXPECT_EQ(rows[0].label, QStringLiteral("CONCRETO ASFÁLTICO"));
    EXPECT_EQ(find(rows, ParamThickness)->value, QStringLiteral("10,0"));
    EXPECT_TRUE(find(rows, ParamThickness)->number);
    EXPECT_EQ(find(rows, ParamModulusModel)->options, QStringList{"Resiliente Linear"});
}

TEST_F(MaterialEditor, TheSubgradesTitleAndContact) {
    MaterialsLibrary lib(file, prompter);
    MaterialEditorController c(lib, ModeNewPavement, prompter);
    c.open(4, projectEntry(FamilySubgrade));
    EXPECT_EQ(c.title(), QStringLiteral("Propriedades do Subleito"));
    EXPECT_EQ(find(c.rows(), ParamContact)->value, QStringLiteral("-"));
    EXPECT_FALSE(find(c.rows(), ParamContact)->enabled);
}

TEST_F(MaterialEditor, ALibraryMaterialIsGreyedAndHasNoButtons) {
    MaterialsLibrary lib(file, prompter);
    MaterialEditorController c(lib, ModeNewPavement, prompter);
    c.open(1, projectEntry(FamilyAsphaltConcrete));
    c.select(1);
    EXPECT_EQ(c.working().system, SystemLibrary);
    EXPECT_FALSE(c.canSave() || c.canDelete() || c.canUpdate());
    bool anyModelItem = false;
    for (const auto& r : c.rows()) {
        if (r.group || r.id == ParamThickness) continue;
        EXPECT_FALSE(r.enabled) << r.label.toStdString();
        anyModelItem = anyModelItem || r.data != 0;
    }
    EXPECT_TRUE(anyModelItem);
}

TEST_F(MaterialEditor, ANonLinearModulusReplacesTheModulusByFourCoefficients) {
    MaterialsLibrary lib(file, prompter);
    MaterialEditorController c(lib, ModeNewPavement, prompter);
    c.open(2, projectEntry(FamilyGranular));
    EXPECT_NE(find(c.rows(), ParamModulus), nullptr);
    EXPECT_TRUE(c.edit(ParamModulusModel, 0, QStringLiteral("Resiliente Não Linear")));
    EXPECT_EQ(c.working().modulusModel, ModulusNonLinear);
    const auto rows = c.rows();
    EXPECT_EQ(find(rows, ParamModulus), nullptr);
    for (int id : {ParamK1, ParamK2, ParamK3, ParamK4}) EXPECT_NE(find(rows, id), nullptr);
    EXPECT_TRUE(c.hasUnsavedChanges());
}

TEST_F(MaterialEditor, AMaterialWithAnApostropheIsSavedAndFoundAgain) {
    const QString name = QStringLiteral("CA d'Oeste - CAP 50/70");
    {
        MaterialsLibrary lib(file, prompter);
        MaterialEditorController c(lib, ModeNewPavement, prompter);
        c.open(1, projectEntry(FamilyAsphaltConcrete));
        c.edit(ParamMaterialName, 0, name);
        c.edit(ParamModulus, 0, QStringLiteral("4321"));
        c.save();
        ASSERT_EQ(prompter.texts(), QStringList{"Salvar o Material: " + name + "?"});
        EXPECT_EQ(c.working().system, SystemUser);
        EXPECT_TRUE(c.canDelete());
        EXPECT_FALSE(c.canSave());
        EXPECT_EQ(c.items()[c.currentItem()].name, name);
        EXPECT_FALSE(c.hasUnsavedChanges());
        EXPECT_TRUE(c.accept());
        EXPECT_EQ(c.result().name(), name);
    }
    MaterialsLibrary lib(file, prompter);
    QList<MaterialsLibrary::ListItem> items;
    ASSERT_EQ(lib.listMaterials(FamilyAsphaltConcrete, ModeNewPavement, items), LibraryStatus::Ok);
    int cod = 0;
    for (const auto& i : items)
        if (i.name == name) cod = i.cod;
    ASSERT_GT(cod, 0);
    PavementLayer back;
    ASSERT_EQ(lib.loadMaterialIntoLayer(cod, back), LibraryStatus::Ok);
    EXPECT_EQ(back.name(), name);
    EXPECT_DOUBLE_EQ(back.modulus, 4321);
    EXPECT_EQ(back.system, SystemUser);
}

TEST_F(MaterialEditor, ADuplicateNameIsRefusedInItsFamilyOnly) {
    MaterialsLibrary lib(file, prompter);
    MaterialEditorController c(lib, ModeNewPavement, prompter);
    c.open(1, projectEntry(FamilyAsphaltConcrete));
    c.edit(ParamMaterialName, 0, QStringLiteral("CA - CAP 50/70 - Faixa C"));
    c.save();
    EXPECT_EQ(prompter.texts(), QStringList{"Já existe Material com esse nome!"});
    EXPECT_TRUE(c.takeNameEditRequest());
    EXPECT_EQ(c.working().system, SystemProjectEntry);

    // The same name in the granular family is free.
    MaterialEditorController g(lib, ModeNewPavement, prompter);
    g.open(2, projectEntry(FamilyGranular));
    g.edit(ParamMaterialName, 0, QStringLiteral("CA - CAP 50/70 - Faixa C"));
    g.save();
    EXPECT_EQ(g.working().system, SystemUser);
}

TEST_F(MaterialEditor, DeleteAsksFirstAndThenRemovesTheMaterial) {
    MaterialsLibrary lib(file, prompter);
    MaterialEditorController c(lib, ModeNewPavement, prompter);
    c.open(1, projectEntry(FamilyAsphaltConcrete));
    c.edit(ParamMaterialName, 0, QStringLiteral("Para excluir"));
    c.save();
    const int cod = c.working().cod();
    const int count = c.items().size();
    prompter.shown.clear();
    prompter.answers = {Prompter::Answer::No};
    c.remove();
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, QStringLiteral("Excluir o Material: Para excluir?"));
    EXPECT_EQ(prompter.shown[0].icon, Prompter::Icon::Warning);
    EXPECT_EQ(prompter.shown[0].buttons, Prompter::Buttons::YesNo);
    EXPECT_EQ(c.items().size(), count);

    c.remove();  // Yes
    EXPECT_EQ(c.items().size(), count - 1);
    EXPECT_EQ(c.currentItem(), 0);
    EXPECT_EQ(c.working().name(), QStringLiteral("Projeto"));
    PavementLayer gone;
    EXPECT_EQ(lib.loadMaterialIntoLayer(cod, gone), LibraryStatus::NotFound);
}

TEST_F(MaterialEditor, UpdateAsksAndChecksTheName) {
    MaterialsLibrary lib(file, prompter);
    MaterialEditorController c(lib, ModeNewPavement, prompter);
    c.open(1, projectEntry(FamilyAsphaltConcrete));
    c.edit(ParamMaterialName, 0, QStringLiteral("Meu CA"));
    c.save();
    prompter.shown.clear();
    c.edit(ParamMaterialName, 0, QStringLiteral("CA - CAP 30/45 - Faixa B"));
    EXPECT_FALSE(c.update());
    EXPECT_EQ(prompter.texts(), (QStringList{"Atualizar o Material: CA - CAP 30/45 - Faixa B?",
                                             "Já existe Material com esse nome!"}));
    c.edit(ParamMaterialName, 0, QStringLiteral("Meu CA revisto"));
    EXPECT_TRUE(c.update());
    EXPECT_EQ(c.items()[c.currentItem()].name, QStringLiteral("Meu CA revisto"));
}

TEST_F(MaterialEditor, AProjectEntryLeavesOnlyBySavingOrChoosingAnother) {
    MaterialsLibrary lib(file, prompter);
    MaterialEditorController c(lib, ModeNewPavement, prompter);
    const PavementLayer layer = projectEntry(FamilyAsphaltConcrete);
    c.open(1, layer);
    EXPECT_FALSE(c.accept());
    EXPECT_FALSE(c.cancel());
    EXPECT_EQ(prompter.texts(),
              (QStringList{"Antes de encerrar, Salve seu material na base de dados!",
                           "Antes de encerrar, Salve seu material na base de dados, ou selecione "
                           "outro da base!"}));
    EXPECT_EQ(c.result(), layer);
    c.select(1);
    EXPECT_TRUE(c.accept());
    EXPECT_EQ(c.result().cod(), c.items()[1].cod);
    EXPECT_EQ(c.result().thickness, 10);  // the layer keeps its thickness
}

TEST_F(MaterialEditor, TheExistingAsphaltKeepsItsThicknessesLinked) {
    MaterialsLibrary lib(file, prompter);
    PavementLayer layer;
    ASSERT_EQ(lib.loadMaterialIntoLayer(140, layer), LibraryStatus::Ok);
    MaterialEditorController c(lib, ModeReinforcement, prompter);
    c.open(1, layer);
    c.edit(ParamFieldThickness, 0, QStringLiteral("12"));
    c.edit(ParamThickness, 0, QStringLiteral("9"));
    EXPECT_EQ(c.working().properties.value(ParamMilledThickness), QStringLiteral("3,0"));
    EXPECT_EQ(find(c.rows(), ParamMilledThickness)->value, QStringLiteral("3,0"));
    c.edit(ParamThickness, 0, QStringLiteral("15"));
    EXPECT_DOUBLE_EQ(c.working().thickness, 12);
    EXPECT_EQ(c.working().properties.value(ParamMilledThickness), QStringLiteral("0,0"));
    c.edit(ParamMilledThickness, 0, QStringLiteral("20"));  // more than the field thickness
    EXPECT_DOUBLE_EQ(c.working().thickness, 0);
    EXPECT_EQ(c.working().properties.value(ParamMilledThickness), QStringLiteral("12,0"));

    // Outside a reinforcement project the three values are independent.
    MaterialEditorController n(lib, ModeNewPavement, prompter);
    n.open(1, layer);
    n.edit(ParamThickness, 0, QStringLiteral("9"));
    EXPECT_EQ(n.working().properties.value(ParamMilledThickness), QStringLiteral("0,0"));
}

}  // namespace
