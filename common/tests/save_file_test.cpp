#include "common/save_file.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/testing/full_disk.h"
#include "common/testing/save_faults.h"

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    return f.readAll();
}

void writePlain(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

FileContent bytesContent(const QByteArray& bytes) {
    return [bytes](QIODevice& d) { return d.write(bytes) == bytes.size(); };
}

TEST(SaveFile, WritesTheWholeContentAndReplacesThePreviousFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.bin");
    writePlain(path, "previous");
    const QByteArray content(100000, 'x');
    ASSERT_TRUE(SaveFile(path, bytesContent(content)));
    EXPECT_EQ(readAll(path), content);
}

TEST(SaveFile, AContentThatFailsLeavesThePreviousFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.bin");
    writePlain(path, "previous");
    EXPECT_FALSE(SaveFile(path, [](QIODevice& d) {
        d.write("half");
        return false;
    }));
    EXPECT_EQ(readAll(path), "previous");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.bin"});
}

// A writer that ignores the result of its writes still cannot report a lost write as saved.
TEST(SaveFile, AFullDiskIsNeverASuccess) {
    struct Case {
        qint64 room;
        qint64 size;
    };
    for (const Case c : {Case{0, 10}, Case{5, 10}, Case{9, 10}, Case{4096, 20000}}) {
        SCOPED_TRACE(c.room);
        QTemporaryDir dir;
        const QString path = dir.filePath("a.bin");
        writePlain(path, "previous");
        ScopedFullDisk disk(c.room);
        EXPECT_FALSE(SaveFile(path, [&c](QIODevice& d) {
            d.write(QByteArray(c.size, 'y'));
            return true;
        }));
        EXPECT_EQ(readAll(path), "previous");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.bin"});
    }
}

TEST(SaveFile, ExactlyEnoughRoomSaves) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.bin");
    ScopedFullDisk disk(10);
    ASSERT_TRUE(SaveBytes(path, "0123456789"));
    EXPECT_EQ(readAll(path), "0123456789");
}

TEST(SaveFile, TheFactoryEndsWithItsScope) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.bin");
    { ScopedFullDisk disk(0); }
    EXPECT_TRUE(SaveBytes(path, "abc"));
    EXPECT_EQ(readAll(path), "abc");
}

TEST(SaveFile, ANewFileThatCannotBeWrittenIsNotCreated) {
    QTemporaryDir dir;
    const QString path = dir.filePath("new.bin");
    ScopedFullDisk disk(3);
    EXPECT_FALSE(SaveBytes(path, "abcdef"));
    EXPECT_FALSE(QFile::exists(path));
}

TEST(SaveFile, AMissingFolderFails) {
    QTemporaryDir dir;
    EXPECT_FALSE(SaveBytes(dir.filePath("no/such/folder/a.bin"), "abc"));
}

// The write is taken into the file's buffer and refused only when it reaches the disk: the case
// QSaveFile::commit() alone reports as a success.
TEST(WriteChecked, AWriteRefusedAtFlushFails) {
    QFile full(QStringLiteral("/dev/full"));
    if (!full.open(QIODevice::WriteOnly)) GTEST_SKIP() << "no /dev/full";
    EXPECT_FALSE(WriteChecked(full, bytesContent("small")));
}

TEST(WriteChecked, WritesIntoAnyDevice) {
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(WriteChecked(buffer, bytesContent("abc")));
    EXPECT_EQ(out, "abc");
    QBuffer closed;
    EXPECT_FALSE(WriteChecked(closed, bytesContent("abc")));
}

// A failed save says which file and why, in the system's words, whatever the fault.
TEST(SaveResult, AFailureGivesTheFileAndTheSystemsReason) {
    for (const SaveFault fault : kSaveFaults) {
        SCOPED_TRACE(SaveFaultName(fault));
        QTemporaryDir dir;
        const ScopedSaveFault arranged(fault, dir.path(), QStringLiteral("a.bin"));
        ASSERT_FALSE(arranged.reason().isEmpty()) << "the fault could not be arranged";
        const SaveResult r = SaveBytes(arranged.path(), QByteArray(20000, 'x'));
        EXPECT_FALSE(r);
        EXPECT_EQ(r.path, arranged.path());
        EXPECT_EQ(r.reason, arranged.reason());
        EXPECT_EQ(r.failureLine(), arranged.failureLine());
    }
}

