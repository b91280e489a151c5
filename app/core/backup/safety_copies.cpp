/*
 * Takes, settles, lists and prunes safety copies, with the file names as the only record of their
 * state. A copy is written as .part, renamed to .pending-{counter} while a lock file marks its
 * change as running, and renamed to a plain .db name once the change has committed.
 * PendingSafetyCopy carries it through that time and deletes it if it is dropped earlier. After a
 * kill, settlePending compares the counter in the name with that of the books to tell whether the
 * change committed. The lock must exist before the pending name does.
 */
#include "backup/safety_copies.h"

#include "database/app_database.h"
#include "database/database.h"
#include "database/database_copy.h"
#include "database/database_error.h"
#include "database/sqlite_connection.h"

#include <algorithm>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <sqlite3.h>

namespace {

// The patterns below expect exactly this shape, eight digits, a dash and six digits, so they must
// change together.
const QString stamp = QStringLiteral("yyyyMMdd-HHmmss");
const QString legacyBooks = QStringLiteral("tandrel_plus.db");

// {stamp}-{operation}[-{n}].db, in the books file's own folder.
const QRegularExpression& finalName()
{
    // "20240305-140709-restore-2.db" gives the stamp, "restore" and "2". An operation may hold
    // lower-case letters only, or its copies are neither listed nor pruned.
    static const QRegularExpression re(QStringLiteral("^(\\d{8}-\\d{6})-([a-z]+)(?:-(\\d+))?\\.db$"));
    return re;
}

// What older versions wrote straight into "Safety copies".
const QRegularExpression& legacyName()
{
    static const QRegularExpression re(QStringLiteral("^tandrel_plus-(\\d{8}-\\d{6})-([a-z]+)(?:-(\\d+))?\\.db$"));
    return re;
}

// .{stamp}-{operation}-{token}.pending-{change counter}; its lock is .{stamp}-{operation}-{token}.lock.
const QRegularExpression& pendingName()
{
    // Group 1 is the stem without its dot, which leads to the lock file; 2 is the stamp, 3 the
    // operation and 4 the counter.
    static const QRegularExpression re(QStringLiteral("^\\.((\\d{8}-\\d{6})-([a-z]+)-[0-9a-f]{8})\\.pending-(\\d+)$"));
    return re;
}

// Drops the milliseconds by way of the text, so a new copy carries the same time that list() later
// reads from its name.
QDateTime toSecond(const QDateTime& at) { return QDateTime::fromString(at.toString(stamp), stamp); }

std::unique_ptr<QLockFile> lockFor(const QString& stemPath)
{
    auto lock = std::make_unique<QLockFile>(stemPath + QStringLiteral(".lock"));
    lock->setStaleLockTime(0); // held as long as its process lives, however long the change takes
    return lock;
}

void collect(const QString& folder, const QRegularExpression& pattern, QList<std::pair<SafetyCopy, QDateTime>>& found)
{
    // An empty folder means there is none; QDir would take it for the current directory.
    if (folder.isEmpty())
        return;
    for (const QFileInfo& f : QDir(folder).entryInfoList({QStringLiteral("*.db")}, QDir::Files)) {
        const auto m = pattern.match(f.fileName());
        if (!m.hasMatch())
            continue;
        const QDateTime at = QDateTime::fromString(m.captured(1), stamp);
        // Eight digits need not be a date: a name with month 13 matches the pattern but is passed
        // over here.
        if (at.isValid())
            found.append({SafetyCopy{f.absoluteFilePath(), at, m.captured(2), f.size()}, f.lastModified()});
    }
}

} // namespace

QString SafetyCopy::fileName() const { return QFileInfo(path).fileName(); }

// Books at /data/club.db get the folder "/data/Safety copies/club.db". Only for tandrel_plus.db is
// the shared parent searched too.
SafetyCopies SafetyCopies::besideBooks(const QString& booksPath)
{
    const QFileInfo books(booksPath);
    const QString all = books.absoluteDir().filePath(QStringLiteral("Safety copies"));
    return SafetyCopies(QDir(all).filePath(books.fileName()), books.fileName() == legacyBooks ? all : QString());
}

