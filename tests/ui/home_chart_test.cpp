/*
 * Checks the month chart of the home screen and the filter it puts on the voucher list. One test
 * compares every month of the sample books with a summary of accounts made for that month alone,
 * so chart and report must agree. Another follows a month filter through printing and a reload
 * until it is removed, first directly and then by a new period. The last shows the collapsed chart
 * passing to later screens through the preferences.
 */
#include "home_fixture.h"

#include "database/receipt_log.h"
#include "pdf/report_document.h"
#include "reports/summary_ledger_reports.h"
#include "settings/global_settings_notifier.h"
#include "settings/preferences.h"
#include "ui/framework/report_preview.h"
#include "ui/models/home_rows_model.h"
#include "ui/models/month_chart_model.h"

#include <QSignalSpy>

namespace {

// The "Sub Total of Income" (or Expense) figure of a summary of accounts.
QString subtotal(const report::BlockList& body, const QString& category)
{
    // A subtotal row has two cells, label and figure, and testing the size first keeps the cell
    // accesses in range. The text returned when no row matches equals no formatted amount, so a
    // missing row fails the comparison visibly.
    for (const report::RowBlock& row : report::rowsOf(body))
        if (row.cells.size() == 2 && row.cells[0].text() == QStringLiteral("Sub Total of ") + category)
            return row.cells[1].text();
    return QStringLiteral("no sub total");
}

QStringList shownDates(HomeRowsModel& rows)
{
    // The role gives date and voucher number together; the first ten characters are the date, so
    // "2026-05-20  |  M3" gives "2026-05-20".
    QStringList dates;
    for (int i = 0; i < rows.rowCount(); ++i)
        dates << rows.index(i).data(HomeRowsModel::DateVoucherRole).toString().left(10);
    return dates;
}

} // namespace

TEST_F(HomeTest, EachMonthOfTheSampleBooksAddsUpAsItsSummaryOfAccounts)
{
    t.context().dbMode().setMode(DbMode::Sample);
    probe().reload();
    const QList<MonthTotal> months = state->months()->months();
    ASSERT_EQ(months.size(), 12); // April 2026 to March 2027
    const GlobalSettings period = t.context().settings().current();
    double balance = 0;
    int booked = 0;
    for (const MonthTotal& m : months) {
        GlobalSettings s = period;
        // Narrows a copy of the settings to one month. The end is one month on and one day back: 1
        // April gives 30 April.
        s.periodStart = m.month.startOfDay();
        s.periodEnd = m.month.addMonths(1).addDays(-1).startOfDay();
        const report::BlockList body = t.context().databases().current().runSync([&](AppDatabase& d) {
            return report::collectBody(report::summaryOfAccounts(d, false, s, t.clock().today()));
        });
        const std::string month = m.month.toString(Qt::ISODate).toStdString();
        // Compared as formatted text, because subtotal() returns the figure as the report prints
        // it.
        EXPECT_EQ(s.formatAmount(m.income), subtotal(body, "Income")) << month;
        EXPECT_EQ(s.formatAmount(m.expense), subtotal(body, "Expense")) << month;
        // The chart's balance is a running one: each month starts from where the month before
        // ended.
        balance += m.income - m.expense;
        EXPECT_DOUBLE_EQ(m.balance, balance) << month;
        booked += m.income + m.expense > 0;
    }
    // Without this, the comparisons above could all pass on months that have no vouchers.
    EXPECT_GE(booked, 3);
    EXPECT_DOUBLE_EQ(balance, state->balance()); // the last month ends on the balance bar's figure
}

TEST_F(HomeTest, AMonthOfTheChartFiltersTheListUntilItsChipIsRemoved)
{
    const QString income = addHead("Donation", "Income");
    const QString expense = addHead("Electricity", "Expense");
    addVoucher(income, 100, "2026-04-02", "A1");
    addVoucher(expense, 40, "2026-05-10", "M1");
    addVoucher(income, 10, "2026-05-31", "M2");
    addVoucher(income, 7, "2027-03-31", "Z1");
    probe().reload();
    QSignalSpy chip(state.get(), &HomeScreenState::monthFilterChanged);

    // The index counts from the first month of the period, so April 2026 is 0.
    state->showMonth(1); // May 2026
    EXPECT_EQ(shownDates(*state->rows()), (QStringList{"2026-05-31", "2026-05-10"}));
    EXPECT_EQ(state->monthFilterText(), "05/2026");
    EXPECT_TRUE(state->months()->index(1).data(MonthChartModel::SelectedRole).toBool());
    EXPECT_EQ(chip.count(), 1);
    // 100 + 10 + 7 for the whole period; May alone would give 10.
    EXPECT_EQ(state->incomeText(), "₹117.00"); // the balance bar keeps the period's totals

    // A row's print is that of the voucher the row shows: the payment voucher of a payment, the receipt of a gift.
    state->printRow(2); // only two rows are shown
    // The period has four vouchers but the filtered list only rows 0 and 1, so row 2 must not
    // start a print.
    EXPECT_FALSE(state->busy());
    for (const auto& [row, name] : {std::pair{1, "PaymentVoucher_M1_"}, std::pair{0, "Receipt_M2_"}}) {
        state->printRow(row);
        // The print finishes after printRow() has returned, so the pushed preview can be examined
        // only once the state is no longer busy.
        ASSERT_TRUE(waitUntil([&] { return !state->busy(); }));
        ASSERT_FALSE(navigator.pushes.isEmpty());
        EXPECT_TRUE(navigator.pushes.last().properties.value("baseName").toString().startsWith(name));
    }
    EXPECT_EQ(navigator.pushes.size(), 2);

    // A voucher saved meanwhile shows when it is dated in the month, not otherwise.
    addVoucher(expense, 5, "2026-05-20", "M3");
    addVoucher(expense, 5, "2026-06-01", "J1");
    probe().reload();
    EXPECT_EQ(shownDates(*state->rows()), (QStringList{"2026-05-31", "2026-05-20", "2026-05-10"}));
    EXPECT_EQ(state->rows()->index(1).data(HomeRowsModel::DateVoucherRole).toString(), "2026-05-20  |  M3");

    state->showWholePeriod();
    // The four first vouchers and the two added later, including the one of June that the filter
    // kept out.
    EXPECT_EQ(state->rows()->count(), 6);
    EXPECT_EQ(state->monthFilterText(), "");
    EXPECT_FALSE(state->months()->index(1).data(MonthChartModel::SelectedRole).toBool());

    // Another period starts with the whole of it.
    state->showMonth(0);
    // Starting on 1 May drops the April voucher and the April bar: 6 rows become 5, and 12 months
    // become 11.
    interaction.dateAnswers.enqueue(QDate(2026, 5, 1));
    probe().pickPeriod(true);
    EXPECT_EQ(state->monthFilterText(), "");
    EXPECT_EQ(state->rows()->count(), 5);
    EXPECT_EQ(state->months()->count(), 11);
}

TEST_F(HomeTest, TheChartStaysCollapsedForTheNextHomeScreen)
{
    EXPECT_FALSE(state->chartCollapsed());
    state->setChartCollapsed(true);
    EXPECT_EQ(t.context().preferences().text("home/monthChartCollapsed"), "yes");

    // A new state on the same services takes the stored value when it is attached.
    HomeScreenState next;
    next.attach(services);
    EXPECT_TRUE(next.chartCollapsed());
    next.setChartCollapsed(false);
    HomeScreenState third;
    third.attach(services);
    EXPECT_FALSE(third.chartCollapsed());
}
