// The copy of an unsaved project as real rodare windows meet it: two windows at work on a display
// of their own (Xvfb, keys sent with xdotool), killed with SIGKILL as a crash would end them, then
// the next starts, which offer what was left.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <memory>

#include "common/prompter.h"
#include "common/testing/test_environment.h"
#include "rodare/app/tests/batch_process.h"
#include "rodare/project/new_project.h"
#include "rodare/project/project_file.h"

using namespace rodare;

namespace {

QByteArray Contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

template <typename F>
bool WaitFor(F done, int ms = 60000) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QThread::msleep(50);
    }
    return true;
}

// An X display of the test's own, without a window manager, and the keys a user would press.
class Display {
  public:
    Display() {
        m_xvfb = SystemProgram(QStringLiteral("Xvfb"));
        m_xdotool = SystemProgram(QStringLiteral("xdotool"));
        if (m_xvfb.isEmpty() || m_xdotool.isEmpty()) return;
        // -displayfd: the server picks a free display and writes its number.
        m_server.start(
            m_xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                     QStringLiteral("0"), QStringLiteral("1366x768x24"),
                     QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!m_server.waitForStarted(10000)) return;
        QByteArray out;
        WaitFor(
            [&] {
                m_server.waitForReadyRead(100);
                out += m_server.readAllStandardOutput();
                return out.contains('\n') || m_server.state() != QProcess::Running;
            },
            20000);
        bool ok = false;
        const int number = out.trimmed().toInt(&ok);
        if (ok) m_name = QStringLiteral(":%1").arg(number);
    }
    ~Display() {
        m_server.terminate();
        m_server.waitForFinished(5000);
    }
    bool ready() const { return !m_name.isEmpty(); }
    const QString& name() const { return m_name; }

    // xdotool with these arguments; its output, empty after a failure or 30 s.
    QString xdotool(const QStringList& args) const {
        QProcess p;
        QProcessEnvironment env;
        env.insert(QStringLiteral("DISPLAY"), m_name);
        p.setProcessEnvironment(env);
        p.start(m_xdotool, args);
        if (!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished();
            return {};
        }
        return p.exitCode() == 0 ? QString::fromUtf8(p.readAllStandardOutput()).trimmed()
                                 : QString();
    }
    // The first shown window whose title matches, waited for; empty when none comes.
    QString window(const QString& titlePattern) const {
        return xdotool({QStringLiteral("search"), QStringLiteral("--sync"),
                        QStringLiteral("--onlyvisible"), QStringLiteral("--name"), titlePattern})
            .section(u'\n', 0, 0);
    }
    // Keys to that window, given the keyboard first (there is no window manager to do it).
    void keys(const QString& window, const QStringList& keys) const {
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        for (const QString& key : keys) {
            xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), key});
            QThread::msleep(150);
        }
    }

  private:
    QString m_xvfb, m_xdotool, m_name;
    QProcess m_server;
};

