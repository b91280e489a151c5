#include "database/receipt_log.h"
#include "home_fixture.h"
#include "reports/receipt_reports.h"
#include "screen_fixture.h"
#include "settings/global_settings_notifier.h"
#include "ui/framework/report_preview.h"
#include "ui/vouchers/view_transactions_screen_state.h"

#include <QFile>

// "Receipt" on a voucher row of the home list and of the vouchers screen:
// the voucher's receipt opens in the preview, and a reprint is counted so it
// prints as DUPLICATE.
class ReceiptRows : public ScreenTest {
protected:
    ReceiptRows()
    {
        const QString donation = addHead("Donation", "Income");
        addVoucher("1001", "2026-06-10", donation, 500, {}, OptText("Feast"));
    }
    qint64 timesPrinted() { return onDb([](AppDatabase& d) { return ReceiptLog::timesPrinted(d, "tx-1001"); }); }

    // Presses "Receipt" on the only row twice and checks each print.
    void expectReceiptThenDuplicate(ScreenState& state, const std::function<void()>& pressReceipt)
    {
        for (qint64 print = 1; print <= 2; ++print) {
            pressReceipt();
            ASSERT_TRUE(waitUntil([&] { return !state.busy(); }));
            ASSERT_EQ(navigator.pushes.size(), print) << dialogs.lastSnack().toStdString();
            const auto& push = navigator.pushes.last();
            EXPECT_EQ(push.screen, "PdfPreviewScreen");
            EXPECT_TRUE(push.properties.value("baseName").toString().startsWith("Receipt_"));
            const std::optional<ReportFile>& report = push.report;
            ASSERT_TRUE(report);
            EXPECT_TRUE(report->bytes().startsWith("%PDF"));
            EXPECT_EQ(timesPrinted(), print);
            const bool duplicate = onDb([&](AppDatabase& d) {
                return report::receiptFields(d, "tx-1001", ctx.context().settings().current())->duplicate;
            });
            EXPECT_TRUE(duplicate); // every later print of it says so
        }
        EXPECT_TRUE(dialogs.snacks.isEmpty()) << dialogs.lastSnack().toStdString();
    }
};

TEST_F(ReceiptRows, HomeRowOpensTheReceiptAndAReprintIsADuplicate)
{
    HomeScreenState state;
    state.attach(services);
    HomeScreenStateProbe{state}.reload();
    ASSERT_EQ(state.rows()->count(), 1);
    state.printReceipt(5); // no such row: nothing
    EXPECT_FALSE(state.busy());
    expectReceiptThenDuplicate(state, [&] { state.printReceipt(0); });
}

TEST_F(ReceiptRows, VouchersRowOpensTheReceiptAndAReprintIsADuplicate)
{
    ViewTransactionsScreenState state;
    state.attach(services);
    waitForTask(state.loadAsync());
    state.printReceipt(-1);
    EXPECT_FALSE(state.busy());
    expectReceiptThenDuplicate(state, [&] { state.printReceipt(0); });
}

// The receipt is ready after the user opened another page over the list:
// it is not shown there, so it is not counted; the next one is the first print.
TEST_F(ReceiptRows, ReceiptReadyOverAnotherPageIsNotCounted)
{
    ViewTransactionsScreenState state;
    state.attach(services);
    waitForTask(state.loadAsync());
    navigator.onTop = false;
    waitForTask(state.produceReceipt("tx-1001"));
    EXPECT_TRUE(navigator.pushes.isEmpty());
    EXPECT_EQ(timesPrinted(), 0);

    navigator.onTop = true;
    expectReceiptThenDuplicate(state, [&] { state.printReceipt(0); });
}

// The row was deleted elsewhere after the list was loaded.
TEST_F(ReceiptRows, ReceiptOfAVoucherDeletedMeanwhileSaysSoAndOpensNothing)
{
    ViewTransactionsScreenState state;
    state.attach(services);
    waitForTask(state.loadAsync());
    onDb([](AppDatabase& d) { d.rawStatement("DELETE FROM transactions"); });
    state.printReceipt(0);
    ASSERT_TRUE(waitUntil([&] { return !state.busy(); }));
    EXPECT_TRUE(navigator.pushes.isEmpty());
    EXPECT_EQ(dialogs.lastSnack(), "This voucher no longer exists.");
    EXPECT_EQ(timesPrinted(), 0);
}
