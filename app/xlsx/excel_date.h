#pragma once

#include <optional>
#include <QDateTime>

// Spreadsheet serial numbers as dates. In the 1900 system day 1 is
// 1 January 1900 and day 60 the non-existent 29 February 1900 (kept for
// compatibility, read as 28 February); in the 1904 system day 0 is
// 1 January 1904. The fraction is the time of day.
namespace ExcelDate {

std::optional<QDateTime> fromSerial(double serial, bool system1904);

} // namespace ExcelDate
