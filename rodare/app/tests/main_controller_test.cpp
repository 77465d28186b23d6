#include "rodare/app/main_controller.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "common/testing/full_disk.h"
#include "rodare/analysis/kelo_export.h"
#include "rodare/app/autosave.h"
#include "rodare/project/library_connection.h"
#include "rodare/project/library_setup.h"
#include "rodare/project/new_project.h"
#include "rodare/project/project_file.h"
#include "rodare/project/tests/test_library.h"

using namespace rodare;
using rodare::testing::TestLibrary;

namespace {

QString ProjectData(const char* name) {
    return QStringLiteral(RODARE_PROJECT_TEST_DATA "/") + QLatin1String(name);
}

struct Shell {
    TestLibrary library;
    QTemporaryDir work;
    ScriptedPrompter prompter;
    NullRunMonitor monitor;
    MainController c{prompter, monitor, library.paths};

    Shell() {
        c.setReportPath(work.filePath(QStringLiteral("rodare.htm")));
        c.setHelpPath(work.filePath(QStringLiteral("Ajuda/rodare.htm")));
        c.setSettingsFile(work.filePath(QStringLiteral("settings.ini")));
    }
    QString file(const char* name) const { return work.filePath(QLatin1String(name)); }
    // A started shell whose project has been changed by a page.
    void startChanged() {
        ASSERT_TRUE(c.startUp({}));
        c.projectChanged();
        prompter.shown.clear();
    }
};

}  // namespace

TEST(MainController, StartUpEndsInANewPavementProject) {
    Shell s;
    ASSERT_TRUE(s.c.startUp({}));
    EXPECT_TRUE(s.prompter.shown.empty()) << s.prompter.texts().join(u'\n').toStdString();
    EXPECT_EQ(s.c.project().mode, ModeNewPavement);
    EXPECT_EQ(s.c.project().layerCount, 4);
    EXPECT_TRUE(s.c.untitled());
    EXPECT_FALSE(s.c.modified());
    EXPECT_FALSE(s.c.analysed());
    EXPECT_FALSE(s.c.designed());
    EXPECT_TRUE(s.c.filePath().isEmpty());
    EXPECT_EQ(s.c.currentPage(), PageStructure);
    EXPECT_EQ(s.c.statusIcon(), 1);
    EXPECT_EQ(s.c.statusFileText(), QStringLiteral("Projeto novo"));
    EXPECT_FALSE(s.c.statusIsPath());
    EXPECT_EQ(s.c.statusModeText(), QStringLiteral("NÍVEL <A>"));
    EXPECT_EQ(s.c.results().crackedAreaLimit, 30);
    EXPECT_EQ(s.c.results().rutLimit, 10);
}

TEST(MainController, StartUpOpensAQuotedPathAfterTheNewProject) {
    Shell s;
    const QString copy = s.file("dois layers.pvt");
    ASSERT_TRUE(QFile::copy(ProjectData("two_layers_v1100.pvt"), copy));
    ASSERT_TRUE(s.c.startUp(u'"' + copy + u'"'));
    EXPECT_EQ(s.c.project().layerCount, 2);
    EXPECT_EQ(s.c.filePath(), copy);
    EXPECT_FALSE(s.c.untitled());
    EXPECT_FALSE(s.c.modified());
    EXPECT_TRUE(s.c.statusIsPath());
    EXPECT_EQ(s.c.statusFileText(), copy);
}

TEST(MainController, AMissingMasterLibraryEndsTheProgram) {
    TestLibrary library(false);
    library.paths.masterFile = library.dir.filePath(QStringLiteral("nenhum.md_"));
    ScriptedPrompter prompter;
    NullRunMonitor monitor;
    MainController c(prompter, monitor, library.paths);
    EXPECT_FALSE(c.startUp({}));
    EXPECT_TRUE(c.fatal());
    EXPECT_FALSE(prompter.shown.empty());
}

// A library with a value of the wrong type is damage like any other: the start offers the
// master in its place and ends the program when the user declines.
TEST(MainController, ADamagedLibraryIsOfferedAtStartUp) {
    for (const Prompter::Answer answer : {Prompter::Answer::No, Prompter::Answer::Yes}) {
        Shell s;
        {
            LibraryConnection c(s.library.paths.workingFile);
            ASSERT_TRUE(c.run(QStringLiteral("UPDATE MATERIAIS SET FAMILIA='abc' WHERE COD=95")));
        }
        s.prompter.answers = {answer};
        EXPECT_EQ(s.c.startUp({}), answer == Prompter::Answer::Yes);
        ASSERT_FALSE(s.prompter.shown.empty());
        EXPECT_TRUE(s.prompter.shown[0].text.contains(QStringLiteral(
            "A coluna FAMILIA da tabela MATERIAIS tem um valor de tipo errado: 'abc' (COD 95).")))
            << s.prompter.shown[0].text.toStdString();
        EXPECT_EQ(s.prompter.shown[0].buttons, Prompter::Buttons::YesNo);
        EXPECT_EQ(s.c.fatal(), answer == Prompter::Answer::No);
        if (answer == Prompter::Answer::Yes) {
            EXPECT_EQ(s.c.project().layerCount, 4);
            EXPECT_EQ(s.c.project().layers[1].family, FamilyGranular);  // COD 95 again
        }
    }
}

