#pragma once

#include "reports/report_entry.h"

class AppDatabase;

// The summary of parent accounts, by name or by sequence. `today` is the print date.
namespace report {

ReportDocument parentSummary(AppDatabase& d, bool alphabetical, const GlobalSettings& s, QDate today,
                             const ReportTexts& texts = ReportTexts());
QString parentSummaryBaseName(bool alphabetical, QDate today); // "ParentSummary_Alpha_20260105"

ReportEntry parentSummaryEntry(bool alphabetical); // parent-summary-alpha, parent-summary-seq

} // namespace report
