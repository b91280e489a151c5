/*
 * Follows receipts from a stored voucher to a counted PDF, and covers the register and the giving
 * statements built on the same vouchers. The slip and register tests call the report functions
 * directly on the fixture's database and compare fields or block texts, rendering a PDF where
 * layout matters. The printing tests go through generateReport with a Database, a sink and a fixed
 * clock, because counting copies depends on how the sink hands a file over. They run once with
 * books in memory and once with books in a file. The statement tests check ordering on hand-made
 * vouchers and totals on the sample data.
 */
#include "database/database.h"
#include "database/head_natures.h"
#include "database/receipt_log.h"
#include "fonts/app_fonts.h"
#include "pdf/report_renderer.h"
#include "pdf_text.h"
#include "report_fixture.h"
#include "reports/receipt_reports.h"
#include "reports/report_registry.h"
#include "sample_data/sample_data.h"
#include "seams/clock.h"
#include "test_context.h"

#include <QCoroTask>
#include <QRegularExpression>

using namespace report;

namespace {

// Adds a way to set remarks on a stored voucher. The update goes straight to the table, so it must
// run before the slip is built; a VoucherSlip already read keeps its old text.
class ReceiptsTest : public ReportFixture {
protected:
    ReceiptsTest() { settings.orgName = "St. Mary's Parish"; }
    void remark(const QString& voucherId, const QString& text)
    {
        db.rawStatement("UPDATE transactions SET remarks = ? WHERE id = ?", {text, voucherId});
    }
};

// Who paid is the donor; without one the line is left to be filled in by hand.
TEST_F(ReceiptsTest, SlipNamesTheDonorOrLeavesThePayerBlank)
{
    const QString gift = head("Donation", "Income");
    const QString anna = donor(7, "Anna", QString("Kurian"));
    const QString gone = donor(8, "Ben");
    // The third case needs the donor to exist while its voucher is saved, so Ben is removed only
    // after the loop below. His voucher must then read like one without a donor, not fail.
    const QList<std::pair<std::optional<QString>, QString>> cases{
        {anna, "Anna Kurian (7)"}, {std::nullopt, ""}, {gone, ""}}; // with donor, none, deleted donor
    QStringList ids;
    for (const auto& c : cases)
        ids << voucher(gift, 125800.5, "2025-06-01", "1001", c.first, QString("First fruits"));
    remark(ids[0], "By cheque 4471");
    db.donors().remove(Query{"id = ?", {gone}, {}});

    for (qsizetype i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const std::optional<VoucherSlip> r = receiptSlip(db, ids[i], settings);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->number, "1001");
        EXPECT_EQ(r->date, "01/06/2025");
        EXPECT_EQ(r->party, cases[i].second);
        EXPECT_EQ(r->towards, "Donation");
        // Digits are grouped the Indian way, the last three together and then in twos: 125800.5
        // becomes 1,25,800.50, and 1,25,000 is read as one lakh twenty-five thousand.
        EXPECT_EQ(r->amountFigures, "₹1,25,800.50");
        EXPECT_EQ(r->amountWords, "Rupees One Lakh Twenty-Five Thousand Eight Hundred and Fifty Paise Only");
        EXPECT_EQ(r->remarks, i == 0 ? "By cheque 4471" : "");
        EXPECT_FALSE(r->duplicate);
    }
    EXPECT_FALSE(receiptSlip(db, "no such voucher", settings));
}

// A batch formats each date and amount once: every slip still shows its own.
TEST_F(ReceiptsTest, BatchSlipsEachShowTheirOwnDateAndAmount)
{
    // The values overlap on purpose: 1 and 2 share a date but not an amount, 1 and 3 share an
    // amount but not a date. A formatted text reused under the wrong key would show up in one of
    // these lines.
    const QString gift = head("Donation", "Income");
    voucher(gift, 500, "2025-06-01", "1");
    voucher(gift, 1250.5, "2025-06-01", "2");
    voucher(gift, 500, "2025-07-15", "3");
    QStringList shown;
    for (const VoucherSlip& r : periodReceipts(db, settings))
        shown << QStringList{r.number, r.date, r.amountFigures, r.amountWords}.join(" | ");
    EXPECT_EQ(shown, (QStringList{"1 | 01/06/2025 | ₹500.00 | Rupees Five Hundred Only",
                                  "2 | 01/06/2025 | ₹1,250.50 | Rupees One Thousand Two Hundred Fifty and Fifty Paise Only",
                                  "3 | 15/07/2025 | ₹500.00 | Rupees Five Hundred Only"}));
}