TEST(MainController, AFileThatCannotBeOpenedLeavesEverythingAsItWas) {
    Shell s;
    ASSERT_TRUE(s.c.startUp({}));
    const Project before = s.c.project();
    EXPECT_FALSE(s.c.openProjectPath(s.file("nao-existe.pvt")));
    ASSERT_EQ(s.prompter.shown.size(), 1u);
    EXPECT_EQ(s.prompter.shown[0].text,
              QStringLiteral("Erro ao abrir o arquivo!\nO arquivo pode estar sendo utilizado por "
                             "outro programa."));
    EXPECT_EQ(s.prompter.shown[0].icon, Prompter::Icon::Error);
    EXPECT_TRUE(s.c.project() == before);
    EXPECT_TRUE(s.c.untitled());
    EXPECT_TRUE(s.c.filePath().isEmpty());
}

TEST(MainController, AnUnreadableFileKeepsTheProjectAndItsFile) {
    Shell s;
    const QString good = s.file("bom.pvt");
    ASSERT_TRUE(QFile::copy(ProjectData("two_layers_v1100.pvt"), good));
    ASSERT_TRUE(s.c.startUp(good));
    EXPECT_FALSE(s.c.openProjectPath(ProjectData("truncated_in_axle_mix.pvt")));
    EXPECT_EQ(
        s.prompter.texts(),
        QStringList{QStringLiteral(
            "O Rodare não reconheceu esse arquivo!\r\nEsse arquivo não tem um formato válido!")});
    EXPECT_EQ(s.c.filePath(), good);
    EXPECT_EQ(s.c.project().layerCount, 2);
}

TEST(MainController, OpenAsksThroughTheFileDialog) {
    Shell s;
    ASSERT_TRUE(s.c.startUp({}));
    EXPECT_FALSE(s.c.open());  // cancelled: nothing asked, nothing changed
    EXPECT_TRUE(s.prompter.shown.empty());
    EXPECT_TRUE(s.c.untitled());
    s.prompter.fileNames = {ProjectData("two_layers_v1021.pvt")};
    QSignalSpy replaced(&s.c, &MainController::projectReplaced);
    EXPECT_TRUE(s.c.open());
    EXPECT_EQ(replaced.count(), 1);
    EXPECT_EQ(s.c.project().projectName, QStringLiteral("Rodovia BR-116, km 12 ao km 30"));
    EXPECT_FALSE(s.c.untitled());
}

TEST(MainController, CancelToTheSaveQuestionStopsANewProject) {
    Shell s;
    s.startChanged();
    s.c.project().projectName = QStringLiteral("obra");
    QSignalSpy reloaded(&s.c, &MainController::projectReloaded);
    QSignalSpy replaced(&s.c, &MainController::projectReplaced);
    s.prompter.answers = {Prompter::Answer::Cancel};
    EXPECT_FALSE(s.c.newReinforcement());
    ASSERT_EQ(s.prompter.shown.size(), 1u);
    EXPECT_EQ(s.prompter.shown[0].text, QStringLiteral("Deseja salvar as alterações do Projeto?"));
    EXPECT_EQ(s.prompter.shown[0].buttons, Prompter::Buttons::YesNoCancel);
    EXPECT_EQ(s.prompter.shown[0].icon, Prompter::Icon::Question);
    EXPECT_EQ(s.c.project().mode, ModeNewPavement);
    EXPECT_EQ(s.c.project().projectName, QStringLiteral("obra"));
    EXPECT_TRUE(s.c.modified());
    // The pages show the project's mode again (the selector may show the other one).
    EXPECT_EQ(reloaded.count(), 1);
    EXPECT_EQ(replaced.count(), 0);
}

TEST(MainController, NoToTheSaveQuestionStartsTheNewProject) {
    Shell s;
    s.startChanged();
    s.prompter.answers = {Prompter::Answer::No};
    EXPECT_TRUE(s.c.newReinforcement());
    EXPECT_EQ(s.c.project().mode, ModeReinforcement);
    EXPECT_FALSE(s.c.modified());
    EXPECT_TRUE(s.c.untitled());
    EXPECT_EQ(s.c.statusFileText(), QStringLiteral("Projeto de Reforço"));
    EXPECT_EQ(s.c.statusModeText(), QStringLiteral("MODO REFORÇO"));
}

TEST(MainController, ANewProjectPutsTheCalibrationBack) {
    Shell s;
    ASSERT_TRUE(s.c.startUp({}));
    s.c.parameters().set(ParamRutCv, QStringLiteral("20,0"));
    s.c.parameters().set(ParamCalibrationA, QStringLiteral("1,0"));
    s.c.projectChanged();
    s.prompter.answers = {Prompter::Answer::No};
    ASSERT_TRUE(s.c.newPavement());
    EXPECT_EQ(s.c.parameters().value(ParamRutCv), QStringLiteral("50,0"));
    EXPECT_EQ(s.c.parameters().value(ParamCalibrationA), QStringLiteral("1993,7"));
}

