// The rodare executable in batch mode, run as a user would, on the shipped master library.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "common/archive.h"
#include "common/prompter.h"
#include "common/ptbr.h"
#include "common/testing/save_faults.h"
#include "common/testing/test_environment.h"
#include "records/kelo_file_record.h"
#include "rodare/app/tests/batch_process.h"
#include "rodare/project/new_project.h"
#include "rodare/project/project_file.h"

using namespace rodare;

namespace {

using Output = BatchOutput;

class Batch : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // A library of the current version is kept as it is, so the copy is the master's content.
        ASSERT_TRUE(CopyMasterLibrary(dir.path()));
    }
    Output run(const QStringList& args) { return RunRodare(args, dir.path()); }
    // As run, from `folder` (where relative paths lead) and with Qt's logging as it comes by
    // default.
    Output runIn(const QString& folder, const QStringList& args) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_LOGGING_RULES"));
        return RunRodare(args, dir.path(), folder, env);
    }
    double number(const QString& text, const QString& pattern) {
        const auto m = QRegularExpression(pattern).match(text);
        EXPECT_TRUE(m.hasMatch()) << pattern.toStdString() << "\n" << text.toStdString();
        return ptbr::parseNumber(m.captured(1));
    }
    // A new-pavement project from the library with `family` as the second layer.
    QString projectWithSecondLayer(int family, const QString& name) {
        ScriptedPrompter prompter;
        MaterialsLibrary library(dir.filePath("Rodare.mdb"), prompter);
        Project p;
        p.mode = ModeNewPavement;
        EXPECT_EQ(ResetForNewProject(p, ModeNewPavement, library, {}), LibraryStatus::Ok);
        EXPECT_EQ(ChangeLayerFamily(p, 2, family, library), LibraryStatus::Ok);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(WriteProjectFile(p, path));
        return path;
    }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(Batch, DesignsTheDefaultNewPavement) {
    const Output o = run({"--design", "--new", "--save", dir.filePath("novo.pvt")});
    ASSERT_EQ(o.exitCode, 0) << o.err.toStdString();
    EXPECT_TRUE(o.out.startsWith(QStringLiteral("--- DIMENSIONAMENTO DO PAVIMENTO NOVO ---\n")));
    const double h = number(o.out, QStringLiteral(R"(Espessura da camada 1: ([0-9,]+) cm)"));
    EXPECT_GE(h, 5);
    EXPECT_LE(h, 15);
    EXPECT_LE(number(o.out, QStringLiteral(R"(fim do período: ([0-9,]+)%)")), 30);
    EXPECT_LT(number(o.out, QStringLiteral(R"(Trilha de Roda: ([0-9,]+)mm)")), 13);
    EXPECT_FALSE(o.out.contains(QStringLiteral("ALERTAS")));

    // The saved project carries the thickness found.
    ScriptedPrompter prompter;
    MaterialsLibrary library(dir.filePath("Rodare.mdb"), prompter);
    Project saved;
    ASSERT_EQ(ReadProjectFile(saved, dir.filePath("novo.pvt"), library, prompter),
              ProjectFileStatus::Ok);
    EXPECT_NEAR(saved.layers[0].thickness, h, 1e-9);
}

TEST_F(Batch, EvaluatesACementTreatedBaseWithItsModulusHistory) {
    const QString file = projectWithSecondLayer(FamilyBgtc, QStringLiteral("bgtc.pvt"));
    const Output o = run({"--evaluate", file});
    ASSERT_EQ(o.exitCode, 0) << o.err.toStdString();
    EXPECT_TRUE(o.out.startsWith(QStringLiteral("--- ANÁLISE DO PAVIMENTO NOVO ---\n")));
    EXPECT_TRUE(o.out.contains(QStringLiteral(">>Atenção: o programa não calcula")));
    const int at = o.out.indexOf(QStringLiteral("Módulo da camada 2 por mês (MPa):\n"));
    ASSERT_GE(at, 0) << o.out.toStdString();
    const QStringList years = o.out.mid(at).split(u'\n').mid(1, 10);
    ASSERT_EQ(years.size(), 10);
    QList<double> moduli;
    for (const QString& y : years)
        for (const QString& v : y.split(u' ', Qt::SkipEmptyParts)) moduli << ptbr::parseNumber(v);
    ASSERT_EQ(moduli.size(), 120);
    for (int m = 1; m < 120; ++m) EXPECT_LE(moduli[m], moduli[m - 1]);
    EXPECT_GT(moduli.front(), moduli.back());
}

