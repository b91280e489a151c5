#pragma once

#include "reports/report_entry.h"

class AppDatabase;

// The dues report of one "Personal" head and the comprehensive dues report of
// two to six, for one region or all. `today` is the print date; std::nullopt:
// an unknown head or region, or a head list of the wrong size (a quiet stop).
namespace report {

std::optional<ReportDocument> duesReport(AppDatabase& d, const QString& headId,
                                         const std::optional<QString>& regionCode, const GlobalSettings& s, QDate today,
                                         const ReportTexts& texts = ReportTexts());
std::optional<ReportDocument> comprehensiveDues(AppDatabase& d, const QStringList& headIds,
                                                const std::optional<QString>& regionCode, const GlobalSettings& s,
                                                QDate today, const ReportTexts& texts = ReportTexts());

// No region code: all regions. "Dues_All_20260105", "DuesComprehensive_N_20260105"
QString duesBaseName(const std::optional<QString>& regionCode, QDate today);
QString comprehensiveDuesBaseName(const std::optional<QString>& regionCode, QDate today);

ReportEntry duesEntry();              // dues HEAD [REGION_CODE]
ReportEntry comprehensiveDuesEntry(); // dues-comprehensive HEAD HEAD [HEAD…] [--region REGION_CODE]

} // namespace report
