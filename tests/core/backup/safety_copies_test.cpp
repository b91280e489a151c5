#include "backup/daily_backup.h"
#include "backup/safety_copies.h"
#include "books_snapshot.h"
#include "database/database.h"
#include "sample_data/sample_data.h"
#include "settings/preferences.h"
#include "wait_for.h"

#include <csignal>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sqlite3.h>
#include <sys/resource.h>

namespace {

const QDateTime morning(QDate(2026, 12, 18), QTime(9, 30, 5));

// Every row of every table: two books are equal when their dumps are.
QStringList dump(const QString& path)
{
    Database db(std::make_unique<AppDatabase>(path));
    return db.runSync([](AppDatabase& d) { return booksSnapshot(d); });
}

class SafetyCopiesTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString booksPath = dir.filePath("tandrel_plus.db");
    Database books{std::make_unique<AppDatabase>(booksPath)};
    QString folder = dir.filePath("Safety copies");

    void SetUp() override
    {
        books.runSync([](AppDatabase& d) { d.transaction([&] { SampleData::seed(d); }); });
    }
    SafetyCopy take(const QString& operation, const QDateTime& at = morning)
    {
        const auto copy = waitForTask(takeSafetyCopy(books, at, operation));
        EXPECT_TRUE(copy.has_value());
        return copy.value_or(SafetyCopy{});
    }
    void eraseVouchers()
    {
        books.runSync([](AppDatabase& d) { d.rawStatement(QStringLiteral("DELETE FROM transactions")); });
    }
    QStringList folderEntries() const
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
};

} // namespace

TEST_F(SafetyCopiesTest, EachOperationGetsANamedCopyHoldingTheBooksAsTheyWere)
{
    for (const QString operation : {"restore", "overwrite", "erase", "merge", "migration"}) {
        const SafetyCopy copy = take(operation);
        EXPECT_EQ(copy.fileName(), QStringLiteral("tandrel_plus-20261218-093005-%1.db").arg(operation));
        EXPECT_EQ(QFileInfo(copy.path).absolutePath(), QFileInfo(folder).absoluteFilePath());
        EXPECT_EQ(copy.operation, operation);
        EXPECT_EQ(dump(copy.path), dump(booksPath)) << operation.toStdString();
    }
    // Five copies within one second keep five names.
    EXPECT_EQ(folderEntries().size(), 5);
}

TEST_F(SafetyCopiesTest, TheSampleDatabaseNeedsNone)
{
    Database sample(std::make_unique<AppDatabase>(QString::fromLatin1(AppDatabase::memoryPath)));
    EXPECT_FALSE(waitForTask(takeSafetyCopy(sample, morning, "restore")).has_value());
    EXPECT_FALSE(hasBooksFile(sample));
    EXPECT_TRUE(hasBooksFile(books));
}

TEST_F(SafetyCopiesTest, ACopyThatCannotBeWrittenIsRefusedWithItsReasonAndLeavesNothing)
{
    // A file where the folder should be.
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    try {
        waitForTask(takeSafetyCopy(books, morning, "restore"));
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("Could not make the folder")) << e.what();
    }
}

