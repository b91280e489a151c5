#include "cli_run.h"
#include "database/app_database.h"
#include "database/receipt_log.h"
#include "pdf_text.h"
#include "test_context.h"

#include <gtest/gtest.h>
#include <QFile>
#include <memory>
#include <vector>

namespace {

// Two heads that both number a voucher 7, a payment and an opening balance:
// the command line must be told which, and prints each only as what it is.
class CliReceipt : public ::testing::Test {
protected:
    CliReceipt()
    {
        AppDatabase db(file.path());
        db.accountHeads().insert(AccountHeadsCompanion::insert("d", "Donation", "Income"));
        db.accountHeads().insert(AccountHeadsCompanion::insert("k", "Kanikka", "Income"));
        db.accountHeads().insert(AccountHeadsCompanion::insert("t", "Tea leaves", "Expense"));
        db.accountHeads().insert(AccountHeadsCompanion::insert("o", "Opening Balance - Bank", "Income"));
        db.donors().insert(DonorsCompanion::insert("anna", 1, "Anna"));
        db.donors().insert(DonorsCompanion::insert("ben", 2, "Ben"));
        db.transactions().insert(TransactionsCompanion::insert("vd", "d", 100, "2025-05-01", "7", OptText("anna")));
        db.transactions().insert(TransactionsCompanion::insert("vk", "k", 250, "2025-05-02", "7"));
        db.transactions().insert(TransactionsCompanion::insert("vt", "t", 240, "2025-05-03", "2007"));
        db.transactions().insert(TransactionsCompanion::insert("vo", "o", 9000, "2025-04-01", "101"));
    }
    CliRun report(QStringList args)
    {
        return runCli(QStringList{"--db", file.path(), "--from", "2025-04-01", "--to", "2026-03-31", "report"} + args +
                          QStringList{"--out", file.folder() + "/r.pdf"},
                      file.folder());
    }
    qint64 timesPrinted(const QString& id)
    {
        AppDatabase db(file.path());
        return ReceiptLog::timesPrinted(db, id);
    }

