#include "backup/excel_service.h"
#include "books/home_rows.h"
#include "cli_runner.h"
#include "home_fixture.h"
#include "many_vouchers.h"
#include "pdf_text.h"
#include "settings/global_settings_notifier.h"

// The program keeps its connections open while the command line changes the
// books under it: each reload must show the books as they now are, read
// whole on every connection it uses, as a fresh reader and the summary
// report of the command line find them.
TEST_F(HomeTest, AfterUndoAndRestoreOnTheCommandLineTheHomeShowsTheBooksAsTheyAre)
{
    const QString books = t.actualDatabasePath();
    // Enough vouchers that the reload reads them on several connections at once.
    onDb([](AppDatabase& d) { fillWithVouchers(d, 120000, "2026-05-01"); });
    const QString otherBooks = t.folder() + "/other.xlsx";
    {
        Database other(std::make_unique<AppDatabase>(t.folder() + "/other.db"));
        other.runSync([](AppDatabase& d) {
            d.accountHeads().insert(AccountHeadsCompanion::insert("rent", "Rent", "Expense"));
            d.transactions().insert(TransactionsCompanion::insert("v1", "rent", 4321.5, "2026-05-02", "R1"));
        });
        waitForTask(ExcelService::exportAllTables(other, otherBooks));
    }
    probe().reload();
    const double everything = state->totalIncome();
    ASSERT_GT(everything, 0);

    const GlobalSettings settings = t.context().settings().current();
    for (const QStringList& args : {QStringList{"erase", "--yes"}, QStringList{"undo", "--yes"},
                                    QStringList{"restore", otherBooks}, QStringList{"undo", "--yes"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const CliRun run = runCli(QStringList{"--db", books} + args, t.folder());
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        probe().reload();
        Database fresh(std::make_unique<AppDatabase>(books));
        const HomeData now = fresh.runSync([&](AppDatabase& d) { return loadHomeData(d, settings); });
        EXPECT_DOUBLE_EQ(state->totalIncome(), now.totalIncome);
        EXPECT_DOUBLE_EQ(state->totalExpense(), now.totalExpense);
        EXPECT_EQ(state->rows()->count(), qsizetype(now.rows.size()));

        const QString pdf = t.folder() + "/summary.pdf";
        ASSERT_EQ(runCli({"--db", books, "--from", settings.periodStartText(), "--to", settings.periodEndText(), "report",
                          "summary-alpha", "--out", pdf},
                         t.folder())
                      .exitCode,
                  0);
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const PdfText summary = PdfText::read(file.readAll());
        EXPECT_TRUE(summary.pageContains(0, "Sub Total of Income" + settings.formatAmount(state->totalIncome())));
        EXPECT_TRUE(summary.pageContains(0, "Sub Total of Expense" + settings.formatAmount(state->totalExpense())));
    }
    EXPECT_DOUBLE_EQ(state->totalIncome(), everything); // the restore undone
}
