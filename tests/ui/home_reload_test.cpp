/*
 * Checks what the home screen shows after it rereads the books, and what makes it reread them.
 * Tests insert vouchers directly, reload through the probe and compare rows, totals and formatted
 * texts. The triggers covered are a switch of database, a new period, the return from another
 * screen and the choice of home itself. Other tests cover currency texts, the question asked
 * before a switch, and the donor search.
 */
#include "home_fixture.h"

#include "settings/database_stores.h"
#include "settings/global_settings_notifier.h"
#include "ui/models/home_rows_model.h"

#include <QSignalSpy>

TEST_F(HomeTest, ReloadListsThePeriodNewestFirstAndOfOneDateTheLastEnteredFirst)
{
    const QString income = addHead("Donation", "Income");
    const QString expense = addHead("Electricity", "Expense");
    addVoucher(income, 100, "2026-04-01", "first-day");
    addVoucher(expense, 40, "2026-05-10", "A");
    addVoucher(income, 10, "2026-05-10", "B"); // entered after A on the same date
    addVoucher(income, 7, "2027-03-31", "last-day");
    // Both end days belong to the period. These two vouchers lie one day outside it, and their
    // large amounts would show at once in the totals.
    addVoucher(income, 999, "2027-04-01", "after");
    addVoucher(income, 999, "2026-03-31", "before");

    probe().reload();

    QStringList order;
    const HomeRows& rows = state->rows()->rows();
    for (size_t i = 0; i < rows.size(); ++i)
        order << rows.voucherNo(i);
    EXPECT_EQ(order, (QStringList{"last-day", "B", "A", "first-day"}));
    // 100 + 10 + 7 of income, less 40 of expense, leaves 77.
    EXPECT_DOUBLE_EQ(state->totalIncome(), 117);
    EXPECT_DOUBLE_EQ(state->totalExpense(), 40);
    EXPECT_DOUBLE_EQ(state->balance(), 77);
    EXPECT_EQ(state->entry()->headNames(), (QStringList{"Donation", "Electricity"}));
}

TEST_F(HomeTest, VoucherOfAMissingHeadIsUnknownIncomeAndAMissingDonorShowsOnlyTheDescription)
{
    const QString expense = addHead("Civil Works", "Expense");
    const QString anna = addDonor(12, "Anna", QString(""));
    // Neither the head nor the donor with these ids exists. The voucher must still be listed and
    // counted, as income under the head name "Unknown".
    addVoucher("no-such-head", 30, "2026-06-01", "V1", QString("gone-donor"), QString("Paint"));
    addVoucher(expense, 80, "2026-06-02", "V2", anna, std::nullopt, QString("paid cash"));

    probe().reload();

    // The list runs newest first, so row 0 is V2 of 2 June and row 1 is V1 of 1 June.
    const HomeRows& loaded = state->rows()->rows();
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded.head(1).headName, "Unknown");
    EXPECT_TRUE(loaded.isIncome(1));
    EXPECT_EQ(loaded.computedDescription(1), "Paint");
    EXPECT_EQ(loaded.computedDescription(0), "Anna (12)"); // null description, empty family name
    // Builds the line from the row's own values. Missing parts take their separator with them: V1
    // has no remarks, so its line has two parts and not three.
    const auto details = [&](size_t row) {
        return HomeRowsModel::detailsLine(loaded.head(row).headName, loaded.computedDescription(row), loaded.remarks(row));
    };
    EXPECT_EQ(details(0), "Civil Works | Anna (12) | paid cash");
    EXPECT_EQ(details(1), "Unknown | Paint");

    const QModelIndex first = state->rows()->index(0);
    EXPECT_EQ(first.data(HomeRowsModel::DateVoucherRole).toString(), "2026-06-02  |  V2");
    EXPECT_EQ(first.data(HomeRowsModel::TypeTextRole).toString(), "Expense");
    EXPECT_EQ(first.data(HomeRowsModel::AmountTextRole).toString(), "₹80.00");
    EXPECT_TRUE(first.data(HomeRowsModel::AlternateRole).toBool());
    EXPECT_FALSE(state->rows()->index(1).data(HomeRowsModel::AlternateRole).toBool());

    EXPECT_EQ(state->balanceText(), "-₹50.00"); // 30 income, 80 expense
}

