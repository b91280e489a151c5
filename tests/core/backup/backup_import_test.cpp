/*
 * Checks what a workbook does to the books when it is merged, restored, used to overwrite or
 * migrated, and whether an export and a restore give the same books back. A test builds a workbook
 * from lists of cells, or from raw XML where the file must be malformed, runs it on a database in
 * a temporary folder and compares counts, messages and a text snapshot of the records. Outcomes
 * are of two kinds: row errors, after which the other rows stay, and refusals or exceptions, after
 * which the snapshot must equal the one taken before. Two parameterised tables cover single rows
 * and header rows.
 */
#include "backup/backup_import.h"
#include "backup/backup_workbook_writer.h"
#include "backup/excel_service.h"
#include "backup/tandrel_migration.h"
#include "books_snapshot.h"
#include "database/database.h"
#include "database/head_natures.h"
#include "database/receipt_log.h"
#include "many_vouchers.h"
#include "sample_data/sample_data.h"
#include "scripted_file_chooser.h"
#include "wait_for.h"
#include "workbook_files.h"
#include "xlsx/workbook.h"
#include "xlsx/workbook_error.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace WorkbookFiles;
using Mode = BackupImport::Mode;

namespace {

// The headers of a backup's sheets in their column order. Cells are matched to fields by position,
// so a test row leaves a field out with none() or by ending early.
const QList<Cell> headsHeader = {text("id"), text("head_name"), text("category"), text("sequence"), text("parent_head"),
                                 text("head_type")};
const QList<Cell> regionsHeader = {text("id"), text("region_name"), text("region_code")};
const QList<Cell> relationsHeader = {text("id"), text("relation_code"), text("relation")};
const QList<Cell> donorsHeader = {text("id"), text("donor_code"), text("donor_name"), text("donor_family_name"),
                                  text("phone_number"), text("email"), text("address"), text("region_code"),
                                  text("family_photo_path")};
// The amount is column C and the date column D; the swapped-header case depends on this order.
const QList<Cell> vouchersHeader = {text("id"), text("head_id"), text("amount"), text("transaction_date"), text("voucher_no"),
                                    text("member_id"), text("description"), text("remarks"), text("pre_digitization_ref")};
// The head every voucher of a one-row case names.
const QList<Cell> rentHead = {text("h1"), text("Rent"), text("Expense"), num(1)};

// A record's text starts with its kind, such as "DonorFamily(", so a test can drop one kind by its
// prefix before comparing.
QStringList snapshot(AppDatabase& d) { return booksSnapshot(d); }

// Every cell of every sheet with its kind, for comparing workbooks.
QStringList cellsOf(const QString& path)
{
    Workbook book(path);
    QStringList cells;
    for (const QString& sheet : book.sheetNames())
        book.forEachRow(sheet, [&](const WorkbookRow& row) {
            // The kind stands beside the text, so the number 5 and the text "5" count as different
            // cells.
            for (int c = 0; c < row.cellCount(); ++c)
                cells << QString("%1!%2:%3=%4/%5").arg(sheet).arg(row.index).arg(c).arg(int(row.cell(c).kind)).arg(row.cell(c).toText());
        });
    return cells;
}

class BackupImportTest : public ::testing::Test {
protected:
    // Declared before db: the path of the books needs it, and on destruction the database closes
    // before the folder is deleted.
    QTemporaryDir dir;
    Database db{std::make_unique<AppDatabase>(dir.filePath("books.db"))};

    // The sheets, and each sheet of a backup they lack with its header only.
    QString workbook(QList<Sheet> sheets)
    {
        // A merge reports each of these sheets as an error when it is absent, so header-only ones
        // are added to keep such messages out of a test about another sheet. Receipts and
        // HeadNatures are not added, since a merge is silent about them. Names are compared
        // exactly, so a sheet given in another letter case would get a second one beside it.
        const QList<Sheet> backup{{"AccountHeads", {headsHeader}}, {"Regions", {regionsHeader}},
                                  {"Relationships", {relationsHeader}}, {"Donors", {donorsHeader}},
                                  {"Transactions", {vouchersHeader}}};
        for (const Sheet& s : backup)
            if (std::none_of(sheets.cbegin(), sheets.cend(), [&](const Sheet& o) { return o.name == s.name; }))
                sheets << s;
        return partialWorkbook(sheets);
    }
    // Exactly these sheets.
    QString partialWorkbook(const QList<Sheet>& sheets)
    {
        // The counter gives in1.xlsx, in2.xlsx and so on, so a test can use several workbooks
        // without one overwriting another.
        const QString path = dir.filePath(QString("in%1.xlsx").arg(++m_files));
        writeCells(path, sheets);
        return path;
    }
    ImportResult import(const QString& path, Mode mode)
    {
        // An exception thrown by the run comes out of runSync to the caller; the tests of failed
        // restores rely on this.
        return db.runSync([&](AppDatabase& d) { return BackupImport::run(d, path, mode); });
    }
    // Runs f on the test's own database and hands its result back, so a value read there can go
    // straight into an assertion.
    template <typename F>
    auto onDb(F f)
    {
        return db.runSync([&](AppDatabase& d) { return f(d); });
    }
    void seedSample()
    {
        onDb([](AppDatabase& d) {
            d.transaction([&] { SampleData::seed(d); });
            return 0;
        });
    }

private:
    int m_files = 0;
};

} // namespace

TEST_F(BackupImportTest, SampleBooksSurviveExportRestoreExportCellForCell)
{
    seedSample();
    const QStringList before = onDb([](AppDatabase& d) { return snapshot(d); });
    // Without family members in the sample, dropping them from the expected records below would
    // prove nothing.
    ASSERT_GT(onDb([](AppDatabase& d) { return d.donorFamilies().count(); }), 0) << "the sample set has family members";
    const QString first = waitForTask(ExcelService::exportAllTables(db, dir.filePath("first.xlsx")));

    // A second, empty file: nothing left in the first can make up for a value the workbook lost.
    Database fresh(std::make_unique<AppDatabase>(dir.filePath("fresh.db")));
    const ImportResult result = waitForTask(ExcelService::resetAndRestore(fresh, first));
    EXPECT_FALSE(result.hasErrors()) << result.errors.join("\n").toStdString();
    const QString second = waitForTask(ExcelService::exportAllTables(fresh, dir.filePath("second.xlsx")));

    // Equal exports show that no cell changed on the way. The snapshots compare the records
    // themselves, which can also catch a loss that both exports share.
    EXPECT_EQ(cellsOf(first), cellsOf(second));
    const QStringList after = fresh.runSync([](AppDatabase& d) { return snapshot(d); });
    EXPECT_EQ(fresh.runSync([](AppDatabase& d) { return d.donorFamilies().count(); }), 0);
    QStringList withoutFamilies = before;
    withoutFamilies.removeIf([](const QString& s) { return s.startsWith("DonorFamily("); });
    EXPECT_EQ(after, withoutFamilies);
    // The snapshot has one text per record, so its length is the number of records the restore
    // must count.
    EXPECT_EQ(result.imported, withoutFamilies.size());
}