TEST(SaveResult, TheReasonsThatAreNotTheSystems) {
    QTemporaryDir dir;
    const SaveResult saved = SaveBytes(dir.filePath("a.bin"), "abc");
    EXPECT_TRUE(saved);
    EXPECT_TRUE(saved.reason.isEmpty());
    const SaveResult refused = SaveFile(dir.filePath("b.bin"), [](QIODevice&) { return false; });
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.reason, QStringLiteral("os dados do arquivo não puderam ser gerados"));
    EXPECT_FALSE(QFile::exists(dir.filePath("b.bin")));
    // A folder given where a file is expected.
    EXPECT_EQ(SaveBytes(dir.path(), "abc").reason,
              QStringLiteral("Filename refers to a directory"));
    // A file given where a folder is expected.
    EXPECT_EQ(SaveBytes(dir.filePath("a.bin/c.bin"), "abc").reason, qt_error_string(ENOTDIR));
    const SaveResult failed = SaveFailed(dir.filePath("x.pdf"), {});
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.reason, QStringLiteral("erro desconhecido"));
}

// The line names the file as the user would find it: absolute, without "." or "..", in the
// system's separators.
TEST(SaveResult, TheFailureLineNamesTheFileAbsolutely) {
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const SaveResult r = SaveBytes(QStringLiteral("./falta/../falta/a.bin"), "abc");
    QDir::setCurrent(before);
    EXPECT_EQ(r.path, QStringLiteral("./falta/../falta/a.bin"));
    EXPECT_EQ(r.failureLine(),
              QDir(dir.path()).canonicalPath() + QStringLiteral("/falta/a.bin: ") + r.reason);
}

TEST(SaveResult, TheLineGoesBelowTheMessage) {
    const SaveResult r =
        SaveFailed(QStringLiteral("/pasta/a.pvt"), QStringLiteral("Permission denied"));
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"ERRO 3\nProblemas para salvar o arquivo!",
         "ERRO 3\nProblemas para salvar o arquivo!\n/pasta/a.pvt: Permission denied"},
        // A text written to be followed by the file's name takes the line as it stands.
        {"ERRO 1\n Problemas ao abrir o arquivo\n",
         "ERRO 1\n Problemas ao abrir o arquivo\n/pasta/a.pvt: Permission denied"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithSaveFailure(QString::fromUtf8(c.message), r), QString::fromUtf8(c.shown));
}

TEST(WriteChecked, SaysWhyTheDeviceRefused) {
    QFile full(QStringLiteral("/dev/full"));
    if (!full.open(QIODevice::WriteOnly)) GTEST_SKIP() << "no /dev/full";
    const SaveResult r = WriteChecked(full, bytesContent("small"));
    EXPECT_EQ(r.path, QStringLiteral("/dev/full"));
    EXPECT_EQ(r.reason, qt_error_string(ENOSPC));
    QBuffer closed;
    EXPECT_EQ(WriteChecked(closed, bytesContent("abc")).reason,
              QStringLiteral("o arquivo não está aberto para gravação"));
}

}  // namespace

// Two files staged: nothing of either is in place before its commit, a dropped one leaves no
// temporary file, and a full disk fails at prepare() with the previous file untouched.
TEST(StagedSave, NothingIsInPlaceBeforeTheCommit) {
    QTemporaryDir dir;
    const QString a = dir.filePath("a.bin"), b = dir.filePath("b.bin");
    writePlain(a, "previous a");
    writePlain(b, "previous b");
    {
        StagedSave first(a), second(b);
        ASSERT_TRUE(first.prepare(bytesContent("new a")));
        ASSERT_TRUE(second.prepare(bytesContent("new b")));
        EXPECT_TRUE(first.prepared());
        EXPECT_EQ(readAll(a), "previous a");
        EXPECT_EQ(readAll(b), "previous b");
        ASSERT_TRUE(first.commit());
        EXPECT_FALSE(first.commit()) << "committed once";
        EXPECT_EQ(readAll(a), "new a");
        EXPECT_EQ(readAll(b), "previous b");
    }  // the second is dropped uncommitted
    EXPECT_EQ(readAll(b), "previous b");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"a.bin", "b.bin"}));

    StagedSave cancelled(b);
    ASSERT_TRUE(cancelled.prepare(bytesContent("never")));
    cancelled.cancel();
    EXPECT_FALSE(cancelled.commit());
    EXPECT_EQ(readAll(b), "previous b");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"a.bin", "b.bin"}));

    ScopedFullDisk disk(3);
    StagedSave full(a);
    EXPECT_FALSE(full.prepare(bytesContent("does not fit")));
    EXPECT_FALSE(full.commit());
    EXPECT_EQ(readAll(a), "new a");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"a.bin", "b.bin"}));
}
