#include "rodare/report/report_sections.h"

#include <gtest/gtest.h>

#include <cmath>

#include "report_fixture.h"

using namespace rodare;
using rodare::testing::FiveLayerProject;
using rodare::testing::ReinforcementProject;

namespace {

// The text of the structure table's thickness cell of a row, found after the row's material.
QString ThicknessCellAfter(const QString& table, const QString& material) {
    const int at = table.indexOf(material);
    const QString marker = QStringLiteral("<td align=\"center\">");
    const int start = table.indexOf(marker, at) + marker.size();
    return table.mid(start, table.indexOf(u'<', start) - start);
}

}  // namespace

TEST(ReportSections, ThicknessCellOfMilledExistingLayerAndSubgrade) {
    struct Case {
        int family;
        double thickness;
        const char* expected;
    };
    const Case cases[] = {
        {FamilyExistingAsphalt, 0.5, "Removida por fresagem"},
        {FamilyExistingAsphalt, 1e-5, "Removida por fresagem"},
        {FamilyExistingAsphalt, 1.0, "1,0"},
        {FamilyExistingLayer, 0.5, "0,5"},
    };
    for (const Case& c : cases) {
        Project p = ReinforcementProject();
        p.layers[1].family = c.family;
        p.layers[1].thickness = c.thickness;
        const QString table = StructureTable(p);
        EXPECT_EQ(ThicknessCellAfter(table, QStringLiteral("Revestimento existente")),
                  QString::fromUtf8(c.expected))
            << c.family << " " << c.thickness;
        // The subgrade shows "SL" whatever its thickness.
        EXPECT_EQ(ThicknessCellAfter(table, QStringLiteral("Subleito existente")), "SL");
    }
    Project p = FiveLayerProject();
    p.layers[4].thickness = 50;  // a non-linear subgrade is given 50 cm by the run
    EXPECT_EQ(ThicknessCellAfter(StructureTable(p), QStringLiteral("Subleito argiloso")), "SL");
}

TEST(ReportSections, StructureRowCarriesNumberMaterialModulusAndPoisson) {
    Project p = FiveLayerProject();
    p.layers[1].modulusModel = ModulusNonLinear;
    p.layers[1].work1 = 287.6;
    p.layers[1].k1 = 12.345;
    p.layers[1].k2 = 0.5;
    p.layers[1].k3 = -0.25;
    p.layers[1].k4 = 0;
    p.layers[2].modulusModel = ModulusSigmoidal;
    p.layers[2].k1 = 12000;  // Ei
    p.layers[2].work1 = 3456.4;
    const QString t = StructureTable(p);
    EXPECT_TRUE(
        t.contains(QStringLiteral("<tr>\n<td align=\"left\">1</td>\n<td align=\"left\">CONCRETO "
                                  "ASFÁLTICO<br/>CA faixa C</td>\n"
                                  "<td align=\"center\">10,0</td>\n<td align=\"left\">Resiliente "
                                  "Linear<br/>MR = 5000 MPa<br/>\n"
                                  "</td>\n<td align=\"center\">0,35</td>\n</tr>\n")));
    EXPECT_TRUE(t.contains(QStringLiteral(
        "Resiliente Não Linear<br/>MR = 288 MPa (1º mês)<br/>\nk1 = 12,35<br/>\nk2 = 0,500<br/>\n"
        "k3 = -0,250<br/>\nk4 = 0,000<br/>\n")));
    EXPECT_TRUE(t.contains(QStringLiteral(
        "Sigmoidal<br/>Ei (MPa) = 12000 (1º mês)<br/>\nEf (MPa) = 3456 (fim período)<br/>\n")));
    EXPECT_TRUE(t.startsWith(QStringLiteral("<table>\n<col width=\"5%\">")));
    EXPECT_TRUE(t.endsWith(QStringLiteral("</tbody>\n</table>\n<br/>\n")));
}

