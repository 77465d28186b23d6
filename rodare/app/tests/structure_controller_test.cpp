#include "rodare/app/structure_controller.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <cmath>

#include "rodare/project/new_project.h"
#include "rodare/project/tests/test_library.h"

using namespace rodare;
using rodare::testing::TestLibrary;
using A = Prompter::Answer;

namespace {

struct Editor {
    TestLibrary lib;
    ScriptedPrompter prompter;
    MaterialsLibrary library{lib.paths.workingFile, prompter};
    Project project;
    StructureController c{project, library, prompter};
    QSignalSpy changed{&c, &StructureController::changed};

    explicit Editor(int mode = ModeNewPavement) {
        project.mode = mode;
        EXPECT_EQ(ResetForNewProject(project, mode, library, {}), LibraryStatus::Ok);
        c.refresh();
        changed.clear();
    }
    GridModel& t() { return c.layerTable(); }
    // Types `text` into a cell as a user would and leaves it.
    void type(int row, int col, const QString& text) {
        t().setCurrentCell(row, col);
        ASSERT_TRUE(t().doubleClick(row, col));
        t().editorType(text);
        t().commitEdit();
    }
    // The layer a direct library load gives, for expectations not drawn from the editor.
    PavementLayer fromLibrary(int cod) {
        PavementLayer l;
        EXPECT_EQ(library.loadMaterialIntoLayer(cod, l), LibraryStatus::Ok);
        return l;
    }
    const PropertyRow* layerItem(int id) {
        static PropertyRow found;
        for (const auto& r : c.layerPanel())
            if (!r.group && r.id == id) return &(found = r);
        return nullptr;
    }
};

}  // namespace

TEST(rodare_StructureController, NewPavementTable) {
    Editor e;
    GridModel& t = e.t();
    ASSERT_EQ(t.rows(), 5);
    EXPECT_EQ(t.text(0, 0), "CAMADA");
    EXPECT_EQ(t.text(0, 1), "Descrição do Material");
    EXPECT_EQ(t.text(0, 3), "Espessura\n(cm)");
    EXPECT_EQ(t.text(0, 4), "Módulo\n(MPa)");
    EXPECT_EQ(t.text(1, 0), ">> 1 <<");
    EXPECT_EQ(t.text(2, 0), "2");
    EXPECT_EQ(t.text(4, 0), "SL");
    EXPECT_EQ(t.text(1, 1), "CONCRETO ASFÁLTICO");
    EXPECT_EQ(t.text(1, 2), "CA - CAP 50/70 - Faixa C");
    EXPECT_EQ(t.text(1, 3), "10,0");
    EXPECT_EQ(t.text(2, 3), "20,0");
    EXPECT_EQ(t.text(4, 3), "0,0");
    EXPECT_EQ(t.text(1, 4), "5500");
    EXPECT_EQ(t.text(1, 5), "0,30");
    EXPECT_EQ(t.text(2, 5), "0,35");
    EXPECT_EQ(t.highlightedRow(), 1);
    EXPECT_EQ(t.colData(3), GridModel::EditMark);
    for (int col : {1, 2, 4, 5}) EXPECT_EQ(t.colData(col), GridModel::LockMark) << col;
    EXPECT_TRUE(t.isLocked(4, 3)) << "the subgrade's thickness is not typed";
    EXPECT_EQ(t.columnAlignment(1), GridModel::Align::Left);
    EXPECT_EQ(t.columnAlignment(3), GridModel::Align::Center);
}

TEST(rodare_StructureController, ReinforcementThicknessColumnIsLocked) {
    Editor e(ModeReinforcement);
    EXPECT_EQ(e.t().colData(3), GridModel::LockMark);
    EXPECT_EQ(e.t().text(1, 3), "5,0");
    EXPECT_EQ(e.c.modeIndex(), 1);
}

