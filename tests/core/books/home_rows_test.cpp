/*
 * Loads a period's vouchers through loadHomeData and holds the result against a plain SQL select
 * of the same period. The rows must match it one by one, in order; the totals, the list of dates
 * and the month totals are then checked against hand-worked numbers or sums over the selected
 * rows. The tests go from a few awkward values in memory, through a period with no vouchers, to a
 * file of 600 vouchers with widely spread rowids.
 */
#include "books/home_rows.h"
#include "database/app_database.h"
#include "database/new_id.h"
#include "settings/global_settings.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

namespace {

// Both days belong to the period, as the selects below compare with >= and <=. The dates must be
// ISO text; other text would give an invalid QDate.
GlobalSettings period(const char* start, const char* end)
{
    GlobalSettings s = GlobalSettings::defaultSettings(QDate(2026, 6, 1));
    s.periodStart = QDate::fromString(QLatin1String(start), Qt::ISODate).startOfDay();
    s.periodEnd = QDate::fromString(QLatin1String(end), Qt::ISODate).startOfDay();
    return s;
}

} // namespace

// Kept out of the unnamed namespace above so that gtest can find it through MonthTotal when a
// comparison fails.
void PrintTo(const MonthTotal& m, std::ostream* os)
{
    *os << m.month.toString(Qt::ISODate).toStdString() << " +" << m.income << " -" << m.expense << " =" << m.balance;
}

// The compact rows must give back every stored value exactly and list the
// vouchers in the order SQLite's ORDER BY transaction_date DESC, rowid DESC gives.
TEST(HomeRows, KeepEveryStoredValueInSqlitesDateOrder)
{
    AppDatabase db{QStringLiteral(":memory:")};
    const QString income = newId();
    db.accountHeads().insert(AccountHeadsCompanion::insert(income, "Donation", "Income"));
    db.accountHeads().insert(AccountHeadsCompanion::insert("EXP", "Electricity", "Expense"));
    const QString mary = newId();
    db.donors().insert(DonorsCompanion::insert(mary, 12, "Mary", OptText("Kurian")));
    db.donors().insert(DonorsCompanion::insert("d-é", 7, "ലീല", OptText("")));

    // 301 characters, the last one outside ASCII, so the text is longer than a one-byte length
    // could count and its UTF-8 size differs from its character count.
    const QString longText = QString(300, QLatin1Char('x')) + QStringLiteral("é");
    struct Voucher {
        QString id, head, date, number;
        OptText member, description, remarks;
        // The values below cover unset, zero, negative and 1LL << 40, which does not fit in 32
        // bits.
        OptInt ref;
    };
    // Insertion order gives the rowids 1 to 8, which settle the order within a day: 10 May lists
    // vouchers 7, 2, 1. Dates are compared as text, so 2026-04-30T00:00:00 comes before 2026-04-30
    // when descending. The voucher of 1 April 2027 is one day past the period and must not appear.
    const QList<Voucher> vouchers{
        {newId(), income, "2026-05-10", "1", OptText(mary), OptText("Feast"), OptText("cash"), OptInt(42)},
        {newId().toUpper(), "EXP", "2026-05-10", "2", {}, OptText(""), OptText(""), OptInt(0)},
        {"t-1", "gone-head", "2026-04-01", "3", OptText("gone-donor"), {}, {}, OptInt(-5)},
        {"ü-7", income, "2026-04-30T00:00:00", "4", OptText("d-é"), OptText(longText), {}, {}},
        {newId(), "EXP", "2026-04-30", "ഒന്ന്", {}, OptText("Paint"), OptText(longText), OptInt(1LL << 40)},
        {newId(), income, "2027-03-31", "6", OptText(mary), {}, {}, {}},
        {newId(), income, "2027-04-01", "after", {}, {}, {}, {}},
        {newId(), "EXP", "2026-05-10", "7", {}, OptText("third of the day"), {}, {}},
    };
    for (const Voucher& v : vouchers)
        db.transactions().insert(TransactionsCompanion::insert(v.id, v.head, 10.25, v.date, v.number, v.member,
                                                               v.description, v.remarks, v.ref));

    const HomeData data = loadHomeData(db, period("2026-04-01", "2027-03-31"));
    const QList<Transaction> expected = db.transactions().select(
        {.where = "transaction_date >= ? AND transaction_date <= ?", .args = {"2026-04-01", "2027-03-31"},
         .orderBy = "transaction_date DESC, rowid DESC"});
    // Fatal on a mismatch, since the loop below indexes both lists by the same number.
    ASSERT_EQ(data.rows.size(), size_t(expected.size()));
    for (size_t i = 0; i < data.rows.size(); ++i)
        EXPECT_EQ(data.rows.transaction(i), expected[qsizetype(i)]) << i;

    // A computed description is the voucher's text, then the donor's name and number. An empty
    // text or last name leaves no extra space, a donor that does not exist adds nothing, and a
    // head that does not exist is called Unknown.
    QStringList shown;
    for (size_t i = 0; i < data.rows.size(); ++i)
        shown << data.rows.head(i).headName + " / " + data.rows.computedDescription(i);
    EXPECT_EQ(shown, (QStringList{"Donation / Mary Kurian (12)", "Electricity / third of the day",
                                  "Electricity / ", "Donation / Feast Mary Kurian (12)",
                                  "Donation / " + longText + " ലീല (7)", "Electricity / Paint", "Unknown / "}));
    // A date shared by neighbouring rows is listed once, so the three vouchers of 10 May give one
    // entry; the same day with and without a time stays two.
    EXPECT_EQ(data.rows.dates(), (QList<QString>{"2027-03-31", "2026-05-10", "2026-04-30T00:00:00", "2026-04-30",
                                                 "2026-04-01"}));
    // Unknown heads count as income: four incomes and three expenses of 10.25.
    EXPECT_DOUBLE_EQ(data.totalIncome, 41);
    EXPECT_DOUBLE_EQ(data.totalExpense, 30.75);

    // The months come from the same rows: the unknown head is income, 30 April with a time is April.
    ASSERT_EQ(data.months.size(), 12);
    // The balance runs on from month to month: April leaves 20.5 - 10.25 = 10.25, and May adds
    // 10.25 - 20.5 to reach 0. A month without vouchers, such as June, still has its entry and
    // carries the balance on.
    EXPECT_EQ(data.months[0], (MonthTotal{QDate(2026, 4, 1), 20.5, 10.25, 10.25}));
    EXPECT_EQ(data.months[1], (MonthTotal{QDate(2026, 5, 1), 10.25, 20.5, 0}));
    EXPECT_EQ(data.months[2], (MonthTotal{QDate(2026, 6, 1), 0, 0, 0}));
    EXPECT_EQ(data.months[11], (MonthTotal{QDate(2027, 3, 1), 10.25, 0, 10.25}));
}

