/*
 * Checks the donor statement, the region reports and the path from a registered report to a
 * delivered PDF. The DonorRegionTest cases write donors, regions and vouchers, build a document
 * and compare its header texts and body rows; one of them renders the statement to look at page
 * size, fonts and text. The statement and the region ledger return a result that can be empty, so
 * a test checks it before use or relies on the donor it has just added. The last test leaves the
 * fixture aside and runs generateReport on its own in-memory database, with a fixed clock and a
 * sink that keeps what it is given.
 */
#include "database/database.h"
#include "fonts/app_fonts.h"
#include "pdf/report_fonts.h"
#include "pdf/report_renderer.h"
#include "pdf_text.h"
#include "report_fixture.h"
#include "reports/pdf_helper.h"
#include "reports/donor_region_reports.h"
#include "reports/report_registry.h"
#include "seams/clock.h"

#include <QCoroTask>

using namespace report;

namespace {

class DonorRegionTest : public ReportFixture {};

TEST_F(DonorRegionTest, DonorStatementCoversAllPeriodsWithItsOwnHeader)
{
    const QString gift = head("Gift", "Income");
    const QString mary = donor(42, "Mary");
    voucher(gift, 10, "2019-01-01", "old", mary, "Long ago");
    voucher(gift, 5, "2025-05-01", "new", mary);
    // No head "gone" exists. The voucher still takes part in the statement, with "Unknown" as its
    // head and its amount in the total.
    voucher("gone", 1, "2025-06-01", "lost", mary);

    const auto doc = report::donorStatement(db, 42, settings, today);
    ASSERT_TRUE(doc);
    const QStringList header = textsOf(doc->header(0));
    EXPECT_EQ(header.first(), "Donor Statement of Mary (42)");
    EXPECT_FALSE(header.contains(settings.orgName));
    // Held in a local because title below is a reference into it; taking front() of a temporary
    // list would leave that reference dangling.
    const BlockList header0 = doc->header(0);
    const TextBlock& title = std::get<TextBlock>(header0.front());
    EXPECT_EQ(title.paragraph.style.face, FontFace::Standard);
    EXPECT_TRUE(title.paragraph.style.bold);

    const QList<RowBlock> rows = rowsOf(collectBody(*doc));
    // One row of column headings, three vouchers by date and the total, hence rows[1] for the
    // first voucher. The total is 10 + 5 + 1 = 16.00.
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[1].texts(), QStringList({"01/01/2019", "old", "Gift", "Long ago", "10.00"}));
    // A missing description stays empty here, where the cash book prints "(No description)".
    EXPECT_EQ(rows[2].texts()[3], "");
    EXPECT_EQ(rows[3].texts()[2], "Unknown");
    EXPECT_EQ(rows[4].texts(), QStringList({"", "", "", "Total", "16.00"}));
    EXPECT_FALSE(report::donorStatement(db, 7, settings, today)); // unknown code: quiet stop
}

// The header's standard font is the program's own, embedded like the report
// fonts: exact A4 pages, subset fonts, and a Malayalam name that copies out whole.
TEST_F(DonorRegionTest, DonorStatementIsWrittenWithEmbeddedFontsOnA4)
{
    // Needed before rendering: the assertions on embedded fonts depend on the report fonts being
    // loaded.
    AppFonts::loadReportFonts();
    const QString name = QString::fromUtf8("തോമസ് വർഗീസ്");
    const QString family = QString::fromUtf8("പള്ളി");
    voucher(head("Gift", "Income"), 10, "2025-05-01", "V1", donor(7, name, family), "Feast");

    const QByteArray bytes = ReportRenderer::renderToBytes(*report::donorStatement(db, 7, settings, today));
    const PdfText pdf = PdfText::read(bytes);
    ASSERT_EQ(pdf.pageCount, 1);
    // A4 in points: 210 mm / 25.4 * 72 = 595.28 and 297 mm / 25.4 * 72 = 841.89.
    EXPECT_NEAR(pdf.pageSizes[0].width(), 595.28, 0.01);
    EXPECT_NEAR(pdf.pageSizes[0].height(), 841.89, 0.01);
    QStringList names;
    for (const poppler::FontInfo& f : poppler::fonts(bytes)) {
        EXPECT_TRUE(f.embedded && f.subset) << f.name.toStdString();
        // A subset font's name carries a tag before a plus sign, as in ABCDEF+LiberationSans-Bold;
        // section() keeps what follows the plus.
        names << f.name.section(u'+', 1);
    }
    EXPECT_TRUE(names.contains("LiberationSans-Bold")) << names.join(' ').toStdString();
    EXPECT_TRUE(names.contains("LiberationSans-Regular")) << names.join(' ').toStdString();
    const QString title = QStringLiteral("Donor Statement of %1 %2 (7)").arg(name, family);
    EXPECT_TRUE(PdfText::squeezed(poppler::text(bytes)).contains(PdfText::squeezed(title))) << poppler::text(bytes).toStdString();
    EXPECT_TRUE(pdf.pageContains(0, title));
}

