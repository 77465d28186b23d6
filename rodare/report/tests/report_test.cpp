#include "rodare/report/report.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "report_fixture.h"
#include "rodare/project/rodare_texts.h"

using namespace rodare;
using rodare::testing::FiveLayerProject;
using rodare::testing::QuietResults;
using rodare::testing::ReinforcementProject;

namespace {

// Every "!WORD" (not the "<!DOCTYPE" of the page) and every "<WORD>" still in the text.
QStringList PlaceholdersLeft(const QString& page) {
    static const QRegularExpression re(QStringLiteral("(?<!<)![A-Z][A-Z0-9_]*|<[A-Z][A-Z0-9_]*>"));
    QStringList found;
    for (auto it = re.globalMatch(page); it.hasNext();) found << it.next().captured(0);
    return found;
}

// Results with every alert condition true.
AnalysisResults AlarmingResults(const Project& p) {
    AnalysisResults r = QuietResults(p);
    r.crackedArea = 45;
    r.totalRut = 20;
    for (int k = 0; k < p.layerCount; ++k) r.layerStrain[k] = 7;
    r.stabilizedModulusDrop = true;
    r.supportDeflectionExceeded = true;
    r.hasStabilizedLayer = true;
    r.minThicknessReached = true;
    return r;
}

QString Text(int id, int part = 0) { return ProgramTextPart(id, part); }

}  // namespace