TEST(rodare_StructureController, TypingAThicknessChangesTheLayerAndNotifies) {
    Editor e;
    e.c.setSummary(QStringLiteral("resumo anterior"));
    e.t().highlightRow(2);
    e.type(2, 3, QStringLiteral("25,5"));
    EXPECT_DOUBLE_EQ(e.project.layers[1].thickness, 25.5);
    EXPECT_EQ(e.changed.count(), 1);
    EXPECT_TRUE(e.c.summary().isEmpty()) << "a change empties the alert text";
    e.type(2, 3, QStringLiteral("30"));
    EXPECT_DOUBLE_EQ(e.project.layers[1].thickness, 30);
    EXPECT_EQ(e.t().text(2, 3), "30,0") << "redrawn with one decimal";
    EXPECT_DOUBLE_EQ(e.project.layers[0].thickness, 10) << "other rows untouched";
}

// A decimal point is a decimal mark; a letter is refused with the grid's message and the layer
// keeps its thickness (it used to become 0,0 silently).
TEST(rodare_StructureController, ThicknessTypedWithADotOrALetter) {
    Editor e;
    e.t().highlightRow(2);
    e.type(2, 3, QStringLiteral("7.5"));
    EXPECT_DOUBLE_EQ(e.project.layers[1].thickness, 7.5);
    EXPECT_EQ(e.t().text(2, 3), "7,5");
    e.changed.clear();
    e.type(2, 3, QStringLiteral("abc"));
    EXPECT_DOUBLE_EQ(e.project.layers[1].thickness, 7.5);
    EXPECT_EQ(e.t().text(2, 3), "7,5");
    EXPECT_EQ(e.changed.count(), 0);
    EXPECT_EQ(e.prompter.texts(),
              QStringList{"Valor inválido: digite um número (por exemplo 7,5)."});
}

TEST(rodare_StructureController, ReadBackDoesNotRoundUnchangedCells) {
    Editor e;
    e.project.layers[0].poisson = 0.325;
    e.project.layers[0].modulus = 5500.4;
    e.c.refreshLayerTable();
    e.type(1, 3, QStringLiteral("12"));
    EXPECT_DOUBLE_EQ(e.project.layers[0].thickness, 12);
    EXPECT_DOUBLE_EQ(e.project.layers[0].poisson, 0.325);
    EXPECT_DOUBLE_EQ(e.project.layers[0].modulus, 5500.4);
}

TEST(rodare_StructureController, FamilyChangeLoadsTheFamilysDefaultMaterial) {
    Editor e;
    e.t().highlightRow(2);
    // Row 2 lies over a fine soil, so the crack-relief layer is not offered.
    EXPECT_EQ(e.c.familyChoices(), (QVector<int>{5120, 5124, 5122, 5142, 5140, 5138, 5152, 5162}));
    e.prompter.answers = {A::Yes};
    EXPECT_EQ(e.c.chooseFamily(FamilyBgtc), StructureController::FamilyAnswer::Changed);
    ASSERT_EQ(e.prompter.texts().size(), 1);
    EXPECT_EQ(e.prompter.texts()[0],
              QStringLiteral("Tem certeza que deseja alterar o material da camada 2 conforme "
                             "abaixo:\n de \t MATERIAL GRANULAR \n para \t BRITA GRADUADA TRATADA "
                             "COM CIMENTO (BGTC)"));
    const PavementLayer expected = e.fromLibrary(60);  // the "Projeto" entry of BGTC
    EXPECT_EQ(e.project.layers[1].cod(), 60);
    EXPECT_EQ(e.project.layers[1].family, FamilyBgtc);
    EXPECT_EQ(e.project.layers[1].name(), expected.name());
    EXPECT_EQ(e.project.layers[1].modulusModel, expected.modulusModel);
    EXPECT_EQ(e.t().text(2, 1), "BRITA GRADUADA TRATADA COM CIMENTO (BGTC)");
    EXPECT_EQ(e.changed.count(), 1);
    // Row 1 now lies over BGTC: the row above offers the crack-relief layer.
    e.t().highlightRow(1);
    EXPECT_FALSE(e.c.familyChoices().contains(FamilySma)) << "SMA only over asphalt concrete";
}

