// The safety net under faults, with the real tandrel-cli in two processes:
// undo racing a restore, an import and another undo on one books file, and
// kill -9 during an undo and right after a change's safety copy. Each table
// counts its cases, the lost ones (a command reported success but its
// result is neither the books nor any copy, or an undo did not reach the
// state before the change) and the mixed ones (books that are none of the
// states the commands can leave).

#include "backup/backup_import.h"
#include "backup/excel_service.h"
#include "backup/safeguarded_change.h"
#include "backup/safety_copies.h"
#include "books_snapshot.h"
#include "cli_runner.h"
#include "database/database.h"
#include "many_vouchers.h"
#include "sample_data/sample_data.h"
#include "wait_for.h"

#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

namespace {

const QDateTime earlier(QDate(2026, 12, 1), QTime(8, 0));
const QString earlierText = QStringLiteral("2026-12-01 08:00:00");

struct Tally {
    int cases = 0, lost = 0, mixed = 0, bothSucceeded = 0;
    QStringList notes; // what went wrong, case by case

    void print(const char* table) const
    {
        std::cout << "fault table, " << table << ": " << cases << " cases, " << lost << " lost, " << mixed << " mixed";
        if (bothSucceeded)
            std::cout << " (both commands succeeded in " << bothSucceeded << ")";
        std::cout << '\n';
    }
};

// Every row of every table, as one fingerprint.
QByteArray stateOf(const QString& books)
{
    Database db(std::make_unique<AppDatabase>(books));
    const QStringList rows = db.runSync([](AppDatabase& d) {
        QStringList all = booksSnapshot(d);
        all.prepend(d.scalar("PRAGMA integrity_check").toString());
        return all;
    });
    return QCryptographicHash::hash(rows.join('\n').toUtf8(), QCryptographicHash::Sha1);
}

void copyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QFileInfo& f : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (f.isDir())
            copyFolder(f.absoluteFilePath(), QDir(to).filePath(f.fileName()));
        else
            QFile::copy(f.absoluteFilePath(), QDir(to).filePath(f.fileName()));
    }
}

// Books with a copy taken before a change: `prepare` fills them, `change` is
// the change made under its safety copy (taken at 2026-12-01 08:00).
void makeBooks(const QString& books, const std::function<void(AppDatabase&)>& prepare,
               const std::function<void(AppDatabase&)>& change)
{
    QDir().mkpath(QFileInfo(books).absolutePath());
    Database db(std::make_unique<AppDatabase>(books));
    db.runSync([&](AppDatabase& d) {
        prepare(d);
        SafeguardedChange guarded(d, earlier, QStringLiteral("merge"));
        change(d);
        guarded.commit();
    });
}

void addVouchers(AppDatabase& d, const QString& prefix, int count)
{
    const QString head = d.scalar("SELECT id FROM account_heads ORDER BY id LIMIT 1").toString();
    d.transaction([&] {
        for (int i = 0; i < count; ++i)
            d.transactions().insert(TransactionsCompanion::insert(QStringLiteral("%1-%2").arg(prefix).arg(i), head, 100 + i,
                                                                  "2026-11-30", QStringLiteral("%1%2").arg(prefix).arg(i)));
    });
}

class SafetyFaultTable : public ::testing::Test {
protected:
    QTemporaryDir home;
    QString templateFolder = home.filePath("template");
    int rounds = 0;

    // A fresh copy of the template's books and copies for one case.
    QString freshRound()
    {
        const QString folder = home.filePath(QStringLiteral("round-%1").arg(++rounds));
        copyFolder(templateFolder, folder);
        return folder;
    }
    static QString copiesOf(const QString& round) { return QDir(round).filePath("Safety copies/books.db"); }
    static bool hasFile(const QString& folder, const QString& pattern)
    {
        return !QDir(folder).entryList({pattern}, QDir::Files | QDir::Hidden).isEmpty();
    }
    static std::unique_ptr<QProcess> start(const QString& round, const QStringList& args)
    {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(cliEnvironment(round));
        p->start(QStringLiteral(TANDREL_CLI_PATH), QStringList{"--db", QDir(round).filePath("books.db")} + args);
        EXPECT_TRUE(p->waitForStarted());
        return p;
    }
    static CliRun finish(QProcess& p)
    {
        p.waitForFinished(120000);
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }
    static CliRun cli(const QString& round, const QStringList& args)
    {
        return runCli(QStringList{"--db", QDir(round).filePath("books.db")} + args, round);
    }
    // Polls until `condition` holds or `p` has ended; true when it held.
    static bool whenSeen(QProcess& p, const std::function<bool()>& condition)
    {
        QElapsedTimer waited;
        waited.start();
        while (!condition()) {
            if (p.state() != QProcess::Running || waited.elapsed() > 60000)
                return false;
            QThread::usleep(100);
        }
        return true;
    }
};

