#include "rodare/app/batch.h"

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <optional>
#include <cstdio>

#include "common/command_line.h"
#include "common/prompter.h"
#include "common/ptbr.h"
#include "common/run_monitor.h"
#include "rodare/analysis/analysis_controller.h"
#include "rodare/project/rodare_texts.h"
#include "rodare/analysis/kelo_export.h"
#include "rodare/project/backanalysis_import.h"
#include "rodare/project/library_setup.h"
#include "rodare/project/new_project.h"
#include "rodare/project/project_file.h"
#include "rodare/report/report.h"

namespace rodare {

namespace {

void Out(const QString& text) {
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    std::fputs(t.toUtf8().constData(), stdout);
}

void Err(const QString& text) { PrintErrLine(text); }

struct Job {
    enum class Action { None, Evaluate, Design } action = Action::None;
    QString file;
    bool newProject = false;
    int mode = ModeNewPavement;
    QString save;
    QString report;
    QString pdf;
    // The report's identification; kept in the project when it is saved.
    std::optional<QString> company, projectName, responsible;
    QString libraryFolder;
    QString exportKelo;  // the Kelo project of the structure, as "&Tensões e Deformações no Kelo"
    QString importBackAnalysis;  // a Curvalis section turned into a reinforcement project
    // Does what the window's start-up offers do when the user agrees (a damaged library set
    // aside, a ".bak" taken back); without it the run explains the offer and stops.
    bool restoreLibrary = false;
    bool help = false;
};

// "rodare --restaurar-biblioteca" alone: the start-up check of the library is the whole job.
bool LibraryOnly(const Job& job) {
    return job.restoreLibrary && job.action == Job::Action::None && job.file.isEmpty() &&
           !job.newProject && job.save.isEmpty() && job.report.isEmpty() && job.pdf.isEmpty() &&
           job.exportKelo.isEmpty() && job.importBackAnalysis.isEmpty();
}

bool Parse(const QStringList& args, Job& job, QString& error) {
    BatchCommandLine line({{QStringLiteral("help")},
                           {QStringLiteral("evaluate")},
                           {QStringLiteral("design")},
                           {QStringLiteral("new")},
                           {QStringLiteral("mode"), true},
                           {QStringLiteral("save"), true},
                           {QStringLiteral("report"), true},
                           {QStringLiteral("pdf"), true},
                           {QStringLiteral("empresa"), true},
                           {QStringLiteral("projeto"), true},
                           {QStringLiteral("responsavel"), true},
                           {QStringLiteral("library"), true},
                           {QStringLiteral("export-kelo"), true},
                           {QStringLiteral("import-backanalysis"), true},
                           {QStringLiteral("restaurar-biblioteca")}},
                          1);  // the project file, of --evaluate, --design or --export-kelo
    if (!line.parse(args)) {
        error = line.error() == BatchCommandLine::Error::MissingValue
                    ? ProgramText(TextBatchMissingValue).arg(line.errorArgument())
                    : ProgramText(TextBatchUnknownOption).arg(line.errorArgument());
        return false;
    }
    for (const BatchCommandLine::Item& item : line.items()) {
        const bool evaluate = item.name == QLatin1String("evaluate");
        if (!evaluate && item.name != QLatin1String("design")) continue;
        if (job.action != Job::Action::None) {
            error = ProgramText(TextBatchBothActions);
            return false;
        }
        job.action = evaluate ? Job::Action::Evaluate : Job::Action::Design;
    }
    if (line.isSet(QStringLiteral("mode"))) {
        const QString m = line.value(QStringLiteral("mode"));
        if (m == QLatin1String("novo"))
            job.mode = ModeNewPavement;
        else if (m == QLatin1String("reforco") || m == QStringLiteral("reforço"))
            job.mode = ModeReinforcement;
        else {
            error = ProgramText(TextBatchUnknownMode).arg(m);
            return false;
        }
    }
    job.help = line.isSet(QStringLiteral("help"));
    job.newProject = line.isSet(QStringLiteral("new"));
    job.file = line.positional().value(0);
    job.save = line.value(QStringLiteral("save"));
    job.report = line.value(QStringLiteral("report"));
    job.pdf = line.value(QStringLiteral("pdf"));
    const auto ident = [&line](const char* name) -> std::optional<QString> {
        if (!line.isSet(QLatin1String(name))) return std::nullopt;
        return line.value(QLatin1String(name));
    };
    job.company = ident("empresa");
    job.projectName = ident("projeto");
    job.responsible = ident("responsavel");
    job.libraryFolder = line.value(QStringLiteral("library"));
    job.exportKelo = line.value(QStringLiteral("export-kelo"));
    job.importBackAnalysis = line.value(QStringLiteral("import-backanalysis"));
    job.restoreLibrary = line.isSet(QStringLiteral("restaurar-biblioteca"));
    if (job.help) return true;
    const bool importing = !job.importBackAnalysis.isEmpty();
    if (LibraryOnly(job)) return true;
    if (job.action == Job::Action::None && job.exportKelo.isEmpty() &&
        !(importing && !job.save.isEmpty())) {
        error = ProgramText(TextBatchNoAction);
        return false;
    }
    if (int(job.newProject) + int(!job.file.isEmpty()) + int(importing) != 1) {
        error = ProgramText(TextBatchNoProject);
        return false;
    }
    return true;
}

// False, after the message with the file and the reason, when `saved` failed.
bool Written(const SaveResult& saved) {
    if (saved) return true;
    Err(WithSaveFailure(ProgramText(TextBatchCannotWrite).arg(QDir::toNativeSeparators(saved.path)),
                        saved));
    return false;
}

// The Kelo project and the saved project asked for, in that order; each is tried, false when any
// failed.
bool WriteOutputs(const Job& job, const Project& project) {
    bool written = true;
    if (!job.exportKelo.isEmpty()) {
        if (const QString refused = KeloExportProblem(project); !refused.isEmpty()) {
            Err(refused);
            written = false;
        } else if (!Written(SaveKeloExport(project, job.exportKelo))) {
            written = false;
        }
    }
    if (!job.save.isEmpty() && !Written(WriteProjectFile(project, job.save))) written = false;
    return written;
}

// The month-by-month modulus of each sigmoidal layer, one year per line.
QString ModulusHistory(const Project& p, const AnalysisResults& r) {
    QString s;
    for (int k = 0; k < r.layerCount; ++k) {
        if (!r.hasModulusHistory[k]) continue;
        s += FormatText(TextBatchModulusByMonth, {k + 1});
        for (int m = 0; m < r.monthCount; ++m) {
            s += ptbr::sprintf("%1.0f", {r.modulusByMonth[k][m]});
            s += (m % 12 == 11 || m == r.monthCount - 1) ? QStringLiteral("\n")
                                                         : QStringLiteral(" ");
        }
        s += FormatText(TextBatchFinalModulus, {p.layers[k].work1});
    }
    return s;
}

}  // namespace

QString BatchUsage() { return ProgramText(TextBatchUsage); }

bool BatchWantsPdf(const QStringList& arguments) {
    return arguments.contains(QStringLiteral("--pdf")) ||
           std::any_of(arguments.begin(), arguments.end(),
                       [](const QString& a) { return a.startsWith(QLatin1String("--pdf=")); });
}

int RunBatch(const QStringList& arguments, const ReportPdfWriter& pdfWriter) {
    Job job;
    QString error;
    if (!Parse(arguments, job, error)) {
        Err(error);
        Err(BatchUsage());
        return 1;
    }
    if (job.help) {
        Out(BatchUsage());
        return 0;
    }

    ConsolePrompter prompter;
    const LibraryPaths paths = job.libraryFolder.isEmpty()
                                   ? LibraryPaths::standard()
                                   : LibraryPaths::inFolder(job.libraryFolder, DefaultMaster());
    const LibraryOffers offers = job.restoreLibrary ? LibraryOffers::Ask : LibraryOffers::Explain;
    if (CheckLibraryAtStart(paths, prompter, offers) == LibraryStatus::Fatal) return 1;
    if (LibraryOnly(job)) return 0;
    MaterialsLibrary library(paths.workingFile, prompter);

    Project project;
    project.mode = job.mode;
    if (!job.importBackAnalysis.isEmpty()) {
        if (ImportBackAnalysis(project, library, UserIdentity::fromSettings(), prompter,
                               job.importBackAnalysis) != BackAnalysisImport::Imported)
            return 1;
    } else if (job.newProject) {
        if (ResetForNewProject(project, job.mode, library, UserIdentity::fromSettings()) !=
            LibraryStatus::Ok) {
            Err(ProgramText(TextBatchLibraryLacksNewProject));
            return 1;
        }
    } else {
        const ProjectFileStatus status = ReadProjectFile(project, job.file, library, prompter);
        if (status == ProjectFileStatus::CannotOpen) {
            Err(ProgramText(TextBatchCannotOpen).arg(QDir::toNativeSeparators(job.file)));
            return 1;
        }
        if (status != ProjectFileStatus::Ok) return 1;
        // As the window does: a file that brought a user material is saved again with its COD.
        if (project.materialAddedOnLoad) {
            project.materialAddedOnLoad = false;
            if (!Written(WriteProjectFile(project, job.file))) return 1;
        }
    }

    if (job.company) project.company = *job.company;
    if (job.projectName) project.projectName = *job.projectName;
    if (job.responsible) project.responsible = *job.responsible;
    if (!job.pdf.isEmpty() && !pdfWriter) {
        Err(ProgramText(TextBatchNoPdf));
        return 1;
    }

    if (job.action == Job::Action::None) {
        return WriteOutputs(job, project) ? 0 : 1;
    }

    AnalysisParameters parameters = AnalysisParameters::defaults();
    AnalysisResults results;
    results.resetForNewProject();
    NullRunMonitor monitor;
    AnalysisController controller(project, parameters, results, prompter, monitor);
    const bool design = job.action == Job::Action::Design;
    const int code = design ? controller.design() : controller.evaluate();
    if (code == CommandNotRun) return 1;
    const bool finished = code == 0 || (design && code == CodeMinThickness);
    if (!finished) return 1;

    Out(controller.summary());
    Out(QStringLiteral("\n"));
    if (design) {
        const int row = project.designedLayer;
        Out(FormatText(TextBatchLayerThickness, {row, project.layers[row - 1].thickness}));
    }
    Out(ModulusHistory(project, results));

    // As the window reports it: a design that raised alerts is reported as an evaluation.
    const bool reportDesigned = controller.designed() && !controller.designHadAlerts();
    const auto report = [&](const QString& path) {
        return BuildReport(project, results, controller.analysed(), reportDesigned, prompter, path);
    };
    bool written = true;
    const bool reportWritten = !job.report.isEmpty() && report(job.report);
    if (!job.report.isEmpty() && !reportWritten) written = false;
    if (!job.pdf.isEmpty()) {
        // Without the report's own file (not asked for, or not written) the PDF is printed from
        // a page of its own.
        QTemporaryDir scratch;
        QString html = job.report;
        if (!reportWritten) {
            html = scratch.filePath(QStringLiteral("rodare.htm"));
            if (!report(html)) html.clear();
        }
        const SaveResult pdf = html.isEmpty()
                                   ? SaveFailed(job.pdf, ProgramText(TextPrintPrepareFailed))
                                   : pdfWriter(html, job.pdf);
        if (!Written(pdf)) written = false;
    }
    if (!WriteOutputs(job, project)) written = false;
    if (!written) return 1;
    return controller.designHadAlerts() ? 2 : 0;
}

}  // namespace rodare
