/*
 * Writes a record's field list as one line of text, with each value going through formatValue.
 */
#include "database/record_fields.h"

#include <QStringList>

QString formatValue(const QVariant& value)
{
    if (value.isNull())
        return QStringLiteral("null");
    // 17 significant digits read back as the same double; 0.1 prints as 0.10000000000000001.
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 17);
    return value.toString();
}

QString formatFields(const QString& typeName, const FieldList& fields)
{
    QStringList parts;
    parts.reserve(fields.size());
    for (const auto& [name, value] : fields)
        parts << name + QStringLiteral(": ") + formatValue(value);
    return typeName + u'(' + parts.join(QStringLiteral(", ")) + u')';
}
