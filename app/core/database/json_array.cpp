/*
 * Turns a list of strings or 64-bit integers into compact JSON text by way of a QJsonArray; an
 * empty list gives [].
 */
#include "database/json_array.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

QString compact(const QJsonArray& array) { return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)); }

} // namespace

QString jsonArray(const QStringList& values) { return compact(QJsonArray::fromStringList(values)); }

QString jsonArray(const QList<qint64>& values)
{
    QJsonArray array;
    for (qint64 v : values)
        array.append(v);
    return compact(array);
}
