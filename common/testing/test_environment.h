#pragma once

// Every test process starts with a HOME, XDG folders, temporary folder and PATH of its own
// (test_environment.cpp, linked into each test). A test that needs another value sets it for a
// scope; one that runs a tool of the system finds it in the system's folders, not on that PATH.

#include <QByteArray>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// Sets `name` to `value` while alive, then puts back what it was (or unsets it).
class ScopedEnvironmentVariable {
  public:
    ScopedEnvironmentVariable(const char* name, const QString& value)
        : m_name(name), m_wasSet(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
        qputenv(name, value.toLocal8Bit());
    }
    ~ScopedEnvironmentVariable() {
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

  private:
    const char* m_name;
    bool m_wasSet;
    QByteArray m_old;
};

// A tool of the system a test runs (pdftotext); empty when it is not installed.
inline QString SystemProgram(const QString& name) {
    return QStandardPaths::findExecutable(
        name,
        {QStringLiteral("/usr/local/bin"), QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
}
