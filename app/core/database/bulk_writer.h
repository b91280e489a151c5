#pragma once

#include "database/app_database.h"

#include <optional>
#include <QString>

// Many rows in one transaction with a savepoint per row: a failing row is
// rolled back alone and reported, the others stay; nothing is on disk until
// commit(), so a crash or kill mid-way leaves the file as it was.
class BulkWriter {
public:
    explicit BulkWriter(AppDatabase& db) : m_db(db), m_transaction(db.connection()) {}

    // Runs `writeRow` in its own savepoint; returns the error text when it failed.
    template <typename F>
    std::optional<QString> tryRow(F&& writeRow)
    {
        statement(Savepoint).run();
        try {
            writeRow();
            statement(Release).run();
            ++m_written;
            return std::nullopt;
        } catch (const std::exception& e) {
            ++m_failed;
            const QString error = QString::fromUtf8(e.what());
            statement(RollbackTo).run();
            statement(Release).run();
            return error;
        }
    }

    // The same for a row written by one statement, without a savepoint:
    // SQLite undoes a failed statement by itself and the transaction goes
    // on, at a fraction of a savepoint's cost. A failure that ends the
    // whole transaction (a full disk, an I/O error) is thrown, never taken
    // for one row's.
    template <typename F>
    std::optional<QString> tryStatement(F&& writeRow)
    {
        try {
            writeRow();
            ++m_written;
            return std::nullopt;
        } catch (const std::exception& e) {
            if (!m_db.inTransaction())
                throw;
            ++m_failed;
            return QString::fromUtf8(e.what());
        }
    }

    void commit() { m_transaction.commit(); }
    int written() const { return m_written; }
    int failed() const { return m_failed; }
    AppDatabase& database() { return m_db; }

private:
    // Keyed, so a row costs no hashing of SQL text; apart from the tables' keys.
    enum Step : quint64 { Savepoint = (quint64(1) << 62) + 1, Release, RollbackTo };
    SqliteStatement& statement(Step step)
    {
        return m_db.cachedStatement(step, [step] {
            return step == Savepoint ? QStringLiteral("SAVEPOINT bulk_row")
                   : step == Release ? QStringLiteral("RELEASE bulk_row")
                                     : QStringLiteral("ROLLBACK TO bulk_row");
        });
    }

    AppDatabase& m_db;
    SqliteTransaction m_transaction;
    int m_written = 0;
    int m_failed = 0;
};
