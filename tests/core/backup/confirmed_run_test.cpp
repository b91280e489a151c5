/*
 * Checks that a run which asks before committing shows its real effect and keeps it only after a
 * yes. ConfirmedRun carries out the operation on the books, delivers the figures through
 * preview(), waits for answer() and reports how it ended through outcome(). The parameterised test
 * compares this with the same operation run directly on a copy of the database. The other test
 * goes through the endings that must leave the books alone: a no, a timeout, a blocking caller and
 * an unreadable file.
 */
#include "backup/backup_import.h"
#include "backup/backup_layout.h"
#include "backup/confirmed_run.h"
#include "backup/excel_service.h"
#include "backup/tandrel_migration.h"
#include "books_snapshot.h"
#include "database/database.h"
#include "database/sqlite_connection.h"
#include "sample_data/sample_data.h"
#include "wait_for.h"
#include "workbook_files.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using namespace WorkbookFiles;
using Ending = ConfirmedRun::Outcome::Ending;

namespace {

const QDate from(2000, 1, 1), to(2100, 12, 31);

// The sample books and their backup; then one voucher deleted and one
// region added, so that every kind of run has something to do.
class ConfirmedRunTest : public ::testing::Test {
protected:
    // The members below are built from this directory and destroyed before it, so the database is
    // closed by the time its files are deleted.
    QTemporaryDir dir;
    QString booksPath = dir.filePath("books.db");
    std::unique_ptr<Database> books = std::make_unique<Database>(std::make_unique<AppDatabase>(booksPath));
    QString backup;

