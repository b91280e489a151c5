#include "database/app_database.h"
#include "database/receipt_log.h"

#include <gtest/gtest.h>

namespace {

TEST(ReceiptLog, CountsPrintsAndKeepsTheFirstDate)
{
    AppDatabase db(QStringLiteral(":memory:"));
    const QDateTime first(QDate(2025, 6, 1), QTime(9, 0)), later(QDate(2025, 7, 1), QTime(15, 30));
    ReceiptLog::recordPrints(db, {"a", "b"}, first);
    ReceiptLog::recordPrints(db, {"a"}, later);
    EXPECT_EQ(ReceiptLog::all(db), (QList<ReceiptPrint>{{"a", "2025-06-01T09:00:00.000", 2}, {"b", "2025-06-01T09:00:00.000", 1}}));
    EXPECT_EQ(ReceiptLog::timesPrinted(db, "a"), 2);
    EXPECT_EQ(ReceiptLog::timesPrinted(db, "never"), 0);
    EXPECT_EQ(ReceiptLog::timesPrinted(db).value("b"), 1);
}

// A merged backup never makes a receipt look printed fewer times or later than the books know.
TEST(ReceiptLog, PutKeepsTheHigherCountAndTheEarlierDate)
{
    AppDatabase db(QStringLiteral(":memory:"));
    ReceiptLog::put(db, {"a", "2025-06-01T09:00:00.000", 3});
    ReceiptLog::put(db, {"a", "2025-05-01T09:00:00.000", 1});
    ReceiptLog::put(db, {"b", "2025-08-01T09:00:00.000", 1});
    ReceiptLog::put(db, {"b", "2025-09-01T09:00:00.000", 4});
    EXPECT_EQ(ReceiptLog::all(db), (QList<ReceiptPrint>{{"a", "2025-05-01T09:00:00.000", 3}, {"b", "2025-08-01T09:00:00.000", 4}}));
    ReceiptLog::clear(db);
    EXPECT_TRUE(ReceiptLog::all(db).isEmpty());
}

} // namespace
