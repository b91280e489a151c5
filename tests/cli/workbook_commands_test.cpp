#include "backup/excel_service.h"
#include "cli_runner.h"
#include "database/bulk_writer.h"
#include "database/database.h"
#include "many_vouchers.h"
#include "sample_data/sample_data.h"
#include "wait_for.h"
#include "workbook_files.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

namespace {

class WorkbookCommands : public ::testing::Test {
protected:
    QTemporaryDir home;
    QString path(const char* name) const { return home.filePath(name); }
    CliRun cli(const QStringList& args) { return runCli(args, home.path()); }

    // Every row of every table, read through a fresh connection.
    static QStringList contents(const QString& file)
    {
        AppDatabase db(file);
        QStringList rows;
        for (const schema::Table* t : schema::allTables())
            db.rawSelect(QString("SELECT * FROM %1 ORDER BY id").arg(t->name), {}, [&](const SqliteStatement& s) {
                QStringList cells;
                for (int c = 0; c < s.columnCount(); ++c)
                    cells << s.value(c).toString();
                rows << QString(t->name) + ":" + cells.join('|');
            });
        return rows;
    }
    static void seedSample(const QString& file)
    {
        AppDatabase db(file);
        db.transaction([&] { SampleData::seed(db); });
    }
};

} // namespace

TEST_F(WorkbookCommands, ExportThenRestoreIntoANewFile)
{
    seedSample(path("books.db"));
    const CliRun exported = cli({"--db", path("books.db"), "export", path("backup")});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    EXPECT_EQ(exported.out, path("backup.xlsx") + "\n");

    const CliRun restored = cli({"--db", path("new.db"), "restore", path("backup.xlsx")});
    EXPECT_EQ(restored.exitCode, 0) << restored.err.toStdString();
    EXPECT_EQ(restored.out, "216 records imported\n");
    QStringList expected = contents(path("books.db"));
    expected.removeIf([](const QString& r) { return r.startsWith("donor_families:"); });
    EXPECT_EQ(contents(path("new.db")), expected);
}

