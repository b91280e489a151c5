#include "backup/undo_last_change.h"

#include "database/app_database.h"
#include "database/database.h"
#include "database/database_copy.h"
#include "database/database_error.h"
#include "database/schema.h"
#include "database/sqlite_connection.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// Checked before anything is written, so that a refused undo leaves nothing behind.
void checkCanPutBack(const QString& copy)
{
    const QString shown = QDir::toNativeSeparators(copy);
    int version = 0;
    try {
        SqliteConnection c = SqliteConnection::openForReading(copy);
        SqliteStatement quick(c, QStringLiteral("PRAGMA quick_check"));
        if (!quick.step() || quick.text(0) != QLatin1String("ok"))
            throw DatabaseError(QString());
        SqliteStatement userVersion(c, QStringLiteral("PRAGMA user_version"));
        userVersion.step();
        version = int(userVersion.integer(0));
    } catch (const DatabaseError&) {
        throw DatabaseError(QCoreApplication::translate(
            "UndoLastChange", "The safety copy \"%1\" is damaged; the books were left unchanged.")
                                .arg(shown));
    }
    if (version < 1 || version > schema::version)
        throw DatabaseError(QCoreApplication::translate("UndoLastChange",
            "The safety copy \"%1\" is not books of this program (schema version %2); "
            "the books were left unchanged.")
                                .arg(shown)
                                .arg(version));
}

} // namespace

UndoneChange undoLastChange(AppDatabase& books, const QDateTime& now)
{
    books.connection();
    if (books.path() == QLatin1String(AppDatabase::memoryPath))
        throw DatabaseError(QCoreApplication::translate("UndoLastChange", "The sample database has no safety copies."));
    const SafetyCopies copies = SafetyCopies::besideBooks(books.path());
    copies.settlePending(books);
    const std::optional<SafetyCopy> last = copies.newestUndoable();
    if (!last)
        throw DatabaseError(QCoreApplication::translate("UndoLastChange", "There is no safety copy to put back."));
    checkCanPutBack(last->path);
    // A change committed between the undo's own copy and the put-back would
    // be in neither: then the copy is taken again.
    for (int attempt = 1;; ++attempt) {
        PendingSafetyCopy before = copies.takePending(books, now, QStringLiteral("undo"));
        books.close(); // a fresh connection: no statement of an earlier job keeps a read open on the books
        if (putBackDatabase(books.connection(), last->path, before.changeCounter())) {
            books.close(); // opened anew at the next statement, with the copy's schema checked
            return UndoneChange{*last, before.makeFinal()};
        }
        if (attempt == 3)
            throw DatabaseError(QCoreApplication::translate(
                "UndoLastChange", "The books kept changing while the undo started; nothing was undone."));
    }
}

QCoro::Task<UndoneChange> undoLastChange(Database& db, QDateTime now)
{
    co_return co_await db.run([now](AppDatabase& d) { return undoLastChange(d, now); });
}
