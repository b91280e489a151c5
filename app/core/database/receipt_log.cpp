#include "database/receipt_log.h"

#include "database/app_database.h"
#include "database/json_array.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

FieldList ReceiptPrint::toMap() const
{
    return {{QStringLiteral("voucherId"), voucherId}, {QStringLiteral("firstPrintedAt"), firstPrintedAt},
            {QStringLiteral("timesPrinted"), timesPrinted}};
}

namespace ReceiptLog {

namespace {

QString stamp(const QDateTime& at) { return at.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")); }

// The places of `ids` in the order of the table's key: rows written in that
// order fill its pages one after another, where ids as they come (random
// UUIDs) land all over the tree (about four times the time for a year's
// receipts). Equal ids keep their order, so the first of them counts first.
std::vector<qsizetype> inKeyOrder(const QStringList& ids)
{
    std::vector<qsizetype> order(size_t(ids.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return ids[a] < ids[b]; });
    return order;
}

// Prints counted by one statement: the cost of a statement that returns rows
// is mostly its own (a table for what it returns, a savepoint), not its rows'.
constexpr qsizetype printsPerStatement = 500;

// Counts one more print of each of `rows` ids (?2, ?3, …) at the time ?1,
// and gives each id's count after it.
QString countSql(qsizetype rows)
{
    QString sql = QStringLiteral("INSERT INTO receipts (id, first_printed_at, times_printed) VALUES ");
    for (qsizetype i = 0; i < rows; ++i)
        sql += (i > 0 ? QStringLiteral(", (?%1, ?1, 1)") : QStringLiteral("(?%1, ?1, 1)")).arg(i + 2);
    return sql + QStringLiteral(" ON CONFLICT (id) DO UPDATE SET times_printed = times_printed + 1 "
                                "RETURNING id, times_printed");
}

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
    const QByteArray printedAt = stamp(at).toUtf8();
    QList<qint64> before(voucherIds.size(), 0);
    const std::vector<qsizetype> order = inKeyOrder(voucherIds);
    std::vector<QByteArray> ids; // bound as they are: they must live while the statement runs
    db.transaction([&] {
        for (size_t from = 0; from < order.size();) {
            // A repeated id (next to its twin in key order) starts the next
            // statement, so that a statement names each id once.
            size_t to = from + 1;
            while (to < order.size() && to - from < size_t(printsPerStatement) &&
                   voucherIds[order[to]] != voucherIds[order[to - 1]])
                ++to;
            const qsizetype rows = qsizetype(to - from);
            std::optional<SqliteStatement> tail;
            SqliteStatement& count = rows == printsPerStatement ? db.cachedStatement(countSql(rows))
                                                                : tail.emplace(db.connection(), countSql(rows));
            count.bindText(1, printedAt);
            ids.clear();
            for (size_t k = from; k < to; ++k)
                ids.push_back(voucherIds[order[k]].toUtf8());
            for (size_t k = 0; k < ids.size(); ++k)
                count.bindText(int(k) + 2, ids[k]);
            while (count.step()) {
                const QString id = count.text(0);
                const auto found = std::lower_bound(order.begin() + qsizetype(from), order.begin() + qsizetype(to), id,
                                                    [&](qsizetype i, const QString& key) { return voucherIds[i] < key; });
                if (found != order.begin() + qsizetype(to) && voucherIds[*found] == id)
                    before[*found] = count.integer(1) - 1;
            }
            count.reset();
            from = to;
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
        for (qsizetype i : inKeyOrder(voucherIds))
            for (SqliteStatement* s : {&lower, &drop}) {
                s->reset();
                s->bindAll({voucherIds[i]});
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
