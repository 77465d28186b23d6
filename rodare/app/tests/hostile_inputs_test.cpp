// Project files and models no engineer should get a number from, run as a user would: the file
// through the batch mode with every output asked for, and the same project through the results
// tab's monthly CSV. Each either stops with a message naming what is wrong and writes nothing
// (the materials library included), or runs, and then no output holds "inf" or "nan".

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <ostream>

#include "common/cp1252.h"
#include "common/prompter.h"
#include "common/run_monitor.h"
#include "common/testing/test_environment.h"
#include "records/kelo_file_record.h"
#include "rodare/app/tests/batch_process.h"
#include "rodare/analysis/analysis_controller.h"
#include "rodare/app/plangrafs_controller.h"
#include "rodare/project/new_project.h"
#include "rodare/project/project_file.h"

using namespace rodare;

// Readable failures for texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using Output = BatchOutput;

QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What printf writes for a number that is not one ("inf", "-nan", "INF", "infmm"), not a word
// that merely starts with those letters after another letter.
QStringList NotANumbers(const QString& text) {
    static const QRegularExpression word(QStringLiteral(R"((?<!\p{L})[-+]?(inf|nan))"),
                                         QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        found << text.mid(std::max(0LL, m.capturedStart() - 40), 60);
    }
    return found;
}

// Every text of a saved project: the numbers of the layers' lists and models are texts there.
QString ProjectTexts(const Project& p) {
    QStringList t{p.projectName, p.responsible, p.company};
    for (int s = 0; s < p.layerCount; ++s) {
        for (const ParamEntry& e : p.layers[s].properties.entries) t << e.value;
        for (const PerformanceModel& m : p.layers[s].models)
            for (const ParamEntry& e : m.entries) t << e.value;
    }
    return t.join(u'\n');
}

QString KeloTexts(const QString& path) {
    QFile f(path);
    records::KeloFileRecord r;
    EXPECT_TRUE(f.open(QIODevice::ReadOnly) && records::ReadKeloFileRecord(f, r)) << "Kelo export";
    QStringList t{r.statusText};
    for (const QStringList& l : r.layers) t << l;
    for (const QStringList& p : r.points) t << p;
    t << QString::number(r.load.pressure) << QString::number(r.load.radius)
      << QString::number(r.load.axleLoad);
    return t.join(u'\n');
}

// The PDF's text through poppler's pdftotext (the file's own text is compressed).
QString PdfText(const QString& pdf) {
    const QString tool = SystemProgram(QStringLiteral("pdftotext"));
    EXPECT_FALSE(tool.isEmpty()) << "pdftotext (poppler-utils) is needed";
    if (tool.isEmpty()) return {};
    QProcess extract;
    extract.start(tool,
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(extract.waitForFinished(60000));
    const QString text = QString::fromUtf8(extract.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Afundamento de Trilha de Roda"))) << "PDF text";
    return text;
}

class HostileInputs : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        library = dir.filePath("Rodare.mdb");
        ASSERT_TRUE(CopyMasterLibrary(dir.path()));
    }
    Output run(const QStringList& args) { return RunRodare(args, dir.path()); }
    // The new pavement of the shipped library, changed by `change`, as a file.
    QString projectFile(const std::function<void(Project&)>& change, const QString& name) {
        ScriptedPrompter prompter;
        MaterialsLibrary lib(library, prompter);
        Project p;
        EXPECT_EQ(ResetForNewProject(p, ModeNewPavement, lib, {}), LibraryStatus::Ok);
        change(p);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(WriteProjectFile(p, path));
        return path;
    }
    // The monthly table the results tab exports, after the run the window would make; empty when
    // the run ended without results (the tab is then not offered).
    QString monthlyCsv(const QString& file, bool design) {
        ScriptedPrompter prompter;
        MaterialsLibrary lib(library, prompter);
        Project p;
        if (ReadProjectFile(p, file, lib, prompter) != ProjectFileStatus::Ok) return {};
        AnalysisParameters parameters = AnalysisParameters::defaults();
        AnalysisResults results;
        NullRunMonitor monitor;
        AnalysisController controller(p, parameters, results, prompter, monitor);
        design ? controller.design() : controller.evaluate();
        if (!controller.analysed()) return {};
        ResultsController table(prompter);
        table.setView(ResultsController::MonthlyDamage);
        return fromCp1252(table.monthlyDamageCsv(p, results));
    }
    QTemporaryDir dir;
    QString library;
};

