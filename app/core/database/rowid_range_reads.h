#pragma once

#include <QtGlobal>
#include <functional>
#include <vector>

class SqliteConnection;

// A stretch of a table's rowids, both ends included.
struct RowidRange {
    qint64 first = 0;
    qint64 last = 0;
};

// The rowids of `table` cut into stretches of about `rowsPerPart` rowids,
// at most `maxParts` of them, highest first; none when the table is empty.
// `table` is one of the schema's names, never outside input.
std::vector<RowidRange> rowidRanges(SqliteConnection& connection, const char* table, qint64 rowsPerPart,
                                    size_t maxParts);

using RangeReader = std::function<void(SqliteConnection&, const RowidRange&, size_t part)>;

// Reads the ranges at once: the first on `own` on this thread, each other on
// a thread with a read-only connection of its own to the same file. `own`
// must be inside a read transaction that has read already: while it holds
// its shared lock nobody can commit, so every part sees the same moment of
// the file (the books keep a rollback journal, never a write-ahead log). A
// part whose connection cannot open or lock at once is read on `own` once
// the others have ended, so the result never depends on the other connections; so is
// every part when `own` is writing (its changes are its own until commit). The
// first exception of a part is thrown here once every thread has ended.
void readRangesAtOnce(SqliteConnection& own, const std::vector<RowidRange>& ranges, const RangeReader& read);
