#include "rodare/project/library_setup.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSqlQuery>
#include <cstdlib>

#include "common/ptbr.h"
#include "common/testing/full_disk.h"

#include "rodare/project/library_connection.h"
#include "test_library.h"

using namespace rodare;
using rodare::testing::TestLibrary;

namespace {

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int scalar(const QString& file, const QString& sql, std::initializer_list<QVariant> values = {}) {
    LibraryConnection c(file);
    return c.scalar(sql, values).toInt();
}

// Two user materials (and one library entry that must not travel) in an old library.
void addUserMaterials(const QString& file) {
    LibraryConnection c(file);
    ASSERT_TRUE(c.isOpen());
    const char* statements[] = {
        "INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (500, 5152, 'BGS "
        "d''Oeste', 257, 100)",
        "INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (500, 11296, '18,0000'), (500, 11520, "
        "'310,0000')",
        "INSERT INTO MODELOS (COD, MODELO, iPAR, sPAR) VALUES (500, 1, 12100, '10243'), (500, 1, "
        "11553, '0,070')",
        "INSERT INTO PROPRIEDADES (COD, TIPO, iPAR, sPAR) VALUES (500, 1, 11265, '2,210'), (500, "
        "2, 11267, '95')",
        "INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (501, 5120, 'CA da "
        "usina', 260, 100)",
        "INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (501, 11520, '7100,0000')",
        "INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (502, 5120, 'antigo da "
        "base', 257, 10)",
    };
    for (const char* sql : statements) ASSERT_TRUE(c.run(QString::fromUtf8(sql))) << sql;
}

void setVersion(const QString& file, int level) {
    LibraryConnection c(file);
    ASSERT_TRUE(c.run(QStringLiteral("UPDATE MATERIAIS SET NIVEL=? WHERE FAMILIA=5000"), {level}));
}

// Dated an hour back, as a file an earlier run left.
bool makeOlder(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadWrite) &&
           f.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                         QFileDevice::FileModificationTime);
}

void writeOlderFile(const QString& file, const QByteArray& bytes) {
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    ASSERT_TRUE(makeOlder(file));
}

}  // namespace

TEST(rodare_project_CheckLibraryAtStart, FirstStartCopiesTheMasterWithoutMigrating) {
    TestLibrary lib(false);
    ScriptedPrompter prompter;
    ASSERT_EQ(CheckLibraryAtStart(lib.paths, prompter), LibraryStatus::Ok);
    EXPECT_EQ(contents(lib.paths.workingFile), contents(lib.paths.masterFile));
    EXPECT_FALSE(QFile::exists(lib.paths.backupFile));
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_TRUE(QFile::permissions(lib.paths.workingFile) & QFileDevice::WriteOwner);
}

TEST(rodare_project_CheckLibraryAtStart, CurrentVersionIsKept) {
    TestLibrary lib;
    addUserMaterials(lib.paths.workingFile);
    const QByteArray before = contents(lib.paths.workingFile);
    ScriptedPrompter prompter;
    ASSERT_EQ(CheckLibraryAtStart(lib.paths, prompter), LibraryStatus::Ok);
    EXPECT_EQ(contents(lib.paths.workingFile), before);
    EXPECT_FALSE(QFile::exists(lib.paths.backupFile));
    EXPECT_TRUE(prompter.shown.empty());
}