// Each case: what is done to the new pavement, and the message that stops the run (none: the
// run goes on to the end).
struct Case {
    const char* name;
    void (*change)(Project&);
    const char* message;
};

const QString kRefusedFile = QStringLiteral(
    "O Rodare não reconheceu esse arquivo!\nEsse arquivo não tem um formato válido!\n");
const QString kNotFinite = QStringLiteral(
    "A análise foi interrompida: o cálculo produziu um valor que não é um número finito.\n"
    "Verifique os coeficientes dos modelos e os parâmetros de calibração.\n");
const QString kDataProblems = QStringLiteral("O programa identificou problemas com os dados!\n");

void SetModelValue(Project& p, int slot, int block, int id, const char* text) {
    SetParamValue(p.layers[slot].models[block].entries, id, QString::fromUtf8(text));
}

const Case kCases[] = {
    // Files no program writes.
    {"the subgrade as the designed layer",
     [](Project& p) {
         // Three layers, thick enough for the design to pass, as the design would run it.
         p.layers[2] = p.layers[3];
         p.layerCount = 3;
         p.designedLayer = 3;
         p.layers[0].thickness = 15;
         p.traffic.nAnnual = 1e5;
     },
     "Camada a dimensionar: a camada 3 (SUBLEITO) não pode ser dimensionada."},
    {"no layer that may be designed",
     [](Project& p) {
         p.layers[1] = p.layers[3];
         p.layerCount = 2;
         p.layers[0].family = FamilySma;
     },
     "Camada a dimensionar: nenhuma camada desta estrutura pode ser dimensionada."},
    {"a user material of family 12345",
     [](Project& p) {
         p.layers[1].family = 12345;
         p.layers[1].system = SystemUser;
         p.layers[1].properties.entries[0].value = QStringLiteral("BGS da pedreira Sul");
     },
     "Camada 2: família de material desconhecida: 12345."},
    {"family 0", [](Project& p) { p.layers[2].family = 0; },
     "Camada 3: família de material desconhecida: 0."},
    {"a NaN load", [](Project& p) { p.axleMix[0].load = std::nan(""); },
     "Eixo 1: valor fora do intervalo permitido em \"CARGA (ton)\": nan"},
    {"an infinite load",
     [](Project& p) {
         p.axleMix[1] = {AxleTandemDouble, HUGE_VAL, 20};
     },
     "Eixo 2: valor fora do intervalo permitido em \"CARGA (ton)\": inf"},
    {"a negative load", [](Project& p) { p.axleMix[0].load = -8.2; },
     "Eixo 1: valor fora do intervalo permitido em \"CARGA (ton)\": -8,2"},
    {"a coefficient too large for a number",
     [](Project& p) { SetModelValue(p, 3, 1, ParamCoefK1, "1e999"); },
     "Camada 4: valor fora do intervalo permitido em \"Coeficiente de Regressão (k1 ou psi1):\": "
     "1e999"},
    // Models the input checks refuse.
    {"a fatigue curve with infinite lives",
     [](Project& p) {
         SetModelValue(p, 0, 0, ParamUseInDesign, "SIM");
         SetModelValue(p, 0, 0, ParamFatigueK1, "1,0E+308");
     },
     "CAM 1: A vida de fadiga a 100µ ou 250µ não é um número finito: verifique \"Coeficiente "
     "de Regressão (k1):\" (1,0E+308) e \"Coeficiente de Regressão (k2):\""},
    // Models whose predictions are not finite: the run ends.
    {"permanent-deformation k1 = 1e308",
     [](Project& p) { SetModelValue(p, 1, 1, ParamCoefK1, "1,0E+308"); },
     "Afundamento de Trilha de Roda da camada 2 no mês 1."},
    {"an exponent of the passes of 1000",
     [](Project& p) { SetModelValue(p, 3, 1, ParamCoefK4, "1000"); },
     "Afundamento de Trilha de Roda da camada 4 no mês 1."},
    {"a fatigue life of 5e-324 passes",
     [](Project& p) {
         SetModelValue(p, 0, 0, ParamUseInDesign, "SIM");
         SetModelValue(p, 0, 0, ParamFatigueK1, "4,9E-324");
         SetModelValue(p, 0, 0, ParamFatigueK2, "-0,0001");
     },
     "Dano de fadiga no mês 1."},
    // Extreme but computable: the run ends, and its outputs are read.
    {"a fatigue curve with lives of 1e216 passes",
     [](Project& p) {
         SetModelValue(p, 0, 0, ParamUseInDesign, "SIM");
         SetModelValue(p, 0, 0, ParamFatigueK1, "1,0E+200");
     },
     nullptr},
    {"a load of 0 t",
     [](Project& p) {
         p.axleMix[1] = {AxleTandemTriple, 0, 30};
     },
     nullptr},
    {"the new pavement itself", [](Project&) {}, nullptr},
};

}  // namespace

