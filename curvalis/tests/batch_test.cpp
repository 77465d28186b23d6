#include "curvalis/batch.h"

#include "common/cp1252.h"
#include "common/prompter.h"
#include "curvalis/basin_file.h"
#include "curvalis/basin_import.h"
#include "curvalis/basin_set.h"
#include "curvalis/curvalis_texts.h"
#include "curvalis/tests/engine_basin.h"
#include "curvalis/tests/typed_project.h"
#include "engine/layered_elastic.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <signal.h>
#include <gtest/gtest.h>

using namespace curvalis;
using namespace curvalistest;

namespace {

QString data(const char* name) { return QStringLiteral(CURVALIS_TEST_DATA "/") + name; }
const QString kTemplate = QStringLiteral(CURVALIS_TEMPLATE);

// The template's basins as the test reads them itself: load (kgf) and deflections (µm).
struct TemplateBasin {
    double load;
    std::vector<double> deflections;
};
const double kOffsets[] = {0, 20, 30, 45, 60, 90, 120, 150, 180};
const double kRadius = 15.0;

double number(QString t) { return t.replace(u',', u'.').toDouble(); }

std::vector<TemplateBasin> templateBasins() {
    QFile f(kTemplate);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    std::vector<TemplateBasin> out;
    for (qsizetype i = 4; i < lines.size(); ++i) {
        const QStringList f = lines[i].trimmed().split(u';');
        TemplateBasin b{number(f[3]), {}};
        for (qsizetype k = 8; k < f.size(); ++k) b.deflections.push_back(number(f[k]));
        out.push_back(b);
    }
    return out;
}

// RMS relative error of a three-layer unbonded structure against a basin, straight from the
// engine: contact pressure P / (π r²) · 0,1 MPa, deflections at the surface in µm.
double engineRms(const TemplateBasin& b, const double h[3], const double e[3], const double nu[3]) {
    LoadSet loads;
    loads.count = 1;
    loads.radius = kRadius;
    loads.pressure = b.load / (std::acos(-1.0) * kRadius * kRadius) * 0.1;
    LayerList layers;
    layers.count = 3;
    for (int k = 0; k < 3; ++k) {
        layers.layer[k].thickness = h[k];
        layers.layer[k].modulus = e[k];
        layers.layer[k].poisson = nu[k];
        layers.layer[k].bond = 0;
    }
    PositionList pos;
    pos.count = static_cast<int>(b.deflections.size());
    for (int i = 0; i < pos.count; ++i) pos.point[i] = {0, kOffsets[i]};
    DepthList depths;
    depths.count = 1;
    auto grid = std::make_unique<ResponseGrid>();
    SolveLinearElastic(loads, layers, pos, depths, *grid, true);
    double sum = 0;
    for (int i = 0; i < pos.count; ++i) {
        const double c = grid->at[0][i].uZ * 10000;
        sum += std::pow((c - b.deflections[i]) / b.deflections[i], 2);
    }
    return std::sqrt(sum / pos.count);
}

QString qualityFor(double rms) {
    return rms <= 0.05   ? QStringLiteral("boa")
           : rms <= 0.10 ? QStringLiteral("regular")
                         : QStringLiteral("ruim");
}

// The batch's warnings: the window's texts with the terminal's way to stop a run.
const QString kStopLine = QStringLiteral(
    "Para interromper o processo de cálculo, pressione Ctrl+C (nenhum arquivo será gravado).");
const QString kAllWarning =
    QStringLiteral(
        "Este processo poderá levar um tempo elevado.\nAs bacias já retroanalisadas serão "
        "recalculadas.\n") +
    kStopLine;
const QString kPendingWarning =
    QStringLiteral("Este processo poderá levar um tempo elevado.\n") + kStopLine;
const QString kAllApply = QStringLiteral(
    "Será necessário aplicar a estrutura da seção selecionada nas bacias que serão "
    "retroanalisadas!\nConfirma?");
const QString kPendingApply = QStringLiteral(
    "Será necessário aplicar a estrutura da seção selecionada nas demais bacias que ainda não "
    "foram retroanalisadas!\nConfirma?");

const QString kStations[] = {"Estaca: 120 + 0m", "Estaca: 120 + 20m", "Estaca: 121 + 0m",
                             "Estaca: 121 + 20m", "Estaca: 122 + 0m"};

struct BatchRun {
    int status = -1;
    QStringList out, err;
    QString outText;
    ScriptedPrompter prompter;
};

void run(const QStringList& args, BatchRun& r) {
    QByteArray out, err;
    QBuffer o(&out), e(&err);
    o.open(QIODevice::WriteOnly);
    e.open(QIODevice::WriteOnly);
    r.status = RunCurvalisBatch(args, r.prompter, o, e);
    r.outText = QString::fromUtf8(out);
    r.out = QString::fromUtf8(out).split(u'\n', Qt::SkipEmptyParts);
    r.err = QString::fromUtf8(err).split(u'\n', Qt::SkipEmptyParts);
}

class curvalis_Batch : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "curvalis_batch_test";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) m_app = new QCoreApplication(argc, argv);
    }
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

  private:
    static inline QCoreApplication* m_app = nullptr;
};