// A receipt is for money received: not for payments, opening balances or nothing received.
TEST_F(ReceiptsTest, OnlyMoneyReceivedHasAReceipt)
{
    const QString gift = head("Donation", "Income");
    const QString rent = head("Rent", "Expense");
    const QString opening = head("Opening Balance - Bank", "Income");  // by its name, until a nature is chosen
    const QString corpus = head("Corpus Fund", "Income");
    HeadNatures::put(db, corpus, HeadNature::OpeningBalance);            // chosen
    const QString renamed = head("Opening Balance Refund", "Income");
    HeadNatures::put(db, renamed, HeadNature::RevenueReceipt);           // chosen otherwise
    const QString misfiled = head("Opening Balance - Cash", "Income");
    HeadNatures::put(db, misfiled, HeadNature::CapitalPayment);          // fits no income head: the default holds
    // One row per reason for giving or refusing a receipt. The last two use the ordinary income
    // head, so there it is the amount alone that decides.
    struct Case {
        const char* what;
        QString headId;
        double amount;
        bool receipt;
    };
    const QList<Case> cases{{"income", gift, 240, true},
                            {"expense", rent, 240, false},
                            {"opening balance by name", opening, 5000, false},
                            {"opening balance by nature", corpus, 5000, false},
                            {"a receipt by nature", renamed, 5000, true},
                            {"a nature that does not fit", misfiled, 5000, false},
                            {"nothing received", gift, 0, false},
                            {"a refund", gift, -50, false}};
    QStringList expectedInPeriod;
    for (const Case& c : cases) {
        // All vouchers share the date and number, so neither of these separates the two that get
        // receipts. The period list is expected to hold them in the order they were created here.
        const QString id = voucher(c.headId, c.amount, "2025-06-01", "7");
        SCOPED_TRACE(c.what);
        EXPECT_EQ(receiptSlip(db, id, settings).has_value(), c.receipt);
        const AccountHead h = db.accountHeads().selectOne(Query{"id = ?", {c.headId}, {}}).value();
        // The rule is asked three ways: for one voucher, through slipKindOf with the head's
        // nature, and for the whole period below. A change to one of them that the others do not
        // follow fails here.
        EXPECT_EQ(slipKindOf(h, HeadNatures::of(db, h), c.amount) == SlipKind::Receipt, c.receipt);
        if (c.receipt)
            expectedInPeriod << id;
    }
    QStringList inPeriod;
    for (const VoucherSlip& r : periodReceipts(db, settings))
        inPeriod << r.voucherId;
    EXPECT_EQ(inPeriod, expectedInPeriod);
}

TEST_F(ReceiptsTest, PageCarriesEveryFieldAndTheSettingsLines)
{
    settings.orgAddress = "Church Road, Kottayam 686001";
    settings.orgRegistration = "Reg. No. 112/1998";
    settings.signatureLabel = "Vicar";
    const QString id = voucher(head("Donation", "Income"), 500, "2025-06-01", "1001", donor(7, "Anna"), QString("Feast"));
    remark(id, "Cash");
    // Taken as a copy so that the second half can edit it. Clearing the remarks and setting
    // duplicate changes this slip alone, not the voucher or the print log.
    VoucherSlip r = *receiptSlip(db, id, settings);
    const PdfText single = PdfText::read(ReportRenderer::renderToBytes(receiptDocument({r}, settings, false)));
    ASSERT_EQ(single.pageCount, 1);
    EXPECT_NEAR(single.pageSizes[0].width(), 419.53, 0.01); // A5 portrait
    EXPECT_NEAR(single.pageSizes[0].height(), 595.28, 0.01);
    for (const QString text : {"St. Mary's Parish", "Church Road, Kottayam 686001", "Reg. No. 112/1998", "RECEIPT",
                               "Receipt No. 1001", "Date: 01/06/2025", "Received with thanks from", "Anna (7)", "towards",
                               "Donation", "₹500.00", "Rupees Five Hundred Only", "Remarks", "Cash", "Vicar"})
        EXPECT_TRUE(single.pageContains(0, text)) << text.toStdString();
    EXPECT_FALSE(single.pageContains(0, "DUPLICATE"));
    EXPECT_FALSE(single.pageContains(0, "Feast")); // the description says what for, not who from

    // Empty settings and remarks must drop their lines altogether, including the "Remarks" label,
    // so the labels are searched for and not just the values.
    settings.orgAddress.clear();
    settings.orgRegistration.clear();
    r.remarks.clear();
    r.duplicate = true;
    const PdfText again = PdfText::read(ReportRenderer::renderToBytes(receiptDocument({r}, settings, false)));
    EXPECT_FALSE(again.pageContains(0, "Reg. No."));
    EXPECT_FALSE(again.pageContains(0, "Remarks"));
    EXPECT_EQ(again.pages[0].count("DUPLICATE"), 2) << again.pages[0].toStdString(); // the stamp and beside the number
}