TEST(ReportSections, FlowNumbersForOneMillionByHand) {
    // 0,25 · 10^(6 · 0,4363) = 0,25 · 10^2,6178 = 0,25 · 414,7 = 103,7; 10^(6 · 0,412) = 296,5 →
    // 300.
    Project p = FiveLayerProject();
    p.traffic.nTotal = 1e6;
    const QString text = FlowNumberText(p);
    EXPECT_EQ(text, QStringLiteral("Flow Number Mínimo\n<br/>&emsp;- Condição de Tráfego Normal: "
                                   "<b>&ge; 104</b> ciclos\n<br/>&emsp;- Condição de Tráfego "
                                   "Severa: <b>&ge; 300</b> ciclos\n"));
    struct Case {
        double n, normal, severe;
    };
    // 1e4: 0,25 · 55,6 = 13,9 → 100, 44,5 → 300; 1e8: 0,25 · 3084 = 771 → 750, 1977,2;
    // 1e9: 0,25 · 8450 → 750, 5105 → 2000.
    const Case cases[] = {{1e4, 100, 300},
                          {1e6, 0.25 * std::pow(10.0, 2.6178), 300},
                          {1e8, 750, std::pow(10.0, 3.296)},
                          {1e9, 750, 2000}};
    for (const Case& c : cases) {
        EXPECT_NEAR(FlowNumberNormal(c.n), c.normal, 0.05) << c.n;
        EXPECT_NEAR(FlowNumberSevere(c.n), c.severe, 0.05) << c.n;
    }
}

TEST(ReportSections, FlowNumberOnlyWithAnAsphaltConcrete) {
    for (int family : {FamilyAsphaltConcrete, FamilyModifiedAsphalt, FamilyRubberAsphalt}) {
        Project p = FiveLayerProject();
        p.layers[0].family = FamilySma;
        p.layers[2].family = family;  // anywhere in the structure
        EXPECT_FALSE(FlowNumberText(p).isEmpty()) << family;
    }
    Project p = FiveLayerProject();
    p.layers[0].family = FamilyCpa;
    EXPECT_TRUE(FlowNumberText(p).isEmpty());
}

TEST(ReportSections, FatigueTextComesBeforePermanentDeformation) {
    const Project p = FiveLayerProject();
    const QString materials = MaterialsSection(p);
    const int fatigue = materials.indexOf(QStringLiteral("Ensaio de Fadiga<br/>\n"));
    const int rut = materials.indexOf(QStringLiteral("Ensaio de Deformação Permanente<br/>\n"));
    ASSERT_GE(fatigue, 0);
    ASSERT_GE(rut, 0);
    EXPECT_LT(fatigue, rut);
    // Both sit in the first layer's "Modelos" cell.
    const int cell = materials.indexOf(QStringLiteral("<td align=\"left\">Ensaio de Fadiga"));
    EXPECT_GE(cell, 0);
    EXPECT_LT(rut, materials.indexOf(QStringLiteral("</td>"), cell + 20));
}

TEST(ReportSections, FatigueCurveBlockLines) {
    const Project p = FiveLayerProject();
    // k1 = 1e-12, k2 = -3,5: N1 = 1e-12 · 1e-4^-3,5 = 100, N2 = 1e-12 · 2,5e-4^-3,5 = 4,05,
    // FFM = (log 2,5e-4 − log 1e-4) · (2 + 0,607) / 2 = 0,398 · 1,304 = 0,52; at 5000 MPa the
    // first limit is 74,58 · 5000^-0,5261 = 0,844, so class 0.
    const QString text = ModelBlockText(p, p.layers[0], 0);
    EXPECT_EQ(text, QStringLiteral("Ensaio de Fadiga<br/>\n"
                                   "&ensp;-Coeficiente de Regressão (k1): <b>1,0E-12</b><br/>\n"
                                   "&ensp;-Coeficiente de Regressão (k2):<b> &ge; -3,5</b><br/>\n"
                                   "&ensp;-Coeficiente de Regressão (k3):<b> &ge; 0</b><br/>\n"
                                   "&ensp;-Classe de Fadiga:<b> &ge; 0</b><br/>\n"
                                   "&ensp;-FFM (100µ a 250µ):<b> &ge; 0,52</b><br/>\n") +
                        FlowNumberText(p) + "<br/>\n");
    EXPECT_EQ(ModelBlockText(p, p.layers[0], 1),
              QStringLiteral("Ensaio de Deformação Permanente<br/>\n"
                             "Coeficiente de Regressão (k1 ou psi1):<b> 0,1</b><br/>\n"
                             "Coeficiente de Regressão (k2 ou psi2):<b> -0,2</b><br/>\n"));
    EXPECT_TRUE(ModelBlockText(p, p.layers[1], 0).isEmpty());
}

