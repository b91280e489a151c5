#include "database/receipt_log.h"

#include "database/app_database.h"
#include "database/json_array.h"

FieldList ReceiptPrint::toMap() const
{
    return {{QStringLiteral("voucherId"), voucherId}, {QStringLiteral("firstPrintedAt"), firstPrintedAt},
            {QStringLiteral("timesPrinted"), timesPrinted}};
}

namespace ReceiptLog {

namespace {

QString stamp(const QDateTime& at) { return at.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")); }

} // namespace

QString putSql()
{
    return QStringLiteral("INSERT INTO receipts (id, first_printed_at, times_printed) VALUES (?, ?, ?) "
                          "ON CONFLICT (id) DO UPDATE SET "
                          "times_printed = max(times_printed, excluded.times_printed), "
                          "first_printed_at = min(first_printed_at, excluded.first_printed_at)");
}

QHash<QString, qint64> timesPrinted(AppDatabase& db)
{
    QHash<QString, qint64> times;
    db.rawSelect(QStringLiteral("SELECT id, times_printed FROM receipts"), {},
                 [&](const SqliteStatement& s) { times.insert(s.text(0), s.integer(1)); });
    return times;
}

qint64 timesPrinted(AppDatabase& db, const QString& voucherId)
{
    return db.scalar(QStringLiteral("SELECT times_printed FROM receipts WHERE id = ?"), {voucherId}).toLongLong();
}

QList<qint64> recordPrints(AppDatabase& db, const QStringList& voucherIds, const QDateTime& at)
{
    const QString printedAt = stamp(at);
    QList<qint64> before;
    before.reserve(voucherIds.size());
    // One statement for the whole batch: a year's receipts are tens of thousands.
    db.transaction([&] {
        SqliteStatement& count =
            db.cachedStatement(QStringLiteral("INSERT INTO receipts (id, first_printed_at, times_printed) VALUES (?, ?, 1) "
                                              "ON CONFLICT (id) DO UPDATE SET times_printed = times_printed + 1 "
                                              "RETURNING times_printed"));
        for (const QString& id : voucherIds) {
            count.reset();
            count.bindAll({id, printedAt});
            while (count.step())
                before << count.integer(0) - 1;
        }
    });
    return before;
}

void countPrints(AppDatabase& db, QStringList voucherIds, const QDateTime& at)
{
    // One statement over the sorted ids: in key order each row lands beside
    // the one before, and no statement runs per receipt. (Without its WHERE
    // SQLite would read the ON CONFLICT as the ON of a join.)
    voucherIds.sort();
    db.rawStatement(QStringLiteral("INSERT INTO receipts (id, first_printed_at, times_printed) "
                                   "SELECT value, ?, 1 FROM json_each(?) WHERE true "
                                   "ON CONFLICT (id) DO UPDATE SET times_printed = times_printed + 1"),
                    {stamp(at), jsonArray(voucherIds)});
}

void withdrawPrints(AppDatabase& db, const QStringList& voucherIds)
{
    db.transaction([&] {
        SqliteStatement& lower = db.cachedStatement(
            QStringLiteral("UPDATE receipts SET times_printed = times_printed - 1 WHERE id = ? AND times_printed > 0"));
        SqliteStatement& drop = db.cachedStatement(QStringLiteral("DELETE FROM receipts WHERE id = ? AND times_printed = 0"));
        for (const QString& id : voucherIds)
            for (SqliteStatement* s : {&lower, &drop}) {
                s->reset();
                s->bindAll({id});
                s->run();
            }
    });
}

QList<ReceiptPrint> all(AppDatabase& db)
{
    QList<ReceiptPrint> rows;
    db.rawSelect(QStringLiteral("SELECT id, first_printed_at, times_printed FROM receipts ORDER BY id"), {},
                 [&](const SqliteStatement& s) { rows << ReceiptPrint{s.text(0), s.text(1), s.integer(2)}; });
    return rows;
}

void put(AppDatabase& db, const ReceiptPrint& print)
{
    db.rawStatement(putSql(), {print.voucherId, print.firstPrintedAt, print.timesPrinted});
}

void clear(AppDatabase& db) { db.rawStatement(QStringLiteral("DELETE FROM receipts")); }

} // namespace ReceiptLog
