// The vehicle-factor calculator's dialog, offscreen: the list, the buttons, the total box and
// what "Transportar" and "Sair" do to the project.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "common/prompter.h"
#include "grid/ctabela.h"
#include "rodare/analysis/traffic_laws.h"
#include "rodare/app/fatorveiculodlg.h"
#include "grid/tests/cell_typing.h"
#include "grid/tests/typed_numbers.h"

using namespace rodare;

namespace {

int argc = 1;
char arg0[] = "fatorveiculodlg_test";
char* argv[] = {arg0, nullptr};
QApplication& App() {
    // Never destroyed: tearing Qt down after the test's statics are gone crashes at exit.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

Project NewProject() {
    Project p;
    p.axleMix = DefaultAxleMix();
    p.traffic.vmd = 2000;
    return p;
}

TEST(CFatorVeiculoDlg, ShowsTheLibraryAndTheProjectsTable) {
    App();
    Project p = NewProject();
    ScriptedPrompter prompter;
    CFatorVeiculoDlg dlg(p.axleMix, prompter);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Rodare - Cálculo do Fator de Veículo (TRIVEL)"));
    ASSERT_EQ(dlg.axleList()->count(), 9);
    EXPECT_EQ(dlg.axleList()->item(5)->text(), QStringLiteral("Três eixos duplos em tandem"));
    EXPECT_EQ(dlg.totalBox()->text(), QStringLiteral("F.V. (TRIVEL) = 1,000"));
    EXPECT_EQ(dlg.table()->model()->text(1, 1), QStringLiteral("Eixo simples de roda dupla "));
}

TEST(CFatorVeiculoDlg, InsertNeedsASelectedEntry) {
    App();
    Project p = NewProject();
    ScriptedPrompter prompter;
    CFatorVeiculoDlg dlg(p.axleMix, prompter);
    dlg.show();
    dlg.axleList()->setCurrentItem(nullptr);
    dlg.insertButton()->click();
    EXPECT_EQ(dlg.controller().count(), 1);
    dlg.axleList()->setCurrentRow(5);
    dlg.insertButton()->click();
    EXPECT_EQ(dlg.controller().count(), 2);
    EXPECT_EQ(dlg.totalBox()->text(), QStringLiteral("F.V. (TRIVEL) = 1,930"));
}

TEST(CFatorVeiculoDlg, TransportHandsBackTheMixAndTheVehicleFactor) {
    App();
    Project p = NewProject();
    ScriptedPrompter prompter;
    CFatorVeiculoDlg dlg(p.axleMix, prompter);
    dlg.axleList()->setCurrentRow(5);
    dlg.insertButton()->click();
    QTimer::singleShot(0, &dlg, [&] { dlg.transportButton()->click(); });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    EXPECT_NEAR(dlg.vehicleFactor(), 1.930, 5e-4);
    EXPECT_EQ(dlg.axleMix()[1].axleType, AxleTandemTriple);
    EXPECT_EQ(p.axleMix[1].axleType, 0) << "the project changes only through the structure page";
    EXPECT_TRUE(prompter.shown.empty());
}

TEST(CFatorVeiculoDlg, LeavingKeepsTheProjectAndAsksAfterAChange) {
    App();
    Project p = NewProject();
    const Project before = p;
    ScriptedPrompter prompter;
    CFatorVeiculoDlg dlg(p.axleMix, prompter);
    dlg.axleList()->setCurrentRow(0);
    dlg.insertButton()->click();
    prompter.answers = {Prompter::Answer::No, Prompter::Answer::Yes};
    QTimer::singleShot(0, &dlg, [&] {
        dlg.exitButton()->click();  // No: stays open
        EXPECT_TRUE(dlg.isVisible());
        QTest::keyClick(&dlg, Qt::Key_Escape);  // never closes
        EXPECT_TRUE(dlg.isVisible());
        dlg.exitButton()->click();  // Yes
    });
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
    EXPECT_EQ(p, before);
    EXPECT_EQ(prompter.texts(), (QStringList{"As alterações serão perdidas. Sair assim mesmo?",
                                             "As alterações serão perdidas. Sair assim mesmo?"}));
}

TEST(CFatorVeiculoDlg, EachAxleHasItsOwnPicture) {
    App();
    EXPECT_EQ(CFatorVeiculoDlg::axleIcon(AxleSingle).size(), QSize(96, 24));
    EXPECT_NE(CFatorVeiculoDlg::axleIcon(AxleSingle).toImage(),
              CFatorVeiculoDlg::axleIcon(AxleTandemTriple).toImage());
}

// The calculator's number columns take what the grids take: the table of typed texts, typed with
// real keys into the load and the axle count of the row.
TEST(CFatorVeiculoDlg, TheTableOfTypedNumbersOverItsNumberColumns) {
    App();
    Project p = NewProject();
    ScriptedPrompter prompter;
    CFatorVeiculoDlg dlg(p.axleMix, prompter);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    CTabela* t = dlg.table();
    const GridModel& m = dlg.controller().grid();
    const QString refusal = QStringLiteral("Valor inválido: digite um número (por exemplo 7,5).");
    for (int col :
         {int(VehicleFactorController::ColAxleFactor), int(VehicleFactorController::ColLoad)}) {
        for (const TypedNumber& c : kTypedNumbers) {
            const QString typed = QString::fromUtf16(c.typed);
            SCOPED_TRACE(
                QStringLiteral("column %1, typed \"%2\"").arg(col).arg(typed).toStdString());
            const QString before = m.text(1, col);
            prompter.shown.clear();
            QLineEdit* editor = TypeIntoCell(t, 1, col, typed);
            ASSERT_NE(editor, nullptr);
            QTest::keyClick(editor, Qt::Key_Tab);
            QApplication::processEvents();
            if (c.value) {
                EXPECT_TRUE(prompter.shown.empty());
                EXPECT_DOUBLE_EQ(m.cellNumber(1, col), *c.value);
            } else {
                EXPECT_EQ(prompter.texts(), QStringList{refusal});
                EXPECT_EQ(m.text(1, col), before);
            }
        }
    }
}

}  // namespace
