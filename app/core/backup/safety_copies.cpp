#include "backup/safety_copies.h"

#include "database/app_database.h"
#include "database/database.h"
#include "database/database_copy.h"
#include "database/database_error.h"
#include "database/schema.h"
#include "database/sqlite_connection.h"

#include <algorithm>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <sqlite3.h>

namespace {

const QString stamp = QStringLiteral("yyyyMMdd-HHmmss");

const QRegularExpression& namePattern()
{
    static const QRegularExpression re(
        QStringLiteral("^tandrel_plus-(\\d{8}-\\d{6})-([a-z]+)(?:-(\\d+))?\\.db$"));
    return re;
}

std::optional<SafetyCopy> parse(const QFileInfo& file)
{
    const auto m = namePattern().match(file.fileName());
    if (!m.hasMatch())
        return std::nullopt;
    const QDateTime at = QDateTime::fromString(m.captured(1), stamp);
    if (!at.isValid())
        return std::nullopt;
    return SafetyCopy{file.absoluteFilePath(), at, m.captured(2), file.size()};
}

// Empty books have nothing to lose: a change to them needs no copy.
bool isEmpty(AppDatabase& db)
{
    try {
        for (const schema::Table* table : schema::allTables())
            if (db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1)").arg(QLatin1String(table->name))).toBool())
                return false;
    } catch (const DatabaseError&) {
        return false; // damaged books are kept too, as they are
    }
    return true;
}

} // namespace

QString SafetyCopy::fileName() const { return QFileInfo(path).fileName(); }

SafetyCopies SafetyCopies::besideBooks(const QString& booksPath)
{
    return SafetyCopies(QFileInfo(booksPath).absoluteDir().filePath(QStringLiteral("Safety copies")));
}

QList<SafetyCopy> SafetyCopies::list() const
{
    // The names order the copies by their second; copies of one second by
    // when each was written.
    QList<std::pair<SafetyCopy, QDateTime>> found;
    const QFileInfoList files = QDir(m_folder).entryInfoList({QStringLiteral("tandrel_plus-*.db")}, QDir::Files);
    for (const QFileInfo& f : files)
        if (auto c = parse(f))
            found.append({*c, f.lastModified()});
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

std::optional<SafetyCopy> SafetyCopies::newestUndoable() const
{
    for (const SafetyCopy& c : list())
        if (!c.isDaily())
            return c;
    return std::nullopt;
}

QString SafetyCopies::pathFor(const QDateTime& now, const QString& operation) const
{
    const QString base = QStringLiteral("tandrel_plus-%1-%2").arg(now.toString(stamp), operation);
    QString name = base + QStringLiteral(".db");
    for (int n = 2; QFileInfo::exists(QDir(m_folder).filePath(name)); ++n)
        name = QStringLiteral("%1-%2.db").arg(base).arg(n);
    return QDir(m_folder).filePath(name);
}

SafetyCopy SafetyCopies::take(AppDatabase& books, const QDateTime& now, const QString& operation) const
{
    if (!QDir().mkpath(m_folder))
        throw DatabaseError(QStringLiteral("Could not make the folder \"%1\" for the safety copy.").arg(m_folder));
    removeStalePartials();
    const QString path = pathFor(now, operation);
    copyDatabaseTo(books, path);
    prune();
    return SafetyCopy{path, QDateTime::fromString(now.toString(stamp), stamp), operation, QFileInfo(path).size()};
}

void SafetyCopies::prune() const
{
    int copiesSeen = 0;
    QSet<QDate> daysSeen;
    for (const SafetyCopy& c : list()) {
        bool keep;
        if (c.isDaily()) {
            // One copy a day is enough: the newest of each of the newest days.
            keep = !daysSeen.contains(c.takenAt.date()) && daysSeen.size() < keptDays;
            daysSeen.insert(c.takenAt.date());
        } else {
            keep = ++copiesSeen <= keptCopies;
        }
        if (!keep)
            QFile::remove(c.path);
    }
}

void SafetyCopies::removeStalePartials() const
{
    // A copy cut short by a kill; one younger than a minute may still be written by another process.
    const QDateTime cutOff = QDateTime::currentDateTime().addSecs(-60);
    const QFileInfoList files =
        QDir(m_folder).entryInfoList({QStringLiteral(".tandrel_plus-*.part*")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& f : files)
        if (f.lastModified() < cutOff)
            QFile::remove(f.absoluteFilePath());
}

BooksSummary SafetyCopies::summarize(const QString& copyPath)
{
    sqlite3* handle = nullptr;
    const QByteArray uri = QUrl::fromLocalFile(copyPath).toEncoded() + "?mode=ro";
    if (sqlite3_open_v2(uri.constData(), &handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
        const QString reason = QString::fromUtf8(handle ? sqlite3_errmsg(handle) : "cannot open");
        sqlite3_close_v2(handle);
        throw DatabaseError(QStringLiteral("Could not read \"%1\": %2").arg(copyPath, reason));
    }
    std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)> owner(handle, &sqlite3_close_v2);
    sqlite3_stmt* stmt = nullptr;
    const char* sql =
        "SELECT COUNT(*),"
        " TOTAL(CASE WHEN COALESCE(h.category, 'Income') = 'Income' THEN t.amount END),"
        " TOTAL(CASE WHEN COALESCE(h.category, 'Income') = 'Income' THEN 0 ELSE t.amount END)"
        " FROM transactions t LEFT JOIN account_heads h ON h.id = t.head_id";
    if (sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr) != SQLITE_OK)
        throw DatabaseError(QStringLiteral("Could not read \"%1\": %2")
                                .arg(copyPath, QString::fromUtf8(sqlite3_errmsg(handle))));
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
    return QStringLiteral("A safety copy of the books before this %1: %2").arg(operationText, QDir::toNativeSeparators(copy.path));
}

void discardSafetyCopy(const SafetyCopy& copy) { QFile::remove(copy.path); }

bool hasBooksFile(const Database& db)
{
    const QString path = db.path();
    return !path.isEmpty() && path != QLatin1String(AppDatabase::memoryPath);
}

QCoro::Task<std::optional<SafetyCopy>> takeSafetyCopy(Database& db, QDateTime now, QString operation)
{
    co_return co_await db.run([now, operation](AppDatabase& d) -> std::optional<SafetyCopy> {
        d.connection(); // the path is known once the books are open
        if (d.path() == QLatin1String(AppDatabase::memoryPath) || isEmpty(d))
            return std::nullopt;
        return SafetyCopies::besideBooks(d.path()).take(d, now, operation);
    });
}

QCoro::Task<UndoneChange> undoLastChange(Database& db, QDateTime now)
{
    co_return co_await db.run([now](AppDatabase& d) {
        d.connection();
        if (d.path() == QLatin1String(AppDatabase::memoryPath))
            throw DatabaseError(QStringLiteral("The sample database has no safety copies."));
        const SafetyCopies copies = SafetyCopies::besideBooks(d.path());
        const std::optional<SafetyCopy> last = copies.newestUndoable();
        if (!last)
            throw DatabaseError(QStringLiteral("There is no safety copy to put back."));
        UndoneChange undone{*last, copies.take(d, now, QStringLiteral("undo"))};
        replaceDatabaseFile(d, undone.putBack.path);
        return undone;
    });
}