TEST(rodare_StructureController, FamilyChangeAnsweredNoOrSameFamily) {
    Editor e;
    e.t().highlightRow(2);
    const PavementLayer before = e.project.layers[1];
    e.prompter.answers = {A::No};
    EXPECT_EQ(e.c.chooseFamily(FamilyBgtc), StructureController::FamilyAnswer::StaysOpen);
    e.prompter.answers = {A::Cancel};
    EXPECT_EQ(e.c.chooseFamily(FamilyBgtc), StructureController::FamilyAnswer::Closed);
    EXPECT_EQ(e.c.chooseFamily(FamilyGranular), StructureController::FamilyAnswer::Closed);
    EXPECT_EQ(e.prompter.texts().size(), 2) << "the family already shown asks nothing";
    EXPECT_EQ(e.project.layers[1], before);
    EXPECT_EQ(e.changed.count(), 0);
}

TEST(rodare_StructureController, SmaOverAsphaltMovesTheDesignedLayer) {
    Editor e;
    e.t().highlightRow(2);
    e.prompter.answers = {A::Yes, A::Yes};
    ASSERT_EQ(e.c.chooseFamily(FamilyAsphaltConcrete), StructureController::FamilyAnswer::Changed);
    e.t().highlightRow(1);
    ASSERT_TRUE(e.c.familyChoices().contains(FamilySma));
    ASSERT_EQ(e.c.chooseFamily(FamilySma), StructureController::FamilyAnswer::Changed);
    EXPECT_EQ(e.project.designedLayer, 2);
    EXPECT_EQ(e.project.layers[0].contact, 1);
    EXPECT_EQ(e.t().text(2, 0), ">> 2 <<");
    EXPECT_EQ(e.t().text(1, 0), "1");
    EXPECT_FALSE(e.c.menuState().addLayer);
    EXPECT_FALSE(e.c.menuState().designLayer);
}

TEST(rodare_StructureController, InsertKeepsTheDesignedLayer) {
    Editor e;
    e.t().highlightRow(3);
    ASSERT_TRUE(e.c.selectDesignedLayer());
    EXPECT_EQ(e.project.designedLayer, 3);
    EXPECT_EQ(e.changed.count(), 1) << "the designed layer is stored with the project";
    e.t().highlightRow(2);
    e.prompter.answers = {A::Ok};
    ASSERT_TRUE(e.c.addLayer());
    EXPECT_EQ(e.prompter.texts().back(),
              QStringLiteral("Uma camada nova será inserida depois da camada 2 com os dados de "
                             "MATERIAL GRANULAR. O material poderá ser alterado depois!"));
    EXPECT_EQ(e.project.layerCount, 5);
    EXPECT_EQ(e.project.designedLayer, 4) << "a layer inserted above it";
    EXPECT_EQ(e.project.layers[2].cod(), 95) << "same material as row 2";
    EXPECT_EQ(e.t().rows(), 6);
    EXPECT_EQ(e.t().text(4, 0), ">> 4 <<");
    EXPECT_EQ(e.t().text(5, 0), "SL");
    EXPECT_EQ(e.changed.count(), 2);

    e.prompter.answers = {A::Cancel};
    EXPECT_FALSE(e.c.addLayer());
    EXPECT_EQ(e.project.layerCount, 5);
}

TEST(rodare_StructureController, RemoveKeepsTheDesignedLayer) {
    Editor e;
    e.t().highlightRow(3);
    ASSERT_TRUE(e.c.selectDesignedLayer());
    e.t().highlightRow(2);
    e.prompter.answers = {A::No};
    EXPECT_FALSE(e.c.removeLayer());
    EXPECT_EQ(e.project.layerCount, 4);
    e.prompter.answers = {A::Yes};
    ASSERT_TRUE(e.c.removeLayer());
    EXPECT_EQ(e.prompter.texts().back(),
              QStringLiteral("A camada 2 será removida!!! Tem Certeza?"));
    EXPECT_EQ(e.project.layerCount, 3);
    EXPECT_EQ(e.project.designedLayer, 2) << "a layer above it went";
    EXPECT_EQ(e.project.layers[1].cod(), 121);
    EXPECT_EQ(e.t().rows(), 4);
    // Three layers: nothing more can be removed.
    EXPECT_FALSE(e.c.menuState().removeLayer);
}