// A user of their own: home, data and settings folders, the library in its place, and the
// copies written every second.
class User {
  public:
    explicit User(const QString& display) {
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("HOME"), m_dir.path());
        m_env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("dados")));
        m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        m_env.insert(QStringLiteral("TMPDIR"), m_dir.path());
        m_env.insert(QStringLiteral("DISPLAY"), display);
        m_env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // In the sanitizer build, a real window program meets faults of the system's libraries
        // that the in-process tests do not load: the X keyboard library reads its key names with
        // strndup past their end (the strict string check stops the start), and at exit D-Bus
        // and the unloaded plugins leave blocks the leak check reports. Both are off for them.
        if (QString asan = m_env.value(QStringLiteral("ASAN_OPTIONS")); !asan.isEmpty())
            m_env.insert(
                QStringLiteral("ASAN_OPTIONS"),
                asan.replace(QStringLiteral("strict_string_checks=1"),
                             QStringLiteral("strict_string_checks=0"))
                    .replace(QStringLiteral("detect_leaks=1"), QStringLiteral("detect_leaks=0")));
        EXPECT_TRUE(QDir().mkpath(libraryFolder()));
        EXPECT_TRUE(CopyMasterLibrary(libraryFolder()));
        EXPECT_TRUE(QDir().mkpath(m_dir.filePath(QStringLiteral("config/TRIVEL"))));
        QFile settings(m_dir.filePath(QStringLiteral("config/TRIVEL/Rodare.conf")));
        EXPECT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[Recuperacao]\nIntervalo=1\n");
    }
    QString libraryFolder() const { return m_dir.filePath(QStringLiteral("dados/TRIVEL/Rodare")); }
    QString copies() const { return libraryFolder() + QStringLiteral("/recuperacao"); }
    // A window's file, "projeto-<pid>-<start>.<suffix>" (a name of no file when it has none).
    QString copy(qint64 pid, const char* suffix) const {
        const QStringList found = QDir(copies()).entryList(
            {QStringLiteral("projeto-%1-*.%2").arg(pid).arg(QLatin1String(suffix))}, QDir::Files);
        return copies() + u'/' +
               (found.isEmpty()
                    ? QStringLiteral("projeto-%1-.%2").arg(pid).arg(QLatin1String(suffix))
                    : found.first());
    }
    QStringList copyFiles() const {
        return QDir(copies()).entryList({QStringLiteral("projeto-*")}, QDir::Files, QDir::Name);
    }
    QString file(const QString& name) const { return m_dir.filePath(name); }

    // A new pavement project from the library under `name`, saved in the home folder.
    QString project(const QString& name) const {
        ScriptedPrompter prompter;
        MaterialsLibrary library(libraryFolder() + QStringLiteral("/Rodare.mdb"), prompter);
        Project p;
        EXPECT_EQ(ResetForNewProject(p, ModeNewPavement, library, {}), LibraryStatus::Ok);
        p.projectName = name;
        const QString path = file(name + QStringLiteral(".pvt"));
        EXPECT_TRUE(WriteProjectFile(p, path));
        return path;
    }
    // What "Salvar" writes after F2 on `path`, from the batch mode's design of the same file.
    QByteArray designed(const QString& path) const {
        const QString out = path + QStringLiteral(".dimensionado");
        const BatchOutput o =
            RunRodare({QStringLiteral("--design"), path, QStringLiteral("--save"), out},
                      libraryFolder(), {}, m_env);
        EXPECT_EQ(o.exitCode, 0) << o.err.toStdString();
        return Contents(out);
    }

    std::unique_ptr<QProcess> start(const QStringList& args = {}) const {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(m_env);
        p->start(QStringLiteral(RODARE_EXECUTABLE), args);
        EXPECT_TRUE(p->waitForStarted(10000));
        return p;
    }

  private:
    QTemporaryDir m_dir;
    QProcessEnvironment m_env;
};

void Crash(QProcess& p) {
    p.kill();  // SIGKILL: nothing of the program runs any more
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitStatus(), QProcess::CrashExit);
}

// "Projeto › Sair" from the keyboard, and the normal end it leads to.
void Quit(const Display& display, const QString& window, QProcess& p) {
    display.keys(window, {QStringLiteral("alt+p"), QStringLiteral("r")});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
}

}  // namespace