TEST_F(WorkbookCommands, RowErrorsExitWithOneAndAreListed)
{
    using namespace WorkbookFiles;
    writeCells(path("regions.xlsx"), {{"Regions",
                                       {{text("id"), text("region_name"), text("region_code")},
                                        {text("r1"), text("North"), text("N")},
                                        {text("r2"), text("Other North"), text("N")}}}});
    const CliRun r = cli({"--db", path("books.db"), "import", path("regions.xlsx")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "1 record imported, 5 errors\n"
                     "No sheet AccountHeads: no account heads were merged.\n"
                     "Regions row 2: region code \"N\" already belongs to North\n"
                     "No sheet Relationships: no relationships were merged.\n"
                     "No sheet Donors: no donors were merged.\n"
                     "No sheet Transactions: no vouchers were merged.\n");

}

// Every run that fails changes nothing, exits 2 and says why in one line on
// standard error.
TEST_F(WorkbookCommands, FailuresExitWithTwoSayWhyAndChangeNothing)
{
    using namespace WorkbookFiles;
    seedSample(path("books.db"));
    QFile notAWorkbook(path("notes.xlsx"));
    ASSERT_TRUE(notAWorkbook.open(QIODevice::WriteOnly));
    notAWorkbook.write("just text");
    notAWorkbook.close();
    writeCells(path("regions.xlsx"), {{"Regions", {{text("id"), text("region_name"), text("region_code")}}}});
    writeCells(path("swapped.xlsx"),
               {{"AccountHeads", {{text("id"), text("head_name"), text("category"), text("sequence"), text("parent_head"),
                                    text("head_type")}}},
                {"Transactions", {{text("id"), text("head_id"), text("transaction_date"), text("amount")}}}});
    ASSERT_EQ(cli({"--db", path("books.db"), "export", path("backup.xlsx")}).exitCode, 0);
    QFile backup(path("backup.xlsx"));
    ASSERT_TRUE(backup.open(QIODevice::ReadWrite));
    QByteArray bytes = backup.readAll();
    const ZipHeaders vouchers = findHeaders(bytes, "xl/worksheets/sheet5.xml");
    bytes[vouchers.data + 10] = char(bytes[vouchers.data + 10] ^ 0x01);
    backup.seek(0);
    backup.write(bytes);
    backup.close();
    QFile::copy(path("notes.xlsx"), path("notes.db"));

    struct Case {
        const char* name;
        QString db;
        QStringList commands;
        QString workbook;
        QString error; // the start of the one line on standard error
    };
    const Case cases[] = {
        {"not a workbook", path("books.db"), {"import", "restore", "overwrite", "migrate"}, path("notes.xlsx"),
         "tandrel-cli: The file is not a valid .xlsx workbook"},
        {"missing sheets", path("books.db"), {"restore"}, path("regions.xlsx"),
         "tandrel-cli: Invalid backup file. Missing sheets: AccountHeads, Relationships, Donors, Transactions"},
        {"no heads or vouchers", path("books.db"), {"migrate"}, path("regions.xlsx"),
         "tandrel-cli: File must contain at least an AccountHeads or Transactions sheet."},
        {"columns out of place", path("books.db"), {"overwrite", "migrate"}, path("swapped.xlsx"),
         "tandrel-cli: Transactions: column C of the header reads \"transaction_date\" where \"amount\" belongs"},
        {"damaged backup", path("books.db"), {"import", "restore", "overwrite", "migrate"}, path("backup.xlsx"),
         "tandrel-cli: The backup file is damaged (xl/worksheets/sheet5.xml: "},
        {"not a database", path("notes.db"), {"import"}, path("backup.xlsx"), "tandrel-cli: "},
    };
    const QStringList before = contents(path("books.db"));
    for (const Case& c : cases) {
        for (const QString& command : c.commands) {
            SCOPED_TRACE(std::string(c.name) + " / " + command.toStdString());
            const CliRun r = cli({"--db", c.db, command, c.workbook});
            EXPECT_EQ(r.exitCode, 2);
            EXPECT_EQ(r.out, "");
            EXPECT_TRUE(r.err.startsWith(c.error)) << r.err.toStdString();
            EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
        }
    }
    EXPECT_EQ(cli({"--db", path("books.db"), "erase"}).exitCode, 2);
    EXPECT_EQ(contents(path("books.db")), before);

    const CliRun erased = cli({"--db", path("books.db"), "erase", "--yes"});
    EXPECT_EQ(erased.exitCode, 0) << erased.err.toStdString();
    EXPECT_EQ(contents(path("books.db")), QStringList{});
}

// A books file another program holds locked is waited for (SQLite's busy
// timeout), then refused without a change.
TEST_F(WorkbookCommands, LockedBooksExitWithTwo)
{
    seedSample(path("books.db"));
    ASSERT_EQ(cli({"--db", path("books.db"), "export", path("backup.xlsx")}).exitCode, 0);
    const QStringList before = contents(path("books.db"));
    AppDatabase holder(path("books.db"));
    holder.rawStatement("BEGIN IMMEDIATE");
    holder.rawStatement("DELETE FROM regions"); // a pending write holds the lock
    const CliRun r = cli({"--db", path("books.db"), "import", path("backup.xlsx")});
    holder.rawStatement("ROLLBACK");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, "tandrel-cli: database is locked\n");
    EXPECT_EQ(contents(path("books.db")), before);
}

