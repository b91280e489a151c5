#pragma once

#include "database/query.h"

// Short forms of the filters and orders the screens use.
namespace queries {

inline Query where(QString condition, QVariantList args)
{
    Query q;
    q.where = std::move(condition);
    q.args = std::move(args);
    return q;
}

inline Query byId(const QString& id) { return where(QStringLiteral("id = ?"), {id}); }

inline Query orderedBy(QString order)
{
    Query q;
    q.orderBy = std::move(order);
    return q;
}

} // namespace queries
