/*
 * Checks the copies of the books that are taken before a change: their names, when none is made,
 * how many are kept, and how undo puts one back. Each fixture test starts from a seeded SQLite
 * file in a temporary directory, changes it through a SafeguardedChange, then compares text dumps
 * of the books and the copies. Moments are passed in instead of read from the clock, so names,
 * order and pruning can be asserted exactly; the daily-backup test alone uses the current time,
 * because it works with file times. Code that needs an AppDatabase runs inside runSync of the
 * Database that owns it.
 */
#include "backup/daily_backup.h"
#include "backup/safeguarded_change.h"
#include "backup/safety_copies.h"
#include "backup/undo_last_change.h"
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
#include <sys/stat.h>

namespace {

// A fixed moment, which appears in copy names as 20261218-093005; tests add seconds, minutes or
// days to it to set the order of copies.
const QDateTime morning(QDate(2026, 12, 18), QTime(9, 30, 5));

// Every row of every table: two books are equal when their dumps are.
QStringList dump(const QString& path)
{
    // A connection of its own, so the dump shows what is committed in the file and not what
    // another connection still holds in an open transaction.
    Database db(std::make_unique<AppDatabase>(path));
    return db.runSync([](AppDatabase& d) { return booksSnapshot(d); });
}

// Counts through the connection it is given, so two connections to one file can be compared.
qint64 vouchersIn(Database& db)
{
    return db.runSync([](AppDatabase& d) { return d.scalar("SELECT COUNT(*) FROM transactions").toLongLong(); });
}

// Writing into a file keeps its inode, while renaming another file over it brings a new one; this
// is how a test tells the two apart.
ino_t inodeOf(const QString& path)
{
    struct stat s {};
    ::stat(QFile::encodeName(path).constData(), &s);
    return s.st_ino;
}

// The members depend on their order: the paths and the database are built from `dir`, and
// destruction in reverse closes the database before the directory is removed.
class SafetyCopiesTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString booksPath = dir.filePath("tandrel_plus.db");
    Database books{std::make_unique<AppDatabase>(booksPath)};
    // Written out here and not asked of SafetyCopies, so that a change in the layout on disk fails
    // the tests.
    QString folder = dir.filePath("Safety copies/tandrel_plus.db");

    void SetUp() override
    {
        // Seeded and committed before the test body, because `dump` reads through another
        // connection.
        books.runSync([](AppDatabase& d) { d.transaction([&] { SampleData::seed(d); }); });
    }
    // A change of the books under its safety copy; `change` runs inside it.
    std::optional<SafetyCopy> change(Database& db, const QString& operation, const QDateTime& at = morning,
                                     const std::function<void(AppDatabase&)>& body = {})
    {
        // The order matters: the guard exists before `body` runs, so the copy holds the earlier
        // state, and `commit` comes last. If `body` throws, `commit` is never reached and the
        // guard is destroyed uncommitted.
        return db.runSync([&](AppDatabase& d) {
            SafeguardedChange guarded(d, at, operation);
            // Calling an empty std::function would throw, so a change without a body just takes
            // its copy and commits.
            if (body)
                body(d);
            return guarded.commit();
        });
    }
    // For tests that need a copy but no change to the books. A missing copy is recorded as a
    // failure and an empty one returned, so the test carries on.
    SafetyCopy take(const QString& operation, const QDateTime& at = morning)
    {
        const auto copy = change(books, operation, at);
        EXPECT_TRUE(copy.has_value());
        return copy.value_or(SafetyCopy{});
    }
    static void eraseVouchers(AppDatabase& d) { d.rawStatement(QStringLiteral("DELETE FROM transactions")); }
    // Hidden files are listed too, so a leftover temporary file would show up. A folder that does
    // not exist gives an empty list, the same as an empty folder.
    QStringList folderEntries() const
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
};

} // namespace

// All five changes share one moment, so only the operation keeps their names apart.
TEST_F(SafetyCopiesTest, EachOperationGetsANamedCopyHoldingTheBooksAsTheyWere)
{
    const QStringList before = dump(booksPath);
    for (const QString operation : {"restore", "overwrite", "erase", "merge", "migration"}) {
        const bool first = operation == "restore";
        // Only the first change erases anything. From then on the books no longer equal `before`,
        // which is why the dumps are compared for that copy alone.
        const auto copy = change(books, operation, morning, first ? eraseVouchers : std::function<void(AppDatabase&)>());
        ASSERT_TRUE(copy.has_value()) << operation.toStdString();
        EXPECT_EQ(copy->fileName(), QStringLiteral("20261218-093005-%1.db").arg(operation));
        EXPECT_EQ(QFileInfo(copy->path).absolutePath(), QFileInfo(folder).absoluteFilePath());
        EXPECT_EQ(copy->operation, operation);
        if (first)
            EXPECT_TRUE(dump(copy->path) == before); // the books before the change, not after it
    }
    // Five copies within one second keep five names, and nothing pending or partial stays behind.
    EXPECT_EQ(folderEntries().size(), 5) << folderEntries().join(' ').toStdString();
}