TEST(rodare_StructureController, MenuLimits) {
    Editor e;
    e.t().highlightRow(1);
    EXPECT_FALSE(e.c.menuState().removeLayer) << "the top layer stays";
    e.t().highlightRow(4);
    const auto sub = e.c.menuState();
    EXPECT_FALSE(sub.addLayer);
    EXPECT_FALSE(sub.removeLayer);
    EXPECT_FALSE(sub.designLayer);
    EXPECT_FALSE(sub.changeMaterial);
    EXPECT_TRUE(sub.properties);
    e.t().highlightRow(2);
    while (e.project.layerCount < 8) {
        e.prompter.answers = {A::Ok};
        ASSERT_TRUE(e.c.addLayer());
    }
    EXPECT_FALSE(e.c.menuState().addLayer) << "eight layers";
    EXPECT_TRUE(e.c.menuState().removeLayer);
}

TEST(rodare_StructureController, ReinforcementMenu) {
    Editor e(ModeReinforcement);
    e.t().highlightRow(2);  // the existing asphalt layer
    const auto s = e.c.menuState();
    EXPECT_FALSE(s.designLayer);
    EXPECT_FALSE(s.changeMaterial);
    EXPECT_FALSE(s.addLayer);
    EXPECT_FALSE(s.removeLayer);
    e.t().highlightRow(1);
    EXPECT_TRUE(e.c.menuState().addLayer);
    EXPECT_EQ(e.c.familyChoices(), (QVector<int>{5120, 5124, 5122, 5126}));
    e.prompter.answers = {A::Ok};
    ASSERT_TRUE(e.c.addLayer());
    EXPECT_EQ(e.prompter.texts().back(),
              QStringLiteral(
                  "Uma camada antireflexão de trincas será inserida abaixo da camada de reforço."));
    EXPECT_EQ(e.project.layers[1].cod(), 101);
    EXPECT_EQ(e.project.layers[0].contact, 1) << "overlay bonded to the crack-relief layer";
    EXPECT_FALSE(e.c.menuState().addLayer) << "one crack-relief layer is enough";
    EXPECT_EQ(e.c.doubleClickAction(3, 1), StructureController::DoubleClick::None);
    EXPECT_EQ(e.c.doubleClickAction(1, 1), StructureController::DoubleClick::ChangeFamily);
    EXPECT_EQ(e.c.doubleClickAction(3, 3), StructureController::DoubleClick::Properties);
}

TEST(rodare_StructureController, MilledThicknessLink) {
    Editor e(ModeReinforcement);
    e.t().highlightRow(2);  // COD 140: field thickness 10, milled 0
    ASSERT_EQ(e.project.layers[1].cod(), 140);
    e.c.layerChanged(ParamThickness, QStringLiteral("4"), 0);
    PavementLayer& l = e.project.layers[1];
    EXPECT_DOUBLE_EQ(l.thickness, 4);
    EXPECT_EQ(l.properties.value(ParamMilledThickness), "6,0");
    EXPECT_EQ(l.properties.value(ParamFieldThickness), "10,0");
    EXPECT_EQ(e.t().text(2, 3), "4,0");
    EXPECT_EQ(e.changed.count(), 1);

    // More than the field thickness: nothing is milled and the whole layer stays.
    e.c.layerChanged(ParamThickness, QStringLiteral("15"), 0);
    EXPECT_DOUBLE_EQ(l.thickness, 10);
    EXPECT_EQ(l.properties.value(ParamMilledThickness), "0,0");

    e.c.layerChanged(ParamMilledThickness, QStringLiteral("3,5"), 0);
    EXPECT_DOUBLE_EQ(l.thickness, 6.5);
    e.c.layerChanged(ParamFieldThickness, QStringLiteral("12"), 0);
    EXPECT_DOUBLE_EQ(l.thickness, 8.5);
    EXPECT_EQ(l.properties.value(ParamFieldThickness), "12,0");
    // Milling more than there is: all of it milled, nothing left.
    e.c.layerChanged(ParamMilledThickness, QStringLiteral("14"), 0);
    EXPECT_DOUBLE_EQ(l.thickness, 0);
    EXPECT_EQ(l.properties.value(ParamMilledThickness), "12,0");
}