QList<SafetyCopy> SafetyCopies::list() const
{
    // The names order the copies by their second; copies of one second by
    // when each was written.
    QList<std::pair<SafetyCopy, QDateTime>> found;
    collect(m_folder, finalName(), found);
    collect(m_legacyFolder, legacyName(), found);
    // Newest first, which newestUndoable() and prune() rely on.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        if (a.first.takenAt != b.first.takenAt)
            return a.first.takenAt > b.first.takenAt;
        return a.second > b.second;
    });
    QList<SafetyCopy> copies;
    for (auto& [copy, written] : found)
        copies.append(std::move(copy));
    return copies;
}

// Copies taken before an undo count as well, so an undo can itself be undone.
std::optional<SafetyCopy> SafetyCopies::newestUndoable() const
{
    for (const SafetyCopy& c : list())
        if (!c.isDaily())
            return c;
    return std::nullopt;
}

// There is no change to wait for, so the pending stage ends at once; makeFinal() also prunes.
SafetyCopy SafetyCopies::take(AppDatabase& books, const QDateTime& now, const QString& operation) const
{
    PendingSafetyCopy copy = takePending(books, now, operation);
    return copy.makeFinal();
}

PendingSafetyCopy SafetyCopies::takePending(AppDatabase& books, const QDateTime& now, const QString& operation) const
{
    books.connection(); // open, so that a change a kill left half-done is rolled back first
    if (!QDir().mkpath(m_folder))
        throw DatabaseError(tr("Could not make the folder \"%1\" for the safety copy.").arg(m_folder));
    removeStaleLeftovers();
    const QDateTime takenAt = toSecond(now);
    // The random token is padded to eight hex digits, 2f becoming 0000002f, because pendingName()
    // demands that length.
    const QString stem = QDir(m_folder).filePath(QStringLiteral(".%1-%2-%3")
                                                      .arg(takenAt.toString(stamp), operation)
                                                      .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
    // Locked before the pending name appears; otherwise another process could settle this copy
    // while its change is still running.
    std::unique_ptr<QLockFile> lock = lockFor(stem);
    if (!lock->tryLock(0))
        throw DatabaseError(tr("Could not write in the folder \"%1\" for the safety copy.").arg(m_folder));
    // The .part name does not match pendingName(), so a half-written copy is never taken for a
    // whole one.
    const QString partial = stem + QStringLiteral(".part");
    const quint32 counter = writeDatabaseCopy(books.path(), partial);
    const QString pending = stem + QStringLiteral(".pending-%1").arg(counter);
    try {
        renameDurably(partial, pending);
    } catch (...) {
        QFile::remove(partial);
        throw;
    }
    // The lock goes with the copy and stays held until that is made final or dropped.
    return PendingSafetyCopy(*this, pending, takenAt, operation, counter, std::move(lock));
}

SafetyCopy SafetyCopies::makeFinal(const QString& pendingPath, const QDateTime& takenAt, const QString& operation) const
{
    const QString base = QStringLiteral("%1-%2").arg(takenAt.toString(stamp), operation);
    // The first copy of a second has no number and the next ones get -2, -3 and so on. The loop
    // ends by a successful rename or a throw.
    for (int n = 1;; ++n) {
        const QString path = QDir(m_folder).filePath(n == 1 ? base + QStringLiteral(".db") : QStringLiteral("%1-%2.db").arg(base).arg(n));
        if (QFileInfo::exists(path))
            continue;
        try {
            renameDurably(pendingPath, path);
        } catch (const DatabaseError&) {
            if (QFileInfo::exists(path) && QFileInfo::exists(pendingPath))
                continue; // another copy of the same second took the name first
            throw;
        }
        // Runs after the rename, so the new copy counts towards the limits.
        prune();
        return SafetyCopy{path, takenAt, operation, QFileInfo(path).size()};
    }
}

bool SafetyCopies::hasPending() const
{
    const QStringList files = QDir(m_folder).entryList({QStringLiteral(".*.pending-*")}, QDir::Files | QDir::Hidden);
    return std::any_of(files.begin(), files.end(), [](const QString& f) { return pendingName().match(f).hasMatch(); });
}

void SafetyCopies::settlePending(AppDatabase& books) const
{
    // Spares reading the counter in the usual case that nothing is pending.
    if (!hasPending())
        return;
    // Read once for the whole loop, so the books must not change meanwhile; SafeguardedChange
    // calls this inside its write transaction.
    const quint32 counter = fileChangeCounter(books.connection());
    for (const QString& name : QDir(m_folder).entryList({QStringLiteral(".*.pending-*")}, QDir::Files | QDir::Hidden)) {
        const auto m = pendingName().match(name);
        if (!m.hasMatch())
            continue;
        const QString path = QDir(m_folder).filePath(name);
        std::unique_ptr<QLockFile> lock = lockFor(QDir(m_folder).filePath(QLatin1Char('.') + m.captured(1)));
        if (!lock->tryLock(0) || !QFileInfo::exists(path))
            continue; // its change is still running, or has just settled it
        // A copy named .pending-41 is removed while the books still stand at 41; at 42 a commit
        // has followed, and the copy becomes final.
        if (m.captured(4).toUInt() == counter) {
            QFile::remove(path); // nothing committed since the copy: it is the books as they are
            continue;
        }
        try {
            makeFinal(path, QDateTime::fromString(m.captured(2), stamp), m.captured(3));
        } catch (const DatabaseError&) {
            // Still pending; the next settling tries again.
        }
    }
    removeStaleLeftovers();
}

// Walks the copies from newest to oldest, so what was seen before is newer. Copies from the legacy
// folder count towards the same limits.
void SafetyCopies::prune() const
{
    int copiesSeen = 0;
    bool changeSeen = false;
    QSet<QDate> daysSeen;
    for (const SafetyCopy& c : list()) {
        bool keep;
        if (c.isDaily()) {
            // One copy a day is enough: the newest of each of the newest days.
            keep = !daysSeen.contains(c.takenAt.date()) && daysSeen.size() < keptDays;
            daysSeen.insert(c.takenAt.date());
        } else {
            // Undos of undos never push out the books as they were before the last real change.
            const bool newestChange = !c.isUndo() && !changeSeen;
            // With 25 undo copies newer than the last restore copy, that one is number 26, beyond
            // the 20, yet it is kept as the newest real change.
            changeSeen = changeSeen || !c.isUndo();
            // The increment stands before the ||, so a copy kept as the newest change is counted
            // too.
            keep = ++copiesSeen <= keptCopies || newestChange;
        }
        if (!keep)
            QFile::remove(c.path);
    }
}

void SafetyCopies::removeStaleLeftovers() const
{
    // A copy cut short by a kill; one younger than a minute may still be written by another process.
    const QDateTime cutOff = QDateTime::currentDateTime().addSecs(-60);
    const auto removeOld = [&](const QString& folder, const QString& pattern) {
        for (const QFileInfo& f : QDir(folder).entryInfoList({pattern}, QDir::Files | QDir::Hidden))
            if (f.lastModified() < cutOff)
                QFile::remove(f.absoluteFilePath());
    };
    removeOld(m_folder, QStringLiteral(".*.part*"));
    if (!m_legacyFolder.isEmpty())
        removeOld(m_legacyFolder, QStringLiteral(".tandrel_plus-*.part*"));
    // The lock of a process that ended: taking it over removes it.
    for (const QFileInfo& f : QDir(m_folder).entryInfoList({QStringLiteral(".*.lock")}, QDir::Files | QDir::Hidden)) {
        QString stem = f.absoluteFilePath();
        // Cuts off ".lock", five characters, which lockFor() adds again.
        stem.chop(5);
        std::unique_ptr<QLockFile> lock = lockFor(stem);
        // This fails while the owner lives, so a running change keeps its lock.
        if (lock->tryLock(0))
            lock->unlock();
    }
}

BooksSummary SafetyCopies::summarize(const QString& copyPath)
{
    sqlite3* handle = nullptr;
    // Encoding the path keeps a ? or # in a file name from being read as part of the URI.
    const QByteArray uri = QUrl::fromLocalFile(copyPath).toEncoded() + "?mode=ro";
    if (sqlite3_open_v2(uri.constData(), &handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
        // SQLite can give a handle even when opening fails: its message is copied first, then the
        // handle is closed.
        const QString reason = QString::fromUtf8(handle ? sqlite3_errmsg(handle) : "cannot open");
        sqlite3_close_v2(handle);
        throw DatabaseError(tr("Could not read \"%1\": %2").arg(copyPath, reason));
    }
    std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)> owner(handle, &sqlite3_close_v2);
    sqlite3_stmt* stmt = nullptr;
    // TOTAL gives 0 where SUM would give NULL. An entry without a head counts as income, any
    // category other than Income as expense: 100 Income, 30 without a head and 40 Expense give 130
    // and 40.
    const char* sql =
        "SELECT COUNT(*),"
        " TOTAL(CASE WHEN COALESCE(h.category, 'Income') = 'Income' THEN t.amount END),"
        " TOTAL(CASE WHEN COALESCE(h.category, 'Income') = 'Income' THEN 0 ELSE t.amount END)"
        " FROM transactions t LEFT JOIN account_heads h ON h.id = t.head_id";
    if (sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr) != SQLITE_OK)
        throw DatabaseError(tr("Could not read \"%1\": %2").arg(copyPath, QString::fromUtf8(sqlite3_errmsg(handle))));
    // Declared after `owner`, so the statement is finalized before its connection closes.
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(stmt, &sqlite3_finalize);
    BooksSummary s;
    if (sqlite3_step(stmt) == SQLITE_ROW) {
        s.vouchers = sqlite3_column_int64(stmt, 0);
        s.income = sqlite3_column_double(stmt, 1);
        s.expense = sqlite3_column_double(stmt, 2);
    }
    return s;
}