TEST_F(BackupImportTest, MergingTwiceCountsTheSameAndChangesNothing)
{
    seedSample();
    // The workbook is an export of the same books, so each row meets its equal already there. Such
    // rows still count as imported, which is why both merges give the same figure above zero.
    const QString path = waitForTask(ExcelService::exportAllTables(db, dir.filePath("b.xlsx")));
    const QStringList before = onDb([](AppDatabase& d) { return snapshot(d); });
    const ImportResult first = import(path, Mode::Merge);
    const ImportResult second = import(path, Mode::Merge);
    EXPECT_EQ(first.imported, second.imported);
    EXPECT_GT(first.imported, 0);
    EXPECT_FALSE(second.hasErrors());
    EXPECT_EQ(onDb([](AppDatabase& d) { return snapshot(d); }), before);
}

// One row of one sheet and what the database holds afterwards.
struct RowCase {
    // Also the name of the test, so it must be unique in its table and hold only letters and
    // digits.
    const char* name;
    QString sheet;
    QList<Cell> row;
    // Counts this row only; the test itself allows for the head it adds to a voucher case.
    int imported;
    QString query;    // a scalar read afterwards
    QVariant expected; // invalid: the query finds nothing
};

// GoogleTest finds this function by its argument type and describes the case with it when one
// fails.
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name << " (" << c.sheet.toStdString() << " " << describe(c.row) << ")"; }

class BackupRowCases : public BackupImportTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(BackupRowCases, StoreWhatTheLayoutSays)
{
    const RowCase& c = GetParam();
    const QMap<QString, QList<Cell>> headers = {{"AccountHeads", headsHeader}, {"Regions", regionsHeader},
                                                {"Relationships", relationsHeader}, {"Donors", donorsHeader},
                                                {"Transactions", vouchersHeader}};
    QList<Sheet> sheets{{c.sheet, {headers[c.sheet], c.row}}};
    const bool voucher = c.sheet == "Transactions";
    // A voucher needs its head, so h1 goes into a sheet ahead of it and adds one to the count: a
    // stored voucher gives 2, a passed-over one gives 1.
    if (voucher)
        sheets.prepend({"AccountHeads", {headsHeader, rentHead}});
    const ImportResult result = import(workbook(sheets), Mode::Merge);
    EXPECT_EQ(result.imported, c.imported + (voucher ? 1 : 0));
    // A row that is passed over is silent: it is neither counted nor reported.
    EXPECT_FALSE(result.hasErrors()) << result.errors.join("\n").toStdString();
    const QVariant value = onDb([&](AppDatabase& d) { return d.scalar(c.query); });
    EXPECT_EQ(value.toString(), c.expected.toString());
    // An invalid value and an empty text both read as "", so comparing the texts alone would not
    // tell a missing row from an empty field.
    EXPECT_EQ(value.isValid(), c.expected.isValid());
}

