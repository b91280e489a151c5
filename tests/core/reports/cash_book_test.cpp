/*
 * Checks the cash book reports, by date and by manual ledger reference, against small sets of
 * vouchers. A test writes its heads and vouchers first, then asks for the ReportDocument and takes
 * it apart: collectBody gives the body as blocks, doc.header(page) the top of a given page. From
 * the body, bands() draws the group headings and voucherRows() the voucher lines, so cells can be
 * compared by index. One test goes on to render the PDF and measures its words, since clipping,
 * wrapping and shrinking of text do not show in the blocks.
 */
#include "fonts/app_fonts.h"
#include "pdf/report_fonts.h"
#include "pdf/report_renderer.h"
#include "pdf_text.h"
#include "report_fixture.h"
#include "reports/pdf_helper.h"
#include "reports/cash_book_reports.h"

using namespace report;

namespace {

// Both helpers keep the order of the body, so an index into their result is a position in the
// report's own sorting.
class CashBookTest : public ReportFixture {
protected:
    // Voucher rows only (eleven cells), in order.
    static QList<RowBlock> voucherRows(const BlockList& body)
    {
        // Total rows come out of rowsOf() too, but with six cells, because their label takes the
        // place of six columns. The cell count is what tells them apart, so a change in the number
        // of columns must be made here as well.
        QList<RowBlock> rows;
        for (const RowBlock& r : rowsOf(body))
            if (r.cells.size() == 11)
                rows << r;
        return rows;
    }
    static QStringList bands(const BlockList& body)
    {
        QStringList list;
        // A group heading is a BoxBlock in the body; its first text is the label. texts().first()
        // needs a box with at least one text.
        for (const Block& b : body)
            if (const auto* box = std::get_if<BoxBlock>(&b))
                list << box->content.texts().first();
        return list;
    }
};

TEST_F(CashBookTest, DateOrderRunsTotalsAcrossDaysAndSortsIncomeFirstBySequence)
{
    const QString gift = head("Gift", "Income", 5);
    const QString dues = head("Dues", "Income", 2);
    const QString power = head("Power", "Expense", 1);
    // Entered as E1, G1, D1 but expected as D1, G1, E1: income comes before expense, then the
    // head's sequence decides, 2 before 5. The expense head's sequence of 1 does not lift it above
    // the income heads.
    voucher(power, 30, "2025-05-01", "E1", {}, {}, 7);
    voucher(gift, 100, "2025-05-01", "G1");
    voucher(dues, 10, "2025-05-01", "D1");
    voucher(gift, 50, "2025-05-02", "G2");
    voucher("gone", 5, "2025-05-02", "X1"); // head deleted: income, "Unknown", sorts as expense 999
    voucher(power, 200, "2025-05-02", "E2");

    const BlockList body = collectBody(report::cashBookDateOrder(db, settings, today));
    EXPECT_EQ(bands(body), QStringList({"Date: 01/05/2025", "Date: 02/05/2025"}));
    const QList<RowBlock> rows = voucherRows(body);
    // An ASSERT, not an EXPECT: the lines below index rows up to 5 and must not run on a shorter
    // list.
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[0].texts(), QStringList({"1", "", "Income", "D1", "Dues", "(No description)", "10.00", "", "10.00", "0.00", "10.00"}));
    EXPECT_EQ(rows[1].texts()[3], "G1");
    EXPECT_EQ(rows[2].texts(), QStringList({"3", "7", "Expense", "E1", "Power", "(No description)", "", "30.00", "110.00", "30.00", "80.00"}));
    // The second day continues the running totals.
    EXPECT_EQ(rows[3].texts()[3], "G2");
    // 110.00 carried over from the first day plus G2's 50.00.
    EXPECT_EQ(rows[3].texts()[8], "160.00");
    EXPECT_EQ(rows[4].texts()[3], "E2");
    // Income so far 160.00 less expense 30.00 + 200.00 = 230.00 gives -70.00; X1 then brings it to
    // -65.00.
    EXPECT_EQ(rows[4].texts()[10], "-70.00");
    EXPECT_EQ(rows[5].texts().mid(2, 3), QStringList({"Income", "X1", "Unknown"}));
    EXPECT_EQ(rows[5].texts()[8], "165.00");

