#pragma once
// One library connection for one operation: opened in the constructor, closed and removed from
// Qt's connection registry in the destructor. Each gets a name of its own, so nested or
// consecutive operations never share a connection.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <initializer_list>

#include "rodare/project/library_paths.h"

namespace rodare {

// Opens the existing library `file` on `db` (a QSQLITE connection) without ever creating it, with
// the settings' busy timeout. LibraryConnection opens through it.
bool OpenExistingLibrary(QSqlDatabase& db, const QString& file, const ConnectionSettings& settings);

class LibraryConnection {
  public:
    // Opens an existing library file; never creates one (SQLite would create an empty file).
    // A statement waits up to settings.busyTimeoutMs for another program's lock.
    LibraryConnection(const QString& file, const ConnectionSettings& settings = {});
    // Creates the file when missing: only for building a library.
    static LibraryConnection create(const QString& file);
    ~LibraryConnection();
    LibraryConnection(const LibraryConnection&) = delete;
    LibraryConnection& operator=(const LibraryConnection&) = delete;
    LibraryConnection(LibraryConnection&& other) noexcept;

    // Open, and the file holds the MATERIAIS table.
    bool isOpen() const { return m_open; }
    QSqlDatabase database() const;

    // Prepares and runs `sql` with positional bound values; false when it failed.
    bool exec(QSqlQuery& query, const QString& sql, std::initializer_list<QVariant> values = {});
    // Runs a statement that returns no rows.
    bool run(const QString& sql, std::initializer_list<QVariant> values = {});
    // The first column of the first row, or an invalid QVariant.
    QVariant scalar(const QString& sql, std::initializer_list<QVariant> values = {});

    // A write transaction, holding the library's write lock from its first statement on.
    bool transaction();
    bool commit();
    void rollback();

  private:
    LibraryConnection(const QString& file, bool mayCreate, const ConnectionSettings& settings);
    QString m_name;
    bool m_open = false;
};

}  // namespace rodare
