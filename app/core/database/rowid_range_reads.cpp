#include "database/rowid_range_reads.h"

#include "base/run_at_once.h"
#include "database/database_error.h"
#include "database/sqlite_connection.h"

#include <algorithm>
#include <optional>
#include <sqlite3.h>

std::vector<RowidRange> rowidRanges(SqliteConnection& connection, const char* table, qint64 rowsPerPart,
                                    size_t maxParts)
{
    // Two subqueries: SQLite finds one min() or max() from the end of the
    // rowid tree, but scans the table for both in one select.
    SqliteStatement bounds(connection, QStringLiteral("SELECT (SELECT min(rowid) FROM %1), (SELECT max(rowid) FROM %1)")
                                           .arg(QLatin1String(table)));
    if (!bounds.step() || bounds.isNull(0))
        return {};
    const qint64 low = bounds.integer(0), high = bounds.integer(1);
    const qint64 span = high - low + 1;
    const auto parts = qint64(std::clamp<qint64>(span / std::max<qint64>(rowsPerPart, 1), 1, qint64(std::max<size_t>(maxParts, 1))));
    std::vector<RowidRange> ranges;
    for (qint64 i = 0; i < parts; ++i) {
        const qint64 last = high - span * i / parts;
        const qint64 first = high - span * (i + 1) / parts + 1;
        ranges.push_back({first, last});
    }
    return ranges;
}

namespace {

// A read-only connection inside a read transaction that holds its shared
// lock already, or nothing when the file is busy or cannot be opened.
std::optional<SqliteConnection> lockedReader(const QString& path)
{
    try {
        SqliteConnection c = SqliteConnection::openForReading(path);
        c.execute(QStringLiteral("PRAGMA mmap_size = 2147418112"));
        c.execute(QStringLiteral("BEGIN DEFERRED"));
        // Reading the header takes the shared lock now, not at the part's first row.
        c.execute(QStringLiteral("PRAGMA schema_version"));
        return c;
    } catch (const DatabaseError&) {
        return std::nullopt;
    }
}

} // namespace

void readRangesAtOnce(SqliteConnection& own, const std::vector<RowidRange>& ranges, const RangeReader& read)
{
    // Other connections see only what is committed: inside a write (or
    // outside any transaction) every part is read on `own`.
    const bool atOnce = own.path() != QLatin1String(":memory:") && !own.path().isEmpty()
                        && sqlite3_txn_state(own.handle(), "main") == SQLITE_TXN_READ;
    std::vector<char> unread(ranges.size(), 1);
    if (atOnce && ranges.size() > 1) {
        std::vector<std::function<void()>> parts;
        for (size_t part = 0; part < ranges.size(); ++part) {
            parts.push_back([&, part] {
                std::optional<SqliteConnection> reader;
                if (part > 0 && !(reader = lockedReader(own.path())))
                    return; // read on `own` below
                read(part == 0 ? own : *reader, ranges[part], part);
                unread[part] = 0;
            });
        }
        runAtOnce(parts);
    }
    for (size_t part = 0; part < ranges.size(); ++part) {
        if (unread[part])
            read(own, ranges[part], part);
    }
}
