#include "cli_run.h"
#include "database/app_database.h"
#include "database/receipt_log.h"
#include "test_context.h"

#include <gtest/gtest.h>

namespace {

// Two heads that both number a voucher 7: the command line must be told which.
class CliReceipt : public ::testing::Test {
protected:
    CliReceipt()
    {
        AppDatabase db(file.path());
        db.accountHeads().insert(AccountHeadsCompanion::insert("d", "Donation", "Income"));
        db.accountHeads().insert(AccountHeadsCompanion::insert("k", "Kanikka", "Income"));
        db.transactions().insert(TransactionsCompanion::insert("vd", "d", 100, "2025-05-01", "7"));
        db.transactions().insert(TransactionsCompanion::insert("vk", "k", 250, "2025-05-02", "7"));
    }
    CliRun receipt(QStringList args)
    {
        return runCli(QStringList{"--db", file.path(), "report", "receipt"} + args + QStringList{"--out", file.folder() + "/r.pdf"},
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
    const CliRun ambiguous = receipt({"7"});
    EXPECT_EQ(ambiguous.exitCode, 2);
    EXPECT_EQ(ambiguous.err.trimmed(),
              "tandrel-cli: 2 vouchers have the number 7 (heads \"Donation\", \"Kanikka\"); say which with --head HEAD.");
    EXPECT_EQ(timesPrinted("vk"), 0);

    const CliRun chosen = receipt({"7", "--head", "Kanikka"});
    EXPECT_EQ(chosen.exitCode, 0) << chosen.err.toStdString();
    EXPECT_EQ(timesPrinted("vk"), 1);
    EXPECT_EQ(timesPrinted("vd"), 0);
}

TEST_F(CliReceipt, BadArgumentsChangeNothing)
{
    const QList<std::pair<QStringList, int>> cases{
        {{"8"}, 1},                      // no such number
        {{"7", "--head", "Rent"}, 1},    // not on that head
        {{"7", "--heads", "Kanikka"}, 2}, // misspelt option
        {{}, 2},
    };
    for (const auto& [args, code] : cases) {
        const CliRun r = receipt(args);
        EXPECT_EQ(r.exitCode, code) << args.join(' ').toStdString() << r.err.toStdString();
        EXPECT_TRUE(r.err.startsWith("tandrel-cli: ")) << r.err.toStdString();
    }
    EXPECT_EQ(timesPrinted("vd") + timesPrinted("vk"), 0);
}

} // namespace
