/*
 * Checks the summary of accounts, the description text of a voucher and the ledger. The report
 * tests post a few vouchers through the fixture, build the report and compare its rows as lists of
 * cell texts, so order and content are checked together. The description tests need no database:
 * they run one function over a table of cases.
 */
#include "case_printing.h"
#include "report_fixture.h"
#include "reports/pdf_helper.h"
#include "reports/report_lookups.h"
#include "reports/summary_ledger_reports.h"

using namespace report;

namespace {

class SummaryTest : public ReportFixture {};

// The rows between the table header and the sub total of one section.
QList<QStringList> sectionRows(const BlockList& body, const QString& subtotalLabel)
{
    // Rows gathered so far are dropped at each table header, so asking for the expense sub total
    // does not return the income rows above it. An empty section and a missing label both give an
    // empty list, so a test for an empty section has to look for the sub total label separately.
    QList<QStringList> rows;
    for (const RowBlock& r : rowsOf(body)) {
        if (r.background == palette::teal) { // a table header starts a section
            rows.clear();
            continue;
        }
        if (r.cells.first().text() == subtotalLabel)
            return rows;
        rows << r.texts();
    }
    return {};
}

// Rent counts 100 + 50 = 150 from the two end days, and the two 1000s just outside are ignored.
// With Dues that makes 170 income, less 30 for Power leaves 140. A head whose category is neither
// Income nor Expense is left out even with a positive sum.
TEST_F(SummaryTest, TakesThePeriodAtBothEndsAndLeavesOutHeadsWithoutAPositiveTotal)
{
    const QString rent = head("Rent", "Income", 2);
    const QString dues = head("Dues", "Income", 1);
    const QString zero = head("Refunds", "Income", 3);
    const QString other = head("Transfer", "Other", 4);
    const QString power = head("Power", "Expense", 1);
    voucher(rent, 100, "2025-04-01"); // first day
    voucher(rent, 50, "2026-03-31");  // last day
    voucher(rent, 1000, "2025-03-31"); // day before
    voucher(rent, 1000, "2026-04-01"); // day after
    voucher(dues, 20, "2025-05-01");
    voucher(zero, 0, "2025-05-01");
    voucher(other, 70, "2025-05-01");
    voucher(power, 30, "2025-06-01");

    const BlockList body = collectBody(report::summaryOfAccounts(db, false, settings, today));
    EXPECT_EQ(sectionRows(body, "Sub Total of Income"),
              (QList<QStringList>{{"Dues", "20.00"}, {"Rent", "150.00"}})); // sequence order
    EXPECT_EQ(sectionRows(body, "Sub Total of Expense"), (QList<QStringList>{{"Power", "30.00"}}));
    const QStringList texts = textsOf(body);
    EXPECT_TRUE(texts.contains("170.00")); // income total
    EXPECT_TRUE(texts.contains("140.00")); // balance
    EXPECT_FALSE(texts.contains("Transfer"));
    EXPECT_FALSE(texts.contains("Refunds"));
}

// Capitals sort before small letters: B is 66, Z is 90 and a is 97. The sequence numbers run the
// other way round for alms and Building, so falling back to sequence order would fail here.
TEST_F(SummaryTest, AlphabeticalOrderComparesCharacterCodes)
{
    voucher(head("alms", "Income", 1), 10, "2025-05-01");
    voucher(head("Zakat", "Income", 2), 10, "2025-05-01");
    voucher(head("Building", "Income", 3), 10, "2025-05-01");
    const BlockList body = collectBody(report::summaryOfAccounts(db, true, settings, today));
    const QList<QStringList> rows = sectionRows(body, "Sub Total of Income");
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0][0], "Building");
    EXPECT_EQ(rows[1][0], "Zakat");
    EXPECT_EQ(rows[2][0], "alms");
    EXPECT_EQ(report::summaryBaseName(true, today), "Summary_Alpha_20260105");
}

// No heads or vouchers are posted, yet both sub total rows must still be printed.
TEST_F(SummaryTest, EmptyPeriodShowsBothSectionsAndZeroBox)
{
    const ReportDocument doc = report::summaryOfAccounts(db, true, settings, today);
    const QStringList texts = textsOf(collectBody(doc));
    EXPECT_TRUE(texts.contains("Sub Total of Income"));
    EXPECT_TRUE(texts.contains("Sub Total of Expense"));
    EXPECT_EQ(texts.count("0.00"), 5); // two sub totals and the box's three figures
    EXPECT_EQ(doc.margins, (Margins{64, 32, 64, 32}));
    // Section titles belong to the body: later pages get the report header only.
    EXPECT_FALSE(textsOf(doc.header(1)).contains("Account Head"));
}

