/*
 * Checks the parent account summary, the members list and the two dues reports, from their
 * contents to the finished PDF. Most tests enter a few regions, heads, members and payments
 * through the fixture's helpers, build a ReportDocument and compare its body as an outline of text
 * lines; single cells are examined only for alignment, weight and colour. Reports that can refuse
 * their input return an empty optional, which the tests dereference where a document is expected.
 * The last test runs the registered generators against a database of its own, with a fixed clock
 * so that the dated file names are predictable.
 */
#include "reports/dues_reports.h"
#include "reports/members_list_report.h"
#include "reports/parent_summary_report.h"
#include "reports/report_registry.h"

#include "database/app_database.h"
#include "database/database.h"
#include "pdf/report_fonts.h"
#include "pdf_text.h"
#include "report_fixture.h"
#include "reports/pdf_helper.h"
#include "seams/clock.h"
#include "wait_for.h"

#include <gtest/gtest.h>

using namespace report;
using A = Align;

namespace {

// The shared small book, plus heads under a parent, donors with a phone, and payments.
class AdvancedReportsTest : public ReportFixture {
protected:
    // Takes a fresh id from the running counter and returns it for use in pay(). The parent is
    // stored exactly as given, blanks included, which the trimming test relies on.
    QString headUnder(const QString& name, qint64 sequence, const QString& parent, const QString& category = "Income")
    {
        const QString id = QStringLiteral("h%1").arg(++m_ids);
        db.accountHeads().insert(AccountHeadsCompanion::insert(id, name, category, sequence, parent));
        return id;
    }
    // The id is derived from the code, 104 giving "d104", so a code may be used once per test. The
    // region code is stored without a lookup, which lets a test put a member in a region that does
    // not exist. Region comes before phone here, the reverse of the insert call.
    QString member(qint64 code, const QString& name, std::optional<QString> family = {}, std::optional<QString> regionCode = {},
                   std::optional<QString> phone = {})
    {
        const QString id = QStringLiteral("d%1").arg(code);
        db.donors().insert(DonorsCompanion::insert(id, code, name, family, phone, {}, {}, regionCode));
        return id;
    }
    // The default date lies inside the accounting period of the settings. Without a member the
    // payment belongs to no donor.
    void pay(const QString& headId, double amount, std::optional<QString> memberId = {}, const QString& date = "2025-06-01")
    {
        voucher(headId, amount, date, "V", memberId);
    }

