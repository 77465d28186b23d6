// A layer's data items: the id → core value table, storing what is typed in the rows, and the
// rows' editing rules (library materials greyed, coefficients that may be negative).

#include "rodare/project/layer_parameters.h"

#include <gtest/gtest.h>

using namespace rodare;

namespace {

TEST(rodare_LayerParameters, EachIdStoresItsCoreValue) {
    struct Case {
        int id;
        double PavementLayer::*field;
    };
    const Case cases[] = {
        {11296, &PavementLayer::thickness}, {11265, &PavementLayer::density},
        {11297, &PavementLayer::contact},   {11300, &PavementLayer::poisson},
        {11520, &PavementLayer::modulus},   {11521, &PavementLayer::k1},
        {11525, &PavementLayer::k1},        {11531, &PavementLayer::k1},
        {11522, &PavementLayer::k2},        {11526, &PavementLayer::k2},
        {11532, &PavementLayer::k2},        {11523, &PavementLayer::k3},
        {11527, &PavementLayer::k3},        {11533, &PavementLayer::k3},
        {11524, &PavementLayer::k4},        {11528, &PavementLayer::k4},
        {11534, &PavementLayer::k4},        {11535, &PavementLayer::work1},
        {11536, &PavementLayer::work2},     {11537, &PavementLayer::work3},
    };
    for (const Case& c : cases) {
        PavementLayer l;
        ASSERT_TRUE(SetLayerNumber(l, c.id, 7.5)) << c.id;
        EXPECT_EQ(l.*c.field, 7.5) << c.id;
    }
    PavementLayer l;
    ASSERT_TRUE(SetLayerNumber(l, ParamModulusModel, ModulusSigmoidal));
    EXPECT_EQ(l.modulusModel, ModulusSigmoidal);
    const PavementLayer before = l;
    for (int id : {ParamMilledThickness, ParamMaterialName, ParamFatigueK1, 0})
        EXPECT_FALSE(SetLayerNumber(l, id, 3)) << id;
    EXPECT_EQ(l, before);
}

PavementLayer Granular(int system) {
    PavementLayer l;
    l.family = FamilyGranular;
    l.system = system;
    l.modulusModel = ModulusNonLinear;
    l.properties.entries[0] = {ParamMaterialName, QStringLiteral("BGS")};
    for (int e = 1; e < ListEntries; ++e) l.properties.entries[e].id = BlankParamId;
    for (auto& m : l.models)
        for (auto& e : m.entries) e.id = BlankParamId;
    l.models[1].modelType = ModelPermanentDeformation;
    l.models[1].entries[0] = {ParamUseInDesign, SwitchYes};
    l.models[1].entries[1] = {ParamCoefK1, QStringLiteral("0,1")};
    return l;
}

const PropertyRow* Find(const PropertyRows& rows, int id) {
    for (const auto& r : rows)
        if (!r.group && r.id == id) return &r;
    return nullptr;
}

TEST(rodare_LayerParameters, RowsFollowTheLibraryEntry) {
    const PropertyRows user = LayerRows(Granular(SystemUser), ModeNewPavement);
    const PropertyRows fixed = LayerRows(Granular(SystemLibrary), ModeNewPavement);
    ASSERT_TRUE(Find(user, ParamK3));
    EXPECT_TRUE(Find(user, ParamK3)->enabled);
    EXPECT_FALSE(Find(fixed, ParamK3)->enabled) << "a library material is greyed";
    EXPECT_TRUE(Find(fixed, ParamThickness)->enabled) << "the thickness is always typed";
    // Typed as numbers, a fine soil's negative k3 among them.
    for (int id : {ParamThickness, ParamPoisson, ParamK1, ParamK2, ParamK3, ParamK4})
        EXPECT_TRUE(Find(user, id)->number) << id;
    EXPECT_FALSE(Find(user, ParamMaterialName)->number);
    EXPECT_EQ(Find(user, ParamCoefK1)->data, ModelPermanentDeformation);
}

TEST(rodare_LayerParameters, NoBondShownForEitherSubgrade) {
    for (int family : {FamilySubgrade, FamilyExistingSubgrade}) {
        PavementLayer l = Granular(SystemLibrary);
        l.family = family;
        // The rows must outlive the pointer Find returns into them.
        const PropertyRows rows = LayerRows(l, ModeReinforcement);
        const PropertyRow* contact = Find(rows, ParamContact);
        ASSERT_TRUE(contact);
        EXPECT_EQ(contact->value, "-") << family;
        EXPECT_FALSE(contact->enabled) << family;
    }
}

TEST(rodare_LayerParameters, StoringTypedValues) {
    PavementLayer l = Granular(SystemUser);
    EXPECT_FALSE(StoreLayerRowValue(l, ModeNewPavement, 0, ParamK3, QStringLiteral("-0,25")));
    EXPECT_DOUBLE_EQ(l.k3, -0.25);
    StoreLayerRowValue(l, ModeNewPavement, 0, ParamContact, BondedText);
    EXPECT_EQ(l.contact, 1);
    StoreLayerRowValue(l, ModeNewPavement, 0, ParamContact, NotBondedText);
    EXPECT_EQ(l.contact, 0);
    EXPECT_TRUE(StoreLayerRowValue(l, ModeNewPavement, 0, ParamModulusModel,
                                   QStringLiteral("Resiliente Linear")));
    EXPECT_EQ(l.modulusModel, ModulusLinear);
    StoreLayerRowValue(l, ModeNewPavement, 0, ParamMaterialName, QStringLiteral("BGS nova"));
    EXPECT_EQ(l.name(), "BGS nova");
    // A coefficient goes to the block of its group's type, and only there.
    EXPECT_TRUE(StoreLayerRowValue(l, ModeNewPavement, ModelPermanentDeformation, ParamCoefK1,
                                   QStringLiteral("0,2")));
    EXPECT_EQ(l.models[1].value(ParamCoefK1), "0,2");
    const PavementLayer before = l;
    EXPECT_FALSE(StoreLayerRowValue(l, ModeNewPavement, ModelSubgradeStress, ParamCoefK1,
                                    QStringLiteral("9")));
    EXPECT_FALSE(
        StoreLayerRowValue(l, ModeNewPavement, ModelFatigueCurve, ParamCoefK1, QStringLiteral("9")))
        << "block 0 holds no fatigue curve";
    EXPECT_EQ(l, before);
}

}  // namespace
