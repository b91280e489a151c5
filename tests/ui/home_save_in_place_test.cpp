/*
 * Compares a home screen that has just saved a voucher with a second screen that loads the same
 * period from the database, so that the update in place cannot drift from a full reload. Each case
 * seeds the database, loads a list, may change donors behind that list's back, saves through the
 * entry form and then takes a HomeSnapshot of both screens. The order matters: what changes after
 * the first load is what the save has to pick up by itself. The last test turns this round and
 * shows what a save leaves unread.
 */
#include "home_fixture.h"

#include "settings/global_settings_notifier.h"
#include "ui/models/home_rows_model.h"

#include <QRegularExpression>
#include <QSignalSpy>

namespace {

// All that the home screen shows and keeps of its rows, to compare a list
// changed by a save with the list a reload makes.
struct HomeSnapshot {
    QStringList loaded; // every loaded row, with what names and matches it
    QStringList shown;  // every list row, as the list's roles give it
    QStringList dates;
    QList<MonthTotal> months;
    double income = 0, expense = 0, balance = 0;
    // The doubles are compared exactly, with no tolerance. That works because the amounts used
    // here, such as 25.5 and 61.25, are exact in binary, so their sums do not depend on the order
    // of adding. An amount like 0.1 could make two equal lists differ.
    bool operator==(const HomeSnapshot&) const = default;
};

// Months and balance are compared but not printed, so a failure with two equal printouts points to
// one of those.
void PrintTo(const HomeSnapshot& s, std::ostream* os)
{
    *os << "loaded:\n  " << s.loaded.join("\n  ").toStdString() << "\nshown:\n  " << s.shown.join("\n  ").toStdString()
        << "\ndates: " << s.dates.join(' ').toStdString() << "\ntotals: " << s.income << " / " << s.expense;
}

HomeSnapshot snapshot(HomeScreenState& state)
{
    HomeSnapshot s;
    const HomeRows& rows = state.rows()->rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const DonorLabel* donor = rows.donor(i);
        s.loaded << QStringLiteral("%1 key %2 content %3 date %4 head %5 nature %6 donor %7")
                        .arg(rows.transaction(i).toString())
                        .arg(rows.key(i))
                        .arg(rows.content(i))
                        .arg(rows.dateIndex(i))
                        .arg(rows.headIndex(i))
                        .arg(int(rows.headNature(i)))
                        .arg(donor ? donor->id + QLatin1Char('/') + donor->name : QStringLiteral("-"));
    }
    HomeRowsModel& model = *state.rows();
    for (int r = 0; r < model.count(); ++r) {
        QStringList roles;
        for (int role : model.roleNames().keys())
            roles << QString::number(role) + QLatin1Char('=') + model.index(r).data(role).toString();
        // The role names come from a hash with no promised order; without sorting, two equal rows
        // could read differently.
        roles.sort();
        s.shown << roles.join(QStringLiteral(", "));
    }
    s.dates = rows.dates();
    s.months = state.months()->months();
    s.income = state.totalIncome();
    s.expense = state.totalExpense();
    s.balance = state.balance();
    return s;
}

struct SaveInPlace {
    const char* name;
    QString date;           // of the saved voucher
    bool expense = false;   // saved to the expense head
    bool withDonor = false; // the donor looked up by code
    QDate month;            // the month the list shows, or the whole period
    bool otherPeriod = false; // the list shows 2025-26, not 2026-27
    bool newDonorSinceReload = false;
    bool donorRenamedSinceReload = false;
};
void PrintTo(const SaveInPlace& c, std::ostream* os) { *os << c.name; }

} // namespace

// The list after a save from the form equals, row for row and in every
// figure, the list a reload of the same period makes.
class SaveShowsWhatAReloadShows : public HomeTest, public ::testing::WithParamInterface<SaveInPlace> {
protected:
    // Stores seven vouchers. Five lie in the period from 2026-04-01 to 2027-03-31, two of them on
    // its first and last day, while P-1 and N-1 lie outside it, so a figure leaking in from
    // another year would show. For 2025-26 it is P-1 alone that is listed.
    void seed()
    {
        income = addHead("Donation", "Income");
        expense = addHead("Electricity", "Expense");
        anna = addDonor(12, "Anna", QString("Kurian"));
        addVoucher(income, 100, "2026-04-01", "A-1", anna, QString("First day"));
        addVoucher(expense, 40, "2026-05-10", "E-1", std::nullopt, std::nullopt, QString("cash"));
        addVoucher(income, 10, "2026-05-10", "A-2");
        addVoucher(income, 25.5, "2026-09-15", "A-3", anna);
        addVoucher(income, 7, "2027-03-31", "A-4");
        addVoucher(income, 300, "2025-11-02", "P-1"); // the year before
        addVoucher(income, 999, "2027-04-01", "N-1"); // the year after
    }

    // Both screens are loaded through here, so they differ only in how the saved voucher reached
    // them. The reload comes first, and an invalid month leaves the whole period shown.
    void showList(HomeScreenState& s, const SaveInPlace& c)
    {
        HomeScreenStateProbe{s}.reload();
        if (c.month.isValid())
            HomeScreenStateProbe{s}.filterMonth(c.month);
    }

    QString income, expense, anna;
};

