#include "rodare/project/library_connection.h"

#include <QFileInfo>
#include <QSqlError>
#include <atomic>

namespace rodare {
namespace {
QString uniqueName() {
    static std::atomic<unsigned long long> next{0};
    return QStringLiteral("rodare-library-%1").arg(++next);
}
}  // namespace

LibraryConnection::LibraryConnection(const QString& file, const ConnectionSettings& settings)
    : LibraryConnection(file, false, settings) {}

LibraryConnection LibraryConnection::create(const QString& file) {
    return LibraryConnection(file, true, {});
}

LibraryConnection::LibraryConnection(const QString& file, bool mayCreate,
                                     const ConnectionSettings& settings)
    : name_(uniqueName()) {
    if (!mayCreate && !QFileInfo(file).isFile()) return;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db.setDatabaseName(file);
    db.setUserName(settings.userName);  // ignored by SQLite
    db.setPassword(settings.password);
    if (!db.open()) return;
    if (mayCreate) {
        open_ = true;
        return;
    }
    // SQLite opens any file; a library is one that answers for its material table.
    QSqlQuery probe(db);
    open_ = probe.exec(QStringLiteral("SELECT COUNT(*) FROM MATERIAIS"));
}

LibraryConnection::LibraryConnection(LibraryConnection&& other) noexcept
    : name_(std::move(other.name_)), open_(other.open_) {
    other.name_.clear();
    other.open_ = false;
}

LibraryConnection::~LibraryConnection() {
    if (name_.isEmpty()) return;
    if (QSqlDatabase::contains(name_)) {
        {
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
}

QSqlDatabase LibraryConnection::database() const { return QSqlDatabase::database(name_, false); }

bool LibraryConnection::exec(QSqlQuery& query, const QString& sql,
                             std::initializer_list<QVariant> values) {
    if (!open_) return false;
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

bool LibraryConnection::transaction() { return open_ && database().transaction(); }
bool LibraryConnection::commit() { return open_ && database().commit(); }

}  // namespace rodare
