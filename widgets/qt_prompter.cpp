#include "widgets/qt_prompter.h"

#include "widgets/file_filter.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QApplication>

namespace {
QMessageBox::Icon qtIcon(Prompter::Icon icon) {
    switch (icon) {
        case Prompter::Icon::Information:
            return QMessageBox::Information;
        case Prompter::Icon::Warning:
            return QMessageBox::Warning;
        case Prompter::Icon::Question:
            return QMessageBox::Question;
        case Prompter::Icon::Error:
            return QMessageBox::Critical;
        case Prompter::Icon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// Qt's own dialog, the same on every desktop, whose save side ends a typed name with the
// extension ("2.5" is "2.5.pvt", which Qt's default suffix leaves alone for its dot) before it
// asks whether to replace the file.
class FileDialog : public QFileDialog {
  public:
    FileDialog(QWidget* parent, const QString& extension)
        : QFileDialog(parent), m_extension(extension) {
        setOption(QFileDialog::DontUseNativeDialog);
    }

    void accept() override {
        auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (acceptMode() == AcceptSave && name) {
            const QString typed = name->text().trimmed();
            // A folder's name opens the folder.
            if (!typed.isEmpty() && !QFileInfo(directory().absoluteFilePath(typed)).isDir())
                name->setText(WithExtension(typed, m_extension));
        }
        QFileDialog::accept();
    }

  private:
    QString m_extension;
};

}  // namespace

Prompter::Answer QtPrompter::message(const QString& text, Icon icon, Buttons buttons,
                                     const QString& caption) {
    QMessageBox box(m_parent);
    box.setWindowTitle(caption.isEmpty() ? QGuiApplication::applicationDisplayName() : caption);
    box.setText(text);
    box.setIcon(qtIcon(icon));
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
    switch (buttons) {
        case Buttons::Ok:
            ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            break;
        case Buttons::OkCancel:
            ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            cancel = box.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
            break;
        case Buttons::YesNo:
            yes = box.addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
            no = box.addButton(QStringLiteral("Não"), QMessageBox::NoRole);
            break;
        case Buttons::YesNoCancel:
            yes = box.addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
            no = box.addButton(QStringLiteral("Não"), QMessageBox::NoRole);
            cancel = box.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
            break;
    }
    box.setDefaultButton(ok ? ok : yes);
    // Esc (and the close box) means Cancel where there is one, otherwise No or OK.
    box.setEscapeButton(cancel ? cancel : (no ? no : ok));
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (clicked == yes && yes) return Answer::Yes;
    if (clicked == no && no) return Answer::No;
    if (clicked == cancel && cancel) return Answer::Cancel;
    if (clicked == ok && ok) return Answer::Ok;
    return cancel ? Answer::Cancel : (no ? Answer::No : Answer::Ok);
}

QString QtPrompter::fileDialog(bool save, const QString& filter, const QString& defaultExt,
                               const QString& initialName) {
    FileDialog dlg(m_parent, defaultExt);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dlg.setNameFilter(qtFileFilter(filter));
    dlg.setDefaultSuffix(defaultExt);
    dlg.setWindowTitle(save ? QStringLiteral("Salvar como") : QStringLiteral("Abrir"));
    dlg.setLabelText(QFileDialog::Accept,
                     save ? QStringLiteral("Salvar") : QStringLiteral("Abrir"));
    dlg.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
    dlg.setLabelText(QFileDialog::FileName, QStringLiteral("Nome do arquivo:"));
    dlg.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
    dlg.setLabelText(QFileDialog::LookIn, QStringLiteral("Examinar:"));
    if (!initialName.isEmpty() && !initialName.contains(u'*') && !initialName.contains(u'?')) {
        const QFileInfo fi(initialName);
        if (fi.isAbsolute()) dlg.setDirectory(fi.absolutePath());
        dlg.selectFile(fi.fileName());
    }
    if (dlg.exec() != QDialog::Accepted) return {};
    const QStringList files = dlg.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

QString QtPrompter::openFileName(const QString& filter, const QString& defaultExt,
                                 const QString& initialName) {
    return fileDialog(false, filter, defaultExt, initialName);
}

QString QtPrompter::saveFileName(const QString& filter, const QString& defaultExt,
                                 const QString& initialName) {
    return fileDialog(true, filter, defaultExt, initialName);
}

bool QtPrompter::shellOpen(const QString& path) {
    if (!QFileInfo::exists(path)) return false;
    // The desktop's opener reports whether a program took the file only through its exit code;
    // a call that merely started it would count a missing association as success.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    auto* process = new QProcess(qApp);
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->start(opener, {QUrl::fromLocalFile(path).toString()});
    if (!process->waitForStarted(5000)) {
        process->deleteLater();
        return false;
    }
    // An opener that goes on running has handed the file to a program that is still starting.
    if (!process->waitForFinished(2000)) return true;
    return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
}
