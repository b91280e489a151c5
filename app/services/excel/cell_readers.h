#pragma once

#include "workbook/workbook_cell.h"

#include <optional>
#include <QString>

// Turning cells into field values. The backup readers use str/toInteger/
// toReal; the migration uses the forgiving safe* readers, which accept
// loosely typed cells (dates in several forms, numbers stored as text).
namespace CellReaders {

// The trimmed text form of cell i; empty when the row is shorter or the cell is empty.
QString str(const WorkbookRow& row, int i);
QString safeStr(const WorkbookRow& row, int i);

// Text read as a whole number or a real number (C locale); nothing when it is not one.
std::optional<qint64> toInteger(const QString& text);
std::optional<double> toReal(const QString& text);

double safeDouble(const WorkbookRow& row);                  // column C, 0 when not a number
QString safeDateStr(const WorkbookRow& row);                // column D as yyyy-MM-dd, or empty
std::optional<QString> safePhoneStr(const WorkbookRow& row); // column E, absent when empty or 0

} // namespace CellReaders
