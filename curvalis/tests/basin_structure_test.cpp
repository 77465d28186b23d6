#include "curvalis/basin_structure.h"
#include "curvalis/tests/typed_project.h"

#include "common/prompter.h"
#include "common/ptbr.h"
#include "curvalis/backanalysis.h"
#include "curvalis/curvalis_texts.h"
#include "engine/engineering_rules.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace curvalis;
using namespace curvalistest;

TEST(curvalisBasinStructure, DefaultStructureText) {
    EXPECT_EQ(Text(defaultStructure()),
              QStringLiteral("3;1;Camadas Asfálticas;10,0;5000;0,30;NÃO ADERIDO;2;Camadas "
                             "Granulares;20,0;400;0,40;NÃO ADERIDO;3;Subleito;0;150;0,45;-;"));
}

// The structure grid's cells in the window's texts, as the layers' values and back.
TEST(curvalisBasinStructure, GridCellsKeepFixedMarkersAndTypedNumbers) {
    const BasinStructure s = Structure(
        u"4;< 1 >;Camadas Asfálticas;5,5;3.500;0,30;ADERIDO;2;Camadas Asfálticas;7;4120;0,3;NÃO "
        u"ADERIDO;3;Camadas em Solos Naturais;20,0;200;0,45;NÃO ADERIDO;4;Subleito;0;95;0,45;-;");
    const QString expected[4][6] = {
        {"< 1 >", "Camadas Asfálticas", "5,5", "3.500", "0,30", "ADERIDO"},
        {"2", "Camadas Asfálticas", "7", "4120", "0,3", "NÃO ADERIDO"},
        {"3", "Camadas em Solos Naturais", "20,0", "200", "0,45", "NÃO ADERIDO"},
        {"4", "Subleito", "0", "95", "0,45", "-"},
    };
    for (int k = 0; k < 4; ++k) {
        QString cells[6];
        layerCells(s.layers[k], cells);
        for (int c = 0; c < 6; ++c) EXPECT_EQ(cells[c], expected[k][c]) << k << " " << c;
        EXPECT_EQ(layerFromCells(cells), s.layers[k]) << k;
    }
    QString cells[6];
    layerCells(s.layers[0], cells);
    const std::optional<BasinLayer> top = layerFromCells(cells);
    ASSERT_TRUE(top);
    EXPECT_TRUE(top->fixed);
    EXPECT_TRUE(top->bonded());
    EXPECT_DOUBLE_EQ(top->modulus.value(), 3500.0);  // a thousands grouping
    EXPECT_DOUBLE_EQ(top->thickness.value(), 5.5);
    // Texts a paste may leave that no layer holds.
    const struct {
        int cell;
        const char* text;
    } refused[] = {{0, "<1>"},    {0, "x"},   {1, "Camadas asfálticas"},
                   {2, "5;5"},    {3, "39l"}, {4, "-"},
                   {5, "COLADO"}, {5, ""}};
    for (const auto& r : refused) {
        QString bad[6];
        layerCells(s.layers[0], bad);
        bad[r.cell] = QString::fromUtf8(r.text);
        EXPECT_FALSE(layerFromCells(bad)) << r.cell << " " << r.text;
    }
}

TEST(curvalisBasinStructure, ABasinWithoutAStructureOfItsOwnShowsTheDefault) {
    DeflectionBasin b;
    EXPECT_EQ(shownStructureOf(b), defaultStructure());
    b.structure =
        Structure(u"2;1;Camadas Asfálticas;10,0;4200;0,30;NÃO ADERIDO;2;Subleito;0;150;0,45;-;");
    EXPECT_EQ(shownStructureOf(b), b.structure);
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
        s.layers[0].thickness = Cell(QString::fromUtf8(c.thickness));
        s.layers[0].modulus = Cell(QString::fromUtf8(c.modulus));
        s.layers[0].poisson = Cell(QString::fromUtf8(c.poisson));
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
    s.layers[2].thickness = Cell(QStringLiteral("0"));
    EXPECT_TRUE(structureProblems(s).isEmpty());
    s.layers[0].modulus = Cell(QStringLiteral("0"));
    s.layers[1].modulus = Cell(QStringLiteral(""));
    EXPECT_EQ(structureProblems(s),
              QStringLiteral("Módulo de Resiliência Inválido.\r\n").repeated(2));
}

// The back-analysis's edges are the shared rules, to the last bit, each bound itself taken; and
// its messages state them.
TEST(curvalisBasinStructure, EdgesAreTheSharedRulesAndTheMessagesStateThem) {
    const auto below = [](double v) { return std::nextafter(v, -HUGE_VAL); };
    const auto above = [](double v) { return std::nextafter(v, HUGE_VAL); };
    const auto number = [](double v) {
        return records::EnteredNumber::Typed(QString::number(v, 'g', 17), v);
    };
    struct Case {
        const char* what;
        double thickness, poisson;
        bool ok;
    };
    const Case cases[] = {
        {"thickness on its bound", rules::LayerMaxThicknessCm, 0.30, true},
        {"thickness above it", above(rules::LayerMaxThicknessCm), 0.30, false},
        {"Poisson on its lower bound", 10, rules::PoissonMin, true},
        {"Poisson below it", 10, below(rules::PoissonMin), false},
        {"Poisson on its upper bound", 10, rules::PoissonCalculationMax, true},
        {"Poisson above it", 10, above(rules::PoissonCalculationMax), false},
    };
    for (const Case& c : cases) {
        BasinStructure s = defaultStructure();
        s.layers[0].thickness = number(c.thickness);
        s.layers[0].poisson = number(c.poisson);
        EXPECT_EQ(structureProblems(s).isEmpty(), c.ok) << c.what;
    }
    EXPECT_TRUE(T(TxtThicknessRange).contains(ptbr::format("%1.1f]", rules::LayerMaxThicknessCm)));
    EXPECT_TRUE(T(TxtPoissonRange).contains(ptbr::format("[%1.2f", rules::PoissonMin)));
    EXPECT_TRUE(T(TxtPoissonRange).contains(ptbr::format("%1.3f]", rules::PoissonCalculationMax)));
}