TEST_F(HomeTest, AmountsFollowTheCurrencySettings)
{
    addVoucher(addHead("Donation", "Income"), 1234567.5, "2026-06-01", "V1");
    probe().reload();
    EXPECT_EQ(state->incomeText(), "₹12,34,567.50");
    // No reload follows. The screen must apply the new symbol and grouping to the amounts it
    // already holds.
    t.context().settings().save(
        t.context().settings().current().copyWith({}, {}, QString("$"), QString("international")));
    EXPECT_EQ(state->incomeText(), "$1,234,567.50");
    EXPECT_EQ(state->rows()->index(0).data(HomeRowsModel::AmountTextRole).toString(), "$1,234,567.50");
}

TEST_F(HomeTest, SwitchingTheDatabaseClearsOnlyTheDonorAndTheListThenShowsTheOtherBooks)
{
    const QString head = addHead("Donation", "Income");
    addDonor(1, "Anna");
    addVoucher(head, 500, "2026-06-01", "V1");
    probe().reload();
    state->entry()->setDonorCode("1");
    // Finds Anna by her code, so that there is a found donor for the switch to clear.
    probe().lookup();
    state->entry()->setDescription("typed");
    state->entry()->setSelectedHeadId(head);
    ASSERT_EQ(state->rows()->count(), 1);

    // Created before the switch, so that the reload started by it cannot be missed.
    QSignalSpy reloaded(state.get(), &HomeScreenState::reloaded);
    t.context().dbMode().setMode(DbMode::Sample);

    // These checks run before the test waits for the reload. The found donor and the rows are
    // already gone, while the totals still belong to the old books and the typed fields are kept.
    EXPECT_FALSE(state->entry()->hasFoundDonor());
    EXPECT_EQ(state->rows()->count(), 0);
    EXPECT_DOUBLE_EQ(state->totalIncome(), 500); // until the reload ends
    EXPECT_EQ(state->entry()->description(), "typed");
    EXPECT_EQ(state->entry()->donorCode(), "1");

    // Runs the event loop until the reload has ended, for ten seconds at most.
    ASSERT_TRUE(reloaded.wait(10000));
    EXPECT_EQ(state->rows()->count(), 122); // the sample books of this period
    EXPECT_DOUBLE_EQ(state->totalIncome(), 1648742.0);
    EXPECT_DOUBLE_EQ(state->totalExpense(), 664504.0);
    // 1648742 less 664504 is 984238, grouped the Indian way.
    EXPECT_EQ(state->balanceText(), "₹9,84,238.00");
    EXPECT_EQ(state->entry()->description(), "typed");
    // The head of the other books is not offered here, so it is no longer chosen.
    EXPECT_EQ(state->entry()->selectedHeadIndex(), -1);
}

TEST_F(HomeTest, ModeBarSwitchesOnlyOnSwitch)
{
    // With no answer queued, the scripted dialog counts as cancelled and the mode must stay as it
    // is.
    probe().switchMode(); // no answer: cancelled
    ASSERT_EQ(interaction.confirms.size(), 1);
    EXPECT_EQ(interaction.confirms[0].title, "Switch to Sample Database?");
    EXPECT_EQ(interaction.confirms[0].message, "You will switch to fictitious demo data. Changes in Sample Mode are "
                                               "NOT saved and reset on next launch.");
    EXPECT_EQ(interaction.confirms[0].confirmText, "Switch");
    EXPECT_EQ(interaction.confirms[0].cancelText, "Cancel");
    EXPECT_TRUE(state->actualMode());

    interaction.confirmAnswers.enqueue(true);
    probe().switchMode();
    EXPECT_FALSE(state->actualMode());
    EXPECT_EQ(t.context().preferences().text("db_mode"), QString("sample"));

    probe().switchMode(); // cancelled again: nothing written
    // Index 2 is the third question asked. Its text now names the actual database, because the
    // screen is in sample mode.
    EXPECT_EQ(interaction.confirms[2].title, "Switch to Actual Database?");
    EXPECT_EQ(interaction.confirms[2].message, "You will now work with your real, saved data. Any entries and "
                                               "reports will use your actual database.");
    EXPECT_EQ(t.context().preferences().text("db_mode"), QString("sample"));
}

