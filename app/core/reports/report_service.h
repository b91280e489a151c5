#pragma once

#include "database/records.h"
#include "pdf/report_document.h"
#include "seams/report_sink.h"
#include "settings/global_settings.h"

#include <QCoroTask>
#include <QDate>
#include <QHash>

class AppDatabase;
class Database;

// The standard reports. Each generator reads its rows in one job of `db`,
// renders its PDF after it, off the worker (PdfHelper::savePdf), and hands
// the file to output.sink. Generators that get an unknown donor code, region
// or head stop quietly: nothing reaches the sink. Failures (queries, layout)
// propagate.
//
// The document builders below are what the generators render; they do all
// their reading before they return (long lists go to a VoucherSpool), so the
// body never touches the database, and tests inspect their blocks directly.
class ReportService {
public:
    static QCoro::Task<> generateSummaryOfAccounts(bool alphabetical, Database& db, GlobalSettings settings, ReportOutput output);
    static QCoro::Task<> generateLedger(Database& db, bool income, GlobalSettings settings, ReportOutput output);
    static QCoro::Task<> generateCashBookDateOrder(Database& db, GlobalSettings settings, ReportOutput output);
    static QCoro::Task<> generateCashBookManualOrder(Database& db, GlobalSettings settings, ReportOutput output);
    static QCoro::Task<> generateDonorStatement(Database& db, qint64 donorCode, GlobalSettings settings, ReportOutput output);
    static QCoro::Task<> generateRegionSummary(Database& db, GlobalSettings settings, ReportOutput output);
    static QCoro::Task<> generateRegionAccountSummary(Database& db, GlobalSettings settings, ReportOutput output);
    static QCoro::Task<> generateRegionHeadLedger(Database& db, QString headId, QString regionCode, GlobalSettings settings,
                                                  ReportOutput output);

    // Base file names (without ".pdf").
    static QString summaryBaseName(bool alphabetical, QDate today);
    static QString ledgerBaseName(bool income, QDate today);

    // Document builders; `today` is the print date. std::nullopt: a quiet stop.
    static report::ReportDocument summaryOfAccounts(AppDatabase& d, bool alphabetical, const GlobalSettings& s, QDate today);
    static report::ReportDocument ledger(AppDatabase& d, bool income, const GlobalSettings& s, QDate today);
    static report::ReportDocument cashBookDateOrder(AppDatabase& d, const GlobalSettings& s, QDate today);
    static report::ReportDocument cashBookManualOrder(AppDatabase& d, const GlobalSettings& s, QDate today);
    static std::optional<report::ReportDocument> donorStatement(AppDatabase& d, qint64 donorCode, const GlobalSettings& s,
                                                                QDate today);
    static report::ReportDocument regionSummary(AppDatabase& d, const GlobalSettings& s, QDate today);
    static report::ReportDocument regionAccountSummary(AppDatabase& d, const GlobalSettings& s, QDate today);
    static std::optional<report::ReportDocument> regionHeadLedger(AppDatabase& d, const QString& headId,
                                                                  const QString& regionCode, const GlobalSettings& s,
                                                                  QDate today);

    // A voucher's description with its donor: "Rent Mary Jones (12)"; "(No description)" when empty.
    static QString computedDesc(const Transaction& voucher, const QHash<QString, Donor>& donorsById);

private:
    static report::ReportDocument generateLedgerFull(AppDatabase& d, const QHash<QString, Donor>& donors,
                                                     const QString& periodEnd, const QList<AccountHead>& heads,
                                                     bool income, const GlobalSettings& s, const QString& periodStart,
                                                     QDate today);
};
