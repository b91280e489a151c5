#pragma once

#include "database/companions.h"
#include "database/database_error.h"
#include "database/records.h"
#include "database/sqlite_connection.h"
#include "database/table.h"

#include <functional>
#include <memory>
#include <optional>
#include <QHash>
#include <QString>

// The books' schema over one SQLite connection. Synchronous and confined to
// the thread that uses it (the Database worker). The connection opens, and
// the schema is created or upgraded, before the first statement runs.
class AppDatabase {
public:
    using PathLocator = std::function<QString()>;

    static constexpr const char* memoryPath = ":memory:";

    explicit AppDatabase(QString path);
    explicit AppDatabase(PathLocator locatePath); // resolved when the connection opens
    ~AppDatabase();
    AppDatabase(const AppDatabase&) = delete;
    AppDatabase& operator=(const AppDatabase&) = delete;

    Table<AccountHead, AccountHeadsCompanion> accountHeads();
    Table<Region, RegionsCompanion> regions();
    Table<Relationship, RelationshipsCompanion> relationships();
    Table<Donor, DonorsCompanion> donors();
    Table<DonorFamily, DonorFamiliesCompanion> donorFamilies();
    Table<Transaction, TransactionsCompanion> transactions();

    // Runs `body` as one transaction (a savepoint when one is already open):
    // committed when it returns, rolled back when it throws.
    template <typename F>
    auto transaction(F&& body) -> decltype(body())
    {
        SqliteConnection& c = connection();
        if (inTransaction()) {
            SqliteSavepoint sp(c, nextSavepointName());
            return commitAfter(body, [&] { sp.release(); });
        }
        SqliteTransaction tx(c);
        return commitAfter(body, [&] { tx.commit(); });
    }

    // Runs `body` with all its selects in one read transaction: they see one
    // moment of the books, and other connections cannot commit until it ends.
    // Inside an open transaction, `body` simply runs in it.
    template <typename F>
    auto readTransaction(F&& body) -> decltype(body())
    {
        SqliteConnection& c = connection();
        if (inTransaction())
            return body();
        SqliteTransaction tx(c, SqliteTransaction::Kind::Read);
        return commitAfter(body, [&] { tx.commit(); });
    }

    // The same for reads of much of the file (a period's vouchers): the file
    // is read through a memory map instead of copying its pages into the
    // cache, and the memory is given back when the read ends, so the pages
    // neither cost a copy nor stay resident.
    template <typename F>
    auto largeRead(F&& body) -> decltype(body())
    {
        if (inTransaction())
            return body();
        SqliteMappedReads mapped(connection());
        SqliteTransaction tx(connection(), SqliteTransaction::Kind::Read);
        return commitAfter(body, [&] { tx.commit(); });
    }

    // A transaction (as transaction()) that reads much of the file before it
    // writes, through the map as largeRead() does.
    template <typename F>
    auto largeTransaction(F&& body) -> decltype(body())
    {
        if (inTransaction())
            return transaction(body);
        SqliteMappedReads mapped(connection());
        return transaction(body);
    }

    // Raw statements; values only through `args`.
    void rawStatement(const QString& sql, const QVariantList& args = {});
    template <typename F>
    void rawSelect(const QString& sql, const QVariantList& args, F&& onRow)
    {
        SqliteStatement stmt(connection(), sql);
        stmt.bindAll(args);
        while (stmt.step())
            onRow(stmt);
    }
    QVariant scalar(const QString& sql, const QVariantList& args = {});

    int userVersion();
    bool inTransaction();
    QString path() const { return m_path; }
    bool isOpen() const { return m_connection != nullptr; }
    void close();
    // Books in a file nobody else writes (a private copy read for a report):
    // another connection to the file then reads the very same books.
    void markUnshared() { m_unshared = true; }
    bool isUnshared() const { return m_unshared; }

    SqliteConnection& connection(); // opens on first use
    SqliteStatement& cachedStatement(const QString& sql); // reset and unbound, for writes
    // The same, keyed by the caller so that the SQL text is built only once.
    SqliteStatement& cachedStatement(quint64 key, const std::function<QString()>& buildSql);
    QString nextSavepointName();

private:
    template <typename F, typename C>
    static auto commitAfter(F& body, C&& commit) -> decltype(body())
    {
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            commit();
        } else {
            auto result = body();
            commit();
            return result;
        }
    }

    void open();
    void migrate(SqliteConnection& c);

    PathLocator m_locate;
    QString m_path;
    std::unique_ptr<SqliteConnection> m_connection;
    std::optional<DatabaseError> m_openError; // a failed open fails every later statement too
    bool m_unshared = false;
    QHash<QString, std::shared_ptr<SqliteStatement>> m_statements;
    QHash<quint64, std::shared_ptr<SqliteStatement>> m_keyedStatements;
    int m_savepointCounter = 0;
};
