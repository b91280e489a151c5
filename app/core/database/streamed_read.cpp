/*
 * Picks the connection for a long read and runs the caller's body on it inside a read transaction,
 * so its selects agree with each other.
 */
#include "database/streamed_read.h"

#include "database/app_database.h"
#include "database/sqlite_connection.h"

void streamedRead(AppDatabase& db, const std::function<void(SqliteConnection&)>& body)
{
    SqliteConnection& own = db.connection();
    if (db.path() == QLatin1String(AppDatabase::memoryPath) || db.inTransaction()) {
        db.readTransaction([&] { body(own); });
        return;
    }
    SqliteConnection reader = SqliteConnection::openForReading(db.path());
    reader.execute(QStringLiteral("PRAGMA busy_timeout = 5000"));
    // A negative size counts KiB, not pages: about 2 MB.
    reader.execute(QStringLiteral("PRAGMA cache_size = -2048"));
    SqliteTransaction tx(reader, SqliteTransaction::Kind::Read);
    body(reader);
    tx.commit();
}
