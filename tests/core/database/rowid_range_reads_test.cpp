/*
 * Splits a table into rowid ranges and reads them at once, checking that the parts together equal
 * one read. rowidRanges makes the ranges, highest first, and readRangesAtOnce hands each to a
 * callback with the connection to read it on. The helpers note each part's rowids and whether that
 * connection was the caller's own. The tests then vary what surrounds the read: another connection
 * writing, an uncommitted write by the caller, and a part that throws.
 */
#include "database/app_database.h"
#include "database/rowid_range_reads.h"

#include <gtest/gtest.h>
#include <mutex>
#include <QDir>
#include <QTemporaryDir>
#include <set>
#include <sqlite3.h>
#include <stdexcept>

namespace {

// Books whose vouchers' rowids run 7, 14, … 7·count.
struct SpreadBooks {
    explicit SpreadBooks(int count)
    {
        db.accountHeads().insert(AccountHeadsCompanion::insert("h", "Donation", "Income"));
        // One transaction for all the inserts, so the file is not committed once per row.
        db.transaction([&] {
            for (int i = 1; i <= count; ++i)
                db.rawStatement(QStringLiteral("INSERT INTO transactions (rowid, id, head_id, amount, transaction_date, "
                                               "voucher_no) VALUES (?, ?, 'h', 1, '2026-01-01', ?)"),
                                {i * 7, QStringLiteral("t%1").arg(i), QString::number(i)});
        });
    }
    // The order of these three members matters: the path is made from the directory and the
    // database from the path. Destruction runs the other way, closing the database before its
    // directory is removed.
    QTemporaryDir dir;
    QString path = QDir(dir.path()).filePath("books.db");
    AppDatabase db{path};
};

// Each part's rowids, highest first, and whether another connection read it.
struct PartsRead {
    std::vector<std::vector<qint64>> rowids;
    // Neighbouring flags share a byte in a vector<bool>, so writing different parts' flags from
    // several threads needs a lock; the vectors of rowids above are separate objects and do not.
    std::vector<bool> elsewhere;
};

PartsRead readParts(AppDatabase& db, const std::vector<RowidRange>& ranges)
{
    // Sized for all the parts beforehand, so no callback has to grow a vector that another is
    // using.
    PartsRead read{std::vector<std::vector<qint64>>(ranges.size()), std::vector<bool>(ranges.size())};
    std::mutex flags;
    SqliteConnection& own = db.connection();
    readRangesAtOnce(own, ranges, [&](SqliteConnection& c, const RowidRange& range, size_t part) {
        // Prepared on the connection handed in, not on the caller's, as a part may be read on
        // another one. Both ends of a range belong to it.
        SqliteStatement st(c, QStringLiteral("SELECT rowid FROM transactions WHERE rowid BETWEEN ? AND ? ORDER BY rowid DESC"));
        st.bindAll({range.first, range.last});
        while (st.step())
            read.rowids[part].push_back(st.integer(0));
        const std::lock_guard lock(flags);
        read.elsewhere[part] = &c != &own;
    });
    return read;
}

// Joins the parts in their own order without sorting, so a part out of place shows up in the
// comparison.
std::vector<qint64> joined(const PartsRead& read)
{
    std::vector<qint64> all;
    for (const auto& part : read.rowids)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::vector<qint64> everyRowidDescending(int count)
{
    std::vector<qint64> all;
    for (int i = count; i >= 1; --i)
        all.push_back(i * 7);
    return all;
}

} // namespace

TEST(RowidRanges, CoverTheTableHighestFirstWithoutGapsOrOverlaps)
{
    SpreadBooks books(100); // rowids 7 … 700
    SqliteConnection& c = books.db.connection();
    const struct {
        qint64 perPart;
        // The size counts rowids in the span, not rows: 7 to 700 at 100 a part gives 6 parts,
        // though there are just 100 rows. The second number caps this, so the same span gives 4
        // when at most 4 are allowed. A span shorter than two sizes, as with 350, stays one part.
        size_t maxParts;
        size_t parts;
    } cases[] = {{100, 4, 4}, {100, 16, 6}, {1000, 4, 1}, {350, 4, 1}, {1, 3, 3}};
    for (const auto& t : cases) {
        const std::vector<RowidRange> ranges = rowidRanges(c, "transactions", t.perPart, t.maxParts);
        ASSERT_EQ(ranges.size(), t.parts) << t.perPart << " per part, at most " << t.maxParts;
        EXPECT_EQ(ranges.front().last, 700);
        EXPECT_EQ(ranges.back().first, 7);
        // Each range must start right after the next lower one ends; a gap could lose rows and an
        // overlap would read them twice.
        for (size_t i = 0; i + 1 < ranges.size(); ++i)
            EXPECT_EQ(ranges[i].first, ranges[i + 1].last + 1);
        for (const RowidRange& r : ranges)
            EXPECT_LE(r.first, r.last);
    }
    books.db.rawStatement(QStringLiteral("DELETE FROM transactions"));
    // An empty table has no lowest or highest rowid, and gives no ranges at all.
    EXPECT_TRUE(rowidRanges(c, "transactions", 10, 4).empty());
}

// Together the parts are every row once, in table order, of the moment the
// caller's read holds, whatever another connection does meanwhile.
TEST(RowidRangeReads, ReadEveryRowOnceAtTheCallersMoment)
{
    const struct {
        const char* meanwhile;
        std::vector<std::pair<const char*, int>> steps; // statements of another connection, and what each gives
        std::vector<bool> elsewhere;
    } cases[] = {
        // Nobody commits while the read holds its shared lock; the parts are read on connections of their own.
        {"a writer is refused", {{"DELETE FROM transactions WHERE rowid = 7", SQLITE_BUSY}}, {false, true, true, true}},
        // A writer waiting to commit keeps new readers out: the parts are read on the caller's connection.
        {"a writer waits to commit",
         {{"BEGIN IMMEDIATE; DELETE FROM transactions WHERE rowid = 7", SQLITE_OK}, {"COMMIT", SQLITE_BUSY}},
         std::vector<bool>(4, false)},
    };
    for (const auto& t : cases) {
        SpreadBooks books(400);
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(books.path.toUtf8().constData(), &other), SQLITE_OK);
        const PartsRead read = books.db.largeRead([&] {
            // The rowids span 7 to 2800, enough for five parts of 500, so the cap of 4 decides.
            const std::vector<RowidRange> ranges = rowidRanges(books.db.connection(), "transactions", 500, 4);
            EXPECT_EQ(ranges.size(), 4u);
            // In the second case the DELETE succeeds because a reserved lock can stand beside
            // readers. The COMMIT needs the file to itself and is refused while the caller reads,
            // yet it leaves the pending lock that turns new readers away.
            for (const auto& [sql, result] : t.steps)
                EXPECT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), result) << t.meanwhile << ": " << sql;
            return readParts(books.db, ranges);
        });
        // Ends the transaction the second case leaves open. In the first case none is open and the
        // statement merely fails, so its result is not checked.
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        // Rowid 7 is still expected in both cases, since neither delete was committed.
        EXPECT_EQ(joined(read), everyRowidDescending(400)) << t.meanwhile;
        EXPECT_EQ(read.elsewhere, t.elsewhere) << t.meanwhile;
    }
}

