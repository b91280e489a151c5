#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <QByteArrayView>
#include <QHash>
#include <QVarLengthArray>
#include <utility>
#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

// Thin RAII layer over the SQLite C API. Values are always bound, never
// spliced into SQL text.
class SqliteConnection {
public:
    // Opens (and creates, when allowed) the file; ":memory:" gives an in-memory database.
    static SqliteConnection open(const QString& path, bool create = true);
    // Opens an existing file read-only, for reads beside the connection that
    // writes; gives up at once rather than wait when the file is locked.
    static SqliteConnection openForReading(const QString& path);

    SqliteConnection(SqliteConnection&&) noexcept = default;
    SqliteConnection& operator=(SqliteConnection&&) noexcept = default;

    sqlite3* handle() const { return m_db.get(); }
    void execute(const QString& sql, const QVariantList& args = {});
    int changes() const;
    QString path() const { return m_path; }

private:
    struct Closer { void operator()(sqlite3* db) const; };
    SqliteConnection(sqlite3* db, QString path) : m_db(db), m_path(std::move(path)) {}
    std::unique_ptr<sqlite3, Closer> m_db;
    QString m_path;
};

class SqliteStatement {
public:
    SqliteStatement(SqliteConnection& connection, const QString& sql);

    void bind(int index, const QVariant& value); // 1-based
    void bindAll(const QVariantList& args);
    void bindNull(int index);
    void bindInteger(int index, qint64 value);
    void bindReal(int index, double value); // throws for a number that is not finite
    // The bytes are not copied: they must stay as they are until the statement is reset.
    void bindText(int index, QByteArrayView utf8);
    bool step();   // true while a row is available
    void reset();
    void run();    // step through to the end

    int columnCount() const;
    QString columnName(int i) const;
    int columnIndex(const QString& name) const; // throws when the column is missing
    bool isNull(int i) const;
    QString text(int i) const;
    // The text's UTF-8 bytes as SQLite holds them, valid until the next step.
    std::string_view utf8(int i) const;
    qint64 integer(int i) const;
    double real(int i) const;
    QVariant value(int i) const;

    std::optional<QString> optText(int i) const;
    std::optional<qint64> optInteger(int i) const;

    // Appends every column of the row, each with its type, to `out`: two rows
    // append the same bytes exactly when they hold the same values.
    void appendRow(QByteArray& out) const;

private:
    struct Finalizer { void operator()(sqlite3_stmt* s) const; };
    [[noreturn]] void fail(int rc) const;
    void check(int rc) const; // fails unless SQLITE_OK
    SqliteConnection* m_connection;
    std::unique_ptr<sqlite3_stmt, Finalizer> m_stmt;
    mutable QHash<QString, int> m_columns;
};

// A result row read by column name; records are built from it.
class Row {
public:
    explicit Row(const SqliteStatement& stmt) : m_stmt(stmt) {}
    QString text(const char* column) const { return m_stmt.text(idx(column)); }
    qint64 integer(const char* column) const { return m_stmt.integer(idx(column)); }
    double real(const char* column) const { return m_stmt.real(idx(column)); }
    std::optional<QString> optText(const char* column) const { return m_stmt.optText(idx(column)); }
    std::optional<qint64> optInteger(const char* column) const { return m_stmt.optInteger(idx(column)); }

private:
    // Records name their columns by string literals: each literal is looked
    // up once per statement, not once per row and field.
    int idx(const char* column) const
    {
        for (const auto& [name, index] : m_indexes) {
            if (name == column)
                return index;
        }
        const int index = m_stmt.columnIndex(QString::fromLatin1(column));
        m_indexes.append({column, index});
        return index;
    }
    const SqliteStatement& m_stmt;
    mutable QVarLengthArray<std::pair<const char*, int>, 12> m_indexes;
};

// Rolls back in its destructor unless committed; never throws from it.
// A write transaction takes the write lock at once; a read transaction takes
// the shared lock at its first select and holds it to the end, so every
// select inside sees the same moment of the file.
// Inside an open transaction it is a savepoint of it, so a whole run can be
// tried and undone by an outer transaction.
class SqliteTransaction {
public:
    enum class Kind { Write, Read };
    explicit SqliteTransaction(SqliteConnection& connection, Kind kind = Kind::Write);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;
    void commit();

private:
    SqliteConnection& m_connection;
    bool m_nested;
    bool m_done = false;
};

// Reads the file through a memory map while it lives (SQLite's mmap_size);
// at its end unmaps it and gives the page cache's unused pages and the
// heap's free pages back to the system.
class SqliteMappedReads {
public:
    explicit SqliteMappedReads(SqliteConnection& connection);
    ~SqliteMappedReads();
    SqliteMappedReads(const SqliteMappedReads&) = delete;
    SqliteMappedReads& operator=(const SqliteMappedReads&) = delete;

private:
    SqliteConnection& m_connection;
};

// A named savepoint: released on commit, rolled back to (and released) otherwise.
class SqliteSavepoint {
public:
    SqliteSavepoint(SqliteConnection& connection, QString name);
    ~SqliteSavepoint();
    SqliteSavepoint(const SqliteSavepoint&) = delete;
    SqliteSavepoint& operator=(const SqliteSavepoint&) = delete;
    void release();

private:
    SqliteConnection& m_connection;
    QString m_name;
    bool m_done = false;
};
