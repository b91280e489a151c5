#pragma once

#include "global_settings.h"
#include "query.h"

// TEMPORARY until the shared report lookups land on main.
namespace advanced_reports_tmp {
inline Query periodQuery(const GlobalSettings& s, QString extraWhere = {}, QVariantList extraArgs = {})
{
    Query q;
    q.where = QStringLiteral("transaction_date >= ? AND transaction_date <= ?");
    if (!extraWhere.isEmpty())
        q.where += QStringLiteral(" AND (%1)").arg(extraWhere);
    q.args = {s.periodStartText(), s.periodEndText()};
    q.args += extraArgs;
    return q;
}
} // namespace advanced_reports_tmp