TEST_F(DonorRegionTest, DonorLabelWithAbsentAndEmptyFamilyName)
{
    donor(1, "Ann", std::nullopt);
    // An empty family name is not the same as an absent one: it still brings its separating space,
    // so this title has two spaces before "(2)".
    donor(2, "Ben", QString(""));
    donor(3, "Cy", QString("Roy"));
    // Dereferences the statement unchecked, so it may be called only with the codes added above.
    auto title = [&](qint64 code) { return textsOf(report::donorStatement(db, code, settings, today)->header(0)).first(); };
    EXPECT_EQ(title(1), "Donor Statement of Ann (1)");
    EXPECT_EQ(title(2), "Donor Statement of Ben  (2)");
    EXPECT_EQ(title(3), "Donor Statement of Cy Roy (3)");
    // Without vouchers: headings and a total of 0.
    EXPECT_EQ(rowsOf(collectBody(*report::donorStatement(db, 1, settings, today))).last().texts().last(), "0.00");
}

TEST_F(DonorRegionTest, RegionSummarySkipsZeroTotalsKeepsShadingAndCountsUnknownCodesInTheGrandTotal)
{
    const QString gift = head("Gift", "Income");
    region("Alpha", "A");
    region("Beta", "B");
    region("Gamma", "C");
    voucher(gift, 10, "2025-05-01", "1", donor(1, "a", {}, QString("A")));
    voucher(gift, 20, "2025-05-01", "2", donor(3, "c", {}, QString("C")));
    voucher(gift, 7, "2025-05-01", "3", donor(4, "x", {}, QString("ZZ")));   // no such region
    voucher(gift, 100, "2025-05-01", "4", donor(5, "n", {}, std::nullopt)); // no region code
    voucher(gift, 500, "2024-05-01", "5", donor(6, "b", {}, QString("B"))); // outside the period

    const QList<RowBlock> rows = rowsOf(collectBody(report::regionSummary(db, settings, today)));
    // Alpha, Gamma and the grand total. Beta's only voucher lies outside the period, which leaves
    // it a total of zero and no row.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].texts(), QStringList({"Alpha (A)", "10.00"}));
    EXPECT_EQ(rows[1].texts(), QStringList({"Gamma (C)", "20.00"}));
    EXPECT_EQ(rows[0].background, palette::zebra);
    EXPECT_EQ(rows[1].background, palette::zebra); // Beta, index 1, was skipped
    // 10 + 20 + 7: the donor with the unknown code ZZ counts although no row shows it, while the
    // 100 of the donor without a region code does not.
    EXPECT_EQ(rows[2].texts(), QStringList({"Grand Total", "37.00"}));
}

TEST_F(DonorRegionTest, RegionAccountSummaryLabelsTheFirstRowAndDropsDeletedHeads)
{
    const QString gift = head("Gift", "Income");
    const QString dues = head("Dues", "Income");
    region("North", "N");
    const QString d = donor(1, "a", {}, QString("N"));
    voucher(gift, 10, "2025-05-01", "1", d);
    voucher("gone", 99, "2025-05-01", "2", d);
    voucher(dues, 5, "2025-05-02", "3", d);
    // Unlike in the region summary, an unknown region code adds nothing to the grand total here,
    // which stays at 15.00.
    voucher(gift, 1, "2025-05-03", "4", donor(2, "z", {}, QString("ZZ")));

    const QList<RowBlock> rows = rowsOf(collectBody(report::regionAccountSummary(db, settings, today)));
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].texts(), QStringList({"North (N)", "Gift", "10.00"}));
    // The region's label stands on its first row only; the rows after it leave the cell empty.
    EXPECT_EQ(rows[1].texts(), QStringList({"", "Dues", "5.00"}));
    EXPECT_EQ(rows[1].background, palette::zebra); // index 2: the deleted head still counts
    // 10 + 5: the 99 on the deleted head is missing from the total as well as from the rows,
    // though it still takes up a place in the shading.
    EXPECT_EQ(rows[2].texts(), QStringList({"Total of North (N)", "15.00"}));
    EXPECT_EQ(rows[3].texts(), QStringList({"Grand Total", "15.00"}));
}

