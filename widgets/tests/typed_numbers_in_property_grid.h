#pragma once
// The table of what users type into number cells (grid/tests/typed_numbers.h), typed with real
// mouse and key events into every number item of a property grid: each text gives its value,
// handed on with the decimal comma, or is refused with the invalid-number message and the item
// keeps its value. The windows' tests run it over their grids.
//
//   ScriptedPrompter prompter;        // the grid's prompter
//   TypeEveryNumberIntoEveryNumberItem(*page.trafficGrid(), prompter);

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>

#include "common/prompter.h"
#include "common/ptbr.h"
#include "grid/tests/typed_numbers.h"
#include "widgets/property_grid.h"

// Lets the posted work of a key run out: Enter hands the text over in a posted call, and a
// refusal is said in another one posted from there (each round delivers only what was posted
// before it began).
inline void SettleAfterKey() {
    for (int round = 0; round < 3; ++round) QApplication::processEvents();
}

// The grid's rows in display order, groups included (two model blocks may hold the same id, so
// items are found by their place).
inline QList<QTreeWidgetItem*> GridNodes(const PropertyGrid& grid) {
    QList<QTreeWidgetItem*> nodes;
    for (QTreeWidgetItemIterator it(grid.treeWidget()); *it; ++it) nodes << *it;
    return nodes;
}

inline bool IsTypedNumber(const PropertyItem* item) {
    return item && item->isNumber() && item->isEditable();
}

// The ids of the grid's number items that can be typed into, in display order.
inline QList<int> EditableNumberItems(const PropertyGrid& grid) {
    QList<int> ids;
    for (QTreeWidgetItem* node : GridNodes(grid))
        if (const PropertyItem* item = grid.itemFor(node); IsTypedNumber(item)) ids << item->id();
    return ids;
}

// Clicks the value of the item at `place` (GridNodes), types `text` over it (the editor opens
// with its text selected) and presses Enter.
inline void TypeIntoItemAt(PropertyGrid& grid, int place, const QString& text) {
    QTreeWidget* tree = grid.treeWidget();
    const QList<QTreeWidgetItem*> nodes = GridNodes(grid);
    ASSERT_LT(place, nodes.size());
    QTreeWidgetItem* node = nodes[place];
    tree->scrollToItem(node);
    const QPoint value(tree->columnViewportPosition(1) + 4,
                       tree->visualItemRect(node).center().y());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, value);
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : tree->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) editor = e;
    ASSERT_NE(editor, nullptr) << "no editor opened on row " << place;
    ASSERT_EQ(editor->selectedText(), editor->text());
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    SettleAfterKey();
}

// The same into the first item with this id.
inline void TypeIntoItem(PropertyGrid& grid, int id, const QString& text) {
    const QList<QTreeWidgetItem*> nodes = GridNodes(grid);
    for (int i = 0; i < nodes.size(); ++i)
        if (const PropertyItem* item = grid.itemFor(nodes[i]);
            item && !item->isGroup() && item->id() == id)
            return TypeIntoItemAt(grid, i, text);
    FAIL() << "no item " << id;
}

inline void TypeEveryNumberIntoEveryNumberItem(PropertyGrid& grid, ScriptedPrompter& prompter) {
    const QString refusal = QStringLiteral("Valor inválido: digite um número (por exemplo 7,5).");
    QList<int> places;
    const QList<QTreeWidgetItem*> nodes = GridNodes(grid);
    for (int i = 0; i < nodes.size(); ++i)
        if (IsTypedNumber(grid.itemFor(nodes[i]))) places << i;
    ASSERT_FALSE(places.isEmpty());
    for (int place : places) {
        const int id = grid.itemFor(GridNodes(grid).value(place))->id();
        for (const TypedNumber& c : kTypedNumbers) {
            const QString typed = QString::fromUtf16(c.typed);
            SCOPED_TRACE(QStringLiteral("item %1, typed \"%2\"").arg(id).arg(typed).toStdString());
            // An edit may rebuild the rows; the same item stands at the same place.
            const PropertyItem* item = grid.itemFor(GridNodes(grid).value(place));
            ASSERT_TRUE(IsTypedNumber(item) && item->id() == id);
            const QString before = item->value();
            prompter.shown.clear();
            QSignalSpy changes(&grid, &PropertyGrid::valueChanged);
            TypeIntoItemAt(grid, place, typed);
            const QStringList said = prompter.texts();
            if (c.value) {
                EXPECT_FALSE(said.contains(refusal));
                if (changes.isEmpty()) {
                    // The item showed this number already.
                    EXPECT_EQ(ptbr::readGridNumber(before), c.value) << before.toStdString();
                    continue;
                }
                ASSERT_EQ(changes.count(), 1);
                EXPECT_EQ(changes[0][0].toInt(), id);
                const QString handed = changes[0][1].toString();
                EXPECT_FALSE(handed.contains(u'.')) << handed.toStdString();
                // As the programs read what a grid hands them.
                EXPECT_DOUBLE_EQ(ptbr::parseNumber(handed), *c.value) << handed.toStdString();
            } else {
                EXPECT_EQ(said, QStringList{refusal});
                EXPECT_EQ(changes.count(), 0);
                const PropertyItem* after = grid.itemFor(GridNodes(grid).value(place));
                ASSERT_NE(after, nullptr);
                EXPECT_EQ(after->value(), before);
            }
        }
    }
}
