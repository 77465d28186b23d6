// The shipped master library: every COD and property the program relies on is there, and every
// material loads into a layer with usable values.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "rodare/project/materials_library.h"
#include "test_library.h"

using namespace rodare;
using rodare::testing::TestLibrary;

namespace {

const int kFamilies[] = {5120, 5122, 5124, 5126, 5128, 5134, 5135, 5137, 5138, 5140,
                         5142, 5152, 5154, 5158, 5160, 5162, 5167, 5168, 5170, 5171};

bool isSubgrade(int family) { return family == FamilySubgrade || family == FamilyExistingSubgrade; }
bool isStabilized(int family) {
    return family == 5137 || family == FamilySoilCement || family == FamilyBgtc ||
           family == FamilyCcr;
}

struct rodare_project_Master : ::testing::Test {
    TestLibrary lib;
    ScriptedPrompter prompter;
    MaterialsLibrary library{lib.paths.workingFile, prompter};

    PavementLayer load(int cod) {
        PavementLayer l;
        EXPECT_EQ(library.loadMaterialIntoLayer(cod, l), LibraryStatus::Ok) << cod;
        return l;
    }
};

}  // namespace

TEST_F(rodare_project_Master, VersionIsCurrent) { EXPECT_EQ(library.version(), 1100); }

TEST_F(rodare_project_Master, EveryFamilyHasOneProjetoEntryAndTwoLibraryMaterials) {
    for (int family : kFamilies) {
        QList<MaterialsLibrary::ListItem> items;
        ASSERT_EQ(library.listMaterials(family, ModeNewPavement, items), LibraryStatus::Ok);
        int projeto = 0, fixed = 0;
        for (const auto& item : items) {
            projeto += item.system == SystemProjectEntry;
            fixed += item.system == SystemLibrary;
        }
        EXPECT_EQ(projeto, 1) << family;
        EXPECT_GE(fixed, 2) << family;
        EXPECT_NE(library.defaultMaterialOfFamily(family), 0) << family;
    }
}

TEST_F(rodare_project_Master, CodsTheProgramReliesOn) {
    struct Row {
        int cod, family;
    } rows[] = {{11, 5120},  {95, 5152},  {121, 5162}, {131, 5167}, {140, 5168}, {141, 5170},
                {142, 5170}, {143, 5170}, {144, 5171}, {145, 5170}, {101, 5158}};
    for (const Row& r : rows) EXPECT_EQ(load(r.cod).family, r.family) << r.cod;

    const PavementLayer existing = load(140);
    for (int id : {11303, 11304, 11305, 11306, 11308})
        EXPECT_GE(existing.properties.position(id), 1) << id;
    // A new reinforcement project must pass the checks on cracked area, IRI and deflection.
    for (int id : {11305, 11306, 11308}) EXPECT_GT(existing.properties.number(id), 0) << id;
    EXPECT_DOUBLE_EQ(existing.properties.number(11304),
                     existing.thickness + existing.properties.number(11303));
    for (int cod = 140; cod <= 145; ++cod)
        for (int id : {11538, 11539, 11540, 11541})
            EXPECT_GE(load(cod).properties.position(id), 1) << cod << " " << id;
}

