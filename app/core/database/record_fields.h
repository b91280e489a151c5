#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// Field name → value, in column order (the map form of a record).
using FieldList = QList<QPair<QString, QVariant>>;

// "Type(field: value, field: value)"; a null value prints as "null".
QString formatFields(const QString& typeName, const FieldList& fields);
QString formatValue(const QVariant& value);
