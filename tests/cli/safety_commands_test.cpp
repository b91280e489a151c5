#include "backup/safety_copies.h"
#include "cli_runner.h"
#include "database/database.h"
#include "many_vouchers.h"
#include "sample_data/sample_data.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

namespace {

class SafetyCommands : public ::testing::Test {
protected:
    QTemporaryDir home;
    QString books = home.filePath("books.db");
    CliRun cli(const QStringList& args) { return runCli(args, home.path()); }

    void SetUp() override
    {
        AppDatabase db(books);
        db.transaction([&] { SampleData::seed(db); });
    }
    static qint64 vouchers(const QString& file)
    {
        AppDatabase db(file);
        return db.scalar("SELECT COUNT(*) FROM transactions").toLongLong();
    }
};

} // namespace

TEST_F(SafetyCommands, UndoAsksFirstThenPutsBackTheNewestCopy)
{
    const qint64 before = vouchers(books);
    {
        Database db(std::make_unique<AppDatabase>(books));
        db.runSync([](AppDatabase& d) {
            SafetyCopies::besideBooks(d.path()).take(d, QDateTime(QDate(2026, 12, 1), QTime(8, 0)), "erase");
            d.rawStatement("DELETE FROM transactions");
        });
    }
    const CliRun asked = cli({"--db", books, "undo"});
    EXPECT_EQ(asked.exitCode, 2);
    EXPECT_TRUE(asked.err.contains("before the erase of 2026-12-01 08:00:00")) << asked.err.toStdString();
    EXPECT_EQ(vouchers(books), 0);

    const CliRun done = cli({"--db", books, "undo", "--yes"});
    ASSERT_EQ(done.exitCode, 0) << done.err.toStdString();
    EXPECT_TRUE(done.out.startsWith("The books are back as they were before the erase of 2026-12-01 08:00:00.\n"));
    EXPECT_TRUE(done.out.contains(QRegularExpression("A safety copy of the books before this undo: .*-undo\\.db\n")))
        << done.out.toStdString();
    EXPECT_EQ(vouchers(books), before);

    const CliRun listed = cli({"--db", books, "safety-copies"});
    ASSERT_EQ(listed.exitCode, 0) << listed.err.toStdString();
    const QStringList lines = listed.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4) << listed.out.toStdString(); // folder, heading, undo, erase
    EXPECT_TRUE(lines[2].contains(" undo ")) << lines[2].toStdString();
    EXPECT_TRUE(lines[2].contains(QRegularExpression("\\s0\\s+0\\.00\\s+0\\.00$"))) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].startsWith("2026-12-01 08:00:00  erase ")) << lines[3].toStdString();
    EXPECT_TRUE(lines[3].contains(QString(" %1 ").arg(before))) << lines[3].toStdString();
}

