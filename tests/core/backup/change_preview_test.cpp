/*
 * Checks that the preview of an import predicts the right figures and leaves the books as they
 * were. The fixture seeds the sample books, exports them to a workbook and only then edits the
 * books, so the two differ in known ways. Tests pass the real import to ChangePreview::compute and
 * compare its counts, totals or described text with values worked out from those edits. Snapshots
 * taken before and after show whether the database stayed the same.
 */
#include "backup/backup_import.h"
#include "backup/change_preview.h"
#include "backup/excel_service.h"
#include "books_snapshot.h"
#include "database/database.h"
#include "database/new_id.h"
#include "sample_data/sample_data.h"
#include "settings/global_settings.h"
#include "wait_for.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace {

using Mode = BackupImport::Mode;
// Wide enough to take in the sample vouchers and the one added for 2026-05-01, so the preview's
// period totals can be compared with sums that have no date filter.
const QDate from(2000, 1, 1), to(2100, 12, 31);

// The sample books exported, then changed by hand: one voucher deleted, one
// added, one made larger, one donor added. Every figure below follows from these.
class ChangePreviewTest : public ::testing::Test {
protected:
    // Declared before books and so destroyed after it: the database is closed before its directory
    // is deleted.
    QTemporaryDir dir;
    Database books{std::make_unique<AppDatabase>(dir.filePath("books.db"))};
    QString backup;
    qint64 sampleVouchers = 0, sampleDonors = 0;
    ChangePreview::Totals sample;
    double deletedAmount = 0;
    bool deletedIsIncome = false;

    void SetUp() override
    {
        books.runSync([](AppDatabase& d) { d.transaction([&] { SampleData::seed(d); }); });
        // The export has to finish before the edits below, because the workbook must hold the
        // unedited sample.
        backup = waitForTask(ExcelService::exportAllTables(books, dir.filePath("sample.xlsx")));
        books.runSync([&](AppDatabase& d) {
            // Counts and totals are read ahead of the edits, so they describe the workbook and not
            // the edited books.
            sampleVouchers = d.scalar("SELECT COUNT(*) FROM transactions").toLongLong();
            sampleDonors = d.scalar("SELECT COUNT(*) FROM donors").toLongLong();
            sample = totals(d);
            // The newest income voucher and the oldest voucher of any kind.
            d.rawSelect("SELECT t.id, t.amount, h.category FROM transactions t JOIN account_heads h ON h.id = t.head_id"
                           " ORDER BY t.transaction_date, t.id LIMIT 1",
                           {}, [&](SqliteStatement& s) {
                               // The sample data decides whether this voucher is income or
                               // expense, so amount and category are kept before the row goes; the
                               // figures test needs both to correct the right total.
                               deletedAmount = s.real(1);
                               deletedIsIncome = s.text(2) == "Income";
                               d.rawStatement("DELETE FROM transactions WHERE id = ?", {s.text(0)});
                           });
            const QString incomeHead = d.scalar("SELECT id FROM account_heads WHERE category = 'Income' LIMIT 1").toString();
            d.transactions().insert(TransactionsCompanion::insert(newId(), incomeHead, 1000.0, "2026-05-01", "N1"));
            // Leaving out N1 makes sure that the voucher made larger is also in the file. If N1
            // grew instead, a merge would leave it at 1500 and the expected sample income + 1000
            // would be wrong.
            d.rawStatement("UPDATE transactions SET amount = amount + 500 WHERE id = "
                              "(SELECT t.id FROM transactions t JOIN account_heads h ON h.id = t.head_id"
                              " WHERE h.category = 'Income' AND t.voucher_no <> 'N1' ORDER BY t.id LIMIT 1)");
            d.rawStatement("INSERT INTO donors (id, donor_code, donor_name) VALUES (?, 9001, 'New Donor')", {newId()});
        });
    }
    // Adds up the vouchers independently of ChangePreview, to have something to compare it with. A
    // head of a category other than Income counts as expense.
    static ChangePreview::Totals totals(AppDatabase& d)
    {
        ChangePreview::Totals t;
        d.rawSelect("SELECT h.category, t.amount FROM transactions t JOIN account_heads h ON h.id = t.head_id", {},
                       [&](SqliteStatement& s) { (s.text(0) == "Income" ? t.income : t.expense) += s.real(1); });
        return t;
    }
    // Runs the import itself inside compute, with the kind that matches the mode. An exception
    // from the import comes out of runSync to the caller.
    ChangePreview preview(Mode mode)
    {
        return books.runSync([&](AppDatabase& d) {
            const ChangePreview::Kind kind = mode == Mode::Merge     ? ChangePreview::Kind::Merge
                                             : mode == Mode::Restore ? ChangePreview::Kind::Restore
                                                                     : ChangePreview::Kind::Overwrite;
            return ChangePreview::compute(d, backup, kind, [&](AppDatabase& db) { return BackupImport::run(db, backup, mode); }, from, to);
        });
    }
    // An unknown title records a failure without stopping the test and returns a default entry, so
    // the caller's other checks still run.
    ChangePreview::TableChange table(const ChangePreview& p, const QString& title)
    {
        for (const auto& t : p.tables)
            if (t.title == title)
                return t;
        ADD_FAILURE() << "no table " << title.toStdString();
        return {};
    }
    QStringList dump() { return books.runSync([](AppDatabase& d) { return booksSnapshot(d); }); }
};

} // namespace

