/*
 * Closes an accounting year by carrying its balance into the next one as opening vouchers.
 * Planning refuses a year that has not ended or is already closed, works out the closing balance
 * and proposes how to split it among the heads that hold opening balances. The caller may change
 * the split; closing then plans afresh, checks the heads and the sum, and writes the vouchers and
 * the closed-year record in one transaction. Sums are kept in whole paise so that they can be
 * compared exactly.
 */
#include "books/year_close.h"

#include "database/app_database.h"
#include "database/head_natures.h"
#include "database/new_id.h"

#include <algorithm>
#include <cmath>
#include <QCoreApplication>
#include <QSet>

namespace YearClose {

namespace {

// Rounds to the nearest paisa instead of cutting off: 0.29 * 100 is slightly under 29 as a double,
// yet must give 29.
qint64 toPaise(double amount) { return std::llround(amount * 100); }

QString money(const GlobalSettings& s, qint64 paise) { return s.currencySymbol + s.formatAmount(double(paise) / 100); }

bool isClosed(AppDatabase& d, QDate start, QDate end)
{
    return d.scalar(QStringLiteral("SELECT COUNT(*) FROM closed_years WHERE period_start = ? AND period_end = ?"),
                    {start.toString(Qt::ISODate), end.toString(Qt::ISODate)})
               .toLongLong()
           > 0;
}

} // namespace

// A period within one calendar year is named 2025; one from April 2024 to March 2025 is named
// 2024–25, the second year always with two digits.
QString periodName(QDate start, QDate end)
{
    if (start.year() == end.year())
        return QString::number(start.year());
    return QStringLiteral("%1–%2").arg(start.year()).arg(end.year() % 100, 2, 10, QLatin1Char('0'));
}

Plan plan(AppDatabase& d, const GlobalSettings& s, QDate today, const QString& preferredRemainderHeadId)
{
    Plan p;
    p.periodStart = s.periodStart.date();
    p.periodEnd = s.periodEnd.date();
    p.periodName = periodName(p.periodStart, p.periodEnd);
    // A year may be closed on its last day, as only an end after today is refused.
    if (p.periodEnd > today)
        throw Refused(QCoreApplication::translate("YearClose", "The year %1 has not ended: it ends on %2.")
                          .arg(p.periodName, p.periodEnd.toString(s.dateFormat)));
    if (isClosed(d, p.periodStart, p.periodEnd))
        throw Refused(QCoreApplication::translate("YearClose", "The year %1 is already closed.").arg(p.periodName));

    QList<AccountHead> heads = d.accountHeads().select();
    std::stable_sort(heads.begin(), heads.end(),
                     [](const AccountHead& a, const AccountHead& b) { return a.sequence < b.sequence; });
    const QHash<QString, HeadNature> natures = HeadNatures::of(d, heads);
    // The map points into heads, so the list must not be sorted or changed from here on.
    QHash<QString, const AccountHead*> byId;
    for (const AccountHead& h : heads)
        byId.insert(h.id, &h);

    QHash<QString, qint64> openings;
    d.rawSelect(QStringLiteral("SELECT head_id, amount FROM transactions WHERE transaction_date >= ? AND transaction_date <= ?"),
                {s.periodStartText(), s.periodEndText()}, [&](const SqliteStatement& row) {
                    // Rows whose head is not in the table count nowhere.
                    const AccountHead* head = byId.value(row.text(0));
                    if (!head)
                        return;
                    const qint64 paise = toPaise(row.real(1));
                    if (head->category == QLatin1String("Income"))
                        p.closingPaise += paise;
                    else if (head->category == QLatin1String("Expense"))
                        p.closingPaise -= paise;
                    // Such an amount is used twice: by its category in the closing balance above,
                    // and here as its head's weight in the split.
                    if (natures.value(head->id) == HeadNature::OpeningBalance)
                        openings[head->id] += paise;
                });

    for (const AccountHead& h : heads)
        if (natures.value(h.id) == HeadNature::OpeningBalance)
            p.shares << Share{h, 0};
    if (p.shares.isEmpty())
        throw Refused(QCoreApplication::translate("YearClose",
            "No account head holds opening balances: give one the nature \"Opening balance\" "
            "on the Account Heads screen."));
    // A preferred head that holds no opening balances, or an empty id, gives way to the first
    // share in sequence order.
    const bool preferredFits = std::any_of(p.shares.cbegin(), p.shares.cend(),
                                           [&](const Share& sh) { return sh.head.id == preferredRemainderHeadId; });
    p.remainderHeadId = preferredFits ? preferredRemainderHeadId : p.shares.first().head.id;

    qint64 openingTotal = 0;
    for (const qint64 o : std::as_const(openings))
        openingTotal += o;
    qint64 given = 0;
    for (Share& sh : p.shares) {
        // Without openings to weigh by, every other head keeps 0 and the remainder head gets the
        // whole balance.
        if (sh.head.id == p.remainderHeadId || openingTotal == 0)
            continue;
        sh.paise = std::llround(double(p.closingPaise) * double(openings.value(sh.head.id)) / double(openingTotal));
        given += sh.paise;
    }
    // The remainder head takes what rounding leaves, so the shares always add up to the closing
    // balance: 10000 paise over three equal openings give 3333, 3333 and 3334 here.
    for (Share& sh : p.shares)
        if (sh.head.id == p.remainderHeadId)
            sh.paise = p.closingPaise - given;
    return p;
}

std::optional<QString> mismatch(const Plan& plan, const QList<Share>& shares, const GlobalSettings& s)
{
    qint64 sum = 0;
    for (const Share& sh : shares)
        sum += sh.paise;
    if (sum == plan.closingPaise)
        return std::nullopt;
    return QCoreApplication::translate("YearClose", "The amounts add up to %1; the closing balance is %2.")
        .arg(money(s, sum), money(s, plan.closingPaise));
}

QList<Transaction> close(AppDatabase& d, const GlobalSettings& s, QDate today, const QList<Share>& shares,
                         const QDateTime& now)
{
    return d.transaction([&] {
        // Planned again inside the transaction, so the refusals and the closing balance rest on
        // the data as it is now, not as it was when the split was shown. No preferred head is
        // needed, since only the heads and the total are used.
        const Plan p = plan(d, s, today);
        QSet<QString> openingHeads;
        for (const Share& sh : p.shares)
            openingHeads.insert(sh.head.id);
        // The caller decides the amounts; only the heads and the sum are held against the plan.
        // All refusals come before the first insert.
        for (const Share& sh : shares)
            if (!openingHeads.contains(sh.head.id))
                throw Refused(QCoreApplication::translate("YearClose", "\"%1\" does not hold opening balances.")
                                  .arg(sh.head.headName));
        if (const std::optional<QString> wrong = mismatch(p, shares, s))
            throw Refused(*wrong);

        // The vouchers belong to the next period: a year ending on 31 March 2025 gives vouchers
        // dated 2025-04-01 and numbered OB-2025.
        const QDate first = p.periodEnd.addDays(1);
        QList<Transaction> written;
        for (const Share& sh : shares) {
            // A zero share writes no voucher, while a negative one does.
            if (sh.paise == 0)
                continue;
            Transaction t;
            t.id = newId();
            t.headId = sh.head.id;
            t.amount = double(sh.paise) / 100;
            t.transactionDate = first.toString(Qt::ISODate);
            t.voucherNo = QStringLiteral("OB-%1").arg(first.year());
            t.description = QStringLiteral("Balance brought forward from %1").arg(p.periodName);
            d.transactions().insert(TransactionsCompanion::insert(t.id, t.headId, t.amount, t.transactionDate,
                                                                  t.voucherNo, {}, t.description));
            written << t;
        }
        // Recorded even when no voucher was written. isClosed() looks for these same two ISO
        // dates, so this row is what makes a second close be refused.
        d.rawStatement(QStringLiteral("INSERT INTO closed_years (id, period_start, period_end, closed_at) VALUES (?, ?, ?, ?)"),
                       {newId(), p.periodStart.toString(Qt::ISODate), p.periodEnd.toString(Qt::ISODate),
                        now.toString(Qt::ISODateWithMs)});
        return written;
    });
}

} // namespace YearClose