TEST_F(ReceiptsTest, MissingNumbersAreRangesBetweenTheLowestAndHighest)
{
    // Order does not matter: 1010, 1006, 1001 is read as 1001, 1006, 1010, which leaves 1002–1005
    // and 1007–1009. A gap of one number is written without a dash, and fewer than two distinct
    // numbers leave no gap at all.
    const QList<std::pair<QStringList, QStringList>> cases{
        {{"1001", "1002", "1003"}, {}},
        {{"1010", "1006", "1001"}, {"1002–1005", "1007–1009"}},
        {{"1001", "1003", "1003", "x7", "12/A"}, {"1002"}}, // duplicates and non-numbers ignored
        {{"5"}, {}},
        {{}, {}},
    };
    for (const auto& [numbers, gaps] : cases)
        EXPECT_EQ(missingNumbers(numbers), gaps) << numbers.join(',').toStdString();
}

// Sets up vouchers for both register layouts. Two heads draw on one run of numbers, so what is
// missing depends on whether the heads are looked at together or apart. The opening balance, the
// payment and last year's gift have numbers far from that run, and any of them slipping in would
// change the gaps as well as the total.
class ReceiptRegisterTest : public ReceiptsTest {
protected:
    ReceiptRegisterTest()
    {
        const QString donation = head("Donation", "Income");
        const QString kanikka = head("Kanikka", "Income");
        const QString opening = head("Opening Balance - Bank", "Income");
        const QString rent = head("Rent", "Expense");
        const QString anna = donor(7, "Anna");
        // One receipt book across the heads: 1001 to 1006, 1004 missing.
        for (const char* n : {"1001", "1003", "1006"})
            printedTwice = voucher(donation, 100, "2025-06-01", n, anna);
        for (const char* n : {"1002", "1005", "K-9"})
            voucher(kanikka, 50, "2025-06-02", n, std::nullopt, QString("Collection"));
        voucher(opening, 9000, "2025-04-01", "1"); // no receipt, no number in the series
        voucher(rent, 900, "2025-06-03", "2000");  // a payment
        voucher(donation, 100, "2024-06-01", "999", anna); // outside the period
        // The loop above overwrote printedTwice on each pass, so it now holds the voucher numbered
        // 1006. These two prints, at different times, are what its row shows as "Yes" and "2".
        ReceiptLog::recordPrints(db, {printedTwice}, QDateTime(QDate(2025, 6, 2), QTime(10, 0)));
        ReceiptLog::recordPrints(db, {printedTwice}, QDateTime(QDate(2025, 6, 3), QTime(10, 0)));
    }
    QList<QStringList> registerTexts(ReceiptSeries series)
    {
        // Flattens the register into lists of strings in printing order: a text block becomes a
        // list of one, a table row its cell texts, and other kinds of block are skipped. No
        // document gives an empty list.
        const std::optional<ReportDocument> doc = registerDocument(db, settings, series, today);
        if (!doc)
            return {};
        QList<QStringList> texts;
        for (const Block& b : collectBody(*doc)) {
            if (const auto* t = std::get_if<TextBlock>(&b))
                texts << QStringList{t->paragraph.text};
            if (const auto* r = std::get_if<RowBlock>(&b))
                texts << r->texts();
        }
        return texts;
    }
    QString printedTwice;
};

