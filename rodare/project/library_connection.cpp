#include "rodare/project/library_connection.h"

#include <QFileInfo>
#include <QSqlError>
#include <QUrl>
#include <atomic>

namespace rodare {
namespace {
QString uniqueName() {
    static std::atomic<unsigned long long> next{0};
    return QStringLiteral("rodare-library-%1").arg(++next);
}
}  // namespace

bool OpenExistingLibrary(QSqlDatabase& db, const QString& file,
                         const ConnectionSettings& settings) {
    // "mode=rw" never creates: a library renamed away just before the open (another program
    // upgrading it) must not come back as an empty file.
    db.setDatabaseName(
        QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()).toString(QUrl::FullyEncoded) +
        QStringLiteral("?mode=rw"));
    db.setConnectOptions(
        QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(settings.busyTimeoutMs));
    db.setUserName(settings.userName);  // ignored by SQLite
    db.setPassword(settings.password);
    return db.open();
}

LibraryConnection::LibraryConnection(const QString& file, const ConnectionSettings& settings)
    : LibraryConnection(file, false, settings) {}

LibraryConnection LibraryConnection::create(const QString& file) {
    return LibraryConnection(file, true, {});
}

LibraryConnection::LibraryConnection(const QString& file, bool mayCreate,
                                     const ConnectionSettings& settings)
    : m_name(uniqueName()) {
    if (!mayCreate && !QFileInfo(file).isFile()) return;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    if (mayCreate) {
        db.setDatabaseName(file);
        m_open = db.open();
        return;
    }
    if (!OpenExistingLibrary(db, file, settings)) return;
    // SQLite opens any file; a library is one that answers for its material table.
    QSqlQuery probe(db);
    m_open = probe.exec(QStringLiteral("SELECT COUNT(*) FROM MATERIAIS"));
}

LibraryConnection::LibraryConnection(LibraryConnection&& other) noexcept
    : m_name(std::move(other.m_name)), m_open(other.m_open) {
    other.m_name.clear();
    other.m_open = false;
}

LibraryConnection::~LibraryConnection() {
    if (m_name.isEmpty()) return;
    if (QSqlDatabase::contains(m_name)) {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
}

QSqlDatabase LibraryConnection::database() const { return QSqlDatabase::database(m_name, false); }

bool LibraryConnection::exec(QSqlQuery& query, const QString& sql,
                             std::initializer_list<QVariant> values) {
    if (!m_open) return false;
    query = QSqlQuery(database());
    query.setForwardOnly(true);
    if (!query.prepare(sql)) return false;
    for (const QVariant& v : values) query.addBindValue(v);
    return query.exec();
}

bool LibraryConnection::run(const QString& sql, std::initializer_list<QVariant> values) {
    QSqlQuery q(database());
    return exec(q, sql, values);
}

QVariant LibraryConnection::scalar(const QString& sql, std::initializer_list<QVariant> values) {
    QSqlQuery q(database());
    if (!exec(q, sql, values) || !q.next()) return {};
    return q.value(0);
}

// IMMEDIATE takes the write lock at once: what the transaction reads (MAX(COD), a name) stays
// true until it commits, and two writers never wait for each other's read lock.
bool LibraryConnection::transaction() { return run(QStringLiteral("BEGIN IMMEDIATE")); }
bool LibraryConnection::commit() { return run(QStringLiteral("COMMIT")); }
void LibraryConnection::rollback() { run(QStringLiteral("ROLLBACK")); }

}  // namespace rodare
