#include "database/database_copy.h"

#include "database/database_error.h"
#include "database/sqlite_connection.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <sqlite3.h>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <io.h>
#endif

namespace {

QString copyFailure(const QString& target, const QString& reason)
{
    return QCoreApplication::translate("DatabaseCopy", "Could not copy the books to \"%1\": %2").arg(target, reason);
}

// The bytes of a file reach the disk, or the write counts as failed.
bool syncFile(QFile& file)
{
    if (!file.flush())
        return false;
#ifdef Q_OS_UNIX
    return ::fsync(file.handle()) == 0;
#elif defined(Q_OS_WIN)
    return ::_commit(file.handle()) == 0;
#else
    return true;
#endif
}

// A rename is durable only once the folder's entry is on disk too.
bool syncFolder(const QString& folder)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    // Some file systems cannot sync a folder at all; their renames are as durable as they get.
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return synced;
#else
    Q_UNUSED(folder);
    return true;
#endif
}

// The file under SQLite's own handle: reading through it never opens a
// second descriptor, whose close would drop the process's locks on the file.
sqlite3_file* sqliteFile(sqlite3* db)
{
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods)
        throw DatabaseError(QCoreApplication::translate("DatabaseCopy", "The books file cannot be read."));
    return file;
}

// Bytes 24 to 27 of the header; the caller holds a lock on the file.
quint32 lockedChangeCounter(sqlite3* db)
{
    sqlite3_file* file = sqliteFile(db);
    unsigned char bytes[4] = {};
    const int rc = file->pMethods->xRead(file, bytes, 4, 24);
    if (rc == SQLITE_IOERR_SHORT_READ)
        return 0; // a new, empty file: nothing committed yet
    if (rc != SQLITE_OK)
        throw DatabaseError(QCoreApplication::translate("DatabaseCopy", "The books file cannot be read: %1")
                                .arg(QString::fromUtf8(sqlite3_errstr(rc))),
            rc);
    return quint32(bytes[0]) << 24 | quint32(bytes[1]) << 16 | quint32(bytes[2]) << 8 | quint32(bytes[3]);
}

void takeReadLock(SqliteConnection& c) { SqliteStatement(c, QStringLiteral("SELECT COUNT(*) FROM sqlite_master")).step(); }

void backup(sqlite3* from, sqlite3* to, const QString& target)
{
    sqlite3_backup* job = sqlite3_backup_init(to, "main", from, "main");
    if (!job)
        throw DatabaseError(copyFailure(target, QString::fromUtf8(sqlite3_errmsg(to))), sqlite3_extended_errcode(to));
    const int step = sqlite3_backup_step(job, -1);
    sqlite3_backup_finish(job);
    if (step != SQLITE_DONE) {
        const int code = sqlite3_extended_errcode(to);
        const QString reason = (code & 0xff) == SQLITE_FULL || step == SQLITE_FULL
            ? QCoreApplication::translate("DatabaseCopy", "the disk is full")
            : QString::fromUtf8(sqlite3_errstr(step));
        throw DatabaseError(copyFailure(target, reason), code ? code : step);
    }
}

