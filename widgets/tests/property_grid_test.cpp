#include "widgets/property_grid.h"

#include "gui_test_app.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include "widgets/qt_prompter.h"
#include "widgets/tests/typed_numbers_in_property_grid.h"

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
        vmd->setNumber(true);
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
        for (Editor* e : grid.treeWidget()->viewport()->findChildren<Editor*>())
            if (e->isVisible()) return e;
        return nullptr;
    }
};

TEST_F(widgets_property_grid, ANumberItemTakesTheTypedNumberWithTheDecimalComma) {
    const struct {
        const char* typed;
        const char* stored;  // empty: refused, the item keeps its value
    } cases[] = {
        {"2.5", "2,5"},
        {"0.40", "0,40"},
        {"9.27e5", "9,27e5"},
        {"1.234", "1234"},
        {"12.345,6", "12345,6"},
        {" 7,5 ", "7,5"},
        {"+2", "2"},
        {",5", "0,5"},
        {"-3,5", "-3,5"},
        {"1,5E-3", "1,5E-3"},
        {"12a.b,5x", ""},
        {"1.2.3", ""},
        {"", ""},
    };
    ScriptedPrompter prompter;
    grid.setPrompter(&prompter);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        grid.setValue(10039, QStringLiteral("2000"));
        prompter.shown.clear();
        QSignalSpy spy(&grid, &PropertyGrid::valueChanged);
        auto* edit = openEditor<QLineEdit>(vmd);
        ASSERT_NE(edit, nullptr);
        QTest::keyClicks(edit, QString::fromUtf8(c.typed));
        if (!*c.typed) QTest::keyClick(edit, Qt::Key_Delete);
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.typed)) << "every character is typed";
        QTest::keyClick(edit, Qt::Key_Return);
        SettleAfterKey();
        if (*c.stored) {
            EXPECT_EQ(vmd->value(), QString::fromUtf8(c.stored));
            ASSERT_EQ(spy.count(), 1);
            EXPECT_EQ(spy[0][0].toInt(), 10039);
            EXPECT_EQ(spy[0][1].toString(), QString::fromUtf8(c.stored));
            EXPECT_TRUE(prompter.shown.empty());
        } else {
            EXPECT_EQ(vmd->value(), QStringLiteral("2000"));
            EXPECT_EQ(spy.count(), 0);
            ASSERT_EQ(prompter.shown.size(), 1u);
            EXPECT_EQ(prompter.shown[0].text,
                      QStringLiteral("Valor inválido: digite um número (por exemplo 7,5)."));
            EXPECT_EQ(prompter.shown[0].icon, Prompter::Icon::Warning);
        }
    }
    EXPECT_EQ(vmd->originalValue(), QStringLiteral("2000"));
    EXPECT_EQ(grid.descriptionText(), QStringLiteral("Volume médio diário"));
}

TEST_F(widgets_property_grid, TheTableOfTypedNumbersOverTheNumberItems) {
    PropertyItem* growth = grid.addItem(group, 10037, QStringLiteral("Taxa de crescimento (%):"),
                                        QStringLiteral("3,0"));
    growth->setNumber(true);
    ScriptedPrompter prompter;
    grid.setPrompter(&prompter);
    EXPECT_EQ(EditableNumberItems(grid), (QList<int>{10039, 10037}));
    TypeEveryNumberIntoEveryNumberItem(grid, prompter);
}

TEST_F(widgets_property_grid, ATextItemTakesAnyText) {
    PropertyItem* name =
        grid.addItem(group, 11302, QStringLiteral("Material"), QStringLiteral("BGS"));
    QSignalSpy spy(&grid, &PropertyGrid::valueChanged);
    auto* edit = openEditor<QLineEdit>(name);
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, QStringLiteral("BGS 1.5 (faixa C)"));
    QTest::keyClick(edit, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(name->value(), QStringLiteral("BGS 1.5 (faixa C)"));
    EXPECT_EQ(spy.count(), 1);
}

// Through the windows' prompter: one box, the item as it was, the editor closed.
TEST_F(widgets_property_grid, ARefusedNumberIsSaidOnceInAMessageBox) {
    QtPrompter prompter(&grid);
    grid.setPrompter(&prompter);
    QStringList boxes;
    struct BoxWatcher : QObject {
        QStringList* boxes;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Show)
                if (auto* box = qobject_cast<QMessageBox*>(o)) {
                    *boxes << box->text();
                    QMetaObject::invokeMethod(
                        box, [box] { box->done(0); }, Qt::QueuedConnection);
                }
            return false;
        }
    } watcher;
    watcher.boxes = &boxes;
    qApp->installEventFilter(&watcher);
    auto* edit = openEditor<QLineEdit>(vmd);
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, QStringLiteral("12 cm"));
    QTest::keyClick(edit, Qt::Key_Return);
    SettleAfterKey();
    qApp->removeEventFilter(&watcher);
    EXPECT_EQ(boxes, QStringList{"Valor inválido: digite um número (por exemplo 7,5)."});
    EXPECT_EQ(vmd->value(), QStringLiteral("2000"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(grid.treeWidget()->viewport()->findChild<QLineEdit*>(), nullptr);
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
