#include "rodare/project/layer_rules.h"

#include <gtest/gtest.h>

#include <vector>

using namespace rodare;

namespace {

// A structure of the given families, top first; each layer carries its family as its COD so the
// moves can be followed.
Project structure(int mode, std::vector<int> families, int designed = 1) {
    Project p;
    p.mode = mode;
    p.layerCount = static_cast<int>(families.size());
    p.designedLayer = designed;
    for (size_t i = 0; i < families.size(); ++i) {
        PavementLayer& l = p.layers[i];
        l.family = families[i];
        l.properties.cod = static_cast<int>(100 + i);
        l.thickness = 10 + static_cast<double>(i);
        l.contact = 0.5;  // neither value, so every rule that sets it shows
    }
    return p;
}

PerformanceModel block(int type) {
    PerformanceModel m;
    m.modelType = type;
    m.entries[0] = {ParamUseInDesign, SwitchYes};
    return m;
}

}  // namespace

TEST(rodare_project_LayerRules, NewPavementContactRule) {
    struct Row {
        std::vector<int> families;
        std::vector<double> contact;  // expected for every layer above the subgrade
    } rows[] = {
        {{5120, 5120, 5154, 5167}, {1, 0, 0}},  // CA over CA bonded, CA over BGS not
        {{5122, 5158, 5140, 5167}, {1, 0, 0}},  // CA over crack relief bonded
        {{5126, 5120, 5152, 5167}, {1, 0, 0}},  // SMA over CA: the top rule
        {{5134, 5124, 5120, 5167}, {1, 1, 0}},  // surface-treatment top bonds every asphalt pair
        {{5152, 5120, 5167}, {0, 0}},           // granular over CA: not bonded
        {{5140, 5158, 5167}, {0, 0}},           // stabilized over crack relief: not bonded
    };
    for (const Row& r : rows) {
        Project p = structure(ModeNewPavement, r.families);
        ApplyLayerTableRules(p);
        for (size_t i = 0; i < r.contact.size(); ++i)
            EXPECT_EQ(p.layers[i].contact, r.contact[i])
                << "layer " << i << " of row " << r.families[0];
        EXPECT_EQ(p.subgrade().contact, 0.5) << "the subgrade's contact is not touched";
        EXPECT_EQ(p.subgrade().thickness, 0);
    }
}

TEST(rodare_project_LayerRules, ReinforcementContactAndDesignedLayer) {
    Project p = structure(ModeReinforcement, {5120, 5158, 5168, 5170, 5171}, 3);
    ApplyLayerTableRules(p);
    EXPECT_EQ(p.layers[0].contact, 1);
    EXPECT_EQ(p.layers[1].contact, 0);
    EXPECT_EQ(p.layers[2].contact, 0.5);  // only the top two are ruled in reinforcement mode
    EXPECT_EQ(p.designedLayer, 1);

    Project q = structure(ModeReinforcement, {5120, 5168, 5170, 5171});
    ApplyLayerTableRules(q);
    EXPECT_EQ(q.layers[0].contact, 0);
    EXPECT_EQ(q.layers[1].contact, 0.5);
}

TEST(rodare_project_LayerRules, SmaTopMovesDesignToSecondLayerAndBonds) {
    Project p = structure(ModeNewPavement, {5126, 5120, 5154, 5167}, 1);
    ApplyLayerTableRules(p);
    EXPECT_EQ(p.designedLayer, 2);
    EXPECT_EQ(p.layers[0].contact, 1);
}

TEST(rodare_project_LayerRules, DesignedCrackReliefHandsDesignDown) {
    Project p = structure(ModeNewPavement, {5120, 5158, 5140, 5152, 5167}, 2);
    ApplyLayerTableRules(p);
    EXPECT_EQ(p.designedLayer, 3);
}

// The subgrade's thickness means nothing to the design: a design handed down to it goes to the
// nearest layer above that may be designed, and stays there only when there is none.
TEST(rodare_project_LayerRules, DesignHandedToTheSubgradeGoesToTheLayerAbove) {
    struct Row {
        std::vector<int> families;
        int designedBefore, designedAfter;
    } rows[] = {
        {{5120, 5158, 5167}, 2, 1},        // crack relief right on the subgrade
        {{5120, 5152, 5158, 5167}, 3, 2},  // the nearest layer above, not the top
        {{5126, 5167}, 1, 2},              // SMA right on the subgrade: nothing else to design
    };
    for (const Row& r : rows) {
        Project p = structure(ModeNewPavement, r.families, r.designedBefore);
        ApplyLayerTableRules(p);
        EXPECT_EQ(p.designedLayer, r.designedAfter) << r.families.size() << " layers";
    }
    // What the editor leaves when the layer under a designed crack-relief layer is removed.
    Project p = structure(ModeNewPavement, {5120, 5158, 5140, 5167}, 3);
    ASSERT_TRUE(RemoveLayer(p, 3));
    EXPECT_EQ(p.designedLayer, 1);
}

