#pragma once

#include "database/records.h"
#include "pdf/report_document.h"
#include "seams/report_sink.h"
#include "settings/global_settings.h"

#include <optional>
#include <QCoroTask>
#include <QDate>
#include <QHash>
#include <QList>
#include <QStringList>

class AppDatabase;
class Database;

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
class ReceiptReports {
public:
    // One voucher's receipt, A5.
    static QCoro::Task<> generateReceipt(Database& db, QString voucherId, GlobalSettings settings, ReportOutput output);
    // The receipts of the period's income vouchers, two to an A4 sheet, in voucher-number order.
    static QCoro::Task<> generateReceipts(Database& db, GlobalSettings settings, ReportOutput output);
    static QCoro::Task<> generateRegister(Database& db, GlobalSettings settings, ReportOutput output);
    // Every donor with income in the period, by donor code; or only the donor of `donorCode` (0: all).
    static QCoro::Task<> generateGivingStatements(Database& db, qint64 donorCode, GlobalSettings settings,
                                                  ReportOutput output);

    // The vouchers numbered `voucherNo`, with their heads' names: for choosing one when the number is not unique.
    struct NumberedVoucher {
        Transaction voucher;
        QString headName;
    };
    static QList<NumberedVoucher> vouchersNumbered(AppDatabase& d, const QString& voucherNo);

    // Builders, for the generators and for tests. Nothing: no such voucher / nothing to print.
    static std::optional<ReceiptFields> receiptFields(AppDatabase& d, const QString& voucherId, const GlobalSettings& s);
    static QList<ReceiptFields> periodReceipts(AppDatabase& d, const GlobalSettings& s);
    static report::ReportDocument receiptDocument(QList<ReceiptFields> receipts, const GlobalSettings& s, bool twoPerSheet);
    static report::ReportDocument registerDocument(AppDatabase& d, const GlobalSettings& s, QDate today);
    static std::optional<report::ReportDocument> givingStatements(AppDatabase& d, qint64 donorCode,
                                                                  const GlobalSettings& s, QDate today);

    // "1007–1009, 1012": the numbers missing between the lowest and highest of `numbers`
    // (numeric voucher numbers only; others are ignored); empty when none is missing.
    static QString missingNumbers(const QStringList& numbers);
};