TEST_F(ChangePreviewTest, FiguresOfEachModeAndTheBooksUnchanged)
{
    const QStringList before = dump();
    // With a sample income of 10000 and a deleted income voucher of 200, this is 10000 - 200 +
    // 1000 + 500 = 11300. Had the deleted voucher been an expense, income would be 11500 and
    // expense 200 lower.
    const double changedIncome = sample.income - (deletedIsIncome ? deletedAmount : 0) + 1000 + 500;
    const double changedExpense = sample.expense - (deletedIsIncome ? 0 : deletedAmount);

    struct Expected {
        Mode mode;
        // Replaced counts the vouchers present on both sides, changed or not. With 100 in the
        // file, 99 are still in the books and 1 is not: 99 replaced, 1 added. N1 is the 1 removed,
        // except in a merge, which keeps it.
        qint64 added, replaced, removed;       // vouchers
        qint64 donorsReplaced, donorsRemoved;
        double incomeAfter, expenseAfter;
    };
    const Expected cases[] = {
        // The deleted voucher comes back, the larger one is written back as it was, the new one stays.
        {Mode::Merge, 1, sampleVouchers - 1, 0, sampleDonors, 0, sample.income + 1000, sample.expense},
        // Exactly the sample books again.
        {Mode::Restore, 1, sampleVouchers - 1, 1, sampleDonors, 1, sample.income, sample.expense},
        // Vouchers as the file has them; donors untouched.
        {Mode::Overwrite, 1, sampleVouchers - 1, 1, 0, 0, sample.income, sample.expense},
    };
    // The cases share one set of books, so each relies on the one before having left them
    // unchanged; the snapshot check that closes the loop confirms it.
    for (const Expected& e : cases) {
        SCOPED_TRACE(int(e.mode));
        const ChangePreview p = preview(e.mode);
        const auto vouchers = table(p, "Transactions");
        EXPECT_EQ(vouchers.inFile, sampleVouchers);
        EXPECT_EQ(vouchers.inBooks, sampleVouchers); // one gone, one new
        EXPECT_EQ(vouchers.added, e.added);
        EXPECT_EQ(vouchers.replaced, e.replaced);
        EXPECT_EQ(vouchers.removed, e.removed);
        const auto donors = table(p, "Donors");
        EXPECT_EQ(donors.inFile, sampleDonors);
        EXPECT_EQ(donors.inBooks, sampleDonors + 1);
        EXPECT_EQ(donors.replaced, e.donorsReplaced);
        EXPECT_EQ(donors.removed, e.donorsRemoved);
        EXPECT_EQ(table(p, "Family Members").inFile, -1); // no sheet of its own
        // Sums of doubles can differ in their last bits, so amounts need only agree to within
        // 0.005.
        EXPECT_NEAR(p.now.income, changedIncome, 0.005);
        EXPECT_NEAR(p.now.expense, changedExpense, 0.005);
        EXPECT_NEAR(p.after.income, e.incomeAfter, 0.005);
        EXPECT_NEAR(p.after.expense, e.expenseAfter, 0.005);
        EXPECT_FALSE(p.result.hasErrors()) << p.result.errors.join('\n').toStdString();
        EXPECT_EQ(dump(), before);
    }
}

TEST_F(ChangePreviewTest, AFileThatCannotBeReadFailsAndChangesNothing)
{
    const QStringList before = dump();
    QFile broken(dir.filePath("broken.xlsx"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a workbook");
    broken.close();
    // preview() reads this member, so its next call gets the broken file. The file was closed
    // first so that its bytes are on disk.
    backup = broken.fileName();
    EXPECT_ANY_THROW(preview(Mode::Restore));
    EXPECT_EQ(dump(), before);
    // The connection is usable afterwards: nothing was left open.
    EXPECT_FALSE(books.runSync([](AppDatabase& d) { return d.inTransaction(); }));
}

TEST_F(ChangePreviewTest, TheDescriptionNamesWhatEachModeDoesAndThePeriodsTotals)
{
    // A date in June 2026 gives the accounting period from April 2026 to March 2027 that the
    // heading below must name.
    GlobalSettings settings = GlobalSettings::defaultSettings(QDate(2026, 6, 15));
    const ChangePreview p = preview(Mode::Restore);
    const QStringList lines = p.describe(ChangePreview::Kind::Restore, settings).split('\n');
    // On a list, contains() needs a whole line to match, so this also shows that a restore's line
    // gives no count of replaced rows. The single arg() fills both %1 marks.
    EXPECT_TRUE(lines.contains(QString("Transactions: %1 in the file, %1 in the books now — would be 1 added, 1 removed.")
                                   .arg(sampleVouchers)))
        << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains(QString("Donors: %1 in the file, %2 in the books now — would be 0 added, 1 removed.")
                                   .arg(sampleDonors)
                                   .arg(sampleDonors + 1)));
    // The backup has no sheet of family members: a restore loses them, and says so.
    const qint64 families = books.runSync([](AppDatabase& d) { return d.scalar("SELECT COUNT(*) FROM donor_families").toLongLong(); });
    // With no families in the books, the expected line would say 0 removed and show no loss.
    ASSERT_GT(families, 0);
    EXPECT_TRUE(lines.contains(QString("Family Members: %1 in the books now — would be 0 added, %1 removed.").arg(families)));
    EXPECT_TRUE(lines.contains("This accounting period (01/04/2026 – 31/03/2027):"));
    EXPECT_TRUE(lines.last().startsWith(QString("After: income %1, expense ").arg(settings.formatCurrency(p.after.income))));

    const QString merge = preview(Mode::Merge).describe(ChangePreview::Kind::Merge, settings);
    // A merge's line does give the replaced count: the sample vouchers less the deleted one.
    EXPECT_TRUE(merge.contains(QString("would be 1 added, %1 replaced.").arg(sampleVouchers - 1))) << merge.toStdString();
    EXPECT_FALSE(merge.contains("removed"));
    EXPECT_FALSE(merge.contains("Family Members")); // no sheet, left alone
}
