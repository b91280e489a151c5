#include "backup/daily_backup.h"
#include "backup/safety_copies.h"
#include "cli_runner.h"
#include "database/database.h"
#include "many_vouchers.h"
#include "sample_data/sample_data.h"
#include "settings/database_stores.h"
#include "settings/preferences.h"
#include "test_context.h"
#include "ui/shell/daily_backup_scheduler.h"
#include "wait_for.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QThread>

namespace {

class DailyBackupSchedulerTest : public ::testing::Test {
protected:
    TestContext test;
    AppContext& stores = test.context();

    void SetUp() override
    {
        AppDatabase books(test.actualDatabasePath());
        books.transaction([&] { SampleData::seed(books); });
    }
    QList<SafetyCopy> dailyCopies() const
    {
        QList<SafetyCopy> daily;
        for (const SafetyCopy& c : SafetyCopies::besideBooks(test.actualDatabasePath()).list())
            if (c.isDaily())
                daily << c;
        return daily;
    }
};

} // namespace

TEST_F(DailyBackupSchedulerTest, TheFirstFrameOfTheDayTakesTheCopyAndTheCloseOneAfterAChange)
{
    // The books file's own time tells what changed since a copy; the clock only names the day, and
    // starts in the morning so that the hour added below never crosses midnight.
    test.clock().set(QDateTime(QDate::currentDate(), QTime(9, 0)));
    DailyBackupScheduler scheduler(stores);
    QQuickWindow window;
    window.resize(200, 100);
    scheduler.watch(window);
    window.show();
    ASSERT_TRUE(waitUntil([&] { return dailyCopies().size() == 1; }));
    const QString morning = dailyCopies().first().path;

    scheduler.atClose(); // nothing changed since: no new copy (it would have a name of its own)
    ASSERT_EQ(dailyCopies().size(), 1);
    EXPECT_EQ(dailyCopies().first().path, morning);

    test.clock().set(test.clock().now().addSecs(3600));
    stores.databases().actual().runSync([](AppDatabase& d) { d.rawStatement("DELETE FROM transactions"); });
    scheduler.atClose();
    const QList<SafetyCopy> copies = dailyCopies();
    // One daily copy a day is kept: the closing one replaced the morning's.
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(SafetyCopies::summarize(copies.first().path).vouchers, 0);
}

TEST_F(DailyBackupSchedulerTest, NothingWhileTurnedOff)
{
    DailyBackup::setOn(stores.preferences(), false);
    DailyBackupScheduler scheduler(stores);
    QQuickWindow window;
    window.resize(200, 100);
    bool drawn = false;
    QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { drawn = true; });
    scheduler.watch(window);
    window.show();
    ASSERT_TRUE(waitUntil([&] { return drawn; }));
    stores.databases().actual().runSync([](AppDatabase&) {}); // anything posted has run
    scheduler.atClose();
    EXPECT_TRUE(dailyCopies().isEmpty());
}

TEST_F(DailyBackupSchedulerTest, TheStartSettlesTheCopyOfAChangeAKillCutShort)
{
    DailyBackup::setOn(stores.preferences(), false); // it settles the copies all the same
    const QString books = test.actualDatabasePath();
    {
        AppDatabase d(books);
        fillWithVouchers(d, 60000);
    }
    const SafetyCopies copies = SafetyCopies::besideBooks(books);
    // An erase killed once its copy is written, before it commits.
    QProcess erase;
    erase.setProcessEnvironment(cliEnvironment(test.folder()));
    erase.start(QStringLiteral(TANDREL_CLI_PATH), {"--db", books, "erase", "--yes"});
    ASSERT_TRUE(erase.waitForStarted());
    QElapsedTimer waited;
    waited.start();
    while (!copies.hasPending() && erase.state() == QProcess::Running && waited.elapsed() < 30000)
        QThread::usleep(100);
    erase.kill();
    erase.waitForFinished();
    ASSERT_TRUE(copies.hasPending());
    ASSERT_GT(AppDatabase(books).scalar("SELECT COUNT(*) FROM transactions").toLongLong(), 0);

    DailyBackupScheduler scheduler(stores);
    QQuickWindow window;
    window.resize(200, 100);
    scheduler.watch(window);
    window.show();
    ASSERT_TRUE(waitUntil([&] { return !copies.hasPending(); }));
    EXPECT_TRUE(copies.list().isEmpty()); // the erase never happened: its copy is not one to undo to
}