const QString kHeader = QStringLiteral("BACIA;ESTACA;QUALIDADE;RMS;MÓDULOS (MPa)");
// Every modulus held fixed: the search evaluates the start structure twice and keeps it.
const QString kFixed = QStringLiteral(
    "3;< 1 >;Camadas Asfálticas;10,0;5000;0,30;NÃO ADERIDO;< 2 >;Camadas Granulares;20,0;400;"
    "0,40;NÃO ADERIDO;< 3 >;Subleito;0;150;0,45;-;");

}  // namespace

TEST_F(curvalis_Batch, TemplateSearchedSavedAndReported) {
    BatchRun r;
    run({"--import", kTemplate, "--analyse", "--threads", "0", "--save", path("saida.bac"),
         "--report", path("saida.csv")},
        r);
    ASSERT_EQ(r.status, 0) << r.err.join(u'\n').toStdString();
    EXPECT_EQ(r.prompter.texts(), (QStringList{kAllWarning, kAllApply}));
    ASSERT_EQ(r.out.size(), 6);
    EXPECT_EQ(r.out[0], kHeader);
    ASSERT_EQ(r.err.size(), 5);

    const std::vector<TemplateBasin> basins = templateBasins();
    ASSERT_EQ(basins.size(), 5u);
    BasinSet saved;
    ScriptedPrompter quiet;
    ASSERT_TRUE(OpenBasinProject(path("saida.bac"), saved, quiet));
    ASSERT_EQ(saved.basins.size(), 5);
    for (int i = 0; i < 5; ++i) {
        const QStringList f = r.out[i + 1].split(u';');
        ASSERT_EQ(f.size(), 7) << r.out[i + 1].toStdString();
        EXPECT_EQ(f[0], QString::number(i + 1));
        EXPECT_EQ(f[1], kStations[i]);
        EXPECT_TRUE(r.err[i].startsWith(QStringLiteral("[%1/5] bacia %1: ").arg(i + 1)))
            << r.err[i].toStdString();
        // The printed moduli reproduce the printed error (they are rounded to whole MPa).
        const double h[] = {10, 20, 0}, nu[] = {0.30, 0.40, 0.45};
        const double e[] = {number(f[4]), number(f[5]), number(f[6])};
        const double rms = number(f[3]);
        EXPECT_NEAR(engineRms(basins[i], h, e, nu), rms, 0.005) << i;
        EXPECT_LT(rms, engineRms(basins[i], h, std::array<double, 3>{5000, 400, 150}.data(), nu))
            << "the search improves on the default structure";
        EXPECT_EQ(f[2], qualityFor(rms)) << i;
        // The saved project holds what was printed.
        const DeflectionBasin& b = saved.basins[i];
        EXPECT_TRUE(ResultText(b, saved.sensorCount).startsWith(f[3] + u';'));
        EXPECT_EQ(Text(b.structure),
                  QStringLiteral("3;1;Camadas Asfálticas;10,0;%1;0,30;NÃO ADERIDO;2;Camadas "
                                 "Granulares;20,0;%2;0,40;NÃO ADERIDO;3;Subleito;0;%3;0,45;-;")
                      .arg(f[4], f[5], f[6]));
        EXPECT_NE(b.quality, FitQuality::NotAnalysed);
    }
    QFile report(path("saida.csv"));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    EXPECT_TRUE(report.readAll().startsWith(toCp1252(QStringLiteral(
        "Programa Curvalis\r\nAnálise das bacias do trecho homogêneo: BR-101 km 120 ao km 124 - "
        "Segmento 1\r\n\r\nEstaca: 120 + 0m;"))));
}