bool isDamage(const DatabaseError& e)
{
    const int primary = e.sqliteCode() & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Damaged books cannot be read page by page; their bytes are copied as they
// are. A copy that only this process reads, and only until it ends, need
// not reach the disk.
enum class Sync { ToDisk, No };
void copyBytes(sqlite3* from, const QString& to, Sync sync = Sync::ToDisk)
{
    sqlite3_file* file = sqliteFile(from);
    sqlite3_int64 size = 0;
    if (file->pMethods->xFileSize(file, &size) != SQLITE_OK)
        throw DatabaseError(
            copyFailure(to, QCoreApplication::translate("DatabaseCopy", "the books file cannot be read")));
    QFile out(to);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw DatabaseError(copyFailure(to, out.errorString()));
    QByteArray chunk;
    for (sqlite3_int64 at = 0; at < size; at += chunk.size()) {
        chunk.resize(int(std::min<sqlite3_int64>(size - at, 1 << 20)));
        if (file->pMethods->xRead(file, chunk.data(), int(chunk.size()), at) != SQLITE_OK)
            throw DatabaseError(
                copyFailure(to, QCoreApplication::translate("DatabaseCopy", "the books file cannot be read")));
        if (out.write(chunk) != chunk.size())
            throw DatabaseError(copyFailure(to, out.errorString()));
    }
    if (sync == Sync::ToDisk && !syncFile(out))
        throw DatabaseError(copyFailure(to, QCoreApplication::translate("DatabaseCopy", "the copy did not reach the disk")));
    if (!out.flush())
        throw DatabaseError(copyFailure(to, out.errorString()));
}

void removeCopy(const QString& path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

// A step of the put-back; a lock held by another connection is waited for a while.
int stepWaiting(sqlite3_backup* job, int pages)
{
    const QDeadlineTimer deadline(5000);
    int rc;
    while (((rc = sqlite3_backup_step(job, pages)) == SQLITE_BUSY || rc == SQLITE_LOCKED) && !deadline.hasExpired())
        QThread::msleep(20);
    return rc;
}

[[noreturn]] void putBackFailed(sqlite3* books, const QString& copy, int rc)
{
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
        throw DatabaseError(QCoreApplication::translate("DatabaseCopy",
                                "Another program is changing the books; nothing was changed. "
                                "Try again once it has finished."),
            rc);
    const int code = sqlite3_extended_errcode(books);
    throw DatabaseError(QCoreApplication::translate("DatabaseCopy", "Could not put back \"%1\": %2")
                            .arg(copy, QString::fromUtf8(code ? sqlite3_errmsg(books) : sqlite3_errstr(rc))),
        code ? code : rc);
}

struct BackupFinisher {
    void operator()(sqlite3_backup* job) const { sqlite3_backup_finish(job); }
};

} // namespace

quint32 fileChangeCounter(SqliteConnection& connection)
{
    SqliteTransaction read(connection, SqliteTransaction::Kind::Read);
    takeReadLock(connection);
    const quint32 counter = lockedChangeCounter(connection.handle());
    read.commit();
    return counter;
}

quint32 writeDatabaseCopy(const QString& booksPath, const QString& copyPath)
{
    if (QFileInfo::exists(copyPath))
        throw DatabaseError(
            copyFailure(copyPath, QCoreApplication::translate("DatabaseCopy", "the file exists already")));
    try {
        // The reader opens read-write so that it may roll back a change a kill left half-done.
        SqliteConnection reader = SqliteConnection::open(booksPath, false);
        SqliteTransaction read(reader, SqliteTransaction::Kind::Read);
        takeReadLock(reader); // held until the copy is written: the counter and the copy are one moment
        const quint32 counter = lockedChangeCounter(reader.handle());
        try {
            SqliteConnection copy = SqliteConnection::open(copyPath);
            copy.execute(QStringLiteral("PRAGMA synchronous=FULL")); // the copy is synced when the backup commits
            backup(reader.handle(), copy.handle(), copyPath);
        } catch (const DatabaseError& e) {
            if (!isDamage(e))
                throw;
            removeCopy(copyPath);
            copyBytes(reader.handle(), copyPath);
        }
        read.commit();
        return counter;
    } catch (...) {
        removeCopy(copyPath);
        throw;
    }
}

quint32 writeReadingCopy(SqliteConnection& books, const QString& copyPath)
{
    if (sqlite3_get_autocommit(books.handle()) == 0)
        throw DatabaseError(copyFailure(copyPath, QCoreApplication::translate("DatabaseCopy", "the books are inside a transaction")));
    try {
        SqliteTransaction read(books, SqliteTransaction::Kind::Read);
        takeReadLock(books); // nobody commits while the bytes are copied: they are one moment of the books
        const quint32 counter = lockedChangeCounter(books.handle());
        copyBytes(books.handle(), copyPath, Sync::No);
        read.commit();
        return counter;
    } catch (...) {
        removeCopy(copyPath);
        throw;
    }
}

void renameDurably(const QString& from, const QString& to)
{
    if (QFileInfo::exists(to) || !QFile::rename(from, to))
        throw DatabaseError(QCoreApplication::translate("DatabaseCopy", "Could not write \"%1\".").arg(to));
    if (!syncFolder(QFileInfo(to).absolutePath())) {
        QFile::rename(to, from);
        throw DatabaseError(
            QCoreApplication::translate("DatabaseCopy", "Could not write \"%1\": the folder did not reach the disk.")
                .arg(to));
    }
}

bool putBackDatabase(SqliteConnection& books, const QString& copyPath, quint32 expectedCounter)
{
    SqliteConnection source = SqliteConnection::openForReading(copyPath);
    std::unique_ptr<sqlite3_backup, BackupFinisher> job(sqlite3_backup_init(books.handle(), "main", source.handle(), "main"));
    if (!job)
        putBackFailed(books.handle(), copyPath, sqlite3_errcode(books.handle()));
    // A step of no pages takes the write lock on the books and keeps it until
    // the backup ends; a change committed before then is seen here.
    int rc = stepWaiting(job.get(), 0);
    if (rc != SQLITE_OK)
        putBackFailed(books.handle(), copyPath, rc);
    if (lockedChangeCounter(books.handle()) != expectedCounter)
        return false; // finishing the unfinished backup rolls it back
    rc = stepWaiting(job.get(), -1);
    if (rc != SQLITE_DONE)
        putBackFailed(books.handle(), copyPath, rc);
    rc = sqlite3_backup_finish(job.release());
    if (rc != SQLITE_OK)
        putBackFailed(books.handle(), copyPath, rc);
    return true;
}