TEST_F(ReceiptRegisterTest, OneSeriesAcrossHeadsByDefault)
{
    // With both heads together the numbers are 1001, 1002, 1003, 1005 and 1006, so 1004 alone is
    // missing. The total is three gifts of 100 and three of 50.
    const QList<QStringList> expected{
        {"K-9", "02/06/2025", "Collection", "Kanikka", "50.00", "No", "0"}, // no number: first, and in no gap
        {"1001", "01/06/2025", "Anna (7)", "Donation", "100.00", "No", "0"},
        {"1002", "02/06/2025", "Collection", "Kanikka", "50.00", "No", "0"},
        {"1003", "01/06/2025", "Anna (7)", "Donation", "100.00", "No", "0"},
        {"1005", "02/06/2025", "Collection", "Kanikka", "50.00", "No", "0"},
        {"1006", "01/06/2025", "Anna (7)", "Donation", "100.00", "Yes", "2"},
        {"Missing numbers: 1004"},
        {"Total", "450.00", ""},
    };
    EXPECT_EQ(registerTexts(ReceiptSeries::One), expected);
}

TEST_F(ReceiptRegisterTest, ByHeadListsEachHeadsOwnGaps)
{
    // Taken apart, Donation has 1001, 1003 and 1006 and lacks 1002 and 1004–1005, though Kanikka
    // used 1002 and 1005. Kanikka has 1002 and 1005 and lacks 1003–1004. The rows of a head stay
    // together, its gaps follow them, and one total closes the register.
    const QList<QStringList> expected{
        {"1001", "01/06/2025", "Anna (7)", "Donation", "100.00", "No", "0"},
        {"1003", "01/06/2025", "Anna (7)", "Donation", "100.00", "No", "0"},
        {"1006", "01/06/2025", "Anna (7)", "Donation", "100.00", "Yes", "2"},
        {"Missing numbers: 1002; 1004–1005"},
        {"K-9", "02/06/2025", "Collection", "Kanikka", "50.00", "No", "0"},
        {"1002", "02/06/2025", "Collection", "Kanikka", "50.00", "No", "0"},
        {"1005", "02/06/2025", "Collection", "Kanikka", "50.00", "No", "0"},
        {"Missing numbers: 1003–1004"},
        {"Total", "450.00", ""},
    };
    EXPECT_EQ(registerTexts(ReceiptSeries::ByHead), expected);
}

TEST_F(ReceiptsTest, RegisterOfAPeriodWithoutReceiptsIsNothing)
{
    // The period does have a voucher, but it is a payment. The register must then be absent, not a
    // document with an empty table.
    voucher(head("Rent", "Expense"), 900, "2025-06-03", "1");
    EXPECT_FALSE(registerDocument(db, settings, ReceiptSeries::One, today));
}

// Every other number missing over thousands of receipts: the list runs on over pages.
TEST_F(ReceiptsTest, RegisterGapsOfAnyLengthContinueAcrossPages)
{
    const QString gift = head("Donation", "Income");
    // Saves the odd numbers from 1 to 12001, which is 6001 receipts with the 6000 even numbers
    // between them missing. One transaction holds all the inserts.
    db.transaction([&] {
        for (int n = 1; n <= 12001; n += 2)
            voucher(gift, 10, "2025-06-01", QString::number(n));
    });
    const std::optional<ReportDocument> doc = registerDocument(db, settings, ReceiptSeries::One, today);
    ASSERT_TRUE(doc);
    const PdfText pdf = PdfText::read(ReportRenderer::renderToBytes(*doc));
    // Line and page breaks can fall anywhere in the list, so the pages are joined and compared
    // without spaces. The last "Total" marks the end, because the word may also stand earlier in
    // the text.
    const QString all = PdfText::squeezed(pdf.pages.join(QString()));
    const qsizetype from = all.indexOf("Missingnumbers:"), to = all.lastIndexOf("Total");
    ASSERT_TRUE(from >= 0 && to > from);
    const QString gaps = all.mid(from, to - from);
    EXPECT_TRUE(gaps.startsWith("Missingnumbers:2;4;6;"));
    EXPECT_TRUE(gaps.endsWith("11998;12000"));
    // 6000 single numbers are joined by 5999 semicolons, so a gap lost or repeated at a page break
    // would change the count.
    EXPECT_EQ(gaps.count(";"), 5999); // 6000 gaps, every one printed
    // More than a page of gaps: the list went on over at least one page break.
    const QRegularExpression gapList(R"((\d+;){5}\d+)");
    // A page counts when it has six numbers in a row joined by semicolons, which is the form of
    // the gap list and not of a receipt row. Each page adds 0 or 1.
    int pagesWithGaps = 0;
    for (const QString& page : pdf.pages)
        pagesWithGaps += PdfText::squeezed(page).contains(gapList);
    EXPECT_GE(pagesWithGaps, 2);
}

