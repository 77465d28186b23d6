#include "curvalis/basin_file.h"

#include "common/prompter.h"
#include "common/save_file.h"
#include "curvalis/basin_import.h"
#include "curvalis/basin_set.h"
#include "curvalis/basin_structure.h"
#include "curvalis/curvalis_texts.h"
#include "records/basin_project_record.h"

#include <QFile>

namespace curvalis {

bool WriteBasinProject(QIODevice& device, const BasinSet& set) {
    return records::WriteBasinProjectRecord(device, set);
}

BasinFileStatus ReadBasinProject(QIODevice& device, BasinSet& out,
                                 records::BasinFileProblem* problem) {
    records::BasinProjectRecord p;
    switch (records::ReadBasinProjectRecord(device, p, problem)) {
        case records::BasinFileRead::Ok:
            break;
        case records::BasinFileRead::WrongVersion:
            return BasinFileStatus::WrongVersion;
        case records::BasinFileRead::Damaged:
            return BasinFileStatus::Damaged;
    }
    // The record takes any layer count; the program never writes more layers than it shows.
    for (const DeflectionBasin& b : p.basins)
        if (b.structure.layers.size() > kMaxStructureLayers) {
            if (problem) *problem = {records::BasinFileDamage::Structure, -1, b.numberText};
            return BasinFileStatus::Damaged;
        }
    BasinSet read;
    static_cast<records::BasinProjectRecord&>(read) = std::move(p);
    read.modified = false;
    read.askForName = false;
    out = std::move(read);
    return BasinFileStatus::Ok;
}

namespace {

// The second line of the damage message: which part of the file is wrong.
QString damageText(const QString& path, const records::BasinFileProblem& p) {
    using D = records::BasinFileDamage;
    switch (p.damage) {
        case D::Distance:
            return TFormat(TxtDamagedDistance, {path, p.sensor});
        case D::Quality:
            return TFormat(TxtDamagedQuality, {path, p.basinNumber});
        case D::Result:
            return TFormat(TxtDamagedResult, {path, p.basinNumber});
        case D::Structure:
            return TFormat(TxtDamagedStructure, {path, p.basinNumber});
        case D::None:
        case D::Layout:
            break;
    }
    return TFormat(TxtDamagedLayout, {path});
}

void tellSaveFailed(const SaveResult& failure, Prompter& prompter) {
    prompter.message(WithSaveFailure(T(TxtSaveError), failure), Prompter::Icon::Error);
}

}  // namespace

bool StageBasinProject(StagedSave& staged, const BasinSet& set, Prompter& prompter) {
    const SaveResult prepared =
        staged.prepare([&set](QIODevice& d) { return WriteBasinProject(d, set); });
    if (!prepared) tellSaveFailed(prepared, prompter);
    return prepared;
}

bool CommitBasinProject(StagedSave& staged, Prompter& prompter) {
    const SaveResult committed = staged.commit();
    if (!committed) tellSaveFailed(committed, prompter);
    return committed;
}

bool SaveBasinProject(BasinSet& set, Prompter& prompter) {
    QString path = set.filePath;
    if (set.askForName) {
        path =
            prompter.saveFileName(T(TxtBacFilter), QStringLiteral("bac"), QStringLiteral("*.bac"));
        if (path.isEmpty()) {
            prompter.message(T(TxtNotSaved), Prompter::Icon::Information);
            return false;
        }
    }
    StagedSave staged(path);
    if (!StageBasinProject(staged, set, prompter) || !CommitBasinProject(staged, prompter))
        return false;
    set.filePath = path;
    set.modified = false;
    set.askForName = false;
    return true;
}

bool SaveBasinProjectAs(BasinSet& set, Prompter& prompter) {
    const bool before = set.askForName;
    set.askForName = true;
    const bool saved = SaveBasinProject(set, prompter);
    if (!saved) set.askForName = before;
    return saved;
}

bool OpenBasinProject(const QString& path, BasinSet& set, Prompter& prompter) {
    QString clean = path;
    clean.remove(u'"');
    set.reset();
    QFile file(clean);
    if (!file.open(QIODevice::ReadOnly)) {
        prompter.message(T(TxtOpenError), Prompter::Icon::Error);
        return false;
    }
    BasinSet read;
    records::BasinFileProblem problem;
    switch (ReadBasinProject(file, read, &problem)) {
        case BasinFileStatus::Ok:
            break;
        case BasinFileStatus::WrongVersion:
            prompter.message(T(TxtWrongVersion), Prompter::Icon::Warning);
            return false;
        case BasinFileStatus::Damaged:
            prompter.message(T(TxtOpenError) + u'\n' + damageText(clean, problem),
                             Prompter::Icon::Error);
            return false;
        case BasinFileStatus::CannotOpen:
            prompter.message(T(TxtOpenError), Prompter::Icon::Error);
            return false;
    }
    read.filePath = clean;
    // A result fitted to deflections no plate can give (saved before such basins were refused)
    // must not be kept, nor handed on to the design program.
    bool dropped = false;
    for (DeflectionBasin& b : read.basins)
        if (!b.reading.check(read.sensorCount).ok() && (b.analysed() || b.result)) {
            b.quality = FitQuality::NotAnalysed;
            b.result.reset();
            dropped = true;
        }
    if (dropped) read.modified = true;
    set = std::move(read);
    TellUnusableBasins(set, prompter, dropped);
    return true;
}

}  // namespace curvalis