TEST(HomeRows, AnEmptyPeriodHasNoRowsAndZeroTotals)
{
    AppDatabase db{QStringLiteral(":memory:")};
    db.accountHeads().insert(AccountHeadsCompanion::insert("h", "Donation", "Income"));
    db.transactions().insert(TransactionsCompanion::insert("t", "h", 5, "2025-01-01", "1"));
    const HomeData data = loadHomeData(db, period("2026-04-01", "2027-03-31"));
    EXPECT_TRUE(data.rows.isEmpty());
    EXPECT_TRUE(data.rows.dates().isEmpty());
    // Heads are loaded whether or not a voucher in the period uses them.
    EXPECT_EQ(data.heads.size(), 1);
    EXPECT_DOUBLE_EQ(data.balance(), 0);
    EXPECT_EQ(data.months.size(), 12);
    EXPECT_EQ(monthTotals(data.rows, QDate(2026, 4, 15), QDate(2026, 6, 2)).size(), 3); // parts of months count
    // A range that ends before it starts gives no months.
    EXPECT_TRUE(monthTotals(data.rows, QDate(2026, 5, 1), QDate(2026, 4, 30)).isEmpty());
}

// Large books are read in parts at once on several connections; the rows,
// their order and the totals are those of one read.
TEST(HomeRows, BooksReadInPartsAtOnceGiveWhatOneReadGives)
{
    // A file is needed here because a plain :memory: database is private to the connection that
    // opened it.
    QTemporaryDir dir;
    AppDatabase db{QDir(dir.path()).filePath("books.db")};
    db.accountHeads().insert(AccountHeadsCompanion::insert("in", "Donation", "Income"));
    db.accountHeads().insert(AccountHeadsCompanion::insert("out", "Electricity", "Expense"));
    db.donors().insert(DonorsCompanion::insert("d", 3, "Mary", OptText("Kurian")));
    // Rowids 997 apart: the table spans parts of the size the reload reads at once.
    db.transaction([&] {
        for (int i = 1; i <= 600; ++i) {
            // 37 and 730 share no factor, so the 600 vouchers fall on 600 different days of the
            // two years, in an order unlike that of their rowids: i = 1 is 8 May 2025, while i =
            // 20 gives 740 % 730 = 10 and so 11 April 2025.
            const QString date = QDate(2025, 4, 1).addDays((i * 37) % 730).toString(Qt::ISODate);
            // Raw SQL, as the rowid has to be set by hand. Multiples of 15 get a head that does
            // not exist, other multiples of 3 the expense head, the rest the income head.
            db.rawStatement(QStringLiteral("INSERT INTO transactions (rowid, id, head_id, amount, transaction_date, "
                                           "voucher_no, member_id, description) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                            {i * 997, newId(), i % 3 ? "in" : (i % 5 ? "out" : "gone"), i * 1.25, date,
                             QString::number(i), i % 4 ? QVariant() : QVariant("d"), QStringLiteral("v%1").arg(i)});
        }
    });
    for (const auto& [start, end] : {std::pair{"2025-04-01", "2027-03-31"}, std::pair{"2026-04-01", "2027-03-31"}}) {
        const HomeData data = loadHomeData(db, period(start, end));
        const QList<Transaction> expected =
            db.transactions().select({.where = "transaction_date >= ? AND transaction_date <= ?", .args = {start, end},
                                      .orderBy = "transaction_date DESC, rowid DESC"});
        ASSERT_EQ(data.rows.size(), size_t(expected.size())) << start;
        // The amounts are multiples of 1.25, which doubles hold exactly, so the sums do not depend
        // on the order in which parts are added. The missing head counts as income here too.
        double income = 0, expense = 0;
        QList<QString> dates;
        for (size_t i = 0; i < data.rows.size(); ++i) {
            ASSERT_EQ(data.rows.transaction(i), expected[qsizetype(i)]) << start << " row " << i;
            (expected[qsizetype(i)].headId == "out" ? expense : income) += expected[qsizetype(i)].amount;
            // Comparing with the last date alone is enough because the rows come sorted by date.
            if (dates.isEmpty() || dates.back() != expected[qsizetype(i)].transactionDate)
                dates << expected[qsizetype(i)].transactionDate;
        }
        EXPECT_EQ(data.rows.dates(), dates);
        EXPECT_DOUBLE_EQ(data.totalIncome, income);
        EXPECT_DOUBLE_EQ(data.totalExpense, expense);
    }
}
