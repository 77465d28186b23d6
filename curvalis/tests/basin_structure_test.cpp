#include "curvalis/basin_structure.h"

#include "common/prompter.h"
#include "curvalis/backanalysis.h"

#include <gtest/gtest.h>

using namespace curvalis;

TEST(curvalisBasinStructure, DefaultStructureText) {
    EXPECT_EQ(structureText(defaultStructure()),
              QStringLiteral("3;1;Camadas Asfálticas;10,0;5000;0,30;NÃO ADERIDO;2;Camadas "
                             "Granulares;20,0;400;0,40;NÃO ADERIDO;3;Subleito;0;150;0,45;-;"));
}

TEST(curvalisBasinStructure, TextRoundTripKeepsFixedMarkersAndTypedNumbers) {
    const QString text = QStringLiteral(
        "4;< 1 >;Camadas Asfálticas;5,5;3.500;0,30;ADERIDO;2;Camadas Asfálticas;7;4120;0,3;NÃO "
        "ADERIDO;3;Camadas em Solos Naturais;20,0;200;0,45;NÃO ADERIDO;4;Subleito;0;95;0,45;-;");
    const BasinStructure s = parseStructureText(text);
    ASSERT_EQ(s.layers.size(), 4);
    EXPECT_TRUE(s.layers[0].fixed());
    EXPECT_FALSE(s.layers[1].fixed());
    EXPECT_TRUE(s.layers[0].bonded());
    EXPECT_FALSE(s.layers[1].bonded());
    EXPECT_DOUBLE_EQ(s.layers[0].modulusValue(), 3500.0);  // the grid drops every '.'
    EXPECT_DOUBLE_EQ(s.layers[0].thicknessValue(), 5.5);
    EXPECT_EQ(structureText(s), text);
}

TEST(curvalisBasinStructure, CountBelowOneShowsTheDefault) {
    for (const char* t : {"", "0;", "-2;1;x;1;1;1;-;", "abc"})
        EXPECT_EQ(parseStructureText(QString::fromUtf8(t)), defaultStructure()) << t;
}

TEST(curvalisBasinStructure, KindNamesAndDefaults) {
    EXPECT_EQ(layerKindName(LayerKind::Stabilised), QStringLiteral("Camadas Estabilizadas"));
    EXPECT_EQ(layerKindFromName(u"Tratamento Superficial"), LayerKind::SurfaceTreatment);
    EXPECT_FALSE(layerKindFromName(u"Camadas asfálticas").has_value());
    const auto d = layerKindDefaults(LayerKind::Stabilised);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->modulus, QStringLiteral("12000"));
    EXPECT_EQ(d->poisson, QStringLiteral("0,20"));
    EXPECT_FALSE(layerKindDefaults(LayerKind::Subgrade).has_value());
    EXPECT_FALSE(layerKindDefaults(LayerKind::SurfaceTreatment).has_value());
    EXPECT_EQ(offeredLayerKinds().size(), 4);
}

TEST(curvalisBasinStructure, ValidationMessagesPerOffendingLayer) {
    const QString thick =
        QStringLiteral("Verifique a espessura das camadas. O limite está entre ]0,0; 75,0]cm");
    const QString mod = QStringLiteral("Módulo de Resiliência Inválido.\r\n");
    const QString nu =
        QStringLiteral("Coeficiente de Poisson fora do limite de cálculo [0,05, 0,499]\r\n");
    struct Case {
        const char* thickness;
        const char* modulus;
        const char* poisson;
        QString expected;
    } cases[] = {
        {"10,0", "5000", "0,05", {}},           {"75,0", "5000", "0,499", {}},
        {"0", "5000", "0,30", thick},           {"75,5", "5000", "0,30", thick},
        {"-1", "0", "0,049", thick + mod + nu}, {"10", "5000", "0,4991", nu},
        {"10", "-3", "0,5", mod + nu},
    };
    for (const Case& c : cases) {
        BasinStructure s = defaultStructure();
        s.layers[0].thickness = QString::fromUtf8(c.thickness);
        s.layers[0].modulus = QString::fromUtf8(c.modulus);
        s.layers[0].poisson = QString::fromUtf8(c.poisson);
        EXPECT_EQ(structureProblems(s), c.expected) << c.thickness << " " << c.poisson;
        ScriptedPrompter p;
        EXPECT_EQ(ValidateStructure(s, p), c.expected.isEmpty());
        if (!c.expected.isEmpty()) {
            ASSERT_EQ(p.shown.size(), 1u);
            EXPECT_EQ(p.shown[0].icon, Prompter::Icon::Warning);
        }
    }
}

TEST(curvalisBasinStructure, SubgradeIsExemptFromTheThicknessCheckAndMessagesRepeat) {
    BasinStructure s = defaultStructure();
    s.layers[2].thickness = QStringLiteral("0");
    EXPECT_TRUE(structureProblems(s).isEmpty());
    s.layers[0].modulus = QStringLiteral("0");
    s.layers[1].modulus = QStringLiteral("");
    EXPECT_EQ(structureProblems(s),
              QStringLiteral("Módulo de Resiliência Inválido.\r\n").repeated(2));
}
