/*
 * Closes a small year of books and checks what is carried into the next one. YearClose::plan works
 * out the closing balance and its split over the opening heads, and YearClose::close takes those
 * shares, writes the opening vouchers and records the year. The tests follow that order, then try
 * closings that must be refused and check that they leave the books as they were. Amounts are
 * compared in whole paise.
 */
#include "books/year_close.h"
#include "database/app_database.h"
#include "database/head_natures.h"
#include "database/new_id.h"

#include <gtest/gtest.h>

namespace {

// A year of books: two opening balances, receipts and payments, and the
// period 1 April 2025 to 31 March 2026, closed on 2 April 2026.
class YearCloseTest : public ::testing::Test {
protected:
    YearCloseTest() : s(GlobalSettings::defaultSettings(QDate(2025, 6, 1)))
    {
        s.dateFormat = QStringLiteral("dd/MM/yyyy");
        // These names are what marks the two heads as holding openings; the last test renames them
        // and the plan is then refused.
        cash = head("Opening Balance - Cash", "Income", 1);
        bank = head("Opening Balance - Bank", "Income", 2);
        const QString gift = head("Offering", "Income", 3), rent = head("Rent", "Expense", 4);
        // Openings of 1,000 and 3,000 set the split of the closing balance at one to three.
        voucher(cash, 1000, "2025-04-01");
        voucher(bank, 3000, "2025-04-01");
        voucher(gift, 2500.55, "2025-09-01");
        voucher(rent, 1200.2, "2026-03-31");
        // One day past the period and far larger than the rest, so counting it by mistake would
        // show at once.
        voucher(gift, 99999, "2026-04-01"); // the next year
    }
    QString head(const QString& name, const QString& category, qint64 sequence)
    {
        const QString id = newId();
        db.accountHeads().insert(AccountHeadsCompanion::insert(id, name, category, sequence));
        return id;
    }
    void voucher(const QString& headId, double amount, const QString& date)
    {
        db.transactions().insert(TransactionsCompanion::insert(newId(), headId, amount, date, "V"));
    }
    // The closing balance, by SQL apart from the code under test.
    qint64 closingPaise()
    {
        // The sum is made of doubles and may come out a hair below 5300.35; a bare cast would then
        // cut it to 530034, so it is rounded first. BETWEEN takes in both end days, which the rent
        // paid on 31 March relies on.
        return qint64(std::llround(
            db.scalar("SELECT SUM(CASE h.category WHEN 'Income' THEN t.amount ELSE -t.amount END) FROM transactions t, "
                      "account_heads h WHERE h.id = t.head_id AND t.transaction_date BETWEEN '2025-04-01' AND '2026-03-31'")
                .toDouble()
            * 100));
    }