    // Lines 1, 3, 5… of each day are shaded, whatever the day before ended on.
    for (int r : {0, 2, 3, 5})
        EXPECT_EQ(rows[r].background, palette::zebra) << r;
    for (int r : {1, 4})
        EXPECT_EQ(rows[r].background, palette::white) << r;
    // Colours by type and balance sign.
    EXPECT_EQ(rows[0].cells[2].color(), palette::incomeGreen);
    EXPECT_EQ(rows[2].cells[2].color(), palette::expenseRed);
    EXPECT_EQ(rows[2].cells[7].color(), palette::expenseRed);
    EXPECT_EQ(rows[4].cells[10].color(), palette::expenseRed);
    EXPECT_EQ(rows[0].cells[10].color(), palette::incomeGreen);
    EXPECT_EQ(rows[0].cells[4].color(), palette::ink);
    EXPECT_EQ(rows[0].cells[0].align(), Align::Center);
    EXPECT_EQ(rows[0].cells[3].align(), Align::Left);
    EXPECT_EQ(rows[0].cells[6].align(), Align::Right);

    // Group totals: the day's figures, then the running ones.
    const QList<RowBlock> all = rowsOf(body);
    const auto dayTotal = std::find_if(all.begin(), all.end(), [](const RowBlock& r) { return r.cells.first().text() == "Total of 02/05/2025"; });
    ASSERT_NE(dayTotal, all.end());
    // The day's own income is 50 + 5 = 55.00 and its expense 200.00; the last three figures equal
    // those of the day's last voucher row.
    EXPECT_EQ(dayTotal->texts(), QStringList({"Total of 02/05/2025", "55.00", "200.00", "165.00", "230.00", "-65.00"}));
    // The label spans the first six columns; the figures sit under the amount columns.
    int labelWeight = 0;
    for (int c = 0; c < 6; ++c)
        labelWeight += rows[0].cells[c].weight;
    EXPECT_EQ(dayTotal->cells.first().weight, labelWeight);
    // Cell c of the total row stands under column 5 + c of a voucher row: 1 under 6 (income) up to
    // 5 under 10 (balance). Equal weights are what keep them aligned.
    for (int c = 1; c < 6; ++c)
        EXPECT_EQ(dayTotal->cells[c].weight, rows[0].cells[5 + c].weight) << c;
}

TEST_F(CashBookTest, SummaryBoxOnTheFirstPageOnlyAndBalanceZeroIsGreen)
{
    const QString gift = head("Gift", "Income");
    const QString power = head("Power", "Expense");
    voucher(gift, 40, "2025-05-01");
    voucher(power, 40, "2025-05-01");
    // header() takes a page index from 0, so header(1) stands for the pages after the first.
    const ReportDocument doc = report::cashBookDateOrder(db, settings, today);
    EXPECT_EQ(doc.format, PageFormat::A4Landscape);
    const QStringList first = textsOf(doc.header(0));
    const QStringList later = textsOf(doc.header(1));
    EXPECT_TRUE(first.contains("Balance") && first.contains("Income") && first.contains("40.00"));
    EXPECT_TRUE(later.contains("Total Income")); // the column headings stay
    EXPECT_FALSE(later.contains("40.00"));
    EXPECT_EQ(voucherRows(collectBody(doc))[1].cells[10].color(), palette::incomeGreen); // balance 0
}

