#pragma once

#include <QString>
#include <functional>
#include <memory>

class QIODevice;
class QSaveFile;

// The one way files are saved. A write that the disk refuses late (a full disk accepts buffered
// writes and fails on flush) must never replace the previous file nor be reported as done.

// Writes the whole content of a file into the device it is given; false when it cannot be made.
using FileContent = std::function<bool(QIODevice&)>;

// What became of a save (made by the save functions and SaveFailed). A caller that needs only
// the outcome tests it as a bool; a failure message adds failureLine() under its own text, so the
// user learns which file and why:
//
//   if (const SaveResult saved = SaveBytes(path, bytes); !saved)
//       prompter.message(WithSaveFailure(ProgramText(TextFileOpenError), saved), ...);
struct SaveResult {
    QString path;          // the file, as given
    QString reason;        // the system's reason ("No space left on device"); empty when saved
    QString absolutePath;  // the file, absolute and clean, in the system's separators

    bool ok() const { return reason.isEmpty(); }
    operator bool() const { return ok(); }
    // "<absolutePath>: <reason>".
    QString failureLine() const;
};

// `message` with the failure line below it; a message that ends with a line break (one that was
// written to be followed by the file's name) takes it directly.
QString WithSaveFailure(const QString& message, const SaveResult& failure);

// A failure of `path` for `reason`, also for a writer that checks more than the save itself (a
// PDF that could not be made is not saved).
SaveResult SaveFailed(const QString& path, const QString& reason);

// Writes `content` into `target` (open for writing) and checks every step: the content's own
// result, the write of every byte, and for a file the flush, the fsync and the device's error
// state afterwards. The content is made in memory first, so a writer that ignores a failed write
// cannot hide it.
SaveResult WriteChecked(QIODevice& target, const FileContent& content);

// Saves `path` through a QSaveFile written with WriteChecked and committed only when every step
// succeeded; on any failure the temporary file is dropped and the previous file stays untouched.
SaveResult SaveFile(const QString& path, const FileContent& content);

// Saves `bytes` as the whole content of `path`, as SaveFile.
SaveResult SaveBytes(const QString& path, const QByteArray& bytes);

// A save in two steps, for a program that writes several files as one result and must be able to
// drop all of them until the last moment: prepare() writes the whole temporary file beside `path`
// as SaveFile does (every write, the flush and the fsync checked); commit() renames it over the
// previous file. Dropped (or cancelled) before commit(), nothing of it remains.
class StagedSave {
  public:
    explicit StagedSave(const QString& path);
    ~StagedSave();
    StagedSave(const StagedSave&) = delete;
    StagedSave& operator=(const StagedSave&) = delete;

    const QString& path() const { return m_path; }
    SaveResult prepare(const FileContent& content);
    bool prepared() const { return m_prepared; }
    // A failure when nothing was prepared or the rename failed; the previous file then stays.
    SaveResult commit();
    void cancel();

  private:
    QString m_path;
    std::unique_ptr<QSaveFile> m_file;
    bool m_prepared = false;
};

// For tests: while alive, SaveFile (and StagedSave) writes through the QSaveFile this factory makes
// for the path (for instance one whose writes fail as on a full disk).
class ScopedSaveFileFactory {
  public:
    using Factory = std::function<std::unique_ptr<QSaveFile>(const QString& path)>;
    explicit ScopedSaveFileFactory(Factory factory);
    ~ScopedSaveFileFactory();
    ScopedSaveFileFactory(const ScopedSaveFileFactory&) = delete;
    ScopedSaveFileFactory& operator=(const ScopedSaveFileFactory&) = delete;

  private:
    Factory m_previous;
};