TEST(rodare_project_CheckLibraryAtStart, OldVersionIsUpgradedAndUserMaterialsRenumbered) {
    TestLibrary lib;
    addUserMaterials(lib.paths.workingFile);
    setVersion(lib.paths.workingFile, 1021);
    const QByteArray old = contents(lib.paths.workingFile);
    const int masterMax =
        scalar(lib.paths.masterFile, QStringLiteral("SELECT MAX(COD) FROM MATERIAIS"));

    ScriptedPrompter prompter;
    ASSERT_EQ(CheckLibraryAtStart(lib.paths, prompter), LibraryStatus::Ok);
    EXPECT_EQ(contents(lib.paths.backupFile), old);
    const QString& w = lib.paths.workingFile;
    EXPECT_EQ(MaterialsLibrary(w, prompter).version(), 1100);
    EXPECT_EQ(scalar(w, QStringLiteral("SELECT COUNT(*) FROM MATERIAIS WHERE SISTEMA=100")), 2);
    EXPECT_EQ(scalar(w, QStringLiteral("SELECT COUNT(*) FROM MATERIAIS WHERE COD>=500")), 0);
    EXPECT_EQ(
        scalar(w, QStringLiteral("SELECT COUNT(*) FROM MATERIAIS WHERE NOME='antigo da base'")), 0);

    const int first = masterMax + 1, second = masterMax + 2;
    LibraryConnection c(w);
    QSqlQuery q(c.database());
    ASSERT_TRUE(
        c.exec(q, QStringLiteral("SELECT FAMILIA, NOME, NIVEL, SISTEMA FROM MATERIAIS WHERE COD=?"),
               {first}));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 5152);
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("BGS d'Oeste"));
    EXPECT_EQ(q.value(2).toInt(), 257);
    EXPECT_EQ(q.value(3).toInt(), 100);
    EXPECT_EQ(
        c.scalar(QStringLiteral("SELECT sPAR FROM PARAMETROS WHERE COD=? AND iPAR=11520"), {first})
            .toString(),
        QStringLiteral("310,0000"));
    EXPECT_EQ(
        c.scalar(QStringLiteral("SELECT sPAR FROM MODELOS WHERE COD=? AND MODELO=1 AND iPAR=11553"),
                 {first})
            .toString(),
        QStringLiteral("0,070"));
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT TIPO FROM PROPRIEDADES WHERE COD=? AND iPAR=11267"),
                       {first})
                  .toInt(),
              2);
    EXPECT_EQ(
        c.scalar(QStringLiteral("SELECT NOME FROM MATERIAIS WHERE COD=?"), {second}).toString(),
        QStringLiteral("CA da usina"));
    EXPECT_EQ(
        c.scalar(QStringLiteral("SELECT sPAR FROM PARAMETROS WHERE COD=?"), {second}).toString(),
        QStringLiteral("7100,0000"));
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT NIVEL FROM MATERIAIS WHERE COD=?"), {second}).toInt(),
              260);

    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text,
              QStringLiteral(
                  "A base de dados foi atualizada. 2 materiais foram importados com sucesso da "
                  "base de dados antiga para a base de dados nova."));
    EXPECT_EQ(prompter.shown[0].caption, QStringLiteral("AVISO"));
    EXPECT_EQ(prompter.shown[0].icon, Prompter::Icon::Information);
}

TEST(rodare_project_CheckLibraryAtStart, UpgradeWithoutUserMaterialsSaysNothing) {
    TestLibrary lib;
    setVersion(lib.paths.workingFile, 1021);
    writeOlderFile(lib.paths.backupFile, "velho");  // an older backup nobody can read
    ScriptedPrompter prompter;
    ASSERT_EQ(CheckLibraryAtStart(lib.paths, prompter), LibraryStatus::Ok);
    EXPECT_TRUE(prompter.shown.empty()) << prompter.texts().join(u'\n').toStdString();
    EXPECT_EQ(MaterialsLibrary(lib.paths.backupFile, prompter).version(), 1021);
    // Unreadable, so nobody can tell it held nothing: set aside, not deleted.
    EXPECT_EQ(contents(QDir(lib.paths.folder).filePath("Rodare-1.bak")), "velho");
}