TEST(rodare_StructureController, NoLinkOutsideTheExistingAsphaltLayer) {
    Editor e;
    e.t().highlightRow(2);
    e.c.layerChanged(ParamThickness, QStringLiteral("17,5"), 0);
    EXPECT_DOUBLE_EQ(e.project.layers[1].thickness, 17.5);
    EXPECT_EQ(e.project.layers[1].properties.position(ParamMilledThickness), -1);
}

TEST(rodare_StructureController, PoissonEdit) {
    Editor e;
    e.t().highlightRow(2);
    ASSERT_FALSE(e.layerItem(ParamPoisson)->enabled) << "library material with fixed values";
    e.prompter.answers = {A::Yes};
    ASSERT_EQ(e.c.chooseFamily(FamilyBgtc), StructureController::FamilyAnswer::Changed);
    ASSERT_TRUE(e.layerItem(ParamPoisson)->enabled) << "the family's entry for a new material";
    e.changed.clear();
    e.c.layerChanged(ParamPoisson, QStringLiteral("0,27"), 0);
    EXPECT_DOUBLE_EQ(e.project.layers[1].poisson, 0.27);
    EXPECT_EQ(e.t().text(2, 5), "0,27");
    EXPECT_EQ(e.layerItem(ParamPoisson)->value, "0,27");
    EXPECT_EQ(e.changed.count(), 1);
}

TEST(rodare_StructureController, ContactOfAnExistingLayer) {
    Editor e(ModeReinforcement);
    e.t().highlightRow(3);  // COD 141, family 5170
    ASSERT_EQ(e.project.layers[2].family, FamilyExistingLayer);
    const auto* item = e.layerItem(ParamContact);
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->enabled);
    EXPECT_EQ(item->options, (QStringList{"Aderido", "Não Aderido"}));
    e.c.layerChanged(ParamContact, QStringLiteral("Aderido"), 0);
    EXPECT_EQ(e.project.layers[2].contact, 1);
    e.c.layerChanged(ParamContact, QStringLiteral("Não Aderido"), 0);
    EXPECT_EQ(e.project.layers[2].contact, 0);
    EXPECT_EQ(e.changed.count(), 2);
    // Other layers follow the table's bond rules and do not offer the choice.
    e.t().highlightRow(1);
    EXPECT_FALSE(e.layerItem(ParamContact)->enabled);
    e.t().highlightRow(4);
    EXPECT_EQ(e.layerItem(ParamContact)->value, "-");
}

TEST(rodare_StructureController, ConstitutiveModelChange) {
    Editor e;
    e.t().highlightRow(2);
    e.prompter.answers = {A::Yes};
    ASSERT_EQ(e.c.chooseFamily(FamilyFineSoil), StructureController::FamilyAnswer::Changed);
    // The layer below is a fine soil too; its entry: linear.
    ASSERT_EQ(e.project.layers[1].modulusModel, ModulusLinear);
    EXPECT_EQ(e.layerItem(ParamModulusModel)->options,
              (QStringList{"Resiliente Linear", "Resiliente Não Linear"}));
    ASSERT_TRUE(e.layerItem(ParamModulus));
    e.c.layerChanged(ParamModulusModel, QStringLiteral("Resiliente Não Linear"), 0);
    EXPECT_EQ(e.project.layers[1].modulusModel, ModulusNonLinear);
    EXPECT_FALSE(e.layerItem(ParamModulus)) << "the modulus item gave way to k1..k4";
    ASSERT_TRUE(e.layerItem(ParamK1));
    EXPECT_TRUE(e.layerItem(ParamK4));
    EXPECT_EQ(e.t().text(2, 4), "Resiliente Não Linear");
    e.c.layerChanged(ParamK2, QStringLiteral("0,55"), 0);
    EXPECT_DOUBLE_EQ(e.project.layers[1].k2, 0.55);
    EXPECT_EQ(e.layerItem(ParamK2)->value, "0,550");
}