TEST_F(curvalis_Batch, PendingBasinsTakeTheGivenStructure) {
    // Basins 1 and 3 were analysed before; the others are pending.
    BasinSet set;
    ScriptedPrompter quiet;
    ASSERT_TRUE(ImportBasinCsv(kTemplate, set, quiet));
    for (int i : {0, 2}) {
        set.basins[i].quality = FitQuality::Fair;
        set.basins[i].result = Result(u"0,071;400;300;250;190;140;80;50;40;30", 9);
        set.basins[i].structure = Structure(QStringLiteral(
            "2;< 1 >;Camadas Asfálticas;30,0;900;0,35;NÃO ADERIDO;2;Subleito;0;80;0,45;-;"));
    }
    {
        QFile f(path("entrada.bac"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(WriteBasinProject(f, set));
    }
    BatchRun r;
    run({"--open", path("entrada.bac"), "--backanalyse", "pending", "--structure", kFixed,
         "--threads", "1", "--save", path("saida.bac")},
        r);
    ASSERT_EQ(r.status, 0) << r.err.join(u'\n').toStdString();
    EXPECT_EQ(r.prompter.texts(), (QStringList{kPendingWarning, kPendingApply}));
    EXPECT_EQ(r.err.size(), 3);
    ASSERT_EQ(r.out.size(), 6);
    const std::vector<TemplateBasin> basins = templateBasins();
    const double h[] = {10, 20, 0}, e[] = {5000, 400, 150}, nu[] = {0.30, 0.40, 0.45};
    for (int i = 0; i < 5; ++i) {
        const QStringList f = r.out[i + 1].split(u';');
        if (i == 0 || i == 2) {
            EXPECT_EQ(r.out[i + 1], QString::number(i + 1) + u';' + kStations[i] +
                                        QStringLiteral(";regular;0,071;900;80"));
            continue;
        }
        // The structure itself, as the engine gives it for the basin.
        const double rms = engineRms(basins[i], h, e, nu);
        EXPECT_EQ(r.out[i + 1], QString::number(i + 1) + u';' + kStations[i] + u';' +
                                    qualityFor(rms) + u';' +
                                    QString::number(rms, 'f', 3).replace(u'.', u',') +
                                    QStringLiteral(";5000;400;150"));
    }
    BasinSet saved;
    ASSERT_TRUE(OpenBasinProject(path("saida.bac"), saved, quiet));
    for (int i : {0, 2}) EXPECT_EQ(saved.basins[i], set.basins[i]) << "analysed basins untouched";
    EXPECT_EQ(Text(saved.basins[1].structure), kFixed);
}

TEST_F(curvalis_Batch, RefusalsAndFailures) {
    const QString zeroCsv = path("deflexao_nula.csv");
    {
        QFile f(zeroCsv);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(
            "CURVALIS\r\nTrecho:;T1\r\nRaio:;15,0\r\nE;Ta;Tp;C;Est;M;F;T;d0;d20;d30;d45;d60\r\n"
            "E1;25;30;4100,0;1;0;D;E;412;318;262;191;139\r\n"
            "E2;25;30;4100,0;2;0;D;E;455;0;283;204;147\r\n");
    }
    const QString thinTop =
        QString(kFixed).replace(QStringLiteral("Asfálticas;10,0"), QStringLiteral("Asfálticas;0"));
    struct Case {
        const char* what;
        QStringList args;
        int status;
        QStringList texts;  // messages through the prompter
    };
    const QString missing = path("nao_existe.csv");
    const Case cases[] = {
        {"nothing to read", {}, 2, {}},
        {"unknown option", {"--import", kTemplate, "--depressa"}, 2, {}},
        {"both inputs", {"--import", kTemplate, "--open", path("a.bac")}, 2, {}},
        {"structure without a search", {"--import", kTemplate, "--structure", kFixed}, 2, {}},
        {"negative threads", {"--import", kTemplate, "--analyse", "--threads", "-1"}, 2, {}},
        {"threads beyond 256", {"--import", kTemplate, "--analyse", "--threads", "257"}, 2, {}},
        {"threads not a number", {"--import", kTemplate, "--analyse", "--threads", "dois"}, 2, {}},
        {"unknown mode", {"--import", kTemplate, "--backanalyse", "algumas"}, 2, {}},
        {"missing value", {"--import"}, 2, {}},
        {"an option where a value belongs", {"--import", "--save", path("x.bac")}, 2, {}},
        {"a plain argument", {"--import", kTemplate, "outro.csv"}, 2, {}},
        {"structure cut short",
         {"--import", kTemplate, "--analyse", "--structure", "2;1;Camadas Asfálticas;10,0;5000"},
         2,
         {}},
        {"unknown kind",
         {"--import", kTemplate, "--analyse", "--structure",
          QString(kFixed).replace(QStringLiteral("Granulares"), QStringLiteral("Britadas"))},
         2,
         {}},
        {"unknown interface",
         {"--import", kTemplate, "--analyse", "--structure",
          QString(kFixed).replace(QStringLiteral("0,30;NÃO ADERIDO"),
                                  QStringLiteral("0,30;COLADO"))},
         2,
         {}},
        {"basin file missing",
         {"--import", missing},
         1,
         {QStringLiteral("ERRO 1\n Problemas ao abrir o arquivo\n") + missing}},
        {"basin file without keyword",
         {"--import", data("import_keyword_lowercase.csv")},
         1,
         {QStringLiteral("Arquivo de bacias não reconhecido (a primeira linha deve começar com "
                         "CURVALIS): ") +
          data("import_keyword_lowercase.csv")}},
        {"project of another version",
         {"--open", data("bac_version_1011.bac")},
         1,
         {QStringLiteral("Arquivo não reconhecido por essa versão do Curvalis!")}},
        {"project truncated",
         {"--open", data("bac_truncated_in_second_record.bac")},
         1,
         {QStringLiteral("ERRO 4\nProblemas para abrir o arquivo!\n") +
          data("bac_truncated_in_second_record.bac") +
          QStringLiteral(": o arquivo está incompleto ou danificado.")}},
        {"save into a missing folder",
         {"--import", kTemplate, "--save", path("x/y/z.bac")},
         1,
         {QStringLiteral("ERRO 3\nProblemas para salvar o arquivo!\n") + path("x/y/z.bac") +
          QStringLiteral(": No such file or directory")}},
        {"structure the search refuses",
         {"--import", kTemplate, "--analyse", "--structure", thinTop},
         1,
         QStringList{kAllWarning, kAllApply} +
             QStringList(
                 5, QStringLiteral(
                        "Verifique a espessura das camadas. O limite está entre ]0,0; 75,0]cm")) +
             QStringList{QStringLiteral("5 bacia(s) sem retroanálise.")}},
        {"zero deflection",
         {"--import", zeroCsv, "--analyse", "--structure", QString(kFixed)},
         1,
         {QStringLiteral("As bacias abaixo não serão retroanalisadas: as deflexões medidas devem "
                         "ser números positivos.\nBacia 2 (Estaca: 2 + 0m): deflexão do sensor 1 "
                         "nula"),
          kAllWarning, kAllApply,
          QStringLiteral("Bacias não retroanalisadas porque suas deflexões medidas não são "
                         "números positivos: 2."),
          QStringLiteral("1 bacia(s) sem retroanálise.")}},
        // Structures no project holds: refused as the command line's fault, before any search.
        {"subgrade thickness -1",
         {"--import", kTemplate, "--analyse", "--structure",
          QString(kFixed).replace(QStringLiteral("Subleito;0;"), QStringLiteral("Subleito;-1;"))},
         2,
         {}},
        {"thickness -1e308",
         {"--import", kTemplate, "--analyse", "--structure",
          QString(kFixed).replace(QStringLiteral("Asfálticas;10,0"),
                                  QStringLiteral("Asfálticas;-1e308"))},
         2,
         {}},
        {"thickness NaN",
         {"--import", kTemplate, "--analyse", "--structure",
          QString(kFixed).replace(QStringLiteral("Granulares;20,0"),
                                  QStringLiteral("Granulares;NaN"))},
         2,
         {}},
        {"subgrade thickness inf",
         {"--import", kTemplate, "--analyse", "--structure",
          QString(kFixed).replace(QStringLiteral("Subleito;0;"), QStringLiteral("Subleito;inf;"))},
         2,
         {}},
        {"a count below its layers",
         {"--import", kTemplate, "--analyse", "--structure", QString(kFixed).replace(0, 1, u'2')},
         2,
         {}},
        {"a count above its layers",
         {"--import", kTemplate, "--analyse", "--structure", QString(kFixed).replace(0, 1, u'4')},
         2,
         {}},
        {"a modulus left out",
         {"--import", kTemplate, "--analyse", "--structure",
          QString(kFixed).replace(QStringLiteral(";150;"), QStringLiteral(";;"))},
         2,
         {}},
        {"project whose structure does not parse",
         {"--open", data("bac_structure_separator_flipped.bac")},
         1,
         {QStringLiteral("ERRO 4\nProblemas para abrir o arquivo!\n") +
          data("bac_structure_separator_flipped.bac") +
          QStringLiteral(": a estrutura da bacia 1 está danificada.")}},
        {"project with an offset of Infinity",
         {"--open", data("bac_distance_infinity.bac")},
         1,
         {QStringLiteral("ERRO 4\nProblemas para abrir o arquivo!\n") +
          data("bac_distance_infinity.bac") +
          QStringLiteral(": a distância do sensor 3 está danificada.")}},
        // The window goes on with the first 300; a batch would report a cut section as done.
        {"more than 300 basins",
         {"--import", data("import_301_basins.csv"), "--analyse", "--save", path("muitas.bac"),
          "--report", path("muitas.csv")},
         1,
         {QStringLiteral("O número de bacias atingiu o limite máximo de 300"),
          QStringLiteral("O arquivo tem mais de 300 bacias: a seção não foi retroanalisada e "
                         "nenhum arquivo foi gravado.")}},
        {"exactly 300 basins",
         {"--import", data("import_exactly_300_basins.csv"), "--save", path("trezentas.bac")},
         0,
         {QStringLiteral("O número de bacias atingiu o limite máximo de 300")}},
    };
    for (const Case& c : cases) {
        BatchRun r;
        run(c.args, r);
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_EQ(r.prompter.texts(), c.texts) << c.what;
        if (c.status == 2) {
            EXPECT_TRUE(r.out.isEmpty()) << c.what;
            EXPECT_TRUE(r.err.join(u'\n').contains(QStringLiteral("Uso: curvalis"))) << c.what;
        }
    }

    EXPECT_FALSE(QFile::exists(path("muitas.bac")));
    EXPECT_FALSE(QFile::exists(path("muitas.csv")));
    EXPECT_TRUE(QFile::exists(path("trezentas.bac")));

    // Both failures still list every basin, the refused ones as not analysed.
    BatchRun r;
    run({"--import", zeroCsv, "--analyse", "--structure", kFixed}, r);
    ASSERT_EQ(r.err.size(), 2);
    EXPECT_TRUE(
        r.err[1].startsWith(QStringLiteral("[2/2] bacia 2: deflexão do sensor 1 nula (0 "
                                           "avaliações")))
        << r.err[1].toStdString();
    ASSERT_EQ(r.out.size(), 3);
    EXPECT_TRUE(r.out[1].startsWith(QStringLiteral("1;Estaca: 1 + 0m;boa;")) ||
                r.out[1].startsWith(QStringLiteral("1;Estaca: 1 + 0m;regular;")) ||
                r.out[1].startsWith(QStringLiteral("1;Estaca: 1 + 0m;ruim;")));
    EXPECT_EQ(r.out[2], QStringLiteral("2;Estaca: 2 + 0m;não calculada;;5000;400;150"));
    EXPECT_EQ(r.prompter.shown.back().icon, Prompter::Icon::Error);
}

TEST_F(curvalis_Batch, HelpAndCommandLine) {
    BatchRun r;
    run({"--help"}, r);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.outText, CurvalisBatchUsage() + u'\n');
    EXPECT_TRUE(IsBatchCommandLine({"--open", "a.bac"}));
    EXPECT_FALSE(IsBatchCommandLine({"a.bac"}));
    EXPECT_FALSE(IsBatchCommandLine({}));
}

// Ctrl+C in the terminal during the search: the program says how to stop, stops, and leaves the
// output files of an earlier run exactly as they were, with no temporary file beside them.
TEST_F(curvalis_Batch, CtrlCDuringTheSearchWritesNothing) {
    // The template's basins many times over, so that the search is surely still running.
    QFile t(kTemplate);
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = t.readAll().split('\n');
    QByteArray big;
    for (int i = 0; i < 4; ++i) big += lines[i] + '\n';
    for (int k = 0; k < 60; ++k)
        for (qsizetype i = 4; i < lines.size(); ++i)
            if (!lines[i].trimmed().isEmpty()) big += lines[i] + '\n';
    QFile in(path("muitas.csv"));
    ASSERT_TRUE(in.open(QIODevice::WriteOnly));
    in.write(big);
    in.close();

    // The outputs of an earlier run.
    BatchRun before;
    run({"--import", kTemplate, "--save", path("saida.bac"), "--report", path("saida.csv")},
        before);
    ASSERT_EQ(before.status, 0);
    const auto bytes = [this](const char* name) {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    };
    const QByteArray bac = bytes("saida.bac"), csv = bytes("saida.csv");
    ASSERT_FALSE(bac.isEmpty());
    ASSERT_FALSE(csv.isEmpty());

    QProcess p;
    p.start(QStringLiteral(CURVALIS_PROGRAM),
            {"--import", path("muitas.csv"), "--backanalyse", "all", "--threads", "2", "--save",
             path("saida.bac"), "--report", path("saida.csv")});
    ASSERT_TRUE(p.waitForStarted());
    // Wait until the first basin is done: the second one's search is then under way.
    QByteArray err;
    QElapsedTimer waited;
    waited.start();
    while (!err.contains("[1/") && p.state() == QProcess::Running && waited.elapsed() < 120000) {
        p.waitForReadyRead(1000);
        err += p.readAllStandardError();
    }
    ASSERT_EQ(p.state(), QProcess::Running) << err.toStdString();
    ASSERT_EQ(::kill(static_cast<pid_t>(p.processId()), SIGINT), 0);
    ASSERT_TRUE(p.waitForFinished(60000));
    err += p.readAllStandardError();
    const QString messages = QString::fromUtf8(err);

    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), kInterruptedStatus);
    EXPECT_EQ(bytes("saida.bac"), bac);
    EXPECT_EQ(bytes("saida.csv"), csv);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{"muitas.csv", "saida.bac", "saida.csv"}));
    // The terminal's key, not the window's.
    EXPECT_TRUE(messages.contains("pressione Ctrl+C")) << messages.toStdString();
    EXPECT_FALSE(messages.contains("<Esc>"));
    EXPECT_FALSE(messages.contains("<TAB>"));
    EXPECT_FALSE(messages.contains("Deseja interromper"));
    EXPECT_TRUE(messages.contains("nenhum arquivo foi gravado")) << messages.toStdString();
    EXPECT_TRUE(p.readAllStandardOutput().isEmpty());
}