TEST(rodare_project_LayerRules, FatigueSwitchesOffBelowSecondAndFourthLayers) {
    Project p = structure(ModeNewPavement, {5120, 5120, 5120, 5140, 5140, 5142, 5167});
    for (int i = 0; i < 3; ++i) p.layers[i].models[0] = block(ModelFatigueCurve);
    p.layers[3].models[0] = block(ModelFatigueBgtc);
    p.layers[4].models[0] = block(ModelFatigueBgtc);
    p.layers[5].models[0] = block(ModelFatigueCcr);
    p.layers[5].models[0].entries[0] = {BlankParamId, " "};  // even a missing switch is set
    ApplyLayerTableRules(p);
    EXPECT_TRUE(p.layers[0].models[0].used());
    EXPECT_TRUE(p.layers[1].models[0].used());
    EXPECT_EQ(p.layers[2].models[0].entries[0], (ParamEntry{ParamUseInDesign, SwitchNo}));
    EXPECT_TRUE(p.layers[3].models[0].used());
    EXPECT_EQ(p.layers[4].models[0].entries[0], (ParamEntry{ParamUseInDesign, SwitchNo}));
    EXPECT_EQ(p.layers[5].models[0].entries[0], (ParamEntry{ParamUseInDesign, SwitchNo}));
}

TEST(rodare_project_LayerRules, InsertMovesDesignedLayerWhenAbove) {
    struct Row {
        int row, designedBefore, designedAfter;
    } rows[] = {{1, 2, 3}, {2, 2, 2}, {3, 2, 2}, {1, 1, 1}};
    for (const Row& r : rows) {
        Project p = structure(ModeNewPavement, {5120, 5152, 5162, 5167}, r.designedBefore);
        PavementLayer extra;
        extra.family = 5152;
        extra.properties.cod = 999;
        ASSERT_TRUE(InsertLayerAfter(p, r.row, extra));
        EXPECT_EQ(p.layerCount, 5);
        EXPECT_EQ(p.layers[r.row].cod(), 999);
        EXPECT_EQ(p.layers[r.row - 1].cod(), 100 + r.row - 1);
        EXPECT_EQ(p.layers[r.row + 1].cod(), 100 + r.row);
        EXPECT_EQ(p.subgrade().cod(), 103);
        EXPECT_EQ(p.designedLayer, r.designedAfter) << "insert after " << r.row;
    }
}

TEST(rodare_project_LayerRules, InsertRefusedAfterSubgradeOrWhenFull) {
    Project p = structure(ModeNewPavement, {5120, 5152, 5162, 5167});
    const Project before = p;
    EXPECT_FALSE(InsertLayerAfter(p, 4, PavementLayer{}));
    EXPECT_FALSE(InsertLayerAfter(p, 0, PavementLayer{}));
    EXPECT_EQ(p, before);
    Project full = structure(ModeNewPavement, std::vector<int>(12, 5152));
    EXPECT_FALSE(InsertLayerAfter(full, 3, PavementLayer{}));
}

TEST(rodare_project_LayerRules, RemoveMovesDesignedLayer) {
    struct Row {
        int count, row, designedBefore, designedAfter;
    } rows[] = {
        {5, 2, 3, 2},  // the layer just above the designed one: it moves up by one
        {5, 3, 2, 2},  // below it: no change
        {5, 2, 2, 2},  // the designed layer itself: the next layer takes its row
        {5, 1, 4, 3},  // above it, then not on the subgrade: one row up
        {4, 1, 3, 2},  // above it in a short structure: one row up, still above the subgrade
        {4, 3, 3, 2},  // the designed layer itself, the row above the subgrade: moved off it
    };
    for (const Row& r : rows) {
        std::vector<int> fams(r.count, 5152);
        fams.back() = 5167;
        Project p = structure(ModeNewPavement, fams, r.designedBefore);
        ASSERT_TRUE(RemoveLayer(p, r.row));
        EXPECT_EQ(p.layerCount, r.count - 1);
        EXPECT_EQ(p.designedLayer, r.designedAfter)
            << r.count << " layers, remove " << r.row << ", designed " << r.designedBefore;
        EXPECT_EQ(p.layers[r.count - 1], PavementLayer{}) << "the freed slot is cleared";
        EXPECT_EQ(p.subgrade().family, 5167);
        for (int s = 0; s < p.layerCount - 1; ++s)
            EXPECT_EQ(p.layers[s].cod(), 100 + (s < r.row - 1 ? s : s + 1));
    }
}

TEST(rodare_project_LayerRules, RemoveNeverTakesTheSubgrade) {
    Project p = structure(ModeNewPavement, {5120, 5152, 5167});
    const Project before = p;
    EXPECT_FALSE(RemoveLayer(p, 3));
    EXPECT_FALSE(RemoveLayer(p, 0));
    EXPECT_EQ(p, before);
}

TEST(rodare_project_LayerRules, SelectDesignedLayer) {
    Project p = structure(ModeNewPavement, {5120, 5152, 5162, 5167});
    EXPECT_TRUE(SelectDesignedLayer(p, 3));
    EXPECT_EQ(p.designedLayer, 3);
    EXPECT_FALSE(SelectDesignedLayer(p, 4));  // the subgrade
    EXPECT_EQ(p.designedLayer, 3);
    Project r = structure(ModeReinforcement, {5120, 5168, 5170, 5171});
    EXPECT_FALSE(SelectDesignedLayer(r, 2));
}

TEST(rodare_project_LayerRules, ClearLayerSlotEmptiesEverything) {
    Project p = structure(ModeNewPavement, {5120, 5152, 5167});
    PavementLayer& l = p.layers[0];
    l.k1 = 1;
    l.work1 = 2;
    l.models[1] = block(ModelPermanentDeformation);
    l.properties.entries[3] = {11265, "2,4"};
    ClearLayerSlot(p, 0);
    EXPECT_EQ(p.layers[0], PavementLayer{});
    for (const ParamEntry& e : p.layers[0].properties.entries) EXPECT_EQ(e, (ParamEntry{0, {}}));
}
