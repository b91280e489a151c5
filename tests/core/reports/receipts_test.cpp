#include "database/database.h"
#include "database/receipt_log.h"
#include "fonts/app_fonts.h"
#include "pdf/report_renderer.h"
#include "pdf_text.h"
#include "report_fixture.h"
#include "reports/receipt_reports.h"
#include "reports/report_registry.h"
#include "sample_data/sample_data.h"
#include "seams/clock.h"

#include <QCoroTask>

using namespace report;

namespace {

class ReceiptsTest : public ReportFixture {
protected:
    ReceiptsTest() { settings.orgName = "St. Mary's Parish"; }
    void remark(const QString& voucherId, const QString& text)
    {
        db.rawStatement("UPDATE transactions SET remarks = ? WHERE id = ?", {text, voucherId});
    }
};

TEST_F(ReceiptsTest, FieldsNameTheDonorOrFallBackToTheDescription)
{
    const QString gift = head("Donation", "Income");
    const QString anna = donor(7, "Anna", QString("Kurian"));
    const QString gone = donor(8, "Ben");
    struct Case {
        const char* name;
        std::optional<QString> member;
        QString receivedFrom;
    };
    const QList<Case> cases{{"with donor", anna, "Anna Kurian (7)"},
                            {"without donor", std::nullopt, "Sunday collection"},
                            {"deleted donor", gone, "Sunday collection"}};
    QStringList ids;
    for (const Case& c : cases)
        ids << voucher(gift, 125800.5, "2025-06-01", "1001", c.member, QString("Sunday collection"));
    remark(ids[0], "By cheque 4471");
    db.donors().remove(Query{"id = ?", {gone}, {}});

    for (qsizetype i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const std::optional<ReceiptFields> r = report::receiptFields(db, ids[i], settings);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->receiptNo, "1001");
        EXPECT_EQ(r->date, "01/06/2025");
        EXPECT_EQ(r->receivedFrom, cases[i].receivedFrom);
        EXPECT_EQ(r->towards, "Donation");
        EXPECT_EQ(r->amountFigures, "₹1,25,800.50");
        EXPECT_EQ(r->amountWords, "Rupees One Lakh Twenty-Five Thousand Eight Hundred and Fifty Paise Only");
        EXPECT_EQ(r->remarks, i == 0 ? "By cheque 4471" : "");
        EXPECT_FALSE(r->duplicate);
    }
    EXPECT_FALSE(report::receiptFields(db, "no such voucher", settings));
}

TEST_F(ReceiptsTest, PageCarriesEveryFieldAndTheSettingsLines)
{
    settings.orgAddress = "Church Road, Kottayam 686001";
    settings.orgRegistration = "Reg. No. 112/1998";
    settings.signatureLabel = "Vicar";
    const QString id = voucher(head("Donation", "Income"), 500, "2025-06-01", "1001", donor(7, "Anna"), QString("Feast"));
    remark(id, "Cash");
    ReceiptFields r = *report::receiptFields(db, id, settings);
    const PdfText single = PdfText::read(ReportRenderer::renderToBytes(report::receiptDocument({r}, settings, false)));
    ASSERT_EQ(single.pageCount, 1);
    EXPECT_NEAR(single.pageSizes[0].width(), 419.53, 0.01); // A5 portrait
    EXPECT_NEAR(single.pageSizes[0].height(), 595.28, 0.01);
    for (const QString text : {"St. Mary's Parish", "Church Road, Kottayam 686001", "Reg. No. 112/1998", "RECEIPT",
                               "Receipt No. 1001", "Date: 01/06/2025", "Received with thanks from", "Anna (7)", "towards",
                               "Donation", "₹500.00", "Rupees Five Hundred Only", "Remarks", "Cash", "Vicar"})
        EXPECT_TRUE(single.pageContains(0, text)) << text.toStdString();
    EXPECT_FALSE(single.pageContains(0, "DUPLICATE"));

    settings.orgAddress.clear();
    settings.orgRegistration.clear();
    r.remarks.clear();
    r.duplicate = true;
    const PdfText again = PdfText::read(ReportRenderer::renderToBytes(report::receiptDocument({r}, settings, false)));
    EXPECT_FALSE(again.pageContains(0, "Reg. No."));
    EXPECT_FALSE(again.pageContains(0, "Remarks"));
    EXPECT_EQ(again.pages[0].count("DUPLICATE"), 2) << again.pages[0].toStdString(); // the stamp and beside the number
}