TEST_P(SaveShowsWhatAReloadShows, RowsTotalsAndMonths)
{
    const SaveInPlace& c = GetParam();
    seed();
    if (c.otherPeriod)
        t.context().settings().updatePeriod(QDate(2025, 4, 1).startOfDay(), QDate(2026, 3, 31).startOfDay());
    // Taken after the switch above, so the checks below use the period that the list shows.
    const GlobalSettings period = t.context().settings().current();
    showList(*state, c);

    QString code = QStringLiteral("12");
    // Both donor changes come after showList, when the list has already read its donors. The save
    // has to fetch the new donor or the new name itself.
    if (c.newDonorSinceReload) {
        addDonor(77, "Biju");
        code = QStringLiteral("77");
    }
    if (c.donorRenamedSinceReload)
        onDb([&](AppDatabase& d) {
            d.rawStatement(QStringLiteral("UPDATE donors SET donor_name = 'Anna Mary' WHERE id = ?"), {anna});
        });
    // The save asks about a date outside the period and takes its answer from this queue.
    // 2026-03-31, one day before the start, needs an answer; 2026-04-01 does not.
    if (!period.isWithinPeriod(c.date))
        interaction.confirmAnswers.enqueue(true);
    state->entry()->setSelectedHeadId(c.expense ? expense : income);
    state->entry()->setDate(c.date);
    state->entry()->setAmount(QStringLiteral("61.25"));
    state->entry()->setVoucherNo(QStringLiteral("S-1"));
    state->entry()->setDescription(QStringLiteral("Saved"));
    if (c.withDonor)
        state->entry()->setDonorCode(code);
    const int before = state->rows()->count();
    // Connected after the first load, so it counts only what the save sends.
    QSignalSpy reloaded(state.get(), &HomeScreenState::reloaded);

    probe().save();

    ASSERT_EQ(reloaded.count(), 1);
    ASSERT_EQ(vouchers().size(), 8);
    HomeScreenState fresh;
    fresh.attach(services);
    showList(fresh, c);
    EXPECT_EQ(snapshot(*state), snapshot(fresh));
    // Dates are ISO text, so a month is matched by its prefix. With May 2026 shown, 2026-05-20
    // starts with 2026-05 and adds a row, while 2026-12-01 is stored but leaves the count as it
    // was.
    const bool listed = period.isWithinPeriod(c.date)
                        && (!c.month.isValid() || c.date.startsWith(c.month.toString(QStringLiteral("yyyy-MM"))));
    EXPECT_EQ(state->rows()->count(), before + (listed ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveShowsWhatAReloadShows,
    ::testing::Values(
        SaveInPlace{.name = "newest date, first row", .date = "2027-03-31"},
        SaveInPlace{.name = "first day, last row", .date = "2026-04-01", .expense = true},
        SaveInPlace{.name = "a date of other vouchers, first of them", .date = "2026-05-10", .withDonor = true},
        SaveInPlace{.name = "a date of its own in the middle", .date = "2026-07-04", .expense = true, .withDonor = true},
        SaveInPlace{.name = "inside the month shown", .date = "2026-05-20", .month = QDate(2026, 5, 1)},
        SaveInPlace{.name = "outside the month shown", .date = "2026-12-01", .expense = true, .month = QDate(2026, 5, 1)},
        SaveInPlace{.name = "before the period", .date = "2026-03-31"},
        SaveInPlace{.name = "after the period", .date = "2027-04-01", .withDonor = true},
        SaveInPlace{.name = "another period shown, in it", .date = "2025-11-02", .withDonor = true, .otherPeriod = true},
        SaveInPlace{.name = "another period shown, outside it", .date = "2026-05-10", .otherPeriod = true},
        SaveInPlace{.name = "a donor added since the reload", .date = "2026-06-01", .withDonor = true,
                    .newDonorSinceReload = true},
        SaveInPlace{.name = "a donor renamed since the reload", .date = "2026-06-01", .withDonor = true,
                    .donorRenamedSinceReload = true}),
    [](const auto& info) {
        // GoogleTest wants parameter names made of letters, digits and underscores, each unique in
        // the suite. "newest date, first row" becomes newest_date__first_row, so names that differ
        // only in punctuation would clash.
        QString name = QString::fromLatin1(info.param.name);
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
        return name.toStdString();
    });

// The save reads its own voucher, not the period: what another program
// stored meanwhile shows at the next reload.
TEST_F(HomeTest, ASaveReadsOnlyTheVoucherItStored)
{
    const QString head = addHead("Donation", "Income");
    addVoucher(head, 5, "2026-06-01", "V-1");
    fillValidForm(head);
    // Goes to the database once V-1 is in the loaded list, and nothing tells the screen about it.
    addVoucher(head, 9, "2026-06-02", "elsewhere");
    state->entry()->setDate("2026-06-03");

    probe().save();

    QStringList shown;
    for (size_t i = 0; i < state->rows()->rows().size(); ++i)
        shown << state->rows()->rows().voucherNo(i);
    EXPECT_EQ(shown, (QStringList{"R-1", "V-1"}));
    // 5 from V-1 plus 250 from the form. The 9 stored elsewhere is counted only after the reload
    // below, which brings the list to three rows.
    EXPECT_DOUBLE_EQ(state->totalIncome(), 255);
    probe().reload();
    EXPECT_EQ(state->rows()->count(), 3);
}