TEST(rodare_project_CheckLibraryAtStart, MissingMasterIsFatalAndKeepsTheLibrary) {
    const QString text = QStringLiteral(
        "Não foi encontrado o arquivo de recuperação da base de dados. Reinstale o programa!");
    {
        TestLibrary lib(false);
        lib.paths.masterFile = lib.dir.filePath(QStringLiteral("rodare.md_"));
        ScriptedPrompter prompter;
        EXPECT_EQ(CheckLibraryAtStart(lib.paths, prompter), LibraryStatus::Fatal);
        EXPECT_FALSE(QFile::exists(lib.paths.workingFile));
        ASSERT_EQ(prompter.shown.size(), 1u);
        EXPECT_EQ(prompter.shown[0].text, text);
        EXPECT_EQ(prompter.shown[0].icon, Prompter::Icon::Error);
        EXPECT_EQ(prompter.shown[0].caption, QStringLiteral("AVISO"));
    }
    {
        TestLibrary lib;
        setVersion(lib.paths.workingFile, 1021);
        const QByteArray before = contents(lib.paths.workingFile);
        lib.paths.masterFile = lib.dir.filePath(QStringLiteral("rodare.md_"));
        ScriptedPrompter prompter;
        EXPECT_EQ(CheckLibraryAtStart(lib.paths, prompter), LibraryStatus::Fatal);
        EXPECT_EQ(contents(lib.paths.workingFile), before);
        EXPECT_EQ(prompter.texts(), QStringList{text});
    }
}

namespace {

// What a library may suffer, each with the line that tells the user what is wrong.
struct Damage {
    const char* name;
    void (*damage)(const QString& file);
    const char* problem;
};

void runOnLibrary(const QString& file, const char* sql) {
    LibraryConnection c(file);
    ASSERT_TRUE(c.run(QString::fromUtf8(sql))) << sql;
}

const Damage kDamages[] = {
    {"not a library",
     [](const QString& file) {
         QFile f(file);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write(QByteArray(4096, 'x'));
     },
     "O arquivo não é uma base de dados."},
    {"1000 bytes of a page overwritten",
     [](const QString& file) {
         QFile f(file);
         ASSERT_TRUE(f.open(QIODevice::ReadWrite));
         // The page size is the big-endian 16-bit value at offset 16 of the header.
         const QByteArray head = f.read(18);
         const int page = (uchar(head[16]) << 8) | uchar(head[17]);
         ASSERT_GT(f.size(), 3 * page);
         f.seek(2 * page);
         f.write(QByteArray(1000, '\x55'));
     },
     "A verificação do arquivo encontrou páginas danificadas."},
    {"0 bytes",
     [](const QString& file) {
         QFile f(file);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
     },
     "O arquivo está vazio (0 bytes)."},
    {"a missing table", [](const QString& file) { runOnLibrary(file, "DROP TABLE PROPRIEDADES"); },
     "Falta a tabela PROPRIEDADES."},
    {"a missing column",
     [](const QString& file) { runOnLibrary(file, "ALTER TABLE MODELOS DROP COLUMN sPAR"); },
     "Falta a coluna sPAR da tabela MODELOS."},
    {"FAMILIA = 'abc'",
     [](const QString& file) {
         runOnLibrary(file, "UPDATE MATERIAIS SET FAMILIA='abc' WHERE COD=95");
     },
     "A coluna FAMILIA da tabela MATERIAIS tem um valor de tipo errado: 'abc' (COD 95)."},
    {"a blob for a parameter's text",
     [](const QString& file) {
         runOnLibrary(file, "UPDATE PARAMETROS SET sPAR=x'0102' WHERE COD=121 AND iPAR=11520");
     },
     "A coluna sPAR da tabela PARAMETROS tem um valor de tipo errado: X'0102' (COD 121)."},
};

}  // namespace

