/*
 * Maps natures to their stored texts and back, and settles which one holds for a head. Rows of
 * head_natures come in through stored(), which drops unknown texts; of() then keeps a stored
 * nature only if it agrees with the head's category, and otherwise takes defaultFor(). rows()
 * passes on just what is stored, and fillDefaultsSql() expresses the same defaults in SQL.
 */
#include "database/head_natures.h"

#include "database/app_database.h"

#include <array>
#include <utility>

FieldList HeadNatureRow::toMap() const
{
    return {{QStringLiteral("id"), headId}, {QStringLiteral("nature"), nature}};
}

namespace HeadNatures {

namespace {

// These texts are what the table holds: after rewording one, fromText() no longer knows the rows
// already stored, and their heads fall back to the default.
const std::array<std::pair<HeadNature, const char*>, 5> names{{
    {HeadNature::OpeningBalance, "Opening balance"},
    {HeadNature::RevenueReceipt, "Revenue receipt"},
    {HeadNature::CapitalReceipt, "Capital receipt"},
    {HeadNature::RevenuePayment, "Revenue payment"},
    {HeadNature::CapitalPayment, "Capital payment"},
}};

// Matched against head names, with a capital B, unlike the stored text "Opening balance".
const QString openingBalancePrefix = QStringLiteral("Opening Balance");

} // namespace

QString text(HeadNature nature)
{
    for (const auto& [n, t] : names)
        if (n == nature)
            return QString::fromLatin1(t);
    return {};
}

std::optional<HeadNature> fromText(const QString& value)
{
    for (const auto& [n, t] : names)
        if (value == QLatin1String(t))
            return n;
    return std::nullopt;
}

QStringList texts()
{
    QStringList all;
    for (const auto& [n, t] : names)
        all << QString::fromLatin1(t);
    return all;
}

bool isIncomeNature(HeadNature nature)
{
    return nature == HeadNature::OpeningBalance || nature == HeadNature::RevenueReceipt
           || nature == HeadNature::CapitalReceipt;
}

QList<HeadNature> choicesFor(const QString& category)
{
    // Any category other than exactly "Income" is treated as expense, here and in defaultFor().
    if (category == QLatin1String("Income"))
        return {HeadNature::RevenueReceipt, HeadNature::CapitalReceipt, HeadNature::OpeningBalance};
    return {HeadNature::RevenuePayment, HeadNature::CapitalPayment};
}

HeadNature defaultFor(const AccountHead& head)
{
    if (head.category != QLatin1String("Income"))
        return HeadNature::RevenuePayment;
    // The match is case-sensitive: "Opening Balance 2023" gives OpeningBalance, "Opening balance
    // 2023" gives RevenueReceipt.
    return head.headName.startsWith(openingBalancePrefix) ? HeadNature::OpeningBalance : HeadNature::RevenueReceipt;
}

QHash<QString, HeadNature> stored(AppDatabase& db)
{
    QHash<QString, HeadNature> natures;
    db.rawSelect(QStringLiteral("SELECT id, nature FROM head_natures"), {}, [&](const SqliteStatement& s) {
        if (const std::optional<HeadNature> n = fromText(s.text(1)))
            natures.insert(s.text(0), *n);
    });
    return natures;
}

QHash<QString, HeadNature> of(AppDatabase& db, const QList<AccountHead>& heads)
{
    const QHash<QString, HeadNature> chosen = stored(db);
    QHash<QString, HeadNature> natures;
    natures.reserve(heads.size());
    for (const AccountHead& h : heads) {
        // A stored nature that no longer fits the head's category (an edited
        // category) gives way to the default.
        const auto it = chosen.constFind(h.id);
        // Example: "Capital receipt" is stored and the category is now an expense one.
        // isIncomeNature() is true, the category test false, so the head gets RevenuePayment.
        const bool fits = it != chosen.constEnd() && isIncomeNature(*it) == (h.category == QLatin1String("Income"));
        natures.insert(h.id, fits ? *it : defaultFor(h));
    }
    return natures;
}

HeadNature of(AppDatabase& db, const AccountHead& head) { return of(db, QList<AccountHead>{head}).value(head.id); }

QList<HeadNatureRow> rows(AppDatabase& db, const QList<AccountHead>& heads)
{
    const QHash<QString, HeadNature> natures = stored(db);
    QList<HeadNatureRow> out;
    // Unlike of(), this does not check the nature against the category.
    for (const AccountHead& h : heads)
        if (const auto it = natures.constFind(h.id); it != natures.constEnd())
            out << HeadNatureRow{h.id, text(*it)};
    return out;
}

QString putSql()
{
    return QStringLiteral("INSERT INTO head_natures (id, nature) VALUES (?, ?) "
                          "ON CONFLICT (id) DO UPDATE SET nature = excluded.nature");
}

void put(AppDatabase& db, const QString& headId, HeadNature nature) { db.rawStatement(putSql(), {headId, text(nature)}); }

void remove(AppDatabase& db, const QString& headId)
{
    db.rawStatement(QStringLiteral("DELETE FROM head_natures WHERE id = ?"), {headId});
}

void clear(AppDatabase& db) { db.rawStatement(QStringLiteral("DELETE FROM head_natures")); }

QString fillDefaultsSql()
{
    // The first arg() fills %1 with the prefix length, 15; the second fills %2 to %5 in order. The
    // CASE mirrors defaultFor(), so a change to either belongs in both.
    return QStringLiteral("INSERT INTO head_natures (id, nature) SELECT id, CASE "
                          "WHEN category = 'Income' AND substr(head_name, 1, %1) = '%2' THEN '%3' "
                          "WHEN category = 'Income' THEN '%4' ELSE '%5' END FROM account_heads;")
        .arg(openingBalancePrefix.size())
        .arg(openingBalancePrefix, text(HeadNature::OpeningBalance), text(HeadNature::RevenueReceipt),
             text(HeadNature::RevenuePayment));
}

} // namespace HeadNatures
