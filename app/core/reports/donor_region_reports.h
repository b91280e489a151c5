#pragma once

#include "reports/report_entry.h"

class AppDatabase;

// The donor statement and the three region reports. `today` is the print
// date; std::nullopt: an unknown donor code, region or head (a quiet stop).
namespace report {

std::optional<ReportDocument> donorStatement(AppDatabase& d, qint64 donorCode, const GlobalSettings& s, QDate today,
                                             const ReportTexts& texts = ReportTexts());
ReportDocument regionSummary(AppDatabase& d, const GlobalSettings& s, QDate today,
                             const ReportTexts& texts = ReportTexts());
ReportDocument regionAccountSummary(AppDatabase& d, const GlobalSettings& s, QDate today,
                                    const ReportTexts& texts = ReportTexts());
std::optional<ReportDocument> regionHeadLedger(AppDatabase& d, const QString& headId, const QString& regionCode,
                                               const GlobalSettings& s, QDate today,
                                               const ReportTexts& texts = ReportTexts());

ReportEntry donorStatementEntry();       // donor-statement CODE
ReportEntry regionSummaryEntry();        // region-summary
ReportEntry regionAccountSummaryEntry(); // region-account-summary
ReportEntry regionHeadLedgerEntry();     // region-head-ledger REGION_CODE HEAD

} // namespace report
