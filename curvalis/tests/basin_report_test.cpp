#include "curvalis/basin_report.h"
#include "curvalis/tests/typed_project.h"

#include "common/prompter.h"
#include "curvalis/basin_set.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace curvalis;
using namespace curvalistest;

namespace {
BasinSet sevenSensorProject() {
    BasinSet s;
    s.sectionName = QStringLiteral("Trecho Único");
    s.plateRadius = Radius(QStringLiteral("15,0"));
    s.sensorCount = 7;
    s.offsetsCm = {0, 20, 30, 45, 60, 90, 120, 0, 0};
    DeflectionBasin b;
    b.numberText = QStringLiteral("1");
    b.stationText = QStringLiteral("Estaca: 125 + 10m");
    b.laneText = QStringLiteral("Direita");
    b.wheelPathText = QStringLiteral("Externa");
    // Fields beyond the seventh deflection must never reach the report.
    b.reading = Line(QStringLiteral(
        "E1;24,5;31;4100,5;125;10;Direita;Externa;410;320;260;190;140;80;50;777;888"));
    s.basins.append(b);
    return s;
}

const char* kMeasured =
    "Estaca: 125 + 10m;;;FAIXA:;Direita; ;TRILHA:;Externa\n"
    "CARGA(kgf) :; 4100,5;; RAIO(cm) :; 15,0\n"
    "TEMP AR(C) :; 24,5;; TEMP PAV(C) :; 31\n"
    "SENSOR; 0; 1; 2; 3; 4; 5; 6; 7; 8\n"
    "DIST(cm) :; 0; 20; 30; 45; 60; 90; 120; ; \n"
    "DEFLX MEDIDA(um); 410; 320; 260; 190; 140; 80; 50; ; \n";
}  // namespace

TEST(curvalisBasinReport, UnanalysedBasinsGiveTheMeasuredLinesOnly) {
    BasinSet s = sevenSensorProject();
    s.basins.append(s.basins[0]);
    const QString expected =
        QStringLiteral(
            "Programa Curvalis\nAnálise das bacias do trecho homogêneo: Trecho Único\n\n") +
        QString::fromUtf8(kMeasured) + QStringLiteral("\n\n") + QString::fromUtf8(kMeasured) +
        QStringLiteral("\n\n");
    EXPECT_EQ(basinReportText(s), expected);
}

TEST(curvalisBasinReport, AnalysedBasinListsItsOwnFourLayers) {
    BasinSet s = sevenSensorProject();
    s.shownLayerCount = 3;
    DeflectionBasin& b = s.basins[0];
    b.quality = FitQuality::Good;
    b.result = Result(u"0,021;405;322;259;188;141;79;51", 7);
    b.structure = Structure(QStringLiteral(
        "4;< 1 >;Camadas Asfálticas;5,0;4870;0,30;ADERIDO;2;Camadas Asfálticas;7,0;3900;0,30;NÃO "
        "ADERIDO;3;Camadas Granulares;20,0;391;0,40;NÃO ADERIDO;4;Subleito;0;152;0,45;-;"));
    const QString expected =
        QStringLiteral(
            "Programa Curvalis\nAnálise das bacias do trecho homogêneo: Trecho Único\n\n") +
        QString::fromUtf8(kMeasured) +
        QStringLiteral(
            "DEFLX CALCULADA(um); 405; 322; 259; 188; 141; 79; 51; ; \n"
            "ERRO(um) :; 0,021\n"
            "ESTRUTURA; ESPESSURA(cm); MR(MPa); COEF POISSON; INTERFACE\n"
            "1 - Camadas Asfálticas; 5,0; 4870; 0,30; ADERIDO\n"
            "2 - Camadas Asfálticas; 7,0; 3900; 0,30; NÃO ADERIDO\n"
            "3 - Camadas Granulares; 20,0; 391; 0,40; NÃO ADERIDO\n"
            "4 - Subleito; 0; 152; 0,45; -\n\n\n");
    EXPECT_EQ(basinReportText(s), expected);
}

TEST(curvalisBasinReport, FileIsWindows1252WithCrLf) {
    BasinSet s = sevenSensorProject();
    const QByteArray bytes = basinReportBytes(s);
    EXPECT_TRUE(
        bytes.startsWith(QByteArray("Programa Curvalis\r\nAn\xe1lise das bacias do trecho "
                                    "homog\xeaneo: Trecho \xdanico\r\n\r\n")));
    EXPECT_FALSE(bytes.contains("\n\n"));
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    EXPECT_EQ(bytes.count('\r'), bytes.count('\n'));
}