QString SafetyCopies::notice(const SafetyCopy& copy, const QString& operationText)
{
    //: %1: the operation ("restore", "closing of the year"); %2: the copy's file.
    return tr("A safety copy of the books before this %1: %2").arg(operationText, QDir::toNativeSeparators(copy.path));
}

// The names are only marked for translation here and looked up at each call, so a change of
// language takes effect. An unknown operation comes back as it is.
QString SafetyCopies::operationText(const QString& operation)
{
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("SafetyCopies", "merge"),
        QT_TRANSLATE_NOOP("SafetyCopies", "restore"),
        QT_TRANSLATE_NOOP("SafetyCopies", "overwrite"),
        QT_TRANSLATE_NOOP("SafetyCopies", "migration"),
        QT_TRANSLATE_NOOP("SafetyCopies", "erase"),
        QT_TRANSLATE_NOOP("SafetyCopies", "undo"),
        QT_TRANSLATE_NOOP("SafetyCopies", "daily"),
        QT_TRANSLATE_NOOP("SafetyCopies", "closing"),
    };
    for (const char* name : names)
        if (operation == QLatin1String(name))
            return tr(name);
    return operation;
}

bool hasBooksFile(const Database& db)
{
    const QString path = db.path();
    return !path.isEmpty() && path != QLatin1String(AppDatabase::memoryPath);
}

