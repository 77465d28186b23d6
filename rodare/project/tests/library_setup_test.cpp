#include "rodare/project/library_setup.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlQuery>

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
    {
        QFile old(lib.paths.backupFile);  // an older backup is replaced
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("velho");
    }
    ScriptedPrompter prompter;
    ASSERT_EQ(CheckLibraryAtStart(lib.paths, prompter), LibraryStatus::Ok);
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(MaterialsLibrary(lib.paths.backupFile, prompter).version(), 1021);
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

TEST(rodare_project_CheckLibraryAtStart, UnreadableLibraryIsFatal) {
    TestLibrary lib(false);
    QDir().mkpath(lib.paths.folder);
    QFile f(lib.paths.workingFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    ScriptedPrompter prompter;
    EXPECT_EQ(CheckLibraryAtStart(lib.paths, prompter), LibraryStatus::Fatal);
    EXPECT_EQ(prompter.shown.size(), 1u);
    EXPECT_FALSE(QFile::exists(lib.paths.backupFile));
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