TEST_F(DonorRegionTest, RegionHeadLedgerTakesTheRegionsDonorsOnly)
{
    const QString gift = head("Gift", "Income");
    region("North", "N");
    region("South", "S");
    voucher(gift, 10, "2025-05-01", "1", donor(1, "Ann", {}, QString("N")), "Pledge");
    voucher(gift, 20, "2025-05-01", "2", donor(2, "Bob", {}, QString("S")));
    // A voucher without a donor belongs to no region, so it is left out just like the one from the
    // other region.
    voucher(gift, 30, "2025-05-01", "3");

    const auto doc = report::regionHeadLedger(db, gift, "N", settings, today);
    ASSERT_TRUE(doc);
    EXPECT_TRUE(textsOf(doc->header(0)).contains("Gift – North (N)"));
    const QList<RowBlock> rows = rowsOf(collectBody(*doc));
    ASSERT_EQ(rows.size(), 2);
    // The description cell joins the voucher's remark and the donor's label.
    EXPECT_EQ(rows[0].texts(), QStringList({"1", "Pledge Ann (1)", "10.00"}));
    EXPECT_EQ(rows[1].texts(), QStringList({"Total Gift – North (N)", "10.00"}));
    // A region code or a head id that does not exist gives an empty result rather than a ledger
    // without rows.
    EXPECT_FALSE(report::regionHeadLedger(db, gift, "X", settings, today));
    EXPECT_FALSE(report::regionHeadLedger(db, "nope", "N", settings, today));
}

// The whole road: one database job reads and renders, the sink gets the PDF.
TEST(ReportGenerationTest, CashBookReachesTheSinkAsAPdfWithTheHeaderOnEveryPage)
{
    Database db(std::make_unique<AppDatabase>(QString::fromLatin1(AppDatabase::memoryPath)));
    // This date sets only the reporting period. The file name and the print date come from the
    // clock below, which is why they read January 2026.
    const GlobalSettings settings = GlobalSettings::defaultSettings(QDate(2025, 6, 1));
    db.runSync([](AppDatabase& d) {
        d.accountHeads().insert(AccountHeadsCompanion::insert("h", "Gift", "Income"));
        for (int i = 0; i < 120; ++i)
            d.transactions().insert(TransactionsCompanion::insert(QString::number(i), "h", 10, "2025-05-01",
                                                                  QStringLiteral("V%1").arg(i)));
    });
    CapturingSink sink;
    FixedClock clock(QDate(2026, 1, 5));
    // waitFor() blocks until the coroutine has finished, so the sink can be examined on the next
    // line.
    QCoro::waitFor(generateReport(ReportRegistry::get("cashbook-date"), db, {}, settings, ReportOutput{sink, clock}));
    ASSERT_EQ(sink.reports.size(), 1);
    EXPECT_EQ(sink.reports[0].fileName(), "CashBook_DateOrder_20260105.pdf");
    const PdfText pdf = PdfText::read(sink.reports[0].bytes());
    // Three pages are needed for the check on page 1 further down: the running total reaches 120 *
    // 10 = 1,200.00 at the last voucher, so in a report of two pages that figure would rightly
    // stand on page 1.
    ASSERT_GE(pdf.pageCount, 3);
    EXPECT_GT(pdf.pageSizes[0].width(), pdf.pageSizes[0].height());
    for (int p = 0; p < pdf.pageCount; ++p) {
        EXPECT_TRUE(pdf.pageContains(p, "Cash Book")) << p;
        EXPECT_TRUE(pdf.pageContains(p, "Print Date: 05-Jan-2026")) << p;
        EXPECT_TRUE(pdf.pageContains(p, "Total Expense")) << p;
    }
    EXPECT_TRUE(pdf.pageContains(0, "Gift (No description)"));
    EXPECT_TRUE(pdf.pageContains(0, "1,200.00"));  // the summary box's figures,
    EXPECT_FALSE(pdf.pageContains(1, "1,200.00")); // on the first page only

    QCoro::waitFor(generateReport(ReportRegistry::get("donor-statement"), db, {.donorCode = 5}, settings, ReportOutput{sink, clock}));
    // The count is still 1 from the cash book, as the same sink is used for both reports.
    EXPECT_EQ(sink.reports.size(), 1); // unknown donor: nothing delivered
}

} // namespace
