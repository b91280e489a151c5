#include "reports/report_lookups.h"

namespace report {

Query periodQuery(const GlobalSettings& s, QString extraWhere, QVariantList extraArgs, QString orderBy)
{
    Query q;
    q.where = QStringLiteral("transaction_date >= ? AND transaction_date <= ?");
    if (!extraWhere.isEmpty())
        q.where += QStringLiteral(" AND (%1)").arg(extraWhere);
    q.args = {s.periodStartText(), s.periodEndText()};
    q.args += extraArgs;
    q.orderBy = std::move(orderBy);
    return q;
}

QHash<QString, AccountHead> headsById(AppDatabase& d)
{
    QHash<QString, AccountHead> heads;
    d.accountHeads().forEach({}, [&](AccountHead h) { heads.insert(h.id, std::move(h)); });
    return heads;
}

QHash<QString, Donor> donorsById(AppDatabase& d)
{
    QHash<QString, Donor> donors;
    d.donors().forEach({}, [&](Donor x) { donors.insert(x.id, std::move(x)); });
    return donors;
}

QList<Region> regionsByName(AppDatabase& d)
{
    QList<Region> regions = d.regions().select(Query{{}, {}, QStringLiteral("region_code ASC")});
    std::stable_sort(regions.begin(), regions.end(),
                     [](const Region& a, const Region& b) { return textBefore(a.regionName, b.regionName); });
    return regions;
}

QString computedDesc(const Transaction& voucher, const QHash<QString, Donor>& donorsById)
{
    QStringList parts;
    if (voucher.description && !voucher.description->isEmpty())
        parts << *voucher.description;
    if (voucher.memberId) {
        if (auto it = donorsById.constFind(*voucher.memberId); it != donorsById.constEnd()) {
            parts << it->donorName;
            if (it->donorFamilyName && !it->donorFamilyName->isEmpty())
                parts << *it->donorFamilyName;
            parts << QStringLiteral("(%1)").arg(it->donorCode);
        }
    }
    return parts.isEmpty() ? QStringLiteral("(No description)") : parts.join(QLatin1Char(' '));
}

} // namespace report