TEST(MainController, YesWithACancelledSaveDialogStopsTheCommand) {
    Shell s;
    s.startChanged();
    s.prompter.answers = {Prompter::Answer::Yes};
    EXPECT_FALSE(s.c.newPavement());
    EXPECT_EQ(s.prompter.texts(),
              (QStringList{QStringLiteral("Deseja salvar as alterações do Projeto?"),
                           QStringLiteral("O arquivo não foi salvo!!!")}));
    EXPECT_EQ(s.prompter.shown[1].icon, Prompter::Icon::Information);
    EXPECT_TRUE(s.c.modified());
}

TEST(MainController, YesSavesThenGoesOn) {
    Shell s;
    s.startChanged();
    s.c.project().projectName = QStringLiteral("gravado antes");
    s.prompter.answers = {Prompter::Answer::Yes};
    s.prompter.fileNames = {s.file("antes.pvt")};
    EXPECT_TRUE(s.c.newPavement());
    EXPECT_TRUE(s.c.project().projectName.isEmpty());
    // The file holds the project as it was before the new one.
    Project read;
    EXPECT_EQ(ReadProjectFile(read, s.file("antes.pvt"), s.c.library(), s.prompter),
              ProjectFileStatus::Ok);
    EXPECT_EQ(read.projectName, QStringLiteral("gravado antes"));
}

TEST(MainController, SaveAsCancelledKeepsTheOldFile) {
    Shell s;
    ASSERT_TRUE(s.c.startUp({}));
    s.prompter.fileNames = {s.file("primeiro.pvt")};
    ASSERT_TRUE(s.c.save());
    EXPECT_FALSE(s.c.untitled());
    EXPECT_EQ(s.c.filePath(), s.file("primeiro.pvt"));

    EXPECT_FALSE(s.c.saveAs());  // dialog cancelled
    EXPECT_EQ(s.prompter.texts().last(), QStringLiteral("O arquivo não foi salvo!!!"));
    EXPECT_FALSE(s.c.untitled());

    // The next save writes to the old path without a dialog.
    s.c.project().projectName = QStringLiteral("segunda gravação");
    s.c.projectChanged();
    ASSERT_TRUE(s.c.save());
    EXPECT_FALSE(s.c.modified());
    Project read;
    ASSERT_EQ(ReadProjectFile(read, s.file("primeiro.pvt"), s.c.library(), s.prompter),
              ProjectFileStatus::Ok);
    EXPECT_EQ(read.projectName, QStringLiteral("segunda gravação"));
}

TEST(MainController, SaveAsWritesANewFileAndShowsItsPath) {
    Shell s;
    ASSERT_TRUE(s.c.startUp({}));
    s.prompter.fileNames = {s.file("a.pvt"), s.file("b.pvt")};
    ASSERT_TRUE(s.c.save());
    s.c.projectChanged();
    EXPECT_EQ(s.c.statusIcon(), 0);
    ASSERT_TRUE(s.c.saveAs());
    EXPECT_EQ(s.c.filePath(), s.file("b.pvt"));
    EXPECT_EQ(s.c.statusFileText(), s.file("b.pvt"));
    EXPECT_EQ(s.c.statusIcon(), 1);
    EXPECT_TRUE(QFile::exists(s.file("b.pvt")));
}

TEST(MainController, AFileThatCannotBeWrittenIsReportedAndKeepsTheProjectUnsaved) {
    Shell s;
    s.startChanged();
    s.prompter.fileNames = {s.file("pasta-que-nao-existe/x.pvt")};
    EXPECT_FALSE(s.c.save());
    EXPECT_EQ(s.prompter.texts(),
              QStringList{QStringLiteral("Erro ao abrir o arquivo!\nO arquivo pode estar sendo "
                                         "utilizado por outro programa.\n") +
                          s.file("pasta-que-nao-existe/x.pvt") +
                          QStringLiteral(": No such file or directory")});
    EXPECT_TRUE(s.c.untitled());
    EXPECT_TRUE(s.c.filePath().isEmpty());
    EXPECT_TRUE(s.c.modified());
}

TEST(MainController, ExitAsksOnlyForAChangedProject) {
    Shell s;
    ASSERT_TRUE(s.c.startUp({}));
    EXPECT_TRUE(s.c.requestExit());
    EXPECT_TRUE(s.prompter.shown.empty());
    s.c.projectChanged();
    s.prompter.answers = {Prompter::Answer::Cancel};
    EXPECT_FALSE(s.c.requestExit());
    s.prompter.answers = {Prompter::Answer::Yes};  // then the save dialog is cancelled
    EXPECT_FALSE(s.c.requestExit());
    s.prompter.answers = {Prompter::Answer::No};
    EXPECT_TRUE(s.c.requestExit());
}

