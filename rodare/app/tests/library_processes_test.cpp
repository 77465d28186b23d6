// The materials library as real rodare processes meet it: several started together on one
// user's library, as when the program is opened twice or batch jobs run side by side.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "common/prompter.h"
#include "rodare/project/library_connection.h"
#include "rodare/project/new_project.h"
#include "rodare/project/project_file.h"

using namespace rodare;

namespace {

// How one finished process ended. A crash is kept apart from the exit code because QProcess gives
// a meaningful code only after a normal exit; the tests check both.
struct ProgramRun {
    int exitCode = -1;
    bool crashed = false;
    QString err;
};

// An unreadable or absent file gives empty bytes, the same as an empty file, so a test that must
// tell them apart also checks the size or the existence.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A home folder of its own: the program finds the library in its data folder, as a user's.
class UserHome {
  public:
    // The system environment is copied first so that the child keeps what it needs to start, such
    // as its library paths; then the folders a program derives from it are turned into the
    // temporary directory. Nothing of the developer's own library is reached, and two UserHome
    // objects share nothing.
    UserHome() {
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("HOME"), m_dir.path());
        m_env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("dados")));
        m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        m_env.insert(QStringLiteral("TMPDIR"), m_dir.path());
    }
    // Must agree with XDG_DATA_HOME in the constructor: "dados" is the data folder given to the
    // child, and the rest is where the program looks below it.
    QString folder() const { return m_dir.filePath(QStringLiteral("dados/TRIVEL/Rodare")); }
    QString library() const { return folder() + QStringLiteral("/Rodare.mdb"); }
    QString file(const QString& name) const { return m_dir.filePath(name); }

    // The master as the working library.
    void installMaster() const {
        // The ASSERT macros return from this helper only, not from the calling test; a failure
        // here is recorded, and the caller runs on.
        ASSERT_TRUE(QDir().mkpath(folder()));
        // QFile::copy does not overwrite, so this fails when a library is already in place. A test
        // that installs the master a second time has to move the first library away before.
        ASSERT_TRUE(QFile::copy(QStringLiteral(RODARE_MASTER_FILE), library()));
        // QFile::copy carries the source's permissions over, so a read-only master would give a
        // library that the programs cannot upgrade or add to.
        ASSERT_TRUE(
            QFile::setPermissions(library(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }

    // One process per argument list, all started before any is waited for.
    std::vector<ProgramRun> runTogether(const std::vector<QStringList>& argumentLists) const {
        // QProcess can be neither copied nor moved, hence the pointers. The vector also keeps each
        // process alive until its output has been read.
        std::vector<std::unique_ptr<QProcess>> processes;
        for (const QStringList& args : argumentLists) {
            auto p = std::make_unique<QProcess>();
            p->setProcessEnvironment(m_env);
            // start() returns without waiting for the program to end, which is what lets the
            // processes overlap. Waiting inside this loop would run them one after another and
            // test no contention.
            p->start(QStringLiteral(RODARE_EXECUTABLE), args);
            processes.push_back(std::move(p));
        }
        std::vector<ProgramRun> runs;
        // Waiting in starting order keeps runs[i] the result of argumentLists[i], whichever
        // process ends first. The wait has no time limit, so a process that hangs also hangs the
        // test; one that could not start makes waitForFinished return false. Only standard error
        // is kept.
        for (auto& p : processes) {
            EXPECT_TRUE(p->waitForFinished(-1));
            runs.push_back({p->exitCode(), p->exitStatus() != QProcess::NormalExit,
                            QString::fromUtf8(p->readAllStandardError())});
        }
        return runs;
    }
    // A run on its own is the group of one, so single and simultaneous runs get the same
    // environment and the same checks.
    ProgramRun run(const QStringList& args) const { return runTogether({args}).front(); }

  private:
    QTemporaryDir m_dir;
    QProcessEnvironment m_env;
};

// The defaulted comparison lets whole vectors be compared with EXPECT_EQ, so a lost, doubled or
// renamed material shows up as a difference in one check.
struct UserMaterial {
    int family;
    QString name;
    bool operator==(const UserMaterial&) const = default;
};

// Lets GoogleTest print the materials of a failed comparison as text instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const UserMaterial& m) {
    return os << m.family << " " << m.name.toStdString();
}

// The user materials of a library, by name.
std::vector<UserMaterial> userMaterials(const QString& file) {
    // SISTEMA 100 marks the user's materials. A failed query returns an empty list, just like a
    // library without any, so callers compare with a list that is not empty. The order by NOME
    // makes the result independent of which process inserted first.
    LibraryConnection c(file);
    std::vector<UserMaterial> found;
    QSqlQuery q(c.database());
    if (!c.exec(q, QStringLiteral("SELECT FAMILIA, NOME FROM MATERIAIS WHERE SISTEMA=100 "
                                  "ORDER BY NOME")))
        return found;
    while (q.next()) found.push_back({q.value(0).toInt(), q.value(1).toString()});
    return found;
}

// An older library (version 1021) holding two materials of the user.
void makeOldLibraryWithUserMaterials(const QString& file) {
    LibraryConnection c(file);
    ASSERT_TRUE(c.isOpen());
    // Each material gets its parameters under its own COD, 600 or 601. The doubled quote in
    // d''Oeste is SQL's escape, so the stored name has one quote; an upgrade that pasted names
    // into its SQL unescaped would stumble over it. The last statement sets the version that makes
    // the programs see an old library.
    const char* statements[] = {
        "INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (600, 5152, 'BGS da "
        "pedreira Santa Rita', 257, 100)",
        "INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (600, 11296, '15,0000'), (600, 11520, "
        "'280,0000')",
        "INSERT INTO MATERIAIS (COD, FAMILIA, NOME, NIVEL, SISTEMA) VALUES (601, 5120, 'CA da "
        "usina d''Oeste', 257, 100)",
        "INSERT INTO PARAMETROS (COD, iPAR, sPAR) VALUES (601, 11520, '6400,0000')",
        "UPDATE MATERIAIS SET NIVEL=1021 WHERE FAMILIA=5000",
    };
    for (const char* sql : statements) ASSERT_TRUE(c.run(QString::fromUtf8(sql))) << sql;
}

// In the order userMaterials returns them, by name: "BGS" comes before "CA". A material added to
// the old library has to be placed here accordingly.
const std::vector<UserMaterial> kOldUserMaterials = {
    {5152, QStringLiteral("BGS da pedreira Santa Rita")},
    {5120, QStringLiteral("CA da usina d'Oeste")}};

// The whole standard error of a process that upgraded the library, compared for equality. The 2 is
// the number of materials inserted by makeOldLibraryWithUserMaterials and changes with it.
const QString kMigrated = QStringLiteral(
    "A base de dados foi atualizada. 2 materiais foram importados com sucesso da base de dados "
    "antiga para a base de dados nova.\n");

// `count` programs started together on a library that needs an upgrade, `rounds` times: one of
// them upgrades it, the others find it upgraded; the user's materials are in the working
// library every time, and the ".bak" holds the old library.
void upgradeTogether(int rounds, int count) {
    // Whether the processes really collide depends on timing, so the scenario is repeated, each
    // round with a fresh home and a library that is old again.
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(::testing::Message() << count << " programs, round " << round + 1);
        UserHome home;
        home.installMaster();
        makeOldLibraryWithUserMaterials(home.library());
        // Read after the user's materials went in and before any process starts: these are the
        // exact bytes the \".bak\" has to hold at the end.
        const QByteArray old = contents(home.library());
        std::vector<QStringList> args;
        // Each process exports to a file of its own, so the library is the only file of the test
        // they compete for.
        for (int i = 0; i < count; ++i)
            args.push_back({QStringLiteral("--new"), QStringLiteral("--export-kelo"),
                            home.file(QStringLiteral("k%1.pKL").arg(i))});
        const std::vector<ProgramRun> runs = home.runTogether(args);
        // Each process must either report the migration or stay silent. With six processes, one
        // message and five empty outputs pass; two messages would mean that the library was
        // upgraded twice, the second time perhaps over the first.
        int upgraders = 0;
        for (const ProgramRun& r : runs) {
            EXPECT_FALSE(r.crashed);
            EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
            if (r.err == kMigrated)
                ++upgraders;
            else
                EXPECT_EQ(r.err.toStdString(), "");
        }
        EXPECT_EQ(upgraders, 1);
        EXPECT_GT(QFileInfo(home.library()).size(), 0);
        EXPECT_EQ(userMaterials(home.library()), kOldUserMaterials);
        ScriptedPrompter prompter;
        EXPECT_EQ(MaterialsLibrary(home.library(), prompter).version(), LibraryVersion);
        EXPECT_EQ(contents(home.folder() + QStringLiteral("/Rodare.bak")), old);
        // The listing is sorted by name and includes hidden files, so a temporary or lock file
        // left behind by any of the processes fails the check.
        EXPECT_EQ(
            QDir(home.folder()).entryList(QDir::Files | QDir::Hidden).join(u' ').toStdString(),
            "Rodare.bak Rodare.mdb");
        if (::testing::Test::HasFailure()) return;  // one round's story is enough
    }
}

}  // namespace