// A sink that previews like the screens: shows what the receipts would say
// now and keeps the issuer for "Download" and "Share".
class PreviewingSink : public ReportSink {
public:
    // Reports without a copy count arrive here as finished files; they are kept in the same list
    // as previews.
    QCoro::Task<bool> deliver(ReportFile report) override
    {
        previews << report;
        co_return true;
    }
    // Building the preview must not record a print. When there is nothing to preview, the result
    // is false and the issuer from an earlier preview stays in place. Otherwise the issuer is
    // moved into the sink, so a test can call it after generateReport has returned.
    QCoro::Task<bool> deliverCounted(PreviewCopy preview, IssueCopy issueCopy) override
    {
        std::optional<ReportFile> file = co_await preview();
        if (!file)
            co_return false;
        previews << *file;
        issue = std::move(issueCopy);
        co_return true;
    }
    QList<ReportFile> previews;
    // Filled by a successful deliverCounted and replaced by the next one. A test must preview
    // before it issues a copy.
    IssueCopy issue;
};

// The whole road through the worker: what leaves the program is counted, what
// is previewed is not. Books in memory are counted in the write that builds a
// copy; books in a file from a private copy, then in a short write.
class ReceiptPrintingTest : public ::testing::TestWithParam<bool> {
protected:
    // This class does not derive from ReportFixture, so it loads the report fonts itself before
    // anything is rendered. It stores receipts v1 to v3, numbered 1001 to 1003, and one payment
    // that must never be counted.
    ReceiptPrintingTest()
    {
        AppFonts::loadReportFonts();
        db.runSync([](AppDatabase& d) {
            d.accountHeads().insert(AccountHeadsCompanion::insert("h", "Donation", "Income"));
            d.accountHeads().insert(AccountHeadsCompanion::insert("x", "Rent", "Expense"));
            for (int i = 1; i <= 3; ++i)
                d.transactions().insert(TransactionsCompanion::insert(QStringLiteral("v%1").arg(i), "h", 100 * i,
                                                                      "2025-05-01", QString::number(1000 + i)));
            d.transactions().insert(TransactionsCompanion::insert("rent", "x", 50, "2025-05-01", "1"));
        });
    }
    qint64 timesPrinted(const QString& id)
    {
        return db.runSync([&](AppDatabase& d) { return ReceiptLog::timesPrinted(d, id); });
    }
    // Issues a copy from the preview as "Download" does; the copy, or nothing when it failed.
    std::optional<ReportFile> issueFromPreview(PreviewingSink& sink, bool failHandOver = false)
    {
        // Stays empty when the hand-over throws, which is how the caller sees a failed save. The
        // exception passes through the issuer first, so the issuer gets its chance to leave the
        // copy uncounted.
        std::optional<ReportFile> kept;
        HandOver handOver = [&kept, failHandOver](ReportFile copy) -> QCoro::Task<bool> {
            if (failHandOver)
                throw std::runtime_error("disk full");
            kept = copy;
            co_return true;
        };
        // waitFor never ends on a task that throws: the failure is caught inside.
        auto attempt = [&]() -> QCoro::Task<> {
            // Only std::runtime_error is caught, the type thrown above. A hand-over that throws
            // something else would bring back the endless wait.
            try {
                co_await sink.issue(handOver);
            } catch (const std::runtime_error&) {
            }
        };
        // A coroutine lambda reaches its captures through the lambda object, so handOver and
        // attempt are named locals: both outlive the wait, as does kept, which is captured by
        // reference.
        QCoro::waitFor(attempt());
        return kept;
    }