    // The body as one line per block: rows as their texts joined by "|", group
    // bands as "band: …", page breaks as "--break--", text as "text: …"; spaces left out.
    static QStringList outlineList(const ReportDocument& doc)
    {
        QStringList lines;
        // Block kinds without a branch add no line, so positions in the outline and in the body
        // can differ. Every box gets the "band: " prefix, the closing summary box too.
        for (const Block& b : collectBody(doc)) {
            if (const auto* row = std::get_if<RowBlock>(&b))
                lines << row->texts().join(u'|');
            else if (const auto* box = std::get_if<BoxBlock>(&b))
                lines << QStringLiteral("band: ") + box->content.texts().join(u'|');
            else if (std::holds_alternative<PageBreakBlock>(b))
                lines << QStringLiteral("--break--");
            else if (const auto* text = std::get_if<TextBlock>(&b))
                lines << QStringLiteral("text: ") + text->paragraph.text;
        }
        return lines;
    }
    // One text, so that a failure prints readably.
    static std::string outline(const ReportDocument& doc) { return outlineList(doc).join(u'\n').toStdString(); }
    // Joins in the same way as outline(), so both sides of a comparison have the same form.
    static std::string lines(const QStringList& expected) { return expected.join(u'\n').toStdString(); }
    // Relies on the header's layout: the title is its third block and the column header its last.
    // std::get throws if a block of another type stands there, so a changed layout shows up at
    // once.
    static QString titleOf(const ReportDocument& doc) { return std::get<TextBlock>(doc.header(0)[2]).paragraph.text; }
    static RowBlock tableHeaderOf(const ReportDocument& doc) { return std::get<RowBlock>(doc.header(0).back()); }
};

// ---- Summary of parent accounts

TEST_F(AdvancedReportsTest, ParentSummaryMergesHeadsByTrimmedParentAndPlacesThemBySmallestSequence)
{
    // Both spellings of Feast trim to the same parent, giving 100 + 50 = 150. The merged line is
    // placed by the smaller sequence, 3, and so comes before Rent at 5; the 7 of the first head
    // would have put it after.
    pay(headUnder("Feast offering", 7, "Feast"), 100);
    pay(headUnder("Feast candles", 3, "  Feast "), 50);
    pay(headUnder("Rent", 5, "   "), 30);   // blank parent: its own name
    pay(headUnder("Bank interest", 1, "Bank"), 0); // zero total: no parent
    headUnder("Unused", 0, "Feast");            // no vouchers
    pay(headUnder("Electricity", 2, "Utilities", "Expense"), 40);
    pay(headUnder("Late", 0, "Late"), 99, {}, "2026-04-01"); // after the period

    // The false asks for sequence order; true gives the alphabetical form, as the title shows.
    const ReportDocument doc = report::parentSummary(db, false, settings, today);
    EXPECT_EQ(titleOf(doc), "Summary of Parent Accounts (Sequence)");
    EXPECT_EQ(doc.margins, (Margins{64, 32, 64, 32}));
    const QStringList outlined = outlineList(doc);
    // The income subtotal is 150 + 30 = 180. The head with a zero total, the one without vouchers
    // and the one paid after the period leave no line.
    EXPECT_EQ(lines(outlined.mid(0, 9)), lines({"text: Income", "Parent Head|Total Amount (₹)", "Feast|150.00", "Rent|30.00",
                                            "Sub Total of Income|180.00", "text: Expense", "Parent Head|Total Amount (₹)",
                                            "Utilities|40.00", "Sub Total of Expense|40.00"}));
    EXPECT_EQ(outlined.size(), 10); // and the summary box

    const BlockList body = collectBody(doc);
    // The summary box is the last block but one in the body. Its amounts are the second paragraphs
    // of cells 0, 2 and 4: income 180, the difference 180 - 40 = 140, and expense 40.
    const auto& box = std::get<BoxBlock>(body[body.size() - 2]);
    EXPECT_EQ(box.content.cells[0].paragraphs[1].text, "180.00");
    EXPECT_EQ(box.content.cells[2].paragraphs[1].text, "140.00");
    EXPECT_EQ(box.content.cells[4].paragraphs[1].text, "40.00");
    // The section title is a text block and not a row, so the first row is the column header.
    const RowBlock header = rowsOf(body)[0];
    EXPECT_EQ(header.cells[0].align(), A::Center);
    EXPECT_EQ(header.cells[1].align(), A::Center);
    EXPECT_EQ(header.cells[0].weight, 4);
}

TEST_F(AdvancedReportsTest, ParentSummaryOrdersIgnoringCaseAndBreaksSequenceTiesByName)
{
    pay(headUnder("b", 1, "beta"), 10);
    pay(headUnder("A", 1, "Alpha"), 10);
    pay(headUnder("c", 0, "charlie"), 10);

    // mid(2, 3) skips the section title and the column header and takes the three parent lines.
    const QStringList alpha = outlineList(report::parentSummary(db, true, settings, today)).mid(2, 3);
    EXPECT_EQ(lines(alpha), lines({"Alpha|10.00", "beta|10.00", "charlie|10.00"}));
    // charlie leads with sequence 0. The tie at 1 is settled by name, not by order of entry, since
    // beta was entered before Alpha.
    const QStringList seq = outlineList(report::parentSummary(db, false, settings, today)).mid(2, 3);
    EXPECT_EQ(lines(seq), lines({"charlie|10.00", "Alpha|10.00", "beta|10.00"}));
    EXPECT_EQ(titleOf(report::parentSummary(db, true, settings, today)),
              "Summary of Parent Accounts (Alphabetical)");
}

// ---- Members list

TEST_F(AdvancedReportsTest, MembersListGroupsRegionsByNameEachOnItsPageWithNoRegionLast)
{
    region("west", "W");
    region("East", "E");
    region("Empty", "X");
    member(1, "Bruno", {}, "E", "555");
    // The trailing blank in the family name is trimmed in the report, which prints "Rose (2)".
    member(2, "anna", "Rose ", "E");
    member(3, "Anna", "Baker", "E");
    member(104, "Carl", {}, "W");
    member(5, "Dora", {}, "GONE"); // a region that no longer exists
    member(6, "Eve");

    // No region code means all regions.
    const ReportDocument doc = *report::membersList(db, std::nullopt, settings, today);
    EXPECT_EQ(std::get<TextBlock>(doc.header(0)[4]).paragraph.text, "All Regions");
    EXPECT_EQ(titleOf(doc), "Members List");
    EXPECT_EQ(tableHeaderOf(doc).texts(), QStringList({"Sl #", "Name", "Family Name (Family Code)", "Phone"}));
    // Numbering restarts in each region, while the total runs over all of them: 3 + 1 + 2 = 6. The
    // two members named Anna tie when case is ignored, so the family name puts Baker before Rose.
    // A region without members gets no band, and a member with an unknown region code joins those
    // with none. The family column keeps the member's code even where the family name is missing.
    EXPECT_EQ(outline(doc), lines({
                                "band: Region: East (E)   -   3 members",
                                "1|Anna|Baker (3)|", "2|anna|Rose (2)|", "3|Bruno|(1)|555",
                                "--break--", "band: Region: west (W)   -   1 member", "1|Carl|(104)|",
                                "--break--", "band: Region: No Region   -   2 members", "1|Dora|(5)|", "2|Eve|(6)|",
                                "|Total Members|6|",
                            }));
    // rowsOf also returns the content of a band as a row, so index 1 is the first member.
    const RowBlock first = rowsOf(collectBody(doc))[1]; // after the band
    EXPECT_EQ(first.cells[0].align(), A::Center);
    EXPECT_EQ(first.cells[3].align(), A::Left);
    EXPECT_EQ(first.background, palette::zebra);
}

TEST_F(AdvancedReportsTest, MembersListOfOneRegion)
{
    region("East", "E");
    region("Empty", "X");
    member(1, "Bruno", {}, "E");
    member(2, "Eve");

    const ReportDocument east = *report::membersList(db, QString("E"), settings, today);
    EXPECT_EQ(std::get<TextBlock>(east.header(0)[4]).paragraph.text, "Region: East (E)");
    EXPECT_EQ(outline(east), lines({"band: Region: East (E)   -   1 member", "1|Bruno|(1)|", "|Total Members|1|"}));

    // A known region without members still gives a report, with a total of 0; only an unknown code
    // gives none.
    const ReportDocument empty = *report::membersList(db, QString("X"), settings, today);
    EXPECT_EQ(outline(empty), lines({"|Total Members|0|"}));
    EXPECT_FALSE(report::membersList(db, QString("NOPE"), settings, today));
}

// ---- Dues report

TEST_F(AdvancedReportsTest, DuesReportOfAllRegionsHasBandsGroupTotalsAndTheGrandTotal)
{
    const QString dues = head("Monthly dues", "Income");
    const QString other = head("Other", "Income");
    region("North", "N");
    region("east", "E");
    region("Empty", "X");
    const QString anna = member(1, "Anna", "Rose", "N");
    member(2, "Ben", {}, "N");
    const QString cara = member(3, "Cara", {}, "E");
    const QString dora = member(4, "Dora", {}, "GONE");
    pay(dues, 100, anna);
    pay(dues, 50, anna);  // paid twice: the sum
    pay(dues, 30, cara);
    pay(dues, 70);        // no donor: counted nowhere
    pay(other, 10, dora); // another head
    pay(dues, 20, cara, "2025-03-31"); // before the period

    // The head is passed by id, and the title shows its name.
    const ReportDocument doc = *report::duesReport(db, dues, std::nullopt, settings, today);
    EXPECT_EQ(titleOf(doc), "Dues Report: Monthly dues - All Regions");
    EXPECT_EQ(tableHeaderOf(doc).texts(), QStringList({"Sl #", "Member Details", "Paid (₹)"}));
    // An unpaid member has a blank amount, but a group without payments totals 0.00. The bracket
    // counts members and not payments, so Anna's two payments make "1 of 2". The grand total is 30
    // + 150 + 0 = 180 from 1 + 1 + 0 = 2 of 4 members; the 70 without a donor is in neither
    // figure. Regions sort without regard to case, as a plain character comparison would put North
    // before east.
    EXPECT_EQ(outline(doc), lines({
                                "band: Region: east (E)   -   1 member", "1|Cara (3)|30.00",
                                "|Total of east (E)  (1 of 1 member paid)|30.00",
                                "--break--", "band: Region: North (N)   -   2 members", "1|Anna Rose (1)|150.00", "2|Ben (2)|",
                                "|Total of North (N)  (1 of 2 members paid)|150.00",
                                "--break--", "band: Region: No Region   -   1 member", "1|Dora (4)|",
                                "|Total of No Region  (0 of 1 member paid)|0.00",
                                "|Grand Total - All Regions  (2 of 4 members paid)|180.00",
                                "text: A blank amount means dues are yet to be collected.",
                            }));
}

TEST_F(AdvancedReportsTest, DuesReportOfOneRegionHasNoBandAndEndsWithTotalCollected)
{
    const QString dues = head("Dues", "Income");
    region("North", "N");
    region("Empty", "X");
    const QString anna = member(1, "Anna", {}, "N");
    member(2, "Ben", {}, "N");
    pay(dues, 25, anna);

    const ReportDocument north = *report::duesReport(db, dues, QString("N"), settings, today);
    EXPECT_EQ(titleOf(north), "Dues Report: Dues - North (N)");
    // With one region chosen there is no band, page break or grand total, and the closing line
    // reads "Total collected" in place of the region's name.
    EXPECT_EQ(outline(north), lines({"1|Anna (1)|25.00", "2|Ben (2)|", "|Total collected  (1 of 2 members paid)|25.00",
                                           "text: A blank amount means dues are yet to be collected."}));

    const ReportDocument empty = *report::duesReport(db, dues, QString("X"), settings, today);
    // Without members no rows precede it, so the total is the very first line. Zero takes the
    // plural, "0 of 0 members".
    EXPECT_EQ(outlineList(empty).first().toStdString(), "|Total collected  (0 of 0 members paid)|0.00");

    // An unknown region and an unknown head are refused alike, with no document.
    EXPECT_FALSE(report::duesReport(db, dues, QString("NOPE"), settings, today));
    EXPECT_FALSE(report::duesReport(db, "no-such-head", std::nullopt, settings, today));
}

TEST_F(AdvancedReportsTest, MembersAreOrderedByNameThenFamilyNameIgnoringCase)
{
    const QString dues = head("Dues", "Income");
    region("North", "N");
    // Entered in an order that matches neither names nor codes in the result. Three names are
    // equal when case is ignored, so the family name decides among them: a missing one comes
    // first, then Beta, then zeta. Bruno has the lowest code and is still last.
    member(1, "Bruno", {}, "N");
    member(2, "anna", "zeta", "N");
    member(3, "Anna", "Beta", "N");
    member(4, "ANNA", {}, "N");
    const QStringList body = outlineList(*report::duesReport(db, dues, std::nullopt, settings, today));
    EXPECT_EQ(lines(body.mid(0, 4)), lines({"1|ANNA (4)|", "2|Anna Beta (3)|", "3|anna zeta (2)|", "4|Bruno (1)|"}));
}

// ---- Comprehensive dues report

class ComprehensiveDuesTest : public AdvancedReportsTest {
protected:
    // Anna in North pays one head once and another twice, Ben in South pays a third, and nobody
    // pays Dues. The heads are entered out of alphabetical order, one of them in lower case, so
    // that sorting has something to do.
    void SetUp() override
    {
        region("North", "N");
        region("South", "S");
        anna = member(1, "Anna", {}, "N");
        ben = member(2, "Ben", {}, "S");
        c = head("Charity", "Income");
        a = head("annual", "Income");
        b = head("Building", "Income");
        d = head("Dues", "Income");
        pay(a, 10, anna);
        pay(c, 5, anna);
        pay(c, 5, anna);
        pay(b, 7, ben);
    }
    // Ids returned by the helpers; each head's letter is the initial of its name.
    QString anna, ben, a, b, c, d;
};

TEST_F(ComprehensiveDuesTest, ColumnsAreSortedByNameAndTotalsRunPerHead)
{
    // The heads are passed as c, a, b, but the columns follow their names without regard to case.
    // Case-sensitive order would put annual last.
    const ReportDocument doc = *report::comprehensiveDues(db, {c, a, b}, std::nullopt, settings, today);
    EXPECT_EQ(titleOf(doc), "Comprehensive Dues Report - All Regions");
    const RowBlock header = tableHeaderOf(doc);
    EXPECT_EQ(header.texts(), QStringList({"Sl #", "Member Details", "annual", "Building", "Charity", "Total"}));
    EXPECT_EQ(doc.format, PageFormat::A4Portrait);
    EXPECT_EQ(doc.margins, Margins::all(32));
    EXPECT_EQ(header.cells[1].weight, 5);
    for (const Cell& cell : header.cells)
        EXPECT_EQ(cell.align(), A::Center);
    // Anna's two payments of 5 add up to 10 under Charity, so her row is 10 + 10 = 20. Member
    // cells without a payment are blank, while totals print 0.00. The grand total adds up both
    // ways: 20 + 7 by region and 10 + 7 + 10 by head, each 27.
    EXPECT_EQ(outline(doc), lines({
                                "band: Region: North (N)   -   1 member", "1|Anna (1)|10.00||10.00|20.00",
                                "|Total of North (N)|10.00|0.00|10.00|20.00",
                                "--break--", "band: Region: South (S)   -   1 member", "1|Ben (2)||7.00||7.00",
                                "|Total of South (S)|0.00|7.00|0.00|7.00",
                                "|Grand Total - All Regions|10.00|7.00|10.00|27.00",
                                "text: A blank amount means dues are yet to be collected.",
                            }));
    const QList<RowBlock> rows = rowsOf(collectBody(doc));
    EXPECT_EQ(rows[1].cells[0].align(), A::Center); // rows[0] is the band
    EXPECT_EQ(rows[1].cells[1].align(), A::Left);
    EXPECT_EQ(rows[1].cells[2].align(), A::Right);
    // The last row is the grand total, with cell 5 as its Total column: number, member, three
    // heads, total. rows[2] is North's own total, in the paler shade.
    EXPECT_EQ(rows.last().background, palette::teal);
    EXPECT_EQ(rows.last().cells[5].align(), A::Right);
    EXPECT_EQ(rows[2].background, palette::paleTeal);
    EXPECT_TRUE(rows[2].cells[1].bold());
}

TEST_F(ComprehensiveDuesTest, FourHeadsGoLandscapeWithTheWideMemberColumn)
{
    // Three heads fit on a portrait page with margins of 32 and a member weight of 5. The fourth
    // switches to landscape, where the margins shrink to 24 and the weight rises to 6.
    const ReportDocument doc = *report::comprehensiveDues(db, {d, c, a, b}, QString("S"), settings, today);
    EXPECT_EQ(doc.format, PageFormat::A4Landscape);
    EXPECT_EQ(doc.margins, Margins::all(24));
    EXPECT_EQ(tableHeaderOf(doc).cells[1].weight, 6);
    EXPECT_EQ(titleOf(doc), "Comprehensive Dues Report - South (S)");
    // Dues has no payments but keeps its column, blank for Ben and 0.00 in the total.
    EXPECT_EQ(outline(doc), lines({"1|Ben (2)||7.00|||7.00", "|Total|0.00|7.00|0.00|0.00|7.00",
                                         "text: A blank amount means dues are yet to be collected."}));
}

// Takes the parameter through WithParamInterface, because TestWithParam would bring in a second
// Test base beside the fixture's own.
class ComprehensiveDuesRefusal : public ComprehensiveDuesTest, public ::testing::WithParamInterface<int> {};

TEST_P(ComprehensiveDuesRefusal, ProducesNothing)
{
    // The lists are built here because the ids exist only after SetUp has run; the test parameter
    // is therefore an index into them.
    const QList<QStringList> cases{
        {a},                              // one head
        {a, b, c, d, a + "x", b + "x", c + "x"}, // seven
        {a, "missing", "gone"},           // one that exists
        {a, a},                           // the same head twice
    };
    EXPECT_FALSE(report::comprehensiveDues(db, cases[GetParam()], std::nullopt, settings, today));
}

// The end of Range is exclusive, giving 0 to 3, one index per list above. A list added there is
// not run until this end is raised.
INSTANTIATE_TEST_SUITE_P(HeadLists, ComprehensiveDuesRefusal, ::testing::Range(0, 4));

// ---- The generators

TEST_F(AdvancedReportsTest, GeneratorsDeliverNamedPdfsAndStopQuietly)
{
    CapturingSink sink;
    FixedClock clock(today);
    // The generators take a Database and not the AppDatabase that the fixture's reports use, so
    // this test fills a separate one held in memory.
    Database books(std::make_unique<AppDatabase>(QString::fromLatin1(AppDatabase::memoryPath)));
    // runSync hands the lambda's result back, which carries the two head ids out to the calls
    // below.
    const auto [dues, other] = books.runSync([](AppDatabase& d) {
        d.regions().insert(RegionsCompanion::insert("r", "North", "N"));
        d.donors().insert(DonorsCompanion::insert("d1", 1, "Anna", {}, {}, {}, {}, OptText{QString("N")}));
        d.accountHeads().insert(AccountHeadsCompanion::insert("h1", "Dues", "Income"));
        d.accountHeads().insert(AccountHeadsCompanion::insert("h2", "Feast", "Income"));
        d.transactions().insert(TransactionsCompanion::insert("t1", "h1", 12.5, "2025-06-01", "1", OptText{QString("d1")}));
        return std::pair<QString, QString>("h1", "h2");
    });
    const ReportOutput out{sink, clock};

    // Each task is waited for before the next one starts, so the order in the sink is the order of
    // the calls.
    waitForTask(generateReport(ReportRegistry::get("dues-comprehensive"), books, {.regionCode = "N", .headIds = {dues, other}}, settings, out));
    waitForTask(generateReport(ReportRegistry::get("dues"), books, {.headId = dues}, settings, out));
    waitForTask(generateReport(ReportRegistry::get("parent-summary-alpha"), books, {}, settings, out));
    waitForTask(generateReport(ReportRegistry::get("members-list"), books, {}, settings, out));
    // Quiet stops: nothing reaches the sink.
    waitForTask(generateReport(ReportRegistry::get("dues-comprehensive"), books, {.headIds = {dues}}, settings, out));
    // The head is unknown here and the region in the next call, while the call before had one head
    // where the report needs at least two. None of these raises an error to the caller.
    waitForTask(generateReport(ReportRegistry::get("dues"), books, {.headId = "missing"}, settings, out));
    waitForTask(generateReport(ReportRegistry::get("members-list"), books, {.regionCode = "NOPE"}, settings, out));

    // Four of the seven calls deliver, and the indexes below depend on that count.
    ASSERT_EQ(sink.reports.size(), 4);
    // The name is built from the report, the region code or "All", and the clock's date as year,
    // month and day. The parent summary carries its sort order instead of a region.
    EXPECT_EQ(sink.reports[0].baseName(), "DuesComprehensive_N_20260105");
    EXPECT_EQ(sink.reports[1].baseName(), "Dues_All_20260105");
    EXPECT_EQ(sink.reports[2].baseName(), "ParentSummary_Alpha_20260105");
    EXPECT_EQ(sink.reports[3].baseName(), "MembersList_All_20260105");
    // Reads the text back out of the PDF bytes, so this also covers the drawing, which the outline
    // checks above do not reach.
    const PdfText comprehensive = PdfText::read(sink.reports[0].bytes());
    ASSERT_EQ(comprehensive.pageCount, 1);
    EXPECT_TRUE(comprehensive.pageContains(0, "Comprehensive Dues Report - North (N)"));
    EXPECT_TRUE(comprehensive.pageContains(0, "Anna (1)"));
    EXPECT_TRUE(comprehensive.pageContains(0, "12.50"));
    // No call above generates the summary in sequence order, so its file name is checked directly.
    EXPECT_EQ(report::parentSummaryBaseName(false, today), "ParentSummary_Seq_20260105");
}

} // namespace
