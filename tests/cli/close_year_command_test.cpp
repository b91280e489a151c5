/*
 * Runs close-year as a separate process on a file of sample books, then opens the same file to see
 * what was written. The cases share one set of books and build on each other: a dry run and two
 * refusals leave it open, one closing succeeds, and a second closing is refused. Undo then takes
 * the closing back.
 */
#include "cli_runner.h"
#include "database/app_database.h"
#include "sample_data/sample_data.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace {

// The sample books in a file, closed over a period that has long ended.
class CloseYearCommand : public ::testing::Test {
protected:
    QTemporaryDir home;
    QString books = home.filePath("books.db");
    const QStringList period{"--from", "2026-04-01", "--to", "2026-12-31"};

    void SetUp() override
    {
        // The connection closes when SetUp returns, before a command opens the file.
        AppDatabase db(books);
        db.transaction([&] { SampleData::seed(db); });
    }
    CliRun closeYear(const QStringList& args)
    {
        // The database and period go before the command name, the command's own arguments after
        // it.
        return runCli(QStringList{"--db", books} + period + QStringList{"close-year"} + args, home.path());
    }
    // Opens the books anew for each query, so it reads what the finished command left in the file.
    qint64 count(const char* sql) { return AppDatabase(books).scalar(QString::fromLatin1(sql)).toLongLong(); }
};

TEST_F(CloseYearCommand, ExitCodesAndUndoReopensTheYear)
{
    struct Case {
        QStringList args;
        int exitCode;
        const char* says; // on standard output (0) or error
        // Number of OB-2027 vouchers after the case, not added by it: the last case is refused and
        // still finds the 1 written before it.
        qint64 broughtForward;
    } cases[] = {
        {{}, 0, "Nothing was written. Run again with --yes", 0},
        {{"--yes", "--split", "Opening Balance - Bank=100"}, 2, "The amounts add up to ₹100.00; the closing balance is ₹9,84,238.00.", 0},
        {{"--yes", "--split", "Rent=9,84,238"}, 2, "\"Rent\" is not an account head that holds opening balances.", 0},
        {{"--yes", "--split", "Opening Balance - Bank=9,84,238"}, 0, "The year 2026 is closed: 1 voucher(s) dated 01/01/2027.", 1},
        {{"--yes"}, 2, "The year 2026 is already closed.", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun r = closeYear(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
        EXPECT_TRUE((c.exitCode == 0 ? r.out : r.err).contains(QString::fromUtf8(c.says)))
            << r.out.toStdString() << r.err.toStdString();
        EXPECT_EQ(count("SELECT COUNT(*) FROM transactions WHERE voucher_no = 'OB-2027'"), c.broughtForward);
    }
    // 9,84,238 in Indian digit grouping is 984238. ROUND keeps a tiny floating-point remainder
    // from being cut to 984237 by toLongLong.
    EXPECT_EQ(count("SELECT ROUND(amount, 2) FROM transactions WHERE voucher_no = 'OB-2027'"), 984238);

    const CliRun undo = runCli({"--db", books, "undo", "--yes"}, home.path());
    EXPECT_EQ(undo.exitCode, 0) << undo.err.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM transactions WHERE voucher_no = 'OB-2027'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM closed_years"), 0);

    // The undo has reopened the year, so this refusal comes from the period's end in 2999 and not
    // from an earlier closing.
    const CliRun early = runCli({"--db", books, "--from", "2026-04-01", "--to", "2999-03-31", "close-year", "--yes"}, home.path());
    EXPECT_EQ(early.exitCode, 2);
    EXPECT_TRUE(early.err.contains("has not ended")) << early.err.toStdString();
}

} // namespace