// No copy is an ordinary result here, not an error: the in-memory database has no file to copy,
// and the new file holds no books yet. The change itself still goes through without throwing.
TEST_F(SafetyCopiesTest, TheSampleDatabaseAndEmptyBooksNeedNone)
{
    Database sample(std::make_unique<AppDatabase>(QString::fromLatin1(AppDatabase::memoryPath)));
    EXPECT_FALSE(change(sample, "restore").has_value());
    EXPECT_FALSE(hasBooksFile(sample));
    EXPECT_TRUE(hasBooksFile(books));

    Database empty(std::make_unique<AppDatabase>(dir.filePath("empty.db")));
    EXPECT_FALSE(change(empty, "erase").has_value());
}

TEST_F(SafetyCopiesTest, AChangeThatFailsIsRolledBackAndLeavesNoCopy)
{
    const QStringList before = dump(booksPath);
    EXPECT_THROW(change(books, "restore", morning,
                        [](AppDatabase& d) {
                            // Erasing before the throw gives the rollback something to restore;
                            // otherwise the dump would match even without one.
                            eraseVouchers(d);
                            throw DatabaseError("the workbook cannot be read");
                        }),
                 DatabaseError);
    EXPECT_TRUE(dump(booksPath) == before);
    EXPECT_EQ(folderEntries(), QStringList{});
}

TEST_F(SafetyCopiesTest, ACopyThatCannotBeWrittenIsRefusedWithItsReasonAndChangesNothing)
{
    QDir().mkpath(dir.filePath("Safety copies"));
    QFile blocker(folder); // a file where the books' folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    try {
        change(books, "restore", morning, eraseVouchers);
        // Reached only if nothing was thrown, so a change that went ahead without its copy fails
        // the test.
        FAIL() << "no error";
    } catch (const SafetyCopyFailure& e) {
        EXPECT_TRUE(e.message().contains("Could not make the folder")) << e.what();
    }
    // Had the body taken effect, the count would be zero.
    EXPECT_GT(vouchersIn(books), 0);
}

// Imitates a full disk with the process's file size limit, so that writing the copy fails partway
// through.
TEST_F(SafetyCopiesTest, AFullDiskIsNamedAndNoCopyStandsUnderAnyName)
{
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Going over the limit raises SIGXFSZ, which ends the process by default. When it is ignored,
    // the write fails with an error that the copying code can report.
    auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered; the hard limit stays, so the old value can be set again
    // afterwards.
    rlimit small = saved;
    small.rlim_cur = 8 * 1024; // the sample books are larger
    setrlimit(RLIMIT_FSIZE, &small);
    // Stays empty if nothing is thrown, and the check on its beginning then fails.
    QString error;
    try {
        change(books, "erase", morning, eraseVouchers);
    } catch (const SafetyCopyFailure& e) {
        error = e.message();
    }
    // Put back before the assertions, since the limit and the signal handler belong to the whole
    // process and would affect later tests.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_TRUE(error.startsWith("Could not copy the books to")) << error.toStdString();
    EXPECT_EQ(folderEntries(), QStringList{});
    EXPECT_GT(vouchersIn(books), 0);
}

