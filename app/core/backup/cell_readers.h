#pragma once

#include "xlsx/workbook_cell.h"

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

// Cell i as a whole number: a number cell by value, text read as an
// integer. Nothing when the cell is empty or its text is no number; throws
// (a row error) for a number that is not whole or is 10^15 or more, which
// no code or reference of the books can be.
std::optional<qint64> wholeNumber(const WorkbookRow& row, int i, const QString& what);
// Cell i as a real number: a number cell by value, text read as a number.
std::optional<double> real(const WorkbookRow& row, int i);
// The day of a spreadsheet date in cell i, as yyyy-MM-dd; nothing for any other cell.
std::optional<QString> dateOfDateCell(const WorkbookRow& row, int i);

double safeDouble(const WorkbookRow& row);                  // column C, 0 when not a number
QString safeDateStr(const WorkbookRow& row);                // column D as yyyy-MM-dd, or empty
std::optional<QString> safePhoneStr(const WorkbookRow& row); // column E, absent when empty or 0

} // namespace CellReaders
