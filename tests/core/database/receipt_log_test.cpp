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

// A year's batch is counted in statements of many rows: each count still
// comes back to its own place, a voucher listed twice counts twice, and a
// voucher printed before counts from its earlier prints.
TEST(ReceiptLog, ABatchOfManyGivesEachItsCountBeforeInTheCallersOrder)
{
    AppDatabase db(QStringLiteral(":memory:"));
    const QDateTime at(QDate(2026, 4, 2), QTime(10, 0));
    ReceiptLog::recordPrints(db, {"v0007", "v0007", "v1100"}, at);
    QStringList ids;
    for (int i = 1203; i > 0; --i) // more than two statements' worth, in no key order
        ids << QStringLiteral("v%1").arg((i * 7919) % 1201, 4, 10, QLatin1Char('0'));
    ids << "v0007" << "v0500";
    QHash<QString, qint64> counted{{"v0007", 2}, {"v1100", 1}};
    QList<qint64> expected;
    for (const QString& id : ids)
        expected << counted[id]++;
    EXPECT_EQ(ReceiptLog::recordPrints(db, ids, at), expected);
    for (const QString& id : {QStringLiteral("v0007"), QStringLiteral("v0500"), QStringLiteral("v1100")})
        EXPECT_EQ(ReceiptLog::timesPrinted(db, id), counted[id]) << id.toStdString();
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