// A head without a parent gets its own name as parent, hence "Personal/Feast/2". The sequence
// "two" becomes 0 without an error, while the donor code "A12" makes the whole row pass over.
// Donor code 0 is passed over, but -5 is stored. " Rs. 12,34,567.50" is read as 1234567.5, with
// the space, the currency and the separators dropped. A voucher without a number is stored with an
// empty one, so "1500.50" reads back as "1500.5/".
INSTANTIATE_TEST_SUITE_P(
    Cases, BackupRowCases,
    ::testing::Values(
        RowCase{"HeadWithoutIdPassedOver", "AccountHeads", {none(), text("Offertory")}, 0, "SELECT head_name FROM account_heads", {}},
        RowCase{"HeadWithoutNamePassedOver", "AccountHeads", {text("h1"), none()}, 0, "SELECT id FROM account_heads", {}},
        RowCase{"HeadTypeLowerCaseIsGeneral", "AccountHeads", {text("h1"), text("Feast"), text("Income"), num(2), none(), text("personal")},
                1, "SELECT head_type FROM account_heads", "General"},
        RowCase{"HeadTypePersonal", "AccountHeads", {text("h1"), text("Feast"), text("Income"), num(2), none(), text("Personal")},
                1, "SELECT head_type || '/' || parent_head || '/' || sequence FROM account_heads", "Personal/Feast/2"},
        RowCase{"HeadSequenceNotAWholeNumber", "AccountHeads", {text("h1"), text("Feast"), text("Income"), text("two")},
                1, "SELECT sequence FROM account_heads", 0},
        RowCase{"DonorCodeZeroPassedOver", "Donors", {text("d1"), num(0), text("Mary")}, 0, "SELECT id FROM donors", {}},
        RowCase{"DonorCodeNotNumericPassedOver", "Donors", {text("d1"), text("A12"), text("Mary")}, 0, "SELECT id FROM donors", {}},
        RowCase{"DonorWithoutNamePassedOver", "Donors", {text("d1"), num(5)}, 0, "SELECT id FROM donors", {}},
        RowCase{"DonorNegativeCodeAccepted", "Donors", {text("d1"), num(-5), text("Mary")}, 1, "SELECT donor_code FROM donors", -5},
        RowCase{"DonorEmptyFieldsAreNull", "Donors", {text("d1"), num(5), text("Mary")}, 1,
                "SELECT COUNT(*) FROM donors WHERE phone_number IS NULL AND region_code IS NULL", 1},
        // Text amounts and dates are read as the entry form reads them (settings: ₹, dd/MM/yyyy).
        RowCase{"AmountWithThousandsSeparator", "Transactions", {text("t1"), text("h1"), text("1,500"), text("2024-04-01"), text("7")},
                1, "SELECT amount FROM transactions", 1500.0},
        RowCase{"AmountWithRupees", "Transactions", {text("t1"), text("h1"), text(" Rs. 12,34,567.50"), text("2024-04-01")},
                1, "SELECT amount FROM transactions", 1234567.5},
        RowCase{"DateInTheSettingsPattern", "Transactions", {text("t1"), text("h1"), num(5), text("05/04/2024")},
                1, "SELECT transaction_date FROM transactions", "2024-04-05"},
        RowCase{"DateWithOneDigitMonth", "Transactions", {text("t1"), text("h1"), num(5), text("2024-4-5")},
                1, "SELECT transaction_date FROM transactions", "2024-04-05"},
        RowCase{"AmountAsText", "Transactions", {text("t1"), text("h1"), text("1500.50"), text("2024-04-01")},
                1, "SELECT amount || '/' || voucher_no FROM transactions", "1500.5/"},
        RowCase{"VoucherWithoutDatePassedOver", "Transactions", {text("t1"), text("h1"), num(5)}, 0, "SELECT id FROM transactions", {}},
        RowCase{"VoucherRefNotANumberIsNull", "Transactions",
                {text("t1"), text("h1"), num(5), text("2024-04-01"), text("1"), none(), none(), none(), text("x")},
                1, "SELECT IFNULL(pre_digitization_ref, 'null') FROM transactions", "null"},
        RowCase{"EmptyRowsAreNotCounted", "Regions", {none(), none(), none()}, 0, "SELECT COUNT(*) FROM regions", 0},
        RowCase{"DonorCodeAsWholeNumberText", "Donors", {text("d1"), text("12"), text("Mary")}, 1, "SELECT donor_code FROM donors", 12},
        // Spreadsheets write a date as a date-time at midnight; it is stored as its day.
        RowCase{"VoucherDateTimeAtMidnightIsItsDay", "Transactions",
                {text("t1"), text("h1"), num(5), dateTime(QDateTime(QDate(2026, 4, 30), QTime(0, 0), Qt::UTC))}, 1,
                "SELECT transaction_date FROM transactions", "2026-04-30"},
        RowCase{"VoucherDateTimeWithTimeIsItsDay", "Transactions",
                {text("t1"), text("h1"), num(5), dateTime(QDateTime(QDate(2026, 4, 30), QTime(18, 30), Qt::UTC))}, 1,
                "SELECT transaction_date FROM transactions", "2026-04-30"},
        RowCase{"VoucherDateCell", "Transactions", {text("t1"), text("h1"), num(5), date(QDate(2026, 4, 30))}, 1,
                "SELECT transaction_date FROM transactions", "2026-04-30"}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

// Codes and references are whole numbers below 10^15: anything else in
// their columns is reported by row, never stored as something else.
TEST_F(BackupImportTest, NumbersThatCannotBeCodesAreRowErrors)
{
    // The values 2.5, 12.5, 10^15, "1e+15" as text and 10^16 must be refused; 999999999999999, one
    // below the limit, must be stored. Row numbers in the messages count from the first row under
    // the header.
    const QString path = workbook(
        {{"AccountHeads", {headsHeader, {text("h1"), text("Feast"), text("Income"), num(2.5)}, {text("h2"), text("Rent"), text("Expense"), num(2)}}},
         {"Donors", {donorsHeader, {text("d1"), num(1e15), text("Mary")}, {text("d2"), num(12.5), text("Anna")},
                     {text("d3"), text("1e+15"), text("Rose")}, {text("d4"), num(999999999999999), text("Lily")}}},
         {"Transactions",
          {vouchersHeader, {text("t1"), text("h2"), num(5), text("2026-04-01"), text("1"), none(), none(), none(), num(1e16)}}}});
    // The merge and the migration read the same workbook and must report the same errors word for
    // word.
    for (const auto& [name, run] : {std::pair<const char*, std::function<ImportResult()>>{"merge", [&] { return import(path, Mode::Merge); }},
                                    {"migrate", [&] { return db.runSync([&](AppDatabase& d) { return TandrelMigration::run(d, path); }); }}}) {
        SCOPED_TRACE(name);
        // Empties the books before each run, so that what the merge stored cannot make the
        // migration's result look right.
        onDb([](AppDatabase& d) {
            BackupImport::resetAllTables(d);
            return 0;
        });
        const ImportResult result = run();
        EXPECT_EQ(result.errors.join("\n").toStdString(), (QStringList{"AccountHeads row 1: sequence must be a whole number below 10^15, not 2.5",
                                              "Donors row 1: donor_code must be a whole number below 10^15, not 1e+15",
                                              "Donors row 2: donor_code must be a whole number below 10^15, not 12.5",
                                              "Donors row 3: donor_code must be a whole number below 10^15, not 1e+15",
                                              "Transactions row 1: pre_digitization_ref must be a whole number below 10^15, not 1e+16"}).join("\n").toStdString());
        EXPECT_EQ(onDb([](AppDatabase& d) { return d.scalar("SELECT group_concat(donor_code) FROM donors").toString(); }),
                  "999999999999999");
    }
}

// An amount goes out as the shortest text that reads back as the same
// double, however many digits that takes; a restore gives it back exactly.
TEST_F(BackupImportTest, AmountsSurviveTheRoundTripToTheLastBit)
{
    // 0.1 + 0.2 is not the double nearest to 0.3 and takes 17 digits to write, as
    // 0.30000000000000004; 1234.5 and 0.1 have short texts.
    const QList<double> amounts{0.1 + 0.2, 1.0 / 3, 3e-7 * 3, 1234.5, 123456789.12345679, 1e21 + 65536, 0.1};
    constexpr int vouchers = 20000; // a sheet of some megabytes: cells to put right on both sides of every chunk read
    onDb([&](AppDatabase& d) {
        d.transaction([&] {
            d.accountHeads().insert(AccountHeadsCompanion::insert("h1", "Rent", "Expense"));
            // The amounts repeat in a cycle of seven, so voucher 9 holds amounts[2]. Voucher
            // numbers are padded to five digits because they sort as text: unpadded, "10" would
            // come before "9".
            for (int i = 0; i < vouchers; ++i)
                d.transactions().insert(TransactionsCompanion::insert(QString("t%1").arg(i), "h1", amounts[i % amounts.size()],
                                                                      "2024-04-01", QString("%1").arg(i, 5, 10, QChar('0'))));
        });
        return 0;
    });
    const QString path = waitForTask(ExcelService::exportAllTables(db, dir.filePath("exact.xlsx")));
    Database fresh(std::make_unique<AppDatabase>(dir.filePath("fresh.db")));
    EXPECT_FALSE(waitForTask(ExcelService::resetAndRestore(fresh, path)).hasErrors());
    // Sorting by voucher number brings back the order of insertion, which the index in the loop
    // below depends on.
    const QList<Transaction> back = fresh.runSync([](AppDatabase& d) { return d.transactions().select(Query{.orderBy = "voucher_no"}); });
    // An ASSERT and not an EXPECT: the loop reads back[i] up to this count and must not run on a
    // shorter list.
    ASSERT_EQ(back.size(), vouchers);
    // Counting the matches gives one figure where a check for each voucher could print 20000
    // failures.
    int exact = 0;
    for (int i = 0; i < vouchers; ++i)
        exact += back[i].amount == amounts[i % amounts.size()]; // exactly, not within a tolerance
    EXPECT_EQ(exact, vouchers);
    // Row 0 is the header and cell 2 the amount, so this is 0.1 + 0.2 as it stands in the sheet.
    EXPECT_EQ(Workbook(path).rows("Transactions")[1].cell(2).toText(), "0.30000000000000004");
    EXPECT_EQ(cellsOf(path), cellsOf(waitForTask(ExcelService::exportAllTables(fresh, dir.filePath("again.xlsx")))));
}

// Control characters go out as the _xHHHH_ escape and come back as themselves.
TEST_F(BackupImportTest, ControlCharactersSurviveTheRoundTrip)
{
    // The text ends in a literal _x0041_, which has the form of the escape for "A". Unless the
    // export escapes its underscore, it would come back as that letter.
    const QString odd = QString("Bell\aTab\tUnit\x1f_x0041_");
    onDb([&](AppDatabase& d) {
        d.accountHeads().insert(AccountHeadsCompanion::insert("h1", odd, "Income"));
        return 0;
    });
    const QString path = waitForTask(ExcelService::exportAllTables(db, dir.filePath("odd.xlsx")));
    Database fresh(std::make_unique<AppDatabase>(dir.filePath("fresh.db")));
    EXPECT_FALSE(waitForTask(ExcelService::resetAndRestore(fresh, path)).hasErrors());
    EXPECT_EQ(fresh.runSync([](AppDatabase& d) { return d.accountHeads().select().value(0).headName; }), odd);
}

// The header row need not match our names, but one that would make every
// row be read wrong is refused before anything is written. A merge reads
// every column of ours; the migration the predecessor's columns (A to D of
// AccountHeads, A to I of Donors and Transactions).
struct HeaderCase {
    const char* name;
    QString sheet;
    Rows rows;            // the sheet's first rows
    const char* refusal;  // empty: the run goes on; "{done}" stands for "nothing was merged" and so on
    // True where the missing columns are ones the migration does not read, such as E and F of
    // AccountHeads: the merge refuses the workbook and the migration goes on.
    bool migrationAccepts = false;
};
void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name << " (" << c.sheet.toStdString() << ")"; }

class BackupHeaders : public BackupImportTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(BackupHeaders, AreRefusedOnlyWhenColumnsWouldBeMisread)
{
    const HeaderCase& c = GetParam();
    // The books are filled so that an erase or a write that was not undone would show in the
    // snapshot.
    seedSample();
    const QStringList before = onDb([](AppDatabase& d) { return snapshot(d); });
    // The second sheet has no rows at all, not even a header, which counts as an empty sheet and
    // not as a fault. With it, each case's workbook has AccountHeads and Transactions next to the
    // sheet under test.
    const QString path = workbook({{c.sheet, c.rows}, {c.sheet == "Transactions" ? "AccountHeads" : "Transactions", {}}});
    const ImportResult merged = import(path, Mode::Merge);
    // Runs on the same books straight after the merge. This works because the merge leaves them as
    // they were, whether it was refused or found a header with no rows under it.
    const ImportResult migrated = db.runSync([&](AppDatabase& d) { return TandrelMigration::run(d, path); });
    // An empty refusal text, seen by its first character, means that both runs accept the header;
    // the migration also accepts a case marked migrationAccepts. Each run puts its own closing
    // words in place of "{done}", so one text serves both.
    for (const auto& [result, done, accepts] : {std::tuple{merged, "nothing was merged", !*c.refusal},
                                                std::tuple{migrated, "nothing was migrated", !*c.refusal || c.migrationAccepts}}) {
        SCOPED_TRACE(done);
        if (!accepts) {
            // This flag tells a run that was turned away as a whole from one with row errors; the
            // refusal must also be the only message.
            EXPECT_TRUE(result.refused);
            EXPECT_EQ(result.errors, QStringList{QString::fromUtf8(c.refusal).replace("{done}", done)});
        } else {
            EXPECT_FALSE(result.refused);
            EXPECT_FALSE(result.hasErrors()) << result.errors.join("\n").toStdString();
        }
    }
    EXPECT_EQ(onDb([](AppDatabase& d) { return snapshot(d); }), before);
}

// Puts the header in row 1, regions below it and the header once more in the given row: for 20 the
// loop makes 18 regions, which fill rows 2 to 19. Their codes R1 to R18 differ, so no row error
// gets in the way. The argument must be at least 2.
Rows regionsWithHeaderAgainInRow(int row)
{
    Rows rows{regionsHeader};
    for (int i = 1; i < row - 1; ++i)
        rows << QList<Cell>{Cell(QString("r%1").arg(i)), Cell(QString("Region %1").arg(i)), Cell(QString("R%1").arg(i))};
    rows << regionsHeader;
    return rows;
}

// Names the program does not know pass; a known name in the wrong column does not. Letter case is
// ignored, so "Category" is recognised as the name for column C. In ColumnInserted the unknown
// "Member No" in B passes, and the fault is reported at C, where donor_code stands. A misplaced
// name is reported ahead of missing last columns, as AmountAndDateSwapped shows. The row in a "has
// a header in row" message is the sheet's own, with the header as row 1, unlike row errors, which
// count from the first data row.
INSTANTIATE_TEST_SUITE_P(
    Cases, BackupHeaders,
    ::testing::Values(
        HeaderCase{"OurNames", "Transactions", {vouchersHeader}, ""},
        HeaderCase{"NamesOfTheirOwn", "Transactions",
                   {{text("Voucher ID"), text("Account"), text("Amount"), text("Transaction Date"), text("Voucher No."), text("Donor"),
                     text("Narration"), text("Note"), text("Ledger Ref")}}, ""},
        HeaderCase{"PredecessorNames", "Transactions",
                   {{text("id"), text("head"), text("amount"), text("date"), text("voucher"), text("donor"), text("description"),
                     text("remarks"), text("ref")}}, ""},
        HeaderCase{"EmptySheet", "Donors", {}, ""},
        HeaderCase{"LastColumnDeleted", "Transactions", {vouchersHeader.mid(0, 8)},
                   "The sheet Transactions has no column pre_digitization_ref: the backup was changed; {done}."},
        HeaderCase{"LastColumnsDeleted", "AccountHeads", {headsHeader.mid(0, 4)},
                   "The sheet AccountHeads has no columns parent_head, head_type: the backup was changed; {done}.", true},
        HeaderCase{"TitleRowAbove", "Transactions", {{text("Vouchers 2024-25")}, vouchersHeader},
                   "The sheet Transactions has a header in row 2; the header belongs in row 1 only: the backup was changed; {done}."},
        // Found only while the rows are read, after others were written: undone with them.
        HeaderCase{"HeaderAgainFarDown", "Regions", regionsWithHeaderAgainInRow(20),
                   "The sheet Regions has a header in row 20; the header belongs in row 1 only: the backup was changed; {done}."},
        HeaderCase{"NoHeader", "Regions", {{}, {text("r1"), text("North"), text("N")}},
                   "The sheet Regions has no header in row 1: the backup was changed; {done}."},
        HeaderCase{"AmountAndDateSwapped", "Transactions",
                   {{text("id"), text("head_id"), text("transaction_date"), text("amount")}},
                   "Transactions: column C of the header reads \"transaction_date\" where \"amount\" belongs (that column goes in D); "
                   "{done}."},
        HeaderCase{"ColumnInserted", "Donors",
                   {{text("id"), text("Member No"), text("donor_code"), text("donor_name")}},
                   "Donors: column C of the header reads \"donor_code\" where \"donor_name\" belongs (that column goes in B); "
                   "{done}."},
        HeaderCase{"ColumnDeleted", "AccountHeads", {{text("id"), text("Category"), text("sequence")}},
                   "AccountHeads: column B of the header reads \"Category\" where \"head_name\" belongs (that column goes in C); "
                   "{done}."},
        HeaderCase{"HeaderRowDeleted", "Regions", {{text("3f2b8c1e-9d4a-4e6f-8a7b-1c2d3e4f5a6b"), text("North"), text("N")}},
                   "Regions: row 1 holds data (\"3f2b8c1e-9d4a-4e6f-8a7b-1c2d3e4f5a6b\" in column A) where the header with \"id\" "
                   "belongs; {done}."},
        HeaderCase{"NumbersInTheHeader", "Transactions", {{text("v1"), text("h1"), num(250)}},
                   "Transactions: row 1 holds data (\"250\" in column C) where the header with \"amount\" belongs; {done}."}),
    [](const ::testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

// A cell that cannot be what its column holds, and a voucher naming a head
// or donor that is nowhere, are row errors in words; the other rows stay.
TEST_F(BackupImportTest, UnreadableCellsAndMissingReferencesAreRowErrors)
{
    seedSample();
    // Added before the import so that code 907 is already taken, and so that voucher t8 can name a
    // donor the workbook does not hold.
    const QString anna = onDb([](AppDatabase& d) {
        d.donors().insert(DonorsCompanion::insert("d-anna", 907, "Anna Joseph"));
        return QString("d-anna");
    });
    // Vouchers t1 to t6 each fail in one way. t5 and t6 name a head and a donor whose own rows are
    // refused, for the sequence 2.5 and for the taken code 907. t7 names a donor this workbook
    // adds and t8 one already in the books, so both stay.
    const QString path = workbook(
        {{"AccountHeads", {headsHeader, rentHead, {text("h2"), text("Rent"), text("Expense"), num(2.5)}}},
         {"Donors", {donorsHeader, {text("d-new"), num(908), text("Rose")}, {text("d-clash"), num(907), text("Lily")}}},
         {"Transactions",
          {vouchersHeader,
           {text("t1"), text("h1"), text("12a"), text("2024-04-01"), text("1")},
           {text("t2"), text("h1"), num(5), text("31/02/2024"), text("2")},
           {text("t3"), text("h1"), none(), text("2024-04-01"), text("3")},
           {text("t4"), text("nohead"), num(5), text("2024-04-01"), text("4")},
           {text("t5"), text("h2"), num(5), text("2024-04-01"), text("5")},
           {text("t6"), text("h1"), num(5), text("2024-04-01"), text("6"), text("d-clash")},
           {text("t7"), text("h1"), num(5), text("2024-04-01"), text("7"), text("d-new")},
           {text("t8"), text("h1"), num(5), text("2024-04-01"), text("8"), Cell(anna)}}}});
    const ImportResult result = import(path, Mode::Merge);
    // A reference to a refused row names that row as the cause, while "nohead", which is nowhere
    // in the workbook, gets the plain message. 31/02/2024 has the right pattern but is no day of
    // the calendar, so it is refused like any unreadable date.
    EXPECT_EQ(result.errors.join("\n").toStdString(),
              QStringList({"AccountHeads row 2: sequence must be a whole number below 10^15, not 2.5",
                           "Donors row 2: donor code 907 already belongs to Anna Joseph",
                           "Transactions row 1: the amount \"12a\" is not a number",
                           "Transactions row 2: the date \"31/02/2024\" is not a date as dd/MM/yyyy or yyyy-MM-dd",
                           "Transactions row 3: the amount is empty",
                           "Transactions row 4: the account head \"nohead\" is not in the books",
                           "Transactions row 5: the account head \"h2\" is not in the books: AccountHeads row 2 was refused",
                           "Transactions row 6: the donor \"d-clash\" is not in the books: Donors row 2 was refused"})
                  .join("\n")
                  .toStdString());
    // Head h1, donor d-new, and vouchers t7 and t8.
    EXPECT_EQ(result.imported, 1 + 1 + 2);
    // SQLite returns a row for each broken reference, so an invalid value means there is none.
    EXPECT_EQ(onDb([](AppDatabase& d) { return d.scalar("PRAGMA foreign_key_check").isValid(); }), false);
}

TEST_F(BackupImportTest, RowFailuresAreReportedByRowAndTheRestStays)
{
    // An empty code is allowed once: r1 takes it and r2 clashes with it. The second r3 has the id
    // of the first and replaces it, so its code E is no clash.
    const QString path = workbook({{"Regions",
                                    {regionsHeader,
                                     {text("r1"), text("North"), none()},
                                     {text("r2"), text("South"), none()}, // a second empty code breaks uniqueness
                                     {text("r3"), text("East"), text("E")},
                                     {text("r3"), text("East Zone"), text("E")}}}}); // same id: replaces, counted
    const ImportResult result = import(path, Mode::Merge);
    // r1 and both r3 rows: a row that replaces an earlier one is counted again, so the figure is
    // higher than the two regions left in the table.
    EXPECT_EQ(result.imported, 3);
    ASSERT_EQ(result.errors.size(), 1);
    EXPECT_EQ(result.errors[0], "Regions row 2: the empty region code already belongs to North");
    EXPECT_EQ(result.summary(), "3 records imported, 1 error");
    EXPECT_EQ(onDb([](AppDatabase& d) { return d.scalar("SELECT group_concat(region_name, ',') FROM regions").toString(); }),
              "North,East Zone");
}

TEST_F(BackupImportTest, OneRecordIsCountedInTheSingular)
{
    const QString path = workbook({{"Regions", {regionsHeader, {text("r1"), text("North"), text("N")}}}});
    const ImportResult result = import(path, Mode::Merge);
    // With no errors the summary has no error part at all.
    EXPECT_EQ(result.summary(), "1 record imported");
}

TEST_F(BackupImportTest, RestoreRefusesMissingSheetsAndErasesNothing)
{
    seedSample();
    const QStringList before = onDb([](AppDatabase& d) { return snapshot(d); });
    // Three of the five sheets, two of them in another letter case. The message lists only
    // Relationships and Donors, so those two were found.
    const QString path = partialWorkbook({{"Transactions", {vouchersHeader}}, {"ACCOUNTHEADS", {headsHeader}}, {"regions", {regionsHeader}}});
    const ImportResult restore = import(path, Mode::Restore);
    EXPECT_EQ(restore.errors, QStringList{"Invalid backup file. Missing sheets: Relationships, Donors"});
    EXPECT_EQ(restore.summary(), "0 records imported, 1 error");
    // An overwrite asks for less than a restore: with AccountHeads present, only Transactions is
    // missed.
    const ImportResult overwrite = import(partialWorkbook({{"AccountHeads", {headsHeader}}}), Mode::Overwrite);
    EXPECT_EQ(overwrite.errors, QStringList{"Invalid backup file. Missing sheets: Transactions"});
    EXPECT_EQ(onDb([](AppDatabase& d) { return snapshot(d); }), before);
}

// Sheets are found in any letter case; a merge says which of its sheets
// it did not find, and refuses a workbook with none of them.
TEST_F(BackupImportTest, MergeNamesTheSheetsItDidNotFind)
{
    // Letter case does not matter, but "Transactions (2)" is a different name: its voucher is not
    // read, although its header and its row would pass.
    const QString renamed = partialWorkbook({{"accountheads", {headsHeader, rentHead}},
                                      {"Transactions (2)", {vouchersHeader, {text("t1"), text("h1"), num(5), text("2024-04-01")}}},
                                      {"REGIONS", {regionsHeader, {text("r1"), text("North"), text("N")}}}});
    const ImportResult merged = import(renamed, Mode::Merge);
    // Receipts and HeadNatures are absent too and go unmentioned, since both sheets are optional.
    EXPECT_EQ(merged.errors, (QStringList{"No sheet Relationships: no relationships were merged.",
                                          "No sheet Donors: no donors were merged.",
                                          "No sheet Transactions: no vouchers were merged."}));
    // The head and the region, from the two sheets whose names differ only in letter case.
    EXPECT_EQ(merged.imported, 2);
    EXPECT_EQ(merged.summary(), "2 records imported, 3 errors");
    // The workbook that merges in part is refused for an overwrite, which would otherwise erase
    // the vouchers with none to put in their place.
    EXPECT_EQ(import(renamed, Mode::Overwrite).errors, QStringList{"Invalid backup file. Missing sheets: Transactions"});

    // Sheet1 has the voucher header but is not recognised by it: a sheet is found by its name.
    // Here the whole run is refused, where the merge above only listed what it missed.
    const ImportResult none = import(partialWorkbook({{"Sheet1", {vouchersHeader}}}), Mode::Merge);
    EXPECT_TRUE(none.refused);
    EXPECT_EQ(none.errors, QStringList{"The workbook has none of the sheets AccountHeads, Regions, Relationships, Donors, "
                                       "Transactions, Receipts, HeadNatures: it is not a backup; nothing was merged."});
}

// The donors stay, so a voucher may name only a donor the books hold.
TEST_F(BackupImportTest, OverwriteReplacesHeadsAndVouchersOnly)
{
    seedSample();
    const qint64 donors = onDb([](AppDatabase& d) { return d.donors().count(); });
    const QString donor = onDb([](AppDatabase& d) { return d.donors().select().value(0).id; });
    // workbook() adds a header-only Donors sheet as well; the donor count at the end shows that an
    // overwrite does not empty the donors because of it.
    const QString path = workbook({{"AccountHeads", {headsHeader, rentHead}},
                                   {"Transactions",
                                    {vouchersHeader,
                                     {text("t1"), text("h1"), num(250), text("2026-04-03"), text("V1"), text("no-such-donor")},
                                     {text("t2"), text("h1"), num(250), text("2026-04-03"), text("V2"), Cell(donor)}}}});
    const ImportResult result = import(path, Mode::Overwrite);
    EXPECT_EQ(result.errors, QStringList{"Transactions row 1: the donor \"no-such-donor\" is not in the books"});
    // The head and t2; t1 is refused for its donor.
    EXPECT_EQ(result.imported, 2);
    EXPECT_EQ(onDb([](AppDatabase& d) { return d.accountHeads().count(); }), 1);
    // With t1 refused, t2 is the one voucher left, and it must still point to its donor.
    EXPECT_EQ(onDb([](AppDatabase& d) { return d.transactions().select().value(0).memberId.value_or(""); }), donor);
    EXPECT_EQ(onDb([](AppDatabase& d) { return d.donors().count(); }), donors);
}

// A workbook that turns out to be damaged part-way through the vouchers:
// the run fails and the erase it began with is undone too.
TEST_F(BackupImportTest, RestoreThatFailsHalfWayLeavesTheBooksAsTheyWere)
{
    seedSample();
    const QStringList before = onDb([](AppDatabase& d) { return snapshot(d); });
    const QString path = dir.filePath("broken.xlsx");
    // Built as XML by hand because the file has to be malformed. The names come from
    // vouchersHeader, so the header is in order and the failure comes from the rows.
    QByteArray rows = "<row r=\"1\">";
    for (const Cell& name : vouchersHeader)
        rows += "<c t=\"inlineStr\"><is><t>" + std::get<QString>(name).toUtf8() + "</t></is></c>";
    rows += "</row>";
    // Rows 2 to 49 are well-formed, so the reader has passed 48 rows before it meets row 50, whose
    // cell is never closed.
    for (int i = 2; i < 50; ++i)
        rows += "<row r=\"" + QByteArray::number(i) + "\"><c t=\"inlineStr\"><is><t>t" + QByteArray::number(i)
                + "</t></is></c><c t=\"inlineStr\"><is><t>h</t></is></c><c><v>1</v></c><c t=\"inlineStr\"><is><t>2026-04-01</t></is></c></row>";
    rows += "<row r=\"50\"><c><v>1</v></row>"; // not well-formed
    writeRawXlsx(path, {{"AccountHeads", {}}, {"Regions", {}}, {"Relationships", {}}, {"Donors", {}}, {"Transactions", rows}});
    // The damage is thrown and not returned among the row errors, because it ends the whole run.
    EXPECT_THROW(import(path, Mode::Restore), WorkbookError);
    EXPECT_EQ(onDb([](AppDatabase& d) { return snapshot(d); }), before);
}

// A failure that ends the whole transaction part-way (here the books may
// grow no further, as on a full disk) fails the run: no later row may be
// written outside it, and the erase is undone with the rest.
TEST_F(BackupImportTest, RestoreThatRunsOutOfRoomLeavesTheBooksAsTheyWere)
{
    const QString path = dir.filePath("larger.xlsx");
    {
        // These books live in memory and serve only to write a workbook that needs more room than
        // the books under test have.
        AppDatabase larger(QString::fromLatin1(AppDatabase::memoryPath));
        larger.transaction([&] { SampleData::seed(larger); });
        fillWithVouchers(larger, 3000);
        BackupWorkbookWriter::write(larger, path);
    }
    seedSample();
    const QStringList before = onDb([](AppDatabase& d) { return snapshot(d); });
    onDb([](AppDatabase& d) {
        // The limit is the current size: SQLite may reuse the pages the erase frees but may not
        // add one, so the larger set of rows runs out of room. The limit belongs to the
        // connection, so it must be set on the one the import uses.
        d.rawStatement(QString("PRAGMA max_page_count = %1").arg(d.scalar("PRAGMA page_count").toLongLong()));
        return 0;
    });
    // The exception is caught by hand so that its message can be checked. If nothing is thrown the
    // text stays empty, and the check for "full" fails.
    QString error;
    try {
        import(path, Mode::Restore);
    } catch (const DatabaseError& e) {
        error = e.message();
    }
    EXPECT_TRUE(error.contains("full")) << error.toStdString();
    EXPECT_EQ(onDb([](AppDatabase& d) { return snapshot(d); }), before);
}

// The receipts log travels in the sixth sheet; a backup written before it
// existed restores as before, with an empty log.
TEST_F(BackupImportTest, ReceiptsLogRoundTripsAndIsOptional)
{
    seedSample();
    const QString printed = onDb([](AppDatabase& d) {
        const QList<Transaction> vouchers = d.transactions().select(Query{.orderBy = "id"});
        // The first voucher is printed on 2 and 3 April and the second on 2 April only, which
        // makes two log entries with the counts 2 and 1.
        ReceiptLog::recordPrints(d, {vouchers[0].id, vouchers[1].id}, QDateTime(QDate(2026, 4, 2), QTime(10, 0)));
        ReceiptLog::recordPrints(d, {vouchers[0].id}, QDateTime(QDate(2026, 4, 3), QTime(10, 0)));
        return vouchers[0].id;
    });
    const QStringList before = onDb([](AppDatabase& d) { return snapshot(d); });
    const QString path = waitForTask(ExcelService::exportAllTables(db, dir.filePath("with.xlsx")));
    EXPECT_TRUE(Workbook(path).sheetNames().contains("Receipts"));
    // The header and one row for each receipt, not one for each print: three rows for three prints
    // of two receipts.
    EXPECT_EQ(Workbook(path).rows("Receipts").size(), 3);

    Database fresh(std::make_unique<AppDatabase>(dir.filePath("fresh.db")));
    const ImportResult restored = waitForTask(ExcelService::resetAndRestore(fresh, path));
    EXPECT_FALSE(restored.hasErrors()) << restored.errors.join("\n").toStdString();
    QStringList withoutFamilies = before;
    withoutFamilies.removeIf([](const QString& s) { return s.startsWith("DonorFamily("); });
    EXPECT_EQ(fresh.runSync([](AppDatabase& d) { return snapshot(d); }), withoutFamilies);

    // A merge keeps the higher count and the earlier first print of each receipt.
    const QString older = workbook({{"Receipts", {{text("id"), text("first_printed_at"), text("times_printed")},
                                                  {Cell(printed), text("2026-05-01T08:00:00.000"), num(1)},
                                                  {text("z-new"), text("2026-05-01T08:00:00.000"), num(1)}}}});
    // Both rows count as imported, though the entry already in the log has the higher count and
    // the earlier date and so keeps its values.
    EXPECT_EQ(import(older, Mode::Merge).imported, 2);
    const QList<ReceiptPrint> merged = onDb([](AppDatabase& d) { return ReceiptLog::all(d); });
    // The two receipts printed above and z-new.
    ASSERT_EQ(merged.size(), 3);
    // The first print stays 2 April against the workbook's 1 May, and the count stays 2: the
    // higher of 2 and 1, not their sum.
    EXPECT_EQ(merged[0], (ReceiptPrint{printed, "2026-04-02T10:00:00.000", 2}));

    // Five sheets only: restored as before, the log left empty.
    const QString five = workbook({{"AccountHeads", {headsHeader, {text("h1"), text("Rent"), text("Expense"), num(1)}}},
                                   {"Regions", {regionsHeader}}, {"Relationships", {relationsHeader}}, {"Donors", {donorsHeader}},
                                   {"Transactions", {vouchersHeader, {text("t1"), text("h1"), num(250), text("2026-04-03"), text("V1")}}}});
    // The books still hold three log entries here, so the empty log at the end comes from the
    // restore's erase.
    const ImportResult plain = import(five, Mode::Restore);
    EXPECT_FALSE(plain.hasErrors()) << plain.errors.join("\n").toStdString();
    // One head and one voucher; the absent Receipts sheet adds neither a count nor an error.
    EXPECT_EQ(plain.imported, 2);
    EXPECT_EQ(onDb([](AppDatabase& d) { return ReceiptLog::all(d).size(); }), 0);
}

TEST_F(BackupImportTest, ResetErasesEveryTable)
{
    seedSample();
    // The snapshot includes family members, which a backup does not carry, so this erase takes
    // rows that a restore would not bring back.
    waitForTask(ExcelService::resetAllTables(db));
    EXPECT_EQ(onDb([](AppDatabase& d) { return snapshot(d); }), QStringList{});
}

TEST_F(BackupImportTest, DialogTitlesAndCancel)
{
    seedSample();
    const QStringList before = onDb([](AppDatabase& d) { return snapshot(d); });
    // With no answer set, the chooser acts as a cancelled dialog; each of the four calls must then
    // give an empty result.
    ScriptedFileChooser chooser;
    EXPECT_FALSE(waitForTask(ExcelService::importAllTables(db, chooser)));
    EXPECT_FALSE(waitForTask(ExcelService::resetAndRestore(db, chooser)));
    EXPECT_FALSE(waitForTask(ExcelService::overwriteTransactions(db, chooser)));
    EXPECT_FALSE(waitForTask(ExcelService::migrateFromTandrel(db, chooser)));
    QStringList titles;
    // The chooser keeps its questions in the order they were asked, so the titles line up with the
    // four calls above.
    for (const auto& a : chooser.asked)
        titles << a.title;
    EXPECT_EQ(titles, (QStringList{"Select Backup File", "Select Backup File to Restore", "Select Backup File",
                                   "Select Backup / Migration File"}));
    EXPECT_EQ(onDb([](AppDatabase& d) { return snapshot(d); }), before);

    // A chosen path with no file behind it is an error and must not pass for a cancel.
    chooser.answer = dir.filePath("missing.xlsx");
    EXPECT_THROW(waitForTask(ExcelService::importAllTables(db, chooser)), WorkbookError);
}

// Heads keep their natures through a backup; a backup without the sheet
// reads with the defaults, and a nature that is none of the five is a row error.
TEST_F(BackupImportTest, HeadNaturesRoundTripAndAreOptional)
{
    seedSample();
    // Gives one "id=nature" text for each head, in id order. It asks HeadNatures::of and does not
    // read the stored rows, so the comparisons cover default natures as well as chosen ones.
    const auto natures = [](Database& d) {
        return d.runSync([](AppDatabase& a) {
            QStringList out;
            const QList<AccountHead> heads = a.accountHeads().select(Query{.orderBy = "id"});
            const QHash<QString, HeadNature> all = HeadNatures::of(a, heads);
            for (const AccountHead& h : heads)
                out << h.id + '=' + HeadNatures::text(all.value(h.id));
            return out;
        });
    };
    // Gives the first head a capital nature that fits its category, a receipt for Income and a
    // payment otherwise, and returns its id so that later steps can change the same head.
    const QString grant = onDb([](AppDatabase& d) {
        const AccountHead h = d.accountHeads().select(Query{.orderBy = "id"}).first();
        HeadNatures::put(d, h.id, h.category == "Income" ? HeadNature::CapitalReceipt : HeadNature::CapitalPayment);
        return h.id;
    });
    const QStringList before = natures(db);
    const QString path = waitForTask(ExcelService::exportAllTables(db, dir.filePath("natures.xlsx")));
    // Heads left at their defaults have no row here; the restored books must arrive at those
    // natures again by themselves.
    EXPECT_EQ(Workbook(path).rows("HeadNatures").size(), 2); // the header and the one chosen

    Database fresh(std::make_unique<AppDatabase>(dir.filePath("restored.db")));
    const ImportResult restored = waitForTask(ExcelService::resetAndRestore(fresh, path));
    EXPECT_FALSE(restored.hasErrors()) << restored.errors.join("\n").toStdString();
    EXPECT_EQ(natures(fresh), before);
    // An overwrite replaces the heads, their natures with them.
    onDb([&](AppDatabase& d) { HeadNatures::put(d, grant, HeadNature::RevenueReceipt); });
    // The head was given another nature just before, so the equality below shows that the
    // workbook's value took its place.
    const ImportResult overwritten = waitForTask(ExcelService::overwriteTransactions(db, path));
    EXPECT_FALSE(overwritten.hasErrors()) << overwritten.errors.join("\n").toStdString();
    EXPECT_EQ(natures(db), before);

    // One nature in mixed letter case for a head already in the books, and one unknown word for a
    // head that the same workbook adds.
    const QString older = workbook({{"AccountHeads", {{text("id"), text("head_name"), text("category"), text("sequence"),
                                                       text("parent_head"), text("head_type")},
                                                      {text("ob"), text("Opening Balance - Safe"), text("Income"), num(1),
                                                       text(""), text("General")}}},
                                    {"HeadNatures", {{text("id"), text("nature")},
                                                     {Cell(grant), text("capital RECEIPT")},
                                                     {text("ob"), text("Gift")}}}});
    const ImportResult merged = import(older, Mode::Merge);
    // One error and not two: "capital RECEIPT" was accepted, so the letter case of a nature does
    // not matter.
    ASSERT_EQ(merged.errors.size(), 1);
    EXPECT_TRUE(merged.errors[0].contains("the nature \"Gift\" is not one of")) << merged.errors[0].toStdString();
    // The refused nature does not take its head with it: "ob" was stored, and its name "Opening
    // Balance - Safe" decides the nature, not its category Income.
    EXPECT_EQ(onDb([](AppDatabase& d) { return HeadNatures::of(d, *d.accountHeads().selectOne(Query{.where = "id = 'ob'"})); }),
              HeadNature::OpeningBalance); // its default, by name
}