// Each damage is found at the start and offered alike: the user may set the damaged file aside
// and take the master, or end the program with the file as it was.
TEST(rodare_project_CheckLibraryAtStart, ADamagedLibraryIsSetAsideOnlyWhenTheUserAgrees) {
    for (const Damage& c : kDamages) {
        SCOPED_TRACE(c.name);
        for (const Prompter::Answer answer : {Prompter::Answer::No, Prompter::Answer::Yes}) {
            TestLibrary lib;
            c.damage(lib.paths.workingFile);
            const QByteArray damaged = contents(lib.paths.workingFile);
            const QString aside = QDir(lib.paths.folder).filePath("Rodare-danificada-1.mdb");
            ScriptedPrompter prompter;
            prompter.answers = {answer};
            const LibraryStatus status = CheckLibraryAtStart(lib.paths, prompter);
            ASSERT_FALSE(prompter.shown.empty());
            EXPECT_EQ(prompter.shown[0].text.toStdString(),
                      QString::fromUtf8(
                          "A base de dados de materiais está danificada!\r\n%1\r\n%2\r\nDeseja "
                          "recuperar a base de dados original? O arquivo danificado será guardado "
                          "como %3; os materiais salvos pelo usuário não estarão na base "
                          "recuperada.")
                          .arg(QDir::toNativeSeparators(lib.paths.workingFile),
                               QString::fromUtf8(c.problem), QDir::toNativeSeparators(aside))
                          .toStdString());
            EXPECT_EQ(prompter.shown[0].buttons, Prompter::Buttons::YesNo);
            if (answer == Prompter::Answer::No) {
                EXPECT_EQ(status, LibraryStatus::Fatal);
                EXPECT_EQ(contents(lib.paths.workingFile), damaged);
                EXPECT_EQ(QDir(lib.paths.folder).entryList(QDir::Files), QStringList{"Rodare.mdb"});
            } else {
                EXPECT_EQ(status, LibraryStatus::Ok);
                EXPECT_EQ(contents(aside), damaged);
                EXPECT_EQ(contents(lib.paths.workingFile), contents(lib.paths.masterFile));
                EXPECT_EQ(prompter.shown.size(), 1u);
            }
            EXPECT_FALSE(QFile::exists(lib.paths.backupFile));
        }
    }
}

// Without anyone to answer (batch mode), the offer becomes its explanation and nothing is set
// aside.
TEST(rodare_project_CheckLibraryAtStart, WithNobodyToAnswerADamagedLibraryIsOnlyExplained) {
    for (const Damage& c : kDamages) {
        SCOPED_TRACE(c.name);
        TestLibrary lib;
        c.damage(lib.paths.workingFile);
        const QByteArray damaged = contents(lib.paths.workingFile);
        ScriptedPrompter prompter;
        EXPECT_EQ(CheckLibraryAtStart(lib.paths, prompter, LibraryOffers::Explain),
                  LibraryStatus::Fatal);
        ASSERT_EQ(prompter.shown.size(), 1u);
        EXPECT_EQ(
            prompter.shown[0].text.toStdString(),
            QString::fromUtf8(
                "A base de dados de materiais está danificada!\r\n%1\r\n%2\r\nCom "
                "--restaurar-biblioteca, o arquivo danificado será guardado como %3 e a base de "
                "dados original será copiada em seu lugar; os materiais salvos pelo usuário não "
                "estarão na base recuperada.")
                .arg(QDir::toNativeSeparators(lib.paths.workingFile), QString::fromUtf8(c.problem),
                     QDir::toNativeSeparators(
                         QDir(lib.paths.folder).filePath("Rodare-danificada-1.mdb")))
                .toStdString());
        EXPECT_EQ(prompter.shown[0].buttons, Prompter::Buttons::Ok);
        EXPECT_EQ(prompter.shown[0].icon, Prompter::Icon::Error);
        EXPECT_EQ(contents(lib.paths.workingFile), damaged);
        EXPECT_EQ(QDir(lib.paths.folder).entryList(QDir::Files), QStringList{"Rodare.mdb"});
    }
}

namespace {
const QString kInUse = QString::fromUtf8(
    "A base de dados de materiais está sendo utilizada por outro programa!\r\nFeche o outro "
    "programa e abra o Rodare novamente.\r\n");

// Another program's hold lasts for the whole wait: what is waited for never comes.
ConnectionSettings shortWait() {
    ConnectionSettings s;
    s.busyTimeoutMs = 50;
    return s;
}
}  // namespace

