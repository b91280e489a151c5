/*
 * Stops a run on a damaged books file: a check that fails as corrupt and a verdict other than "ok"
 * both end in damaged().
 */
#include "backup/books_check.h"

#include "database/app_database.h"

#include <QCoreApplication>
#include <sqlite3.h>

namespace BooksCheck {

namespace {

[[noreturn]] void damaged(const QString& what)
{
    throw DatabaseError(
        QCoreApplication::translate("BooksCheck", "The books file is damaged (%1); restore a backup.").arg(what),
        SQLITE_CORRUPT);
}

} // namespace

void requireIntact(AppDatabase& db)
{
    QString verdict;
    try {
        verdict = db.scalar(QStringLiteral("PRAGMA quick_check")).toString();
    } catch (const DatabaseError& e) {
        // The low byte is the primary code: SQLITE_CORRUPT_INDEX, 779, gives 11, SQLITE_CORRUPT.
        const int primary = e.sqliteCode() & 0xFF;
        if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
            damaged(e.message());
        throw;
    }
    if (verdict != QLatin1String("ok"))
        damaged(verdict);
}

} // namespace BooksCheck