TEST(curvalisBasinReport, PlaceholderLookingValuesAreWrittenAsTheyAre) {
    BasinSet s = sevenSensorProject();
    s.basins[0].laneText = QStringLiteral("!RAIO");
    EXPECT_TRUE(basinReportText(s).contains(QStringLiteral("FAIXA:;!RAIO; ;")));
}

TEST(curvalisBasinReport, ExportWritesOpensAndReportsFailures) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("relatorio.csv"));
    const BasinSet s = sevenSensorProject();

    ScriptedPrompter cancelled;
    EXPECT_FALSE(ExportBasinReport(s, cancelled));
    EXPECT_TRUE(cancelled.shown.empty());

    ScriptedPrompter p;
    p.fileNames.push_back(path);
    ASSERT_TRUE(ExportBasinReport(s, p));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), basinReportBytes(s));
    EXPECT_EQ(p.opened, QStringList{path});

    ScriptedPrompter noShell;
    noShell.shellOpenSucceeds = false;
    noShell.fileNames.push_back(path);
    EXPECT_TRUE(ExportBasinReport(s, noShell));
    EXPECT_EQ(noShell.texts(),
              QStringList{QStringLiteral("ERRO 3\nProblemas ao abrir a planilha CSV!")});

    ScriptedPrompter bad;
    bad.fileNames.push_back(QStringLiteral("/nonexistent-folder/r.csv"));
    EXPECT_FALSE(ExportBasinReport(s, bad));
    EXPECT_EQ(bad.texts(),
              QStringList{QStringLiteral(
                  "ERRO 1\n Problemas ao abrir o arquivo\n/nonexistent-folder/r.csv: No such file "
                  "or directory")});
}

TEST(curvalisBasinReport, AModulusAtItsKindsBoundGetsOneMoreColumn) {
    BasinSet s = sevenSensorProject();
    DeflectionBasin& b = s.basins[0];
    b.quality = FitQuality::Fair;
    b.result = Result(u"0,061;405;322;259;188;141;79;51", 7);
    // Layer 2 at the granular upper bound (552 MPa); layer 3 at it too, but held by the user;
    // layer 4 one MPa inside the soil range.
    b.structure = Structure(QStringLiteral(
        "4;1;Camadas Asfálticas;5,0;4870;0,30;ADERIDO;2;Camadas Granulares;15,0;552;0,40;NÃO "
        "ADERIDO;< 3 >;Camadas Granulares;20,0;552;0,40;NÃO ADERIDO;4;Subleito;0;413;0,45;-;"));
    const QString text = basinReportText(s);
    EXPECT_TRUE(text.contains(
        QStringLiteral("ESTRUTURA; ESPESSURA(cm); MR(MPa); COEF POISSON; INTERFACE\n"
                       "1 - Camadas Asfálticas; 5,0; 4870; 0,30; ADERIDO\n"
                       "2 - Camadas Granulares; 15,0; 552; 0,40; NÃO ADERIDO; no limite\n"
                       "3 - Camadas Granulares; 20,0; 552; 0,40; NÃO ADERIDO\n"
                       "4 - Subleito; 0; 413; 0,45; -\n\n\n")))
        << text.toStdString();
    b.structure =
        Structure(Text(b.structure).replace(QStringLiteral(";413;"), QStringLiteral(";10;")));
    EXPECT_TRUE(
        basinReportText(s).contains(QStringLiteral("4 - Subleito; 0; 10; 0,45; -; no limite\n")));
}

// Texts of the basin file that a spreadsheet would run as formulas reach the report as text.
TEST(curvalisBasinReport, FormulasInTextsAreWrittenAsText) {
    BasinSet s = sevenSensorProject();
    s.basins[0].laneText = QStringLiteral("=HYPERLINK(\"http://x\")");
    s.basins[0].wheelPathText = QStringLiteral("+cmd");
    s.basins[0].reading =
        Line(s.basins[0].reading.line.replace(QStringLiteral(";24,5;"), QStringLiteral(";@A1;")));
    const QString text = basinReportText(s);
    EXPECT_TRUE(text.contains(QStringLiteral("FAIXA:;'=HYPERLINK(\"http://x\"); ;")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("TRILHA:;'+cmd\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("TEMP AR(C) :;' @A1;")));
    // Only those three cells changed.
    EXPECT_EQ(text.count(u'\''), 3);
    EXPECT_EQ(basinReportText(sevenSensorProject()).count(u'\''), 0);
}
