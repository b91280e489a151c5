#pragma once

#include "database/record_fields.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class AppDatabase;

// One voucher's receipt as the books remember it.
struct ReceiptPrint {
    QString voucherId;
    QString firstPrintedAt; // stored date-time, 2026-04-01T10:15:00.000
    qint64 timesPrinted = 0;
    FieldList toMap() const;
    QString toString() const { return formatFields(QStringLiteral("ReceiptPrint"), toMap()); }
    bool operator==(const ReceiptPrint&) const = default;
};

// The receipts table: which vouchers' receipts were handed out and how often,
// so that every print after the first is marked as a duplicate.
namespace ReceiptLog {

// Times printed by voucher id, for the vouchers that have been printed.
QHash<QString, qint64> timesPrinted(AppDatabase& db);
qint64 timesPrinted(AppDatabase& db, const QString& voucherId);
// Counts one more print of each voucher, in one transaction, and gives how
// many there had been before each, in order. Each count is taken and raised
// in one statement, so of two programs printing one receipt at once only
// one is told it is the first.
QList<qint64> recordPrints(AppDatabase& db, const QStringList& voucherIds, const QDateTime& at);
// The same for a caller that knows the counts already (it read them under
// the lock of the write it counts in): only raises them.
void countPrints(AppDatabase& db, QStringList voucherIds, const QDateTime& at);
// Takes back one print of each: copies that were counted but never left the program.
void withdrawPrints(AppDatabase& db, const QStringList& voucherIds);
QList<ReceiptPrint> all(AppDatabase& db); // by voucher id
// Writes a row as it stands (restore and merge of a backup): a merge keeps the higher count and the earlier date.
void put(AppDatabase& db, const ReceiptPrint& print);
QString putSql(); // the statement of put(), values in column order
void clear(AppDatabase& db);

} // namespace ReceiptLog