TEST_F(Batch, DesignsAnOverlay) {
    const Output o = run({"--design", "--new", "--mode", "reforco"});
    ASSERT_EQ(o.exitCode, 0) << o.err.toStdString() << o.out.toStdString();
    EXPECT_TRUE(
        o.out.startsWith(QStringLiteral("--- DIMENSIONAMENTO DO REFORÇO DO PAVIMENTO ---\n")));
    EXPECT_TRUE(
        o.out.contains(QStringLiteral("Dados da estrutura existente para auxiliar o projetista:")));
    const double h = number(o.out, QStringLiteral(R"(Espessura da camada 1: ([0-9,]+) cm)"));
    EXPECT_GE(h, 5);
    EXPECT_LE(h, 15);
    const double at = number(o.out, QStringLiteral(R"(fim do período: ([0-9,]+)%)"));
    EXPECT_LE(at, 30);
}

TEST_F(Batch, BuildsAReinforcementProjectFromABackAnalysis) {
    // Three basins over 10 cm asphalt (5000 MPa), 20 cm granular (400 MPa), subgrade 150 MPa.
    const QString bac =
        QStringLiteral(RODARE_PROJECT_TEST_DATA "/section_three_basins_loads_4000_8000_5000.bac");
    const QString saved = dir.filePath("reforco.pvt");
    const Output o = run({"--import-backanalysis", bac, "--save", saved});
    ASSERT_EQ(o.exitCode, 0) << o.err.toStdString();
    EXPECT_TRUE(o.out.isEmpty());

    ScriptedPrompter prompter;
    MaterialsLibrary library(dir.filePath("Rodare.mdb"), prompter);
    Project p;
    ASSERT_EQ(ReadProjectFile(p, saved, library, prompter), ProjectFileStatus::Ok);
    EXPECT_EQ(p.mode, ModeReinforcement);
    ASSERT_EQ(p.layerCount, 4);  // the overlay over the three measured layers
    const double h[] = {10, 20, 0}, e[] = {5000, 400, 150};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(p.layers[k + 1].thickness, h[k], 1e-12) << k;
        EXPECT_NEAR(p.layers[k + 1].modulus, e[k], 1e-9) << k;
    }

    const Output d = run({"--import-backanalysis", bac, "--design"});
    ASSERT_EQ(d.exitCode, 0) << d.err.toStdString();
    EXPECT_TRUE(
        d.out.startsWith(QStringLiteral("--- DIMENSIONAMENTO DO REFORÇO DO PAVIMENTO ---\n")));
    // Characteristic deflection of the section: the largest normalised basin, 600 µm.
    EXPECT_TRUE(d.out.contains(QStringLiteral("dc = 60,0 (0,01mm)"))) << d.out.toStdString();
}