TEST(MainController, TheResultsPageNeedsAnAnalysis) {
    Shell s;
    ASSERT_TRUE(s.c.startUp({}));
    ASSERT_TRUE(s.c.selectPage(PageModels));
    QSignalSpy pages(&s.c, &MainController::pageChanged);
    EXPECT_FALSE(s.c.selectPage(PageResults));
    EXPECT_EQ(s.prompter.texts(),
              QStringList{QStringLiteral("Esta seção de pavimento ainda não foi analisada!!!\n"
                                         "Tecle <F2> ou <F3> para realizar a análise desejada.")});
    EXPECT_EQ(s.c.currentPage(), PageModels);
    // The tab control is told to go back to the page shown.
    ASSERT_EQ(pages.count(), 1);
    EXPECT_EQ(pages[0][0].toInt(), PageModels);
    EXPECT_FALSE(QFile::exists(s.c.reportPath()));
}

TEST(MainController, EvaluationMarksTheProjectAndTheResultsPageWritesTheReport) {
    Shell s;
    ASSERT_TRUE(s.c.startUp({}));
    QSignalSpy summaries(&s.c, &MainController::summaryChanged);
    ASSERT_EQ(s.c.evaluate(), 0);
    EXPECT_TRUE(s.c.analysed());
    EXPECT_FALSE(s.c.designed());
    EXPECT_TRUE(s.c.modified());
    EXPECT_EQ(s.c.statusIcon(), 0);
    ASSERT_FALSE(summaries.isEmpty());
    EXPECT_FALSE(summaries.last()[0].toString().isEmpty());
    EXPECT_EQ(summaries.last()[0].toString(), s.c.summary());

    QSignalSpy written(&s.c, &MainController::reportWritten);
    ASSERT_TRUE(s.c.selectPage(PageResults));
    EXPECT_EQ(s.c.currentPage(), PageResults);
    EXPECT_EQ(written.count(), 1);
    EXPECT_TRUE(QFile::exists(s.c.reportPath()));

    // A change afterwards drops the analysis: the page is refused again.
    s.c.projectChanged();
    EXPECT_FALSE(s.c.analysed());
    EXPECT_TRUE(s.c.summary().isEmpty());
    s.prompter.shown.clear();
    EXPECT_FALSE(s.c.selectPage(PageResults));
    EXPECT_EQ(s.prompter.shown.size(), 1u);
}

TEST(MainController, OpeningAFileDropsTheAnalysis) {
    Shell s;
    ASSERT_TRUE(s.c.startUp({}));
    ASSERT_EQ(s.c.evaluate(), 0);
    s.prompter.answers = {Prompter::Answer::No};
    ASSERT_TRUE(s.c.openProjectPath(ProjectData("two_layers_v1100.pvt")));
    EXPECT_FALSE(s.c.analysed());
    EXPECT_FALSE(s.c.modified());
    EXPECT_EQ(s.c.currentPage(), PageStructure);
}

TEST(MainController, ImportBuildsAChangedReinforcementProject) {
    Shell s;
    ASSERT_TRUE(s.c.startUp({}));
    EXPECT_TRUE(
        s.c.importBackAnalysis(ProjectData("section_three_basins_loads_4000_8000_5000.bac")));
    EXPECT_EQ(s.c.project().mode, ModeReinforcement);
    EXPECT_EQ(s.c.project().layerCount, 4);
    EXPECT_EQ(s.c.project().layers[3].cod(), CodExistingSubgrade);
    EXPECT_TRUE(s.c.modified());
    EXPECT_TRUE(s.c.untitled());
    EXPECT_EQ(s.c.statusModeText(), QStringLiteral("MODO REFORÇO"));
}

TEST(MainController, AFailedImportLeavesANewReinforcementProject) {
    Shell s;
    ASSERT_TRUE(s.c.startUp({}));
    EXPECT_FALSE(s.c.importBackAnalysis(ProjectData("section_version_1011.bac")));
    EXPECT_FALSE(s.prompter.shown.empty());
    EXPECT_EQ(s.c.project().mode, ModeReinforcement);
    EXPECT_FALSE(s.c.modified());
    EXPECT_EQ(s.c.statusFileText(), QStringLiteral("Projeto de Reforço"));
}

