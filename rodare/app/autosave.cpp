#include "rodare/app/autosave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

#include "rodare/project/library_paths.h"
#include "rodare/project/project_file.h"

namespace rodare {

QString DefaultAutosaveFolder() {
    return QDir(DefaultLibraryFolder()).filePath(QStringLiteral("recuperacao"));
}

QString DateTimeText(const QDateTime& when) {
    return when.toString(QStringLiteral("dd/MM/yyyy 'às' HH:mm:ss"));
}

AutosaveStore::AutosaveStore(const QString& folder, const QString& id)
    : m_folder(folder),
      m_id(!id.isEmpty() ? id
                         : QStringLiteral("%1-%2")
                               .arg(QCoreApplication::applicationPid())
                               .arg(QDateTime::currentMSecsSinceEpoch())) {}

AutosaveStore::~AutosaveStore() = default;

QString AutosaveStore::file(const QString& id, const char* suffix) const {
    return QDir(m_folder).filePath(
        QStringLiteral("projeto-%1.%2").arg(id).arg(QLatin1String(suffix)));
}

QString AutosaveStore::projectFile() const { return file(m_id, "pvt"); }

bool AutosaveStore::claim() {
    if (claimed()) return true;
    if (!QDir().mkpath(m_folder)) return false;
    auto lock = std::make_unique<QLockFile>(file(m_id, "lock"));
    // Never taken for stale by age: a window may stay open for days.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return false;
    m_lock = std::move(lock);
    return true;
}

bool AutosaveStore::claimed() const { return m_lock && m_lock->isLocked(); }

SaveResult AutosaveStore::write(const Project& project, const QString& originalPath) {
    if (!claimed()) return SaveFailed(projectFile(), QStringLiteral("not claimed"));
    // The path first: a copy is never read with the path of an older one's project.
    const QString pathFile = file(m_id, "caminho");
    if (originalPath.isEmpty()) {
        QFile::remove(pathFile);
    } else if (const SaveResult saved = SaveBytes(pathFile, originalPath.toUtf8()); !saved) {
        return saved;
    }
    const SaveResult saved = WriteProjectFile(project, projectFile());
    if (saved) m_written = true;
    return saved;
}

void AutosaveStore::remove() {
    QFile::remove(projectFile());
    QFile::remove(file(m_id, "caminho"));
    m_written = false;
}

std::vector<AutosaveStore::Left> AutosaveStore::leftBehind() const {
    static const QRegularExpression name(
        QStringLiteral("^projeto-([0-9][0-9-]*)\\.(pvt|lock|caminho)$"));
    QSet<QString> ids;
    const QStringList entries = QDir(m_folder).entryList(QDir::Files);
    for (const QString& entry : entries) {
        const QRegularExpressionMatch m = name.match(entry);
        if (m.hasMatch()) ids.insert(m.captured(1));
    }
    std::vector<Left> found;
    for (const QString& id : std::as_const(ids)) {
        if (id == m_id) continue;
        auto lock = std::make_shared<QLockFile>(file(id, "lock"));
        lock->setStaleLockTime(0);
        // Held: that window still runs. A lock of a process that ended is taken over.
        if (!lock->tryLock(0)) continue;
        Left left{file(id, "pvt"), file(id, "caminho"), {}, {}, lock};
        if (!QFileInfo::exists(left.projectFile)) {
            discard(left);
            continue;
        }
        QFile path(left.pathFile);
        if (path.open(QIODevice::ReadOnly)) left.originalPath = QString::fromUtf8(path.readAll());
        left.written = QFileInfo(left.projectFile).lastModified();
        found.push_back(std::move(left));
    }
    std::sort(found.begin(), found.end(),
              [](const Left& a, const Left& b) { return a.written > b.written; });
    return found;
}

void AutosaveStore::discard(Left& left) {
    QFile::remove(left.projectFile);
    QFile::remove(left.pathFile);
    // Unlocking removes the lock file.
    if (left.lock) left.lock->unlock();
    left.lock.reset();
}

}  // namespace rodare
