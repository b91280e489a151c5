#pragma once

#include "reports/report_entry.h"

class AppDatabase;

// The cash book in date order and in the order of the manual ledger.
// `today` is the print date.
namespace report {

ReportDocument cashBookDateOrder(AppDatabase& d, const GlobalSettings& s, QDate today,
                                 const ReportTexts& texts = ReportTexts());
ReportDocument cashBookManualOrder(AppDatabase& d, const GlobalSettings& s, QDate today,
                                   const ReportTexts& texts = ReportTexts());

ReportEntry cashBookDateOrderEntry();   // cashbook-date
ReportEntry cashBookManualOrderEntry(); // cashbook-manual

} // namespace report