TEST_F(Batch, WritesTheReportOfTheRun) {
    const QString report = dir.filePath("relatorio.htm");
    const Output o = run({"--evaluate", "--new", "--report", report});
    ASSERT_EQ(o.exitCode, 0) << o.err.toStdString();
    QFile f(report);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_TRUE(bytes.startsWith("\xFF\xFE"));  // UTF-16LE with its byte-order mark
    const QString page = QString::fromUtf16(
        reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    EXPECT_TRUE(page.contains(QStringLiteral("<title>Relatório Rodare</title>")));
    EXPECT_FALSE(page.contains(QStringLiteral("!TIME_STAMP")));
}

TEST_F(Batch, InputProblemsStopTheRun) {
    ScriptedPrompter prompter;
    MaterialsLibrary library(dir.filePath("Rodare.mdb"), prompter);
    Project p;
    ASSERT_EQ(ResetForNewProject(p, ModeNewPavement, library, {}), LibraryStatus::Ok);
    p.layers[1].poisson = 0.5;
    ASSERT_TRUE(WriteProjectFile(p, dir.filePath("poisson.pvt")));
    const Output o = run({"--evaluate", dir.filePath("poisson.pvt")});
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_TRUE(o.out.isEmpty());
    EXPECT_TRUE(
        o.err.contains(QStringLiteral("O programa identificou problemas com os dados!\nCAM 2: "
                                      "Verifique o Coeficiente de Poisson [0,05, 0,50[")))
        << o.err.toStdString();
}

TEST_F(Batch, UsageAndBadArguments) {
    // Without arguments the program opens its window; the usage is one option away.
    QProcess p;
    p.start(QStringLiteral(RODARE_EXECUTABLE), QStringList{QStringLiteral("--help")});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_TRUE(
        QString::fromUtf8(p.readAllStandardOutput()).startsWith(QStringLiteral("Uso: rodare")));
    EXPECT_EQ(run({"--design"}).exitCode, 1);
    EXPECT_EQ(run({"--design", "--new", "--import-backanalysis", "x.bac"}).exitCode, 1);
    EXPECT_EQ(run({"--import-backanalysis", dir.filePath("nao_existe.bac"), "--save",
                   dir.filePath("x.pvt")})
                  .exitCode,
              1);
    EXPECT_EQ(run({"--evaluate", "--new", "--mode", "outro"}).exitCode, 1);
    EXPECT_EQ(run({"--evaluate", dir.filePath("nao_existe.pvt")}).exitCode, 1);
    EXPECT_EQ(run({"--help"}).exitCode, 0);

    // Each refused command line says why, before the usage.
    const struct {
        QStringList args;
        const char* message;
    } refused[] = {
        {{"--design", "--new", "--save"}, "Falta o valor de --save"},  // "--library" follows
        {{"--evaluate", "a.pvt", "b.pvt"}, "Opção desconhecida: b.pvt"},
        {{"--evaluate", "--depressa"}, "Opção desconhecida: --depressa"},
        {{"--evaluate", "--design", "--new"}, "Use --evaluate ou --design, não ambos"},
        {{"--design", "--new", "--mode", "outro"}, "Modo desconhecido: outro (novo ou reforco)"},
    };
    for (const auto& c : refused) {
        const Output o = run(c.args);
        EXPECT_EQ(o.exitCode, 1) << c.message;
        EXPECT_TRUE(o.out.isEmpty()) << c.message;
        EXPECT_TRUE(o.err.startsWith(QString::fromUtf8(c.message) + u'\n')) << o.err.toStdString();
        EXPECT_TRUE(o.err.contains(QStringLiteral("Uso: rodare"))) << c.message;
    }
}

#ifdef RODARE_BATCH_PDF
// --pdf writes the report as a PDF with text in it: the cracked area of the summary printed on
// standard output is found in the text extracted from the PDF, as are the identification texts.
TEST_F(Batch, WritesTheReportAsAPdfWithText) {
    const QString pdf = dir.filePath("relatorio.pdf");
    const Output o = run({"--evaluate", "--new", "--pdf", pdf, "--empresa", "Construtora Ipê",
                          "--projeto", "BR-101 lote 3", "--responsavel", "Eng. Ana Souza"});
    ASSERT_EQ(o.exitCode, 0) << o.err.toStdString();
    const QString cracked = QRegularExpression(QStringLiteral(R"(fim do período: ([0-9]+,[0-9])%)"))
                                .match(o.out)
                                .captured(1);
    ASSERT_FALSE(cracked.isEmpty()) << o.out.toStdString();
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");
    f.close();
    const QString tool = SystemProgram(QStringLiteral("pdftotext"));
    ASSERT_FALSE(tool.isEmpty()) << "pdftotext (poppler-utils) is needed";
    QProcess extract;
    extract.start(tool,
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(extract.waitForFinished(60000));
    const QString text = QString::fromUtf8(extract.readAllStandardOutput());
    EXPECT_TRUE(text.contains(
        QStringLiteral("Área trincada prevista no pavimento no fim do período: ") + cracked + u'%'))
        << text.left(2000).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Construtora Ipê")));
    EXPECT_TRUE(text.contains(QStringLiteral("BR-101 lote 3")));
    EXPECT_TRUE(text.contains(QStringLiteral("Eng. Ana Souza")));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral(R"((^|\n)1 ?- ?[0-9]+\s)"))))
        << "page numbers";
}

namespace {

// The four outputs of a run, each with what shows that the file is the one asked for.
struct OutputKind {
    const char* option;
    const char* file;
    bool (*isWritten)(const QString& path);
};

QByteArray Head(const QString& path, int n) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.read(n) : QByteArray();
}

bool IsReport(const QString& path) { return Head(path, 2) == "\xFF\xFE"; }
bool IsPdf(const QString& path) { return Head(path, 5) == "%PDF-"; }
bool IsProject(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    ArchiveReader r(f);
    return r.readInt32() == ProjectFileVersion;
}
bool IsKeloProject(const QString& path) {
    QFile f(path);
    records::KeloFileRecord record;
    return f.open(QIODevice::ReadOnly) && records::ReadKeloFileRecord(f, record);
}