PendingSafetyCopy::PendingSafetyCopy(SafetyCopies copies, QString path, QDateTime takenAt, QString operation,
                                     quint32 changeCounter, std::unique_ptr<QLockFile> lock)
    : m_copies(std::move(copies)), m_path(std::move(path)), m_takenAt(std::move(takenAt)), m_operation(std::move(operation)),
      m_changeCounter(changeCounter), m_lock(std::move(lock))
{
}

// Defined here, where QLockFile is a complete type. Moving empties m_lock, which tells the old
// object's destructor to leave the file alone.
PendingSafetyCopy::PendingSafetyCopy(PendingSafetyCopy&&) noexcept = default;

PendingSafetyCopy::~PendingSafetyCopy()
{
    if (!m_lock)
        return; // made final, or moved from
    // Removed before unlocking, so no other process finds this copy pending without a lock.
    QFile::remove(m_path); // its change did not commit: it holds nothing the books do not
    m_lock->unlock();
}

SafetyCopy PendingSafetyCopy::makeFinal()
{
    SafetyCopy copy;
    try {
        copy = m_copies.makeFinal(m_path, m_takenAt, m_operation);
    } catch (const DatabaseError&) {
        // The rename failed, so the result names the hidden pending file, which still holds the
        // copy.
        copy = SafetyCopy{m_path, m_takenAt, m_operation, QFileInfo(m_path).size()};
    }
    m_lock->unlock();
    // An empty lock keeps the destructor from deleting a copy that is still pending.
    m_lock.reset();
    return copy;
}