TEST(rodare_library_processes, TwoProgramsUpgradingTogetherKeepTheUserMaterials) {
    upgradeTogether(20, 2);
}

TEST(rodare_library_processes, SixProgramsUpgradingTogetherKeepTheUserMaterials) {
    upgradeTogether(20, 6);
}

// Batch runs side by side, each opening a project whose user material the library lacks: every
// run adds its material under a COD of its own, with its own nine parameters, and none fails.
TEST(rodare_library_processes, BatchRunsAddingMaterialsTogether) {
    // Keep count below 10: the names are compared in text order, where \"Base da obra 10\" would
    // come before \"Base da obra 2\" and no longer match the order of the expected list.
    const int rounds = 15, count = 6;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round + 1);
        UserHome home;
        home.installMaster();
        std::vector<QStringList> args;
        std::vector<UserMaterial> expected;
        std::vector<QString> projects;
        {
            // The library is opened in a block of its own, so that this process has let go of it
            // before the batch runs start.
            ScriptedPrompter prompter;
            MaterialsLibrary library(home.library(), prompter);
            for (int i = 0; i < count; ++i) {
                Project p;
                ASSERT_EQ(ResetForNewProject(p, ModeNewPavement, library, {}), LibraryStatus::Ok);
                // The changes go through a reference into p, so they must be made before
                // WriteProjectFile. Entry 0 of the properties holds the material's name.
                PavementLayer& base = p.layers[1];
                base.system = SystemUser;
                base.properties.entries[0].value = QStringLiteral("Base da obra %1").arg(i + 1);
                // A different thickness for each project makes mixed-up parameters visible: i = 2
                // gives 12, which must come back as \"12,0000\" under the COD of \"Base da obra
                // 3\".
                base.thickness = 10 + i;
                projects.push_back(home.file(QStringLiteral("obra%1.pvt").arg(i + 1)));
                ASSERT_TRUE(WriteProjectFile(p, projects.back()));
                expected.push_back({base.family, base.name()});
                args.push_back({QStringLiteral("--export-kelo"),
                                home.file(QStringLiteral("obra%1.pKL").arg(i + 1)),
                                projects.back()});
            }
        }
        const std::vector<ProgramRun> runs = home.runTogether(args);
        // runs, expected and projects share the index i, so each message is checked against the
        // material of the project that this very process opened.
        for (int i = 0; i < count; ++i) {
            EXPECT_FALSE(runs[i].crashed);
            EXPECT_EQ(runs[i].exitCode, 0) << runs[i].err.toStdString();
            EXPECT_EQ(runs[i].err.toStdString(),
                      ("Material inserido na Base: \n" + expected[i].name + u'\n').toStdString());
        }
        EXPECT_EQ(userMaterials(home.library()), expected);

        // Each project now names its own material, which holds that project's thickness.
        ScriptedPrompter prompter;
        MaterialsLibrary library(home.library(), prompter);
        LibraryConnection c(home.library());
        for (int i = 0; i < count; ++i) {
            Project p;
            ASSERT_EQ(ReadProjectFile(p, projects[i], library, prompter), ProjectFileStatus::Ok);
            // The batch run has already put the material in the library, so reading the project
            // again must find it there and not add it a second time.
            EXPECT_FALSE(p.materialAddedOnLoad) << i;
            const int cod = p.layers[1].cod();
            EXPECT_EQ(c.scalar(QStringLiteral("SELECT NOME FROM MATERIAIS WHERE COD=?"), {cod})
                          .toString(),
                      expected[i].name);
            // Two runs that took the same COD would leave their parameters together, 18 rows
            // instead of 9, or would have lost some of them.
            EXPECT_EQ(c.scalar(QStringLiteral("SELECT COUNT(*) FROM PARAMETROS WHERE COD=?"), {cod})
                          .toInt(),
                      9);
            EXPECT_EQ(
                c.scalar(QStringLiteral("SELECT sPAR FROM PARAMETROS WHERE COD=? AND iPAR=11296"),
                         {cod})
                    .toString(),
                QStringLiteral("%1,0000").arg(10 + i));
        }
        // Counted after all the projects were read back, so this also shows that the reading above
        // inserted nothing.
        EXPECT_EQ(
            c.scalar(QStringLiteral("SELECT COUNT(*) FROM MATERIAIS WHERE SISTEMA=100")).toInt(),
            count);
        if (::testing::Test::HasFailure()) return;
    }
}