// What the caller has written but not committed only its connection sees:
// inside a write every part is read there.
TEST(RowidRangeReads, ReadEveryPartOnTheCallersConnectionInsideAWrite)
{
    SpreadBooks books(400);
    const PartsRead read = books.db.transaction([&] {
        books.db.rawStatement(QStringLiteral("DELETE FROM transactions WHERE rowid = 7"));
        return readParts(books.db, rowidRanges(books.db.connection(), "transactions", 500, 4));
    });
    std::vector<qint64> expected = everyRowidDescending(400);
    // The list runs downwards, so its last entry is rowid 7, the row deleted above.
    expected.pop_back();
    EXPECT_EQ(joined(read), expected);
    EXPECT_EQ(read.elsewhere, std::vector<bool>(4, false));
}

TEST(RowidRangeReads, PassOnAPartsErrorOnceEveryPartHasEnded)
{
    SpreadBooks books(400);
    std::set<size_t> ended;
    std::mutex lock;
    books.db.largeRead([&] {
        const std::vector<RowidRange> ranges = rowidRanges(books.db.connection(), "transactions", 500, 4);
        EXPECT_THROW(readRangesAtOnce(books.db.connection(), ranges,
                                      [&](SqliteConnection&, const RowidRange&, size_t part) {
                                          // Throws before noting itself, so part 2 stays out of
                                          // the set while the others have to be in it.
                                          if (part == 2)
                                              throw std::runtime_error("disk went away");
                                          const std::lock_guard guard(lock);
                                          ended.insert(part);
                                      }),
                     std::runtime_error);
    });
    // Read without the lock, which holds because the call returns its error after every part has
    // ended. The callbacks also use this test's local variables, so a part still running would
    // outlive them.
    EXPECT_EQ(ended, (std::set<size_t>{0, 1, 3}));
}
