#pragma once

#include <QString>

// A count with its noun, the noun in the plural unless the count is one:
// "1 record", "57 records", "0 records". `plural` defaults to the noun and "s".
QString countText(qsizetype n, const QString& singular, const QString& plural = {});
