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
// The day of a spreadsheet date in cell i, as yyyy-MM-dd; nothing for any other cell.
std::optional<QString> dateOfDateCell(const WorkbookRow& row, int i);

// Cell i as an amount: a number cell by value, text as the entry form reads
// it ("1,500", "Rs. 700", with `currencySymbol`). Throws (a row error) for
// an empty cell or anything else: an amount is never guessed.
double amount(const WorkbookRow& row, int i, const QString& currencySymbol);
// Cell i as a stored date, yyyy-MM-dd: a spreadsheet date (with or without
// time of day) as its day, text as yyyy-MM-dd or in `pattern` (the
// settings' date pattern). Throws for anything else: a voucher whose date
// is not a date belongs to no period.
QString date(const WorkbookRow& row, int i, const QString& pattern);

QString safeDateStr(const WorkbookRow& row);                // column D as yyyy-MM-dd, or empty
// safeDateStr, and a text it does not make into a date read as yyyy-MM-dd
// or in `pattern`; empty for an empty cell, throws for anything else.
QString migratedDate(const WorkbookRow& row, const QString& pattern);
std::optional<QString> safePhoneStr(const WorkbookRow& row); // column E, absent when empty or 0

} // namespace CellReaders