TEST(Report, TemplateIsUtf16WithByteOrderMarkAndCrLf) {
    QFile file(QStringLiteral(":/rodare/report/report_template.htm"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_GE(bytes.size(), 4);
    EXPECT_EQ(bytes.left(2), QByteArray("\xFF\xFE", 2));
    const QString text = ReportTemplate();
    EXPECT_TRUE(text.startsWith(QStringLiteral("<!DOCTYPE html>\r\n")));
    EXPECT_EQ(text.count(u'\n'), text.count(QStringLiteral("\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("<title>Relatório Rodare</title>")));
    // The panels in their order.
    const char* order[] = {"!VER",
                           "!TIPO_ANALISE",
                           "!EMPRESA",
                           "!PROJ",
                           "!AUTOR",
                           "!LOG",
                           "!TIPO_VIA",
                           "!CONF%",
                           "!ANOS",
                           "!TIME_STAMP",
                           "!NIVEL",
                           "!AT",
                           "!ESPMIN",
                           "!DEF_TOT0",
                           "!ESPDIM",
                           "!ALERTA",
                           "!DIAGNOSTICO",
                           "ATENÇÃO: O programa Rodare",
                           "!ESTRUTURA",
                           "!MATERIAL1",
                           "!MATERIAIS",
                           "!TRAFEGO",
                           "!FADIGA",
                           "display:!DIP_DP;",
                           "!DEF_PERM",
                           "!DISPLAY_CONTROLE",
                           "As bacias foram calculadas",
                           "!BACIAS_TOPO",
                           "!CONTROLE"};
    int at = 0;
    for (const char* key : order) {
        const int next = text.indexOf(QString::fromUtf8(key), at);
        EXPECT_GE(next, at) << key;
        at = std::max(at, next);
    }
    // The sections flow: only the damage (the table by year and its charts) starts a page.
    EXPECT_EQ(text.count(QStringLiteral("class=\"panelpb\"")), 1);
    EXPECT_LT(text.indexOf(QStringLiteral("!TRAFEGO")),
              text.indexOf(QStringLiteral("class=\"panelpb\"")));
    EXPECT_GT(text.indexOf(QStringLiteral("!FADIGA")),
              text.indexOf(QStringLiteral("class=\"panelpb\"")));
    EXPECT_TRUE(text.contains(QStringLiteral("display: table-header-group")));
    EXPECT_TRUE(text.contains(QStringLiteral("break-inside: avoid")));
}

TEST(Report, NoPlaceholderLeftInEitherMode) {
    for (bool designed : {false, true}) {
        const Project p = FiveLayerProject();
        for (const AnalysisResults& r : {QuietResults(p), AlarmingResults(p)}) {
            const QString page = ReportPage(p, r, designed);
            EXPECT_TRUE(PlaceholdersLeft(page).isEmpty())
                << designed << " " << PlaceholdersLeft(page).join(u' ').toStdString();
        }
        const Project q = ReinforcementProject();
        for (const AnalysisResults& r : {QuietResults(q), AlarmingResults(q)}) {
            const QString page = ReportPage(q, r, designed);
            EXPECT_EQ(PlaceholdersLeft(page), QStringList{QStringLiteral("!DEF_PERM")}) << designed;
            // ... and it sits in the hidden rut panel.
            const int panel = page.indexOf(QStringLiteral("style=\"display:none;\">"));
            ASSERT_GE(panel, 0);
            const int left = page.indexOf(QStringLiteral("!DEF_PERM"));
            EXPECT_GT(left, panel);
            EXPECT_LT(left, page.indexOf(QStringLiteral("</div>"), panel));
        }
    }
}

TEST(Report, NoAlertBlockAfterADesign) {
    const Project p = FiveLayerProject();
    const Project q = ReinforcementProject();
    for (const Project* project : {&p, &q}) {
        const AnalysisResults r = AlarmingResults(*project);
        EXPECT_FALSE(ReportPage(*project, r, true).contains(QStringLiteral("ALERTAS")));
        EXPECT_TRUE(ReportPage(*project, r, false)
                        .contains(QStringLiteral("<span class=\"alerta\">ALERTAS</span>")));
        // Quiet results of an evaluation still carry the block with its first line.
        EXPECT_TRUE(ReportPage(*project, QuietResults(*project), false)
                        .contains(QStringLiteral("<span class=\"alerta\">ALERTAS</span>")));
    }
}

TEST(Report, StabilizedLayerEndsTheCrackedAreaSentence) {
    const Project p = FiveLayerProject();
    AnalysisResults r = QuietResults(p);
    r.hasStabilizedLayer = true;
    EXPECT_TRUE(
        ReportPage(p, r, true)
            .contains("Área trincada prevista no pavimento no fim do período: <b>12,3%</b><br/>" +
                      Text(4041) + "<br/>"));
    r.crackedArea = 31.26;
    EXPECT_TRUE(ReportPage(p, r, true)
                    .contains("<font color=\"darkred\"><b>31,3%.</b></font><br/>" + Text(4041)));
    r.hasStabilizedLayer = false;
    const QString page = ReportPage(p, r, true);
    EXPECT_FALSE(page.contains(Text(4041)));
    EXPECT_TRUE(page.contains(QStringLiteral("<b>31,3%.</b></font><br/>\r\n")));
}

TEST(Report, AlertLinesOfANewPavement) {
    struct Case {
        int layer;  // 0-based; 4 is the subgrade
        double strain;
        bool raised;
    };
    const QString upper2 = QStringLiteral(
        "A camada 2 apresentou Afundamento de Trilha de Roda acima "
        "do limite de 5%.");
    const Case cases[] = {
        {4, 1.2, true}, {4, 1.0, false}, {1, 4.9, false}, {1, 5.1, true}, {1, 1.2, false}};
    for (const Case& c : cases) {
        const Project p = FiveLayerProject();
        AnalysisResults r = QuietResults(p);
        r.layerStrain = {};
        r.layerStrain[c.layer] = c.strain;
        const QString block = AlertBlock(p, r);
        const QString expected =
            c.layer == 4 ? "&emsp;- " + Text(4036, 1) + "<br/>" : "&emsp;- " + upper2 + "<br/>";
        EXPECT_EQ(block.contains(expected), c.raised) << c.layer << " " << c.strain;
    }
    // All of them, in their order.
    const Project p = FiveLayerProject();
    AnalysisResults r = AlarmingResults(p);
    r.layerStrain = {};
    r.layerStrain[1] = 6;
    r.layerStrain[4] = 2;
    const QString line = QStringLiteral("&emsp;- ");
    EXPECT_EQ(AlertBlock(p, r),
              "<span class=\"alerta\">ALERTAS</span><font color=\"darkred\"><br/><i>" + line +
                  "Esta análise não constitui o dimensionamento da estrutura do pavimento!<br/>" +
                  line + Text(4048) + "<br/>" + line + upper2 + "<br/>" + line + Text(4036, 1) +
                  "<br/>" + line + Text(4040) + "<br/>" + line + Text(4037) + "<br/>" + line +
                  Text(4038) + "<br/>" + "<br/></font></i><br/><br/>");
    Project treated = FiveLayerProject();
    treated.layers[0].family = FamilySurfaceTreatment;
    EXPECT_TRUE(AlertBlock(treated, r).contains(Text(4050)));
    EXPECT_FALSE(AlertBlock(treated, r).contains(Text(4048)));
}

// The notes on the existing pavement, which only the summary box showed, are in the report's
// summary after every run of an overlay, designed or not, with their line breaks; the alerts no
// longer carry them.
TEST(Report, TheOverlayDiagnosisIsInTheSummary) {
    Project q = ReinforcementProject();  // AT 35 %, IRI 4,0, milled 2,0 cm, dc 60
    AnalysisResults r = QuietResults(q);
    r.crackedArea = 40;
    const QString diagnosis = QStringLiteral(
        "<p class=\"titulo2\">Diagnóstico do pavimento existente</p>ATENÇÃO:<br/>A análise não "
        "considera a reflexão de trincas do pavimento existente&#33;<br/><br/>Dados da estrutura "
        "existente para auxiliar o projetista:<br/>- Área Trincada:  35,0%<br/>&gt;&gt; Considerar "
        "a adoção de medidas para evitar a reflexão de trincas<br/>- Condição de tráfego: RUIM "
        "(IRI = 4,0 m/km)<br/>&gt;&gt; Considerar a adoção de medidas para correção de "
        "irregularidades<br/>&gt;&gt;&gt;&gt; - Incluída fresagem na camada asfáltica "
        "existente<br/>- Deflexão característica:  dc = 60,0 (0,01mm)<br/><br/>");
    for (bool designed : {false, true}) {
        const QString page = ReportPage(q, r, designed);
        const int at = page.indexOf(diagnosis);
        EXPECT_GE(at, 0) << designed;
        EXPECT_LT(at, page.indexOf(QStringLiteral("ATENÇÃO: O programa Rodare"))) << designed;
        EXPECT_EQ(page.count(QStringLiteral("Dados da estrutura existente")), 1) << designed;
    }
    EXPECT_FALSE(AlertBlock(q, r).contains(QStringLiteral("Diagnóstico")));
    EXPECT_FALSE(AlertBlock(q, r).contains(QStringLiteral("ATENÇÃO")));
    // A weak base below the existing asphalt brings the base note.
    q.layers[2].modulus = 150;
    EXPECT_TRUE(ReportPage(q, r, true)
                    .contains(QStringLiteral("0,01mm)<br/>- Camada de base: Considerar a adoção de "
                                             "medidas para reconstrução ou reciclagem<br/><br/>")));
    // A new pavement has none.
    const Project p = FiveLayerProject();
    EXPECT_FALSE(ReportPage(p, QuietResults(p), true).contains(QStringLiteral("Diagnóstico")));
}

// A design's summary names the thickness it found for the designed layer; an evaluation's does
// not (the structure table has the thickness the user gave).
TEST(Report, TheSummaryOfADesignNamesTheDesignedThickness) {
    Project p = FiveLayerProject();
    p.layers[0].thickness = 11.26;
    const AnalysisResults r = QuietResults(p);
    EXPECT_TRUE(ReportPage(p, r, true)
                    .contains(QStringLiteral("Espessura dimensionada da camada 1 (CONCRETO "
                                             "ASFÁLTICO - CA faixa C): <b>11,3 cm</b><br/>")));
    EXPECT_FALSE(ReportPage(p, r, false).contains(QStringLiteral("Espessura dimensionada")));
    p.designedLayer = 2;
    p.layers[1].properties.entries[0].value = QStringLiteral("BGS <graúda>");
    EXPECT_TRUE(
        ReportPage(p, r, true)
            .contains(QStringLiteral("Espessura dimensionada da camada 2 (BRITA GRADUADA "
                                     "SIMPLES (BGS) - BGS &lt;graúda&gt;): <b>15,0 cm</b>")));
    const Project q = ReinforcementProject();
    EXPECT_TRUE(ReportPage(q, QuietResults(q), true)
                    .contains(QStringLiteral("Espessura dimensionada da camada 1 (CONCRETO "
                                             "ASFÁLTICO - CA reforço): <b>5,0 cm</b><br/>")));
}

TEST(Report, SummaryLinesOfBothModes) {
    Project p = FiveLayerProject();
    p.traffic.periodYears = 12;
    AnalysisResults r = QuietResults(p);
    r.minThicknessReached = true;
    r.totalRut = 14.06;
    QString page = ReportPage(p, r, true);
    EXPECT_TRUE(
        page.contains(QStringLiteral("<p class=\"titulo1\">Dimensionamento do pavimento</p>")));
    EXPECT_TRUE(page.contains(
        QStringLiteral("Programa Rodare <span class=\"versao\">v.1.1.5.0 - dezembro/2020</span>")));
    EXPECT_TRUE(page.contains(QStringLiteral("Empresa: <b>Pavimentos Ltda</b>")));
    EXPECT_TRUE(page.contains(QStringLiteral("Nome do Projeto: <b>BR-101 km 12</b>")));
    EXPECT_TRUE(page.contains(QStringLiteral("Responsável pelo projeto: <b>Eng. Maria Souza</b>")));
    EXPECT_TRUE(page.contains(Text(4032, 1) + "<br/>"));
    EXPECT_TRUE(page.contains(QStringLiteral("Tipo de via: <b>Sistema Arterial Primário</b>")));
    EXPECT_TRUE(page.contains(QStringLiteral("Nível de confiabilidade: <b>85%</b>")));
    EXPECT_TRUE(page.contains(QStringLiteral("Período de projeto: <b> 12 </b> anos. <br/>")));
    EXPECT_TRUE(
        page.contains(QStringLiteral("Análise realizada em <b>21/12/2026 às 10:15:00</b> no modo: "
                                     "<b>Pavimento Novo (Nível A)</b>")));
    EXPECT_TRUE(page.contains("<b><i>" + Text(4197) + "<br/></i></b>"));
    EXPECT_TRUE(page.contains(QStringLiteral(
        "Afundamento de Trilha de Roda previsto no pavimento no fim do período: <b>\r\n"
        "<font color=\"darkred\">14,1mm.</font></b><br/>")));
    EXPECT_TRUE(page.contains(QStringLiteral("display:normal;")));
    EXPECT_TRUE(page.contains(QStringLiteral("<p class=\"titulo1\">Controle por Deflexões</p>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<th>ATR<br/>(mm)</th>")));

    p.traffic.periodYears = 9;
    r.minThicknessReached = false;
    r.totalRut = 6;
    page = ReportPage(p, r, false);
    EXPECT_TRUE(page.contains(QStringLiteral("<p class=\"titulo1\">Análise do pavimento</p>")));
    EXPECT_TRUE(page.contains(Text(4032, 0) + "<br/>"));
    EXPECT_TRUE(page.contains("Período de projeto: " + Text(4039, 1).replace("%d", "9")));
    EXPECT_TRUE(page.contains(QStringLiteral("<b><i></i></b>")));
    EXPECT_TRUE(page.contains(QStringLiteral("no fim do período: <b>6,0mm</b><br/>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<p class=\"titulo1\">Deflexões</p>")));

    const Project q = ReinforcementProject();
    AnalysisResults s = QuietResults(q);
    s.crackedArea = 33.33;
    page = ReportPage(q, s, true);
    EXPECT_TRUE(page.contains(
        QStringLiteral("<p class=\"titulo1\">Dimensionamento do reforço do pavimento</p>")));
    EXPECT_TRUE(
        page.contains(QStringLiteral("Área trincada prevista no pavimento no fim do período: <font "
                                     "color=\"darkred\">33,3%.</font><br/>")));
    EXPECT_FALSE(page.contains(QStringLiteral("Afundamento de Trilha de Roda previsto")));
    EXPECT_TRUE(page.contains(QStringLiteral("no modo: <b>Projeto de Reforço</b>")));
    EXPECT_TRUE(page.contains(QStringLiteral("display:none;")));
    EXPECT_FALSE(page.contains(QStringLiteral("<th>ATR<br/>(mm)</th>")));
    EXPECT_EQ(page.count(QStringLiteral("Deflexões esperadas")), 1);
    EXPECT_EQ(ReportPage(p, QuietResults(p), false).count(QStringLiteral("Deflexões esperadas")),
              5);
}

TEST(Report, SurfaceTreatmentWithoutFatigueLayers) {
    Project p = FiveLayerProject();
    p.layers[0].family = FamilySurfaceTreatment;
    p.layers[0].thickness = 2;
    p.layers[0].models[0].modelType = ModelNone;
    const QString page = ReportPage(p, QuietResults(p), true);
    EXPECT_TRUE(page.contains(Text(4049) + "<br/>\r\n<b><i>"));
    EXPECT_TRUE(page.contains("<p class=\"titulo1\">Evolução dos danos no pavimento</p>\r\n" +
                              Text(4049) + "<br/>\r\n"));
    EXPECT_FALSE(page.contains(QStringLiteral("Área trincada prevista")));
}

TEST(Report, LevelsBAndCKeepTheirOtherPlaceholders) {
    for (int mode : {258, 259}) {
        Project p = FiveLayerProject();
        p.mode = mode;
        const QString page = ReportPage(p, QuietResults(p), false);
        EXPECT_TRUE(page.contains(QStringLiteral("Nome do Projeto: <b>BR-101 km 12</b>")));
        EXPECT_TRUE(page.contains("no modo: <b>" + Text(mode).split(u'|')[0].toHtmlEscaped()));
        EXPECT_FALSE(page.contains(QStringLiteral("!CONTROLE")));
        const QStringList left = PlaceholdersLeft(page);
        for (const char* kept : {"!TIPO_ANALISE", "!AT", "!ALERTA", "!ESTRUTURA", "!FADIGA",
                                 "!DIP_DP", "!DEF_PERM", "!DISPLAY_CONTROLE"})
            EXPECT_TRUE(left.contains(QString::fromUtf8(kept))) << mode << kept;
        for (const char* done : {"!VER", "!PROJ", "!CONF", "!ANOS", "!NIVEL", "!TIME_STAMP"})
            EXPECT_FALSE(left.contains(QString::fromUtf8(done))) << mode << done;
    }
}

TEST(Report, ProjectTextsAreShownAsTyped) {
    Project p = FiveLayerProject();
    p.projectName = QStringLiteral("Trecho <A> & !CONF \"km 3\"");
    p.company = QStringLiteral("!ALERTA");
    const QString page = ReportPage(p, QuietResults(p), true);
    EXPECT_TRUE(page.contains(QStringLiteral(
        "Nome do Projeto: <b>Trecho &lt;A&gt; &amp; &#33;CONF &quot;km 3&quot;</b>")));
    EXPECT_TRUE(page.contains(QStringLiteral("Empresa: <b>&#33;ALERTA</b>")));
    EXPECT_FALSE(page.contains(QStringLiteral("ALERTAS")));
}

TEST(Report, WrittenAsUtf16LittleEndianWithByteOrderMark) {
    const QString page = QStringLiteral("<p>Relatório – ç</p>\r\n");
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(WriteReport(buffer, page));
    const QByteArray bytes = buffer.data();
    ASSERT_EQ(bytes.size(), 2 + 2 * page.size());
    EXPECT_EQ(bytes.left(4), QByteArray("\xFF\xFE<\0", 4));
    // "ó" is U+00F3, written F3 00.
    const int o = 2 + 2 * page.indexOf(QChar(0xF3));
    EXPECT_EQ(bytes.mid(o, 2), QByteArray("\xF3\0", 2));
    EXPECT_EQ(
        QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), page.size()),
        page);
}

TEST(Report, BuildReportWritesTheFileOrSaysWhy) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("rodare.htm"));
    const Project p = FiveLayerProject();
    const AnalysisResults r = QuietResults(p);

    ScriptedPrompter notAnalysed;
    EXPECT_FALSE(BuildReport(p, r, false, false, notAnalysed, path));
    ASSERT_EQ(notAnalysed.shown.size(), 1u);
    EXPECT_EQ(notAnalysed.shown[0].text,
              QStringLiteral("Esta seção de pavimento ainda não foi analisada!!!\nTecle <F2> ou "
                             "<F3> para realizar a análise desejada."));
    EXPECT_EQ(notAnalysed.shown[0].icon, Prompter::Icon::Warning);
    EXPECT_FALSE(QFile::exists(path));

    ScriptedPrompter ok;
    EXPECT_TRUE(BuildReport(p, r, true, false, ok, path));
    EXPECT_TRUE(ok.shown.empty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    EXPECT_EQ(bytes.left(2), QByteArray("\xFF\xFE", 2));
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2),
                                 (bytes.size() - 2) / 2),
              ReportPage(p, r, false));

    ScriptedPrompter failed;
    const QString blocked = dir.filePath(QStringLiteral("falta/rodare.htm"));
    EXPECT_FALSE(BuildReport(p, r, true, false, failed, blocked));
    ASSERT_EQ(failed.shown.size(), 1u);
    // The message names the file and the system's reason below the text.
    EXPECT_EQ(failed.shown[0].text,
              QStringLiteral("Erro ao abrir o arquivo!\nO arquivo pode estar sendo utilizado "
                             "por outro programa.\n") +
                  blocked + QStringLiteral(": No such file or directory"));
    EXPECT_EQ(failed.shown[0].icon, Prompter::Icon::Warning);
}

