#include "common/save_file.h"

#include <unistd.h>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace {

ScopedSaveFileFactory::Factory& factory() {
    static ScopedSaveFileFactory::Factory f;
    return f;
}

// Reasons of failures that are not the system's: the system gives none for them.
const char* const kContentFailed = "os dados do arquivo não puderam ser gerados";
const char* const kNotWritable = "o arquivo não está aberto para gravação";
const char* const kUnknown = "erro desconhecido";

// The device's own account of its last failure; Qt's placeholder says nothing and is replaced.
QString reasonOf(const QIODevice& device) {
    const QString reason = device.errorString();
    if (reason.isEmpty() || reason == QBuffer().errorString()) return QString::fromUtf8(kUnknown);
    return reason;
}

bool writeAll(QIODevice& target, const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = target.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

// QSaveFile::commit() ignores a failure of the flush it does on close and of its own sync, so
// both are done and checked here first. Empty when both succeeded, otherwise the reason.
QString flushAndSync(QFileDevice& file) {
    if (!file.flush() || file.error() != QFileDevice::NoError) return reasonOf(file);
    const int fd = file.handle();
    if (fd < 0) return QString::fromUtf8(kNotWritable);
    int rc;
    do {
        rc = ::fsync(fd);
    } while (rc != 0 && errno == EINTR);
    // A device that cannot be synced (a pipe, a character device) has nothing to lose.
    if (rc == 0 || errno == EINVAL || errno == EROFS) return {};
    return qt_error_string(errno);
}

// Empty when the whole content reached the device, otherwise the reason.
QString writeChecked(QIODevice& target, const FileContent& content) {
    if (!target.isOpen() || !target.isWritable()) return QString::fromUtf8(kNotWritable);
    QByteArray bytes;
    {
        QBuffer memory(&bytes);
        memory.open(QIODevice::WriteOnly);
        if (!content(memory)) return QString::fromUtf8(kContentFailed);
    }
    if (!writeAll(target, bytes)) return reasonOf(target);
    if (auto* file = qobject_cast<QFileDevice*>(&target)) return flushAndSync(*file);
    return {};
}

}  // namespace

QString SaveResult::failureLine() const { return absolutePath + QStringLiteral(": ") + reason; }

QString WithSaveFailure(const QString& message, const SaveResult& failure) {
    if (message.endsWith(u'\n')) return message + failure.failureLine();
    return message + u'\n' + failure.failureLine();
}

SaveResult SaveFailed(const QString& path, const QString& reason) {
    // Absolute now: the working folder may change before the message is shown.
    const QString where =
        path.isEmpty() ? path : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return {path, reason.isEmpty() ? QString::fromUtf8(kUnknown) : reason,
            QDir::toNativeSeparators(where)};
}

SaveResult WriteChecked(QIODevice& target, const FileContent& content) {
    const auto* file = qobject_cast<const QFileDevice*>(&target);
    const QString path = file ? file->fileName() : QString();
    const QString reason = writeChecked(target, content);
    if (reason.isEmpty()) return {path, {}, {}};
    return SaveFailed(path, reason);
}

SaveResult SaveFile(const QString& path, const FileContent& content) {
    StagedSave staged(path);
    if (const SaveResult prepared = staged.prepare(content); !prepared) return prepared;
    return staged.commit();
}

SaveResult SaveBytes(const QString& path, const QByteArray& bytes) {
    return SaveFile(path, [&bytes](QIODevice& device) { return writeAll(device, bytes); });
}

StagedSave::StagedSave(const QString& path)
    : m_path(path), m_file(factory() ? factory()(path) : std::make_unique<QSaveFile>(path)) {}

// A QSaveFile that is destroyed uncommitted removes its temporary file.
StagedSave::~StagedSave() = default;

SaveResult StagedSave::prepare(const FileContent& content) {
    if (!m_file || m_prepared) return SaveFailed(m_path, {});
    if (!m_file->open(QIODevice::WriteOnly)) return SaveFailed(m_path, reasonOf(*m_file));
    if (const QString reason = writeChecked(*m_file, content); !reason.isEmpty()) {
        cancel();
        return SaveFailed(m_path, reason);
    }
    m_prepared = true;
    return {m_path, {}, {}};
}

SaveResult StagedSave::commit() {
    if (!m_prepared) return SaveFailed(m_path, {});
    m_prepared = false;
    const bool done = m_file->commit();
    const SaveResult result =
        done ? SaveResult{m_path, {}, {}} : SaveFailed(m_path, reasonOf(*m_file));
    m_file.reset();
    return result;
}

void StagedSave::cancel() {
    if (m_file) m_file->cancelWriting();
    m_file.reset();
    m_prepared = false;
}

ScopedSaveFileFactory::ScopedSaveFileFactory(Factory f) : m_previous(std::move(factory())) {
    factory() = std::move(f);
}

ScopedSaveFileFactory::~ScopedSaveFileFactory() { factory() = std::move(m_previous); }
