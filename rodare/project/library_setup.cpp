#include "rodare/project/library_setup.h"
#include "rodare/project/rodare_texts.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QLockFile>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <atomic>
#include <cstdio>
#include <vector>

#include "common/ptbr.h"
#include "common/save_file.h"
#include "rodare/project/library_connection.h"

namespace rodare {
namespace {

const QString kCaption = QStringLiteral("AVISO");

// An installed program names the places it looked in, so the user can tell what is missing.
void tellMasterMissing(Prompter& prompter, const LibraryPaths& paths) {
    QString text = ProgramText(TextMasterMissing);
    if (!paths.masterSearched.isEmpty())
        text += u'\n' + SearchedPlacesText({paths.masterFile, paths.masterSearched, false});
    prompter.message(text, Prompter::Icon::Error, Prompter::Buttons::Ok, kCaption);
}

void tellUnreadable(Prompter& prompter, const QString& file) {
    prompter.message(ProgramText(TextLibraryUnreadable) + file, Prompter::Icon::Error,
                     Prompter::Buttons::Ok, kCaption);
}

void tellMigrated(Prompter& prompter, int count) {
    if (count > 0)
        prompter.message(FormatText(TextLibraryMigrated, {count}), Prompter::Icon::Information,
                         Prompter::Buttons::Ok, kCaption);
}

// Copies the user materials of `oldFile` into `newFile` (see MigrateUserMaterials), silently.
int migrate(const QString& oldFile, const QString& newFile, Prompter& prompter,
            const ConnectionSettings& settings) {
    LibraryConnection from(oldFile, settings);
    if (!from.isOpen()) {
        tellUnreadable(prompter, oldFile);
        return -1;
    }
    LibraryConnection to(newFile, settings);
    if (!to.isOpen() || !to.transaction()) {
        tellUnreadable(prompter, newFile);
        return -1;
    }
    auto failed = [&] {
        to.rollback();
        tellUnreadable(prompter, newFile);
        return -1;
    };
    QSqlQuery materials(from.database());
    if (!from.exec(materials,
                   QStringLiteral("SELECT COD, FAMILIA, NOME, NIVEL FROM MATERIAIS "
                                  "WHERE SISTEMA=? ORDER BY rowid"),
                   {SystemUser}))
        return failed();
    int count = 0;
    while (materials.next()) {
        const int oldCod = materials.value(0).toInt();
        const QVariant max = to.scalar(QStringLiteral("SELECT MAX(COD) FROM MATERIAIS"));
        if (!max.isValid()) return failed();
        const int newCod = (max.isNull() ? 0 : max.toInt()) + 1;
        if (!to.run(
                QStringLiteral("INSERT INTO MATERIAIS (FAMILIA, NOME, NIVEL, SISTEMA, COD) "
                               "VALUES (?, ?, ?, ?, ?)"),
                {materials.value(1), materials.value(2), materials.value(3), SystemUser, newCod}))
            return failed();
        QSqlQuery rows(from.database());
        if (!from.exec(rows,
                       QStringLiteral("SELECT iPAR, sPAR FROM PARAMETROS WHERE COD=? "
                                      "ORDER BY rowid"),
                       {oldCod}))
            return failed();
        while (rows.next())
            if (!to.run(QStringLiteral("INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (?, ?, ?)"),
                        {newCod, rows.value(0), rows.value(1)}))
                return failed();
        if (!from.exec(rows,
                       QStringLiteral("SELECT MODELO, iPAR, sPAR FROM MODELOS WHERE COD=? "
                                      "ORDER BY rowid"),
                       {oldCod}))
            return failed();
        while (rows.next())
            if (!to.run(QStringLiteral("INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) "
                                       "VALUES (?, ?, ?, ?)"),
                        {newCod, rows.value(0), rows.value(1), rows.value(2)}))
                return failed();
        if (!from.exec(rows,
                       QStringLiteral("SELECT TIPO, iPAR, sPAR FROM PROPRIEDADES "
                                      "WHERE COD=? ORDER BY rowid"),
                       {oldCod}))
            return failed();
        while (rows.next())
            if (!to.run(QStringLiteral("INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) "
                                       "VALUES (?, ?, ?, ?)"),
                        {newCod, rows.value(0), rows.value(1), rows.value(2)}))
                return failed();
        ++count;
    }
    materials.finish();
    if (!to.commit()) return failed();
    return count;
}

// Copies `source` over `target` in one step: the bytes go through the checked save, which
// replaces the target only once the copy is complete. The copy is writable whatever the source
// is (an installed master is usually read-only).
bool copyLibrary(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError || !SaveBytes(target, bytes)) return false;
    return QFile::setPermissions(
        target, QFile::permissions(target) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
}

bool copyMaster(const QString& master, const QString& target) {
    return copyLibrary(master, target);
}

// Renames `from` over `to` in one step (QFile::rename refuses an existing target).
bool replaceFile(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// The first free name "<stem>-<n><suffix>" beside `file`, for a file set aside instead of lost.
QString asideName(const QString& file, const QString& stem, const QString& suffix) {
    const QDir dir = QFileInfo(file).dir();
    for (int n = 1;; ++n) {
        const QString name = dir.filePath(stem + u'-' + QString::number(n) + suffix);
        if (!QFileInfo::exists(name)) return name;
    }
}

// Every user material (SISTEMA 100) of `older` is in `newer` under the same name and family.
// False when `older` cannot be read: then nobody can say it holds nothing worth keeping.
bool userMaterialsKeptIn(const QString& older, const QString& newer,
                         const ConnectionSettings& settings) {
    LibraryConnection from(older, settings), to(newer, settings);
    if (!from.isOpen() || !to.isOpen()) return false;
    QSqlQuery q(from.database());
    if (!from.exec(q, QStringLiteral("SELECT NOME, FAMILIA FROM MATERIAIS WHERE SISTEMA=?"),
                   {SystemUser}))
        return false;
    while (q.next()) {
        const QVariant found =
            to.scalar(QStringLiteral("SELECT COUNT(*) FROM MATERIAIS WHERE NOME=? AND FAMILIA=?"),
                      {q.value(0), q.value(1)});
        if (!found.isValid() || found.toInt() == 0) return false;
    }
    return true;
}

// The lock file of the library's folder, held while the library is checked, upgraded or
// restored: another Rodare doing the same waits for it. A lock left by a program that ended
// without releasing it is taken over (QLockFile knows its process is gone); its age alone never
// counts, since a question to the user may keep it for minutes.
class FolderLock {
  public:
    enum class State { Held, InUse, Unavailable };
    FolderLock(const LibraryPaths& paths, int waitMs)
        : m_lock(QDir(paths.folder).filePath(QStringLiteral("Rodare.lock"))) {
        m_lock.setStaleLockTime(0);
        // Short tries: QLockFile's own wait doubles its pauses, and another Rodare's check
        // takes milliseconds.
        const QDeadlineTimer deadline(waitMs);
        while (!m_lock.tryLock(kPollMs) && m_lock.error() == QLockFile::LockFailedError &&
               !deadline.hasExpired()) {
        }
        if (m_lock.isLocked())
            m_state = State::Held;
        else if (m_lock.error() == QLockFile::LockFailedError)
            m_state = State::InUse;
        else
            m_state = State::Unavailable;  // a folder nobody can write: nobody can change it either
    }
    State state() const { return m_state; }
    void release() { m_lock.unlock(); }

  private:
    static constexpr int kPollMs = 20;
    QLockFile m_lock;
    State m_state = State::Unavailable;
};

void tellInUse(Prompter& prompter, const LibraryPaths& paths) {
    prompter.message(ProgramText(TextLibraryInUse) + QDir::toNativeSeparators(paths.workingFile),
                     Prompter::Icon::Error, Prompter::Buttons::Ok, kCaption);
}

// Messages that only inform wait until the lock is released: while the user reads one, another
// Rodare must not be kept waiting for the library. A question is asked at once (its answer
// decides what is done under the lock), after whatever was held.
class HeldMessages : public Prompter {
  public:
    explicit HeldMessages(Prompter& to) : m_to(to) {}
    Answer message(const QString& text, Icon icon, Buttons buttons,
                   const QString& caption) override {
        if (buttons == Buttons::Ok) {
            m_held.push_back({text, icon, caption});
            return Answer::Ok;
        }
        flush();
        return m_to.message(text, icon, buttons, caption);
    }
    QString openFileName(const QString& filter, const QString& defaultExt,
                         const QString& initialName) override {
        return m_to.openFileName(filter, defaultExt, initialName);
    }
    QString saveFileName(const QString& filter, const QString& defaultExt,
                         const QString& initialName) override {
        return m_to.saveFileName(filter, defaultExt, initialName);
    }
    bool shellOpen(const QString& path) override { return m_to.shellOpen(path); }
    bool startProgram(const QString& program, const QStringList& arguments) override {
        return m_to.startProgram(program, arguments);
    }
    void flush() {
        for (const Held& h : m_held) m_to.message(h.text, h.icon, Buttons::Ok, h.caption);
        m_held.clear();
    }

  private:
    struct Held {
        QString text;
        Icon icon;
        QString caption;
    };
    Prompter& m_to;
    std::vector<Held> m_held;
};

enum class FileHealth { Sound, Locked, Damaged };

struct Inspection {
    FileHealth health = FileHealth::Damaged;
    QString problem;  // what is wrong with a damaged library, for the user
};

// The columns a library must have and the types their values may take (the master's schema).
struct ColumnRule {
    const char* name;
    const char* types;  // typeof() results allowed
};
struct TableRule {
    const char* name;
    std::initializer_list<ColumnRule> columns;
};
constexpr const char* kInteger = "'integer'";
constexpr const char* kIntegerOrNull = "'integer', 'null'";
constexpr const char* kText = "'text'";
constexpr const char* kTextOrNull = "'text', 'null'";
const TableRule kTables[] = {
    {"MATERIAIS",
     {{"COD", kInteger},
      {"FAMILIA", kInteger},
      {"NOME", kText},
      {"NIVEL", kInteger},
      {"SISTEMA", kInteger}}},
    {"PARAMETROS", {{"COD", kInteger}, {"iPAR", kInteger}, {"sPAR", kTextOrNull}}},
    {"PROPRIEDADES",
     {{"COD", kInteger}, {"TIPO", kIntegerOrNull}, {"iPAR", kInteger}, {"sPAR", kTextOrNull}}},
    {"MODELOS",
     {{"COD", kInteger}, {"MODELO", kInteger}, {"iPAR", kInteger}, {"sPAR", kTextOrNull}}},
};

// The four tables with their columns, and no value of another type (SQLite stores whatever it is
// given: a FAMILIA 'abc' would be read as family 0). Empty when all is well.
QString schemaProblem(QSqlDatabase& db) {
    for (const TableRule& table : kTables) {
        const QString name = QLatin1String(table.name);
        QSqlQuery info(db);
        if (!info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(name)))
            return ProgramText(TextLibraryReadError).arg(info.lastError().databaseText());
        QStringList columns;
        while (info.next()) columns << info.value(1).toString();
        if (columns.isEmpty()) return ProgramText(TextLibraryMissingTable).arg(name);
        for (const ColumnRule& column : table.columns) {
            const QString col = QLatin1String(column.name);
            if (!columns.contains(col, Qt::CaseInsensitive))
                return ProgramText(TextLibraryMissingColumn).arg(col, name);
            // Names from the table above, never from the user.
            QSqlQuery wrong(db);
            if (!wrong.exec(QStringLiteral("SELECT quote(COD), quote(%1) FROM %2 WHERE typeof(%1) "
                                           "NOT IN (%3) LIMIT 1")
                                .arg(col, name, QLatin1String(column.types))))
                return ProgramText(TextLibraryReadError).arg(wrong.lastError().databaseText());
            if (wrong.next())
                return ProgramText(TextLibraryWrongValue)
                    .arg(col, name, wrong.value(1).toString(), wrong.value(0).toString());
        }
    }
    return {};
}

// The primary SQLite result code of a failed statement (Qt reports the extended one).
int primaryCode(const QSqlError& error) { return error.nativeErrorCode().toInt() & 0xff; }

// Whether the file is a whole library: not empty, a database whose pages pass SQLite's quick
// check, with the tables, columns and value types the program reads. A file another program holds
// locked (after the busy timeout) is told apart from a damaged one.
Inspection inspectLibrary(const QString& file, const ConnectionSettings& settings) {
    if (QFileInfo(file).size() == 0) return {FileHealth::Damaged, ProgramText(TextLibraryEmpty)};
    static std::atomic<unsigned> next{0};
    const QString name = QStringLiteral("rodare-library-check-%1").arg(++next);
    Inspection result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        if (!OpenExistingLibrary(db, file, settings)) {
            result.problem = ProgramText(TextLibraryReadError).arg(db.lastError().databaseText());
        } else {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("PRAGMA quick_check")) && q.next()) {
                if (q.value(0).toString() != QLatin1String("ok")) {
                    result.problem = ProgramText(TextLibraryDamagedPages);
                } else {
                    q.finish();
                    result.problem = schemaProblem(db);
                    if (result.problem.isEmpty()) result.health = FileHealth::Sound;
                }
            } else {
                const int code = primaryCode(q.lastError());
                if (code == 5 || code == 6)  // SQLITE_BUSY, SQLITE_LOCKED
                    result.health = FileHealth::Locked;
                else if (code == 26)  // SQLITE_NOTADB
                    result.problem = ProgramText(TextLibraryNotADatabase);
                else
                    result.problem =
                        ProgramText(TextLibraryReadError).arg(q.lastError().databaseText());
            }
            q.finish();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

// A damaged library: the damaged file is set aside and the master copied in its place, when
// the user agrees. Fatal otherwise (a damaged library would give wrong results).
LibraryStatus offerRestoreOfDamaged(const LibraryPaths& paths, const QString& problem,
                                    Prompter& prompter, LibraryOffers offers) {
    const QString aside =
        asideName(paths.workingFile, QStringLiteral("Rodare-danificada"), QStringLiteral(".mdb"));
    const QString working = QDir::toNativeSeparators(paths.workingFile);
    const QString asideShown = QDir::toNativeSeparators(aside);
    if (offers == LibraryOffers::Explain) {
        prompter.message(ProgramText(TextBatchLibraryDamaged).arg(working, problem, asideShown),
                         Prompter::Icon::Error, Prompter::Buttons::Ok, kCaption);
        return LibraryStatus::Fatal;
    }
    if (prompter.message(ProgramText(TextLibraryDamaged).arg(working, problem, asideShown),
                         Prompter::Icon::Error, Prompter::Buttons::YesNo,
                         kCaption) != Prompter::Answer::Yes)
        return LibraryStatus::Fatal;
    if (!QFileInfo(paths.masterFile).isFile()) {
        tellMasterMissing(prompter, paths);
        return LibraryStatus::Fatal;
    }
    if (!QFile::rename(paths.workingFile, aside) ||
        !copyMaster(paths.masterFile, paths.workingFile)) {
        tellUnreadable(prompter, paths.workingFile);
        return LibraryStatus::Fatal;
    }
    return LibraryStatus::Ok;
}

// An upgrade that did not finish leaves the previous library as the ".bak", newer than the
// working one or without one: the user may take it back (the upgrade then runs again).
LibraryStatus offerRestoreOfBackup(const LibraryPaths& paths, Prompter& prompter,
                                   LibraryOffers offers) {
    const QFileInfo backup(paths.backupFile), working(paths.workingFile);
    if (!backup.isFile() || (working.exists() && backup.lastModified() <= working.lastModified()))
        return LibraryStatus::Ok;
    // The library in use is set aside, not replaced: it may hold materials of its own.
    const QString aside =
        asideName(paths.workingFile, QStringLiteral("Rodare"), QStringLiteral(".mdb"));
    const QString backupShown = QDir::toNativeSeparators(paths.backupFile);
    if (offers == LibraryOffers::Explain) {
        prompter.message(working.exists()
                             ? ProgramText(TextBatchBackupNewer)
                                   .arg(backupShown, QDir::toNativeSeparators(aside))
                             : ProgramText(TextBatchBackupWithoutLibrary).arg(backupShown),
                         Prompter::Icon::Error, Prompter::Buttons::Ok, kCaption);
        return LibraryStatus::Fatal;
    }
    if (prompter.message(ProgramText(TextBackupNewer).arg(backupShown), Prompter::Icon::Question,
                         Prompter::Buttons::YesNo, kCaption) != Prompter::Answer::Yes)
        return LibraryStatus::Ok;
    if (working.exists() && !QFile::rename(paths.workingFile, aside)) {
        tellUnreadable(prompter, paths.workingFile);
        return LibraryStatus::Fatal;
    }
    if (!QDir().mkpath(paths.folder) || !copyLibrary(paths.backupFile, paths.workingFile)) {
        tellUnreadable(prompter, paths.workingFile);
        return LibraryStatus::Fatal;
    }
    return LibraryStatus::Ok;
}

// A name of its own beside the library for the new one an upgrade builds: a file left by an
// upgrade that was stopped is never taken for it.
QString newLibraryName(const LibraryPaths& paths) {
    QTemporaryFile file(QDir(paths.folder).filePath(QStringLiteral("Rodare-XXXXXX.novo")));
    file.setAutoRemove(false);
    return file.open() ? file.fileName() : QString();
}

// Migrates into a new library made beside the working one, and only then replaces it: a
// failure at any step (a full disk) leaves the working library as it was.
LibraryStatus upgrade(const LibraryPaths& paths, Prompter& prompter,
                      const ConnectionSettings& settings) {
    const QString temp = newLibraryName(paths);
    auto failed = [&] {
        if (!temp.isEmpty()) QFile::remove(temp);
        return LibraryStatus::Fatal;
    };
    if (temp.isEmpty() || !copyMaster(paths.masterFile, temp)) {
        tellUnreadable(prompter, paths.workingFile);
        return failed();
    }
    const int count = migrate(paths.workingFile, temp, prompter, settings);
    if (count < 0) return failed();
    // The previous ".bak" goes only when the library it came before kept its user materials.
    if (QFileInfo::exists(paths.backupFile) &&
        !userMaterialsKeptIn(paths.backupFile, paths.workingFile, settings) &&
        !QFile::rename(paths.backupFile, asideName(paths.backupFile, QStringLiteral("Rodare"),
                                                   QStringLiteral(".bak")))) {
        tellUnreadable(prompter, paths.backupFile);
        return failed();
    }
    if (!replaceFile(paths.workingFile, paths.backupFile)) {
        tellUnreadable(prompter, paths.workingFile);
        return failed();
    }
    // From here the old library is the ".bak": a failure is offered back at the next start.
    if (!replaceFile(temp, paths.workingFile)) {
        tellUnreadable(prompter, paths.workingFile);
        return failed();
    }
    tellMigrated(prompter, count);
    return LibraryStatus::Ok;
}

// CheckLibraryAtStart with the folder's lock held.
LibraryStatus checkLocked(const LibraryPaths& paths, Prompter& prompter, LibraryOffers offers,
                          const ConnectionSettings& settings) {
    if (offerRestoreOfBackup(paths, prompter, offers) == LibraryStatus::Fatal)
        return LibraryStatus::Fatal;
    const bool masterThere = QFileInfo(paths.masterFile).isFile();
    if (!QFileInfo::exists(paths.workingFile)) {
        if (!masterThere) {
            tellMasterMissing(prompter, paths);
            return LibraryStatus::Fatal;
        }
        if (!QDir().mkpath(paths.folder) || !copyMaster(paths.masterFile, paths.workingFile)) {
            tellUnreadable(prompter, paths.workingFile);
            return LibraryStatus::Fatal;
        }
        return LibraryStatus::Ok;
    }
    const Inspection inspection = inspectLibrary(paths.workingFile, settings);
    switch (inspection.health) {
        case FileHealth::Sound:
            break;
        case FileHealth::Locked:
            tellInUse(prompter, paths);
            return LibraryStatus::Fatal;
        case FileHealth::Damaged:
            if (offerRestoreOfDamaged(paths, inspection.problem, prompter, offers) ==
                LibraryStatus::Fatal)
                return LibraryStatus::Fatal;
            break;
    }
    MaterialsLibrary library(paths.workingFile, prompter, settings);
    const int level = library.version();
    if (level < 0) {
        tellUnreadable(prompter, paths.workingFile);
        return LibraryStatus::Fatal;
    }
    if (level == LibraryVersion) return LibraryStatus::Ok;

    if (!masterThere) {
        tellMasterMissing(prompter, paths);
        return LibraryStatus::Fatal;
    }
    return upgrade(paths, prompter, settings);
}

}  // namespace

LibraryStatus CheckLibraryAtStart(const LibraryPaths& paths, Prompter& prompter,
                                  LibraryOffers offers, const ConnectionSettings& settings) {
    QDir().mkpath(paths.folder);  // for the lock; a folder that cannot be made is told below
    FolderLock lock(paths, settings.busyTimeoutMs);
    if (lock.state() == FolderLock::State::InUse) {
        tellInUse(prompter, paths);
        return LibraryStatus::Fatal;
    }
    HeldMessages held(prompter);
    const LibraryStatus status = checkLocked(paths, held, offers, settings);
    lock.release();
    held.flush();
    return status;
}

int MigrateUserMaterials(const QString& oldFile, const QString& newFile, Prompter& prompter,
                         const ConnectionSettings& settings) {
    const int count = migrate(oldFile, newFile, prompter, settings);
    tellMigrated(prompter, count);
    return count;
}

RestoreOutcome RestoreLibrary(const LibraryPaths& paths, Prompter& prompter,
                              const ConnectionSettings& settings) {
    if (prompter.message(ProgramText(TextRestoreQuestion), Prompter::Icon::Warning,
                         Prompter::Buttons::YesNo) != Prompter::Answer::Yes)
        return RestoreOutcome::Declined;
    QDir().mkpath(paths.folder);
    FolderLock lock(paths, settings.busyTimeoutMs);
    if (lock.state() == FolderLock::State::InUse) {
        tellInUse(prompter, paths);
        return RestoreOutcome::InUse;
    }
    if (!QFileInfo(paths.masterFile).isFile() || !QDir().mkpath(paths.folder) ||
        !copyMaster(paths.masterFile, paths.workingFile)) {
        lock.release();
        tellMasterMissing(prompter, paths);
        return RestoreOutcome::MasterMissing;
    }
    return RestoreOutcome::Restored;
}

}  // namespace rodare
