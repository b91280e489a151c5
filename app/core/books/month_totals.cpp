/*
 * Sums the loaded rows' income and expense into one entry per calendar month of a period, then
 * carries a running balance through the months. The distinct dates are mapped to month slots
 * first, so the pass over the rows only looks up a slot and adds.
 */
#include "books/month_totals.h"

#include "books/home_rows.h"

#include <vector>

namespace {

// Months counted on one scale, so that a difference is a distance in months: December 2024 is
// 24299 and January 2025 is 24300.
int monthNumber(QDate date) { return date.year() * 12 + date.month() - 1; }

// The month of a stored date ("yyyy-MM-dd", or an ISO date-time), -1 when it has none.
int monthNumber(const QString& stored)
{
    if (stored.size() < 7 || stored[4] != QLatin1Char('-'))
        return -1;
    bool yearOk = false, monthOk = false;
    const int year = QStringView(stored).left(4).toInt(&yearOk);
    const int month = QStringView(stored).mid(5, 2).toInt(&monthOk);
    return yearOk && monthOk && month >= 1 && month <= 12 ? year * 12 + month - 1 : -1;
}

} // namespace

QList<MonthTotal> monthTotals(const HomeRows& rows, QDate first, QDate last)
{
    if (!first.isValid() || !last.isValid() || last < first)
        return {};
    const int firstMonth = monthNumber(first);
    const int months = monthNumber(last) - firstMonth + 1;
    QList<MonthTotal> totals(months);
    for (int m = 0; m < months; ++m)
        totals[m].month = QDate(first.year(), first.month(), 1).addMonths(m);

    // The rows share a short table of distinct dates: each is placed in its month once.
    const QList<QString>& dates = rows.dates();
    std::vector<int> monthOfDate(size_t(dates.size()));
    for (qsizetype d = 0; d < dates.size(); ++d) {
        const int m = monthNumber(dates[d]) - firstMonth;
        // Also -1 for a stored date without a month; the rows of such dates are left out below.
        monthOfDate[size_t(d)] = m >= 0 && m < months ? m : -1;
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        const int m = monthOfDate[size_t(rows.dateIndex(i))];
        if (m >= 0)
            (rows.isIncome(i) ? totals[m].income : totals[m].expense) += rows.amount(i);
    }
    double balance = 0;
    for (MonthTotal& t : totals) {
        balance += t.income - t.expense;
        t.balance = balance;
    }
    return totals;
}
