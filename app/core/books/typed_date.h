#pragma once

#include <optional>
#include <QDate>
#include <QString>

// The days the date pickers offer, and typed dates may name.
inline QDate firstPickableDate() { return QDate(2000, 1, 1); }
inline QDate lastPickableDate() { return QDate(2100, 1, 1); }

// A date typed into a date field: in the settings' pattern (day and month
// may have one digit or two) or as yyyy-MM-dd, within the pickable days.
// Nothing for anything else.
std::optional<QDate> parseTypedDate(const QString& text, const QString& pattern);
// The same forms in any year: for dates that were written down, not picked.
std::optional<QDate> parseDateText(const QString& text, const QString& pattern);

// What the user is told when a typed date cannot be read: that it is no
// date, when it is written as one (31/02/2027), else how to write one.
QString unreadableDateMessage(const QString& typed, const QString& pattern);
