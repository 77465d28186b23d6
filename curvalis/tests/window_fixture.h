#pragma once
// Curvalis's window driven as a user would, on the offscreen platform: the application, the
// shipped template saved as a project, and a window with a scripted prompter and its gestures.
// Shared by the window's test files.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

#include "common/prompter.h"
#include "curvalis/basin_file.h"
#include "curvalis/basin_import.h"
#include "curvalis/retroanalisedlg.h"
#include "curvalis/tests/typed_project.h"
#include "grid/ctabela.h"

namespace curvalis::window_test {

inline QApplication& App() {
    static int argc = 1;
    static char name[] = "curvalis_window_test";
    static char* argv[] = {name, nullptr};
    // Never destroyed: tearing Qt down among the other statics at exit crashes.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

inline const QString kTemplate = QStringLiteral(CURVALIS_TEMPLATE);
inline const QString kAsk = QString::fromUtf8("Deseja salvar as alterações do Projeto?");
// Basin 2 with a stored result on a four-layer structure, the others as imported.
inline const QString kResult2 = QStringLiteral("0,021;450;350;280;200;150;84;56;41;30");
inline const QString kStructure2 = QString::fromUtf8(
    "4;1;Camadas Asfálticas;8,0;4200;0,30;ADERIDO;2;Camadas Granulares;15,0;380;0,40;NÃO "
    "ADERIDO;3;Camadas em Solos Naturais;20,0;210;0,45;NÃO ADERIDO;4;Subleito;0;140;0,45;-;");

// The shipped template (five basins) saved as a project, basin 2 analysed when asked.
inline QString WriteProject(const QTemporaryDir& dir, bool withResult) {
    ScriptedPrompter p;
    BasinSet set;
    EXPECT_TRUE(ImportBasinCsv(kTemplate, set, p));
    if (withResult) {
        set.basins[1].result = curvalistest::Result(kResult2, 9);
        set.basins[1].structure = curvalistest::Structure(kStructure2);
        set.basins[1].quality = FitQuality::Good;
    }
    const QString path = dir.filePath(QStringLiteral("trecho.bac"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    EXPECT_TRUE(WriteBasinProject(f, set));
    return path;
}

inline BasinSet ReadProject(const QString& path) {
    BasinSet set;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(ReadBasinProject(f, set), BasinFileStatus::Ok);
    return set;
}

inline QImage Picture(const QIcon& icon) { return icon.pixmap(16, 16).toImage(); }

struct Window {
    ScriptedPrompter prompter;
    CRetroAnaliseDlg dlg{&prompter};
    explicit Window(const QString& commandLine = {}) {
        dlg.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        dlg.startUp(commandLine);
        QApplication::processEvents();
    }
    RetroAnaliseController& c() { return dlg.controller(); }
    BasinSet& set() { return c().project(); }
    QTreeWidget* list() { return dlg.basinList(); }
    void clickBasin(int index) {
        QTreeWidgetItem* item = list()->topLevelItem(index);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          list()->visualItemRect(item).center());
        QApplication::processEvents();
    }
    QPoint cellCentre(CTabela* t, int row, int col) { return t->cellRect(row, col).center(); }
    void doubleClick(CTabela* t, int row, int col) {
        // A double-click arrives after a press and release, as from the mouse.
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, cellCentre(t, row, col));
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, cellCentre(t, row, col));
        QApplication::processEvents();
    }
    void type(CTabela* t, int row, int col, const QString& text) {
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, cellCentre(t, row, col));
        for (QChar ch : text) {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : t;
            QTest::keyClicks(target, QString(ch));
            QApplication::processEvents();
        }
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : t;
        QTest::keyClick(target, Qt::Key_Return);
        QApplication::processEvents();
    }
    QStringList listNumbers() {
        QStringList out;
        for (int i = 0; i < list()->topLevelItemCount(); ++i)
            out << list()->topLevelItem(i)->text(0);
        return out;
    }
};

// Chooses `text` in the pop-up menu that `open` brings up, with the keyboard.
inline void ChooseFromPopup(const std::function<void()>& open, const QString& text,
                            QStringList* seen) {
    QTimer::singleShot(50, [text, seen] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        if (seen)
            for (QAction* a : menu->actions()) *seen << a->text();
        for (QAction* a : menu->actions())
            if (a->text() == text) {
                menu->setActiveAction(a);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        menu->close();
    });
    open();
    QApplication::processEvents();
}

}  // namespace curvalis::window_test
