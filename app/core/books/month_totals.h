#pragma once

#include <QDate>
#include <QList>

class HomeRows;

// One month of the accounting period as the home chart shows it.
struct MonthTotal {
    QDate month; // its first day
    double income = 0;
    double expense = 0;
    double balance = 0; // income less expense from the period's first day to the month's last
    bool operator==(const MonthTotal&) const = default;
};

// Every month from the one of `first` to the one of `last`, summed from the
// loaded rows the way the period's totals are (by the head's category), so
// the months add up to the balance bar. Nothing for an empty or reversed period.
QList<MonthTotal> monthTotals(const HomeRows& rows, QDate first, QDate last);