    // Must be declared before db. Members are built in this order and destroyed in reverse, so the
    // path exists when the database is opened and the database is gone before the file object is.
    TempDatabaseFile file;
    Database db{std::make_unique<AppDatabase>(GetParam() ? file.path() : QString::fromLatin1(AppDatabase::memoryPath))};
    GlobalSettings settings = GlobalSettings::defaultSettings(QDate(2025, 6, 1));
    CapturingSink sink;
    FixedClock clock{QDateTime(QDate(2026, 1, 5), QTime(9, 30))};
};

TEST_P(ReceiptPrintingTest, EachWrittenCopyCountsAndOnlyTheFirstIsTheOriginal)
{
    // The same voucher is issued twice through a sink that takes each file at once. Unlike a
    // preview, both deliveries count.
    QCoro::waitFor(generateReport(ReportRegistry::get("receipt"), db, {.voucherId = "v2"}, settings, ReportOutput{sink, clock}));
    QCoro::waitFor(generateReport(ReportRegistry::get("receipt"), db, {.voucherId = "v2"}, settings, ReportOutput{sink, clock}));
    ASSERT_EQ(sink.reports.size(), 2);
    EXPECT_EQ(sink.reports[0].fileName(), "Receipt_1002_20260105.pdf");
    const PdfText first = PdfText::read(sink.reports[0].bytes());
    const PdfText second = PdfText::read(sink.reports[1].bytes());
    EXPECT_TRUE(first.pageContains(0, "Receipt No. 1002"));
    EXPECT_FALSE(first.pageContains(0, "DUPLICATE"));
    EXPECT_TRUE(second.pageContains(0, "DUPLICATE"));
    EXPECT_EQ(timesPrinted("v2"), 2);
    const QList<ReceiptPrint> log = db.runSync([](AppDatabase& d) { return ReceiptLog::all(d); });
    // Both copies were made at the same fixed time, and the log is expected to hold one entry for
    // them, with 2 as its last value.
    EXPECT_EQ(log, (QList<ReceiptPrint>{{"v2", "2026-01-05T09:30:00.000", 2}}));

    QCoro::waitFor(generateReport(ReportRegistry::get("receipt"), db, {.voucherId = "nothing"}, settings, ReportOutput{sink, clock}));
    QCoro::waitFor(generateReport(ReportRegistry::get("receipt"), db, {.voucherId = "rent"}, settings, ReportOutput{sink, clock}));
    EXPECT_EQ(sink.reports.size(), 2); // no such voucher, a payment: nothing delivered, nothing logged
    EXPECT_EQ(timesPrinted("rent"), 0);
}

// Preview, close, preview again: still the original, until a copy is saved.
TEST_P(ReceiptPrintingTest, APreviewCountsNothingAndTheSavedCopyIsCounted)
{
    PreviewingSink preview;
    // Each round is a fresh report run. The second preview is the one examined, since it would
    // carry the mark if the first had been counted.
    for (int i = 0; i < 2; ++i)
        QCoro::waitFor(generateReport(ReportRegistry::get("receipt"), db, {.voucherId = "v1"}, settings, ReportOutput{preview, clock}));
    ASSERT_EQ(preview.previews.size(), 2);
    EXPECT_FALSE(PdfText::read(preview.previews[1].bytes()).pageContains(0, "DUPLICATE"));
    EXPECT_EQ(timesPrinted("v1"), 0);

    EXPECT_FALSE(issueFromPreview(preview, true)); // the save failed: nothing left, nothing counted
    EXPECT_EQ(timesPrinted("v1"), 0);

    // The failed attempt must leave no trace: the same issuer works again, and the copy it hands
    // over is still the original.
    const std::optional<ReportFile> saved = issueFromPreview(preview);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->fileName(), "Receipt_1001_20260105.pdf");
    EXPECT_FALSE(PdfText::read(saved->bytes()).pageContains(0, "DUPLICATE"));
    EXPECT_EQ(timesPrinted("v1"), 1);

    // The preview was made before any copy was saved, yet this copy is marked. The issuer
    // therefore has to look at the count when it is called, not hand over the previewed file
    // again.
    const std::optional<ReportFile> savedAgain = issueFromPreview(preview); // the same preview, saved twice
    ASSERT_TRUE(savedAgain);
    EXPECT_TRUE(PdfText::read(savedAgain->bytes()).pageContains(0, "DUPLICATE"));
    EXPECT_EQ(timesPrinted("v1"), 2);

    QCoro::waitFor(generateReport(ReportRegistry::get("receipt"), db, {.voucherId = "v1"}, settings, ReportOutput{preview, clock}));
    EXPECT_TRUE(PdfText::read(preview.previews.last().bytes()).pageContains(0, "DUPLICATE"));
}