// A books file SQLite finds damaged is not written into: reports already
// fail on it, and an import would only spread the damage.
TEST_F(WorkbookCommands, DamagedBooksAreNotImportedInto)
{
    seedSample(path("books.db"));
    ASSERT_EQ(cli({"--db", path("books.db"), "export", path("backup.xlsx")}).exitCode, 0);
    {
        // Scribble over the pages after the second, keeping the header page whole.
        QFile books(path("books.db"));
        ASSERT_TRUE(books.open(QIODevice::ReadWrite));
        const qint64 size = books.size();
        ASSERT_GT(size, 4 * 4096);
        books.seek(2 * 4096);
        books.write(QByteArray(size - 3 * 4096, '\x5a'));
    }
    const auto bytesOfBooks = [&] {
        QFile f(path("books.db"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    };
    const QByteArray damaged = bytesOfBooks();
    for (const char* command : {"import", "restore", "overwrite", "migrate"}) {
        SCOPED_TRACE(command);
        const CliRun r = cli({"--db", path("books.db"), command, path("backup.xlsx")});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.startsWith("tandrel-cli: The books file is damaged (")) << r.err.toStdString();
        EXPECT_TRUE(r.err.endsWith("); restore a backup.\n")) << r.err.toStdString();
        EXPECT_EQ(bytesOfBooks(), damaged) << "nothing written";
    }
}

// A restore killed part-way leaves the file exactly as it was: the erase and
// the rows written so far are one transaction that never committed.
TEST_F(WorkbookCommands, KilledRestoreLeavesTheBooksAsTheyWere)
{
    {
        Database big(std::make_unique<AppDatabase>(path("big.db")));
        big.runSync([](AppDatabase& d) { fillWithVouchers(d, 60000); });
        waitForTask(ExcelService::exportAllTables(big, path("big.xlsx")));
    }
    seedSample(path("books.db"));
    const QStringList before = contents(path("books.db"));

    QProcess restore;
    restore.setProcessEnvironment(cliEnvironment(home.path()));
    restore.start(QStringLiteral(TANDREL_CLI_PATH), {"--db", path("books.db"), "restore", path("big.xlsx")});
    ASSERT_TRUE(restore.waitForStarted());
    // The rollback journal exists from the erase until the commit.
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(path("books.db-journal")) && restore.state() == QProcess::Running && waited.elapsed() < 30000)
        QThread::usleep(500);
    // Killed the moment the journal shows: the restore is between its erase and its commit.
    ASSERT_TRUE(QFile::exists(path("books.db-journal"))) << "the restore ended before it could be killed";
    restore.kill();
    restore.waitForFinished();
    EXPECT_EQ(restore.exitStatus(), QProcess::CrashExit);

    AppDatabase reopened(path("books.db"));
    EXPECT_EQ(reopened.scalar("PRAGMA integrity_check").toString(), "ok");
    EXPECT_EQ(contents(path("books.db")), before);
}

// A full disk is named as such, in one line, whether the workbook's own
// folder or the temporary folder it is built in fills up. Runs the command
// in a private mount namespace over a tiny filesystem (needs root; skipped
// elsewhere).
TEST_F(WorkbookCommands, AFullDiskIsNamed)
{
    const QString tiny = path("tiny");
    QDir().mkpath(tiny);
    const auto onTinyDisk = [&](const QString& command) {
        QProcess p;
        QProcessEnvironment env = cliEnvironment(home.path());
        env.insert("TINY", tiny);
        p.setProcessEnvironment(env);
        p.start("unshare", {"-m", "sh", "-c", "mount -t tmpfs -o size=12k tmpfs \"$TINY\" || exit 99; " + command});
        p.waitForFinished(60000);
        return CliRun{p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    };
    const QString cliPath = QStringLiteral(TANDREL_CLI_PATH);
    const CliRun probe = onTinyDisk("true");
    if (probe.exitCode != 0)
        GTEST_SKIP() << "no private mount namespace here: " << probe.err.toStdString();

    const CliRun target = onTinyDisk("\"" + cliPath + "\" --db sample export \"$TINY/b.xlsx\"");
    EXPECT_EQ(target.exitCode, 2);
    EXPECT_EQ(target.err, "tandrel-cli: Could not write \"" + tiny + "/b.xlsx\": the disk is full\n");

    const CliRun temporary = onTinyDisk("TMPDIR=\"$TINY\" \"" + cliPath + "\" --db sample export \"" + path("b.xlsx") + "\"");
    EXPECT_EQ(temporary.exitCode, 2);
    EXPECT_TRUE(temporary.err.startsWith("tandrel-cli: Could not write \"" + tiny + "/")) << temporary.err.toStdString();
    EXPECT_TRUE(temporary.err.endsWith("\": the disk is full\n")) << temporary.err.toStdString();
    EXPECT_EQ(temporary.err.count('\n'), 1) << "libxlsxwriter's own lines stay away";
    EXPECT_FALSE(QFile::exists(path("b.xlsx")));
}