    TempDatabaseFile file;
};

TEST_F(CliReceipt, ANumberOnTwoHeadsNeedsTheHead)
{
    const CliRun ambiguous = report({"receipt", "7"});
    EXPECT_EQ(ambiguous.exitCode, 2);
    EXPECT_EQ(ambiguous.err.trimmed(),
              "tandrel-cli: 2 vouchers have the number 7 (heads \"Donation\", \"Kanikka\"); say which with --head HEAD.");
    EXPECT_EQ(timesPrinted("vk"), 0);

    const CliRun chosen = report({"receipt", "7", "--head", "Kanikka"});
    EXPECT_EQ(chosen.exitCode, 0) << chosen.err.toStdString();
    EXPECT_EQ(chosen.out.trimmed(), "Wrote " + file.folder() + "/r.pdf");
    EXPECT_EQ(timesPrinted("vk"), 1);
    EXPECT_EQ(timesPrinted("vd"), 0);
}

TEST_F(CliReceipt, APaymentPrintsItsPaymentVoucher)
{
    const CliRun receipt = report({"receipt", "2007"});
    EXPECT_EQ(receipt.exitCode, 2);
    EXPECT_EQ(receipt.err.trimmed(), "tandrel-cli: Voucher 2007 is a payment: print its payment voucher instead.");
    EXPECT_FALSE(QFile::exists(file.folder() + "/r.pdf"));
    EXPECT_EQ(timesPrinted("vt"), 0);

    const CliRun voucher = report({"payment-voucher", "2007"});
    ASSERT_EQ(voucher.exitCode, 0) << voucher.err.toStdString();
    QFile pdf(file.folder() + "/r.pdf");
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const PdfText text = PdfText::read(pdf.readAll());
    EXPECT_TRUE(text.pageContains(0, "PAYMENT VOUCHER"));
    EXPECT_TRUE(text.pageContains(0, "Rupees Two Hundred Forty Only"));
    EXPECT_FALSE(text.pageContains(0, "Received with thanks"));
    EXPECT_EQ(timesPrinted("vt"), 0); // payment vouchers are not counted copies
}

TEST_F(CliReceipt, RefusalsSayWhyAndWriteNothing)
{
    const QList<std::tuple<QStringList, int, QString>> cases{
        {{"receipt", "8"}, 1, "No voucher has the number 8."},
        {{"receipt", "7", "--head", "Rent"}, 1, "No account head is \"Rent\" (give its id or exact name)."},
        {{"receipt", "2007", "--head", "Donation"}, 1, "No voucher numbered 2007 is on the account head \"Donation\"."},
        {{"receipt", "101"}, 2, "Voucher 101 is an opening balance: it has no receipt."},
        {{"payment-voucher", "7", "--head", "Kanikka"}, 2, "Voucher 7 is money received: print its receipt instead."},
        {{"receipt", "7", "--heads", "Kanikka"}, 2, "Usage: tandrel-cli report receipt VOUCHER_NO [--head HEAD] --out FILE.pdf"},
        {{"receipt"}, 2, "Usage: tandrel-cli report receipt VOUCHER_NO [--head HEAD] --out FILE.pdf"},
        {{"giving-statements", "0"}, 1, "No donor has the code 0."},
        {{"giving-statements", "2"}, 1, "Donor 2 gave nothing in the period. Nothing was written."},
        {{"giving-statements", "x"}, 2, "A donor code is a whole number, not \"x\"."},
        {{"receipt-register", "--by-heads"}, 2, "Usage: tandrel-cli report receipt-register [--by-head] --out FILE.pdf"},
    };
    for (const auto& [args, code, message] : cases) {
        const CliRun r = report(args);
        EXPECT_EQ(r.exitCode, code) << args.join(' ').toStdString();
        EXPECT_EQ(r.err.trimmed(), "tandrel-cli: " + message) << args.join(' ').toStdString();
    }
    EXPECT_FALSE(QFile::exists(file.folder() + "/r.pdf"));
    for (const char* id : {"vd", "vk", "vt", "vo"})
        EXPECT_EQ(timesPrinted(id), 0) << id;
}

TEST_F(CliReceipt, AnEmptyRegisterExitsLikeTheOtherReceiptReports)
{
    const CliRun empty = runCli({"--db", file.path(), "--from", "2020-04-01", "--to", "2021-03-31", "report",
                                 "receipt-register", "--out", file.folder() + "/r.pdf"},
                                file.folder());
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_EQ(empty.err.trimmed(), "tandrel-cli: The period has no receipts. Nothing was written.");

    const CliRun byHead = report({"receipt-register", "--by-head"});
    ASSERT_EQ(byHead.exitCode, 0) << byHead.err.toStdString();
}

// Four programs print the same receipt at once on books that never printed
// it: one original and three duplicates, and the log counts four.
TEST_F(CliReceipt, AtOnceInFourProgramsExactlyOneOriginal)
{
    std::vector<std::unique_ptr<QProcess>> runs;
    for (int i = 0; i < 4; ++i) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", file.folder());
        env.insert("XDG_CONFIG_HOME", file.folder() + "/config");
        p->setProcessEnvironment(env);
        p->setProgram(QStringLiteral(TANDREL_CLI_PATH));
        p->setArguments({"--db", file.path(), "report", "receipt", "7", "--head", "Donation", "--out",
                         file.folder() + QStringLiteral("/copy%1.pdf").arg(i)});
        runs.push_back(std::move(p));
    }
    for (auto& p : runs)
        p->start();
    int originals = 0;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(runs[size_t(i)]->waitForFinished(60000));
        ASSERT_EQ(runs[size_t(i)]->exitCode(), 0) << runs[size_t(i)]->readAllStandardError().toStdString();
        QFile pdf(file.folder() + QStringLiteral("/copy%1.pdf").arg(i));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        const PdfText text = PdfText::read(pdf.readAll());
        ASSERT_TRUE(text.pageContains(0, "Receipt No. 7"));
        originals += !text.pageContains(0, "DUPLICATE");
    }
    EXPECT_EQ(originals, 1);
    EXPECT_EQ(timesPrinted("vd"), 4);
}

} // namespace