TEST(rodare_StructureController, ModelCoefficientsGoToTheirBlock) {
    Editor e;
    e.t().highlightRow(2);
    e.prompter.answers = {A::Yes};
    ASSERT_EQ(e.c.chooseFamily(FamilyGranular), StructureController::FamilyAnswer::Closed)
        << "already granular: nothing asked";
    ASSERT_EQ(e.c.chooseFamily(FamilyBgtc), StructureController::FamilyAnswer::Changed);
    const PavementLayer& l = e.project.layers[1];
    ASSERT_EQ(l.models[0].modelType, ModelFatigueBgtc);
    const int id = l.models[0].entries[1].id;
    ASSERT_NE(id, BlankParamId);
    e.c.layerChanged(id, QStringLiteral("7,25"), ModelFatigueBgtc);
    EXPECT_EQ(l.models[0].value(id), "7,25");
    e.c.layerChanged(ParamUseInDesign, SwitchNo, ModelFatigueBgtc);
    EXPECT_EQ(l.models[0].entries[0].value, SwitchNo);
    int shown = 0;
    for (const auto& r : e.c.layerPanel())
        if (!r.group && r.data == ModelFatigueBgtc) ++shown;
    EXPECT_EQ(shown, 1) << "a model not used shows only its switch";
}

TEST(rodare_StructureController, GrowthOutOfRange) {
    Editor e;
    e.c.trafficChanged(10037, QStringLiteral("26"));
    EXPECT_EQ(e.prompter.texts(), QStringList{"Valor fora do intervalo permitido!"});
    EXPECT_EQ(e.prompter.shown[0].icon, Prompter::Icon::Warning);
    EXPECT_DOUBLE_EQ(e.project.traffic.growthPercent, 0);
    EXPECT_EQ(e.c.trafficValue(10037), "0,0") << "the previous rate shows again";
    EXPECT_EQ(e.changed.count(), 1) << "a revert notifies too";

    e.c.trafficChanged(10037, QStringLiteral("5"));
    const double g = (std::pow(1.05, 10) - 1) / 0.05;
    EXPECT_NEAR(e.project.traffic.nTotal, g * 500050, 1e-6 * g * 500050);
    EXPECT_EQ(e.c.trafficValue(10037), "5,0");
}

TEST(rodare_StructureController, AnnualTrafficGivesTheDailyVolume) {
    Editor e;
    e.project.traffic.fv = 2;
    e.c.trafficChanged(10035, QStringLiteral("1,00e+06"));
    EXPECT_NEAR(e.project.traffic.vmd, 1e6 / 2 / 365, 1e-9);
    EXPECT_EQ(e.c.trafficValue(10039), "1370");
    EXPECT_EQ(e.c.trafficValue(10035), "1,00e+06");
    EXPECT_DOUBLE_EQ(e.project.traffic.nTotal, 1e7);
}

