#pragma once

#include "reports/report_entry.h"

class AppDatabase;

// The summary of accounts (by name or by sequence) and the income and expense
// ledgers. `today` is the print date.
namespace report {

ReportDocument summaryOfAccounts(AppDatabase& d, bool alphabetical, const GlobalSettings& s, QDate today,
                                 const ReportTexts& texts = ReportTexts());
ReportDocument ledger(AppDatabase& d, bool income, const GlobalSettings& s, QDate today,
                      const ReportTexts& texts = ReportTexts());

QString summaryBaseName(bool alphabetical, QDate today); // "Summary_Alpha_20260105"
QString ledgerBaseName(bool income, QDate today);        // "Ledger_Income_20260105"

ReportEntry summaryOfAccountsEntry(bool alphabetical); // summary-alpha, summary-seq
ReportEntry ledgerEntry(bool income);                  // ledger-income, ledger-expense

} // namespace report
