#pragma once

// The ways a save fails, for the tests of every writer: a disk that fills up (with no room at all
// and with room for part of the file), a folder that does not exist, a folder that takes no new
// file. A ScopedSaveFault arranges one of them for a file name in a test's folder while alive and
// gives the line a failure message must carry below its own text: the file and the system's
// reason, in Qt's words for the error of a plain open() of the same path (not from the code under
// test).

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <optional>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/testing/full_disk.h"

enum class SaveFault { FullDisk, FullDiskPartWay, MissingFolder, ReadOnlyFolder };

inline constexpr SaveFault kSaveFaults[] = {SaveFault::FullDisk, SaveFault::FullDiskPartWay,
                                            SaveFault::MissingFolder, SaveFault::ReadOnlyFolder};
// The faults another process meets too (a full disk is put under this process's saves only).
inline constexpr SaveFault kFolderFaults[] = {SaveFault::MissingFolder, SaveFault::ReadOnlyFolder};

inline const char* SaveFaultName(SaveFault fault) {
    switch (fault) {
        case SaveFault::FullDisk:
            return "full disk";
        case SaveFault::FullDiskPartWay:
            return "disk full part-way";
        case SaveFault::MissingFolder:
            return "missing folder";
        case SaveFault::ReadOnlyFolder:
            return "read-only folder";
    }
    return "";
}

class ScopedSaveFault {
  public:
    // `folder` exists; the file to save is `name` in it or in a folder made for the fault.
    ScopedSaveFault(SaveFault fault, const QString& folder, const QString& name) : m_fault(fault) {
        switch (fault) {
            case SaveFault::FullDisk:
            case SaveFault::FullDiskPartWay:
                m_path = QDir(folder).filePath(name);
                m_disk.emplace(fault == SaveFault::FullDisk ? 0 : 100);
                m_reason = QStringLiteral("No space left on device");  // as FullDiskSaveFile says
                return;
            case SaveFault::MissingFolder:
                m_path = QDir(folder).filePath(QStringLiteral("nao-existe/") + name);
                break;
            case SaveFault::ReadOnlyFolder:
                m_readOnly = QDir(folder).filePath(QStringLiteral("somente-leitura"));
                QDir().mkpath(m_readOnly);
                m_path = QDir(m_readOnly).filePath(name);
                ::chmod(QFile::encodeName(m_readOnly).constData(), 0555);
                // Permissions do not stop root: the folder is then made immutable as well.
                if (::geteuid() == 0) setImmutable(true);
                break;
        }
        m_reason = reasonOfOpen();
    }
    ~ScopedSaveFault() {
        if (m_readOnly.isEmpty()) return;
        if (::geteuid() == 0) setImmutable(false);
        ::chmod(QFile::encodeName(m_readOnly).constData(), 0755);
    }
    ScopedSaveFault(const ScopedSaveFault&) = delete;
    ScopedSaveFault& operator=(const ScopedSaveFault&) = delete;

    SaveFault fault() const { return m_fault; }
    // Where the writer saves (absolute, as the test's folder is).
    QString path() const { return m_path; }
    // The system's reason; empty when the fault could not be arranged (the folder took a file).
    QString reason() const { return m_reason; }
    // What the failure message adds on its next line.
    QString failureLine() const {
        return QDir::toNativeSeparators(m_path) + QStringLiteral(": ") + m_reason;
    }

  private:
    QString reasonOfOpen() const {
        const QByteArray name = QFile::encodeName(m_path);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0) return qt_error_string(errno);
        ::close(fd);
        ::unlink(name.constData());
        return {};
    }
    void setImmutable(bool on) const {
        const int fd = ::open(QFile::encodeName(m_readOnly).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return;
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        ::close(fd);
    }

    SaveFault m_fault;
    QString m_path, m_reason, m_readOnly;
    std::optional<ScopedFullDisk> m_disk;
};

// One writer of a program, as the tests of every writer against every fault see it.
struct FaultedWriter {
    const char* name;
    QString file;  // the name it saves, in the folder the fault gives
    // Saves at the path it is given; what it showed or printed.
    std::function<QString(const QString& path)> write;
    // The message's own text above the failure line, with its line break.
    std::function<QString(const QString& path)> told;
    std::vector<SaveFault> faults = {std::begin(kSaveFaults), std::end(kSaveFaults)};
};

// Each writer against each of its faults: what it shows holds its text followed by the file and
// the system's reason, and no file is left where it saved.
inline void ExpectEveryFailureTold(const std::vector<FaultedWriter>& writers) {
    for (const FaultedWriter& w : writers) {
        for (const SaveFault fault : w.faults) {
            SCOPED_TRACE(std::string(w.name) + ", " + SaveFaultName(fault));
            QTemporaryDir dir;
            const ScopedSaveFault arranged(fault, dir.path(), w.file);
            ASSERT_FALSE(arranged.reason().isEmpty()) << "the fault could not be arranged";
            const QString shown = w.write(arranged.path());
            EXPECT_TRUE(shown.contains(w.told(arranged.path()) + arranged.failureLine()))
                << shown.toStdString();
            EXPECT_FALSE(QFile::exists(arranged.path()));
        }
    }
}