const OutputKind kOutputs[] = {{"--report", "relatorio.htm", IsReport},
                               {"--pdf", "relatorio.pdf", IsPdf},
                               {"--save", "saida.pvt", IsProject},
                               {"--export-kelo", "saida.pKL", IsKeloProject}};

}  // namespace

// Every output option, each given a relative or an absolute path, in every combination, beside a
// project named relatively: each file is written where its path leads, and standard error stays
// empty (no line of the engine that prints the PDF).
TEST_F(Batch, OutputsTakeRelativeAndAbsolutePathsInAnyCombination) {
    const QString work = dir.filePath("trabalho"), elsewhere = dir.filePath("outra");
    ASSERT_TRUE(QDir().mkpath(work) && QDir().mkpath(elsewhere));
    ASSERT_EQ(run({"--evaluate", "--new", "--save", QDir(work).filePath("P.pvt")}).exitCode, 0);
    for (int combination = 0; combination < 16; ++combination) {
        QStringList args{"--design", "P.pvt"};
        QStringList written;
        for (int k = 0; k < 4; ++k) {
            const bool relative = combination & (1 << k);
            const QString name = QString::number(combination) + u'-' + kOutputs[k].file;
            args << kOutputs[k].option << (relative ? name : QDir(elsewhere).filePath(name));
            written << QDir(relative ? work : elsewhere).filePath(name);
        }
        SCOPED_TRACE(args.join(u' ').toStdString());
        const Output o = runIn(work, args);
        EXPECT_EQ(o.exitCode, 0);
        EXPECT_EQ(o.err.toStdString(), "");
        EXPECT_TRUE(o.out.contains(QStringLiteral("Espessura da camada 1: ")));
        for (int k = 0; k < 4; ++k)
            EXPECT_TRUE(kOutputs[k].isWritten(written[k])) << written[k].toStdString();
    }
}

// One output that cannot be written (a missing or a read-only folder) is told with its file and
// the system's reason, the run ends with status 1, and the other outputs are still written.
TEST_F(Batch, AnOutputThatFailsIsToldAndTheOthersAreWritten) {
    const QString work = dir.filePath("trabalho");
    ASSERT_TRUE(QDir().mkpath(work));
    ASSERT_EQ(run({"--evaluate", "--new", "--save", QDir(work).filePath("P.pvt")}).exitCode, 0);
    const QString fileOpenError = QStringLiteral(
        "Erro ao abrir o arquivo!\nO arquivo pode estar sendo utilizado por outro programa.");
    for (int failing = 0; failing < 4; ++failing) {
        for (const SaveFault fault : kFolderFaults) {
            SCOPED_TRACE(std::string(kOutputs[failing].option) + ", " + SaveFaultName(fault));
            QTemporaryDir round(QDir(work).filePath("XXXXXX"));
            const ScopedSaveFault arranged(fault, round.path(), kOutputs[failing].file);
            ASSERT_FALSE(arranged.reason().isEmpty()) << "the fault could not be arranged";
            QStringList args{"--design", "P.pvt"};
            for (int k = 0; k < 4; ++k)
                args << kOutputs[k].option
                     << QDir(work).relativeFilePath(
                            k == failing ? arranged.path()
                                         : QDir(round.path()).filePath(kOutputs[k].file));
            const Output o = runIn(work, args);
            EXPECT_EQ(o.exitCode, 1);
            const QString told = failing == 0
                                     ? fileOpenError
                                     : QStringLiteral("Não foi possível gravar o arquivo ") +
                                           QDir(work).relativeFilePath(arranged.path());
            EXPECT_EQ(o.err.toStdString(),
                      (told + u'\n' + arranged.failureLine() + u'\n').toStdString());
            for (int k = 0; k < 4; ++k) {
                if (k == failing) continue;
                EXPECT_TRUE(kOutputs[k].isWritten(QDir(round.path()).filePath(kOutputs[k].file)))
                    << kOutputs[k].option;
            }
        }
    }
}

// Whoever sets Qt's logging rules asks for its messages, and gets them.
TEST_F(Batch, LoggingRulesBringQtsMessagesBack) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false"));
    env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(RODARE_EXECUTABLE),
            {"--evaluate", "--new", "--pdf", dir.filePath("r.pdf"), "--library", dir.path()});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0);
    // A run that succeeded has no message of its own: what shows is Qt's (its sandbox line).
    EXPECT_FALSE(p.readAllStandardError().isEmpty());
}
#else
// A program built without the window cannot print the report: --pdf is refused, not ignored.
TEST_F(Batch, PdfIsRefusedWithoutTheWindow) {
    const QString pdf = dir.filePath("relatorio.pdf");
    const Output o = run({"--evaluate", "--new", "--pdf", pdf});
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_FALSE(QFile::exists(pdf));
}
#endif

