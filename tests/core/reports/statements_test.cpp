/*
 * Checks three account statements by reading the rows of the built report body and comparing them
 * with sums taken by SQL straight from the transactions table. The fixture's constructor posts two
 * financial years of vouchers. Each fixture test then builds one statement, flattens it into rows,
 * and finds a row by the text of its first cell. The expected sums come from separate queries, so
 * a mistake in the statements' own grouping cannot hide in the expected value. The last test swaps
 * the fixture for the sample books and also renders the statement to PDF.
 */
#include "database/head_natures.h"
#include "fonts/app_fonts.h"
#include "pdf/report_renderer.h"
#include "pdf_text.h"
#include "report_fixture.h"
#include "reports/statements.h"
#include "sample_data/sample_data.h"

#include <QRegularExpression>

using namespace report;

namespace {

// The figures, summed here by SQL over the heads a nature names by its own
// rule, apart from the statements' code.
double sqlSum(AppDatabase& db, const QString& headIds, const QString& from, const QString& to)
{
    // `headIds` is spliced into the SQL as text, so it must be a subquery or an id list; only the
    // dates are bound. BETWEEN takes in both end dates, and ISO date text sorts in date order.
    // COALESCE turns the NULL sum of no rows into 0.
    return db.scalar(QStringLiteral("SELECT COALESCE(SUM(amount), 0) FROM transactions WHERE head_id IN (%1) "
                                    "AND transaction_date BETWEEN ? AND ?")
                         .arg(headIds),
                     {from, to})
        .toDouble();
}

// The heads of a nature: the stored one, else the default by category and name.
QString natureHeads(const QString& nature)
{
    // A row in head_natures wins over the default. "Opening Balance" is exactly 15 characters, so
    // "Opening Balance - Cash" passes the prefix test while "Offering" falls through to 'Revenue
    // receipt'. A category other than Income ends as 'Revenue payment'.
    return QStringLiteral("SELECT id FROM account_heads h WHERE COALESCE((SELECT nature FROM head_natures n WHERE n.id = h.id), "
                          "CASE WHEN category = 'Income' AND substr(head_name, 1, 15) = 'Opening Balance' THEN 'Opening balance' "
                          "WHEN category = 'Income' THEN 'Revenue receipt' ELSE 'Revenue payment' END) = '%1'")
        .arg(nature);
}

// The row whose first cell is `label`, or nothing.
std::optional<QStringList> rowLabelled(const BlockList& body, const QString& label)
{
    // The first match in body order wins, so this suits labels that occur once. "Total" ends both
    // sides of the account, which is why the balance test gathers those rows in its own loop.
    for (const RowBlock& r : rowsOf(body))
        if (r.texts().first() == label)
            return r.texts();
    // An empty optional compares unequal to any QStringList, so a missing row shows up as a failed
    // EXPECT_EQ.
    return std::nullopt;
}

// GoogleTest constructs the fixture anew for each test, so the constructor posts these vouchers
// before each test body runs.
class StatementsTest : public ReportFixture {
protected:
    // Two years of books: 2024-25 and 2025-26 (the settings' period).
    StatementsTest()
    {
        opening = head("Opening Balance - Cash", "Income", 1);
        offering = head("Offering", "Income", 2);
        grant = head("Building Grant", "Income", 3);
        salary = head("Salary", "Expense", 4);
        roof = head("New Roof", "Expense", 5);
        newHead = head("Festival", "Income", 6);
        // Without these stored natures both heads would take the default of their category and
        // count as revenue, and the income and expenditure figures would include 5000 and 4500
        // more.
        HeadNatures::put(db, grant, HeadNature::CapitalReceipt);
        HeadNatures::put(db, roof, HeadNature::CapitalPayment);
        // The first year receives 1000 + 650 = 1650 and pays 500, so it closes at 1150. The next
        // year's opening balance is a voucher of its own, 800.25, and is not carried over from
        // that figure.
        voucher(opening, 1000, "2024-04-01");
        voucher(offering, 650, "2024-06-01");
        voucher(salary, 500, "2024-07-01");
        voucher(opening, 800.25, "2025-04-01");
        voucher(offering, 400, "2025-05-01");
        voucher(offering, 99.5, "2026-03-31"); // the period's last day
        voucher(grant, 5000, "2025-08-01");
        voucher(salary, 600, "2025-09-01");
        voucher(roof, 4500, "2025-10-01");
        voucher(newHead, 70, "2026-01-01"); // no voucher the year before
        voucher(offering, 1e6, "2026-04-01"); // after the period
    }
    QString opening, offering, grant, salary, roof, newHead;
};

// In 2025-26 the books receive 6369.75 and pay 600 + 4500 = 5100, closing at 1269.75; the year
// before closes at 1150.
TEST_F(StatementsTest, ReceiptsAndPaymentsBalanceAndMatchTheBooksInBothYears)
{
    const BlockList body = collectBody(Statements::receiptsAndPayments(db, settings, today));
    const QString y1from = "2024-04-01", y1to = "2025-03-31", y2from = "2025-04-01", y2to = "2026-03-31";
    // The sides are split by category alone, so opening balances count as receipts here.
    const QString receiptSide = QStringLiteral("SELECT id FROM account_heads WHERE category = 'Income'");
    const QString paymentSide = QStringLiteral("SELECT id FROM account_heads WHERE category = 'Expense'");
    const double received = sqlSum(db, receiptSide, y2from, y2to), receivedBefore = sqlSum(db, receiptSide, y1from, y1to);
    const double closing = received - sqlSum(db, paymentSide, y2from, y2to);
    const double closingBefore = receivedBefore - sqlSum(db, paymentSide, y1from, y1to);
    // Exact comparison of doubles works because quarters and halves have exact binary forms. This
    // also proves that the vouchers outside the period stayed out of the query.
    ASSERT_EQ(received, 800.25 + 400 + 99.5 + 5000 + 70);

    // Cells run label, this year, year before.
    EXPECT_EQ(rowLabelled(body, "Opening Balance - Cash"),
              (QStringList{"Opening Balance - Cash", settings.formatAmount(800.25), settings.formatAmount(1000)}));
    // A head without vouchers in a year gets a blank cell, not a formatted zero.
    EXPECT_EQ(rowLabelled(body, "Building Grant"), (QStringList{"Building Grant", settings.formatAmount(5000), ""}));
    EXPECT_EQ(rowLabelled(body, "Festival"), (QStringList{"Festival", settings.formatAmount(70), ""}));
    EXPECT_EQ(rowLabelled(body, "By Closing balance"),
              (QStringList{"By Closing balance", settings.formatAmount(closing), settings.formatAmount(closingBefore)}));

    // Both sides end on the same total: opening + receipts = payments + closing.
    QList<QStringList> totals;
    for (const RowBlock& r : rowsOf(body))
        if (r.texts().first() == "Total")
            totals << r.texts();
    // Stops the test here if a side is missing, since the next lines index into the list.
    ASSERT_EQ(totals.size(), 2);
    EXPECT_EQ(totals[0], totals[1]);
    EXPECT_EQ(totals[0], (QStringList{"Total", settings.formatAmount(received), settings.formatAmount(receivedBefore)}));

    // Groups in order, and none for a nature without heads.
    QStringList groups;
    // The space in the prefix matters: "Total" also begins with "To" but must not count as a group
    // title.
    for (const RowBlock& r : rowsOf(body))
        if (r.texts().first().startsWith("To ") || r.texts().first().startsWith("By "))
            groups << r.texts().first();
    EXPECT_EQ(groups, (QStringList{"To Opening balances", "To Revenue receipts", "To Capital receipts",
                                   "By Revenue payments", "By Capital payments", "By Closing balance"}));
}

TEST_F(StatementsTest, IncomeAndExpenditureTakesRevenueItemsOnlyAndNamesEachYearsResult)
{
    const BlockList body = collectBody(Statements::incomeAndExpenditure(db, settings, today));
    const double income = sqlSum(db, natureHeads("Revenue receipt"), "2025-04-01", "2026-03-31");
    const double spent = sqlSum(db, natureHeads("Revenue payment"), "2025-04-01", "2026-03-31");
    const double incomeBefore = sqlSum(db, natureHeads("Revenue receipt"), "2024-04-01", "2025-03-31");
    const double spentBefore = sqlSum(db, natureHeads("Revenue payment"), "2024-04-01", "2025-03-31");
    // The two asserts guard the test data: if both years ended the same way, the blank cells
    // expected below would no longer hold.
    ASSERT_GT(spent, income);           // this year a deficit
    ASSERT_LT(spentBefore, incomeBefore); // last year a surplus

    const QStringList texts = textsOf(body);
    // `contains` compares whole cell texts, so a longer text that merely includes one of these
    // names would not match.
    for (const char* absent : {"Opening Balance - Cash", "Building Grant", "New Roof"})
        EXPECT_FALSE(texts.contains(absent)) << absent;
    EXPECT_EQ(rowLabelled(body, "Total Income"),
              (QStringList{"Total Income", settings.formatAmount(income), settings.formatAmount(incomeBefore)}));
    // A deficit in one year and a surplus in the other call for both result rows, each blank in
    // the year it does not apply to.
    EXPECT_EQ(rowLabelled(body, "Excess of expenditure over income"),
              (QStringList{"Excess of expenditure over income", settings.formatAmount(spent - income), ""}));
    EXPECT_EQ(rowLabelled(body, "Excess of income over expenditure"),
              (QStringList{"Excess of income over expenditure", "", settings.formatAmount(incomeBefore - spentBefore)}));
}

TEST_F(StatementsTest, YearOnYearGivesEachHeadsChange)
{
    const BlockList body = collectBody(Statements::yearOnYear(db, settings, today));
    // 499.5 - 650 = -150.5, and -150.5 / 650 is -23.15%, printed with one decimal as -23.2%.
    EXPECT_EQ(rowLabelled(body, "Offering"),
              (QStringList{"Offering", settings.formatAmount(499.5), settings.formatAmount(650),
                           settings.formatAmount(-150.5), "-23.2%"}));
    // With nothing the year before there is no base to divide by, so the percentage stays blank
    // while the change is still given.
    EXPECT_EQ(rowLabelled(body, "Festival"),
              (QStringList{"Festival", settings.formatAmount(70), "", settings.formatAmount(70), ""}));
    EXPECT_EQ(rowLabelled(body, "Salary"),
              (QStringList{"Salary", settings.formatAmount(600), settings.formatAmount(500), settings.formatAmount(100),
                           "+20.0%"}));
    const double expense = sqlSum(db, "SELECT id FROM account_heads WHERE category = 'Expense'", "2025-04-01", "2026-03-31");
    EXPECT_EQ(rowLabelled(body, "Total Expense")->at(1), settings.formatAmount(expense));
}

// The sample books hold one year: every previous-year cell stays blank, and
// the printed statement carries the figures the books give.
TEST(StatementsSample, AYearWithoutAYearBeforeLeavesThePreviousColumnBlank)
{
    AppDatabase db{QString::fromLatin1(AppDatabase::memoryPath)};
    db.transaction([&] { SampleData::seed(db); });
    const GlobalSettings s = GlobalSettings::defaultSettings(QDate(2026, 6, 1));
    const QString from = s.periodStartText(), to = s.periodEndText();
    const BlockList body = collectBody(Statements::receiptsAndPayments(db, s, QDate(2026, 6, 1)));
    // Only three-cell rows carry a previous-year column; the heading row is skipped by its first
    // text.
    for (const RowBlock& r : rowsOf(body))
        if (r.cells.size() == 3 && r.texts()[0] != "Particulars")
            EXPECT_EQ(r.texts()[2], "") << r.texts().join(" | ").toStdString();

    const double income = sqlSum(db, "SELECT id FROM account_heads WHERE category = 'Income'", from, to);
    const double expense = sqlSum(db, "SELECT id FROM account_heads WHERE category = 'Expense'", from, to);
    ASSERT_GT(income, 0);
    EXPECT_EQ(rowLabelled(body, "By Closing balance")->at(1), s.formatAmount(income - expense));
    const double openingByName = sqlSum(db, natureHeads("Opening balance"), from, to);
    ASSERT_GT(openingByName, 0);
    // Walks the rows as a small state machine: a "To " title switches the flag on or off, so only
    // rows under "To Opening balances" are added, up to the next receipt group.
    double openingRows = 0;
    bool inOpening = false;
    for (const RowBlock& r : rowsOf(body)) {
        const QString first = r.texts().first();
        if (first.startsWith("To "))
            inOpening = first == "To Opening balances";
        else if (inOpening && r.texts().size() == 3)
            openingRows += r.texts()[1].remove(QRegularExpression("[^0-9.]")).toDouble();
    }
    // The tolerance is half a unit of the second decimal, room for rounding in the printed amounts
    // and in the additions.
    EXPECT_NEAR(openingRows, openingByName, 0.005);

    AppFonts::loadReportFonts();
    const PdfText pdf = PdfText::read(ReportRenderer::renderToBytes(Statements::receiptsAndPayments(db, s, QDate(2026, 6, 1))));
    EXPECT_TRUE(pdf.pageContains(0, "Receipts and Payments Account"));
    EXPECT_TRUE(pdf.pageContains(pdf.pageCount - 1, s.formatAmount(income - expense))); // closing ends the account
}

} // namespace
