#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A list as one JSON array, bound as a single value and read back in SQL
// with json_each(): one statement for a whole list, none per element.
QString jsonArray(const QStringList& values);
QString jsonArray(const QList<qint64>& values);