TEST(Report, ReportPathIsTheTemporaryFolder) {
    const QString path = ReportPath();
    EXPECT_TRUE(path.endsWith(QStringLiteral("/rodare.htm")));
    EXPECT_FALSE(path.contains(u'"'));
    EXPECT_FALSE(path.contains(QStringLiteral("//")));
}

TEST(Report, ProgramTextsAsWritten) {
    struct Case {
        int id;
        int part;
        const char* text;
    };
    const Case cases[] = {
        {4041, 0,
         ">>Atenção: o programa não calcula a Área Trincada proveniente da reflexão de "
         "trincas da base estabilizada."},
        {4036, 0, "A camada <CAM> apresentou Afundamento de Trilha de Roda acima do limite de 5%."},
        {4036, 1, "O Subleito apresentou Afundamento de Trilha de Roda acima do limite de 5mm."},
        {4048, 0, "Tráfego elevado para a estrutura proposta."},
        {4050, 0,
         "A estrutura proposta com Tratamento Superficial não suporta o tráfego previsto."},
        {4040, 0,
         "A estrutura ultrapassou o limite de Afundamento de Trilha de Roda para o tipo "
         "de via."},
        {4037, 0, "Módulo da camada estabilizada decaiu rapidamente em um período."},
        {4038, 0,
         "Deflexão acima do limite 70 (0,01mm) da camada de suporte do material "
         "estabilizado."},
        {4049, 0, "Análise realizada não considerou o dano relativo à fadiga."},
        {4197, 0, "Análise encerrou por haver atingido a espessura mínima da camada."},
        {4032, 1,
         "Seção do pavimento dimensionada considerando os dados inseridos pelo Engenheiro "
         "Projetista no programa Rodare."},
        {18, 0, "1.1.5.0 - dezembro/2020"},
        {5168, 0, "CAMADA ASFÁLTICA EXISTENTE"},
        {9990, 0, "Resiliente Não Linear"},
        {2978, 0, "Eixo simples de roda dupla "},
        {1758, 0, "Sistema Local"},
        {260, 0, "Projeto de Reforço"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProgramTextPart(c.id, c.part), QString::fromUtf8(c.text)) << c.id;
    EXPECT_TRUE(ProgramText(20010).contains(QStringLiteral("-19-")));
    EXPECT_FALSE(ProgramText(20011).contains(QStringLiteral("-10-")));
}