namespace {

// What a batch run writes after a question it answers itself: the question is shown as in the
// window, followed by the answer taken.
const QString kQuestionAnswered = QStringLiteral("\n-> Sim\n");

// Console messages have "\n" for the texts' "\r\n".
QString console(QString text) { return text.replace(QLatin1String("\r\n"), QLatin1String("\n")); }

}  // namespace

// Nobody answers a batch run: on a damaged library it says what is wrong and what
// --restaurar-biblioteca would do, and stops with the library untouched; with the option it does
// what the window does when the user says yes.
TEST(rodare_library_processes, BatchExplainsADamagedLibraryAndRestoresItOnlyWhenAsked) {
    const struct {
        const char* name;
        const char* sql;  // none: the file is emptied
        const char* problem;
    } cases[] = {
        {"0 bytes", nullptr, "O arquivo está vazio (0 bytes)."},
        {"a missing table", "DROP TABLE MODELOS", "Falta a tabela MODELOS."},
        {"FAMILIA = 'abc'", "UPDATE MATERIAIS SET FAMILIA='abc' WHERE COD=11",
         "A coluna FAMILIA da tabela MATERIAIS tem um valor de tipo errado: 'abc' (COD 11)."},
    };
    // Each case has a new home, so no file set aside by an earlier case exists and the expected
    // name always ends in 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserHome home;
        home.installMaster();
        if (c.sql) {
            // The connection lives only in this branch, so it is gone before the damaged bytes are
            // read below.
            LibraryConnection db(home.library());
            ASSERT_TRUE(db.run(QString::fromUtf8(c.sql)));
        } else {
            ASSERT_TRUE(QFile(home.library()).resize(0));
        }
        // The reference for both runs: the first must leave these bytes in place, the second must
        // move them unchanged to the file set aside.
        const QByteArray damaged = contents(home.library());
        const QString kelo = home.file(QStringLiteral("k.pKL"));
        const QString aside = home.folder() + QStringLiteral("/Rodare-danificada-1.mdb");

        const ProgramRun refused = home.run({"--new", "--export-kelo", kelo});
        EXPECT_EQ(refused.exitCode, 1);
        // The three texts are given to a single arg() call, which replaces all the markers at
        // once; a percent sign in a path or in the problem's text is then not taken for a marker.
        EXPECT_EQ(refused.err.toStdString(),
                  console(QString::fromUtf8(
                              "A base de dados de materiais está danificada!\n%1\n%2\nCom "
                              "--restaurar-biblioteca, o arquivo danificado será guardado como %3 "
                              "e a base de dados original será copiada em seu lugar; os materiais "
                              "salvos pelo usuário não estarão na base recuperada.\n")
                              .arg(home.library(), QString::fromUtf8(c.problem), aside))
                      .toStdString());
        EXPECT_EQ(contents(home.library()), damaged);
        EXPECT_EQ(QDir(home.folder()).entryList(QDir::Files), QStringList{"Rodare.mdb"});
        EXPECT_FALSE(QFile::exists(kelo));

        // Runs in the same home on the library the first run left damaged. The export is asked for
        // again to show that the job goes on after the restoration.
        const ProgramRun restored =
            home.run({"--new", "--export-kelo", kelo, "--restaurar-biblioteca"});
        EXPECT_EQ(restored.exitCode, 0) << restored.err.toStdString();
        EXPECT_EQ(restored.err.toStdString(),
                  (QString::fromUtf8(
                       "A base de dados de materiais está danificada!\n%1\n%2\nDeseja recuperar a "
                       "base de dados original? O arquivo danificado será guardado como %3; os "
                       "materiais salvos pelo usuário não estarão na base recuperada.")
                       .arg(home.library(), QString::fromUtf8(c.problem), aside) +
                   kQuestionAnswered)
                      .toStdString());
        EXPECT_EQ(contents(aside), damaged);
        // Equal to the master byte for byte: creating and exporting a new project writes nothing
        // to the restored library.
        EXPECT_EQ(contents(home.library()), contents(QStringLiteral(RODARE_MASTER_FILE)));
        EXPECT_TRUE(QFile::exists(kelo));
    }
}