TEST_F(ReceiptsTest, MissingNumbersAreRangesBetweenTheLowestAndHighest)
{
    const QList<std::pair<QStringList, QString>> cases{
        {{"1001", "1002", "1003"}, ""},
        {{"1010", "1006", "1001"}, "1002–1005, 1007–1009"},
        {{"1001", "1003", "1003", "x7"}, "1002"}, // duplicates and non-numbers ignored
        {{"5"}, ""},
        {{}, ""},
    };
    for (const auto& [numbers, gaps] : cases)
        EXPECT_EQ(report::missingNumbers(numbers), gaps) << numbers.join(',').toStdString();
}

TEST_F(ReceiptsTest, RegisterFlagsGapsPerHeadAndShowsHowOftenEachWasPrinted)
{
    const QString donation = head("Donation", "Income");
    const QString kanikka = head("Kanikka", "Income");
    const QString rent = head("Rent", "Expense");
    const QString anna = donor(7, "Anna");
    QString printedTwice;
    for (const char* n : {"1006", "1001", "1010"})
        printedTwice = voucher(donation, 100, "2025-06-01", n, anna);
    for (const char* n : {"1", "2", "3"})
        voucher(kanikka, 50, "2025-06-02", n, std::nullopt, QString("Collection"));
    voucher(rent, 900, "2025-06-03", "2"); // expenses are not receipts
    voucher(donation, 100, "2024-06-01", "1003", anna); // outside the period
    ReceiptLog::recordPrints(db, {printedTwice}, QDateTime(QDate(2025, 6, 2), QTime(10, 0)));
    ReceiptLog::recordPrints(db, {printedTwice}, QDateTime(QDate(2025, 6, 3), QTime(10, 0)));

    const QList<RowBlock> rows = rowsOf(collectBody(report::registerDocument(db, settings, today)));
    QList<QStringList> texts;
    for (const RowBlock& r : rows)
        texts << r.texts();
    const QList<QStringList> expected{
        {"1001", "01/06/2025", "Anna (7)", "Donation", "100.00", "No", "0"},
        {"1006", "01/06/2025", "Anna (7)", "Donation", "100.00", "No", "0"},
        {"1010", "01/06/2025", "Anna (7)", "Donation", "100.00", "Yes", "2"},
        {"missing numbers: 1002–1005, 1007–1009"},
        {"1", "02/06/2025", "Collection", "Kanikka", "50.00", "No", "0"},
        {"2", "02/06/2025", "Collection", "Kanikka", "50.00", "No", "0"},
        {"3", "02/06/2025", "Collection", "Kanikka", "50.00", "No", "0"},
        {"Total", "450.00", ""},
    };
    EXPECT_EQ(texts, expected);
}