TEST_F(SafetyCopiesTest, AFullDiskIsNamedAndNoCopyStandsUnderAFinalName)
{
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 8 * 1024; // the sample books are larger
    setrlimit(RLIMIT_FSIZE, &small);
    QString error;
    try {
        waitForTask(takeSafetyCopy(books, morning, "erase"));
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_TRUE(error.startsWith("Could not copy the books to")) << error.toStdString();
    EXPECT_EQ(folderEntries(), QStringList{});
}

TEST_F(SafetyCopiesTest, TheNewestTwentyAreKeptAndOneDailyCopyADayForThirtyDays)
{
    for (int i = 0; i < 25; ++i)
        take("merge", morning.addSecs(i * 60));
    for (int day = 0; day < 35; ++day) {
        take("daily", morning.addDays(-day));
        take("daily", morning.addDays(-day).addSecs(3600));
    }
    const QList<SafetyCopy> copies = SafetyCopies(folder).list();
    QList<SafetyCopy> operationCopies, daily;
    for (const SafetyCopy& c : copies)
        (c.isDaily() ? daily : operationCopies).append(c);
    ASSERT_EQ(operationCopies.size(), 20);
    EXPECT_EQ(operationCopies.first().takenAt, morning.addSecs(24 * 60));
    EXPECT_EQ(operationCopies.last().takenAt, morning.addSecs(5 * 60));
    ASSERT_EQ(daily.size(), 30);
    EXPECT_EQ(daily.first().takenAt, morning.addSecs(3600)); // the newest of its day
    EXPECT_EQ(daily.last().takenAt.date(), morning.date().addDays(-29));
}

TEST_F(SafetyCopiesTest, UndoPutsBackTheExactBooksAndCanItselfBeUndone)
{
    const QStringList before = dump(booksPath);
    take("erase");
    eraseVouchers();
    const QStringList erased = dump(booksPath);
    ASSERT_NE(before, erased);

    const UndoneChange undone = waitForTask(undoLastChange(books, morning.addSecs(60)));
    EXPECT_EQ(undone.putBack.operation, "erase");
    EXPECT_EQ(undone.undoCopy.operation, "undo");
    EXPECT_EQ(dump(booksPath), before);
    // The connection reopened on the new file.
    EXPECT_EQ(books.runSync([](AppDatabase& d) { return d.scalar("SELECT COUNT(*) FROM transactions").toInt(); }),
              before.filter(QRegularExpression("^Transaction\\(")).size());

    const UndoneChange second = waitForTask(undoLastChange(books, morning.addSecs(120)));
    EXPECT_EQ(second.putBack.operation, "undo");
    EXPECT_EQ(dump(booksPath), erased);
}

TEST_F(SafetyCopiesTest, UndoWithoutACopySaysSoAndChangesNothing)
{
    take("daily"); // a daily copy is not a change to undo
    const QStringList before = dump(booksPath);
    try {
        waitForTask(undoLastChange(books, morning));
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "There is no safety copy to put back.");
    }
    EXPECT_EQ(dump(booksPath), before);
}

TEST_F(SafetyCopiesTest, ASummaryCountsVouchersAndTotals)
{
    const SafetyCopy copy = take("restore");
    const BooksSummary s = SafetyCopies::summarize(copy.path);
    const auto [count, income, expense] = books.runSync([](AppDatabase& d) {
        double in = 0, out = 0;
        int n = 0;
        d.rawSelect("SELECT t.amount, h.category FROM transactions t JOIN account_heads h ON h.id = t.head_id", {},
                       [&](SqliteStatement& st) {
                           ++n;
                           (st.text(1) == "Income" ? in : out) += st.real(0);
                       });
        return std::tuple{n, in, out};
    });
    EXPECT_EQ(s.vouchers, count);
    EXPECT_DOUBLE_EQ(s.income, income);
    EXPECT_DOUBLE_EQ(s.expense, expense);
    EXPECT_GT(s.vouchers, 0);
}

TEST_F(SafetyCopiesTest, ADailyCopyIsDueOnTheFirstStartOfADayAndAtCloseAfterAChange)
{
    using Moment = DailyBackup::Moment;
    const QDateTime now = QDateTime::currentDateTime();
    EXPECT_FALSE(DailyBackup::isDue(dir.filePath("none.db"), now, Moment::Start)); // no books file: nothing made
    EXPECT_TRUE(DailyBackup::isDue(booksPath, now, Moment::Start));

    const auto taken = books.runSync([&](AppDatabase& d) { return DailyBackup::takeIfDue(d, booksPath, now, Moment::Start); });
    ASSERT_TRUE(taken.has_value());
    EXPECT_TRUE(taken->fileName().endsWith("-daily.db"));
    EXPECT_FALSE(DailyBackup::isDue(booksPath, now, Moment::Start));    // once a day
    EXPECT_TRUE(DailyBackup::isDue(booksPath, now.addDays(1), Moment::Start));

    // The file's own time tells whether the books changed since the copy.
    QFile file(booksPath);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.setFileTime(now.addSecs(-3600), QFileDevice::FileModificationTime);
    file.close();
    EXPECT_FALSE(DailyBackup::isDue(booksPath, now, Moment::Close));
    eraseVouchers();
    EXPECT_TRUE(DailyBackup::isDue(booksPath, now, Moment::Close));
}

TEST(DailyBackupSetting, IsOnUnlessTurnedOff)
{
    MemoryPreferences preferences;
    EXPECT_TRUE(DailyBackup::isOn(preferences));
    DailyBackup::setOn(preferences, false);
    EXPECT_FALSE(DailyBackup::isOn(preferences));
    DailyBackup::setOn(preferences, true);
    EXPECT_TRUE(DailyBackup::isOn(preferences));
}