// Two separate limits are checked together: 60 daily copies must not push out the copies of
// operations, nor the other way round.
TEST_F(SafetyCopiesTest, TheNewestTwentyAreKeptAndOneDailyCopyADayForThirtyDays)
{
    // Copies at minutes 0 to 24; keeping the newest 20 leaves minutes 5 to 24.
    for (int i = 0; i < 25; ++i)
        take("merge", morning.addSecs(i * 60));
    // Goes back in time, with two copies an hour apart on each day. The order of writing is thus
    // not the order of age, and pruning has to go by the time a copy stands for. Of days 0 to 34,
    // days 0 to 29 remain.
    for (int day = 0; day < 35; ++day) {
        books.runSync([&](AppDatabase& d) {
            SafetyCopies::besideBooks(booksPath).take(d, morning.addDays(-day), "daily");
            SafetyCopies::besideBooks(booksPath).take(d, morning.addDays(-day).addSecs(3600), "daily");
        });
    }
    // The list runs from newest to oldest, as the checks on the first and last entries rely on.
    const QList<SafetyCopy> copies = SafetyCopies::besideBooks(booksPath).list();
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

TEST_F(SafetyCopiesTest, UndoingUndosNeverPrunesTheCopyBeforeTheLastRealChange)
{
    const QStringList before = dump(booksPath);
    change(books, "erase", morning, eraseVouchers);
    // Each undo takes a copy of its own, so this makes three more than the limit allows.
    for (int i = 1; i <= SafetyCopies::keptCopies + 3; ++i)
        books.runSync([&](AppDatabase& d) { undoLastChange(d, morning.addSecs(i)); });
    const QList<SafetyCopy> copies = SafetyCopies::besideBooks(booksPath).list();
    // The limit's worth of undo copies, plus the copy from before the erase, which is held beyond
    // the limit. Being the oldest, it comes last.
    ASSERT_EQ(copies.size(), SafetyCopies::keptCopies + 1);
    EXPECT_EQ(copies.last().operation, "erase");
    EXPECT_TRUE(dump(copies.last().path) == before);
}

// After an undo the newest copy is the undo's own, so a second undo brings the erased state back:
// undoing twice is a redo.
TEST_F(SafetyCopiesTest, UndoPutsBackTheExactBooksIntoTheSameFileAndCanItselfBeUndone)
{
    const QStringList before = dump(booksPath);
    change(books, "erase", morning, eraseVouchers);
    const QStringList erased = dump(booksPath);
    ASSERT_TRUE(before != erased);
    // Taken before the undo, to be compared after it.
    const ino_t identity = inodeOf(booksPath);
    // Another program's connection, open across the undo.
    Database other(std::make_unique<AppDatabase>(booksPath));
    EXPECT_EQ(vouchersIn(other), 0);

    // Given a Database, undoLastChange returns a task to wait for; given an AppDatabase, it is
    // called directly inside runSync, as other tests do.
    const UndoneChange undone = waitForTask(undoLastChange(books, morning.addSecs(60)));
    EXPECT_EQ(undone.putBack.operation, "erase");
    EXPECT_EQ(undone.undoCopy.operation, "undo");
    EXPECT_TRUE(dump(booksPath) == before);
    EXPECT_TRUE(dump(undone.undoCopy.path) == erased);
    EXPECT_EQ(inodeOf(booksPath), identity); // never renamed over
    // The snapshot has one line starting with "Transaction(" for each voucher, so counting those
    // lines gives the expected number.
    EXPECT_EQ(vouchersIn(books), before.filter(QRegularExpression("^Transaction\\(")).size());
    EXPECT_EQ(vouchersIn(other), vouchersIn(books)); // seen at its next read

    const UndoneChange second = waitForTask(undoLastChange(books, morning.addSecs(120)));
    EXPECT_EQ(second.putBack.operation, "undo");
    EXPECT_TRUE(dump(booksPath) == erased);
    EXPECT_EQ(vouchersIn(other), 0);
}

TEST_F(SafetyCopiesTest, ARefusedUndoChangesNothingAndLeavesNoCopy)
{
    // Nothing to put back: a daily copy is not a change to undo.
    books.runSync([&](AppDatabase& d) { SafetyCopies::besideBooks(booksPath).take(d, morning, "daily"); });
    // Dumped before both refusals; the same dump is checked at the end and so covers the two of
    // them.
    const QStringList before = dump(booksPath);
    try {
        waitForTask(undoLastChange(books, morning));
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "There is no safety copy to put back.");
    }
    // A damaged copy.
    const SafetyCopy erase = take("erase", morning.addSecs(1));
    QFile damaged(erase.path);
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    // The damage covers bytes 4096 to 12287. SQLite's 100-byte header at the start stays whole, so
    // the file still looks like a database and the damage has to be found further in.
    damaged.seek(4096);
    damaged.write(QByteArray(8192, '\x5a'));
    damaged.close();
    // The same list afterwards means that the refused undo kept no copy of its own and did not
    // remove the damaged one.
    const QStringList entries = folderEntries();
    try {
        waitForTask(undoLastChange(books, morning.addSecs(2)));
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("is damaged; the books were left unchanged.")) << e.what();
    }
    EXPECT_TRUE(dump(booksPath) == before);
    EXPECT_EQ(folderEntries(), entries);
}

TEST_F(SafetyCopiesTest, AHarmlessJournalLeftBesideTheBooksDoesNotBlockUndo)
{
    const QStringList before = dump(booksPath);
    change(books, "erase", morning, eraseVouchers);
    // Closed first, so that the journal is put beside a file this connection no longer has open.
    books.runSync([](AppDatabase& d) { d.close(); });
    // What a kill can leave: a journal whose header was zeroed, so SQLite plays nothing back.
    QFile journal(booksPath + "-journal");
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
    journal.write(QByteArray(4096, '\0'));
    journal.close();
    waitForTask(undoLastChange(books, morning.addSecs(60)));
    EXPECT_TRUE(dump(booksPath) == before);
}

