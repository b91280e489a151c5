// Counted receipts read from a private copy of the books and counted in a
// short write afterwards: what a receipt says and how often the books say it
// was printed agree, whatever is committed between the reading and the count.
#include "database/database.h"
#include "database/receipt_log.h"
#include "fonts/app_fonts.h"
#include "capturing_report_sink.h"
#include "pdf_text.h"
#include "reports/receipt_sources.h"
#include "reports/report_registry.h"
#include "seams/clock.h"
#include "test_context.h"
#include "wait_for.h"
#include "writing_program.h"

#include <functional>
#include <gtest/gtest.h>
#include <QFile>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace report;

namespace {

const GlobalSettings period = GlobalSettings::defaultSettings(QDate(2025, 6, 1));

// Three gifts on an income head (v1 from a donor), a rent payment, and room for more.
void writeBooks(AppDatabase& d, int moreGifts = 0)
{
    d.transaction([&] {
        d.accountHeads().insert(AccountHeadsCompanion::insert("h", "Donation", "Income"));
        d.accountHeads().insert(AccountHeadsCompanion::insert("x", "Rent", "Expense"));
        d.donors().insert(DonorsCompanion::insert("d1", 7, "Mary"));
        d.transactions().insert(TransactionsCompanion::insert("v1", "h", 100, "2025-05-01", "1001", std::optional<QString>("d1")));
        for (int i = 2; i <= 3 + moreGifts; ++i)
            d.transactions().insert(
                TransactionsCompanion::insert(QStringLiteral("v%1").arg(i), "h", 100 * i, "2025-05-01", QString::number(1000 + i)));
        d.transactions().insert(TransactionsCompanion::insert("rent", "x", 50, "2025-05-01", "1"));
    });
}

qint64 timesPrinted(AppDatabase& d, const QString& id) { return ReceiptLog::timesPrinted(d, id); }

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ReceiptSourcesTest, SeesEveryChangeToWhatTheReceiptsShowAndNoOther)
{
    const struct {
        const char* change;
        const char* sql;
        bool stillCounts;
    } cases[] = {
        {"a voucher added after the copy", "INSERT INTO transactions (id, head_id, amount, transaction_date, voucher_no) "
                                            "VALUES ('new', 'h', 5, '2025-05-02', '2001')", true},
        {"a voucher that is no receipt", "UPDATE transactions SET amount = 60 WHERE id = 'rent'", true},
        {"a receipt's amount", "UPDATE transactions SET amount = 101 WHERE id = 'v1'", false},
        {"a receipt's number", "UPDATE transactions SET voucher_no = '9' WHERE id = 'v2'", false},
        {"a receipt's remark", "UPDATE transactions SET remarks = 'cash' WHERE id = 'v3'", false},
        {"a receipt deleted", "DELETE FROM transactions WHERE id = 'v3'", false},
        {"its donor's name", "UPDATE donors SET donor_name = 'Maria' WHERE id = 'd1'", false},
        {"its head's name", "UPDATE account_heads SET head_name = 'Gift' WHERE id = 'h'", false},
        {"its head's nature", "INSERT INTO head_natures (id, nature) VALUES ('h', 'Opening balance')", false},
        {"a copy counted meanwhile", "INSERT INTO receipts (id, first_printed_at, times_printed) "
                                     "VALUES ('v2', '2026-01-05T09:00:00.000', 1)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        AppDatabase books{QString::fromLatin1(AppDatabase::memoryPath)};
        writeBooks(books);
        const ReceiptSources sources = ReceiptSources::read(books, {"v1", "v2", "v3"});
        EXPECT_TRUE(sources.stillIn(books));
        books.rawStatement(QString::fromLatin1(c.sql));
        EXPECT_EQ(sources.stillIn(books), c.stillCounts);
    }
}

// Books in a file and a second connection to them, writing as another
// program would just before each write of the report's connection begins:
// after the copy was read, before its receipts are counted.
class IssuedReceiptsTest : public ::testing::Test {
protected:
    IssuedReceiptsTest()
    {
        AppFonts::loadReportFonts();
        db.runSync([](AppDatabase& d) { writeBooks(d); });
    }

    // Issues the period's receipts at once, `beforeWrite(n)` run by the other
    // connection before the report's n-th write (from 1); the copy.
    ReportFile issueAll(std::function<void(AppDatabase& other, int write)> beforeWrite)
    {
        struct Hook {
            AppDatabase& other;
            std::function<void(AppDatabase&, int)> beforeWrite;
            int writes = 0;
        } hook{writer, std::move(beforeWrite)};
        auto onStatement = [](unsigned, void* context, void*, void* sql) -> int {
            auto* h = static_cast<Hook*>(context);
            if (qstrcmp(static_cast<const char*>(sql), "BEGIN IMMEDIATE") == 0)
                h->beforeWrite(h->other, ++h->writes);
            return 0;
        };
        db.runSync([&](AppDatabase& d) { sqlite3_trace_v2(d.connection().handle(), SQLITE_TRACE_STMT, onStatement, &hook); });
        waitForTask(generateReport(ReportRegistry::get("receipts"), db, {}, period, ReportOutput{sink, clock}));
        db.runSync([](AppDatabase& d) { sqlite3_trace_v2(d.connection().handle(), 0, nullptr, nullptr); });
        writes = hook.writes;
        EXPECT_EQ(sink.reports.size(), 1);
        return sink.reports.value(0);
    }
    qint64 timesPrinted(const QString& id)
    {
        return db.runSync([&](AppDatabase& d) { return ReceiptLog::timesPrinted(d, id); });
    }

    TempDatabaseFile file;
    Database db{std::make_unique<AppDatabase>(file.path())};
    AppDatabase writer{file.path()};
    CapturingSink sink;
    FixedClock clock{QDateTime(QDate(2026, 1, 5), QTime(9, 30))};
    int writes = 0;
};

TEST_F(IssuedReceiptsTest, AReceiptChangedAfterTheCopyIsReadAgainBeforeItIsCounted)
{
    const PdfText copy = PdfText::read(issueAll([](AppDatabase& other, int write) {
        if (write == 1)
            other.rawStatement(QStringLiteral("UPDATE transactions SET amount = 150 WHERE id = 'v1'"));
    }).bytes());
    EXPECT_EQ(writes, 2); // the first count found the books changed; the second, from a new copy, counted
    EXPECT_TRUE(copy.pageContains(0, period.formatCurrency(150)));
    EXPECT_FALSE(copy.pageContains(0, period.formatCurrency(100)));
    for (const QString id : {"v1", "v2", "v3"})
        EXPECT_EQ(timesPrinted(id), 1) << id.toStdString();
}

TEST_F(IssuedReceiptsTest, ACopyCountedMeanwhileMakesThisOneTheDuplicate)
{
    const QDateTime elsewhere(QDate(2026, 1, 5), QTime(9, 29));
    const PdfText copy = PdfText::read(issueAll([&](AppDatabase& other, int write) {
        if (write == 1)
            ReceiptLog::recordPrints(other, {"v2"}, elsewhere);
    }).bytes());
    EXPECT_TRUE(copy.pageContains(0, "Receipt No. 1002"));
    EXPECT_TRUE(copy.pageContains(0, "DUPLICATE")); // the other program's copy was the original
    EXPECT_FALSE(copy.pageContains(1, "DUPLICATE"));
    EXPECT_EQ(timesPrinted("v2"), 2);
    EXPECT_EQ(timesPrinted("v1"), 1);
}

// The copy is of the moment it was read: a voucher saved after it is left
// for the next copy, printed and counted neither now.
TEST_F(IssuedReceiptsTest, AVoucherSavedAfterTheCopyWaitsForTheNext)
{
    const PdfText copy = PdfText::read(issueAll([](AppDatabase& other, int write) {
        if (write == 1)
            other.transactions().insert(TransactionsCompanion::insert("new", "h", 77, "2025-05-02", "2001"));
    }).bytes());
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(copy.pageCount, 2);
    EXPECT_FALSE(copy.pages.join(' ').contains(period.formatCurrency(77)));
    EXPECT_EQ(timesPrinted("new"), 0);
    EXPECT_EQ(timesPrinted("v3"), 1);
}

// Books that change before every count: after a few readings the copy is
// built in the write that counts it, as the books are then.
TEST_F(IssuedReceiptsTest, BooksThatKeepChangingAreReadInTheWriteThatCounts)
{
    const PdfText copy = PdfText::read(issueAll([](AppDatabase& other, int write) {
        other.rawStatement(QStringLiteral("UPDATE transactions SET amount = ? WHERE id = 'v1'"), {150 + write});
    }).bytes());
    EXPECT_EQ(writes, 4); // three readings from copies, then the one write
    EXPECT_TRUE(copy.pageContains(0, period.formatCurrency(154)));
    EXPECT_EQ(timesPrinted("v1"), 1);
}

// Another program keeps changing one receipt's amount while this one issues
// the period's receipts again and again. Each change is logged with the count
// of that receipt it saw, so the amount the books held when a copy was
// counted is the last one logged before it: the one the copy must show.
TEST(IssuedReceiptsRaceTest, EveryCopyShowsTheBooksAsTheyWereWhenCounted)
{
    AppFonts::loadReportFonts();
    TempDatabaseFile file;
    Database db(std::make_unique<AppDatabase>(file.path()));
    db.runSync([](AppDatabase& d) {
        writeBooks(d, 40);
        d.rawStatement(QStringLiteral("CREATE TABLE changes (amount REAL NOT NULL, times_printed INTEGER NOT NULL)"));
    });
    WritingProgram other(file.path(), 100000, [](AppDatabase& books, int i) {
        books.transaction([&] {
            const double amount = 1000 + i;
            books.rawStatement(QStringLiteral("UPDATE transactions SET amount = ? WHERE id = 'v1'"), {amount});
            books.rawStatement(QStringLiteral("INSERT INTO changes VALUES (?, ?)"), {amount, timesPrinted(books, "v1")});
        });
        // Now and then a change falls between a copy and its count; the
        // pauses outlast a commit on a loaded machine, so this program's
        // own writes, which wait for the lock in sleeps, still get it.
        usleep(4000 * (1 + i % 7));
    });
    CapturingSink sink;
    FixedClock clock(QDateTime(QDate(2026, 1, 5), QTime(9, 30)));
    const int copies = 12;
    for (int i = 0; i < copies; ++i) {
        waitForTask(generateReport(ReportRegistry::get("receipts"), db, {}, period, ReportOutput{sink, clock}));
        ASSERT_EQ(sink.reports.size(), i + 1);
        const double counted = db.runSync([i](AppDatabase& d) {
            return d.scalar(QStringLiteral("SELECT coalesce((SELECT amount FROM changes WHERE times_printed <= ? "
                                           "ORDER BY rowid DESC LIMIT 1), 100)"),
                            {i}).toDouble();
        });
        const PdfText copy = PdfText::read(sink.reports[i].bytes());
        EXPECT_TRUE(copy.pageContains(0, period.formatCurrency(counted))) << "copy " << i + 1 << " counted at " << counted;
        // Every receipt of a copy is an original the first time, a duplicate after.
        EXPECT_EQ(copy.pages.join(' ').contains("DUPLICATE"), i > 0) << "copy " << i + 1;
    }
    EXPECT_TRUE(other.stop());
    db.runSync([&](AppDatabase& d) {
        const qint64 changes = d.scalar(QStringLiteral("SELECT count(*) FROM changes")).toLongLong();
        EXPECT_GT(changes, copies) << "the other program's changes did not fall between the copies";
        for (int i = 1; i <= 43; ++i)
            EXPECT_EQ(timesPrinted(d, QStringLiteral("v%1").arg(i)), copies) << i;
    });
}

// A program killed while it counts a copy, with a cache so small that the
// count has written pages of the file already: the books come back as they
// were before it, not one receipt counted.
TEST(IssuedReceiptsRaceTest, AProgramKilledWhileItCountsLeavesNoCountBehind)
{
    AppFonts::loadReportFonts();
    TempDatabaseFile file;
    const int gifts = 3000;
    {
        AppDatabase books(file.path());
        writeBooks(books, gifts - 3);
        ReceiptLog::recordPrints(books, {"v1"}, QDateTime(QDate(2026, 1, 4), QTime(10, 0)));
    }
    const QByteArray before = fileBytes(file.path());
    const pid_t child = fork();
    if (child == 0) {
        Database db(std::make_unique<AppDatabase>(file.path()));
        db.runSync([](AppDatabase& d) {
            d.rawStatement(QStringLiteral("PRAGMA cache_size = 8"));
            sqlite3_update_hook(d.connection().handle(), [](void*, int, const char*, const char* table, sqlite3_int64) {
                static int counted = 0;
                if (qstrcmp(table, "receipts") == 0 && ++counted == 2500)
                    _exit(3);
            }, nullptr);
        });
        CapturingSink sink;
        FixedClock clock(QDateTime(QDate(2026, 1, 5), QTime(9, 30)));
        waitForTask(generateReport(ReportRegistry::get("receipts"), db, {}, period, ReportOutput{sink, clock}));
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 3) << "the program was not killed while counting";
    EXPECT_NE(fileBytes(file.path()), before) << "nothing of the count had reached the file";

    AppDatabase books(file.path());
    EXPECT_EQ(books.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), "ok");
    EXPECT_EQ(ReceiptLog::all(books), (QList<ReceiptPrint>{{"v1", "2026-01-04T10:00:00.000", 1}}));
}

} // namespace
