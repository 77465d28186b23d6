#include "kelo/kelo_batch.h"

#include <cstdio>

#include "common/command_line.h"
#include "common/prompter.h"
#include "kelo/csv_export.h"
#include "kelo/kelo_controller.h"
#include "kelo/kelo_texts.h"
#include "kelo/point_results.h"

namespace kelo {

namespace {
void Err(const QString& text) { PrintErrLine(text); }
void Out(const QString& text) { std::fprintf(stdout, "%s\n", text.toUtf8().constData()); }

int ErrorRows(const KeloProject& p) {
    int n = 0;
    for (int r = 1; r < p.points.rows(); ++r)
        if (IsRowErrorText(p.points.text(r, kFirstResultColumn))) ++n;
    return n;
}
}  // namespace

QString KeloBatchUsage() { return T(TxtBatchUsage); }

int RunKeloBatch(const QStringList& args) {
    BatchCommandLine line({{QStringLiteral("help")},
                           {QStringLiteral("calculate"), true},
                           {QStringLiteral("csv"), true},
                           {QStringLiteral("save"), true}});
    if (!line.parse(args)) {
        Err(T(TxtBatchInvalidOption).arg(line.errorArgument()) + KeloBatchUsage());
        return 2;
    }
    if (line.isSet(QStringLiteral("help"))) {
        Out(KeloBatchUsage());
        return 0;
    }
    const QString input = line.value(QStringLiteral("calculate"));
    const QString csv = line.value(QStringLiteral("csv"));
    const QString save = line.value(QStringLiteral("save"));
    if (input.isEmpty()) {
        Err(KeloBatchUsage());
        return 2;
    }

    ConsolePrompter prompter;
    KeloController c(prompter);
    c.startUp({});
    if (!c.openFile(input)) return 1;
    NullRunMonitor monitor;
    if (!c.calculate(monitor)) return 1;
    KeloProject& p = c.project();
    // The outputs are written all the same: they show which rows failed.
    const int bad = ErrorRows(p);
    if (bad > 0) Err(T(TxtBatchFailedPoints).arg(bad));
    // A spreadsheet that cannot be written does not keep the project from being saved.
    bool written = true;
    if (!csv.isEmpty()) {
        if (const SaveResult saved = SaveKeloCsv(p, csv); !saved) {
            Err(WithSaveFailure(T(TxtCsvCreateError), saved));
            written = false;
        }
    }
    if (!save.isEmpty()) {
        p.fileName = save;
        p.askForName = false;
        if (!c.save()) written = false;
    }
    if (!written) return 1;
    Out(T(TxtBatchCalculatedPoints).arg(p.pointCount - bad).arg(p.statusText));
    return bad > 0 ? 1 : 0;
}

}  // namespace kelo
