/*
 * Writes a small set of books to a workbook, changes its cells in memory, saves the result and
 * reads it back by merge, restore, overwrite and migration. Every edit is paired with four
 * expected outcomes, one for each way, and each way runs against a database file of its own. After
 * a run the vouchers are drawn as one line of text and compared with the expected line, or with
 * the line from before when the workbook was refused. Two further tests check the counts of the
 * preview and a restore from a workbook that another spreadsheet program has saved.
 */
#include "backup/backup_import.h"
#include "backup/backup_workbook_writer.h"
#include "backup/change_preview.h"
#include "backup/tandrel_migration.h"
#include "database/app_database.h"
#include "workbook_files.h"
#include "xlsx/workbook.h"

#include <functional>
#include <gtest/gtest.h>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

// Backups as a treasurer may hand them back after editing them in a
// spreadsheet, through every way of reading one: each is read right, or
// refused with words, never half-believed.

using namespace WorkbookFiles;
using Mode = BackupImport::Mode;

namespace {

// Two heads, a region, a relationship, two donors and three vouchers.
void seedBooks(AppDatabase& d)
{
    // Heads and donors go in before the vouchers, because a voucher names both by id.
    d.transaction([&] {
        d.accountHeads().insert(AccountHeadsCompanion::insert("h-rent", "Rent", "Expense", 1, QString("Rent"), QString("General")));
        d.accountHeads().insert(
            AccountHeadsCompanion::insert("h-off", "Offertory", "Income", 2, QString("Offertory"), QString("Personal")));
        d.regions().insert(RegionsCompanion::insert("r1", "North", "N"));
        d.relationships().insert(RelationshipsCompanion::insert("rel1", "F", "Father"));
        d.donors().insert(DonorsCompanion::insert("d1", 7, "Anna Joseph", {}, {}, {}, {}, OptText("N")));
        d.donors().insert(DonorsCompanion::insert("d2", 8, "Mary"));
        // The three vouchers differ in what they leave out: v1 has a donor and the reference 11,
        // v2 has neither, and v3 has a donor, no reference and a fractional amount. The two empty
        // arguments before the reference are the description and the remarks.
        d.transactions().insert(TransactionsCompanion::insert("v1", "h-off", 1500, "2024-04-01", "1", OptText("d1"), {}, {}, OptInt(11)));
        d.transactions().insert(TransactionsCompanion::insert("v2", "h-rent", 700, "2024-04-02", "2"));
        d.transactions().insert(TransactionsCompanion::insert("v3", "h-off", 250.5, "2024-04-03", "3", OptText("d2")));
    });
}

// The vouchers as one line, by number: number:amount:date:head:donor:ref.
QString vouchersOf(AppDatabase& d)
{
    // In SQLite, joining text with a NULL gives NULL, and group_concat skips NULLs, so without the
    // inner IFNULL a voucher with no donor would vanish from the line. The outer IFNULL turns the
    // NULL of an empty table into an empty string.
    return d
        .scalar("SELECT IFNULL(group_concat(v, ' | '), '') FROM (SELECT voucher_no || ':' || amount || ':' || transaction_date || ':' "
                "|| head_id || ':' || IFNULL(member_id, '-') || ':' || IFNULL(pre_digitization_ref, '-') AS v FROM transactions "
                "ORDER BY voucher_no)")
        .toString();
}

// What vouchersOf gives for the books of seedBooks. Amounts show a decimal part even when whole,
// 1500 as 1500.0, and a dash stands for no donor or no reference.
const char* const asSeeded = "1:1500.0:2024-04-01:h-off:d1:11 | 2:700.0:2024-04-02:h-rent:-:- | 3:250.5:2024-04-03:h-off:d2:-";

// Keeps the kind of a cell, so that a cell no edit touches is written back as the number, date or
// text it was read as.
Cell cellOf(const WorkbookCell& c)
{
    switch (c.kind) {
    case WorkbookCell::Kind::Empty: return none();
    case WorkbookCell::Kind::Number: return c.number;
    // The time-of-day flag travels with the date, so a plain date is not turned into a date with a
    // time.
    case WorkbookCell::Kind::Date: return DateCell{c.dateTime, c.hasTimeOfDay};
    // Text and whatever other kind there is goes back as its text.
    default: return c.toText();
    }
}

// The workbook as cells, to be edited and written again.
QList<Sheet> cellsOf(const QString& path)
{
    // Rows keep their order with the header at index 0, so in the edits below index 1 is the first
    // record of a sheet.
    Workbook book(path);
    QList<Sheet> sheets;
    for (const QString& name : book.sheetNames()) {
        Sheet sheet{name, {}};
        // The cells are taken by position up to the row's own count, so empty cells in between
        // keep later values in their columns.
        book.forEachRow(name, [&](const WorkbookRow& row) {
            QList<Cell> cells;
            for (int c = 0; c < row.cellCount(); ++c)
                cells << cellOf(row.cell(c));
            sheet.rows << cells;
        });
        sheets << sheet;
    }
    return sheets;
}

// Gives a reference into the list, so that a change made through it lands in the workbook about to
// be written. The name must match exactly, letter case included.
Sheet& sheetOf(QList<Sheet>& sheets, const QString& name)
{
    for (Sheet& s : sheets)
        if (s.name == name)
            return s;
    // There is no sheet to refer to here, so a wrong name in an edit stops the test instead of
    // leaving the workbook unedited.
    throw std::logic_error("no such sheet");
}

using Edit = std::function<void(QList<Sheet>&)>;

// Row and column count from 0 with the header as row 0: in Transactions, row 2 is v2, and columns
// 2, 3 and 5 are amount, date and donor. The cell must exist already, since nothing grows the row.
void setCell(QList<Sheet>& book, const QString& sheet, int row, int column, Cell cell)
{
    sheetOf(book, sheet).rows[row][column] = std::move(cell);
}

// What one way of reading gives: a refusal (with "{done}" for "nothing was
// merged" and the like), or the row errors and then the vouchers.
struct Outcome {
    // Decides which half of the outcome counts. When it is set, errors and vouchers here are not
    // looked at, and the books must be as they were before the run.
    const char* refusal = nullptr;
    // In the order the run reports them. The row numbers in them leave out the header, so
    // "Transactions row 2" is the cell row at index 2.
    QStringList errors;
    const char* vouchers = asSeeded;
};

// The four outcomes are filled by position: merge, restore, overwrite, migrate. Swapping two of
// them still compiles.
struct EditCase {
    const char* name;
    Edit edit;
    Outcome merge, restore, overwrite, migrate;
};
// GoogleTest finds this by name and prints the case's name in its messages, in place of the raw
// bytes of the struct.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

// The null vouchers are never compared, because the test takes the refusal branch first.
Outcome refused(const char* why) { return Outcome{why, {}, nullptr}; }
// An outcome that goes through. Rows may still have been refused one by one, and those are listed
// in errors.
Outcome read(const char* vouchers, QStringList errors = {}) { return Outcome{nullptr, std::move(errors), vouchers}; }

// Gives each test a directory of its own, removed with the fixture, and a way to put a freshly
// exported backup into it.
class ExportedBooks : public ::testing::Test {
protected:
    QTemporaryDir dir;