    AppDatabase db{QString::fromLatin1(AppDatabase::memoryPath)};
    GlobalSettings s;
    const QDate closingDay{2026, 4, 2};
    QString cash, bank;
};

TEST_F(YearCloseTest, ThePlanSplitsTheClosingBalanceAsTheOpeningsWereHeldTheRemainderWhereChosen)
{
    const YearClose::Plan plan = YearClose::plan(db, s, closingDay, bank);
    EXPECT_EQ(plan.periodName, "2025–26");
    EXPECT_EQ(plan.closingPaise, closingPaise());
    EXPECT_EQ(plan.closingPaise, 530035); // 4,000 + 2,500.55 − 1,200.20
    ASSERT_EQ(plan.shares.size(), 2);
    EXPECT_EQ(plan.shares[0].head.id, cash);
    // 530035 / 4 is 132508.75, which rounds up to 132509. The bank then takes what is left,
    // 397526, rather than its own rounded quarter-shares, so the two add up to the closing balance
    // exactly.
    EXPECT_EQ(plan.shares[0].paise, 132509); // a quarter, rounded to the paisa
    EXPECT_EQ(plan.shares[1].paise, 530035 - 132509);
    EXPECT_EQ(plan.remainderHeadId, bank);
    EXPECT_FALSE(YearClose::mismatch(plan, plan.shares, s));

    // A remembered head that no longer holds openings gives way to the first.
    HeadNatures::put(db, bank, HeadNature::RevenueReceipt);
    // The bank head now counts as ordinary receipts, so cash is the one head left to carry the
    // balance and takes all of it, although bank is still passed as the remembered choice.
    const YearClose::Plan alone = YearClose::plan(db, s, closingDay, bank);
    ASSERT_EQ(alone.shares.size(), 1);
    EXPECT_EQ(alone.shares[0].paise, alone.closingPaise);
}

TEST_F(YearCloseTest, ClosingWritesTheBalanceForwardOnceAndRecordsTheYear)
{
    const YearClose::Plan plan = YearClose::plan(db, s, closingDay);
    // The vouchers are dated by the period, on the day after it ends, and not by the closing day
    // of 2 April given here.
    const QList<Transaction> written =
        YearClose::close(db, s, closingDay, plan.shares, QDateTime(closingDay, QTime(10, 0)));
    ASSERT_EQ(written.size(), 2);
    for (const Transaction& t : written) {
        EXPECT_EQ(t.transactionDate, "2026-04-01");
        EXPECT_EQ(t.voucherNo, "OB-2026");
        EXPECT_EQ(t.description, "Balance brought forward from 2025–26");
    }
    // Rounded in SQL so that adding the two doubles cannot leave a tail that would fail the exact
    // comparison.
    EXPECT_EQ(db.scalar("SELECT ROUND(SUM(amount), 2) FROM transactions WHERE voucher_no = 'OB-2026'").toDouble(), 5300.35);
    EXPECT_EQ(db.scalar("SELECT period_start || ' ' || period_end FROM closed_years").toString(), "2025-04-01 2026-03-31");

    // Whatever the settings say next, the same year is closed once.
    const qint64 before = db.transactions().count();
    // Caught by hand instead of with EXPECT_THROW because the message, which the user would read,
    // is checked as well.
    try {
        YearClose::close(db, s, closingDay, plan.shares, QDateTime(closingDay, QTime(11, 0)));
        FAIL() << "closed twice";
    } catch (const YearClose::Refused& e) {
        EXPECT_STREQ(e.what(), "The year 2025–26 is already closed.");
    }
    // A refused closing must not leave behind any of the opening vouchers it was asked to write.
    EXPECT_EQ(db.transactions().count(), before);
}

TEST_F(YearCloseTest, RefusalsChangeNothing)
{
    const YearClose::Plan plan = YearClose::plan(db, s, closingDay);
    QList<YearClose::Share> short1 = plan.shares;
    // Works on a copy of the shares, one paisa down: 530034 against 530035, the smallest
    // difference there can be.
    short1[0].paise -= 1;
    struct Case {
        const char* name;
        // The attempts capture the plan, the shares and the fixture by reference and run in the
        // loop below, while these are still alive.
        std::function<void()> attempt;
        const char* message;
    } cases[] = {
        {"not ended", [&] { YearClose::plan(db, s, QDate(2026, 3, 30)); },
         "The year 2025–26 has not ended: it ends on 31/03/2026."},
        {"a paisa short", [&] { YearClose::close(db, s, closingDay, short1, {}); },
         "The amounts add up to ₹5,300.34; the closing balance is ₹5,300.35."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.attempt();
            // Not fatal, so the remaining cases still run; the trace above says which one failed.
            ADD_FAILURE() << "not refused";
        } catch (const YearClose::Refused& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(c.message));
        }
    }
    // Checked after both attempts: neither a record of the year nor an opening voucher may exist.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM closed_years").toInt(), 0);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM transactions WHERE voucher_no LIKE 'OB-%'").toInt(), 0);

    db.rawStatement("UPDATE account_heads SET head_name = 'Cash in hand' WHERE id = ?", {cash});
    db.rawStatement("UPDATE account_heads SET head_name = 'Bank' WHERE id = ?", {bank});
    EXPECT_THROW(YearClose::plan(db, s, closingDay), YearClose::Refused); // no head holds openings now
}

} // namespace