TEST_F(CashBookTest, ManualOrderGroupsByLedgerPageAndLeavesOutUnreferencedVouchers)
{
    const QString gift = head("Gift", "Income");
    voucher(gift, 1, "2025-05-03", "a", {}, {}, 250);
    voucher(gift, 2, "2025-05-01", "b", {}, {}, 101);
    voucher(gift, 4, "2025-05-02", "c", {}, {}, 99);
    voucher(gift, 8, "2025-05-04", "d", {}, {}, 102);
    voucher(gift, 1000, "2025-05-04", "none");

    const ReportDocument doc = report::cashBookManualOrder(db, settings, today);
    const BlockList body = collectBody(doc);
    EXPECT_EQ(bands(body), QStringList({"Page: 0", "Page: 1", "Page: 2"}));
    const QList<RowBlock> rows = voucherRows(body);
    ASSERT_EQ(rows.size(), 4);
    QStringList lines, numbers;
    for (const RowBlock& r : rows) {
        lines << r.texts()[0];
        numbers << r.texts()[3];
    }
    EXPECT_EQ(lines, QStringList({"99", "1", "2", "50"}));
    EXPECT_EQ(numbers, QStringList({"c", "b", "d", "a"}));
    EXPECT_EQ(rows[0].texts()[2], "02/05/2025");
    // Shading here goes by the ledger line, and even lines are the shaded ones, the reverse of the
    // date order report.
    EXPECT_EQ(rows[1].background, palette::white); // line 1
    EXPECT_EQ(rows[2].background, palette::zebra); // line 2
    EXPECT_TRUE(textsOf(body).contains("Total of Page 2"));
    const QStringList box = textsOf(doc.header(0));
    // 1 + 2 + 4 + 8; the voucher of 1000 has no reference and must stay out of the summary as well
    // as the rows.
    EXPECT_TRUE(box.contains("15.00"));
    EXPECT_FALSE(box.contains("1,015.00"));
}

// Figures of thousands of crores, signed, stay whole in the amount columns
// (in body rows and bold total rows), drawn at no less than 7.5 pt.
TEST_F(CashBookTest, AmountColumnsHoldThirteenDigitFigures)
{
    AppFonts::loadReportFonts();
    voucher(head("Power", "Expense"), 99999999999.99, "2025-05-01", "E1");
    voucher(head("Gift", "Income"), 99999999999.99, "2025-05-02", "G1");
    const QByteArray pdf = ReportRenderer::renderToBytes(report::cashBookDateOrder(db, settings, today));

    const QList<poppler::Word> words = poppler::words(pdf);
    const auto nine = std::find_if(words.begin(), words.end(), [](const poppler::Word& w) { return w.text == u"E1"; });
    ASSERT_NE(nine, words.end());
    // The height of the voucher number E1 serves as the measure of 9 pt text; other words are
    // scaled against it, with 0.05 pt allowed for rounding.
    const qreal ninePoint = nine->yMax - nine->yMin;
    int whole = 0;
    for (const poppler::Word& w : words) {
        // The filter matches only the tail of a figure, so one that lost its leading digits still
        // gets in and fails the full comparison below.
        if (!w.text.contains(u"99,999.99"))
            continue;
        EXPECT_TRUE(w.text == u"99,99,99,99,999.99" || w.text == u"-99,99,99,99,999.99") << w.text.toStdString();
        EXPECT_GE((w.yMax - w.yMin) / ninePoint * 9, 7.5 - 0.05) << w.text.toStdString();
        ++whole;
    }
    // Each voucher row and each day total holds three such figures, 12 in the body. The minimum
    // catches figures broken so badly that the filter passes them over.
    EXPECT_GE(whole, 8); // the voucher rows' and the day totals' figures
}

TEST_F(CashBookTest, EmptyPeriodStillHasTheSummaryBox)
{
    const ReportDocument doc = report::cashBookDateOrder(db, settings, today);
    EXPECT_TRUE(collectBody(doc).empty());
    EXPECT_EQ(textsOf(doc.header(0)).count("0.00"), 3);
}

} // namespace
