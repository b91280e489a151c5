#include "database/database_copy.h"

#include "database/app_database.h"
#include "database/database_error.h"
#include "database/sqlite_connection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <sqlite3.h>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// A rename is durable only once the folder's entry is on disk too.
void syncFolder(const QString& folder)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(folder);
#endif
}

void backup(sqlite3* from, sqlite3* to, const QString& target)
{
    sqlite3_backup* job = sqlite3_backup_init(to, "main", from, "main");
    if (!job)
        throw DatabaseError(QStringLiteral("Could not copy the books to \"%1\": %2")
                                .arg(target, QString::fromUtf8(sqlite3_errmsg(to))),
                            sqlite3_extended_errcode(to));
    const int step = sqlite3_backup_step(job, -1);
    sqlite3_backup_finish(job);
    if (step != SQLITE_DONE) {
        const int code = sqlite3_extended_errcode(to);
        const QString reason = code == SQLITE_FULL ? QStringLiteral("the disk is full")
                                                   : QString::fromUtf8(sqlite3_errstr(step));
        throw DatabaseError(QStringLiteral("Could not copy the books to \"%1\": %2").arg(target, reason), code ? code : step);
    }
}

bool isDamage(const DatabaseError& e)
{
    const int primary = e.sqliteCode() & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Damaged books cannot be read page by page; their bytes are copied as they are.
void copyBytes(const QString& from, const QString& to)
{
    QFile in(from);
    QFile out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        throw DatabaseError(QStringLiteral("Could not copy the books to \"%1\": %2")
                                .arg(to, in.isOpen() ? out.errorString() : in.errorString()));
    QByteArray chunk;
    while (!(chunk = in.read(1 << 20)).isEmpty())
        if (out.write(chunk) != chunk.size())
            throw DatabaseError(QStringLiteral("Could not copy the books to \"%1\": %2").arg(to, out.errorString()));
    out.flush();
#ifdef Q_OS_UNIX
    ::fsync(out.handle());
#endif
}

} // namespace

void copyDatabaseTo(AppDatabase& source, const QString& target)
{
    const QFileInfo info(target);
    const QString partial = info.dir().filePath(QStringLiteral(".%1.part").arg(info.fileName()));
    QFile::remove(partial);
    QFile::remove(partial + QStringLiteral("-journal"));
    try {
        try {
            // The copy's own connection syncs its file when the backup commits
            // (synchronous=FULL is SQLite's default for a rollback journal).
            SqliteConnection copy = SqliteConnection::open(partial);
            backup(source.connection().handle(), copy.handle(), target);
        } catch (const DatabaseError& e) {
            if (!isDamage(e) || source.path() == QLatin1String(AppDatabase::memoryPath))
                throw;
            QFile::remove(partial);
            copyBytes(source.path(), partial);
        }
    } catch (...) {
        QFile::remove(partial);
        QFile::remove(partial + QStringLiteral("-journal"));
        throw;
    }
    QFile::remove(target);
    if (!QFile::rename(partial, target)) {
        QFile::remove(partial);
        throw DatabaseError(QStringLiteral("Could not write \"%1\".").arg(target));
    }
    syncFolder(info.absolutePath());
}

void replaceDatabaseFile(AppDatabase& books, const QString& replacement)
{
    const QString path = books.path();
    QFile from(replacement);
    if (!from.open(QIODevice::ReadOnly))
        throw DatabaseError(QStringLiteral("Could not read \"%1\": %2").arg(replacement, from.errorString()));
    // The replacement must be a database this program can open before the
    // books are touched.
    {
        SqliteConnection check = SqliteConnection::open(replacement, false);
        SqliteStatement quick(check, QStringLiteral("PRAGMA quick_check"));
        if (!quick.step() || quick.text(0) != QLatin1String("ok"))
            throw DatabaseError(QStringLiteral("\"%1\" is damaged; the books were left unchanged.").arg(replacement));
    }
    books.close();
    // A journal left beside the books would be played back into the new file.
    if (QFile::exists(path + QStringLiteral("-journal")))
        throw DatabaseError(QStringLiteral("The books file \"%1\" has an unfinished change (a journal beside it); "
                                           "it was left unchanged.").arg(path));
    QSaveFile out(path);
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly))
        throw DatabaseError(QStringLiteral("Could not write \"%1\": %2").arg(path, out.errorString()));
    QByteArray chunk;
    while (!(chunk = from.read(1 << 20)).isEmpty()) {
        if (out.write(chunk) != chunk.size())
            throw DatabaseError(QStringLiteral("Could not write \"%1\": %2").arg(path, out.errorString()));
    }
    if (from.error() != QFileDevice::NoError)
        throw DatabaseError(QStringLiteral("Could not read \"%1\": %2").arg(replacement, from.errorString()));
    out.flush();
#ifdef Q_OS_UNIX
    if (::fsync(out.handle()) != 0)
        throw DatabaseError(QStringLiteral("Could not write \"%1\": the data did not reach the disk.").arg(path));
#endif
    if (!out.commit())
        throw DatabaseError(QStringLiteral("Could not write \"%1\": %2").arg(path, out.errorString()));
    syncFolder(QFileInfo(path).absolutePath());
}
