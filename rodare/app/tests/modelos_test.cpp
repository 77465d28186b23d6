// The models tab on a real widget, offscreen: the tree, the grid's views, the switch and the
// equation picture after a click.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include "common/prompter.h"
#include "rodare/app/modelos.h"
#include "rodare/project/rodare_texts.h"
#include "widgets/property_grid.h"
#include "widgets/tests/typed_numbers_in_property_grid.h"

using namespace rodare;

namespace {

int argc = 1;
char arg0[] = "modelos_test";
char* argv[] = {arg0, nullptr};
QApplication& App() {
    // Never destroyed: tearing Qt down after the test's statics are gone crashes at exit.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

Project TwoLayers() {
    Project p;
    p.layerCount = 2;
    p.layer(0).family = FamilyAsphaltConcrete;
    auto& fatigue = p.layer(0).models[0];
    fatigue.modelType = ModelFatigueCurve;
    for (auto& e : fatigue.entries) e = {BlankParamId, {}};
    fatigue.entries[0] = {ParamUseInDesign, SwitchYes};
    fatigue.entries[1] = {ParamFatigueK1, "1,9e-06"};
    fatigue.entries[2] = {ParamFatigueK2, "-2,7"};
    p.layer(0).models[1].modelType = ModelNone;
    p.layer(1).family = FamilySubgrade;
    p.layer(1).models[0].modelType = ModelNone;
    auto& rut = p.layer(1).models[1];
    rut.modelType = ModelPermanentDeformation;
    for (auto& e : rut.entries) e = {BlankParamId, {}};
    rut.entries[0] = {ParamUseInDesign, SwitchYes};
    rut.entries[1] = {ParamCoefK1, "0,2"};
    return p;
}

void ReleaseOn(Modelos& page, PropertyItem* item) {
    page.grid()->setCurrentItem(item);
    QTest::mouseRelease(page.grid()->treeWidget()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
}

TEST(Modelos, OpensOnTheCalibrationWithItsDefaults) {
    App();
    AnalysisParameters params = AnalysisParameters::defaults();
    ScriptedPrompter prompter;
    Modelos page(params, prompter);
    page.show();
    ASSERT_EQ(page.tree()->topLevelItemCount(), 1);
    EXPECT_EQ(page.tree()->currentItem()->text(0), QStringLiteral("CALIBRAÇÃO"));
    EXPECT_EQ(page.grid()->value(ParamCalibrationA), QStringLiteral("1993,7"));
    EXPECT_EQ(page.grid()->value(ParamRutCv), QStringLiteral("50,0"));
    EXPECT_FALSE(page.pictureBox()->isVisible());
    EXPECT_DOUBLE_EQ(page.grid()->nameColumnRatio(), 1.8 / 4);
}

TEST(Modelos, AnEditedCalibrationValueReachesTheListAndTheMainWindow) {
    App();
    AnalysisParameters params = AnalysisParameters::defaults();
    ScriptedPrompter prompter;
    Modelos page(params, prompter);
    QSignalSpy spy(&page, &Modelos::changed);
    page.show();
    page.grid()->commitValue(page.grid()->item(ParamRutCv), QStringLiteral("30"));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(params.value(ParamRutCv), QStringLiteral("30"));
    page.refresh();
    EXPECT_EQ(page.grid()->value(ParamRutCv), QStringLiteral("50,0"));
}

TEST(Modelos, TheSwitchHidesTheCoefficientsAtOnce) {
    App();
    AnalysisParameters params = AnalysisParameters::defaults();
    ScriptedPrompter prompter;
    Project project = TwoLayers();
    Modelos page(params, prompter);
    page.setProject(&project);
    QSignalSpy spy(&page, &Modelos::changed);
    page.show();
    QTreeWidgetItem* root = page.tree()->topLevelItem(0);
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->child(1)->text(0), QStringLiteral("2 - SUBLEITO"));
    page.tree()->setCurrentItem(root->child(1));
    ASSERT_NE(page.grid()->item(ParamCoefK1), nullptr);
    page.grid()->commitValue(page.grid()->item(ParamUseInDesign), SwitchNo);
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(project.layer(1).models[1].entries[0].value, SwitchNo);
    EXPECT_EQ(page.grid()->item(ParamCoefK1), nullptr);
}

TEST(Modelos, AClickShowsTheEquationOfTheModel) {
    App();
    AnalysisParameters params = AnalysisParameters::defaults();
    ScriptedPrompter prompter;
    Project project = TwoLayers();
    Modelos page(params, prompter);
    page.setProject(&project);
    page.show();
    ReleaseOn(page, page.grid()->item(ParamCalibrationB));
    EXPECT_EQ(page.shownPicture(), PictureCalibration);
    EXPECT_TRUE(page.pictureBox()->isVisible());

    page.tree()->setCurrentItem(page.tree()->topLevelItem(0)->child(0));
    EXPECT_FALSE(page.pictureBox()->isVisible());  // a new view clears the picture
    ReleaseOn(page, page.grid()->item(ParamFatigueK2));
    EXPECT_EQ(page.shownPicture(), ModelAsphaltFatigue);
    EXPECT_TRUE(page.pictureBox()->isVisible());
    ReleaseOn(page, page.grid()->groups()[0]);  // the layer's own group: no model
    EXPECT_EQ(page.shownPicture(), 0);
    EXPECT_FALSE(page.pictureBox()->isVisible());
}

TEST(Modelos, EscapeDoesNotLeaveThePage) {
    App();
    AnalysisParameters params = AnalysisParameters::defaults();
    ScriptedPrompter prompter;
    Modelos page(params, prompter);
    page.show();
    QTest::keyClick(&page, Qt::Key_Escape);
    EXPECT_TRUE(page.isVisible());
}

// "0.3737" typed as coefficient B was stored as typed, and the analysis read it as 0.
TEST(Modelos, ACalibrationNumberTypedWithADotIsStoredWithTheComma) {
    App();
    AnalysisParameters params = AnalysisParameters::defaults();
    ScriptedPrompter prompter;
    Modelos page(params, prompter);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    TypeIntoItem(*page.grid(), ParamCalibrationB, QStringLiteral("0.3737"));
    EXPECT_EQ(params.value(ParamCalibrationB), QStringLiteral("0,3737"));
    EXPECT_DOUBLE_EQ(params.number(ParamCalibrationB), 0.3737);
    TypeIntoItem(*page.grid(), ParamCalibrationA, QStringLiteral("1.993,7"));
    EXPECT_EQ(params.value(ParamCalibrationA), QStringLiteral("1993,7"));
    EXPECT_TRUE(prompter.shown.empty());
    TypeIntoItem(*page.grid(), ParamCalibrationA, QStringLiteral("A"));
    EXPECT_EQ(prompter.texts(), QStringList{"Valor inválido: digite um número (por exemplo 7,5)."});
    EXPECT_EQ(params.value(ParamCalibrationA), QStringLiteral("1993,7"));
    // The calibration's choice is a word.
    TypeIntoItem(*page.grid(), ParamCalibrationChoice, QStringLiteral("REGIONAL"));
    EXPECT_EQ(params.value(ParamCalibrationChoice), QStringLiteral("REGIONAL"));
}

TEST(Modelos, TheTableOfTypedNumbersOverEveryNumberItem) {
    App();
    AnalysisParameters params = AnalysisParameters::defaults();
    ScriptedPrompter prompter;
    Project project = TwoLayers();
    Modelos page(params, prompter);
    page.setProject(&project);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    EXPECT_EQ(EditableNumberItems(*page.grid()),
              (QList<int>{ParamCalibrationA, ParamCalibrationB, ParamErrorCurveA, ParamErrorCurveB,
                          TextTransferFunction, ParamRutCv}));
    TypeEveryNumberIntoEveryNumberItem(*page.grid(), prompter);
    // A layer's coefficients are there to be read, not typed.
    page.tree()->setCurrentItem(page.tree()->topLevelItem(0)->child(0));
    EXPECT_TRUE(EditableNumberItems(*page.grid()).isEmpty());
}

}  // namespace