TEST_F(rodare_project_Master, EveryMaterialLoadsWithUsableValues) {
    std::set<int> seen;
    for (int family : kFamilies) {
        QList<MaterialsLibrary::ListItem> items;
        ASSERT_EQ(library.listMaterials(family, ModeNewPavement, items), LibraryStatus::Ok);
        for (const auto& item : items) {
            seen.insert(item.cod);
            const PavementLayer l = load(item.cod);
            SCOPED_TRACE(item.cod);
            EXPECT_EQ(l.family, family);
            EXPECT_FALSE(l.name().isEmpty());
            EXPECT_TRUE(l.modulusModel == ModulusLinear || l.modulusModel == ModulusNonLinear ||
                        l.modulusModel == ModulusSigmoidal);
            EXPECT_GT(l.modulus, 0);
            EXPECT_GE(l.poisson, 0.05);
            EXPECT_LT(l.poisson, 0.50);
            EXPECT_GT(l.density, 0);
            EXPECT_LE(l.density, 4);
            if (isSubgrade(family)) {
                EXPECT_EQ(l.thickness, 0);
            } else {
                EXPECT_GT(l.thickness, 0);
            }
            if (l.modulusModel == ModulusSigmoidal) {
                EXPECT_GT(l.k2, 0);     // Ef
                EXPECT_GT(l.k1, l.k2);  // Ei above Ef
                EXPECT_DOUBLE_EQ(l.modulus, l.k1);
                EXPECT_LT(l.k3, 0);  // A: the modulus stays near Ei at small damage
                EXPECT_GT(l.k4, 0);  // B: it falls towards Ef as damage grows
                EXPECT_LT(std::fabs(1.0 / (1 + std::exp(l.k3)) - 1), 0.05);
            }
            if (l.modulusModel == ModulusNonLinear) {
                EXPECT_GT(l.k1, 0);
            }
            EXPECT_LT(l.properties.position(BlankParamId), ListEntries);  // at most 19 properties
            for (const PerformanceModel& m : l.models) {
                EXPECT_NE(m.modelType, 0);
                EXPECT_EQ(m.entries[0].id, ParamUseInDesign);
                EXPECT_TRUE(m.entries[0].value == SwitchYes || m.entries[0].value == SwitchNo);
            }
            const PerformanceModel& b0 = l.models[0];
            if (b0.modelType == ModelFatigueCurve) {
                EXPECT_GT(b0.number(12001), 0);
                EXPECT_LT(b0.number(12002), 0);
                // Life at 100 microstrain of the order of 10³–10⁴ passes.
                const double n100 = b0.number(12001) * std::pow(1e-4, b0.number(12002));
                EXPECT_GE(n100, 4e2);
                EXPECT_LE(n100, 2e4);
            }
            if (b0.modelType == 10251 || b0.modelType == 10252 || b0.modelType == 10253) {
                EXPECT_GT(b0.number(11553), 0);
                EXPECT_LT(b0.number(11554), 0);
            }
            if (isStabilized(family)) {
                EXPECT_EQ(l.modulusModel, ModulusSigmoidal);
                EXPECT_GT(l.properties.number(11294), 0);
                EXPECT_TRUE(b0.used());
            }
            const PerformanceModel& b1 = l.models[1];
            if (b1.modelType == ModelPermanentDeformation && b1.used()) {
                EXPECT_GT(b1.number(11553), 0);
                EXPECT_GT(b1.number(11556), 0);
                EXPECT_LT(b1.number(11556), 0.1);
            }
        }
    }
    for (int cod : {11, 95, 121, 131, 140, 141, 142, 143, 144, 145, 101})
        EXPECT_TRUE(seen.count(cod)) << cod;
}

// The default asphalt concrete's curve: N = 1e-13 · |ε|^-4 gives 1000 passes at 100 µε and
// 25,6 at 250 µε, a fatigue factor of about 0,877.
TEST_F(rodare_project_Master, DefaultAsphaltFatigueCurve) {
    const PerformanceModel b0 = load(CodAsphaltConcrete).models[0];
    ASSERT_EQ(b0.modelType, ModelFatigueCurve);
    EXPECT_TRUE(b0.used());
    const double k1 = b0.number(12001), k2 = b0.number(12002);
    EXPECT_NEAR(k1 * std::pow(1e-4, k2), 1000, 1e-6);
    EXPECT_NEAR(k1 * std::pow(2.5e-4, k2), 25.6, 1e-9);
    const double ffm =
        (std::log10(2.5e-4) - std::log10(1e-4)) *
        (std::log10(k1 * std::pow(1e-4, k2)) + std::log10(k1 * std::pow(2.5e-4, k2))) / 2;
    EXPECT_NEAR(ffm, 0.877, 0.001);
}