TEST_F(HostileInputs, StopWithTheirMessageOrWriteNoInfOrNan) {
    const QByteArray libraryBefore = Bytes(library);
    int file = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const QString input = projectFile(c.change, QStringLiteral("caso%1.pvt").arg(++file));
        for (const char* action : {"--evaluate", "--design"}) {
            SCOPED_TRACE(action);
            QTemporaryDir outputs;
            const QString report = outputs.filePath("relatorio.htm"),
                          saved = outputs.filePath("salvo.pvt"),
                          kelo = outputs.filePath("estrutura.pKL"),
                          pdf = outputs.filePath("relatorio.pdf");
            QStringList args{action,   input, "--report",      report,
                             "--save", saved, "--export-kelo", kelo};
#ifdef RODARE_BATCH_PDF
            if (!c.message) args << "--pdf" << pdf;
#endif
            const Output o = run(args);
            EXPECT_EQ(NotANumbers(o.out), QStringList{}) << o.out.toStdString();
            const QString csv = monthlyCsv(input, QLatin1String(action) == "--design");
            EXPECT_EQ(NotANumbers(csv), QStringList{});

            if (c.message) {
                EXPECT_EQ(o.exitCode, 1) << o.out.toStdString();
                EXPECT_TRUE(o.err.contains(QString::fromUtf8(c.message))) << o.err.toStdString();
                EXPECT_TRUE(csv.isEmpty()) << "no results to export";
                for (const QString& out : {report, saved, kelo})
                    EXPECT_FALSE(QFile::exists(out)) << out.toStdString();
                EXPECT_TRUE(Bytes(library) == libraryBefore) << "the library is not written";
                continue;
            }
            ASSERT_TRUE(o.exitCode == 0 || o.exitCode == 2) << o.err.toStdString();
            EXPECT_FALSE(o.err.contains(kRefusedFile) || o.err.contains(kNotFinite) ||
                         o.err.contains(kDataProblems))
                << o.err.toStdString();
            EXPECT_TRUE(o.out.contains(QStringLiteral("Afundamento de Trilha de Roda: ")));
            EXPECT_FALSE(csv.isEmpty());

            QFile html(report);
            ASSERT_TRUE(html.open(QIODevice::ReadOnly));
            const QString page = QString::fromUtf16(
                reinterpret_cast<const char16_t*>(html.readAll().constData() + 2),
                (html.size() - 2) / 2);  // UTF-16 after its byte-order mark
            EXPECT_TRUE(page.contains(QStringLiteral("Relatório Rodare")));
            EXPECT_EQ(NotANumbers(page), QStringList{});

            ScriptedPrompter prompter;
            MaterialsLibrary lib(library, prompter);
            Project reread;
            ASSERT_EQ(ReadProjectFile(reread, saved, lib, prompter), ProjectFileStatus::Ok);
            EXPECT_EQ(NotANumbers(ProjectTexts(reread)), QStringList{});
            EXPECT_EQ(NotANumbers(KeloTexts(kelo)), QStringList{});
#ifdef RODARE_BATCH_PDF
            EXPECT_TRUE(Bytes(pdf).startsWith("%PDF-"));
            EXPECT_EQ(NotANumbers(PdfText(pdf)), QStringList{});
#endif
        }
    }
}

// The check itself: it finds what printf writes for such values, and not words of the report.
TEST(HostileInputsCheck, FindsPrintfsWordsOnly) {
    EXPECT_EQ(NotANumbers(QStringLiteral("Afundamento de Trilha de Roda: infmm")).size(), 1);
    EXPECT_EQ(NotANumbers(QStringLiteral("<td>-nan</td><td>INF</td><td>nan%</td>")).size(), 3);
    EXPECT_TRUE(NotANumbers(QStringLiteral("Sistema Arterial Principal, superior, "
                                           "Finanças, canal"))
                    .isEmpty());
}