TEST(rodare_project_CheckLibraryAtStart, ALibraryLockedByAnotherProgramIsNamedAsInUse) {
    TestLibrary lib;
    const QByteArray before = contents(lib.paths.workingFile);
    LibraryConnection other(lib.paths.workingFile);
    ASSERT_TRUE(other.run(QStringLiteral("BEGIN EXCLUSIVE")));
    ScriptedPrompter prompter;
    EXPECT_EQ(CheckLibraryAtStart(lib.paths, prompter, LibraryOffers::Ask, shortWait()),
              LibraryStatus::Fatal);
    EXPECT_EQ(prompter.texts(),
              QStringList{kInUse + QDir::toNativeSeparators(lib.paths.workingFile)});
    other.run(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(contents(lib.paths.workingFile), before);
}

// Another Rodare checking, upgrading or restoring the library holds the folder's lock file: the
// start waits for it, and one kept past the wait is named as in use, with nothing touched. The
// menu's restore does the same.
TEST(rodare_project_CheckLibraryAtStart, TheFoldersLockKeptByAnotherProgramIsNamedAsInUse) {
    TestLibrary lib;
    setVersion(lib.paths.workingFile, 1021);
    const QByteArray before = contents(lib.paths.workingFile);
    QLockFile other(QDir(lib.paths.folder).filePath(QStringLiteral("Rodare.lock")));
    ASSERT_TRUE(other.tryLock(0));
    const QString inUse = kInUse + QDir::toNativeSeparators(lib.paths.workingFile);
    {
        ScriptedPrompter prompter;
        EXPECT_EQ(CheckLibraryAtStart(lib.paths, prompter, LibraryOffers::Ask, shortWait()),
                  LibraryStatus::Fatal);
        EXPECT_EQ(prompter.texts(), QStringList{inUse});
        ScriptedPrompter restore;
        restore.answers = {Prompter::Answer::Yes};
        EXPECT_EQ(RestoreLibrary(lib.paths, restore, shortWait()), RestoreOutcome::InUse);
        ASSERT_EQ(restore.shown.size(), 2u);
        EXPECT_EQ(restore.shown[1].text, inUse);
    }
    EXPECT_EQ(contents(lib.paths.workingFile), before);
    EXPECT_EQ(QDir(lib.paths.folder).entryList(QDir::Files),
              (QStringList{"Rodare.lock", "Rodare.mdb"}));

    // Released, the next start upgrades and leaves no lock file behind.
    other.unlock();
    ScriptedPrompter prompter;
    EXPECT_EQ(CheckLibraryAtStart(lib.paths, prompter, LibraryOffers::Ask, shortWait()),
              LibraryStatus::Ok);
    EXPECT_EQ(MaterialsLibrary(lib.paths.workingFile, prompter).version(), 1100);
    EXPECT_EQ(QDir(lib.paths.folder).entryList(QDir::Files),
              (QStringList{"Rodare.bak", "Rodare.mdb"}));
}

// A program that ended while it held the lock (killed, or a power cut) does not lock the library
// out: its lock file names a process that is gone, and the next start takes it over.
TEST(rodare_project_CheckLibraryAtStart, ALockLeftByAProgramThatEndedIsTakenOver) {
    TestLibrary lib;
    setVersion(lib.paths.workingFile, 1021);
    const QString lockFile = QDir(lib.paths.folder).filePath(QStringLiteral("Rodare.lock"));
    // The child process takes the lock and ends without releasing it.
    EXPECT_EXIT(
        {
            QLockFile lock(lockFile);
            if (!lock.tryLock(0)) std::_Exit(1);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    ASSERT_TRUE(QFile::exists(lockFile));
    ScriptedPrompter prompter;
    EXPECT_EQ(CheckLibraryAtStart(lib.paths, prompter, LibraryOffers::Ask, shortWait()),
              LibraryStatus::Ok);
    EXPECT_TRUE(prompter.shown.empty()) << prompter.texts().join(u'\n').toStdString();
    EXPECT_EQ(MaterialsLibrary(lib.paths.workingFile, prompter).version(), 1100);
    EXPECT_FALSE(QFile::exists(lockFile));
}

// A question is asked under the lock (its answer decides what is done there); a message that
// only informs waits until the lock is free, so a user reading it keeps no other Rodare waiting.
TEST(rodare_project_CheckLibraryAtStart, OnlyQuestionsAreAskedUnderTheLock) {
    struct LockWatcher : ScriptedPrompter {
        QString lockFile;
        std::vector<bool> heldWhenShown;
        Answer message(const QString& text, Icon icon, Buttons buttons,
                       const QString& caption) override {
            QLockFile probe(lockFile);
            const bool free = probe.tryLock(0);
            heldWhenShown.push_back(!free);
            return ScriptedPrompter::message(text, icon, buttons, caption);
        }
    };
    TestLibrary lib;
    addUserMaterials(lib.paths.workingFile);
    setVersion(lib.paths.workingFile, 1021);
    ASSERT_TRUE(QFile::rename(lib.paths.workingFile, lib.paths.backupFile));
    LockWatcher prompter;
    prompter.lockFile = QDir(lib.paths.folder).filePath(QStringLiteral("Rodare.lock"));
    prompter.answers = {Prompter::Answer::Yes};
    ASSERT_EQ(CheckLibraryAtStart(lib.paths, prompter), LibraryStatus::Ok);
    ASSERT_EQ(prompter.shown.size(), 2u);  // the ".bak" offered back, then the upgrade's count
    EXPECT_EQ(prompter.shown[0].buttons, Prompter::Buttons::YesNo);
    EXPECT_TRUE(
        prompter.shown[1].text.startsWith(QStringLiteral("A base de dados foi atualizada")));
    EXPECT_EQ(prompter.heldWhenShown, (std::vector<bool>{true, false}));
}

// The upgrade meets a full disk: the library stays as it was, nothing is moved to the ".bak",
// and the next start with room upgrades it with every user material.
TEST(rodare_project_CheckLibraryAtStart, AnUpgradeOnAFullDiskLeavesTheLibraryAsItWas) {
    TestLibrary lib;
    addUserMaterials(lib.paths.workingFile);
    setVersion(lib.paths.workingFile, 1021);
    const QByteArray before = contents(lib.paths.workingFile);
    for (const qint64 room : {qint64(0), qint64(50000)}) {
        SCOPED_TRACE(room);
        ScriptedPrompter prompter;
        ScopedFullDisk disk(room);
        EXPECT_EQ(CheckLibraryAtStart(lib.paths, prompter), LibraryStatus::Fatal);
        EXPECT_EQ(
            prompter.texts(),
            QStringList{QStringLiteral("Não foi possível abrir a base de dados de materiais!\r\n") +
                        lib.paths.workingFile});
        EXPECT_EQ(contents(lib.paths.workingFile), before);
        EXPECT_EQ(QDir(lib.paths.folder).entryList(QDir::Files), QStringList{"Rodare.mdb"});
    }
    ScriptedPrompter prompter;
    ASSERT_EQ(CheckLibraryAtStart(lib.paths, prompter), LibraryStatus::Ok);
    EXPECT_EQ(prompter.texts(),
              QStringList{QString::fromUtf8(
                  "A base de dados foi atualizada. 2 materiais foram importados com sucesso da "
                  "base de dados antiga para a base de dados nova.")});
    EXPECT_EQ(contents(lib.paths.backupFile), before);
    EXPECT_EQ(scalar(lib.paths.workingFile,
                     QStringLiteral("SELECT COUNT(*) FROM MATERIAIS WHERE SISTEMA=100")),
              2);
}

// What an upgrade stopped between its two renames leaves: the ".bak" and no library. The start
// offers the ".bak" back, and taking it upgrades it again with its user materials.
TEST(rodare_project_CheckLibraryAtStart, ABackupNewerThanTheLibraryIsOfferedBack) {
    for (const Prompter::Answer answer : {Prompter::Answer::Yes, Prompter::Answer::No}) {
        TestLibrary lib;
        addUserMaterials(lib.paths.workingFile);
        setVersion(lib.paths.workingFile, 1021);
        const QByteArray old = contents(lib.paths.workingFile);
        ASSERT_TRUE(QFile::rename(lib.paths.workingFile, lib.paths.backupFile));
        ScriptedPrompter prompter;
        prompter.answers = {answer};
        ASSERT_EQ(CheckLibraryAtStart(lib.paths, prompter), LibraryStatus::Ok);
        ASSERT_FALSE(prompter.shown.empty());
        EXPECT_EQ(
            prompter.shown[0].text,
            QString::fromUtf8("Foi encontrada uma cópia da base de dados de materiais mais recente "
                              "que a base em uso:\r\n%1\r\nA última atualização da base de dados "
                              "pode não ter terminado. Deseja recuperar essa cópia?")
                .arg(QDir::toNativeSeparators(lib.paths.backupFile)));
        EXPECT_EQ(MaterialsLibrary(lib.paths.workingFile, prompter).version(), 1100);
        const int users =
            scalar(lib.paths.workingFile,
                   QStringLiteral("SELECT COUNT(*) FROM MATERIAIS WHERE SISTEMA=100"));
        EXPECT_EQ(users, answer == Prompter::Answer::Yes ? 2 : 0);
        // Taken back or not, the old library's file is still there.
        EXPECT_EQ(contents(lib.paths.backupFile), old);
    }
}

// A ".bak" holding user materials that the library lacks is never the one an upgrade replaces.
TEST(rodare_project_CheckLibraryAtStart, ABackupWithMaterialsTheLibraryLacksIsKept) {
    TestLibrary lib;
    setVersion(lib.paths.workingFile, 1021);
    ASSERT_TRUE(QFile::copy(lib.paths.masterFile, lib.paths.backupFile));
    QFile::setPermissions(lib.paths.backupFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    addUserMaterials(lib.paths.backupFile);
    const QByteArray backup = contents(lib.paths.backupFile);
    ASSERT_TRUE(makeOlder(lib.paths.backupFile));
    ScriptedPrompter prompter;
    ASSERT_EQ(CheckLibraryAtStart(lib.paths, prompter), LibraryStatus::Ok);
    EXPECT_TRUE(prompter.shown.empty()) << prompter.texts().join(u'\n').toStdString();
    EXPECT_EQ(contents(QDir(lib.paths.folder).filePath("Rodare-1.bak")), backup);
    EXPECT_EQ(MaterialsLibrary(lib.paths.backupFile, prompter).version(), 1021);
}

TEST(rodare_project_RestoreLibrary, AnswerDecides) {
    TestLibrary lib;
    addUserMaterials(lib.paths.workingFile);
    const QByteArray modified = contents(lib.paths.workingFile);
    ScriptedPrompter prompter;
    prompter.answers = {Prompter::Answer::No};
    EXPECT_EQ(RestoreLibrary(lib.paths, prompter), RestoreOutcome::Declined);
    EXPECT_EQ(contents(lib.paths.workingFile), modified);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(
        prompter.shown[0].text,
        QStringLiteral(
            "Esta ação irá restaurar a base de dados para a base original.\nTodos os dados dos "
            "Materiais salvos pelo usuário e o projeto aberto serão apagados e não poderão ser "
            "recuperados!\nContinuar assim mesmo?"));
    EXPECT_EQ(prompter.shown[0].buttons, Prompter::Buttons::YesNo);
    EXPECT_EQ(prompter.shown[0].icon, Prompter::Icon::Warning);

    prompter.answers = {Prompter::Answer::Yes};
    EXPECT_EQ(RestoreLibrary(lib.paths, prompter), RestoreOutcome::Restored);
    EXPECT_EQ(contents(lib.paths.workingFile), contents(lib.paths.masterFile));

    addUserMaterials(lib.paths.workingFile);
    const QByteArray again = contents(lib.paths.workingFile);
    lib.paths.masterFile = lib.dir.filePath(QStringLiteral("nao_existe.md_"));
    prompter.shown.clear();
    prompter.answers = {Prompter::Answer::Yes};
    EXPECT_EQ(RestoreLibrary(lib.paths, prompter), RestoreOutcome::MasterMissing);
    EXPECT_EQ(contents(lib.paths.workingFile), again);
    ASSERT_EQ(prompter.shown.size(), 2u);
    EXPECT_EQ(prompter.shown[1].icon, Prompter::Icon::Error);
}
