#include "home_rows.h"

#include "app_database.h"
#include "global_settings.h"

#include <QHash>
#include <QStringList>

AccountHead placeholderHead()
{
    AccountHead head;
    head.headName = QStringLiteral("Unknown");
    head.category = QStringLiteral("Income");
    head.sequence = 0;
    head.headType = QStringLiteral("General");
    return head;
}

QString computedDescription(const Transaction& tx, const Donor* donor)
{
    const QString description = tx.description.value_or(QString());
    if (!donor)
        return description;
    QStringList parts;
    if (!description.isEmpty())
        parts << description;
    parts << donor->donorName;
    if (donor->donorFamilyName && !donor->donorFamilyName->isEmpty())
        parts << *donor->donorFamilyName;
    parts << QStringLiteral("(") + QString::number(donor->donorCode) + QStringLiteral(")");
    return parts.join(QLatin1Char(' '));
}

HomeData loadHomeData(AppDatabase& db, const GlobalSettings& settings)
{
    HomeData data;
    data.heads = db.accountHeads().select();

    QList<Transaction> vouchers;
    db.transactions().forEach(
        Query{QStringLiteral("transaction_date >= ? AND transaction_date <= ?"),
              {settings.periodStartText(), settings.periodEndText()},
              QStringLiteral("transaction_date DESC, rowid DESC")},
        [&vouchers](Transaction&& tx) { vouchers.append(std::move(tx)); });

    QHash<QString, Donor> donors;
    db.donors().forEach(Query{}, [&donors](Donor&& d) {
        if (!donors.contains(d.id)) // the first of equal ids wins, as a linear search would
            donors.insert(d.id, std::move(d));
    });

    QHash<QString, qsizetype> headIndex;
    headIndex.reserve(data.heads.size());
    for (qsizetype i = 0; i < data.heads.size(); ++i)
        if (!headIndex.contains(data.heads[i].id))
            headIndex.insert(data.heads[i].id, i);

    const AccountHead unknown = placeholderHead();
    data.rows.reserve(vouchers.size());
    for (Transaction& tx : vouchers) {
        const auto head = headIndex.constFind(tx.headId);
        HomeRow row{std::move(tx), head == headIndex.cend() ? unknown : data.heads[*head], QString()};
        const Donor* donor = nullptr;
        if (row.tx.memberId) {
            const auto found = donors.constFind(*row.tx.memberId);
            if (found != donors.cend())
                donor = &*found;
        }
        row.computedDesc = computedDescription(row.tx, donor);
        if (row.isIncome())
            data.totalIncome += row.tx.amount;
        else
            data.totalExpense += row.tx.amount;
        data.rows.append(std::move(row));
    }
    return data;
}