// An upgrade stopped between its two renames leaves the old library only as the ".bak" (or a
// ".bak" newer than the library). A batch run neither starts afresh from the master, leaving the
// user's materials behind in the ".bak", nor takes the copy back unasked; --restaurar-biblioteca
// alone takes it back and upgrades it.
TEST(rodare_library_processes, BatchTakesBackTheCopyOfAnUnfinishedUpgradeOnlyWhenAsked) {
    for (const bool libraryThere : {false, true}) {
        SCOPED_TRACE(libraryThere ? "beside an older library" : "without a library");
        UserHome home;
        home.installMaster();
        makeOldLibraryWithUserMaterials(home.library());
        const QString backup = home.folder() + QStringLiteral("/Rodare.bak");
        // Moving the old library away gives the state between the two renames, and it frees the
        // name so that installMaster can copy the master again below.
        ASSERT_TRUE(QFile::rename(home.library(), backup));
        const QByteArray old = contents(backup);
        QByteArray fresh;
        if (libraryThere) {
            home.installMaster();
            QFile f(home.library());
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            // The copy counts as an unfinished upgrade only when it is newer than the library.
            // Setting the library back by an hour makes that certain, whatever the resolution of
            // the file times; the file is open for writing because setFileTime needs an open file.
            ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                      QFileDevice::FileModificationTime));
            fresh = contents(home.library());
        }
        const QStringList before = QDir(home.folder()).entryList(QDir::Files);
        const QString aside = home.folder() + QStringLiteral("/Rodare-1.mdb");

        const ProgramRun refused =
            home.run({"--new", "--export-kelo", home.file(QStringLiteral("k.pKL"))});
        EXPECT_EQ(refused.exitCode, 1);
        // Only the case with a library names a file to set aside, so the second text has a single
        // marker.
        const QString explained =
            libraryThere
                ? QString::fromUtf8(
                      "Foi encontrada uma cópia da base de dados de materiais mais recente que a "
                      "base em uso:\n%1\nA última atualização da base de dados pode não ter "
                      "terminado. Com --restaurar-biblioteca, essa cópia será recuperada e a base "
                      "em uso será guardada como %2.\n")
                      .arg(backup, aside)
                : QString::fromUtf8(
                      "Foi encontrada uma cópia da base de dados de materiais, mas não a base em "
                      "uso:\n%1\nA última atualização da base de dados pode não ter terminado. "
                      "Com --restaurar-biblioteca, essa cópia será recuperada.\n")
                      .arg(backup);
        EXPECT_EQ(refused.err.toStdString(), explained.toStdString());
        EXPECT_EQ(QDir(home.folder()).entryList(QDir::Files), before);
        EXPECT_EQ(contents(backup), old);

        // The option is the whole command line here: taking the copy back needs no project and no
        // export.
        const ProgramRun restored = home.run({"--restaurar-biblioteca"});
        EXPECT_EQ(restored.exitCode, 0) << restored.err.toStdString();
        // The migration message follows the answer because the copy taken back is still of version
        // 1021 and is upgraded in the same run.
        EXPECT_EQ(restored.err.toStdString(),
                  (QString::fromUtf8(
                       "Foi encontrada uma cópia da base de dados de materiais mais recente que a "
                       "base em uso:\n%1\nA última atualização da base de dados pode não ter "
                       "terminado. Deseja recuperar essa cópia?")
                       .arg(backup) +
                   kQuestionAnswered + kMigrated)
                      .toStdString());
        EXPECT_EQ(userMaterials(home.library()), kOldUserMaterials);
        // The recovered copy is upgraded in turn, and the \".bak\" must still hold the old library
        // afterwards.
        EXPECT_EQ(contents(backup), old);
        if (libraryThere) {
            EXPECT_EQ(contents(aside), fresh);
        }
    }
}