TEST_P(ReceiptPrintingTest, BatchPutsTwoToASheetAndMarksEarlierCopies)
{
    // Printing v3 alone first gives the batch one receipt with an earlier copy. The mark must then
    // appear on its page and not on the sheet that holds 1001 and 1002.
    QCoro::waitFor(generateReport(ReportRegistry::get("receipt"), db, {.voucherId = "v3"}, settings, ReportOutput{sink, clock}));
    QCoro::waitFor(generateReport(ReportRegistry::get("receipts"), db, {}, settings, ReportOutput{sink, clock}));
    ASSERT_EQ(sink.reports.size(), 2);
    EXPECT_EQ(sink.reports[1].fileName(), "Receipts_20260105.pdf");
    const PdfText batch = PdfText::read(sink.reports[1].bytes());
    ASSERT_EQ(batch.pageCount, 2); // three income receipts, two to a sheet
    EXPECT_NEAR(batch.pageSizes[0].width(), 841.89, 0.01);
    EXPECT_NEAR(batch.pageSizes[0].height(), 595.28, 0.01);
    EXPECT_TRUE(batch.pageContains(0, "Receipt No. 1001"));
    EXPECT_TRUE(batch.pageContains(0, "Receipt No. 1002"));
    EXPECT_FALSE(batch.pageContains(0, "DUPLICATE"));
    EXPECT_TRUE(batch.pageContains(1, "Receipt No. 1003"));
    EXPECT_TRUE(batch.pageContains(1, "DUPLICATE"));
    EXPECT_FALSE(batch.pageContains(1, "Rent"));
    // A batch counts one copy for each receipt in it: v1 goes from 0 to 1 and v3 from 1 to 2. The
    // payment is neither printed nor counted.
    EXPECT_EQ(timesPrinted("v1"), 1);
    EXPECT_EQ(timesPrinted("v3"), 2);
    EXPECT_EQ(timesPrinted("rent"), 0);

    // The first batch counted 1001 and 1002 once each, so now both are duplicates. Each prints the
    // word twice, which makes 4 on the first sheet.
    QCoro::waitFor(generateReport(ReportRegistry::get("receipts"), db, {}, settings, ReportOutput{sink, clock}));
    const PdfText reprint = PdfText::read(sink.reports[2].bytes());
    EXPECT_EQ(reprint.pages[0].count("DUPLICATE"), 4); // both receipts of the sheet, stamp and word
}

// The parameter chooses where the books are kept: false for memory, true for a temporary file.
// Every printing test runs both ways, since the two are counted along different paths but must
// give the same copies and counts.
INSTANTIATE_TEST_SUITE_P(Books, ReceiptPrintingTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& books) { return books.param ? "InAFile" : "InMemory"; });

