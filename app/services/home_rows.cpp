#include "home_rows.h"

#include "app_database.h"
#include "global_settings.h"

#include <algorithm>
#include <array>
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

namespace {

// The first twelve UTF-16 units of a date packed into three words, so that
// sorting 100,000 dates compares integers and touches no string; longer
// texts with an equal prefix are compared in full.
struct DateKey {
    std::array<quint64, 3> words{};
    qsizetype index = 0;
    bool longer = false;

    DateKey(const QString& date, qsizetype i) : index(i), longer(date.size() > 12)
    {
        for (qsizetype c = 0; c < 12; ++c)
            words[c / 4] = words[c / 4] << 16 | (c < date.size() ? date.at(c).unicode() : 0u);
    }
};

// The indexes of `vouchers` (read newest stored first) ordered by date,
// newest first, keeping the read order within a day.
QList<qsizetype> byDateDescending(const QList<Transaction>& vouchers)
{
    QList<DateKey> keys;
    keys.reserve(vouchers.size());
    for (qsizetype i = 0; i < vouchers.size(); ++i)
        keys.append(DateKey(vouchers[i].transactionDate, i));
    std::stable_sort(keys.begin(), keys.end(), [&vouchers](const DateKey& a, const DateKey& b) {
        if (a.words != b.words)
            return a.words > b.words;
        if (!a.longer && !b.longer)
            return false;
        return vouchers[a.index].transactionDate > vouchers[b.index].transactionDate;
    });
    QList<qsizetype> order;
    order.reserve(keys.size());
    for (const DateKey& k : keys)
        order.append(k.index);
    return order;
}

} // namespace

HomeData loadHomeData(AppDatabase& db, const GlobalSettings& settings)
{
    HomeData data;
    data.heads = db.accountHeads().select();

    // Newest date first and, within a day, the one stored last first. The
    // table is read in its own (rowid) order, which costs SQLite no sort, and
    // its indexes are sorted here by date alone, keeping that order within a
    // day: on 100,000 vouchers a third of a second faster than ORDER BY
    // transaction_date DESC, rowid DESC. Dates are ASCII, so comparing UTF-16
    // units orders them as SQLite's binary collation does.
    QList<Transaction> vouchers;
    db.transactions().forEach(
        Query{QStringLiteral("transaction_date >= ? AND transaction_date <= ?"),
              {settings.periodStartText(), settings.periodEndText()}, QStringLiteral("rowid DESC")},
        [&vouchers](Transaction&& tx) { vouchers.append(std::move(tx)); });
    const QList<qsizetype> newestFirst = byDateDescending(vouchers);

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
    for (qsizetype i : newestFirst) {
        Transaction& tx = vouchers[i];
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
