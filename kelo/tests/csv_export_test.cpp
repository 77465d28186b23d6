#include "kelo/csv_export.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "common/ptbr.h"
#include "kelo/calculation.h"
#include "kelo/kelo_project.h"
#include "kelo/point_results.h"

using namespace kelo;

namespace {
QByteArray Repeat(const char* piece, int n) {
    QByteArray out;
    for (int i = 0; i < n; ++i) out += piece;
    return out;
}
}  // namespace

TEST(kelo_Csv, BytesOfASmallProject) {
    KeloProject p;
    ApplyPreset(p.load, 0);
    p.setLayerRows(
        {{"10,0", "2,4", "LINEAR", "4.500", "0,0", "0,0", "0,0", "0,0", "0,30", "1"},
         {"0,0", "1,8", "NÃO LINEAR", "(101)", "150", "0,3", "-0,3", "0,0", "0,40", "0"}});
    // Row 1: a computed point (most of its results left empty); row 2: no X, skipped; row 3: an
    // engine error.
    p.points.setText(1, 1, "16,2");
    p.points.setText(1, 2, "0");
    p.points.setText(1, 3, "1.000,5");
    p.points.setText(1, 6, "602,26600");
    p.points.setText(1, 13, "-1,50000e-04");
    p.points.setText(2, 2, "5");
    p.points.setText(2, 3, "5");
    p.points.setText(3, 1, "0");
    p.points.setText(3, 2, "0");
    p.points.setText(3, 3, "-1");
    p.points.setText(3, 4, "ERRO: 110");
    p.resultsPresent = true;

    QByteArray expected =
        "DADOS DA ESTRUTURA\r\n"
        "CAMADA;ESPESSURA (cm);MASSA ESP (g/cm\xb3);COMPORTAMENTO;M\xd3"
        "DULO MPa;k1;k2;k3;k4;"
        "COEF POISSON;ADER\xca"
        "NCIA\r\n"
        "1;10,0;2,4;LINEAR;4.500;0,0;0,0;0,0;0,0;0,30;1\r\n"
        "2;0,0;1,8;N\xc3O LINEAR;101;150;0,3;-0,3;0,0;0,40;0\r\n"
        "\r\n"
        "DADOS DO CARREGAMENTO\r\n"
        "Tipo:;Eixo padr\xe3o rodovi\xe1rio\r\n"
        "Press\xe3o de Pneus (MPa):;0,56000\r\n"
        "Raio do Carregamento (m):;0,10795\r\n"
        "\r\n"
        "RESULTADOS\r\n"
        "N\xba;X (cm);Y (cm);Z (cm);Ux (\xb5m);Uy (\xb5m);Uz (\xb5m);Sx (MPa);Sy (MPa);Sz (MPa);"
        "Sxy (MPa);Syz (MPa);Sxz (MPa);Ex (m/m);Ey (m/m);Ez (m/m);Exy (m/m);Eyz (m/m);"
        "Exz (m/m);s1 (MPa);s2 (MPa);s3 (MPa);e1 (m/m);e2 (m/m);e3 (m/m);sOctNor (MPa);"
        "sOctCis (MPa);\r\n";
    // Strains (columns 13 … 18, 22 … 24) in exponent form, as the table shows them. An empty
    // cell stays empty and the failed row carries its mark, never a 0 that was not computed.
    expected += "1;16,200000;0,000000;1000,500000;;;602,266000" + Repeat(";", 6) + ";-1,50000e-04" +
                Repeat(";", 13) + "\r\n";
    expected += "3;0,000000;0,000000;-1,000000;ERRO: 110" + Repeat(";", 22) + "\r\n";

    const QByteArray got = KeloCsv(p);
    EXPECT_EQ(got, expected);
    // Eleven structure fields per row, and no bare line feed anywhere.
    const QList<QByteArray> lines = got.split('\n');
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(lines[i].count(';'), 10) << i;
    EXPECT_EQ(got.count('\n'), got.count("\r\n"));
}

// The point of the new project under the centre of a wheel at 5 cm: every number of the sheet,
// written again as the table writes it, gives the table's text, so no digit shown is lost.
TEST(kelo_Csv, NumbersKeepTheDigitsTheTableShows) {
    KeloProject p;
    p.resetToNew();
    ApplyPreset(p.load, 0);
    p.points.setText(1, 1, "16,2");
    p.points.setText(1, 2, "0");
    p.points.setText(1, 3, "5");
    // A coordinate typed with more digits than six decimals keeps them too.
    p.points.setText(2, 1, "0,12345678");
    p.points.setText(2, 2, "0");
    p.points.setText(2, 3, "10");
    NullRunMonitor monitor;
    ASSERT_EQ(RunCalculation(p, monitor), 0);

    const QString csv = QString::fromLatin1(KeloCsv(p));
    const QStringList lines = csv.split(QStringLiteral("\r\n"));
    const qsizetype results = lines.indexOf(QStringLiteral("RESULTADOS"));
    ASSERT_GT(results, 0);
    for (int r = 1; r <= 2; ++r) {
        const QStringList f = lines[results + 1 + r].split(u';');
        ASSERT_EQ(f.size(), kPointColumns) << r;
        for (int c = kFirstResultColumn; c < kPointColumns; ++c) {
            const char* shown = IsStrainColumn(c) ? "%11.5e" : c <= 6 ? "%1.5f" : "%f";
            EXPECT_EQ(ptbr::format(shown, ptbr::parseNumber(f[c])), p.points.text(r, c))
                << r << " " << c << " " << f[c].toStdString();
        }
        // The strains in exponent form with a decimal comma and six significant digits.
        for (int c : {13, 14, 15, 22, 23, 24})
            EXPECT_TRUE(
                QRegularExpression("^-?[1-9],[0-9]{5}e[-+][0-9]{2}$").match(f[c]).hasMatch() ||
                f[c] == "0,00000e+00")
                << c << " " << f[c].toStdString();
    }
    EXPECT_EQ(lines[results + 2].section(u';', 1, 1), "16,200000");
    EXPECT_EQ(lines[results + 3].section(u';', 1, 1), "0,12345678");
    // A strain of the order of 1e-5 keeps its six digits (six decimals kept only two).
    const double ez = ptbr::parseNumber(lines[results + 2].section(u';', 15, 15));
    EXPECT_NE(ez, 0.0);
    EXPECT_EQ(ptbr::format("%11.5e", ez), p.points.text(1, 15));
}

// A layer text that a file brought in and a spreadsheet would run as a formula is written as
// text; the negative numbers beside it stay numbers.
TEST(kelo_Csv, FormulasInTextCellsAreWrittenAsText) {
    KeloProject p;
    p.resetToNew();
    p.layers.setText(1, ColBehaviour, "=HYPERLINK(\"http://x\")");
    p.layers.setText(2, ColBehaviour, "@SOMA(A1)");
    p.layers.setText(2, ColPoisson, "-0,35");
    const QString csv = QString::fromLatin1(KeloCsv(p));
    const QStringList lines = csv.split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[2].split(u';')[ColBehaviour], "'=HYPERLINK(\"http://x\")");
    EXPECT_EQ(lines[3].split(u';')[ColBehaviour], "'@SOMA(A1)");
    EXPECT_EQ(lines[3].split(u';')[ColPoisson], "-0,35");
}
