#pragma once

#include <optional>
#include <QDate>
#include <QString>

// A date typed into a date field: in the settings' pattern (day and month
// may have one digit or two) or as yyyy-MM-dd, within the years the date
// picker offers (2000 to 2100). Nothing for anything else.
std::optional<QDate> parseTypedDate(const QString& text, const QString& pattern);

// What the user is told when a typed date cannot be read.
QString unreadableDateMessage(const QString& pattern);