    void SetUp() override
    {
        books->runSync([](AppDatabase& d) { d.transaction([&] { SampleData::seed(d); }); });
        // Exported before the edits, so the backup still holds the deleted voucher and knows
        // nothing of region r-new.
        backup = waitForTask(ExcelService::exportAllTables(*books, dir.filePath("sample.xlsx")));
        books->runSync([](AppDatabase& d) {
            d.rawStatement("DELETE FROM transactions WHERE id = (SELECT id FROM transactions ORDER BY id LIMIT 1)");
            d.rawStatement("INSERT INTO regions (id, region_name, region_code) VALUES ('r-new', 'Hills', 'HL')");
        });
    }
    QStringList dump() { return books->runSync([](AppDatabase& d) { return booksSnapshot(d); }); }
    // The table name goes into the SQL text because a bound parameter cannot stand for a table;
    // callers pass fixed names. The call blocks on runSync, which the last test uses to force a
    // pending question to end.
    qint64 rows(const char* table)
    {
        return books->runSync([&](AppDatabase& d) { return d.scalar(QString("SELECT COUNT(*) FROM %1").arg(table)).toLongLong(); });
    }
    QString firstDonorCode()
    {
        return books->runSync([](AppDatabase& d) { return d.scalar("SELECT donor_code FROM donors ORDER BY rowid LIMIT 1").toString(); });
    }
    static ChangePreview::TableChange table(const ChangePreview& p, const QString& title)
    {
        for (const auto& t : p.tables)
            if (t.title == title)
                return t;
        ADD_FAILURE() << "no table " << title.toStdString();
        return {};
    }
    // Leaves waitAtMost at its default; a test that needs a shorter wait sets it on the returned
    // request.
    ConfirmedRun::Request request(const QString& workbook, ChangePreview::Kind kind, ChangePreview::Operation operation)
    {
        return {workbook, kind, std::move(operation), from, to, QDateTime::currentDateTime(), QStringLiteral("restore")};
    }
};

QList<Cell> header(const QString& sheet)
{
    QList<Cell> cells;
    for (const QString& name : BackupLayout::sheet(sheet).header())
        cells << name;
    return cells;
}

using Operation = ImportResult (*)(AppDatabase&, const QString&);
// Making the mode a template argument turns each mode into a plain function that fits the
// Operation pointer. A lambda that captured the mode would not convert to one.
template <BackupImport::Mode mode>
ImportResult backupRun(AppDatabase& d, const QString& workbook)
{
    return BackupImport::run(d, workbook, mode);
}
ImportResult migration(AppDatabase& d, const QString& workbook) { return TandrelMigration::run(d, workbook, {}); }

// Sample is the exported backup, Own a workbook with a few rows of its own, Incomplete one with
// two sheets that hold just their headers.
enum class Book { Sample, Own, Incomplete };
struct RunCase {
    const char* name;
    Operation run;
    ChangePreview::Kind kind;
    Book book;
    Ending ending;
    const char* shows; // in the summary, or the refusal
};
// GoogleTest finds this by overload and prints the case's name instead of the bytes of the struct.
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class ConfirmedRuns : public ConfirmedRunTest, public ::testing::WithParamInterface<RunCase> {
protected:
    // A merge's own workbook: a region to add, a row without an id to pass
    // over, and a donor whose code belongs to another donor.
    // An incomplete one lacks three sheets a restore needs.
    QString workbook(Book book)
    {
        if (book == Book::Sample)
            return backup;
        const QString path = dir.filePath("own.xlsx");
        QList<Sheet> sheets;
        // Own gets a header row for each sheet of the layout. Incomplete gets account heads and
        // transactions alone, which is why the refusal names Regions, Relationships and Donors.
        for (const QString& name : BackupLayout::sheetOrder())
            if (book == Book::Own || name == BackupLayout::accountHeads || name == BackupLayout::transactions)
                sheets << Sheet{name, {header(name)}};
        if (book == Book::Own) {
            // The indexes follow sheetOrder(): 1 must be the regions and 3 the donors. A change to
            // that order would put these rows under the wrong headers.
            sheets[1].rows << QList<Cell>{text("r-far"), text("Far East"), text("FE")}
                           << QList<Cell>{none(), text("Nowhere"), text("NW")};
            // The code is read from the books, so it clashes with a donor already there while the
            // id d-twin is new. This row is the 1 error of the expected summary, and r-far the 1
            // record imported.
            sheets[3].rows << QList<Cell>{text("d-twin"), num(firstDonorCode().toDouble()), text("Twin")};
        }
        writeCells(path, sheets);
        return path;
    }
};

// What the question shows is what the run does: the same run on a copy of
// the books reports the same and leaves the same books as the committed one.
TEST_P(ConfirmedRuns, ShowWhatTheRunDoesAndCommitExactlyThat)
{
    const RunCase& c = GetParam();
    const QString workbook = this->workbook(c.book);
    // The copy has to be made before the confirmed run starts, so that both runs begin with the
    // same rows.
    QFile::copy(booksPath, dir.filePath("twin.db"));
    AppDatabase twin(dir.filePath("twin.db"));
    const ImportResult alone = c.run(twin, workbook);

    const QStringList before = dump();
    const Operation op = c.run;
    // The lambda holds copies of the function pointer and the path, so it does not depend on local
    // variables of this test.
    ConfirmedRun run(*books, request(workbook, c.kind, [op, workbook](AppDatabase& d) { return op(d, workbook); }));
    const ChangePreview preview = waitForTask(run.preview());
    // Answered only once the preview has arrived. The refused case also gets a yes, and must still
    // end as Refused.
    run.answer(true);
    const ConfirmedRun::Outcome outcome = waitForTask(run.outcome());

    EXPECT_EQ(outcome.ending, c.ending);
    // A refusal's text may stand among the errors and not in the summary, so both are searched.
    EXPECT_TRUE((alone.summary() + alone.errors.join(' ')).contains(c.shows)) << alone.summary().toStdString();
    for (const ImportResult& shown : {preview.result, outcome.result}) {
        EXPECT_EQ(shown.summary(), alone.summary());
        EXPECT_EQ(shown.errors, alone.errors);
    }
    if (c.ending != Ending::Committed) {
        EXPECT_EQ(dump(), before);
        return;
    }
    EXPECT_EQ(dump(), booksSnapshot(twin));
    // Listed in the order of preview.tables, because the loop pairs them by index; the size check
    // guards that access.
    const char* tables[] = {"account_heads", "regions", "relationships", "donors", "transactions", "donor_families"};
    ASSERT_EQ(preview.tables.size(), 6);
    for (int i = 0; i < 6; ++i) {
        const ChangePreview::TableChange& t = preview.tables[i];
        // Replaced rows do not change the count, so they are left out. With 100 vouchers in the
        // backup and 99 in the books, a restore adds 1 and removes 0, and 100 rows must be there
        // afterwards.
        EXPECT_EQ(t.inBooks + t.added - t.removed, rows(tables[i])) << tables[i];
    }
}

// The case names become part of the test names, so they must consist of letters, digits and
// underscores and be unique.
INSTANTIATE_TEST_SUITE_P(
    Runs, ConfirmedRuns,
    ::testing::Values(
        RunCase{"MergeThatAddsPassesOverAndConflicts", backupRun<BackupImport::Mode::Merge>, ChangePreview::Kind::Merge, Book::Own, Ending::Committed,
                "1 record imported, 1 error"},
        RunCase{"Restore", backupRun<BackupImport::Mode::Restore>, ChangePreview::Kind::Restore, Book::Sample, Ending::Committed, "records imported"},
        RunCase{"Overwrite", backupRun<BackupImport::Mode::Overwrite>, ChangePreview::Kind::Overwrite, Book::Sample, Ending::Committed, "records imported"},
        RunCase{"MigrationThatSkipsWhatIsThere", migration, ChangePreview::Kind::Migration, Book::Sample, Ending::Committed, " skipped"},
        RunCase{"RestoreRefusedForMissingSheets", backupRun<BackupImport::Mode::Restore>, ChangePreview::Kind::Restore, Book::Incomplete, Ending::Refused,
                "Missing sheets: Regions, Relationships, Donors"}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

// Until the answer, the change is only on the worker's connection: another
// connection still reads the books as they were. No, silence past the limit
// and a caller that blocks for the worker all leave the books unchanged; a
// file that cannot be read fails at the figures and changes nothing.
TEST_F(ConfirmedRunTest, AnythingButYesChangesNothing)
{
    const QStringList before = dump();
    const qint64 vouchers = rows("transactions");
    // The lambda reads backup through this, both when it builds the request and when the operation
    // runs. Pointing backup at another file therefore redirects later runs, and must wait until
    // earlier ones have ended.
    const auto restore = [this](std::chrono::milliseconds limit = ConfirmedRun::answerLimit) {
        ConfirmedRun::Request r = request(backup, ChangePreview::Kind::Restore, [this](AppDatabase& d) { return BackupImport::run(d, backup, BackupImport::Mode::Restore); });
        r.waitAtMost = limit;
        return std::make_unique<ConfirmedRun>(*books, r);
    };

    auto declined = restore();
    EXPECT_EQ(table(waitForTask(declined->preview()), "Transactions").added, 1);
    {
        // If the sample has 100 vouchers, the books have 99 and the pending restore has brought
        // back the 100th, so reading 99 here shows that it is not committed. The block closes this
        // connection before the answer is given.
        SqliteConnection other = SqliteConnection::openForReading(booksPath);
        SqliteStatement count(other, "SELECT COUNT(*) FROM transactions");
        ASSERT_TRUE(count.step());
        EXPECT_EQ(count.integer(0), vouchers) << "another connection reads the books as they were";
    }
    declined->answer(false);
    EXPECT_EQ(waitForTask(declined->outcome()).ending, Ending::Declined);
    EXPECT_EQ(dump(), before);

    // No answer is given here: after 50 ms the run has to end by itself, or the wait for its
    // outcome would not return.
    auto expired = restore(std::chrono::milliseconds(50));
    waitForTask(expired->preview());
    EXPECT_EQ(waitForTask(expired->outcome()).ending, Ending::Expired);
    EXPECT_EQ(dump(), before);

    auto blocked = restore();
    waitForTask(blocked->preview());
    // This call needs the worker that is waiting for an answer. It must get the old count, so the
    // pending change has to be undone before the query runs.
    EXPECT_EQ(rows("transactions"), vouchers) << "runSync answers no rather than wait for the dialog";
    EXPECT_EQ(waitForTask(blocked->outcome()).ending, Ending::Declined);

    QFile broken(dir.filePath("broken.xlsx"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a workbook");
    broken.close();
    backup = broken.fileName();
    auto failed = restore();
    // The failure arrives through preview(), so there are no figures to answer and the outcome is
    // not awaited.
    EXPECT_ANY_THROW(waitForTask(failed->preview()));
    EXPECT_EQ(dump(), before);
    EXPECT_FALSE(books->runSync([](AppDatabase& d) { return d.inTransaction(); })) << "nothing was left open";
}

} // namespace
