/*
 * Tests the two ways of writing away from single statements: Database, which runs jobs one after
 * another on a worker thread, and BulkWriter, which writes many rows and undoes a failed one
 * alone. Jobs are awaited, waited for or just posted, and their errors must reach the caller. Rows
 * of a BulkWriter last only once commit() has been called.
 */
#include "database/bulk_writer.h"
#include "database/database.h"
#include "database/new_id.h"
#include "test_context.h"
#include "wait_for.h"

#include <gtest/gtest.h>
#include <QCoroTask>
#include <QThread>

TEST(DatabaseWorker, RunsJobsInOrderOffTheCallingThreadAndRethrowsFailures)
{
    Database db(std::make_unique<AppDatabase>(QStringLiteral(":memory:")));
    QList<int> order;
    QThread* worker = nullptr;
    // The lambda has a name so that it outlives the coroutine, which reaches its captures through
    // it.
    auto task = [&]() -> QCoro::Task<qint64> {
        auto first = db.run([&](AppDatabase& d) {
            worker = QThread::currentThread();
            d.regions().insert(RegionsCompanion::insert("r1", "North", "N"));
            order << 1;
        });
        // Started before the first job is awaited. Its count of 1 shows that the insert had
        // already run.
        auto second = db.run([&](AppDatabase& d) {
            order << 2;
            return d.regions().count();
        });
        // A task can be moved but not copied, and is awaited once.
        co_await std::move(first);
        const qint64 n = co_await std::move(second);
        co_return n;
    };
    EXPECT_EQ(waitForTask(task()), 1);
    EXPECT_EQ(order, (QList<int>{1, 2}));
    EXPECT_NE(worker, QThread::currentThread());

    // The code N is taken, so the insert fails on the worker and the error has to cross to the
    // waiting thread. The next call shows that the worker still takes jobs.
    auto failing = db.run([](AppDatabase& d) { d.regions().insert(RegionsCompanion::insert("r2", "Again", "N")); });
    EXPECT_THROW(waitForTask(std::move(failing)), DatabaseError);
    EXPECT_EQ(db.runSync([](AppDatabase& d) { return d.regions().count(); }), 1);
}

TEST(DatabaseWorker, APostedJobRunsBeforeEveryLaterJobOnTheWorker)
{
    // As the sample database's seeding must precede the screens' first reads.
    Database db(std::make_unique<AppDatabase>(QStringLiteral(":memory:")));
    QThread* postedOn = nullptr;
    db.post([&](AppDatabase& d) {
        // The pause gives a job that wrongly overtakes time to do so; its count would then be 0.
        QThread::msleep(50);
        postedOn = QThread::currentThread();
        d.regions().insert(RegionsCompanion::insert("r1", "North", "N"));
    });
    QThread* syncOn = nullptr;
    EXPECT_EQ(db.runSync([&](AppDatabase& d) {
        syncOn = QThread::currentThread();
        return d.regions().count();
    }),
              1);
    // Reading postedOn here is sound because runSync() returns only after its own job, which comes
    // after the posted one.
    EXPECT_EQ(postedOn, syncOn);
    EXPECT_NE(syncOn, QThread::currentThread());
}

TEST(BulkWriter, AFailingRowIsRolledBackAloneAndReported)
{
    AppDatabase db(QStringLiteral(":memory:"));
    BulkWriter writer(db);
    // The third code repeats the first, so row 2 fails. Its relationship has already been inserted
    // by then and must be undone with it, which leaves 3 of each and not 4 relationships.
    const QStringList codes{"N", "S", "N", "E"};
    QStringList errors;
    for (int i = 0; i < codes.size(); ++i) {
        auto error = writer.tryRow([&] {
            // Two statements per row: both or neither stay.
            db.relationships().insert(RelationshipsCompanion::insert(newId(), QString::number(i), "rel"));
            db.regions().insert(RegionsCompanion::insert(newId(), "Region", codes[i]));
        });
        if (error)
            errors << *error;
    }
    writer.commit();
    EXPECT_EQ(writer.written(), 3);
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains("UNIQUE")) << errors.first().toStdString();
    EXPECT_EQ(db.regions().count(), 3);
    EXPECT_EQ(db.relationships().count(), 3);
}

TEST(BulkWriter, NothingStaysWithoutCommit)
{
    TempDatabaseFile file;
    {
        AppDatabase db(file.path());
        // Written before the writer exists, so it is the row that must survive.
        db.regions().insert(RegionsCompanion::insert("r0", "Old", "O"));
        BulkWriter writer(db);
        // Without a filter this removes all regions, so the rollback has to bring a row back as
        // well as take one away.
        writer.tryRow([&] { db.regions().remove(); });
        writer.tryRow([&] { db.regions().insert(RegionsCompanion::insert("r1", "North", "N")); });
        // Dropped without commit, as when a run fails part-way.
    }
    // Opens the file afresh, to see what was stored and not what a connection still holds.
    AppDatabase reopened(file.path());
    const auto regions = reopened.regions().select();
    ASSERT_EQ(regions.size(), 1);
    EXPECT_EQ(regions.first().regionCode, "O");
}