TEST(rodare_StructureController, DailyVolumeLaneShareAndPeriod) {
    Editor e;
    e.c.trafficChanged(10039, QStringLiteral("2000"));
    EXPECT_DOUBLE_EQ(e.project.traffic.nAnnual, 2000.0 * 365);
    e.c.trafficChanged(1519, QStringLiteral("50"));
    EXPECT_DOUBLE_EQ(e.project.traffic.nAnnualLane, 365000);
    e.c.trafficChanged(1518, QStringLiteral("20"));
    EXPECT_DOUBLE_EQ(e.project.traffic.nTotal, 20 * 365000.0);
    e.c.trafficChanged(1518, QStringLiteral("21"));
    EXPECT_EQ(e.project.traffic.periodYears, 20);
    e.c.trafficChanged(1519, QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(e.project.traffic.lanePercent, 50);
    e.c.trafficChanged(10039, QStringLiteral("1000001"));
    EXPECT_DOUBLE_EQ(e.project.traffic.vmd, 2000);
    EXPECT_EQ(e.prompter.texts().size(), 3);
    e.c.trafficChanged(1516, QStringLiteral("Sistema Local"));
    EXPECT_EQ(e.project.roadClass, 1758);
    EXPECT_EQ(e.changed.count(), 7);
}

TEST(rodare_StructureController, VehicleFactorFromTheCalculator) {
    Editor e;
    AxleMix mix = e.project.axleMix;
    mix[1] = {2979, 17, 30};
    e.c.applyVehicleFactor(mix, 2.5);
    EXPECT_EQ(e.project.axleMix[1], (AxleMixEntry{2979, 17, 30}));
    EXPECT_DOUBLE_EQ(e.project.traffic.fv, 2.5);
    EXPECT_DOUBLE_EQ(e.project.traffic.nAnnual, 1370 * 2.5 * 365);
    EXPECT_EQ(e.c.trafficValue(10040), "2,500");
}

TEST(rodare_StructureController, TheCalculatorsResultBecomesTheProjectsTraffic) {
    Editor e;
    Project& p = e.project;
    p.traffic.vmd = 1000;
    p.traffic.lanePercent = 50;
    p.traffic.growthPercent = 0;
    p.traffic.periodYears = 10;
    AxleMix mix{};
    mix[0] = {2979, 17, 10};
    e.c.applyVehicleFactor(mix, 2.5);
    EXPECT_EQ(p.axleMix, mix);
    EXPECT_DOUBLE_EQ(p.traffic.fv, 2.5);
    EXPECT_DOUBLE_EQ(p.traffic.nAnnual, 1000 * 2.5 * 365);
    EXPECT_DOUBLE_EQ(p.traffic.nAnnualLane, 1000 * 2.5 * 365 * 0.5);
    EXPECT_NEAR(p.traffic.nTotal, 1000 * 2.5 * 365 * 0.5 * 10, 1e-6);
    EXPECT_EQ(e.changed.count(), 1) << "the FV item's change notifies";
    // The item shows "%1.3f" and the project holds what it shows.
    e.c.applyVehicleFactor(mix, 1.23456);
    EXPECT_DOUBLE_EQ(p.traffic.fv, 1.235);
    EXPECT_DOUBLE_EQ(p.traffic.nAnnual, 1000 * 1.235 * 365);
    EXPECT_EQ(e.changed.count(), 2);
}

TEST(rodare_StructureController, IdentificationNotifies) {
    Editor e;
    e.c.setSummary(QStringLiteral("x"));
    e.c.setProjectName(QStringLiteral("BR-101 km 12"));
    e.c.setResponsible(QStringLiteral("Ana"));
    e.c.setCompany(QStringLiteral("TRIVEL"));
    EXPECT_EQ(e.project.projectName, "BR-101 km 12");
    EXPECT_EQ(e.project.responsible, "Ana");
    EXPECT_EQ(e.project.company, "TRIVEL");
    EXPECT_EQ(e.changed.count(), 3);
    EXPECT_TRUE(e.c.summary().isEmpty());
}

TEST(rodare_StructureController, DesignedThicknessShownNotStored) {
    Editor e;
    e.c.showDesignedThickness(1, 12.34);
    EXPECT_EQ(e.t().text(1, 3), "12,3");
    EXPECT_DOUBLE_EQ(e.project.layers[0].thickness, 10);
    EXPECT_EQ(e.changed.count(), 0);
}

// During a run the layer panel shows the thickness the table shows (it used to keep the old one).
TEST(rodare_StructureController, TheLayerPanelShowsTheThicknessBeingTried) {
    Editor e;
    e.t().highlightRow(1);
    const auto panelThickness = [&e] {
        for (const PropertyRow& row : e.c.layerPanel())
            if (row.id == ParamThickness) return row.value;
        return QString();
    };
    ASSERT_EQ(panelThickness(), "10,0");
    QSignalSpy panel(&e.c, &StructureController::layerPanelChanged);
    e.c.showDesignedThickness(1, 20.44);
    EXPECT_EQ(e.t().text(1, 3), "20,4");
    EXPECT_EQ(panelThickness(), "20,4");
    EXPECT_EQ(panel.count(), 1);
    e.c.refresh();  // the run ended without storing it
    EXPECT_EQ(panelThickness(), "10,0");
}

TEST(rodare_StructureController, TrafficPanel) {
    Editor e;
    const auto rows = e.c.trafficPanel();
    QVector<int> groups;
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].group) groups << i;
    ASSERT_EQ(groups, (QVector<int>{0, 6}));
    EXPECT_EQ(rows[0].label, "Eixo padrão rodoviário");
    EXPECT_FALSE(rows[0].expanded);
    for (int i = 1; i < 6; ++i) {
        EXPECT_EQ(rows[i].parent, 0);
        EXPECT_FALSE(rows[i].enabled) << rows[i].id;
    }
    EXPECT_EQ(e.c.trafficValue(10034), "10,79");
    EXPECT_EQ(e.c.trafficValue(10032), "32,40");
    EXPECT_EQ(rows[6].label, "DADOS DO TRÁFEGO");
    ASSERT_EQ(rows.size(), 16);
    EXPECT_EQ(rows[7].id, 1516);
    EXPECT_EQ(rows[7].parent, 6);
    EXPECT_EQ(rows[7].options.size(), 6);
    EXPECT_EQ(rows[7].value, "Sistema Arterial Primário");
    EXPECT_EQ(e.c.trafficValue(10038), "5,00e+06");
    EXPECT_EQ(rows[9].id, 10040);
    EXPECT_TRUE(rows[9].button);
    EXPECT_TRUE(rows[9].readOnly) << "the calculator sets it";
}

