#include "widgets/property_grid.h"

#include "gui_test_app.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

namespace {

struct widgets_property_grid : ::testing::Test {
    PropertyGrid grid;
    PropertyItem* group = nullptr;
    PropertyItem* vmd = nullptr;
    PropertyItem* road = nullptr;
    PropertyItem* fv = nullptr;
    PropertyItem* lane = nullptr;

    void SetUp() override {
        grid.resize(400, 300);
        group = grid.addGroup(QStringLiteral("DADOS DO TRÁFEGO"), QStringLiteral("Tráfego"));
        road = grid.addItem(group, 1516, QStringLiteral("Tipo de Via:"), QStringLiteral("Arterial"),
                            QStringLiteral("Classe da via"));
        road->setOptions(
            {QStringLiteral("Arterial"), QStringLiteral("Coletora"), QStringLiteral("Local")});
        vmd = grid.addItem(group, 10039, QStringLiteral("VMD (1º ano):"), QStringLiteral("2000"),
                           QStringLiteral("Volume médio diário"));
        vmd->setAcceptedChars(QStringLiteral("0123456789,"));
        fv = grid.addItem(group, 10040, QStringLiteral("FV:"), QStringLiteral("1,000"));
        fv->setReadOnly(true);
        fv->setButton(true);
        lane = grid.addItem(group, 10036, QStringLiteral("N Anual da faixa:"),
                            QStringLiteral("1,10e+06"));
        lane->setEnabled(false);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    template <class Editor>
    Editor* openEditor(PropertyItem* item) {
        grid.editItem(item);
        QApplication::processEvents();
        return grid.treeWidget()->viewport()->findChild<Editor*>();
    }
};

TEST_F(widgets_property_grid, FilteredItemTakesOnlyAcceptedCharacters) {
    QSignalSpy spy(&grid, &PropertyGrid::valueChanged);
    auto* edit = openEditor<QLineEdit>(vmd);
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("12a.b,5x"));
    EXPECT_EQ(edit->text(), QStringLiteral("12,5"));
    QTest::keyClick(edit, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(vmd->value(), QStringLiteral("12,5"));
    EXPECT_EQ(vmd->originalValue(), QStringLiteral("2000"));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toInt(), 10039);
    EXPECT_EQ(spy[0][1].toString(), QStringLiteral("12,5"));
    EXPECT_EQ(grid.descriptionText(), QStringLiteral("Volume médio diário"));
}

TEST_F(widgets_property_grid, OptionItemIsChosenNotTyped) {
    QSignalSpy spy(&grid, &PropertyGrid::valueChanged);
    auto* combo = openEditor<QComboBox>(road);
    ASSERT_NE(combo, nullptr);
    EXPECT_FALSE(combo->isEditable());
    EXPECT_EQ(combo->currentText(), QStringLiteral("Arterial"));
    QTest::keyClicks(combo, QStringLiteral("zz"));  // typing is not possible
    EXPECT_EQ(combo->currentText(), QStringLiteral("Arterial"));
    combo->setCurrentIndex(2);
    emit combo->activated(2);
    QApplication::processEvents();
    EXPECT_EQ(grid.value(1516), QStringLiteral("Local"));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toInt(), 1516);
    EXPECT_EQ(spy[0][1].toString(), QStringLiteral("Local"));
}

TEST_F(widgets_property_grid, ButtonItemSignalsItsIdAndIsNotTyped) {
    QSignalSpy buttons(&grid, &PropertyGrid::buttonClicked);
    QSignalSpy values(&grid, &PropertyGrid::valueChanged);
    const QRect r = grid.buttonRect(fv);
    ASSERT_FALSE(r.isEmpty());
    QTest::mouseClick(grid.treeWidget()->viewport(), Qt::LeftButton, {}, r.center());
    ASSERT_EQ(buttons.count(), 1);
    EXPECT_EQ(buttons[0][0].toInt(), 10040);
    EXPECT_EQ(openEditor<QLineEdit>(fv), nullptr);
    // The program sets the value the calculator returned: no change signal.
    grid.setValue(10040, QStringLiteral("2,345"));
    EXPECT_EQ(fv->value(), QStringLiteral("2,345"));
    EXPECT_EQ(values.count(), 0);
}

TEST_F(widgets_property_grid, DisabledItemCannotBeEditedAndGroupsCollapse) {
    EXPECT_EQ(openEditor<QLineEdit>(lane), nullptr);
    EXPECT_FALSE(lane->isEditable());
    EXPECT_TRUE(group->isExpanded());
    group->setExpanded(false);
    EXPECT_FALSE(group->isExpanded());
    grid.expandAll();
    EXPECT_TRUE(group->isExpanded());
    grid.setNameColumnRatio(1.8 / 3);
    EXPECT_NEAR(grid.treeWidget()->columnWidth(0), grid.treeWidget()->viewport()->width() * 0.6,
                1.0);
    EXPECT_EQ(grid.item(10039), vmd);
    EXPECT_EQ(grid.item(99999), nullptr);
    grid.clear();
    EXPECT_EQ(grid.item(10039), nullptr);
}

}  // namespace