// The page goes to the program's own help viewer, never to the desktop; a missing page is told.
TEST(MainController, HelpOpensThePageBesideTheProgramOrSaysWhy) {
    Shell s;
    ASSERT_TRUE(s.c.startUp({}));
    QSignalSpy requested(&s.c, &MainController::helpRequested);
    EXPECT_FALSE(s.c.help());
    EXPECT_EQ(requested.count(), 0);
    ASSERT_TRUE(QDir().mkpath(s.file("Ajuda")));
    QFile page(s.file("Ajuda/rodare.htm"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    s.prompter.shown.clear();
    EXPECT_TRUE(s.c.help());
    ASSERT_EQ(requested.count(), 1);
    EXPECT_EQ(requested[0][0].toString(), s.file("Ajuda/rodare.htm"));
    EXPECT_TRUE(s.prompter.shown.empty());
    EXPECT_TRUE(s.prompter.opened.isEmpty());
    page.remove();
    EXPECT_FALSE(s.c.help());
    EXPECT_EQ(s.prompter.texts(),
              QStringList{
                  QStringLiteral("Problemas ao apresentar a ajuda em um navegador de internet.")});
    EXPECT_EQ(s.prompter.shown[0].icon, Prompter::Icon::Error);
}

TEST(MainController, TheDefaultHelpPathIsAjudaBesideTheExecutable) {
    TestLibrary library;
    ScriptedPrompter prompter;
    NullRunMonitor monitor;
    MainController c(prompter, monitor, library.paths);
    EXPECT_EQ(c.helpPath(), QCoreApplication::applicationDirPath() + "/Ajuda/rodare.htm");
}

TEST(MainController, KeloExportWritesTheFileAndStartsKeloWithIt) {
    Shell s;
    ASSERT_TRUE(s.c.startUp({}));
    QFile kelo(s.file("kelo"));
    ASSERT_TRUE(kelo.open(QIODevice::WriteOnly));
    kelo.close();
    kelo.setPermissions(kelo.permissions() | QFileDevice::ExeOwner);
    s.c.setProgramFolder(s.work.path());
    ASSERT_TRUE(s.c.exportToKelo());
    EXPECT_EQ(s.prompter.started, QStringList{s.file("kelo") + u'\n' + KeloExportPath()});
    EXPECT_TRUE(QFile::exists(KeloExportPath()));
}

TEST(MainController, TheAboutBoxNamesBothVersions) {
    Shell s;
    ASSERT_TRUE(s.c.startUp({}));
    const QStringList lines = s.c.aboutLines();
    EXPECT_TRUE(lines.contains(QStringLiteral("versão do programa: 1.1.5.0 - dezembro/2020")));
    EXPECT_TRUE(lines.contains(QStringLiteral("versão da base de dados: 1100")));
    EXPECT_EQ(MainController::windowCaption(),
              QStringLiteral("Rodare - v.1.1.5.0 - dezembro/2020"));
}

TEST(MainController, RestoringTheLibraryStartsANewProjectAndNoMeansNothing) {
    Shell s;
    ASSERT_TRUE(s.c.startUp({}));
    s.c.project().projectName = QStringLiteral("obra");
    s.c.projectChanged();
    s.prompter.answers = {Prompter::Answer::No};
    s.c.restoreLibrary();
    EXPECT_EQ(s.prompter.shown.size(), 1u);
    EXPECT_EQ(s.c.project().projectName, QStringLiteral("obra"));
    EXPECT_TRUE(s.c.modified());

    // Yes: the library is the master again and the changed project is dropped without a question.
    s.prompter.shown.clear();
    s.prompter.answers = {Prompter::Answer::Yes};
    s.c.restoreLibrary();
    EXPECT_EQ(s.prompter.shown[0].text,
              QStringLiteral("Esta ação irá restaurar a base de dados para a base original.\nTodos "
                             "os dados dos Materiais salvos pelo usuário e o projeto aberto serão "
                             "apagados e não poderão ser recuperados!\nContinuar assim mesmo?"));
    EXPECT_TRUE(s.c.project().projectName.isEmpty());
    EXPECT_FALSE(s.c.modified());
    EXPECT_TRUE(s.c.untitled());
    EXPECT_EQ(s.c.project().layerCount, 4);
}

int main(int argc, char** argv) {
    // The user's settings and temporary files stay untouched.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The Projeto menu's recent files: newest first, no repeats, at most six, kept in the settings;
// one that is gone leaves the list when chosen.
TEST(MainController, RecentFilesNewestFirstAtMostSix) {
    Shell s;
    ASSERT_TRUE(s.c.startUp({}));
    QSignalSpy changed(&s.c, &MainController::recentFilesChanged);
    QStringList saved;
    for (int i = 0; i < 7; ++i) {
        const QString path = s.file(QByteArray("obra") + QByteArray::number(i) + ".pvt");
        s.prompter.fileNames.push_back(path);
        ASSERT_TRUE(s.c.saveAs());
        saved.prepend(QFileInfo(path).absoluteFilePath());
    }
    EXPECT_EQ(changed.count(), 7);
    EXPECT_EQ(s.c.recentFiles(), saved.mid(0, 6));
    // Opening one again brings it to the top without repeating it.
    ASSERT_TRUE(s.c.openProjectPath(saved[3]));
    QStringList expected = saved.mid(0, 6);
    expected.move(3, 0);
    EXPECT_EQ(s.c.recentFiles(), expected);
    // Kept in the settings: another controller reading them sees the same list.
    NullRunMonitor monitor;
    MainController other(s.prompter, monitor, s.library.paths);
    other.setSettingsFile(s.file("settings.ini"));
    EXPECT_EQ(other.recentFiles(), expected);
    // A file that is gone: the open error, and it leaves the list.
    ASSERT_TRUE(QFile::remove(expected[1]));
    s.prompter.shown.clear();
    EXPECT_FALSE(s.c.openRecent(1));
    EXPECT_EQ(
        s.prompter.texts(),
        QStringList{QStringLiteral(
            "Erro ao abrir o arquivo!\nO arquivo pode estar sendo utilizado por outro programa.")});
    expected.removeAt(1);
    EXPECT_EQ(s.c.recentFiles(), expected);
    EXPECT_TRUE(s.c.openRecent(0));
    EXPECT_EQ(s.c.filePath(), expected[0]);
}

TEST(MainController, TheTitleIsTheCaptionAndTheFileName) {
    Shell s;
    ASSERT_TRUE(s.c.startUp({}));
    EXPECT_EQ(s.c.windowTitle(), QStringLiteral("Rodare - v.1.1.5.0 - dezembro/2020"));
    s.prompter.fileNames.push_back(s.file("trecho 2.pvt"));
    ASSERT_TRUE(s.c.save());
    EXPECT_EQ(s.c.windowTitle(),
              QStringLiteral("Rodare - v.1.1.5.0 - dezembro/2020 - trecho 2.pvt"));
}

namespace {

QByteArray Bytes(const Project& p) {
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    EXPECT_TRUE(WriteProjectFile(p, b));
    return b.data();
}

QByteArray FileContents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// Undo gives the project and the calibration back as they were, whatever page changed them, and
// leaves the project changed and not analysed; nothing goes back past the opening.
TEST(MainController, UndoAndRedoPutBackTheProjectAndTheCalibration) {
    Shell s;
    const QString copy = s.file("obra.pvt");
    ASSERT_TRUE(QFile::copy(ProjectData("two_layers_v1100.pvt"), copy));
    ASSERT_TRUE(s.c.startUp(copy));
    const QByteArray opened = Bytes(s.c.project());
    const AnalysisParameters calibration = s.c.parameters();
    EXPECT_FALSE(s.c.canUndo());

    s.c.project().layers[0].thickness = 12.5;
    s.c.projectChanged();
    const QByteArray thicker = Bytes(s.c.project());
    ASSERT_NE(thicker, opened);
    ASSERT_TRUE(s.c.parameters().set(ParamRutCv, QStringLiteral("30")));
    s.c.projectChanged();
    ASSERT_EQ(s.c.evaluate(), 0) << s.prompter.texts().join(u'|').toStdString();
    ASSERT_TRUE(s.c.analysed());

    QSignalSpy reloaded(&s.c, &MainController::projectReloaded);
    ASSERT_TRUE(s.c.undo());
    EXPECT_EQ(reloaded.count(), 1);
    EXPECT_EQ(s.c.parameters(), calibration);
    EXPECT_EQ(Bytes(s.c.project()), thicker);
    EXPECT_FALSE(s.c.analysed());
    EXPECT_TRUE(s.c.modified());
    EXPECT_TRUE(s.c.summary().isEmpty());
    ASSERT_TRUE(s.c.undo());
    EXPECT_EQ(Bytes(s.c.project()), opened);
    EXPECT_FALSE(s.c.canUndo());
    EXPECT_FALSE(s.c.undo());

    ASSERT_TRUE(s.c.redo());
    ASSERT_TRUE(s.c.redo());
    EXPECT_EQ(s.c.parameters().value(ParamRutCv), QStringLiteral("30"));
    EXPECT_EQ(Bytes(s.c.project()), thicker);
    EXPECT_FALSE(s.c.redo());

    // A new project has nothing to undo.
    s.prompter.answers = {Prompter::Answer::No};
    ASSERT_TRUE(s.c.newPavement());
    EXPECT_FALSE(s.c.canUndo());
    EXPECT_FALSE(s.c.canRedo());
}

// An undo from the results page goes back to the structure: the results are not the project's.
TEST(MainController, AnUndoLeavesTheResultsPage) {
    Shell s;
    ASSERT_TRUE(s.c.startUp({}));
    s.c.project().traffic.vmd = 2000;
    s.c.projectChanged();
    ASSERT_EQ(s.c.evaluate(), 0);
    ASSERT_TRUE(s.c.selectPage(PageResults));
    ASSERT_TRUE(s.c.undo());
    EXPECT_EQ(s.c.currentPage(), PageStructure);
}

TEST(MainController, TheExportNameIsTheFilesOrTheProjectsName) {
    Shell s;
    ASSERT_TRUE(s.c.startUp({}));
    EXPECT_TRUE(s.c.exportBaseName().isEmpty());
    struct Case {
        const char* name;
        const char* offered;
    };
    const Case cases[] = {
        {"BR-116 km 12", "BR-116 km 12"},
        {"Trecho 1/2: \"norte\" <a>?", "Trecho 1 2 norte a"},
        {"  ..oculto  ", "oculto"},
        {"\t", ""},
    };
    for (const Case& c : cases) {
        s.c.project().projectName = QString::fromUtf8(c.name);
        EXPECT_EQ(s.c.exportBaseName(), QString::fromUtf8(c.offered)) << c.name;
    }
    const QString copy = s.file("obra.final.pvt");
    ASSERT_TRUE(QFile::copy(ProjectData("two_layers_v1100.pvt"), copy));
    ASSERT_TRUE(s.c.openProjectPath(copy));
    EXPECT_EQ(s.c.exportBaseName(), s.file("obra.final"));
}

namespace {

// A shell whose window copies go into its own folder, at the default interval.
struct CopyingShell : Shell {
    QString folder() const { return work.filePath(QStringLiteral("recuperacao")); }
    // This window's file: "projeto-<pid>-<start>.<suffix>".
    QString own(const char* suffix) const {
        QString path = c.autosave()->projectFile();
        path.chop(3);
        return path + QLatin1String(suffix);
    }
    void enable() {
        c.setAutosaveFolder(folder());
        c.enableAutosave();
        ASSERT_NE(c.autosave(), nullptr);
    }
};

// What a window that ended without removing its copy left: the project, its file's path, and no
// lock held by anyone.
void LeaveCopy(const QString& folder, const QString& id, const Project& p, const QString& path,
               const QDateTime& written) {
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString base = folder + QStringLiteral("/projeto-%1.").arg(id);
    ASSERT_TRUE(WriteProjectFile(p, base + QStringLiteral("pvt")));
    if (!path.isEmpty()) {
        QFile f(base + QStringLiteral("caminho"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(path.toUtf8());
    }
    QFile pvt(base + QStringLiteral("pvt"));
    ASSERT_TRUE(pvt.open(QIODevice::ReadWrite));
    ASSERT_TRUE(pvt.setFileTime(written, QFileDevice::FileModificationTime));
}

}  // namespace

// A changed project is copied on the timer's tick as "Salvar" would write it, with its file's
// path; an unchanged or saved one has no copy, and a normal exit removes it.
TEST(MainController, TheCopyOfAChangedProjectComesAndGoes) {
    CopyingShell s;
    s.enable();
    EXPECT_EQ(s.c.autosaveIntervalMs(), 120000);
    ASSERT_TRUE(s.c.startUp({}));
    EXPECT_TRUE(QFile::exists(s.own("lock")));
    EXPECT_TRUE(s.c.autosaveNow());
    EXPECT_FALSE(QFile::exists(s.own("pvt"))) << "a new project is not work to lose";

    s.c.project().layers[0].thickness = 12.5;
    s.c.projectChanged();
    EXPECT_TRUE(s.c.autosaveNow());
    EXPECT_EQ(FileContents(s.own("pvt")), Bytes(s.c.project()));
    EXPECT_FALSE(QFile::exists(s.own("caminho"))) << "the project has no file yet";

    s.prompter.fileNames = {s.file("obra.pvt")};
    ASSERT_TRUE(s.c.save());
    EXPECT_FALSE(QFile::exists(s.own("pvt")));
    s.c.project().traffic.vmd = 2500;
    s.c.projectChanged();
    EXPECT_TRUE(s.c.autosaveNow());
    EXPECT_EQ(FileContents(s.own("pvt")), Bytes(s.c.project()));
    EXPECT_EQ(FileContents(s.own("caminho")), s.file("obra.pvt").toUtf8());

    s.prompter.answers = {Prompter::Answer::No};
    ASSERT_TRUE(s.c.requestExit());
    EXPECT_FALSE(QFile::exists(s.own("pvt")));
    EXPECT_FALSE(QFile::exists(s.own("caminho")));
}

TEST(MainController, TheIntervalComesFromTheSettings) {
    CopyingShell s;
    {
        QSettings settings(s.file("settings.ini"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Recuperacao/Intervalo"), 30);
    }
    s.enable();
    EXPECT_EQ(s.c.autosaveIntervalMs(), 30000);
}

// A full disk keeps the last copy: the next tick tries again.
TEST(MainController, ACopyThatCannotBeWrittenKeepsTheLastOne) {
    CopyingShell s;
    s.enable();
    ASSERT_TRUE(s.c.startUp({}));
    s.c.project().layers[0].thickness = 12.5;
    s.c.projectChanged();
    ASSERT_TRUE(s.c.autosaveNow());
    const QByteArray first = FileContents(s.own("pvt"));
    s.c.project().layers[0].thickness = 13.5;
    s.c.projectChanged();
    {
        ScopedFullDisk full(0);
        EXPECT_FALSE(s.c.autosaveNow());
    }
    EXPECT_EQ(FileContents(s.own("pvt")), first);
    EXPECT_TRUE(s.c.autosaveNow());
    EXPECT_EQ(FileContents(s.own("pvt")), Bytes(s.c.project()));
}

// The start offers a copy no running window holds, with the time it was written: "Sim" opens it
// as it was (changed, in its own file) and keeps a copy of this window's before the old one
// goes; "Não" removes it. A window still running keeps its copy to itself.
TEST(MainController, TheStartOffersTheCopiesOfWindowsThatEnded) {
    for (const Prompter::Answer answer : {Prompter::Answer::Yes, Prompter::Answer::No}) {
        CopyingShell s;
        Project left;
        {
            ScriptedPrompter p;
            MaterialsLibrary library(s.library.paths.workingFile, p);
            ASSERT_EQ(ResetForNewProject(left, ModeNewPavement, library, {}), LibraryStatus::Ok);
        }
        left.projectName = QStringLiteral("Rodovia perdida");
        left.layers[0].thickness = 13.5;
        const QString original = s.file("perdida.pvt");
        LeaveCopy(s.folder(), QStringLiteral("4000000001-1767225600000"), left, original,
                  QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)));
        // Another window, still open, with a copy of its own.
        AutosaveStore running(s.folder(), QStringLiteral("4000000002-1767225600000"));
        ASSERT_TRUE(running.claim());
        ASSERT_TRUE(running.write(left, {}));

        s.enable();
        s.prompter.answers = {answer};
        ASSERT_TRUE(s.c.startUp({}));
        ASSERT_EQ(s.prompter.texts(),
                  QStringList{QStringLiteral("Recuperar o projeto não salvo de 05/03/2026 às "
                                             "14:07:09?")});
        EXPECT_EQ(s.prompter.shown[0].icon, Prompter::Icon::Question);
        EXPECT_EQ(s.prompter.shown[0].buttons, Prompter::Buttons::YesNo);
        const QStringList leftFiles =
            QDir(s.folder())
                .entryList({QStringLiteral("projeto-4000000001-1767225600000.*")}, QDir::Files);
        EXPECT_TRUE(leftFiles.isEmpty()) << leftFiles.join(u' ').toStdString();
        EXPECT_TRUE(QFile::exists(running.projectFile()));
        if (answer == Prompter::Answer::Yes) {
            EXPECT_EQ(Bytes(s.c.project()), Bytes(left));
            EXPECT_TRUE(s.c.modified());
            EXPECT_FALSE(s.c.untitled());
            EXPECT_EQ(s.c.filePath(), original);
            EXPECT_FALSE(s.c.canUndo());
            EXPECT_EQ(FileContents(s.own("pvt")), Bytes(left));
        } else {
            EXPECT_EQ(s.c.project().projectName, QString());
            EXPECT_FALSE(s.c.modified());
            EXPECT_FALSE(QFile::exists(s.own("pvt")));
        }
    }
}

// Two copies left: the newer is asked first; after "Sim" the other waits for a later start.
TEST(MainController, TheNewerCopyIsOfferedFirstAndTheOtherWaits) {
    CopyingShell s;
    Project older;
    older.projectName = QStringLiteral("antigo");
    Project newer;
    {
        ScriptedPrompter p;
        MaterialsLibrary library(s.library.paths.workingFile, p);
        ASSERT_EQ(ResetForNewProject(newer, ModeNewPavement, library, {}), LibraryStatus::Ok);
        ASSERT_EQ(ResetForNewProject(older, ModeNewPavement, library, {}), LibraryStatus::Ok);
    }
    older.projectName = QStringLiteral("antigo");
    newer.projectName = QStringLiteral("novo");
    LeaveCopy(s.folder(), QStringLiteral("4000000011-1767225600000"), older, {},
              QDateTime(QDate(2026, 1, 2), QTime(8, 0, 0)));
    LeaveCopy(s.folder(), QStringLiteral("4000000012-1767225600000"), newer, {},
              QDateTime(QDate(2026, 1, 2), QTime(9, 30, 0)));
    s.enable();
    s.prompter.answers = {Prompter::Answer::Yes};
    ASSERT_TRUE(s.c.startUp({}));
    EXPECT_EQ(
        s.prompter.texts(),
        QStringList{QStringLiteral("Recuperar o projeto não salvo de 02/01/2026 às 09:30:00?")});
    EXPECT_EQ(s.c.project().projectName, QStringLiteral("novo"));
    EXPECT_TRUE(s.c.untitled());
    EXPECT_TRUE(
        QFile::exists(s.folder() + QStringLiteral("/projeto-4000000011-1767225600000.pvt")));
    EXPECT_FALSE(
        QFile::exists(s.folder() + QStringLiteral("/projeto-4000000012-1767225600000.pvt")));
}

// Without the autosave (batch mode, a controller of its own) nothing is offered or written.
TEST(MainController, WithoutAutosaveNothingIsOfferedOrWritten) {
    CopyingShell s;
    Project left;
    LeaveCopy(s.folder(), QStringLiteral("4000000021-1767225600000"), left, {},
              QDateTime::currentDateTime());
    ASSERT_TRUE(s.c.startUp({}));
    EXPECT_TRUE(s.prompter.shown.empty());
    s.c.projectChanged();
    EXPECT_TRUE(s.c.autosaveNow());
    EXPECT_EQ(QDir(s.folder()).entryList(QDir::Files),
              QStringList{QStringLiteral("projeto-4000000021-1767225600000.pvt")});
}
