/*
 * Joins the clauses that are set; a limit of 0 still counts, a negative one doesn't.
 */
#include "database/query.h"

QString Query::clauses() const
{
    QString sql;
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    if (!orderBy.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + orderBy;
    if (limit >= 0)
        sql += QStringLiteral(" LIMIT ") + QString::number(limit);
    return sql;
}