// ---- races ----

class SafetyRaces : public SafetyFaultTable {
protected:
    QByteArray before, after, restored, mergedAfter, mergedBefore; // the states the commands can leave
    QString restoreBook = home.filePath("restore.xlsx");
    QString mergeBook = home.filePath("merge.xlsx");

    void SetUp() override
    {
        const QString scratch = home.filePath("scratch.db");
        {
            Database db(std::make_unique<AppDatabase>(scratch));
            db.runSync([](AppDatabase& d) { d.transaction([&] { SampleData::seed(d); }); });
        }
        const QString books = QDir(templateFolder).filePath("books.db");
        QDir().mkpath(templateFolder);
        QFile::copy(scratch, books);
        before = stateOf(books);
        // The books now: five vouchers merged in since the copy.
        makeBooks(books, [](AppDatabase&) {}, [](AppDatabase& d) { addVouchers(d, "a", 5); });
        after = stateOf(books);
        {
            // A workbook of other books to restore, and one with five other vouchers to merge.
            Database db(std::make_unique<AppDatabase>(scratch));
            db.runSync([](AppDatabase& d) { addVouchers(d, "m", 5); });
            waitForTask(ExcelService::exportAllTables(db, mergeBook));
            db.runSync([](AppDatabase& d) { d.rawStatement("DELETE FROM transactions WHERE rowid % 7 = 0"); });
            waitForTask(ExcelService::exportAllTables(db, restoreBook));
        }
        restored = resultOf(books, restoreBook, BackupImport::Mode::Restore);
        mergedAfter = resultOf(books, mergeBook, BackupImport::Mode::Merge);
        const QString copy = SafetyCopies::besideBooks(books).list().first().path;
        mergedBefore = resultOf(copy, mergeBook, BackupImport::Mode::Merge);
    }
    QByteArray resultOf(const QString& books, const QString& workbook, BackupImport::Mode mode)
    {
        const QString scratch = home.filePath(QStringLiteral("result-%1.db").arg(++rounds));
        QFile::copy(books, scratch);
        Database db(std::make_unique<AppDatabase>(scratch));
        db.runSync([&](AppDatabase& d) { BackupImport::run(d, workbook, mode); });
        return stateOf(scratch);
    }

    // The states a command that succeeded may have left.
    QList<QByteArray> resultsOf(const QStringList& args, const CliRun& run) const
    {
        if (args.first() == "restore")
            return {restored};
        if (args.first() == "import")
            return {mergedAfter, mergedBefore};
        // An undo of the change before the race puts back the books before it; an undo of what the
        // other command did puts back the books as they were before that, which were these.
        if (run.out.startsWith(QStringLiteral("The books are back as they were before the merge of %1.").arg(earlierText)))
            return {before};
        return {after};
    }

    enum class Start { Together, SecondWhenFirstHasItsCopy, FirstWhenSecondHasItsCopy };

    void race(const QStringList& first, const QStringList& second, Start how, Tally& tally)
    {
        const QString round = freshRound();
        std::unique_ptr<QProcess> a, b;
        const auto copyTaken = [&] { return hasFile(copiesOf(round), ".*.pending-*"); };
        switch (how) {
        case Start::Together:
            a = start(round, first);
            b = start(round, second);
            break;
        case Start::SecondWhenFirstHasItsCopy:
            a = start(round, first);
            whenSeen(*a, copyTaken);
            b = start(round, second);
            break;
        case Start::FirstWhenSecondHasItsCopy:
            b = start(round, second);
            whenSeen(*b, copyTaken);
            a = start(round, first);
            break;
        }
        const CliRun ranA = finish(*a), ranB = finish(*b);
        ++tally.cases;
        const QString books = QDir(round).filePath("books.db");
        const QByteArray now = stateOf(books);
        QList<QByteArray> kept{now};
        for (const SafetyCopy& c : SafetyCopies::besideBooks(books).list())
            kept << stateOf(c.path);

        const QString which = QStringLiteral("%1 | %2 (%3)").arg(first.join(' '), second.join(' ')).arg(int(how));
        if (!QList<QByteArray>{before, after, restored, mergedAfter, mergedBefore}.contains(now)) {
            ++tally.mixed;
            tally.notes << which + ": the books are none of the states";
        }
        bool bothSucceeded = true;
        for (const auto& [args, run] : {std::pair{first, ranA}, std::pair{second, ranB}}) {
            EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 2) << run.err.toStdString();
            if (run.exitCode != 0) {
                bothSucceeded = false;
                continue;
            }
            const QList<QByteArray> results = resultsOf(args, run);
            if (std::none_of(results.begin(), results.end(), [&](const QByteArray& r) { return kept.contains(r); })) {
                ++tally.lost;
                tally.notes << which + ": " + args.first() + " succeeded, and its result is gone";
            }
        }
        tally.bothSucceeded += bothSucceeded;
    }
};

