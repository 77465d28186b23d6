#include "rodare/report/report_tables.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "common/ptbr.h"
#include "engine/engineering_rules.h"
#include "report_fixture.h"

using namespace rodare;
using rodare::testing::FiveLayerProject;
using rodare::testing::QuietResults;
using rodare::testing::ReinforcementProject;

// The report gives the damage at the end of each year: month 12, 24, ... and the period's last.
TEST(ReportTables, DamageRowsByYear) {
    const Project p = FiveLayerProject();
    AnalysisResults r = QuietResults(p);  // N = 10^6 m/120, AT = 0,1 m %, ATR = 0,05 m mm
    r.cumulativeN[0] = 8333.333;
    r.rutByMonth[0] = 77.7;  // entry 0 is never shown
    const QString t = ResultTable(11601, p, r);
    EXPECT_TRUE(t.startsWith(
        QStringLiteral("Valores no fim de cada ano do período; a tabela mês a mês é gravada pelo "
                       "botão &quot;Exportar CSV...&quot; da aba RESULTADOS.<br/>\n<table>")))
        << t.left(300).toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral(
        "<thead><tr><th>Ano</th>\n<th>Mês</th>\n<th>N Equiv</th>\n<th>Área Trincada</th>\n"
        "<th>ATR<br/>(mm)</th></tr>\n</thead>\n<tbody>\n")));
    EXPECT_EQ(t.count(QStringLiteral("<tr>\n")), 10);
    EXPECT_TRUE(t.contains(QStringLiteral(
        "<tr>\n<td align=center>1</td>\n<td align=center>12</td>\n<td align=center>1,000e+05</td>\n"
        "<td align=center>1,20%</td>\n<td align=center>0,6</td>\n</tr>\n")));
    EXPECT_TRUE(
        t.contains(QStringLiteral("<tr>\n<td align=center>10</td>\n<td align=center>120</td>\n"
                                  "<td align=center>1,000e+06</td>\n<td align=center>12,00%</td>\n"
                                  "<td align=center>6,0</td>\n</tr>\n")));
    EXPECT_FALSE(t.contains(QStringLiteral("8,333e+03"))) << "month 1 is in the CSV only";
    EXPECT_FALSE(t.contains(QStringLiteral("77,7")));
    EXPECT_TRUE(t.endsWith(QStringLiteral("</tbody>\n</table>\n<br/>\n")));

    // A period that does not end with a year: its last month closes the last row.
    r.monthCount = 30;
    const QString part = ResultTable(11601, p, r);
    EXPECT_EQ(part.count(QStringLiteral("<tr>\n")), 3);
    EXPECT_TRUE(part.contains(QStringLiteral(
        "<tr>\n<td align=center>3</td>\n<td align=center>30</td>\n<td align=center>2,500e+05</td>\n"
        "<td align=center>3,00%</td>\n<td align=center>1,5</td>\n</tr>\n")));

    r.monthCount = 120;
    const QString noRut = ResultTable(11602, p, r);
    EXPECT_TRUE(noRut.contains(QStringLiteral(
        "<thead><tr><th>Ano</th>\n<th>Mês</th>\n<th>N Equiv</th>\n<th>Área Trincada</th>\n"
        "</tr>\n")));
    EXPECT_TRUE(noRut.contains(QStringLiteral(
        "<tr>\n<td align=center>1</td>\n<td align=center>12</td>\n<td align=center>1,000e+05</td>\n"
        "<td align=center>1,20%</td>\n</tr>\n")));
    EXPECT_FALSE(noRut.contains(QStringLiteral("ATR")));
    EXPECT_TRUE(ResultTable(11605, p, r).isEmpty());
}

