/*
 * Gives reports their voucher query for the settings' period and in-memory tables of heads, donors
 * and regions. With the hashes loaded once, a voucher's ids resolve without a query per row, as
 * computedDesc does for the donor.
 */
#include "reports/report_lookups.h"

#include "books/home_rows.h"

namespace report {

Query periodQuery(const GlobalSettings& s, QString extraWhere, QVariantList extraArgs, QString orderBy)
{
    Query q;
    q.where = QStringLiteral("transaction_date >= ? AND transaction_date <= ?");
    // The brackets keep an OR in the extra condition inside the period: without them, "a = ? OR b
    // = ?" would let b match vouchers of any date.
    if (!extraWhere.isEmpty())
        q.where += QStringLiteral(" AND (%1)").arg(extraWhere);
    // Values bind by position: period start, period end, then those of the extra condition in its
    // own order.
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

QString computedDesc(const Transaction& voucher, const QHash<QString, Donor>& donorsById, const QString& none)
{
    std::optional<DonorLabel> donor;
    // A member id that is missing from the hash counts as no donor, which leaves the description
    // alone.
    if (voucher.memberId)
        if (auto it = donorsById.constFind(*voucher.memberId); it != donorsById.constEnd())
            donor = DonorLabel{it->id, it->donorName, it->donorFamilyName, it->donorCode};
    const QString text = computedDescription(voucher.description.value_or(QString()), donor ? &*donor : nullptr);
    // The home list's description; where it would be blank, a report says so.
    return text.isEmpty() ? none : text;
}

} // namespace report
