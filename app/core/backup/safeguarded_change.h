#pragma once

#include "backup/safety_copies.h"
#include "database/database_error.h"
#include "database/sqlite_connection.h"

#include <optional>

class AppDatabase;

// The safety copy could not be written, so the change was not started.
class SafetyCopyFailure : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

// A change to the books that can be undone, on the database's worker: one
// write transaction that begins with a pending safety copy of the books as
// they are (none for the sample database, for empty books, or when the
// caller declines it), so no other change can come between the copy and
// the change. commit() commits the change, then makes the copy final; ended
// without it, the change is rolled back and the copy removed. A kill at any
// point leaves a pending copy that the next settling keeps exactly when the
// change committed.
class SafeguardedChange {
public:
    // Throws SafetyCopyFailure when the copy cannot be written, and what
    // SQLite says when the books cannot be locked.
    SafeguardedChange(AppDatabase& books, const QDateTime& now, const QString& operation, bool withCopy = true);
    SafeguardedChange(const SafeguardedChange&) = delete;
    SafeguardedChange& operator=(const SafeguardedChange&) = delete;

    std::optional<SafetyCopy> commit();

private:
    SqliteTransaction m_transaction;
    std::optional<PendingSafetyCopy> m_copy; // destroyed before the transaction rolls back
};