TEST(ReportTables, RutMarkAtFiveMillimetresOfATenCentimetreLayer) {
    struct Case {
        double asphaltRut;
        double subgradeRut;
        bool asphaltMarked;
        bool subgradeMarked;
    };
    const Case cases[] = {
        {5.0, 1.0, true, false},
        {4.99, 1.0, false, false},
        {1.0, 5.0, false, true},  // subgrade: 5 mm over its 50 cm
        {1.0, 4.99, false, false},
    };
    for (const Case& c : cases) {
        Project p = FiveLayerProject();  // layer 1: 10 cm asphalt concrete
        AnalysisResults r = QuietResults(p);
        r.layerRut = {};
        r.layerRut[0] = c.asphaltRut;
        r.layerRut[4] = c.subgradeRut;
        const QString t = ResultTable(11607, p, r);
        EXPECT_EQ(t.contains(QStringLiteral("<td align=left>1</td>\n<td align=left>CONCRETO "
                                            "ASFÁLTICO</td>\n<td align=center><font "
                                            "color=\"darkred\">")),
                  c.asphaltMarked)
            << c.asphaltRut;
        EXPECT_EQ(t.contains(QStringLiteral("<td align=left>5</td>\n<td align=left>SUBLEITO</td>\n"
                                            "<td align=center><font color=\"darkred\">")),
                  c.subgradeMarked)
            << c.subgradeRut;
        EXPECT_EQ(t.contains(QStringLiteral("* O Afundamento de Trilha de Roda ultrapassou")),
                  c.asphaltMarked || c.subgradeMarked);
    }
}

TEST(ReportTables, RutTableCellsAndTotal) {
    Project p = FiveLayerProject();
    AnalysisResults r = QuietResults(p);
    r.layerRut = {5.0, 0.25, 0.5, 0.75, 1.0};
    const QString t = ResultTable(11607, p, r);
    EXPECT_TRUE(t.startsWith(QStringLiteral(
        "<table><col width=\"5%\"><col width=\"50%\"><col width=\"40%\">\n<thead><tr>"
        "<th align=left>Cam</th>\n<th align=left>Material</th>\n<th align=center>Afundamento "
        "de Trilha de Roda<br/>(mm)</th>\n</tr></thead>\n<tbody>\n")));
    EXPECT_TRUE(
        t.contains(QStringLiteral("<td align=center><font color=\"darkred\">5,00 *</font></td>")));
    EXPECT_TRUE(t.contains(QStringLiteral(
        "<tr>\n<td align=left>2</td>\n<td align=left>BRITA GRADUADA SIMPLES (BGS)</td>\n"
        "<td align=center>0,25</td>\n</tr>\n")));
    // 5 + 0,25 + 0,5 + 0,75 + 1 = 7,5
    EXPECT_TRUE(t.contains(
        QStringLiteral("<tr>\n<td align=left></td>\n<td align=left><b>Afundamento de Trilha de "
                       "Roda (mm)</b></td>\n"
                       "<td align=center><b>7,5</b></td>\n</tr>\n</tbody>\n</table>\n<br/>\n")));
    EXPECT_TRUE(t.endsWith(QStringLiteral(
        "<font color=\"darkred\">* O Afundamento de Trilha de Roda ultrapassou o limites de 5% "
        "da espessura da camada ou 5mm de profundidade do subleito</font>\n")));
}

TEST(ReportTables, RutMarkLimits) {
    Project p = FiveLayerProject();
    p.layers[1].thickness = 15;
    p.layers[2].thickness = 0;  // an upper layer without thickness is taken as 50 cm
    EXPECT_DOUBLE_EQ(LayerRutMarkLimit(p, 0), 5.0);
    EXPECT_DOUBLE_EQ(LayerRutMarkLimit(p, 1), 7.5);
    EXPECT_DOUBLE_EQ(LayerRutMarkLimit(p, 2), 25.0);
    EXPECT_DOUBLE_EQ(LayerRutMarkLimit(p, 4), 5.0);
    p.layers[4].thickness = 50;
    EXPECT_DOUBLE_EQ(LayerRutMarkLimit(p, 4), 5.0);
}

