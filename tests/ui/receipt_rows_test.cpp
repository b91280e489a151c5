#include "database/receipt_log.h"
#include "home_fixture.h"
#include "pdf_text.h"
#include "screen_fixture.h"
#include "ui/framework/report_preview.h"
#include "ui/models/home_rows_model.h"
#include "ui/models/voucher_list_model.h"
#include "ui/preview/pdf_preview_screen_state.h"
#include "ui/preview/report_sharing.h"
#include "ui/vouchers/view_transactions_screen_state.h"

#include <QFile>
#include <QTemporaryDir>

// The print button of a voucher row on the home list and the vouchers
// screen: "Receipt" for money received, "Voucher" (the payment voucher) for
// money paid, none for an opening balance. A receipt counts as issued only
// when a copy is saved or shared from the preview.
class PrintRows : public ScreenTest {
protected:
    PrintRows()
    {
        addVoucher("1001", "2026-06-10", addHead("Donation", "Income"), 500, {}, OptText("Feast"));
        addVoucher("2007", "2026-06-09", addHead("Food Items - Tea Leaves", "Expense"), 240, {}, OptText("Tea leaves"));
        addVoucher("101", "2026-04-01", addHead("Opening Balance - Bank", "Income"), 9000);
    }
    void TearDown() override { ReportSharing::setOpener(QStringLiteral("xdg-open")); }
    qint64 timesPrinted() { return onDb([](AppDatabase& d) { return ReceiptLog::timesPrinted(d, "tx-1001"); }); }

    // Presses a row's print button and opens the preview it pushed.
    void pressAndPreview(ScreenState& state, const std::function<void()>& press, PdfPreviewScreenState& preview)
    {
        const qsizetype before = navigator.pushes.size();
        press();
        ASSERT_TRUE(waitUntil([&] { return !state.busy(); }));
        ASSERT_EQ(navigator.pushes.size(), before + 1) << dialogs.lastSnack().toStdString();
        const auto& push = navigator.pushes.last();
        EXPECT_EQ(push.screen, "PdfPreviewScreen");
        ASSERT_TRUE(push.report);
        ReportHandOver handOver(*push.report, push.issue); // as the push hands them to the page
        preview.attach(services);
        preview.takeReport(&handOver);
        preview.setBaseName(push.properties.value("baseName").toString());
        ASSERT_TRUE(preview.report());
    }
    static PdfText previewText(const PdfPreviewScreenState& preview) { return PdfText::read(preview.report()->bytes()); }
    // "Download" into `dir`; the saved file's text.
    PdfText download(PdfPreviewScreenState& preview, const QTemporaryDir& dir, const QString& name)
    {
        chooser.answer = dir.filePath(name);
        waitForTask(preview.downloadReport());
        QFile saved(dir.filePath(name));
        EXPECT_TRUE(saved.open(QIODevice::ReadOnly)) << dialogs.lastSnack().toStdString();
        return PdfText::read(saved.readAll());
    }

    // Preview twice: the original both times; the first saved copy is the
    // original, the next one (even from the same preview) a duplicate.
    void expectReceiptIssuedOnlyWhenSaved(ScreenState& state, const std::function<void()>& pressReceipt)
    {
        QTemporaryDir dir;
        for (int i = 0; i < 2; ++i) {
            PdfPreviewScreenState preview;
            pressAndPreview(state, pressReceipt, preview);
            EXPECT_TRUE(preview.baseName().startsWith("Receipt_1001_")) << preview.baseName().toStdString();
            EXPECT_TRUE(previewText(preview).pageContains(0, "Receipt No. 1001"));
            EXPECT_FALSE(previewText(preview).pageContains(0, "DUPLICATE"));
        }
        EXPECT_EQ(timesPrinted(), 0);

        PdfPreviewScreenState preview;
        pressAndPreview(state, pressReceipt, preview);
        EXPECT_FALSE(download(preview, dir, "first.pdf").pageContains(0, "DUPLICATE"));
        EXPECT_TRUE(dialogs.lastSnack().startsWith("Report saved")) << dialogs.lastSnack().toStdString();
        EXPECT_EQ(timesPrinted(), 1);
        EXPECT_TRUE(download(preview, dir, "second.pdf").pageContains(0, "DUPLICATE"));
        EXPECT_EQ(timesPrinted(), 2);

        PdfPreviewScreenState again;
        pressAndPreview(state, pressReceipt, again);
        EXPECT_TRUE(previewText(again).pageContains(0, "DUPLICATE"));
        EXPECT_EQ(timesPrinted(), 2);
    }
};