// On a sound library the option changes nothing; alone it only checks the library. With a
// project but nothing to do with it, the command line is refused as before.
TEST(rodare_library_processes, RestoringASoundLibraryChangesNothing) {
    UserHome home;
    home.installMaster();
    // Taken once and compared after both runs, so neither the check alone nor the job may alter a
    // byte.
    const QByteArray before = contents(home.library());
    const ProgramRun alone = home.run({"--restaurar-biblioteca"});
    EXPECT_EQ(alone.exitCode, 0);
    EXPECT_EQ(alone.err.toStdString(), "");
    const QString kelo = home.file(QStringLiteral("k.pKL"));
    const ProgramRun job = home.run({"--restaurar-biblioteca", "--new", "--export-kelo", kelo});
    EXPECT_EQ(job.exitCode, 0);
    EXPECT_EQ(job.err.toStdString(), "");
    EXPECT_TRUE(QFile::exists(kelo));
    EXPECT_EQ(contents(home.library()), before);
    // No \".bak\" and no file set aside: nothing was restored or upgraded.
    EXPECT_EQ(QDir(home.folder()).entryList(QDir::Files), QStringList{"Rodare.mdb"});

    // The test creates no a.pvt, yet the message expected is about the missing action, so the
    // command line is judged before the project is looked for.
    const ProgramRun refused = home.run({"--restaurar-biblioteca", home.file("a.pvt")});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.startsWith(QStringLiteral("Indique --evaluate ou --design\n")))
        << refused.err.toStdString();
}
