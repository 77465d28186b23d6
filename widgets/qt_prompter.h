#pragma once
// QtPrompter: the Prompter of the windows, on QMessageBox and QFileDialog.
//
// Message boxes get the caption given, or the application's display name when it is empty
// (set it with QGuiApplication::setApplicationDisplayName to "Kelo", "Curvalis", ...), the icon
// asked for, and Portuguese buttons ("OK", "Cancelar", "Sim", "Não"). File dialogs take the
// "Name (*.ext)|*.ext|" filter; `defaultExt` ("pKL") is appended to a saved name that does not
// end with it ("2.5" is saved as "2.5.pKL"); an `initialName` with wildcards ("*.pKL") only
// selects the filter. Saving asks before overwriting the file with its extension.
// shellOpen hands the local file to the desktop's opener and reports whether that succeeded.
//
//   QtPrompter prompter(this);          // a window member; `this` parents the dialogs
//   SayGridRefusals(model, prompter);  // or any controller taking a Prompter&

#include "common/prompter.h"

#include <QPointer>
#include <QWidget>

class QtPrompter : public Prompter {
  public:
    explicit QtPrompter(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }

    Answer message(const QString& text, Icon icon = Icon::Information,
                   Buttons buttons = Buttons::Ok, const QString& caption = {}) override;
    QString openFileName(const QString& filter, const QString& defaultExt,
                         const QString& initialName) override;
    QString saveFileName(const QString& filter, const QString& defaultExt,
                         const QString& initialName) override;
    bool shellOpen(const QString& path) override;

  private:
    QString fileDialog(bool save, const QString& filter, const QString& defaultExt,
                       const QString& initialName);
    QPointer<QWidget> m_parent;
};
