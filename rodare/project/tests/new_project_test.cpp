#include "rodare/project/new_project.h"

#include <gtest/gtest.h>

#include "rodare/project/library_connection.h"
#include "test_library.h"

using namespace rodare;
using rodare::testing::TestLibrary;

namespace {
struct rodare_project_NewProject : ::testing::Test {
    TestLibrary lib;
    ScriptedPrompter prompter;
    MaterialsLibrary library{lib.paths.workingFile, prompter};
};
}  // namespace

TEST_F(rodare_project_NewProject, NewPavement) {
    Project p;
    p.layers[9].family = 5152;  // slots 8..11 are not cleared by a reset
    p.projectName = QStringLiteral("anterior");
    p.traffic.growthPercent = 7;
    ASSERT_EQ(ResetForNewProject(p, ModeNewPavement, library,
                                 {QStringLiteral("Ana"), QStringLiteral("TRIVEL")}),
              LibraryStatus::Ok);
    EXPECT_EQ(p.mode, ModeNewPavement);
    EXPECT_EQ(p.layerCount, 4);
    const int cods[] = {11, 95, 121, 131};
    const double thickness[] = {10, 20, 20, 0};
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(p.layers[s].cod(), cods[s]);
        EXPECT_DOUBLE_EQ(p.layers[s].thickness, thickness[s]);
    }
    EXPECT_EQ(p.layers[0].contact, 0) << "CA over BGS is not bonded";
    EXPECT_EQ(p.layers[4], PavementLayer{});
    EXPECT_EQ(p.layers[9].family, 5152);
    EXPECT_EQ(p.designedLayer, 1);
    EXPECT_TRUE(p.projectName.isEmpty());
    EXPECT_EQ(p.responsible, QStringLiteral("Ana"));
    EXPECT_EQ(p.company, QStringLiteral("TRIVEL"));
    EXPECT_DOUBLE_EQ(p.traffic.vmd, 1370);
    EXPECT_DOUBLE_EQ(p.traffic.fv, 1);
    EXPECT_DOUBLE_EQ(p.traffic.nAnnual, 1370.0 * 365);
    EXPECT_DOUBLE_EQ(p.traffic.nAnnualLane, 500050);
    EXPECT_DOUBLE_EQ(p.traffic.growthPercent, 0);
    EXPECT_EQ(p.traffic.periodYears, 10);
    EXPECT_DOUBLE_EQ(p.traffic.nTotal, 5000500);
    EXPECT_EQ(p.roadClass, 1754);
    EXPECT_DOUBLE_EQ(p.reliability, 85);
    EXPECT_EQ(p.axleMix[0], (AxleMixEntry{2978, 8.2, 100}));
    for (int i = 1; i < AxleRows; ++i) EXPECT_EQ(p.axleMix[i].axleType, 0);
    EXPECT_DOUBLE_EQ(p.load.axleLoad, 8.2);
    EXPECT_EQ(p.load.wheelsPerSide, 2);
    EXPECT_DOUBLE_EQ(p.load.tyrePressure, 0.56);
    EXPECT_FALSE(p.materialAddedOnLoad);
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(rodare_project_NewProject, NewReinforcement) {
    Project p;
    ASSERT_EQ(ResetForNewProject(p, ModeReinforcement, library, {}), LibraryStatus::Ok);
    EXPECT_EQ(p.mode, ModeReinforcement);
    const int cods[] = {11, 140, 141, 144};
    for (int s = 0; s < 4; ++s) EXPECT_EQ(p.layers[s].cod(), cods[s]);
    EXPECT_DOUBLE_EQ(p.layers[0].thickness, 5);
    EXPECT_EQ(p.layers[1].family, FamilyExistingAsphalt);
    EXPECT_GT(p.layers[1].thickness, 0);
    EXPECT_EQ(p.layers[3].thickness, 0);
    EXPECT_EQ(p.layers[0].contact, 0);
    EXPECT_EQ(p.designedLayer, 1);
    EXPECT_TRUE(p.responsible.isEmpty());
}

TEST_F(rodare_project_NewProject, MissingCodLeavesTheSlotClearedAndSaysSo) {
    {
        LibraryConnection c(lib.paths.workingFile);
        ASSERT_TRUE(c.run(QStringLiteral("DELETE FROM MATERIAIS WHERE COD=121")));
    }
    Project p;
    EXPECT_EQ(ResetForNewProject(p, ModeNewPavement, library, {}), LibraryStatus::NotFound);
    EXPECT_EQ(p.layers[2].cod(), 0);
    EXPECT_EQ(p.layers[3].cod(), 131);
}

TEST_F(rodare_project_NewProject, AddLayerTakesTheSelectedMaterialOrTheCrackRelief) {
    Project p;
    ASSERT_EQ(ResetForNewProject(p, ModeNewPavement, library, {}), LibraryStatus::Ok);
    ASSERT_EQ(InsertLayerFromLibrary(p, 2, library), LibraryStatus::Ok);
    EXPECT_EQ(p.layerCount, 5);
    EXPECT_EQ(p.layers[2].cod(), 95);
    EXPECT_EQ(p.layers[3].cod(), 121);
    EXPECT_EQ(InsertLayerFromLibrary(p, 5, library), LibraryStatus::Refused);

    Project r;
    ASSERT_EQ(ResetForNewProject(r, ModeReinforcement, library, {}), LibraryStatus::Ok);
    ASSERT_EQ(InsertLayerFromLibrary(r, 1, library), LibraryStatus::Ok);
    EXPECT_EQ(r.layers[1].cod(), CodCrackRelief);
    EXPECT_EQ(r.layers[0].contact, 1) << "the overlay bonds to a crack-relief layer";
    EXPECT_EQ(r.layers[1].contact, 0);
    EXPECT_EQ(r.layers[2].cod(), 140);
}

TEST_F(rodare_project_NewProject, ChangeFamilyLoadsTheProjetoEntry) {
    Project p;
    ASSERT_EQ(ResetForNewProject(p, ModeNewPavement, library, {}), LibraryStatus::Ok);
    ASSERT_EQ(ChangeLayerFamily(p, 1, FamilySma, library), LibraryStatus::Ok);
    EXPECT_EQ(p.layers[0].system, SystemProjectEntry);
    EXPECT_EQ(p.layers[0].family, FamilySma);
    EXPECT_EQ(p.designedLayer, 2) << "an SMA top is not designed";
}
