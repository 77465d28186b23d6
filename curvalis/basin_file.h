#pragma once
// The ".bac" back-analysis project (the record in records/basin_project_record.h) as Curvalis's
// basin set. The design program reads the same record to import a back-analysed section.

#include <QIODevice>
#include <QString>

#include "records/basin_project_record.h"

class Prompter;
class StagedSave;

namespace curvalis {

struct BasinSet;

enum class BasinFileStatus { Ok, CannotOpen, WrongVersion, Damaged };

// Writes the whole project; false when the device refused a write.
bool WriteBasinProject(QIODevice& device, const BasinSet& set);
// Reads a whole project into `out` (replaced only on Ok). Counts outside the program's limits
// (sensors 5..9, basins 0..300, layers 1..6) and texts the program does not write are taken as
// damage; `problem`, when given, says where.
BasinFileStatus ReadBasinProject(QIODevice& device, BasinSet& out,
                                 records::BasinFileProblem* problem = nullptr);

// The project written beside the save's path but not yet in its place (see StagedSave), for a
// batch that puts several files in place together; false after the save-failure message.
bool StageBasinProject(StagedSave& staged, const BasinSet& set, Prompter& prompter);
// Puts it in place; false after the same message.
bool CommitBasinProject(StagedSave& staged, Prompter& prompter);

// Save command: asks for a name when `set.askForName` is set (cancel → "O arquivo não foi
// salvo!"), writes through a temporary file, and on success binds the project to the path.
bool SaveBasinProject(BasinSet& set, Prompter& prompter);
// "Salvar Como": always asks; the previous askForName comes back when the save fails.
bool SaveBasinProjectAs(BasinSet& set, Prompter& prompter);
// Open command body: double quotes are removed from `path`. On any failure the message is shown
// and `set` is left empty; on success it is bound to the path and not modified, unless a basin
// whose measured deflections cannot be back-analysed held a result: that result is dropped (the
// project is then modified) and, as after an import, such basins are listed to the user.
bool OpenBasinProject(const QString& path, BasinSet& set, Prompter& prompter);

}  // namespace curvalis
