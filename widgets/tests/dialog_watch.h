#pragma once
// Answers the modal dialogs that a test's action opens, inside their own event loop: every modal
// dialog shown is recorded (its title; a file dialog's also in `fileDialogs`) and handed to
// `answer`, posted from its Show event so it runs once the dialog's loop has started. By default
// the dialog is rejected.
//
//   DialogWatch dialogs;
//   dialogs.answer = [](QDialog* d) { TypeIntoFileDialog(d, path); };
//   saveAsAction->trigger();
//   EXPECT_EQ(dialogs.titles, QStringList{"Salvar como"});

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <functional>

class DialogWatch : public QObject {
  public:
    std::function<void(QDialog*)> answer = [](QDialog* d) { d->reject(); };
    QStringList titles, fileDialogs;

    DialogWatch() { qApp->installEventFilter(this); }
    ~DialogWatch() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isModal()) {
                titles << dialog->windowTitle();
                if (qobject_cast<QFileDialog*>(dialog)) fileDialogs << dialog->windowTitle();
                QMetaObject::invokeMethod(
                    dialog,
                    [this, d = QPointer<QDialog>(dialog)] {
                        if (d) answer(d);
                    },
                    Qt::QueuedConnection);
            }
        return false;
    }
};

// Types `name` over a file dialog's name field with real keys and presses Enter, as a user
// would, after going to `folder` when one is given; nothing when `d` is not a file dialog. A name
// in the dialog's folder: typed character by character, a path selects each folder it passes in
// the list.
inline void TypeIntoFileDialog(QDialog* d, const QString& name, const QString& folder = {}) {
    auto* files = qobject_cast<QFileDialog*>(d);
    if (!files) return;
    if (!folder.isEmpty()) files->setDirectory(folder);
    auto* field = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!field) return d->reject();
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, name);
    QTest::keyClick(field, Qt::Key_Return);
}

// Answers a question "Não" (nothing is saved on the way) and cancels any other dialog.
inline void AnswerNoAndCancel(QDialog* d) {
    if (auto* box = qobject_cast<QMessageBox*>(d))
        for (QAbstractButton* b : box->buttons())
            if (b->text() == QStringLiteral("Não")) return b->click();
    d->reject();
}