// The identification goes into the project saved with --save; without the options the file's own
// texts stay.
TEST_F(Batch, IdentificationOptionsAreStoredWithSave) {
    const QString first = dir.filePath("a.pvt");
    ASSERT_EQ(run({"--evaluate", "--new", "--save", first, "--empresa", "DER", "--projeto",
                   "Acesso Norte", "--responsavel", "J. Lima"})
                  .exitCode,
              0);
    const QString second = dir.filePath("b.pvt");
    ASSERT_EQ(run({"--evaluate", first, "--save", second, "--projeto", "Acesso Sul"}).exitCode, 0);
    ScriptedPrompter prompter;
    MaterialsLibrary library(dir.filePath("Rodare.mdb"), prompter);
    Project a, b;
    ASSERT_EQ(ReadProjectFile(a, first, library, prompter), ProjectFileStatus::Ok);
    ASSERT_EQ(ReadProjectFile(b, second, library, prompter), ProjectFileStatus::Ok);
    EXPECT_EQ(a.company, QStringLiteral("DER"));
    EXPECT_EQ(a.projectName, QStringLiteral("Acesso Norte"));
    EXPECT_EQ(a.responsible, QStringLiteral("J. Lima"));
    EXPECT_EQ(b.company, QStringLiteral("DER"));
    EXPECT_EQ(b.projectName, QStringLiteral("Acesso Sul"));
    EXPECT_EQ(b.responsible, QStringLiteral("J. Lima"));
}

// A Poisson's ratio the design program takes and Kelo refuses (written "0,50"): the hand-over
// file is not written, and the message says why.
TEST_F(Batch, ExportToKeloRefusesWhatKeloWouldRefuse) {
    ScriptedPrompter prompter;
    MaterialsLibrary library(dir.filePath("Rodare.mdb"), prompter);
    Project p;
    p.mode = ModeNewPavement;
    ASSERT_EQ(ResetForNewProject(p, ModeNewPavement, library, {}), LibraryStatus::Ok);
    p.layers[1].poisson = 0.499;
    const QString file = dir.filePath("poisson.pvt"), out = dir.filePath("DadosRodare.pKL");
    ASSERT_TRUE(WriteProjectFile(p, file));
    const Output o = run({"--export-kelo", out, file});
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_EQ(o.err,
              QString::fromUtf8("A estrutura não foi exportada: o Kelo recusaria o cálculo.\n"
                                "CAM 2: coeficiente de Poisson fora do limite do Kelo, "
                                "]0,05; 0,499[.\n"));
    EXPECT_FALSE(QFile::exists(out));
    // Within Kelo's limits the same project is handed over.
    p.layers[1].poisson = 0.45;
    ASSERT_TRUE(WriteProjectFile(p, file));
    EXPECT_EQ(run({"--export-kelo", out, file}).exitCode, 0);
    EXPECT_TRUE(QFile::exists(out));
}

// The copies of unsaved projects belong to the windows: a batch run neither asks about one a
// crashed window left nor writes one of its own.
TEST_F(Batch, NeitherOffersNorWritesACopyOfAnUnsavedProject) {
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("dados")));
    const QString copies = home.filePath(QStringLiteral("dados/TRIVEL/Rodare/recuperacao"));
    ASSERT_TRUE(QDir().mkpath(copies));
    const QString left = copies + QStringLiteral("/projeto-4000000031.pvt");
    ASSERT_TRUE(
        QFile::copy(projectWithSecondLayer(FamilyBgs, QStringLiteral("perdido.pvt")), left));
    const QByteArray before = [&] {
        QFile f(left);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const Output o = RunRodare({QStringLiteral("--evaluate"), QStringLiteral("--new"),
                                QStringLiteral("--save"), dir.filePath(QStringLiteral("novo.pvt"))},
                               dir.path(), {}, env);
    ASSERT_EQ(o.exitCode, 0) << o.err.toStdString();
    EXPECT_FALSE(o.err.contains(QStringLiteral("Recuperar"))) << o.err.toStdString();
    EXPECT_FALSE(o.out.contains(QStringLiteral("Recuperar")));
    EXPECT_EQ(QDir(copies).entryList(QDir::Files),
              QStringList{QStringLiteral("projeto-4000000031.pvt")});
    QFile f(left);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}