TEST_F(PrintRows, HomeRowsOfferReceiptVoucherOrNothing)
{
    HomeScreenState state;
    state.attach(services);
    HomeScreenStateProbe{state}.reload();
    ASSERT_EQ(state.rows()->count(), 3); // newest first: 1001, 2007, 101
    EXPECT_EQ(column(state.rows(), "printKind"), (QStringList{"receipt", "voucher", ""}));
    state.printRow(2); // the opening balance: nothing to print
    state.printRow(5); // no such row
    EXPECT_FALSE(state.busy());
    EXPECT_TRUE(navigator.pushes.isEmpty());
    expectReceiptIssuedOnlyWhenSaved(state, [&] { state.printRow(0); });
}

TEST_F(PrintRows, VouchersRowsOfferReceiptVoucherOrNothing)
{
    ViewTransactionsScreenState state;
    state.attach(services);
    waitForTask(state.loadAsync());
    const QStringList kinds = column(&state.vouchers(), "printKind");
    const QStringList numbers = column(&state.vouchers(), "voucherNo");
    ASSERT_EQ(numbers.size(), 3);
    for (qsizetype i = 0; i < numbers.size(); ++i)
        EXPECT_EQ(kinds[i], numbers[i] == "1001" ? "receipt" : numbers[i] == "2007" ? "voucher" : "") << i;
    state.printRow(-1);
    state.printRow(int(numbers.indexOf("101")));
    EXPECT_FALSE(state.busy());
    EXPECT_TRUE(navigator.pushes.isEmpty());
    expectReceiptIssuedOnlyWhenSaved(state, [&] { state.printRow(int(numbers.indexOf("1001"))); });
}

// "Voucher" on a payment: the payment voucher, saved as it is, never counted.
TEST_F(PrintRows, PaymentRowPrintsItsPaymentVoucher)
{
    ViewTransactionsScreenState state;
    state.attach(services);
    waitForTask(state.loadAsync());
    PdfPreviewScreenState preview;
    pressAndPreview(state, [&] { state.printRow(int(column(&state.vouchers(), "voucherNo").indexOf("2007"))); }, preview);
    EXPECT_TRUE(preview.baseName().startsWith("PaymentVoucher_2007_"));
    EXPECT_FALSE(preview.counted());
    QTemporaryDir dir;
    const PdfText saved = download(preview, dir, "voucher.pdf");
    EXPECT_TRUE(saved.pageContains(0, "PAYMENT VOUCHER"));
    EXPECT_TRUE(saved.pageContains(0, "Tea leaves"));
    EXPECT_TRUE(onDb([](AppDatabase& d) { return ReceiptLog::all(d); }).isEmpty());
}

// "Share" issues a copy as "Download" does; a share that fails counts nothing.
TEST_F(PrintRows, ASharedReceiptIsIssuedUnlessTheShareFails)
{
    HomeScreenState state;
    state.attach(services);
    HomeScreenStateProbe{state}.reload();
    PdfPreviewScreenState preview;
    pressAndPreview(state, [&] { state.printRow(0); }, preview);
    ASSERT_TRUE(preview.counted());

    ReportSharing::setOpener(QStringLiteral("false")); // the viewer refuses the file
    waitForTask(preview.shareReport());
    EXPECT_TRUE(dialogs.lastSnack().startsWith("Could not share: ")) << dialogs.lastSnack().toStdString();
    EXPECT_EQ(timesPrinted(), 0);

    ReportSharing::setOpener(QStringLiteral("true"));
    waitForTask(preview.shareReport());
    EXPECT_EQ(timesPrinted(), 1);
    QFile shared(QDir(ReportSharing::shareFolder()).filePath(preview.baseName() + ".pdf"));
    ASSERT_TRUE(shared.open(QIODevice::ReadOnly));
    EXPECT_FALSE(PdfText::read(shared.readAll()).pageContains(0, "DUPLICATE"));
}

// The row was deleted elsewhere after the list was loaded.
TEST_F(PrintRows, ReceiptOfAVoucherDeletedMeanwhileSaysSoAndOpensNothing)
{
    ViewTransactionsScreenState state;
    state.attach(services);
    waitForTask(state.loadAsync());
    const int row = int(column(&state.vouchers(), "voucherNo").indexOf("1001"));
    onDb([](AppDatabase& d) { d.rawStatement("DELETE FROM transactions"); });
    state.printRow(row);
    ASSERT_TRUE(waitUntil([&] { return !state.busy(); }));
    EXPECT_TRUE(navigator.pushes.isEmpty());
    EXPECT_EQ(dialogs.lastSnack(), "This voucher no longer exists.");
    EXPECT_EQ(timesPrinted(), 0);
}
