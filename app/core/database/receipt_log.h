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
// Counts one more print of each voucher, in one transaction.
void recordPrints(AppDatabase& db, const QStringList& voucherIds, const QDateTime& at);
QList<ReceiptPrint> all(AppDatabase& db); // by voucher id
// Writes a row as it stands (restore and merge of a backup): a merge keeps the higher count and the earlier date.
void put(AppDatabase& db, const ReceiptPrint& print);
QString putSql(); // the statement of put(), values in column order
void clear(AppDatabase& db);

} // namespace ReceiptLog
