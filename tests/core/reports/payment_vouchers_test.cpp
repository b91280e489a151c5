/*
 * Checks payment slips at two levels. One test builds a single slip from the fixture's database,
 * renders it and reads the text and page size back from the PDF, then asks for slips that must be
 * refused. The other runs the registered reports against a separate in-memory database and
 * inspects what reaches a capturing sink: the choice and order of vouchers, the sheet layout, the
 * file names and a receipt log that stays empty. Both take the organisation's lines from the
 * settings filled in by the shared fixture class.
 */
#include "database/database.h"
#include "database/receipt_log.h"
#include "pdf/report_renderer.h"
#include "pdf_text.h"
#include "report_fixture.h"
#include "reports/payment_vouchers.h"
#include "reports/report_registry.h"
#include "seams/clock.h"

#include <QCoroTask>

using namespace report;

namespace {

// Both heads belong to the fixture's own database. The batch test opens another one and has to
// insert its own heads there.
class PaymentVouchersTest : public ReportFixture {
protected:
    PaymentVouchersTest()
    {
        settings.orgName = "St. Mary's Parish";
        settings.orgAddress = "Church Road, Kottayam 686001";
        settings.orgRegistration = "Reg. No. 112/1998";
        settings.signatureLabel = "Vicar";
        gift = head("Donation", "Income");
        tea = head("Food Items - Tea Leaves", "Expense");
    }
    QString gift, tea;
};

TEST_F(PaymentVouchersTest, PaidToTheDescriptionTowardsTheHeadWithThreeSignatures)
{
    // The voucher has a donor as well as a description, so the checks below can tell which of the
    // two is printed after "Paid to".
    const QString id = voucher(tea, 240, "2025-06-01", "2007", donor(7, "Anna"), QString("Tea leaves"));
    db.rawStatement("UPDATE transactions SET remarks = 'Bill 88' WHERE id = ?", {id});
    const std::optional<VoucherSlip> slip = paymentVoucherSlip(db, id, settings);
    ASSERT_TRUE(slip);
    const PdfText pdf = PdfText::read(ReportRenderer::renderToBytes(slipDocument(SlipKind::PaymentVoucher, {*slip}, settings, false)));
    ASSERT_EQ(pdf.pageCount, 1);
    EXPECT_NEAR(pdf.pageSizes[0].width(), 419.53, 0.01); // A5 portrait
    EXPECT_NEAR(pdf.pageSizes[0].height(), 595.28, 0.01);
    for (const QString text : {"St. Mary's Parish", "Church Road, Kottayam 686001", "Reg. No. 112/1998", "PAYMENT VOUCHER",
                               "Voucher No. 2007", "Date: 01/06/2025", "Paid to", "Tea leaves", "towards",
                               "Food Items - Tea Leaves", "₹240.00", "Rupees Two Hundred Forty Only", "Remarks", "Bill 88",
                               "Prepared by", "Approved by", "Vicar", "Received by"})
        EXPECT_TRUE(pdf.pageContains(0, text)) << text.toStdString();
    // "Anna" is stored on this voucher, so her absence shows that the payee comes from the
    // description and not from the donor.
    for (const QString text : {"RECEIPT", "Received with thanks", "Anna", "DUPLICATE"})
        EXPECT_FALSE(pdf.pageContains(0, text)) << text.toStdString();

    EXPECT_FALSE(paymentVoucherSlip(db, voucher(gift, 500, "2025-06-01", "1101"), settings)); // money received
    EXPECT_FALSE(paymentVoucherSlip(db, "no such voucher", settings));
}

// Not counted copies: printing one twice gives the same voucher and logs nothing.
TEST_F(PaymentVouchersTest, PeriodsVouchersTwoToASheetAndNeverDuplicates)
{
    Database books{std::make_unique<AppDatabase>(QString::fromLatin1(AppDatabase::memoryPath))};
    books.runSync([&](AppDatabase& d) {
        d.accountHeads().insert(AccountHeadsCompanion::insert("tea", "Tea", "Expense"));
        d.accountHeads().insert(AccountHeadsCompanion::insert("gift", "Donation", "Income"));
        // Inserted out of order, so that 2007 and 2008 on the first page and 2009 on the second
        // show sorting by number, not by insertion.
        for (const char* n : {"2009", "2007", "2008"})
            d.transactions().insert(TransactionsCompanion::insert(QString("p") + n, "tea", 100, "2025-06-01", n));
        d.transactions().insert(TransactionsCompanion::insert("r", "gift", 100, "2025-06-01", "1101"));
        d.transactions().insert(TransactionsCompanion::insert("old", "tea", 100, "2024-06-01", "1999"));
    });
    CapturingSink sink;
    FixedClock clock{QDate(2026, 1, 5)};
    for (int i = 0; i < 2; ++i)
        QCoro::waitFor(generateReport(ReportRegistry::get("payment-vouchers"), books, {}, settings, ReportOutput{sink, clock}));
    QCoro::waitFor(generateReport(ReportRegistry::get("payment-voucher"), books, {.voucherId = "p2008"}, settings, ReportOutput{sink, clock}));
    ASSERT_EQ(sink.reports.size(), 3);
    EXPECT_EQ(sink.reports[0].fileName(), "PaymentVouchers_20260105.pdf");
    EXPECT_EQ(sink.reports[2].fileName(), "PaymentVoucher_2008_20260105.pdf");
    // The log is empty either way, so equal sizes are the sign that the second run printed the
    // same thing; that second file is the one read below, where a "DUPLICATE" mark would appear.
    EXPECT_EQ(sink.reports[0].bytes().size(), sink.reports[1].bytes().size());
    const PdfText batch = PdfText::read(sink.reports[1].bytes());
    ASSERT_EQ(batch.pageCount, 2); // three payments of the period, two to an A4 sheet
    EXPECT_NEAR(batch.pageSizes[0].width(), 841.89, 0.01);
    EXPECT_TRUE(batch.pageContains(0, "Voucher No. 2007"));
    EXPECT_TRUE(batch.pageContains(0, "Voucher No. 2008"));
    EXPECT_TRUE(batch.pageContains(1, "Voucher No. 2009"));
    const QString all = batch.pages.join(QString());
    EXPECT_FALSE(all.contains("1101"));
    EXPECT_FALSE(all.contains("1999"));
    EXPECT_FALSE(all.contains("DUPLICATE"));
    EXPECT_TRUE(books.runSync([](AppDatabase& d) { return ReceiptLog::all(d); }).isEmpty());
}

} // namespace
