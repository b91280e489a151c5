#pragma once

#include "database/records.h"
#include "reports/report_entry.h"
#include "reports/voucher_slips.h"

#include <optional>
#include <QDate>
#include <QList>
#include <QStringList>

class AppDatabase;

// Donor receipts, the receipt register and the year-end giving statements.
// A receipt is for money received (slipKindOf). It counts as issued when a
// copy leaves the program (saved, shared, written by the command line), not
// when it is previewed: the first copy is the original, every later one
// says DUPLICATE.
namespace report {

// The vouchers numbered `voucherNo`, with their heads: for choosing one when the number is not unique.
struct NumberedVoucher {
    Transaction voucher;
    std::optional<AccountHead> head; // nothing: the head is gone
    HeadNature nature = HeadNature::RevenueReceipt; // the head's
    QString headName() const { return head ? head->headName : QString(); }
    std::optional<SlipKind> printsAs() const
    {
        return head ? slipKindOf(*head, nature, voucher.amount) : std::nullopt;
    }
};
QList<NumberedVoucher> vouchersNumbered(AppDatabase& d, const QString& voucherNo);

// DUPLICATE as the log stands. Nothing: no such voucher, or it has no receipt.
std::optional<VoucherSlip> receiptSlip(AppDatabase& d, const QString& voucherId, const GlobalSettings& s);
// The receipts of the period, in voucher-number order.
QList<VoucherSlip> periodReceipts(AppDatabase& d, const GlobalSettings& s);
// A5 receipts; `twoPerSheet` puts two on each A4 sheet.
ReportDocument receiptDocument(QList<VoucherSlip> receipts, const GlobalSettings& s, bool twoPerSheet,
                               const ReportTexts& texts = ReportTexts());

// The numbers missing from one series of all receipts (one receipt book), or from each head's own.
enum class ReceiptSeries { One, ByHead };
// Nothing when the period has no receipts.
std::optional<ReportDocument> registerDocument(AppDatabase& d, const GlobalSettings& s, ReceiptSeries series,
                                               QDate today, const ReportTexts& texts = ReportTexts());
// Every donor with receipts in the period, by donor code; or only the donor of `donorCode` (0: all).
std::optional<ReportDocument> givingStatements(AppDatabase& d, qint64 donorCode, const GlobalSettings& s, QDate today,
                                               const ReportTexts& texts = ReportTexts());

// {"1007–1009", "1012"}: the numbers missing between the lowest and highest
// of `numbers` (numeric voucher numbers only; others are ignored).
QStringList missingNumbers(const QStringList& numbers);

// The one voucher of VOUCHER_NO [--head HEAD] that prints as `wanted`, for the command line:
// a number is unique only within its head. Throws ReportArgumentError.
QString voucherToPrint(Database& db, const QStringList& args, SlipKind wanted);

ReportEntry receiptEntry();                 // receipt VOUCHER_NO [--head HEAD]: one voucher's receipt
ReportEntry receiptsEntry();                // receipts: every receipt of the period
ReportEntry receiptRegisterEntry();         // receipt-register [--by-head]
ReportEntry receiptRegisterByHeadEntry();   // receipt-register-by-head: the reports screen's choice
ReportEntry givingStatementsEntry();        // giving-statements [CODE]

} // namespace report