// Ctrl+C at a known point of the final write, in a real process that waits there for it
// (CURVALIS_TEST_HOLD_AT): before the finished files are put in place nothing is written and the
// run ends as interrupted; once they are being put in place the write is completed, never half a
// set, and the user is told.
TEST_F(curvalis_Batch, CtrlCAtTheFinalWriteLeavesAllOrNothing) {
    struct Case {
        const char* point;
        int status;
        bool written;
        const char* says;
    };
    const Case cases[] = {
        {"before-commit", kInterruptedStatus, false,
         "Processo interrompido (Ctrl+C): nenhum arquivo foi gravado."},
        {"between-commits", 0, true,
         "Ctrl+C durante a gravação final: ela não é interrompida, e os arquivos foram gravados "
         "por inteiro."},
    };
    const auto bytes = [this](const char* name) {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        // The outputs of an earlier run, nothing analysed.
        BatchRun before;
        run({"--import", kTemplate, "--save", path("saida.bac"), "--report", path("saida.csv")},
            before);
        ASSERT_EQ(before.status, 0);
        const QByteArray bac = bytes("saida.bac"), csv = bytes("saida.csv");

        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CURVALIS_TEST_HOLD_AT"), QString::fromLatin1(c.point));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(CURVALIS_PROGRAM),
                {"--import", kTemplate, "--backanalyse", "all", "--structure", kFixed, "--threads",
                 "1", "--save", path("saida.bac"), "--report", path("saida.csv")});
        ASSERT_TRUE(p.waitForStarted());
        const QByteArray marker = QByteArray("à espera de Ctrl+C em ") + c.point;
        QByteArray err;
        while (!err.contains(marker) && p.state() == QProcess::Running) {
            p.waitForReadyRead(1000);
            err += p.readAllStandardError();
        }
        ASSERT_TRUE(err.contains(marker)) << err.toStdString();
        ASSERT_EQ(::kill(static_cast<pid_t>(p.processId()), SIGINT), 0);
        ASSERT_TRUE(p.waitForFinished(60000));
        err += p.readAllStandardError();
        const QString messages = QString::fromUtf8(err);
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), c.status) << messages.toStdString();
        EXPECT_TRUE(messages.contains(QString::fromUtf8(c.says))) << messages.toStdString();
        // Only the two outputs and no temporary file beside them.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{"saida.bac", "saida.csv"}));
        if (!c.written) {
            EXPECT_EQ(bytes("saida.bac"), bac);
            EXPECT_EQ(bytes("saida.csv"), csv);
            EXPECT_TRUE(p.readAllStandardOutput().isEmpty());
            continue;
        }
        // Both new: every basin analysed in the project, and the report's computed lines.
        BasinSet saved;
        ScriptedPrompter quiet;
        ASSERT_TRUE(OpenBasinProject(path("saida.bac"), saved, quiet));
        ASSERT_EQ(saved.basins.size(), 5);
        for (const DeflectionBasin& b : saved.basins) EXPECT_NE(b.quality, FitQuality::NotAnalysed);
        EXPECT_NE(bytes("saida.csv"), csv);
        EXPECT_EQ(bytes("saida.csv").count("DEFLX CALCULADA(um)"), 5);
        EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).count(u'\n'), 6);
    }
}