// ---- kills ----

struct Books {
    bool intact = false;
    qint64 vouchers = -1;
    bool operator==(const Books&) const = default;
};

class SafetyKills : public SafetyFaultTable {
protected:
    // Read after a command has opened the books, so a change a kill left half-done is rolled back.
    static Books booksIn(const QString& round)
    {
        const CliRun info = cli(round, {"info"});
        if (info.exitCode != 0)
            return {};
        Database db(std::make_unique<AppDatabase>(QDir(round).filePath("books.db")));
        return db.runSync([](AppDatabase& d) {
            return Books{d.scalar("PRAGMA integrity_check").toString() == "ok",
                         d.scalar("SELECT COUNT(*) FROM transactions").toLongLong()};
        });
    }

    // Runs `args` and kills it with SIGKILL once `moment` holds; false when it ended first.
    bool killWhen(const QString& round, const QStringList& args, const std::function<bool()>& moment)
    {
        std::unique_ptr<QProcess> p = start(round, args);
        const bool seen = whenSeen(*p, moment);
        p->kill();
        p->waitForFinished();
        return seen && p->exitStatus() == QProcess::CrashExit;
    }

    // One killed command, then an undo: the books are one of the two states
    // before, and the undo reaches the one before the last committed change.
    // False when the command always ended before the moment.
    bool killThenUndo(const QStringList& args, const std::function<bool(const QString& round)>& moment,
                      const Books& unchanged, const Books& changed, const Books& beforeUnchanged,
                      const Books& beforeChanged, const char* what, Tally& tally)
    {
        for (int attempt = 0; attempt < 10; ++attempt) {
            const QString round = freshRound();
            if (!killWhen(round, args, [&] { return moment(round); }))
                continue; // it ended before the moment: try again
            ++tally.cases;
            const Books left = booksIn(round);
            if (!left.intact || (left != unchanged && left != changed)) {
                ++tally.mixed;
                tally.notes << QStringLiteral("%1: %2 vouchers after the kill").arg(what).arg(left.vouchers);
                return true;
            }
            const CliRun undo = cli(round, {"undo", "--yes"});
            const Books undone = booksIn(round);
            if (undo.exitCode != 0 || undone != (left == unchanged ? beforeUnchanged : beforeChanged)) {
                ++tally.lost;
                tally.notes << QStringLiteral("%1: undo ended with %2 vouchers: %3%4")
                                   .arg(what)
                                   .arg(undone.vouchers)
                                   .arg(undo.out, undo.err);
            }
            return true;
        }
        return false;
    }
};

} // namespace

TEST_F(SafetyRaces, UndoRacingARestoreAnImportOrAnotherUndoNeverLosesOneAndLeavesOneOfTheStates)
{
    const QList<QStringList> others{{"restore", restoreBook}, {"import", mergeBook}, {"undo", "--yes"}};
    const QStringList undo{"undo", "--yes"};
    Tally tally;
    for (const QStringList& other : others)
        for (Start how : {Start::Together, Start::SecondWhenFirstHasItsCopy, Start::FirstWhenSecondHasItsCopy})
            for (int round = 0; round < 4; ++round)
                race(undo, other, how, tally);
    tally.print("undo racing restore, import and undo");
    EXPECT_EQ(tally.lost, 0) << tally.notes.join('\n').toStdString();
    EXPECT_EQ(tally.mixed, 0) << tally.notes.join('\n').toStdString();
    EXPECT_EQ(tally.cases, 36);
}

