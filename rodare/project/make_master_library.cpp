// Build tool: runs an SQL script through Qt's SQLite driver into a new library file.
//   make_master_library <script.sql> <output file>
// Statements end with ";" outside quotes; "--" starts a comment to the end of the line. The
// output is written beside its target and renamed over it only when every statement ran.

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <cstdio>

namespace {

QStringList splitStatements(const QString& script) {
    QStringList statements;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar c = script[i];
        if (!quoted && c == u'-' && i + 1 < script.size() && script[i + 1] == u'-') {
            while (i < script.size() && script[i] != u'\n') ++i;
            current += u'\n';
            continue;
        }
        if (c == u'\'') quoted = !quoted;  // a doubled quote toggles twice and stays inside
        if (!quoted && c == u';') {
            if (!current.trimmed().isEmpty()) statements << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    if (!current.trimmed().isEmpty()) statements << current.trimmed();
    return statements;
}

int build(const QString& scriptPath, const QString& outPath) {
    QFile script(scriptPath);
    if (!script.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(scriptPath));
        return 1;
    }
    const QStringList statements = splitStatements(QString::fromUtf8(script.readAll()));
    const QString temp = outPath + QStringLiteral(".tmp");
    QFile::remove(temp);
    int failures = 0;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("build"));
        db.setDatabaseName(temp);
        if (!db.open()) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(temp));
            return 1;
        }
        db.transaction();
        for (const QString& sql : statements) {
            QSqlQuery q(db);
            if (!q.exec(sql)) {
                std::fprintf(stderr, "%s\n  in: %s\n", qPrintable(q.lastError().text()),
                             qPrintable(sql.left(200)));
                ++failures;
            }
        }
        if (!failures && !db.commit()) ++failures;
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("build"));
    if (failures) {
        QFile::remove(temp);
        return 1;
    }
    QFile::remove(outPath);
    if (!QFile::rename(temp, outPath)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(outPath));
        return 1;
    }
    std::printf("%s: %lld statements\n", qPrintable(outPath),
                static_cast<long long>(statements.size()));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: make_master_library <script.sql> <output>\n");
        return 2;
    }
    return build(args[1], args[2]);
}