// The whole road through the worker: the log counts what reached the sink.
class ReceiptPrintingTest : public ::testing::Test {
protected:
    ReceiptPrintingTest()
    {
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

    Database db{std::make_unique<AppDatabase>(QString::fromLatin1(AppDatabase::memoryPath))};
    GlobalSettings settings = GlobalSettings::defaultSettings(QDate(2025, 6, 1));
    CapturingSink sink;
    FixedClock clock{QDateTime(QDate(2026, 1, 5), QTime(9, 30))};
};

TEST_F(ReceiptPrintingTest, SecondPrintIsMarkedDuplicateAndCounted)
{
    QCoro::waitFor(generateReport(ReportRegistry::get("receipt"), db, {.voucherId = "v2"}, settings, ReportOutput{sink, clock}));
    QCoro::waitFor(generateReport(ReportRegistry::get("receipt"), db, {.voucherId = "v2"}, settings, ReportOutput{sink, clock}));
    ASSERT_EQ(sink.reports.size(), 2);
    EXPECT_EQ(sink.reports[0].fileName(), "Receipt_20260105.pdf");
    const PdfText first = PdfText::read(sink.reports[0].bytes());
    const PdfText second = PdfText::read(sink.reports[1].bytes());
    EXPECT_TRUE(first.pageContains(0, "Receipt No. 1002"));
    EXPECT_FALSE(first.pageContains(0, "DUPLICATE"));
    EXPECT_TRUE(second.pageContains(0, "DUPLICATE"));
    EXPECT_EQ(timesPrinted("v2"), 2);
    const QList<ReceiptPrint> log = db.runSync([](AppDatabase& d) { return ReceiptLog::all(d); });
    EXPECT_EQ(log, (QList<ReceiptPrint>{{"v2", "2026-01-05T09:30:00.000", 2}}));

    QCoro::waitFor(generateReport(ReportRegistry::get("receipt"), db, {.voucherId = "nothing"}, settings, ReportOutput{sink, clock}));
    EXPECT_EQ(sink.reports.size(), 2); // no such voucher: nothing delivered, nothing logged
}

TEST_F(ReceiptPrintingTest, BatchPutsTwoToASheetAndMarksEarlierPrints)
{
    QCoro::waitFor(generateReport(ReportRegistry::get("receipt"), db, {.voucherId = "v3"}, settings, ReportOutput{sink, clock}));
    QCoro::waitFor(generateReport(ReportRegistry::get("receipts"), db, {}, settings, ReportOutput{sink, clock}));
    ASSERT_EQ(sink.reports.size(), 2);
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
    EXPECT_EQ(timesPrinted("v1"), 1);
    EXPECT_EQ(timesPrinted("v3"), 2);
    EXPECT_EQ(timesPrinted("rent"), 0);

    QCoro::waitFor(generateReport(ReportRegistry::get("receipts"), db, {}, settings, ReportOutput{sink, clock}));
    const PdfText reprint = PdfText::read(sink.reports[2].bytes());
    EXPECT_EQ(reprint.pages[0].count("DUPLICATE"), 4); // both receipts of the sheet, stamp and word
}

// Hand-computed from the sample vouchers of April 2026 to March 2027.
TEST(GivingStatementsTest, SamplePeriodTotalsPerDonor)
{
    AppFonts::loadReportFonts();
    AppDatabase db{QString::fromLatin1(AppDatabase::memoryPath)};
    db.transaction([&] { SampleData::seed(db); });
    GlobalSettings s = GlobalSettings::defaultSettings(QDate(2026, 6, 1));
    const std::optional<ReportDocument> doc = report::givingStatements(db, 0, s, QDate(2027, 4, 2));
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
    ASSERT_EQ(donorsInOrder.size(), totals.size());
    ASSERT_GE(donorsInOrder.size(), 3);
    EXPECT_TRUE(donorsInOrder[0].endsWith("(1)")) << donorsInOrder[0].toStdString();
    EXPECT_TRUE(donorsInOrder[1].endsWith("(2)"));
    EXPECT_EQ(totals[0], (QStringList{"Total", "₹75,800.00"}));
    EXPECT_TRUE(textsOf(body).contains("Rupees Seventy-Five Thousand Eight Hundred Only"));
    EXPECT_TRUE(textsOf(body).contains(s.thankYouLine));

    const std::optional<ReportDocument> one = report::givingStatements(db, 1, s, QDate(2027, 4, 2));
    ASSERT_TRUE(one);
    const PdfText pdf = PdfText::read(ReportRenderer::renderToBytes(*one));
    ASSERT_EQ(pdf.pageCount, 1);
    EXPECT_TRUE(pdf.pageContains(0, "Statement of Giving"));
    EXPECT_TRUE(pdf.pageContains(0, "₹75,800.00"));
    EXPECT_FALSE(report::givingStatements(db, 999, s, QDate(2027, 4, 2))); // no such donor
}

} // namespace