TEST_F(curvalis_Batch, RefineAfterTheSearchNeverRaisesTheRms) {
    BatchRun refined;
    run({"--import", kTemplate, "--analyse", "--refine", "--save", path("refinado.bac"), "--report",
         path("refinado.csv")},
        refined);
    ASSERT_EQ(refined.status, 0) << refined.err.join(u'\n').toStdString();
    ASSERT_EQ(refined.out.size(), 6);
    // One progress line for each search and one for each refinement.
    ASSERT_EQ(refined.err.size(), 10);
    const std::vector<TemplateBasin> basins = templateBasins();
    int lowered = 0;
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(refined.err[2 * i + 1].startsWith(
            QStringLiteral("[%1/5] bacia %1: refinamento: ").arg(i + 1)))
            << refined.err[2 * i + 1].toStdString();
        // The search's own RMS, as its progress line gives it ("boa, RMS 0,012 (...").
        const QString searched = refined.err[2 * i];
        const qsizetype at = searched.indexOf(QStringLiteral("RMS ")) + 4;
        ASSERT_GT(at, 4) << searched.toStdString();
        const double searchRms = number(searched.mid(at, 5));
        const QStringList b = refined.out[i + 1].split(u';');
        ASSERT_GE(b.size(), 7);
        EXPECT_LE(number(b[3]), searchRms) << i;
        if (number(b[3]) < searchRms) ++lowered;
        // The printed moduli reproduce the printed error (they are rounded to whole MPa).
        const double h[] = {10, 20, 0}, nu[] = {0.30, 0.40, 0.45};
        const double e[] = {number(b[4]), number(b[5]), number(b[6])};
        EXPECT_NEAR(engineRms(basins[i], h, e, nu), number(b[3]), 0.005) << i;
        EXPECT_EQ(b[2], qualityFor(number(b[3])));
        for (int k = 7; k < b.size(); ++k)
            EXPECT_TRUE(b[k].endsWith(QStringLiteral(" no limite"))) << b[k].toStdString();
    }
    EXPECT_GE(lowered, 1);

    // Refining a saved, already refined project again changes little and never for the worse.
    BatchRun again;
    run({"--open", path("refinado.bac"), "--refine"}, again);
    ASSERT_EQ(again.status, 0);
    ASSERT_EQ(again.err.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(again.err[i].startsWith(QStringLiteral("[%1/5] bacia %1: ").arg(i + 1)));
        EXPECT_LE(number(again.out[i + 1].split(u';')[3]),
                  number(refined.out[i + 1].split(u';')[3]));
    }
}