TEST_F(SafetyKills, AKilledUndoOrAChangeKilledAfterItsCopyLeavesWholeBooksAndUndoReachesTheStateBeforeTheChange)
{
    Tally tally;
    // Big books erased under their copy: an undo writes them all back.
    makeBooks(QDir(templateFolder).filePath("books.db"), [](AppDatabase& d) { fillWithVouchers(d, 60000); },
              [](AppDatabase& d) { d.rawStatement("DELETE FROM transactions"); });
    const Books erased{true, 0}, full{true, 60000};
    const auto undoMoments = std::vector<std::pair<const char*, std::function<bool(const QString&)>>>{
        {"undo killed after its own copy", [](const QString& r) { return hasFile(copiesOf(r), ".*.pending-*"); }},
        {"undo killed while it writes the books", [](const QString& r) { return hasFile(r, "books.db-journal"); }},
    };
    for (const auto& [what, moment] : undoMoments)
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(killThenUndo({"undo", "--yes"}, moment, erased, full, full, erased, what, tally)) << what;
    // Between the commit (its journal gone) and its copy made final: caught when the kill is quick enough.
    const auto committed = [journalSeenIn = std::make_shared<QString>()](const QString& r) {
        if (hasFile(r, "books.db-journal"))
            *journalSeenIn = r;
        return *journalSeenIn == r && !hasFile(r, "books.db-journal");
    };
    for (int i = 0; i < 4; ++i)
        killThenUndo({"undo", "--yes"}, committed, erased, full, full, erased, "undo killed right after its commit", tally);

    // A restore killed right after its copy, or while it writes: the copy of a change that never
    // committed must not become the newest, so the undo still reaches the books before the last change.
    QDir(templateFolder).removeRecursively();
    makeBooks(QDir(templateFolder).filePath("books.db"), [](AppDatabase& d) { fillWithVouchers(d, 60000); },
              [](AppDatabase& d) { addVouchers(d, "a", 1); });
    const QString sample = home.filePath("sample.xlsx");
    ASSERT_EQ(runCli({"--db", "sample", "export", sample}, home.path()).exitCode, 0);
    const Books now{true, 60001}, copied{true, 60000};
    Books restored;
    {
        const QString round = freshRound();
        ASSERT_EQ(cli(round, {"restore", sample}).exitCode, 0);
        restored = booksIn(round);
    }
    const auto restoreMoments = std::vector<std::pair<const char*, std::function<bool(const QString&)>>>{
        {"restore killed right after its copy", [](const QString& r) { return hasFile(copiesOf(r), ".*.pending-*"); }},
        {"restore killed while it writes the books", [](const QString& r) { return hasFile(r, "books.db-journal"); }},
    };
    for (const auto& [what, moment] : restoreMoments)
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(killThenUndo({"restore", sample}, moment, now, restored, copied, now, what, tally)) << what;

    tally.print("kill -9 during undo and after a safety copy");
    EXPECT_EQ(tally.lost, 0) << tally.notes.join('\n').toStdString();
    EXPECT_EQ(tally.mixed, 0) << tally.notes.join('\n').toStdString();
    EXPECT_GE(tally.cases, 16);
}

TEST_F(SafetyFaultTable, TwoBooksFilesInOneFolderKeepTheirCopiesAndUndoApart)
{
    const QString parish = home.filePath("parish.db"), palliative = home.filePath("palliative.db");
    for (const QString& books : {parish, palliative}) {
        Database db(std::make_unique<AppDatabase>(books));
        db.runSync([](AppDatabase& d) { d.transaction([&] { SampleData::seed(d); }); });
    }
    const QString workbook = home.filePath("b.xlsx");
    ASSERT_EQ(runCli({"--db", "sample", "export", workbook}, home.path()).exitCode, 0);
    const QByteArray palliativeBefore = stateOf(palliative);

    ASSERT_LE(runCli({"--db", parish, "import", workbook}, home.path()).exitCode, 1);
    const CliRun undo = runCli({"--db", palliative, "undo", "--yes"}, home.path());
    EXPECT_EQ(undo.exitCode, 2);
    EXPECT_EQ(undo.err, "tandrel-cli: There is no safety copy to put back.\n");
    EXPECT_EQ(stateOf(palliative), palliativeBefore);

    const CliRun listed = runCli({"--db", palliative, "safety-copies"}, home.path());
    EXPECT_TRUE(listed.out.startsWith("No safety copies in ")) << listed.out.toStdString();
    const CliRun own = runCli({"--db", parish, "safety-copies"}, home.path());
    EXPECT_EQ(own.out.count(" merge "), 1) << own.out.toStdString();
    EXPECT_TRUE(own.out.contains(QDir::toNativeSeparators(home.filePath("Safety copies/parish.db")))) << own.out.toStdString();
}