TEST_F(SafetyCommands, ExportToAFolderKeepsTheNewestN)
{
    const QString folder = home.filePath("backups");
    QDir().mkpath(folder);
    for (const char* old : {"TandrelPlus_Backup_20200101-000000.xlsx", "TandrelPlus_Backup_20200102-000000.xlsx",
                            "TandrelPlus_Backup_notes.xlsx"}) {
        QFile f(QDir(folder).filePath(old));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const CliRun run = cli({"--db", books, "export", "--to-folder", folder, "--keep", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList left = QDir(folder).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(left.size(), 3) << left.join(' ').toStdString();
    EXPECT_EQ(left[0], "TandrelPlus_Backup_20200102-000000.xlsx");
    EXPECT_TRUE(left[1].contains(QRegularExpression("^TandrelPlus_Backup_\\d{8}-\\d{6}\\.xlsx$")));
    EXPECT_EQ(QDir(folder).filePath(left[1]) + "\n", run.out);
    EXPECT_EQ(left[2], "TandrelPlus_Backup_notes.xlsx"); // not one of ours

    EXPECT_EQ(cli({"--db", books, "export", "--to-folder", folder, "--keep", "0"}).exitCode, 2);
}

TEST_F(SafetyCommands, TheSampleDatabaseHasNone)
{
    for (const QStringList& args : {QStringList{"safety-copies"}, QStringList{"undo", "--yes"}}) {
        const CliRun run = cli(QStringList{"--db", "sample"} + args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, "tandrel-cli: The sample database has no safety copies.\n");
    }
}

TEST_F(SafetyCommands, AKilledSafetyCopyLeavesTheBooksAndNoCopyUnderAFinalName)
{
    // Books large enough that the copy takes a moment to write.
    {
        AppDatabase db(books);
        fillWithVouchers(db, 60000);
        SafetyCopies::besideBooks(books).take(db, QDateTime(QDate(2026, 12, 1), QTime(8, 0)), "erase");
    }
    const qint64 before = vouchers(books);
    const QDir folder(home.filePath("Safety copies/books.db"));
    QStringList copiesBefore = folder.entryList(QDir::Files);

    // The undo's own copy comes first; kill the process while it is written.
    bool killedMidCopy = false;
    for (int attempt = 0; attempt < 5 && !killedMidCopy; ++attempt) {
        QProcess undo;
        undo.setProcessEnvironment(cliEnvironment(home.path()));
        undo.start(QStringLiteral(TANDREL_CLI_PATH), {"--db", books, "undo", "--yes"});
        ASSERT_TRUE(undo.waitForStarted());
        QElapsedTimer waited;
        waited.start();
        while (folder.entryList({".*.part"}, QDir::Files | QDir::Hidden).isEmpty() && undo.state() == QProcess::Running
               && waited.elapsed() < 30000)
            QThread::usleep(100);
        undo.kill();
        undo.waitForFinished();
        killedMidCopy = undo.exitStatus() == QProcess::CrashExit && folder.entryList(QDir::Files) == copiesBefore;
        if (!killedMidCopy) { // the copy won the race (the books are the same either way): try again
            ASSERT_EQ(vouchers(books), before);
            copiesBefore = folder.entryList(QDir::Files);
        }
    }
    ASSERT_TRUE(killedMidCopy) << "the copy always finished before it could be killed";
    EXPECT_EQ(vouchers(books), before);
    AppDatabase reopened(books);
    EXPECT_EQ(reopened.scalar("PRAGMA integrity_check").toString(), "ok");
    EXPECT_EQ(folder.entryList(QDir::Files), copiesBefore);
}

TEST_F(SafetyCommands, DestructiveCommandsWriteACopyFirstUnlessToldNot)
{
    const qint64 before = vouchers(books);
    ASSERT_EQ(cli({"--db", books, "export", home.filePath("backup.xlsx")}).exitCode, 0);
    const QDir folder(home.filePath("Safety copies/books.db"));
    struct Case {
        QStringList args;
        const char* operation;
    };
    const Case cases[] = {{{"restore", home.filePath("backup.xlsx")}, "restore"},
                          {{"import", home.filePath("backup.xlsx")}, "merge"},
                          {{"overwrite", home.filePath("backup.xlsx")}, "overwrite"},
                          {{"migrate", home.filePath("backup.xlsx")}, "migration"},
                          {{"erase", "--yes"}, "erase"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        const QStringList copiesBefore = folder.entryList(QDir::Files);
        const CliRun run = cli(QStringList{"--db", books} + c.args);
        EXPECT_LE(run.exitCode, 1) << run.err.toStdString();
        const QString notice = QString("A safety copy of the books before this %1: ").arg(c.operation);
        const QString lastLine = run.out.section('\n', -2, -2);
        ASSERT_TRUE(lastLine.startsWith(notice)) << run.out.toStdString();
        const QString copy = lastLine.mid(notice.size());
        EXPECT_TRUE(copy.endsWith(QString("-%1.db").arg(c.operation))) << copy.toStdString();
        EXPECT_EQ(folder.entryList(QDir::Files).size(), copiesBefore.size() + 1);
    }
    EXPECT_EQ(vouchers(books), 0); // erased last
    // Empty books need none, and a failing run keeps none.
    EXPECT_FALSE(cli({"--db", books, "erase", "--yes"}).out.contains("safety copy"));
    EXPECT_EQ(cli({"--db", books, "restore", home.filePath("missing.xlsx")}).exitCode, 2);
    // The erase's copy holds the books as they were before it.
    EXPECT_EQ(vouchers(SafetyCopies::besideBooks(books).list().first().path), before);

    const qint64 copies = folder.entryList(QDir::Files).size();
    EXPECT_EQ(copies, 5);
    const CliRun skipped = cli({"--db", books, "restore", home.filePath("backup.xlsx"), "--no-safety-copy"});
    EXPECT_EQ(skipped.exitCode, 0) << skipped.err.toStdString();
    EXPECT_FALSE(skipped.out.contains("safety copy"));
    EXPECT_EQ(folder.entryList(QDir::Files).size(), copies);
    EXPECT_EQ(vouchers(books), before);
}

TEST_F(SafetyCommands, ACopyThatCannotBeWrittenStopsTheCommandBeforeAnythingChanges)
{
    const qint64 before = vouchers(books);
    QFile blocker(home.filePath("Safety copies")); // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const CliRun run = cli({"--db", books, "erase", "--yes"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.startsWith("tandrel-cli: No safety copy could be written, so the erase was not started: "))
        << run.err.toStdString();
    EXPECT_EQ(vouchers(books), before);
}