    // The books live in memory and are gone on return, so the file is all that remains of them.
    // The name is fixed: a second call in the same test writes to the same path.
    QString exported()
    {
        AppDatabase books(QString::fromLatin1(AppDatabase::memoryPath));
        seedBooks(books);
        const QString path = dir.filePath("backup.xlsx");
        BackupWorkbookWriter::write(books, path);
        return path;
    }
};

// ExportedBooks is already a GoogleTest fixture, so only the parameter interface is added.
// Deriving from TestWithParam as well would bring in the Test base twice.
class EditedWorkbooks : public ExportedBooks, public ::testing::WithParamInterface<EditCase> {};

// One edited workbook serves all four ways, so a difference between their outcomes comes from the
// way of reading and not from the file.
TEST_P(EditedWorkbooks, AreReadRightOrRefusedWithWords)
{
    const EditCase& c = GetParam();
    // Reading the export into cells and writing them again happens even for the case Unchanged,
    // which shows that this round trip alone alters no voucher.
    QList<Sheet> book = cellsOf(exported());
    c.edit(book);
    const QString path = dir.filePath("edited.xlsx");
    writeCells(path, book);

    using Run = std::function<ImportResult(AppDatabase&)>;
    // Pairs each way with its outcome in the case. The lambdas hold path by reference, so they may
    // only run while this test body does.
    const struct {
        const char* name;
        const Outcome& expected;
        bool seeded; // the migration brings a workbook into empty books
        // Takes the place of "{done}" in an expected refusal, so one text serves merge, restore
        // and migration though each ends in its own words.
        const char* done;
        Run run;
    } ways[] = {
        {"merge", c.merge, true, "nothing was merged", [&](AppDatabase& d) { return BackupImport::run(d, path, Mode::Merge); }},
        {"restore", c.restore, true, "nothing was restored", [&](AppDatabase& d) { return BackupImport::run(d, path, Mode::Restore); }},
        {"overwrite", c.overwrite, true, "nothing was restored",
         [&](AppDatabase& d) { return BackupImport::run(d, path, Mode::Overwrite); }},
        {"migrate", c.migrate, false, "nothing was migrated", [&](AppDatabase& d) { return TandrelMigration::run(d, path); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // A new file for each way, such as merge.db, so that no way starts from what another has
        // left behind.
        AppDatabase d(dir.filePath(QString("%1.db").arg(way.name)));
        if (way.seeded)
            seedBooks(d);
        // The seeded line for the first three ways, the empty string for the migration. A refused
        // run has to leave exactly this.
        const QString before = vouchersOf(d);
        const ImportResult result = way.run(d);
        if (way.expected.refusal) {
            EXPECT_TRUE(result.refused);
            // The whole list is compared, so a refusal must give one message and nothing beside
            // it. A text without "{done}" passes through the replacement unchanged.
            EXPECT_EQ(result.errors, QStringList{QString::fromUtf8(way.expected.refusal).replace("{done}", way.done)});
            EXPECT_EQ(vouchersOf(d), before);
        } else {
            EXPECT_FALSE(result.refused);
            // Joined into one string so that a failure shows the messages as readable lines.
            EXPECT_EQ(result.errors.join("\n").toStdString(), way.expected.errors.join("\n").toStdString());
            EXPECT_EQ(vouchersOf(d).toStdString(), way.expected.vouchers);
        }
        EXPECT_FALSE(d.scalar("PRAGMA foreign_key_check(transactions)").isValid()) << "no voucher points at nothing";
    }
}

// The outcome where the row of v2 is refused and the run does not keep the voucher the books held.
const char* const withoutV2 = "1:1500.0:2024-04-01:h-off:d1:11 | 3:250.5:2024-04-03:h-off:d2:-";
// The same for v3, whose row is refused for its date in one case and for its donor in another.
const char* const withoutV3 = "1:1500.0:2024-04-01:h-off:d1:11 | 2:700.0:2024-04-02:h-rent:-:-";

// Outcomes stand in the order merge, restore, overwrite, migrate. Where a row is refused, merge
// mostly differs from the rest: it still expects asSeeded, because the books' own voucher stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditedWorkbooks,
    ::testing::Values(
        EditCase{"Unchanged", [](QList<Sheet>&) {}, read(asSeeded), read(asSeeded), read(asSeeded), read(asSeeded)},
        EditCase{"LastColumnOfVouchersDeleted",
                 [](QList<Sheet>& b) {
                     // Removes the last cell of the header too, so the column itself is gone and
                     // not merely empty. That is why the whole workbook is refused instead of
                     // single rows.
                     for (QList<Cell>& row : sheetOf(b, "Transactions").rows)
                         row.removeLast();
                 },
                 refused("The sheet Transactions has no column pre_digitization_ref: the backup was changed; {done}."),
                 refused("The sheet Transactions has no column pre_digitization_ref: the backup was changed; {done}."),
                 refused("The sheet Transactions has no column pre_digitization_ref: the backup was changed; {done}."),
                 refused("The sheet Transactions has no column pre_digitization_ref: the backup was changed; {done}.")},
        // The predecessor's heads have four columns: the migration reads no more.
        EditCase{"HeadTypeColumnDeleted",
                 [](QList<Sheet>& b) {
                     // Takes head_type, the last of six columns, from the header and from every
                     // head.
                     for (QList<Cell>& row : sheetOf(b, "AccountHeads").rows)
                         row.removeLast();
                 },
                 refused("The sheet AccountHeads has no column head_type: the backup was changed; {done}."),
                 refused("The sheet AccountHeads has no column head_type: the backup was changed; {done}."),
                 refused("The sheet AccountHeads has no column head_type: the backup was changed; {done}."), read(asSeeded)},
        EditCase{"TitleRowAboveTheVouchers",
                 [](QList<Sheet>& b) { sheetOf(b, "Transactions").rows.prepend({text("Vouchers 2024-25")}); },
                 refused("The sheet Transactions has a header in row 2; the header belongs in row 1 only: the backup was changed; "
                         "{done}."),
                 refused("The sheet Transactions has a header in row 2; the header belongs in row 1 only: the backup was changed; "
                         "{done}."),
                 refused("The sheet Transactions has a header in row 2; the header belongs in row 1 only: the backup was changed; "
                         "{done}."),
                 refused("The sheet Transactions has a header in row 2; the header belongs in row 1 only: the backup was changed; "
                         "{done}.")},
        EditCase{"AmountsTypedAsText",
                 [](QList<Sheet>& b) {
                     // The comma is read as a thousands separator, giving 1600.0, and the currency
                     // prefix below is dropped, giving 800.0. Both differ from the seeded 1500 and
                     // 700, so the result shows that the workbook's amounts were taken, by the
                     // merge too.
                     setCell(b, "Transactions", 1, 2, text("1,600"));
                     setCell(b, "Transactions", 2, 2, text("Rs. 800"));
                 },
                 read("1:1600.0:2024-04-01:h-off:d1:11 | 2:800.0:2024-04-02:h-rent:-:- | 3:250.5:2024-04-03:h-off:d2:-"),
                 read("1:1600.0:2024-04-01:h-off:d1:11 | 2:800.0:2024-04-02:h-rent:-:- | 3:250.5:2024-04-03:h-off:d2:-"),
                 read("1:1600.0:2024-04-01:h-off:d1:11 | 2:800.0:2024-04-02:h-rent:-:- | 3:250.5:2024-04-03:h-off:d2:-"),
                 read("1:1600.0:2024-04-01:h-off:d1:11 | 2:800.0:2024-04-02:h-rent:-:- | 3:250.5:2024-04-03:h-off:d2:-")},
        // A merge keeps the books' own voucher where the workbook's cannot be read.
        EditCase{"AmountThatIsNoNumber", [](QList<Sheet>& b) { setCell(b, "Transactions", 2, 2, text("12a")); },
                 read(asSeeded, {"Transactions row 2: the amount \"12a\" is not a number"}),
                 read(withoutV2, {"Transactions row 2: the amount \"12a\" is not a number"}),
                 read(withoutV2, {"Transactions row 2: the amount \"12a\" is not a number"}),
                 read(withoutV2, {"Transactions row 2: the amount \"12a\" is not a number"})},
        EditCase{"DateTypedAsText", [](QList<Sheet>& b) { setCell(b, "Transactions", 1, 3, text("05/04/2024")); },
                 read("1:1500.0:2024-04-05:h-off:d1:11 | 2:700.0:2024-04-02:h-rent:-:- | 3:250.5:2024-04-03:h-off:d2:-"),
                 read("1:1500.0:2024-04-05:h-off:d1:11 | 2:700.0:2024-04-02:h-rent:-:- | 3:250.5:2024-04-03:h-off:d2:-"),
                 read("1:1500.0:2024-04-05:h-off:d1:11 | 2:700.0:2024-04-02:h-rent:-:- | 3:250.5:2024-04-03:h-off:d2:-"),
                 read("1:1500.0:2024-04-05:h-off:d1:11 | 2:700.0:2024-04-02:h-rent:-:- | 3:250.5:2024-04-03:h-off:d2:-")},
        EditCase{"DateThatIsNoDate", [](QList<Sheet>& b) { setCell(b, "Transactions", 3, 3, text("2024-13-45")); },
                 read(asSeeded, {"Transactions row 3: the date \"2024-13-45\" is not a date as dd/MM/yyyy or yyyy-MM-dd"}),
                 read(withoutV3, {"Transactions row 3: the date \"2024-13-45\" is not a date as dd/MM/yyyy or yyyy-MM-dd"}),
                 read(withoutV3, {"Transactions row 3: the date \"2024-13-45\" is not a date as dd/MM/yyyy or yyyy-MM-dd"}),
                 read(withoutV3, {"Transactions row 3: the date \"2024-13-45\" is not a date as dd/MM/yyyy or yyyy-MM-dd"})},
        EditCase{"VouchersSheetRenamed", [](QList<Sheet>& b) { sheetOf(b, "Transactions").name = "Transactions (2)"; },
                 read(asSeeded, {"No sheet Transactions: no vouchers were merged."}),
                 refused("Invalid backup file. Missing sheets: Transactions"),
                 refused("Invalid backup file. Missing sheets: Transactions"), read("")},
        EditCase{"SheetNamesInCapitals",
                 [](QList<Sheet>& b) {
                     // The export writes names such as Transactions. Here it becomes TRANSACTIONS,
                     // and all four ways must still find the sheet.
                     for (Sheet& s : b)
                         s.name = s.name.toUpper();
                 },
                 read(asSeeded), read(asSeeded), read(asSeeded), read(asSeeded)},
        // A donor row whose code is taken, and the voucher that names it.
        EditCase{"DonorCodeTaken",
                 [](QList<Sheet>& b) {
                     // A copy of Mary's row, so that the cells not set below stay valid and only
                     // the code can be the reason for a refusal.
                     QList<Cell> rose = sheetOf(b, "Donors").rows[2];
                     rose[0] = text("d3");
                     // Code 7 is Anna's. The new id d3 with a taken code is therefore a clash and
                     // not a change to an existing donor.
                     rose[1] = num(7);
                     rose[2] = text("Rose");
                     // Appended after the two donors, which makes it "Donors row 3" in the
                     // messages.
                     sheetOf(b, "Donors").rows << rose;
                     // Points v3 at the refused donor. Merge keeps the books' v3 with d2, restore
                     // and overwrite lose v3, and the migration keeps it with no donor. Overwrite
                     // reports the voucher alone, not the donor row.
                     setCell(b, "Transactions", 3, 5, text("d3"));
                 },
                 read(asSeeded, {"Donors row 3: donor code 7 already belongs to Anna Joseph",
                                 "Transactions row 3: the donor \"d3\" is not in the books: Donors row 3 was refused"}),
                 read(withoutV3, {"Donors row 3: donor code 7 already belongs to Anna Joseph",
                                  "Transactions row 3: the donor \"d3\" is not in the books: Donors row 3 was refused"}),
                 read(withoutV3, {"Transactions row 3: the donor \"d3\" is not in the books"}),
                 // The migration skips a donor whose code it holds, and keeps the voucher without one.
                 read("1:1500.0:2024-04-01:h-off:d1:11 | 2:700.0:2024-04-02:h-rent:-:- | 3:250.5:2024-04-03:h-off:-:-")},
        EditCase{"NoSheetOfABackup",
                 [](QList<Sheet>& b) {
                     // No sheet keeps a known name, so each way states its own least demand: any
                     // one of seven sheets for merge, five for restore, two for overwrite, and
                     // either of two for the migration.
                     for (Sheet& s : b)
                         s.name = "Copy of " + s.name;
                 },
                 refused("The workbook has none of the sheets AccountHeads, Regions, Relationships, Donors, Transactions, "
                         "Receipts, HeadNatures: it is not a backup; nothing was merged."),
                 refused("Invalid backup file. Missing sheets: AccountHeads, Regions, Relationships, Donors, Transactions"),
                 refused("Invalid backup file. Missing sheets: AccountHeads, Transactions"),
                 refused("File must contain at least an AccountHeads or Transactions sheet.")}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

// The preview before a run counts the sheets the run reads, in whatever letter case.
TEST_F(ExportedBooks, PreviewCountsSheetsNamedInOtherCase)
{
    // The export is read and written again with only the sheet names changed, so the counts below
    // can be told from the seed.
    QList<Sheet> book = cellsOf(exported());
    for (Sheet& s : book)
        s.name = s.name.toUpper();
    const QString path = dir.filePath("capitals.xlsx");
    writeCells(path, book);
    AppDatabase d(dir.filePath("books.db"));
    seedBooks(d);
    // The function handed over is the same merge that a real run would make. The two dates enclose
    // all seeded vouchers, 2024-04-01 to 2024-04-03.
    const ChangePreview preview = ChangePreview::compute(
        d, path, ChangePreview::Kind::Merge, [&](AppDatabase& db) { return BackupImport::run(db, path, Mode::Merge); }, QDate(2024, 4, 1), QDate(2025, 3, 31));
    // Each entry reads title, rows in the file, rows replaced. Workbook and books come from the
    // same seed, so the two numbers agree: two heads give "Account Heads 2/2".
    QStringList counts;
    for (const ChangePreview::TableChange& t : preview.tables)
        counts << QString("%1 %2/%3").arg(t.title).arg(t.inFile).arg(t.replaced);
    // Only the first five tables are compared; what follows them is left open.
    EXPECT_EQ(counts.mid(0, 5), (QStringList{"Account Heads 2/2", "Regions 1/1", "Relationships 1/1", "Donors 2/2", "Transactions 3/3"}));
}

// A backup opened and saved again by another spreadsheet program restores
// to the same books.
struct SavingProgram {
    const char* name;
    const char* executable;
    // Takes the directory as well as the full output path, because one program wants the first and
    // the other the second. It is a plain function pointer, so the lambdas given for it cannot
    // capture anything.
    QStringList (*arguments)(const QString& in, const QString& outDir, const QString& out);
};
// Lets GoogleTest print the program's name in place of the bytes of the struct.
void PrintTo(const SavingProgram& p, std::ostream* os) { *os << p.name; }

class SavedByAnotherProgram : public ExportedBooks, public ::testing::WithParamInterface<SavingProgram> {};

TEST_P(SavedByAnotherProgram, RestoresTheSameBooks)
{
    const SavingProgram& program = GetParam();
    // Searches the PATH and gives an empty string when nothing is found. The test is then skipped,
    // so it does not fail on a machine without the program.
    const QString executable = QStandardPaths::findExecutable(program.executable);
    if (executable.isEmpty())
        GTEST_SKIP() << program.name << " is not installed (" << program.executable << "): its saving is not tried.";
    const QString original = exported();
    // A directory apart from the original's, because LibreOffice keeps the file name and would
    // otherwise write over its own input. For the same reason the saved file must be called
    // backup.xlsx.
    const QString outDir = dir.filePath("saved");
    const QString saved = outDir + "/backup.xlsx";
    QDir().mkpath(outDir);
    QProcess process;
    process.start(executable, program.arguments(original, outDir, saved));
    // Waits up to two minutes (120000 ms). It is also false when the program could not be started,
    // and then there is no file to go on with.
    ASSERT_TRUE(process.waitForFinished(120000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();

    // These books are not seeded, so every voucher found in them afterwards has come from the
    // saved workbook.
    AppDatabase d(dir.filePath("restored.db"));
    const ImportResult result = BackupImport::run(d, saved, Mode::Restore);
    EXPECT_EQ(result.errors, QStringList{});
    EXPECT_EQ(vouchersOf(d).toStdString(), asSeeded);
}

// The names become part of the test names, where GoogleTest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Programs, SavedByAnotherProgram,
    ::testing::Values(SavingProgram{"LibreOffice", "soffice",
                                    [](const QString& in, const QString& outDir, const QString&) {
                                        // Names the output directory only and leaves the third
                                        // argument unused; the file name follows from the input.
                                        return QStringList{"--headless", "--convert-to", "xlsx:Calc MS Excel 2007 XML",
                                                           "--outdir", outDir, in};
                                    }},
                      SavingProgram{"Gnumeric", "ssconvert",
                                    [](const QString& in, const QString&, const QString& out) {
                                        // Takes the output file itself, whose directory the test
                                        // has already made.
                                        return QStringList{"--export-type=Gnumeric_Excel:xlsx2", in, out};
                                    }}),
    [](const ::testing::TestParamInfo<SavingProgram>& info) { return std::string(info.param.name); });

} // namespace
