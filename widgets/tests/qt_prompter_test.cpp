#include "widgets/qt_prompter.h"

#include "gui_test_app.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

namespace {

struct Seen {
    QString title, text, clickedLabel;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Presses the button labelled `label` on the message box once it is up, and records it.
void pressWhenShown(const QString& label, Seen* seen) {
    QTimer::singleShot(0, [label, seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        for (QAbstractButton* b : box->buttons()) {
            seen->buttons << b->text();
            if (b->text() == label) b->click();
        }
    });
}

TEST(widgets_qt_prompter, ButtonsIconsCaptionAndAnswers) {
    QApplication::setApplicationDisplayName(QStringLiteral("Kelo"));
    QtPrompter prompter;
    struct {
        Prompter::Icon icon;
        Prompter::Buttons buttons;
        const char* press;
        Prompter::Answer answer;
        QMessageBox::Icon qtIcon;
    } const cases[] = {
        {Prompter::Icon::Question, Prompter::Buttons::YesNoCancel, "Não", Prompter::Answer::No,
         QMessageBox::Question},
        {Prompter::Icon::Question, Prompter::Buttons::YesNoCancel, "Cancelar",
         Prompter::Answer::Cancel, QMessageBox::Question},
        {Prompter::Icon::Warning, Prompter::Buttons::YesNo, "Sim", Prompter::Answer::Yes,
         QMessageBox::Warning},
        {Prompter::Icon::Error, Prompter::Buttons::Ok, "OK", Prompter::Answer::Ok,
         QMessageBox::Critical},
    };
    for (const auto& c : cases) {
        Seen seen;
        pressWhenShown(QString::fromUtf8(c.press), &seen);
        const auto a = prompter.message(QStringLiteral("Deseja salvar as alterações da análise ?"),
                                        c.icon, c.buttons);
        EXPECT_EQ(a, c.answer) << c.press;
        EXPECT_EQ(seen.icon, c.qtIcon);
        EXPECT_EQ(seen.title, QStringLiteral("Kelo"));
        EXPECT_EQ(seen.text, QStringLiteral("Deseja salvar as alterações da análise ?"));
    }
    Seen seen;
    pressWhenShown(QStringLiteral("OK"), &seen);
    prompter.message(QStringLiteral("x"), Prompter::Icon::Information, Prompter::Buttons::OkCancel,
                     QStringLiteral("Curvalis"));
    EXPECT_EQ(seen.title, QStringLiteral("Curvalis"));
    EXPECT_EQ(seen.buttons, (QStringList{QStringLiteral("OK"), QStringLiteral("Cancelar")}));
}

}  // namespace

// --- the save dialog ---------------------------------------------------------------------------

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

#include "widgets/tests/dialog_watch.h"

namespace {

// A name with a dot ("2.5") was saved without its extension and vanished from the open dialog.
TEST(widgets_qt_prompter, ASavedNameEndsWithTheExtension) {
    QTemporaryDir dir;
    struct {
        const char *typed, *saved;
    } const cases[] = {
        {"2.5", "2.5.pvt"},         {"BR-101 km 12.300", "BR-101 km 12.300.pvt"},
        {"secao", "secao.pvt"},     {"secao.pvt", "secao.pvt"},
        {"SECAO.PVT", "SECAO.PVT"}, {"0.40", "0.40.pvt"},
    };
    QtPrompter prompter;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        DialogWatch dialogs;
        dialogs.answer = [&](QDialog* d) { TypeIntoFileDialog(d, QString::fromUtf8(c.typed)); };
        const QString name =
            prompter.saveFileName(QStringLiteral("Arquivos Rodare (*.pvt)|*.pvt|"),
                                  QStringLiteral("pvt"), dir.filePath(QStringLiteral("novo.pvt")));
        EXPECT_EQ(dialogs.titles, QStringList{"Salvar como"});
        EXPECT_EQ(name, dir.filePath(QString::fromUtf8(c.saved)));
    }
}

// The replace question is asked of the file that will be written, with the extension.
TEST(widgets_qt_prompter, ReplacingTheFileWithTheExtensionIsAsked) {
    QTemporaryDir dir;
    QFile existing(dir.filePath(QStringLiteral("2.5.pKL")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    QtPrompter prompter;
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace);
        DialogWatch dialogs;
        QString question;
        dialogs.answer = [&](QDialog* d) {
            if (auto* box = qobject_cast<QMessageBox*>(d)) {
                question = box->text();
                box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
                // No leaves the file dialog open; Esc then cancels it.
                if (!replace)
                    QMetaObject::invokeMethod(
                        qApp,
                        [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); },
                        Qt::QueuedConnection);
                return;
            }
            TypeIntoFileDialog(d, QStringLiteral("2.5"));
        };
        const QString name =
            prompter.saveFileName(QStringLiteral("Arquivos Kelo (*.pKL)|*.pKL|"),
                                  QStringLiteral("pKL"), dir.filePath(QStringLiteral("novo.pKL")));
        ASSERT_EQ(dialogs.titles.size(), 2);
        EXPECT_TRUE(question.contains(QStringLiteral("2.5.pKL"))) << question.toStdString();
        EXPECT_EQ(name, replace ? dir.filePath(QStringLiteral("2.5.pKL")) : QString());
    }
}

}  // namespace