TEST_F(HomeTest, PeriodPillsSaveThePeriodAndReload)
{
    const QString head = addHead("Donation", "Income");
    addVoucher(head, 5, "2025-05-01", "old");
    addVoucher(head, 6, "2026-05-01", "new");
    probe().reload();
    ASSERT_EQ(state->rows()->count(), 1);

    interaction.dateAnswers.enqueue(QDate(2025, 4, 1));
    probe().pickPeriod(true);
    // The picker must open on the current start of the period, not on today.
    EXPECT_EQ(interaction.datePickerInitials.value(0), QDate(2026, 4, 1));
    EXPECT_EQ(state->periodStartText(), "01/04/2025");
    // The end of the period is unchanged, so moving the start back a year adds the voucher of 2025
    // to that of 2026.
    EXPECT_EQ(state->rows()->count(), 2);
    EXPECT_EQ(t.context().preferences().text("period_start"), QString("2025-04-01T00:00:00.000"));
    EXPECT_EQ(t.context().preferences().text("org_name"), QString("My Organization")); // all six written

    probe().pickPeriod(false); // dismissed: nothing changes
    EXPECT_EQ(interaction.datePickerInitials.value(1), QDate(2027, 3, 31));
    EXPECT_EQ(t.context().preferences().text("period_end"), QString("2027-03-31T00:00:00.000"));
}

TEST_F(HomeTest, ScreensOtherThanHelpReloadWhenClosed)
{
    QSignalSpy reloaded(state.get(), &HomeScreenState::reloaded);
    // The reloads `act` starts: a reload of the test's own ends after them (one database queue).
    const auto reloadsOf = [&](const std::function<void()>& act) {
        reloaded.clear();
        act();
        probe().reload();
        // Takes off the test's own reload: if act() started none, one was counted and the result
        // is 0.
        return reloaded.count() - 1;
    };

    state->navigate("help");
    // returned() is not told which screen was closed, so the outcome depends on the navigate()
    // call before it.
    EXPECT_EQ(reloadsOf([&] { state->returned(); }), 0);

    for (const char* key : {"data", "reports", "settings", "global_settings"}) {
        // Opening a screen reloads nothing; the reload comes when it is closed, as its work may
        // have changed the books.
        EXPECT_EQ(reloadsOf([&] { state->navigate(key); }), 0) << key;
        EXPECT_EQ(reloadsOf([&] { state->returned(); }), 1) << key;
    }
    EXPECT_EQ(navigator.pushed(), (QStringList{"HelpScreen", "DataManagementScreen", "ReportsScreen", "SettingsScreen",
                                             "GlobalSettingsScreen"}));

    // Choosing home pushes no screen but reloads at once, so the number of pushes stays at five.
    EXPECT_EQ(reloadsOf([&] { state->navigate("home"); }), 1);
    EXPECT_EQ(navigator.pushes.size(), 5);
}

TEST_F(HomeTest, DonorSearchFiltersByLowerCaseNameOrCodeAsTyped)
{
    addDonor(1003, "Joseph");
    addDonor(210, "Mary Jose");
    addDonor(31, "Anna");
    probe().openDonorSearch();
    DonorSearchModel& search = *state->entry()->donorSearch();
    const auto names = [&] {
        QStringList shown;
        for (int i = 0; i < search.rowCount(); ++i)
            shown << search.index(i).data(DonorSearchModel::DonorNameRole).toString();
        return shown;
    };
    EXPECT_EQ(names(), (QStringList{"Joseph", "Mary Jose", "Anna"}));
    // Upper-case input matches too, and anywhere in the name: "JOSE" finds both Joseph and Mary
    // Jose.
    search.setSearchText("JOSE");
    EXPECT_EQ(names(), (QStringList{"Joseph", "Mary Jose"}));
    // Codes are matched as text at any position: "10" is in 1003 and in 210, but not in 31.
    search.setSearchText("10");
    EXPECT_EQ(names(), (QStringList{"Joseph", "Mary Jose"}));
    search.setSearchText("31");
    EXPECT_EQ(names(), QStringList{"Anna"});
    search.setSearchText(" anna"); // not trimmed
    EXPECT_TRUE(names().isEmpty());

    search.setSearchText("mary");
    // The row counts within the filtered list. Row 0 is Mary Jose here, while in the full list it
    // would be Joseph.
    state->entry()->chooseSearchedDonor(0);
    EXPECT_EQ(state->entry()->foundDonorText(), "Mary Jose");
    EXPECT_EQ(state->entry()->donorCode(), "210");
    // Clears the typed code along with the donor, unlike a switch of database, which leaves the
    // code in place.
    state->entry()->clearFoundDonor();
    EXPECT_FALSE(state->entry()->hasFoundDonor());
    EXPECT_TRUE(state->entry()->donorCode().isEmpty());
}