// One row of the table for computedDesc. `name` also becomes part of the test's name, so it must
// be unique and made of letters, digits or underscores.
struct DescCase {
    const char* name;
    std::optional<QString> description;
    bool withDonor;
    std::optional<QString> family;
    QString expected;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DescCase. It makes a failing case show its name.
void PrintTo(const DescCase& c, std::ostream* os) { *os << c.name; }

class ComputedDescTest : public ::testing::TestWithParam<DescCase> {};

// The donor is in the map in each case; `withDonor` only decides whether the voucher points to it.
TEST_P(ComputedDescTest, JoinsDescriptionAndDonor)
{
    const DescCase& c = GetParam();
    QHash<QString, Donor> donors;
    // Donor is filled by position, so a change in its field order has to be followed here.
    donors.insert("m", Donor{"m", 12, "Mary", c.family, {}, {}, {}, {}, {}});
    Transaction t;
    t.description = c.description;
    if (c.withDonor)
        t.memberId = "m";
    EXPECT_EQ(report::computedDesc(t, donors, "(No description)"), c.expected);
}

// A missing and an empty family name give the same text, without a double space. A description on
// its own keeps its outer spaces, and the fallback appears only when both parts are absent.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComputedDescTest,
    ::testing::Values(DescCase{"both", "Rent", true, "Jones", "Rent Mary Jones (12)"},
                      DescCase{"noFamily", "Rent", true, std::nullopt, "Rent Mary (12)"},
                      DescCase{"emptyFamily", "Rent", true, "", "Rent Mary (12)"},
                      DescCase{"donorOnly", std::nullopt, true, "Jones", "Mary Jones (12)"},
                      DescCase{"descriptionOnly", "  Rent ", false, std::nullopt, "  Rent "},
                      DescCase{"neither", "", false, std::nullopt, "(No description)"}),
    [](const auto& info) { return std::string(info.param.name); });

class LedgerTest : public ReportFixture {};

// Heads come out by name although beta was created first. Beta's two vouchers share a date, so
// voucher 1 (7.00) precedes voucher 2 (5.00) despite being posted later. The first column is a
// serial number that restarts under each head, not the voucher number: Alpha's vouchers both carry
// 9. Alpha nets to zero but keeps its rows, unlike in the summary. The expense voucher of 99 must
// not appear.
TEST_F(LedgerTest, GroupsByHeadInNameOrderWithSubTotalsAndGrandTotal)
{
    const QString b = head("beta", "Income");
    const QString a = head("Alpha", "Income");
    const QString e = head("Power", "Expense");
    const QString m = donor(12, "Mary", "Jones");
    voucher(b, 5, "2025-05-02", "2");
    voucher(b, 7, "2025-05-02", "1", m);
    voucher(a, 3, "2025-05-01", "9", {}, "Rent");
    voucher(a, -3, "2025-05-03", "9");
    voucher(e, 99, "2025-05-01");

    const ReportDocument doc = report::ledger(db, true, settings, today);
    QList<QStringList> rows;
    for (const RowBlock& r : rowsOf(collectBody(doc)))
        rows << r.texts();
    EXPECT_EQ(rows, (QList<QStringList>{{"Alpha"},
                                        {"1", "Rent", "3.00"},
                                        {"2", "(No description)", "-3.00"},
                                        {"Sub Total of Alpha", "0.00"},
                                        {"beta"},
                                        {"1", "Mary Jones (12)", "7.00"},
                                        {"2", "(No description)", "5.00"},
                                        {"Sub Total of beta", "12.00"},
                                        {"Grand Total of Income", "12.00"}}));
    // The ledger repeats its column headings on every page.
    EXPECT_TRUE(textsOf(doc.header(3)).contains("Description"));
    // The flag picks the side: true gave the income ledger above, false names the expense one.
    EXPECT_EQ(report::ledgerBaseName(false, today), "Ledger_Expense_20260105");
}

} // namespace
