#pragma once
// AutosaveStore: the copy of an unsaved project that a crash must not take with it. Each window
// process keeps its own files in the user's data folder, named after its process id and the
// time it started (a later process given the same id must not take a crashed one's files for
// its own), so several windows never write over each other's:
//   projeto-<id>.pvt      the project, as "Salvar" would write it (atomically, through SaveFile)
//   projeto-<id>.caminho  the project's own file, when it has one (UTF-8)
//   projeto-<id>.lock     held for as long as the process runs
// A start offers the files of processes whose lock nobody holds any more: they ended without
// removing them, which only a crash does.

#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

#include "common/save_file.h"
#include "rodare/project/project.h"

class QLockFile;

namespace rodare {

// "<data folder>/TRIVEL/Rodare/recuperacao", beside the materials library.
QString DefaultAutosaveFolder();

class AutosaveStore {
  public:
    // The files another process left behind. While this object lives their lock is held, so a
    // window started at the same time does not offer them too.
    struct Left {
        QString projectFile;
        QString pathFile;
        QString originalPath;  // the project's own file; empty for a project never saved
        QDateTime written;
        std::shared_ptr<QLockFile> lock;
    };

    // `id`: what names the files, "<process id>-<start in ms since 1970>" unless a test sets
    // another (digits and "-").
    explicit AutosaveStore(const QString& folder, const QString& id = {});
    ~AutosaveStore();
    AutosaveStore(const AutosaveStore&) = delete;
    AutosaveStore& operator=(const AutosaveStore&) = delete;

    const QString& folder() const { return m_folder; }
    QString projectFile() const;
    // Makes the folder and takes this process's lock; false when either cannot be done (nothing
    // is then written).
    bool claim();
    bool claimed() const;
    // The project and its file's path. The previous copy stays when the save fails.
    SaveResult write(const Project& project, const QString& originalPath);
    // This process's copy, after a save or a normal exit.
    void remove();
    bool hasCopy() const { return m_written; }

    // The copies of processes that no longer run, newest first. Their files without a project
    // (a process that ended before its first copy) are cleared on the way.
    std::vector<Left> leftBehind() const;
    // A copy that was taken back or declined: its files go.
    static void discard(Left& left);

  private:
    QString file(const QString& id, const char* suffix) const;

    QString m_folder;
    QString m_id;
    std::unique_ptr<QLockFile> m_lock;
    bool m_written = false;
};

// "dd/MM/yyyy às HH:mm:ss", as the report writes the time of a run.
QString DateTimeText(const QDateTime& when);

}  // namespace rodare