// Donors by code as a number, each one's gifts by date, then by number as a
// number ("A1" reads as 0), then as text; other vouchers are left out.
TEST_F(ReceiptsTest, GivingStatementsGoByDonorCodeThenDateThenNumber)
{
    const QString gift = head("Donation", "Income"), rent = head("Rent", "Expense");
    const QString tenth = donor(10, "Tenth"), second = donor(2, "Second");
    voucher(gift, 1, "2025-05-01", "10", tenth);
    voucher(gift, 2, "2025-05-01", "10", second);
    voucher(gift, 3, "2025-05-01", "9", second);
    voucher(gift, 4, "2025-05-01", "B", second);
    voucher(gift, 5, "2025-05-01", "A1", second);
    voucher(gift, 6, "2025-04-20", "100", second);
    voucher(gift, 7, "2025-03-31", "1", second);  // before the period
    voucher(rent, 8, "2025-05-02", "2", second);  // a payment
    voucher(gift, 9, "2025-05-03", "3");          // no donor

    // Reduces a statement to its order. A text of size 13 is taken as a donor's heading, and a row
    // of four cells that does not start with "Date" as a gift, of which the number in the second
    // cell is kept. Changing the heading size or the number of columns breaks this filter.
    const auto rowsOf = [&](qint64 code) {
        QStringList rows;
        const std::optional<ReportDocument> doc = givingStatements(db, code, settings, today);
        if (doc)
            for (const Block& b : collectBody(*doc)) {
                if (const auto* t = std::get_if<TextBlock>(&b); t && t->paragraph.style.size == 13)
                    rows << t->paragraph.text;
                if (const auto* r = std::get_if<RowBlock>(&b); r && r->texts().size() == 4 && r->texts()[0] != "Date")
                    rows << r->texts()[1];
            }
        return rows;
    };
    // Code 0 asks for all donors. For Second, 100 comes first because it is dated 20 April; on 1
    // May, A1 and B both read as 0 and are ordered as text, then 9 stands before 10. As text,
    // donor 10 would have come before donor 2.
    EXPECT_EQ(rowsOf(0), (QStringList{"Second (2)", "100", "A1", "B", "9", "10", "Tenth (10)", "10"}));
    EXPECT_EQ(rowsOf(10), (QStringList{"Tenth (10)", "10"}));
    EXPECT_TRUE(rowsOf(7).isEmpty()); // no such donor
}

// Hand-computed from the sample vouchers of April 2026 to March 2027.
TEST(GivingStatementsTest, SamplePeriodTotalsPerDonor)
{
    AppFonts::loadReportFonts();
    AppDatabase db{QString::fromLatin1(AppDatabase::memoryPath)};
    db.transaction([&] { SampleData::seed(db); });
    // Any day in the year would do here: 1 June 2026 selects April 2026 to March 2027. The
    // statements are dated 2 April 2027, after that period has ended.
    GlobalSettings s = GlobalSettings::defaultSettings(QDate(2026, 6, 1));
    const std::optional<ReportDocument> doc = givingStatements(db, 0, s, QDate(2027, 4, 2));
    ASSERT_TRUE(doc);
    const BlockList body = collectBody(*doc);
    QStringList donorsInOrder;
    QList<QStringList> totals;
    for (const Block& b : body) {
        if (const auto* t = std::get_if<TextBlock>(&b); t && t->paragraph.style.size == 13)
            donorsInOrder << t->paragraph.text;
        if (const auto* r = std::get_if<RowBlock>(&b); r && r->texts().first() == "Total")
            totals << r->texts();
    }
    // Headings and totals are collected separately and matched by index, so totals[0] belongs to
    // donorsInOrder[0] only if each donor has exactly one total row.
    ASSERT_EQ(donorsInOrder.size(), totals.size());
    ASSERT_GE(donorsInOrder.size(), 3);
    EXPECT_TRUE(donorsInOrder[0].endsWith("(1)")) << donorsInOrder[0].toStdString();
    EXPECT_TRUE(donorsInOrder[1].endsWith("(2)"));
    EXPECT_EQ(totals[0], (QStringList{"Total", "₹75,800.00"}));
    EXPECT_TRUE(textsOf(body).contains("Rupees Seventy-Five Thousand Eight Hundred Only"));
    EXPECT_TRUE(textsOf(body).contains(s.thankYouLine));

    // Code 1 limits the statement to the first donor, whose total must be the same as in the full
    // run and whose gifts must fit on one page.
    const std::optional<ReportDocument> one = givingStatements(db, 1, s, QDate(2027, 4, 2));
    ASSERT_TRUE(one);
    const PdfText pdf = PdfText::read(ReportRenderer::renderToBytes(*one));
    ASSERT_EQ(pdf.pageCount, 1);
    EXPECT_TRUE(pdf.pageContains(0, "Statement of Giving"));
    EXPECT_TRUE(pdf.pageContains(0, "₹75,800.00"));
    EXPECT_FALSE(givingStatements(db, 999, s, QDate(2027, 4, 2))); // no such donor
}

} // namespace
