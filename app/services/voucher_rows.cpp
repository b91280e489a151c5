#include "voucher_rows.h"

#include "app_database.h"
#include "global_settings.h"

#include <QHash>
#include <QStringList>

AccountHead placeholderHead()
{
    return AccountHead{QString(), QStringLiteral("Unknown"), QStringLiteral("Income"), 0, QString(),
                       QStringLiteral("General")};
}

QString computedDescription(const Transaction& tx, const Donor* donor)
{
    const QString description = tx.description.value_or(QString());
    if (!tx.memberId || !donor)
        return description;
    QStringList parts;
    if (!description.isEmpty())
        parts << description;
    parts << donor->donorName;
    if (donor->donorFamilyName && !donor->donorFamilyName->isEmpty())
        parts << *donor->donorFamilyName;
    parts << QStringLiteral("(%1)").arg(donor->donorCode);
    return parts.join(QLatin1Char(' '));
}

QList<Transaction> selectPeriodVouchers(AppDatabase& db, const GlobalSettings& settings)
{
    return db.transactions().select(Query{QStringLiteral("transaction_date >= ? AND transaction_date <= ?"),
                                          {settings.periodStartText(), settings.periodEndText()},
                                          QStringLiteral("transaction_date DESC, rowid DESC")});
}

QList<VoucherRow> buildVoucherRows(const QList<Transaction>& vouchers, const QList<AccountHead>& heads,
                                   const QList<Donor>& donors)
{
    QHash<QString, const AccountHead*> headsById;
    headsById.reserve(heads.size());
    for (const AccountHead& h : heads)
        if (!headsById.contains(h.id))
            headsById.insert(h.id, &h);
    QHash<QString, const Donor*> donorsById;
    donorsById.reserve(donors.size());
    for (const Donor& d : donors)
        if (!donorsById.contains(d.id))
            donorsById.insert(d.id, &d);

    const AccountHead placeholder = placeholderHead();
    QList<VoucherRow> rows;
    rows.reserve(vouchers.size());
    for (const Transaction& tx : vouchers) {
        const AccountHead* head = headsById.value(tx.headId);
        const Donor* donor = tx.memberId ? donorsById.value(*tx.memberId) : nullptr;
        rows.append(VoucherRow{tx, head ? *head : placeholder, computedDescription(tx, donor)});
    }
    return rows;
}