TEST(ReportTables, FiveDeflectionTablesForANewPavementOneForAReinforcement) {
    const Project p = FiveLayerProject();
    const AnalysisResults r = QuietResults(p);
    const QString t = DeflectionTables(p, r);
    EXPECT_EQ(t.count(QStringLiteral("Deflexões esperadas (0,01 mm) no topo da camada: ")), 5);
    EXPECT_EQ(t.count(QStringLiteral("<table>")), 5);
    EXPECT_EQ(t.count(QStringLiteral("Viga Benkelman<br/>Raio = 10,8 cm<br/>Carga = 8,2 ton")), 5);
    EXPECT_EQ(t.count(QStringLiteral("FWD<br/>Raio = 15,0 cm<br/>Carga = 4,0 ton")), 1);
    EXPECT_EQ(t.count(QStringLiteral("Sensor 9<br/>180 cm")), 5);
    EXPECT_TRUE(t.contains(QStringLiteral("Sensor 1<br/>0 cm</th><th>Sensor 2<br/>20 cm</th>")));
    EXPECT_TRUE(
        t.contains(QStringLiteral("no topo da camada: CONCRETO ASFÁLTICO - CA faixa C</p>")));
    EXPECT_TRUE(t.contains(QStringLiteral("no topo da camada: SUBLEITO - Subleito argiloso</p>")));
    // Layer 1: Benkelman 100 … 108, FWD 109 … 117; layer 2 Benkelman 200 … 208.
    EXPECT_TRUE(
        t.contains(QStringLiteral("ton</td><td align=center>100</td><td align=center>101</td>")));
    EXPECT_TRUE(t.contains(QStringLiteral("<td align=center>108</td></tr>")));
    EXPECT_TRUE(t.contains(QStringLiteral("<td align=center>109</td>")));
    EXPECT_TRUE(t.contains(QStringLiteral("<td align=center>117</td></tr>")));
    EXPECT_TRUE(t.contains(QStringLiteral("<td align=center>208</td></tr>")));
    EXPECT_FALSE(t.contains(QStringLiteral("<td align=center>209</td>")));  // no FWD row below 1
    EXPECT_FALSE(t.contains(QRegularExpression(QStringLiteral("-[0-9]+-|NNN|RR|CC"))));

    const Project q = ReinforcementProject();
    const QString one = DeflectionTables(q, QuietResults(q));
    EXPECT_EQ(one.count(QStringLiteral("Deflexões esperadas")), 1);
    EXPECT_EQ(one.count(QStringLiteral("FWD<br/>Raio = 15,0 cm<br/>Carga = 4,0 ton")), 1);
    EXPECT_TRUE(one.contains(QStringLiteral("no topo da camada: CONCRETO ASFÁLTICO - CA reforço")));
}

TEST(ReportTables, MaterialNameCannotBeTakenForAMarker) {
    Project p = FiveLayerProject();
    p.layers[0].properties.entries[0].value = QStringLiteral("Mistura s1 -1- RR CC <b>");
    const QString t = DeflectionTables(p, QuietResults(p));
    EXPECT_TRUE(
        t.contains(QStringLiteral("CONCRETO ASFÁLTICO - Mistura s1 -1- RR CC &lt;b&gt;</p>")));
}

// The equipment texts of the deflection tables state the loads the basins are computed with.
TEST(ReportTables, TheEquipmentTextsStateTheLoadsOfTheBasins) {
    const Project p = FiveLayerProject();
    const QString t = DeflectionTables(p, QuietResults(p));
    const auto load = [](const char* equipment, double radiusCm, double loadT) {
        return QString::fromUtf8(equipment) + "<br/>Raio = " + ptbr::format("%1.1f", radiusCm) +
               " cm<br/>Carga = " + ptbr::format("%1.1f", loadT) + " ton";
    };
    EXPECT_TRUE(t.contains(
        load("Viga Benkelman", rules::BenkelmanContactRadiusCm, rules::StandardAxleLoadT)));
    EXPECT_TRUE(t.contains(load("FWD", rules::FwdPlateRadiusCm, rules::FwdStandardLoadT)));
}
