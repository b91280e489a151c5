#pragma once

#include "database/records.h"
#include "pdf/report_document.h"
#include "reports/voucher_slips.h"
#include "seams/report_sink.h"
#include "settings/global_settings.h"

#include <optional>
#include <QCoroTask>
#include <QDate>
#include <QList>
#include <QStringList>

class AppDatabase;
class Database;

// Donor receipts, the receipt register and the year-end giving statements.
// A receipt is for money received: an income voucher of a positive amount
// on a head that is no opening balance. It counts as issued when a copy
// leaves the program (saved, shared, written by the command line), not when
// it is previewed: the first copy is the original, every later one says
// DUPLICATE.
class ReceiptReports {
public:
    // One voucher's receipt, A5.
    static QCoro::Task<> generateReceipt(Database& db, QString voucherId, GlobalSettings settings, ReportOutput output);
    // The receipts of the period, two to an A4 sheet, in voucher-number order.
    static QCoro::Task<> generateReceipts(Database& db, GlobalSettings settings, ReportOutput output);
    // The numbers missing from one series of all receipts (one receipt book), or from each head's own.
    enum class Series { One, ByHead };
    static QCoro::Task<> generateRegister(Database& db, GlobalSettings settings, Series series, ReportOutput output);
    // Every donor with receipts in the period, by donor code; or only the donor of `donorCode` (0: all).
    static QCoro::Task<> generateGivingStatements(Database& db, qint64 donorCode, GlobalSettings settings,
                                                  ReportOutput output);

    // The vouchers numbered `voucherNo`, with their heads: for choosing one when the number is not unique.
    struct NumberedVoucher {
        Transaction voucher;
        std::optional<AccountHead> head;
        QString headName() const { return head ? head->headName : QString(); }
    };
    static QList<NumberedVoucher> vouchersNumbered(AppDatabase& d, const QString& voucherNo);

    // Builders, for the generators and for tests; DUPLICATE as the log stands.
    // Nothing: no such voucher, or it has no receipt.
    static std::optional<VoucherSlip> receiptSlip(AppDatabase& d, const QString& voucherId, const GlobalSettings& s);
    static QList<VoucherSlip> periodReceipts(AppDatabase& d, const GlobalSettings& s);
    static report::ReportDocument receiptDocument(QList<VoucherSlip> receipts, const GlobalSettings& s, bool twoPerSheet);
    // Nothing when the period has no receipts.
    static std::optional<report::ReportDocument> registerDocument(AppDatabase& d, const GlobalSettings& s, Series series,
                                                                  QDate today);
    static std::optional<report::ReportDocument> givingStatements(AppDatabase& d, qint64 donorCode,
                                                                  const GlobalSettings& s, QDate today);

    // {"1007–1009", "1012"}: the numbers missing between the lowest and highest
    // of `numbers` (numeric voucher numbers only; others are ignored).
    static QStringList missingNumbers(const QStringList& numbers);
};
