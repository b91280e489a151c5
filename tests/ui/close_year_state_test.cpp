#include "screen_fixture.h"
#include "settings/global_settings_notifier.h"
#include "ui/settings/close_year_state.h"

// A year that has ended (April 2025 to March 2026; the fixed day is in June
// 2026) with two opening balances, an offering and a payment.
class CloseYear : public ScreenTest {
protected:
    CloseYear()
    {
        state.attach(services);
        ctx.context().settings().updatePeriod(QDate(2025, 4, 1).startOfDay(), QDate(2026, 3, 31).startOfDay());
        const QString cash = addHead("Opening Balance - Cash", "Income", 1);
        const QString bank = addHead("Opening Balance - Bank", "Income", 2);
        addVoucher("1", "2025-04-01", cash, 1000);
        addVoucher("2", "2025-04-01", bank, 3000);
        addVoucher("3", "2025-09-01", addHead("Offering", "Income", 3), 2000);
        addVoucher("4", "2026-02-01", addHead("Rent", "Expense", 4), 1000);
    }
    CloseYearState state;
};

TEST_F(CloseYear, TheAmountsMustAddUpAndTheRemainderFollowsTheOthers)
{
    waitForTask(state.beginAsync());
    ASSERT_TRUE(state.isOpen());
    EXPECT_EQ(state.title(), "Close the Year 2025–26");
    EXPECT_EQ(state.closingText(), "Closing balance: ₹5,000.00");
    EXPECT_EQ(state.headNames(), (QStringList{"Opening Balance - Cash", "Opening Balance - Bank"}));
    EXPECT_EQ(state.amounts(), (QStringList{"1,250.00", "3,750.00"})); // as the openings were held
    EXPECT_TRUE(state.canClose());

    EXPECT_EQ(state.remainderIndex(), 0); // the first opening head, none remembered
    state.setAmount(1, "3,000");
    EXPECT_EQ(state.amounts()[0], "2,000.00"); // the remainder head takes what is left
    EXPECT_TRUE(state.canClose());
    state.setRemainderIndex(1);
    state.setAmount(0, "500");
    EXPECT_EQ(state.amounts()[1], "4,500.00");
    state.setAmount(1, "4,400"); // the remainder typed over
    EXPECT_FALSE(state.canClose());
    EXPECT_EQ(state.differenceText(), "Difference: ₹100.00 left over");
    state.setAmount(0, "4x");
    EXPECT_EQ(state.differenceText(), "An amount is not a number.");
}

TEST_F(CloseYear, ClosingWritesTheVouchersMovesThePeriodOnAndRemembersTheRemainderHead)
{
    waitForTask(state.beginAsync());
    state.setAmount(1, "5,000"); // all in the bank; the cash (the remainder) holds nothing
    waitForTask(state.closeAsync());
    EXPECT_FALSE(state.isOpen());
    EXPECT_EQ(onDb([](AppDatabase& d) {
                  return d.scalar("SELECT group_concat(amount || ' ' || transaction_date, ', ') FROM transactions "
                                  "WHERE voucher_no = 'OB-2026'").toString();
              }),
              "5000.0 2026-04-01");
    const GlobalSettings s = ctx.context().settings().current();
    EXPECT_EQ(s.periodStartText(), "2026-04-01");
    EXPECT_EQ(s.periodEndText(), "2027-03-31");
    ASSERT_EQ(dialogs.results.size(), 1);
    EXPECT_EQ(dialogs.results[0].title, "Year Closed");
    EXPECT_TRUE(dialogs.results[0].message.startsWith("The year 2025–26 is closed: ₹5,000.00 brought forward in 1 "
                                                      "voucher dated 01/04/2026.\n\nThe accounting period is now "
                                                      "01/04/2026 to 31/03/2027."))
        << dialogs.results[0].message.toStdString();

    // The next year has not ended: nothing opens; the remembered head comes first next time.
    waitForTask(state.beginAsync());
    EXPECT_FALSE(state.isOpen());
    EXPECT_EQ(dialogs.results.last().message, "The year 2026–27 has not ended: it ends on 31/03/2027.");
    EXPECT_EQ(ctx.context().preferences().text(CloseYearState::remainderKey), "head-Opening Balance - Cash");
}
