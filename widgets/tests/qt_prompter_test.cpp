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