TEST(rodare_StructureController, MaterialEditorResult) {
    Editor e;
    PavementLayer edited = e.fromLibrary(95);
    edited.thickness = 18;
    edited.modulus = 320;
    e.c.applyEditedLayer(2, edited, false);
    EXPECT_EQ(e.project.layers[1].thickness, 18) << "the layer takes the copy either way";
    EXPECT_EQ(e.changed.count(), 0) << "Cancel is no change";
    EXPECT_EQ(e.t().text(2, 4), "320");
    edited.thickness = 22;
    e.c.applyEditedLayer(2, edited, true);
    EXPECT_EQ(e.project.layers[1].thickness, 22);
    EXPECT_EQ(e.t().text(2, 3), "22,0");
    EXPECT_EQ(e.changed.count(), 1);
    e.c.applyEditedLayer(9, edited, true);
    EXPECT_EQ(e.changed.count(), 1) << "no such row";
}

TEST(rodare_StructureController, RefreshKeepsTheRowANewProjectStartsOnTheFirst) {
    Editor e;
    e.t().highlightRow(3);
    e.c.refresh();
    EXPECT_EQ(e.c.highlightedRow(), 3);
    ASSERT_EQ(ResetForNewProject(e.project, ModeReinforcement, e.library, {}), LibraryStatus::Ok);
    e.c.rebuildForNewProject();
    EXPECT_EQ(e.c.highlightedRow(), 1);
    EXPECT_EQ(e.t().colData(3), GridModel::LockMark);
    EXPECT_EQ(e.changed.count(), 0) << "redrawing is no change";
}