TEST_F(SafetyCopiesTest, EachBooksFileKeepsItsOwnCopiesLimitsAndUndo)
{
    // Names that a loose pattern would mix up, and the one that owns the copies of older versions.
    const QStringList names{"parish.db", "parish.2025.db", "parish.2026.db", "parish-old.db"};
    // Already holds the seeded books, which is why the loop below does not seed parish.db again.
    QFile::copy(booksPath, dir.filePath("parish.db"));
    QDir().mkpath(dir.filePath("Safety copies"));
    books.runSync([&](AppDatabase& d) {
        d.close();
        // The older layout: directly in "Safety copies", with the books' name in front of the time
        // instead of a folder for each file.
        QFile::copy(booksPath, dir.filePath("Safety copies/tandrel_plus-20250101-080000-restore.db"));
    });
    std::map<QString, std::unique_ptr<Database>> files;
    for (const QString& name : names) {
        files[name] = std::make_unique<Database>(std::make_unique<AppDatabase>(dir.filePath(name)));
        files[name]->runSync([&](AppDatabase& d) {
            d.transaction([&] {
                if (name != "parish.db")
                    SampleData::seed(d);
            });
        });
    }
    // Fills parish.db exactly to its limit, so a copy wrongly counted from another file would push
    // one out.
    for (int i = 0; i < SafetyCopies::keptCopies; ++i)
        change(*files["parish.db"], "merge", morning.addSecs(i));
    const QStringList parish2025 = dump(dir.filePath("parish.2025.db"));
    change(*files["parish.2025.db"], "erase", morning, eraseVouchers);

    for (const QString& name : names) {
        const QList<SafetyCopy> copies = SafetyCopies::besideBooks(dir.filePath(name)).list();
        const qsizetype expected = name == "parish.db" ? SafetyCopies::keptCopies : name == "parish.2025.db" ? 1 : 0;
        EXPECT_EQ(copies.size(), expected) << name.toStdString();
        for (const SafetyCopy& c : copies)
            EXPECT_EQ(QFileInfo(c.path).dir().dirName(), name);
    }
    // The old copy counts for tandrel_plus.db only, and is undone to.
    const QList<SafetyCopy> own = SafetyCopies::besideBooks(booksPath).list();
    ASSERT_EQ(own.size(), 1);
    EXPECT_EQ(own.first().fileName(), "tandrel_plus-20250101-080000-restore.db");

    // parish.2026.db has no copies, so undo must refuse and not reach for the one belonging to
    // parish.2025.db.
    try {
        files["parish.2026.db"]->runSync([&](AppDatabase& d) { undoLastChange(d, morning); });
        FAIL() << "undid another file's change";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.message(), "There is no safety copy to put back.");
    }
    files["parish.2025.db"]->runSync([&](AppDatabase& d) { undoLastChange(d, morning.addSecs(60)); });
    EXPECT_TRUE(dump(dir.filePath("parish.2025.db")) == parish2025);
    // Still at the limit: the undo in parish.2025.db pruned nothing here.
    EXPECT_EQ(SafetyCopies::besideBooks(dir.filePath("parish.db")).list().size(), SafetyCopies::keptCopies);
}

TEST_F(SafetyCopiesTest, ASummaryCountsVouchersAndTotals)
{
    const SafetyCopy copy = take("restore");
    const BooksSummary s = SafetyCopies::summarize(copy.path);
    // Works out the same figures from the live books with its own query. The copy was taken
    // without a change, so both must agree; a voucher whose head is not "Income" counts as
    // expense.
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
    // The real time, because it is compared with the modification time that the system gives the
    // books file.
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
    // Moved to an hour before the copy, so the books look unchanged since it was taken. Qt sets
    // file times only on an open file, hence the open above.
    file.setFileTime(now.addSecs(-3600), QFileDevice::FileModificationTime);
    file.close();
    EXPECT_FALSE(DailyBackup::isDue(booksPath, now, Moment::Close));
    // Run without a safety copy: writing to the books moves the file's time past the copy, and
    // that alone makes one due at close.
    books.runSync(eraseVouchers);
    EXPECT_TRUE(DailyBackup::isDue(booksPath, now, Moment::Close));
}

TEST(DailyBackupSetting, IsOnUnlessTurnedOff)
{
    // Holds no setting yet, so the first check shows the default.
    MemoryPreferences preferences;
    EXPECT_TRUE(DailyBackup::isOn(preferences));
    DailyBackup::setOn(preferences, false);
    EXPECT_FALSE(DailyBackup::isOn(preferences));
    DailyBackup::setOn(preferences, true);
    EXPECT_TRUE(DailyBackup::isOn(preferences));
}
