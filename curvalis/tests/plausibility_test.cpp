// The marks on a result that fits but is hard to believe, each with its reason.

#include "curvalis/plausibility.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <vector>

#include "records/basin_texts.h"

using namespace curvalis;

namespace {

using K = MaterialKind;
using M = PlausibilityMarkKind;

// Compares plausibility marks, typical modulus ranges and material names with tables of literal
// cases. Each case of the first test feeds layers and two centre deflections to PlausibilityMarks,
// checks the result mark by mark, then checks that PlausibilityReasons gives the same reasons
// joined by line breaks. The ranges are worked out again from psi figures, which gives a second
// footing to the MPa bounds quoted in the reasons. The last test ties the order of the
// MaterialKind values to the list of names used for the project file.
struct Expected {
    M kind;
    int layer;
    const char* reason;
};

TEST(curvalis_Plausibility, MarksAndTheirReasons) {
    struct Case {
        const char* what;
        // Listed from the surface down. The flag in each layer is true for a back-analysed modulus
        // and false for one the user fixed: 40000 MPa on asphalt is marked when back-analysed and
        // accepted when fixed.
        std::vector<PlausibilityLayer> layers;
        // The miss is taken relative to the measured value, in either direction: 530 for 500 is
        // 30/500 = 6,0 %, and 474 is 26/500 = 5,2 %, both marked. 525 is exactly 5 % and passes. A
        // measured zero or a computed NaN gives no mark.
        double measured, computed;
        // Compared by position, so order counts: the stabilised layer of 90 MPa gets its
        // BaseBelowSubgrade mark before its ModulusOutOfRange one. The layer index starts at 0
        // while the text counts from 1, so index 1 reads "Camada 2"; a mark on the centre
        // deflection belongs to no layer and carries -1.
        std::vector<Expected> marks;
    };
    // In range throughout and with its base stiffer than the subgrade, so in the cases that use it
    // only the deflections can cause a mark.
    const std::vector<PlausibilityLayer> usual = {
        {K::Asphalt, 5000, true}, {K::Granular, 300, true}, {K::Subgrade, 100, true}};
    // Limits are inclusive and the base comparison is strict: 552 MPa granular passes, and so does
    // a base of 100 MPa on a subgrade of 100 MPa. A fixed base of 80 MPa is still marked under a
    // back-analysed subgrade of 100 MPa, but not when both are fixed. Without a Subgrade layer
    // there is nothing to compare a base with.
    const Case cases[] = {
        {"plausible", usual, 500, 510, {}},
        {"granular softer than the subgrade",
         {{K::Asphalt, 5000, true}, {K::Granular, 80, true}, {K::Subgrade, 100, true}},
         500,
         500,
         {{M::BaseBelowSubgrade, 1,
           "Camada 2 (Camadas Granulares): módulo de 80 MPa abaixo do subleito (100 MPa)"}}},
        // The first example basin as the search and refinement leave it.
        {"the example's granular base",
         {{K::Asphalt, 12339, true}, {K::Granular, 85, true}, {K::Subgrade, 182, true}},
         500,
         500,
         {{M::BaseBelowSubgrade, 1,
           "Camada 2 (Camadas Granulares): módulo de 85 MPa abaixo do subleito (182 MPa)"}}},
        {"as stiff as the subgrade",
         {{K::Asphalt, 5000, true}, {K::Granular, 100, true}, {K::Subgrade, 100, true}},
         500,
         500,
         {}},
        {"stabilised softer than the subgrade and below its range",
         {{K::Asphalt, 5000, true}, {K::Stabilised, 90, true}, {K::Subgrade, 120, true}},
         500,
         500,
         {{M::BaseBelowSubgrade, 1,
           "Camada 2 (Camadas Estabilizadas): módulo de 90 MPa abaixo do subleito (120 MPa)"},
          {M::ModulusOutOfRange, 1,
           "Camada 2 (Camadas Estabilizadas): módulo de 90 MPa fora da faixa típica do material "
           "(138 a 13790 MPa)"}}},
        {"a soil layer may be softer than the subgrade",
         {{K::Asphalt, 5000, true}, {K::NaturalSoil, 50, true}, {K::Subgrade, 100, true}},
         500,
         500,
         {}},
        {"every base above the subgrade is compared",
         {{K::Asphalt, 5000, true},
          {K::Granular, 200, true},
          {K::Granular, 90, true},
          {K::Subgrade, 150, true}},
         500,
         500,
         {{M::BaseBelowSubgrade, 2,
           "Camada 3 (Camadas Granulares): módulo de 90 MPa abaixo do subleito (150 MPa)"}}},
        {"asphalt above its range",
         {{K::Asphalt, 40000, true}, {K::Granular, 300, true}, {K::Subgrade, 100, true}},
         500,
         500,
         {{M::ModulusOutOfRange, 0,
           "Camada 1 (Camadas Asfálticas): módulo de 40000 MPa fora da faixa típica do material "
           "(138 a 34474 MPa)"}}},
        {"granular above its range",
         {{K::Asphalt, 5000, true}, {K::Granular, 900, true}, {K::Subgrade, 100, true}},
         500,
         500,
         {{M::ModulusOutOfRange, 1,
           "Camada 2 (Camadas Granulares): módulo de 900 MPa fora da faixa típica do material "
           "(21 a 552 MPa)"}}},
        {"a stiff subgrade",
         {{K::Asphalt, 6081, true},
          {K::Asphalt, 138, true},
          {K::Asphalt, 138, true},
          {K::Subgrade, 20279, true}},
         500,
         500,
         {{M::ModulusOutOfRange, 3,
           "Camada 4 (Subleito): módulo de 20279 MPa fora da faixa típica do material (10 a 414 "
           "MPa)"}}},
        {"on the bounds",
         {{K::Asphalt, 34474, true}, {K::Granular, 552, true}, {K::Subgrade, 10, true}},
         500,
         500,
         {}},
        {"a surface treatment is taken as asphalt",
         {{K::SurfaceTreatment, 100, true}, {K::Granular, 300, true}, {K::Subgrade, 100, true}},
         500,
         500,
         {{M::ModulusOutOfRange, 0,
           "Camada 1 (Tratamento Superficial): módulo de 100 MPa fora da faixa típica do "
           "material (138 a 34474 MPa)"}}},
        {"a fixed modulus is the user's",
         {{K::Asphalt, 40000, false}, {K::Granular, 300, true}, {K::Subgrade, 100, true}},
         500,
         500,
         {}},
        {"both moduli fixed",
         {{K::Asphalt, 5000, true}, {K::Granular, 80, false}, {K::Subgrade, 100, false}},
         500,
         500,
         {}},
        {"only the subgrade back-analysed",
         {{K::Asphalt, 5000, true}, {K::Granular, 80, false}, {K::Subgrade, 100, true}},
         500,
         500,
         {{M::BaseBelowSubgrade, 1,
           "Camada 2 (Camadas Granulares): módulo de 80 MPa abaixo do subleito (100 MPa)"}}},
        {"no subgrade, no base mark",
         {{K::Asphalt, 5000, true}, {K::Granular, 80, true}, {K::NaturalSoil, 100, true}},
         500,
         500,
         {}},
        {"centre missed by 6 %",
         usual,
         500,
         530,
         {{M::CentreDeflectionMissed, -1,
           "Deflexão central calculada de 530,0 µm para 500,0 µm medidos: diferença de 6,0 %, "
           "acima de 5 %"}}},
        {"centre missed by 5,2 % below",
         usual,
         500,
         474,
         {{M::CentreDeflectionMissed, -1,
           "Deflexão central calculada de 474,0 µm para 500,0 µm medidos: diferença de 5,2 %, "
           "acima de 5 %"}}},
        {"centre missed by exactly 5 %", usual, 500, 525, {}},
        {"no measured centre", usual, 0, 525, {}},
        {"no computed centre", usual, 500, std::nan(""), {}},
    };
    for (const Case& c : cases) {
        const std::vector<PlausibilityMark> marks =
            PlausibilityMarks(c.layers, c.measured, c.computed);
        // Must be an ASSERT: the loop below indexes both lists with the same i, and a shorter
        // expected list would be read past its end.
        ASSERT_EQ(marks.size(), c.marks.size()) << c.what;
        QStringList reasons;
        for (size_t i = 0; i < marks.size(); ++i) {
            EXPECT_EQ(marks[i].kind, c.marks[i].kind) << c.what;
            EXPECT_EQ(marks[i].layer, c.marks[i].layer) << c.what;
            EXPECT_EQ(marks[i].reason, QString::fromUtf8(c.marks[i].reason)) << c.what;
            reasons << QString::fromUtf8(c.marks[i].reason);
        }
        // With no marks the joined list is empty, so the function must return an empty string;
        // with several there is no line break after the last.
        EXPECT_EQ(PlausibilityReasons(marks), reasons.join(u'\n')) << c.what;
    }
}

// The marks only read the result they are given.
TEST(curvalis_Plausibility, MarksLeaveTheResultAsItIs) {
    const std::vector<PlausibilityLayer> layers = {
        {K::Asphalt, 40000, true}, {K::Granular, 80, true}, {K::Subgrade, 100, true}};
    const std::vector<PlausibilityLayer> before = layers;
    // One mark from each rule: 40000 MPa is above the asphalt limit of 34474, the base of 80 MPa
    // is below the subgrade's 100, and 600 for 500 misses the centre by 20 %.
    EXPECT_EQ(PlausibilityMarks(layers, 500, 600).size(), 3u);
    for (size_t k = 0; k < layers.size(); ++k) {
        EXPECT_EQ(layers[k].modulus, before[k].modulus);
        EXPECT_EQ(layers[k].kind, before[k].kind);
    }
}

// The ranges are the published psi figures in whole MPa (1 psi = 0,006894757 MPa).
TEST(curvalis_Plausibility, TypicalRangesFromThePsiTable) {
    struct Case {
        K kind;
        double lowerPsi, upperPsi;
    };
    // Surface treatment shares the asphalt figures, and natural soil those of the subgrade.
    const Case cases[] = {
        {K::Asphalt, 20000, 5000000},    {K::SurfaceTreatment, 20000, 5000000},
        {K::Stabilised, 20000, 2000000}, {K::Granular, 3000, 80000},
        {K::NaturalSoil, 1500, 60000},   {K::Subgrade, 1500, 60000},
    };
    for (const Case& c : cases) {
        const ModulusBounds b = TypicalModulusRange(c.kind);
        // Exact equality works because both sides are whole numbers, which a double holds exactly:
        // 20000 psi is 137,895 MPa and rounds to 138. Rounding can also widen a range slightly, as
        // 80000 psi is 551,58 MPa and the limit becomes 552.
        EXPECT_EQ(b.lower, std::round(c.lowerPsi * 0.006894757)) << static_cast<int>(c.kind);
        EXPECT_EQ(b.upper, std::round(c.upperPsi * 0.006894757)) << static_cast<int>(c.kind);
    }
}

// The kinds are named as the project file names them, in the same order.
TEST(curvalis_Plausibility, KindNamesAreThoseOfTheFile) {
    // The index is cast straight to the enum, so moving a value or a name without its counterpart
    // fails here.
    for (size_t k = 0; k < records::BasinLayerKindNames.size(); ++k)
        EXPECT_EQ(MaterialKindName(static_cast<MaterialKind>(k)),
                  QStringView(records::BasinLayerKindNames[k]).toString())
            << k;
}

}  // namespace
