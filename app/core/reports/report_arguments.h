#pragma once

#include "reports/report_entry.h"

#include <optional>
#include <QStringList>

class Database;

// Reading the command line's report arguments (ReportEntry::CommandLine::read).
namespace report {

// HEAD is a head's id or its exact name; an empty text when there is no such head.
QString headIdNamed(Database& db, const QString& head);
// The same, refused with "No account head is …" when there is no such head.
QString requiredHead(Database& db, const QString& head);
// The region code at `index`, refused when no region has it; nothing (all regions) when not given.
std::optional<QString> knownRegion(Database& db, const QStringList& args, qsizetype index);

} // namespace report
