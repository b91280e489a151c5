#pragma once

#include "database/app_database.h"
#include "database/query.h"
#include "database/records.h"
#include "settings/global_settings.h"

#include <algorithm>
#include <QHash>
#include <QList>

// Small helpers the report generators share for reading their rows.
namespace report {

// The vouchers of the settings' period: transaction_date between its ends, both inclusive.
Query periodQuery(const GlobalSettings& s, QString extraWhere = {}, QVariantList extraArgs = {}, QString orderBy = {});

QHash<QString, AccountHead> headsById(AppDatabase& d);
QHash<QString, Donor> donorsById(AppDatabase& d);

// Text order of the database: by character code, upper case before lower case.
inline bool textBefore(const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); }

// "{donorName} {familyName} ({donorCode})", as every report names a donor.
inline QString donorLabel(const Donor& d)
{
    QString label = d.donorName;
    if (d.donorFamilyName)
        label += QLatin1Char(' ') + *d.donorFamilyName;
    return label + QStringLiteral(" (%1)").arg(d.donorCode);
}

// "Voucher 1001 of 15/04/2026", as messages name a voucher. The last date's
// text is kept: rows come mostly in date order, and formatting a date costs
// more than the rest of a row's texts.
class VoucherNames {
public:
    explicit VoucherNames(const GlobalSettings& s) : m_s(s) {}
    QString operator()(const Transaction& t)
    {
        if (t.transactionDate != m_date) {
            m_date = t.transactionDate;
            m_formatted = m_s.formatDate(m_date);
        }
        return QStringLiteral("Voucher ") + t.voucherNo + QStringLiteral(" of ") + m_formatted;
    }

private:
    const GlobalSettings& m_s;
    QString m_date, m_formatted;
};

// "{regionName} ({regionCode})"
inline QString regionLabel(const Region& r) { return QStringLiteral("%1 (%2)").arg(r.regionName, r.regionCode); }

// A voucher's description with its donor: "Rent Mary Jones (12)"; `none` ("(No description)") when empty.
QString computedDesc(const Transaction& voucher, const QHash<QString, Donor>& donorsById, const QString& none);

// All regions by code, then by name (stable, so equal names keep code order).
QList<Region> regionsByName(AppDatabase& d);

} // namespace report