TEST_F(curvalis_Batch, AModulusAtABoundIsFlaggedInTheLineAndTheReport) {
    // A basin computed with a granular layer of 900 MPa, stiffer than the granular range allows,
    // already analysed with 500 MPa.
    const double h[] = {10, 20, 0}, e[] = {3000, 900, 100}, nu[] = {0.30, 0.40, 0.45};
    LayerList layers;
    layers.count = 3;
    for (int k = 0; k < 3; ++k) {
        layers.layer[k].thickness = h[k];
        layers.layer[k].modulus = e[k];
        layers.layer[k].poisson = nu[k];
        layers.layer[k].bond = 0;
    }
    const curvalistest::EngineBasinResult measured =
        curvalistest::EngineBasin(layers, 9, 4100, kRadius);
    ASSERT_EQ(measured.code, 0);
    QString csv = QStringLiteral(
        "CURVALIS\nTrecho:;T1\nRaio:;15,0\nE;Ta;Tp;C;Est;M;F;T;d0;d20;d30;d45;d60;d90;d120;d150;"
        "d180\nE1;25;30;4100,00;1;0;D;E");
    for (int i = 0; i < 9; ++i)
        csv += u';' + QString::number(measured.deflections[i], 'f', 3).replace(u'.', u',');
    BasinSet set;
    {
        QFile f(path("rigida.csv"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(csv.toLatin1() + "\n");
        f.close();
        ScriptedPrompter quiet;
        ASSERT_TRUE(ImportBasinCsv(path("rigida.csv"), set, quiet));
    }
    set.basins[0].quality = FitQuality::Fair;
    set.basins[0].result = Result(u"0,080;1;1;1;1;1;1;1;1;1", 9);
    set.basins[0].structure = Structure(QStringLiteral(
        "3;1;Camadas Asfálticas;10,0;3000;0,30;NÃO ADERIDO;2;Camadas Granulares;20,0;500;0,40;NÃO "
        "ADERIDO;3;Subleito;0;100;0,45;-;"));
    {
        QFile f(path("rigida.bac"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(WriteBasinProject(f, set));
    }
    BatchRun r;
    run({"--open", path("rigida.bac"), "--refine", "--report", path("rigida_rel.csv")}, r);
    ASSERT_EQ(r.status, 0) << r.err.join(u'\n').toStdString();
    ASSERT_EQ(r.out.size(), 2);
    const QStringList f = r.out[1].split(u';');
    ASSERT_EQ(f.size(), 8) << r.out[1].toStdString();
    EXPECT_EQ(f[5], QStringLiteral("552"));
    EXPECT_EQ(f[7], QStringLiteral("camada 2 no limite"));
    QFile report(path("rigida_rel.csv"));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QString text = fromCp1252(report.readAll());
    EXPECT_TRUE(text.contains(
        QStringLiteral("2 - Camadas Granulares; 20,0; 552; 0,40; NÃO ADERIDO; no limite\r\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("3 - Subleito; 0; ")));
    EXPECT_FALSE(text.contains(QStringLiteral("-; no limite")));
}
