#pragma once

#include "database/records.h"
#include "reports/report_entry.h"

#include <optional>
#include <QDate>
#include <QHash>
#include <QList>
#include <QStringList>

class AppDatabase;

// What one receipt says, in print form.
struct ReceiptFields {
    QString voucherId;
    QString receiptNo;
    QString date;
    QString receivedFrom; // the donor's label, or the voucher's description without a donor
    QString towards;      // the account head
    QString amountFigures;
    QString amountWords;
    QString remarks;
    bool duplicate = false; // printed before
    bool operator==(const ReceiptFields&) const = default;
};

// Donor receipts, the receipt register and the year-end giving statements.
// A receipt counts as printed once its PDF has reached the user (the sink
// showed or wrote it, rather than dropping it); every later print of it is
// marked DUPLICATE.
namespace report {

// The vouchers numbered `voucherNo`, with their heads' names: for choosing one when the number is not unique.
struct NumberedVoucher {
    Transaction voucher;
    QString headName;
};
QList<NumberedVoucher> vouchersNumbered(AppDatabase& d, const QString& voucherNo);

// Nothing: no such voucher / nothing to print.
std::optional<ReceiptFields> receiptFields(AppDatabase& d, const QString& voucherId, const GlobalSettings& s);
// The receipts of the period's income vouchers, in voucher-number order.
QList<ReceiptFields> periodReceipts(AppDatabase& d, const GlobalSettings& s);
// A5 receipts; `twoPerSheet` puts two on each A4 sheet.
ReportDocument receiptDocument(QList<ReceiptFields> receipts, const GlobalSettings& s, bool twoPerSheet);
ReportDocument registerDocument(AppDatabase& d, const GlobalSettings& s, QDate today);
// Every donor with income in the period, by donor code; or only the donor of `donorCode` (0: all).
std::optional<ReportDocument> givingStatements(AppDatabase& d, qint64 donorCode, const GlobalSettings& s, QDate today);

// "1007–1009, 1012": the numbers missing between the lowest and highest of `numbers`
// (numeric voucher numbers only; others are ignored); empty when none is missing.
QString missingNumbers(const QStringList& numbers);

ReportEntry receiptEntry();          // receipt VOUCHER_NO [--head HEAD]: one voucher's receipt
ReportEntry receiptsEntry();         // receipts: every receipt of the period
ReportEntry receiptRegisterEntry();  // receipt-register
ReportEntry givingStatementsEntry(); // giving-statements [CODE]

} // namespace report