// Two windows each design a project and leave it unsaved; both are killed. Each left its own copy
// holding its own project. The next start offers the newer; taken back, it is the project as the
// killed window had it (Ctrl+B writes what the batch design saves), in its own file; the older
// copy stays for a later start, which is declined and clears it. Normal exits leave no file.
TEST(AutosaveProcesses, ACrashedWindowsUnsavedProjectIsOfferedBackAtTheNextStart) {
    const Display display;
    ASSERT_FALSE(SystemProgram(QStringLiteral("Xvfb")).isEmpty()) << "Xvfb is needed";
    ASSERT_FALSE(SystemProgram(QStringLiteral("xdotool")).isEmpty()) << "xdotool is needed";
    ASSERT_TRUE(display.ready()) << "Xvfb did not start";
    const User user(display.name());
    const QString a = user.project(QStringLiteral("obra-a"));
    const QString b = user.project(QStringLiteral("obra-b"));
    const QByteArray designedA = user.designed(a);
    const QByteArray designedB = user.designed(b);
    ASSERT_FALSE(designedA.isEmpty());
    ASSERT_NE(designedA, Contents(a)) << "the design must change the project";
    const QByteArray savedA = Contents(a);
    const QByteArray savedB = Contents(b);

    // Two windows at once, one project each, designed and not saved.
    std::unique_ptr<QProcess> first = user.start({a});
    std::unique_ptr<QProcess> second = user.start({b});
    const qint64 pidA = first->processId();
    const qint64 pidB = second->processId();
    const QString windowA = display.window(QStringLiteral("obra-a\\.pvt$"));
    const QString windowB = display.window(QStringLiteral("obra-b\\.pvt$"));
    ASSERT_FALSE(windowA.isEmpty());
    ASSERT_FALSE(windowB.isEmpty());
    display.keys(windowA, {QStringLiteral("F2")});
    ASSERT_TRUE(WaitFor([&] { return Contents(user.copy(pidA, "pvt")) == designedA; }))
        << user.copyFiles().join(u' ').toStdString();
    // B's copy comes later, also on a file system that keeps whole seconds.
    QThread::msleep(1100);
    display.keys(windowB, {QStringLiteral("F2")});
    ASSERT_TRUE(WaitFor([&] { return Contents(user.copy(pidB, "pvt")) == designedB; }));
    EXPECT_EQ(Contents(user.copy(pidA, "pvt")), designedA) << "the second window's copy is apart";
    EXPECT_EQ(Contents(user.copy(pidA, "caminho")), a.toUtf8());
    EXPECT_EQ(Contents(user.copy(pidB, "caminho")), b.toUtf8());
    EXPECT_GT(QFileInfo(user.copy(pidB, "pvt")).lastModified(),
              QFileInfo(user.copy(pidA, "pvt")).lastModified());
    const QString leftA = QFileInfo(user.copy(pidA, "pvt")).completeBaseName();
    Crash(*first);
    Crash(*second);
    EXPECT_EQ(Contents(a), savedA);
    EXPECT_EQ(Contents(b), savedB);

    // The next start asks about B's (the newer); "Sim" is the box's default button.
    std::unique_ptr<QProcess> third = user.start();
    const QString offer = display.window(QStringLiteral("^Rodare$"));
    ASSERT_FALSE(offer.isEmpty());
    display.keys(offer, {QStringLiteral("Return")});
    const QString windowC = display.window(QStringLiteral("obra-b\\.pvt$"));
    ASSERT_FALSE(windowC.isEmpty()) << "the project keeps its file";
    // B's files have gone, A's are left for another start; the new window keeps its own copy.
    EXPECT_FALSE(QFile::exists(user.copy(pidB, "pvt")));
    EXPECT_FALSE(QFile::exists(user.copy(pidB, "lock")));
    EXPECT_EQ(Contents(user.copy(pidA, "pvt")), designedA);
    const qint64 pidC = third->processId();
    EXPECT_TRUE(WaitFor([&] { return Contents(user.copy(pidC, "pvt")) == designedB; }));
    display.keys(windowC, {QStringLiteral("ctrl+b")});
    EXPECT_TRUE(WaitFor([&] { return Contents(b) == designedB; }));
    EXPECT_TRUE(WaitFor([&] { return !QFile::exists(user.copy(pidC, "pvt")); }))
        << "a saved project has no copy";
    Quit(display, windowC, *third);
    // The stale lock went with the look at A's copy; the copy itself is left.
    EXPECT_EQ(user.copyFiles().join(u' ').toStdString(),
              QStringLiteral("%1.caminho %1.pvt").arg(leftA).toStdString());

    // Another start: A's copy, declined with Esc ("Não"), goes; the project stays the saved one.
    std::unique_ptr<QProcess> fourth = user.start();
    const QString again = display.window(QStringLiteral("^Rodare$"));
    ASSERT_FALSE(again.isEmpty());
    display.keys(again, {QStringLiteral("Escape")});
    const QString windowD = display.window(QStringLiteral("^Rodare - v"));
    ASSERT_FALSE(windowD.isEmpty());
    EXPECT_TRUE(WaitFor([&] { return !QFile::exists(user.copy(pidA, "pvt")); }));
    display.keys(windowD, {QStringLiteral("Escape")});  // the opening picture
    Quit(display, windowD, *fourth);
    EXPECT_TRUE(user.copyFiles().isEmpty()) << user.copyFiles().join(u' ').toStdString();
    EXPECT_EQ(Contents(a), savedA);
}
