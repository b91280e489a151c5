#pragma once

#include "reports/report_entry.h"

class AppDatabase;

// The members list of one region or of all. `today` is the print date;
// std::nullopt: an unknown region (a quiet stop).
namespace report {

std::optional<ReportDocument> membersList(AppDatabase& d, const std::optional<QString>& regionCode,
                                          const GlobalSettings& s, QDate today,
                                          const ReportTexts& texts = ReportTexts());
QString membersListBaseName(const std::optional<QString>& regionCode, QDate today); // "MembersList_All_20260105"

ReportEntry membersListEntry(); // members-list [REGION_CODE]

} // namespace report