TEST(ReportSections, PropertiesStopAtTheFirstFreeEntry) {
    Project p = FiveLayerProject();
    auto& e = p.layers[1].properties.entries;
    rodare::testing::SetEntry(e, 2, 11267, QStringLiteral("80"));
    rodare::testing::SetEntry(e, 3, 11320, QStringLiteral("300"));  // "Flow Number:"
    rodare::testing::SetEntry(e, 4, BlankParamId, QString());
    rodare::testing::SetEntry(e, 5, 11284, QStringLiteral("8"));  // after the free entry 4
    const QString materials = MaterialsSection(p);
    EXPECT_TRUE(materials.contains(
        QStringLiteral("<p class=titulo2>2 - BRITA GRADUADA SIMPLES (BGS): BGS</p>")));
    EXPECT_TRUE(materials.contains(
        QStringLiteral("<td align=\"left\">Massa específica (g/cm³) = 2,1<br/>\nCBR (%) = 80<br/>\n"
                       "Flow Number = 300<br/>\n</td>")));
    EXPECT_FALSE(materials.contains(QStringLiteral("% passando #200")));

    // A slot cleared by hand (ids 0) lists nothing rather than empty lines.
    Project cleared = FiveLayerProject();
    for (auto& entry : cleared.layers[2].properties.entries) entry = {};
    cleared.layers[2].properties.entries[0] = {ParamMaterialName, QStringLiteral("X")};
    EXPECT_TRUE(MaterialsSection(cleared).contains(
        QStringLiteral("<td align=\"left\"></td>\n<td align=\"left\"></td>")));
}

TEST(ReportSections, TrafficLinesAndAxleTable) {
    Project p = FiveLayerProject();
    p.traffic.growthPercent = 2.5;
    p.axleMix[1] = {2980, 17.0, 50};
    p.axleMix[3] = {2976, 6.0, 10};  // after the empty row 2: not listed
    const QString t = TrafficSection(p);
    EXPECT_TRUE(t.contains(QStringLiteral(": VMD (1º ano) = <b>1370</b><br / >\n")));
    EXPECT_TRUE(t.contains(QStringLiteral(": FV = <b>2,00</b><br / >\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("% Veículos na faixa de projeto: <b>100%</b><br / >\n")));
    EXPECT_TRUE(t.contains(QStringLiteral(": <b>2,5%</b><br / >\n")));
    EXPECT_TRUE(t.contains(QStringLiteral(": N Eq = <b>1,00e+06</b><br /><br />\n")));
    // 8,2 t on the single axle is worth one standard axle.
    EXPECT_TRUE(t.contains(QStringLiteral(
        "<td align=\"center\">1</td>\n<td align=\"left\">Eixo simples de roda dupla </td>\n"
        "<td align=\"center\">100%</td>\n<td align=\"center\">8,20</td>\n"
        "<td align=\"center\">1,000</td>\n<td align=\"center\">1,000</td>\n")));
    // Tandem double at 17 t: 1,528e-6 · 17^5,484 = 8,5488; FVi = 8,5488 · 50 / 100 = 4,2744.
    const double fc = 1.528e-6 * std::pow(17.0, 5.484);
    EXPECT_NEAR(fc, 8.549, 0.001);
    EXPECT_TRUE(
        t.contains(QStringLiteral("<td align=\"center\">2</td>\n"
                                  "<td align=\"left\">Dois eixos duplos em tandem</td>\n"
                                  "<td align=\"center\">50%</td>\n"
                                  "<td align=\"center\">17,00</td>\n"
                                  "<td align=\"center\">8,549</td>\n"
                                  "<td align=\"center\">4,274</td>\n")));
    EXPECT_FALSE(t.contains(QStringLiteral("Eixo Simples")));
}

TEST(ReportSections, TypedTextsCannotBreakThePageOrItsPlaceholders) {
    Project p = FiveLayerProject();
    p.layers[0].properties.entries[0].value = QStringLiteral("CA <i>!MOD</i> & cia");
    QString page = QStringLiteral("!ESTRUTURA|!MATERIAIS|!TRAFEGO");
    AppendStructureSections(page, p);
    EXPECT_FALSE(page.contains(QStringLiteral("<i>!MOD")));
    EXPECT_TRUE(page.contains(QStringLiteral("CA &lt;i&gt;&#33;MOD&lt;/i&gt; &amp; cia")));
    EXPECT_FALSE(page.contains(QStringLiteral("!ESTRUTURA")));
    EXPECT_FALSE(page.contains(QStringLiteral("!MATERIAIS")));
    EXPECT_FALSE(page.contains(QStringLiteral("!TRAFEGO")));
}
