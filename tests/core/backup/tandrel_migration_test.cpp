/*
 * Checks how a predecessor's workbook is read and brought into the books. The first tests pass
 * single cells through CellReaders for dates, phone numbers and amounts; each cell is written to a
 * real .xlsx file and read back, so the readers meet it as a file delivers it. The Migration tests
 * then write whole workbooks, run TandrelMigration on a temporary database, and check both the
 * returned ImportResult and the rows stored.
 */
#include "backup/cell_readers.h"
#include "backup/tandrel_migration.h"
#include "database/database.h"
#include "workbook_files.h"
#include "xlsx/workbook.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace WorkbookFiles;

namespace {

// A row whose column `column` holds `cell`, as read back from a real file.
WorkbookRow readBack(int column, const Cell& cell)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("cell.xlsx");
    // Empty cells fill the columns before the wanted one, so the cell lands at the zero-based
    // index that the reader looks at.
    QList<Cell> row(column + 1, none());
    row[column] = cell;
    writeCells(path, {{"S", {row}}});
    return Workbook(path).rows("S").value(0);
}

// In `expected`, null and "" differ: null means that the reader must throw, "" that an empty cell
// gives an empty date without an error.
struct DateCase {
    const char* name;
    Cell cell;
    const char* expected;
};
// GoogleTest finds this by its name and uses it to show the case in a failure message.
void PrintTo(const DateCase& c, std::ostream* os) { *os << c.name << " (" << describe(c.cell) << ")"; }
// The forms the migration reads; with the settings' pattern dd-MM-yyyy.
// No text expected: not a date, a row error.
class MigratedDate : public ::testing::TestWithParam<DateCase> {};
TEST_P(MigratedDate, GivesYearMonthDay)
{
    // Column 3 is where the Transactions sheet has its date; migratedDate is not told the column,
    // so the cell has to be there.
    const WorkbookRow row = readBack(3, GetParam().cell);
    if (GetParam().expected)
        EXPECT_EQ(CellReaders::migratedDate(row, "dd-MM-yyyy"), GetParam().expected);
    else
        EXPECT_THROW(CellReaders::migratedDate(row, "dd-MM-yyyy"), std::runtime_error);
}
// Slashed dates are read day first, so 1/4/2024 is 1 April. A time with an offset is turned into
// universal time before its date is taken: 02:00 at +05:30 is 20:30 on the day before, hence
// 2024-03-31.
INSTANTIATE_TEST_SUITE_P(
    Cases, MigratedDate,
    ::testing::Values(DateCase{"DateCell", date(QDate(2024, 4, 1)), "2024-04-01"},
                      DateCase{"DateTimeCell", dateTime(QDateTime(QDate(2024, 4, 1), QTime(18, 30), Qt::UTC)), "2024-04-01"},
                      DateCase{"IsoDateTimeText", text("2024-04-01T00:00:00"), "2024-04-01"},
                      DateCase{"IsoUtcText", text("2024-04-01T00:00:00.000Z"), "2024-04-01"},
                      DateCase{"OffsetTextTakesUniversalDate", text("2024-04-01T02:00:00+05:30"), "2024-03-31"},
                      DateCase{"DayMonthYear", text("1/4/2024"), "2024-04-01"},
                      DateCase{"TwoDigitYearIsNoDate", text("1/4/24"), nullptr},
                      DateCase{"InTheSettingsPattern", text("01-04-2024"), "2024-04-01"},
                      DateCase{"IsoDate", text("2024-04-01"), "2024-04-01"},
                      DateCase{"NoSuchDay", text("31/4/2024"), nullptr},
                      DateCase{"Words", text("April 1st"), nullptr},
                      DateCase{"Empty", none(), ""}),
    [](const auto& info) { return std::string(info.param.name); });

// An `expected` of nullopt means that the cell holds no phone number, which is not an error.
struct PhoneCase {
    const char* name;
    Cell cell;
    std::optional<QString> expected;
};
void PrintTo(const PhoneCase& c, std::ostream* os) { *os << c.name << " (" << describe(c.cell) << ")"; }
class SafePhoneStr : public ::testing::TestWithParam<PhoneCase> {};
// Column 4 is the phone column of the Donors sheet; safePhoneStr takes just the row.
TEST_P(SafePhoneStr, GivesDigitsOrNothing) { EXPECT_EQ(CellReaders::safePhoneStr(readBack(4, GetParam().cell)), GetParam().expected); }
// Text that reads as a whole number is treated as one, so "012" loses its zero and "+919400111035"
// its plus sign. A space or a hyphen keeps the text as it stands. Zero, as a number or as text,
// counts as no phone.
INSTANTIATE_TEST_SUITE_P(
    Cases, SafePhoneStr,
    ::testing::Values(PhoneCase{"Number", num(9400111035), QString("9400111035")},
                      PhoneCase{"RealNumber", num(9400111035.4), QString("9400111035")},
                      PhoneCase{"TextWithSpace", text("94 00"), QString("94 00")},
                      PhoneCase{"TextWithHyphen", text("0484-2345"), QString("0484-2345")},
                      PhoneCase{"LeadingZeroDropped", text("012"), QString("12")},
                      PhoneCase{"PlusDropped", text("+919400111035"), QString("919400111035")},
                      PhoneCase{"ZeroNumber", num(0), std::nullopt},
                      PhoneCase{"ZeroText", text("0"), std::nullopt},
                      PhoneCase{"NullText", text("null"), std::nullopt},
                      PhoneCase{"Empty", none(), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Amounts are read as the entry form reads them; anything else is no amount.
TEST(AmountCell, NumbersAndTextAsTyped)
{
    EXPECT_EQ(CellReaders::amount(readBack(2, num(1234.5)), 2, "₹"), 1234.5);
    EXPECT_EQ(CellReaders::amount(readBack(2, text("1500.50")), 2, "₹"), 1500.5);
    EXPECT_EQ(CellReaders::amount(readBack(2, text("1,500")), 2, "₹"), 1500);
    // "Rs." is accepted although the symbol passed in is ₹, and the spaces around the text do not
    // matter.
    EXPECT_EQ(CellReaders::amount(readBack(2, text(" Rs. 700 ")), 2, "₹"), 700);
    // Indian grouping, with pairs of digits before the last three.
    EXPECT_EQ(CellReaders::amount(readBack(2, text("₹12,34,567.50")), 2, "₹"), 1234567.5);
    EXPECT_EQ(CellReaders::amount(readBack(2, text("QAR 20")), 2, "QAR"), 20);
    // "1,50,0" fails because its last group does not have three digits. A date cell is refused
    // too, although a workbook stores dates as numbers.
    for (const Cell& cell : {text("abc"), text("12a"), text("1,50,0"), none(), date(QDate(2024, 4, 1))})
        EXPECT_THROW(CellReaders::amount(readBack(2, cell), 2, "₹"), std::runtime_error) << describe(cell);
}

// Each test gets an empty database file of its own, and the workbooks are written beside it.
class Migration : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Database db{std::make_unique<AppDatabase>(dir.filePath("books.db"))};

    ImportResult migrate(const QList<Sheet>& sheets)
    {
        // A new number for each call, so a second migration in one test reads a file of its own.
        const QString path = dir.filePath(QString("m%1.xlsx").arg(++m_files));
        writeCells(path, sheets);
        return db.runSync([&](AppDatabase& d) { return TandrelMigration::run(d, path); });
    }
    template <typename F>
    auto onDb(F f)
    {
        return db.runSync([&](AppDatabase& d) { return f(d); });
    }

private:
    int m_files = 0;
};

// The titles are plain letters on purpose: columns are found by position, not by title. The import
// passes over this first row.
const QList<Cell> header = {text("A"), text("B"), text("C"), text("D"), text("E"), text("F"), text("G"), text("H"), text("I")};

// A predecessor workbook: heads named by name, donors by code, loose cells.
QList<Sheet> predecessorBook()
{
    // Column 0 holds an id and is mostly empty. In Transactions the columns that follow are head,
    // amount, date, voucher number and donor. The region "Nameless" has no code and is left out
    // without being counted or reported.
    return {
        {"Regions", {header, {none(), text("North"), text("n1")}, {none(), text("Nameless"), none()}}},
        {"Relationships", {header, {none(), text("son"), text("Son")}}},
        {"AccountHeads", {header, {none(), text("Offertory"), none(), text("1")}, {text("hx"), text("Feast"), text("Income"), num(2)}}},
        {"Donors", {header, {none(), num(101), text("Mary"), none(), num(9400111035), none(), none(), text("n1")}}},
        {"Transactions",
         {header,
          {none(), text("OFFERTORY"), num(1000), date(QDate(2024, 4, 1)), text("V1"), num(101)},
          {none(), text("hx"), text("250.50"), text("1/4/2024"), none()},
          {none(), text("Feast"), num(10), text("2024-04-02T00:00:00"), text("V3"), text("999")},
          {none(), text("Feast"), num(10), none(), text("V4")},           // no date: passed over
          {none(), text("Rent"), num(5), text("2024-04-03"), text("V5")}}}}; // row 5: no such head
}

} // namespace

TEST_F(Migration, BringsInAPredecessorWorkbook)
{
    onDb([](AppDatabase& d) {
        // A head that is already in the books and absent from the workbook; it adds nothing to the
        // counts below.
        d.accountHeads().insert(AccountHeadsCompanion::insert("old", "Existing", "Income", 9, QString("Existing"), QString("General")));
        return 0;
    });
    const ImportResult result = migrate(predecessorBook());
    // Rows are numbered without the header, so the fifth voucher is row 5. The undated row before
    // it still takes up a number.
    EXPECT_EQ(result.errors, QStringList{"Transactions row 5: Account Head \"Rent\" not found."});
    // One region, one relationship, two heads, one donor and three vouchers.
    EXPECT_EQ(result.imported, 1 + 1 + 2 + 1 + 3);
    // The undated voucher and the region without a code are not counted as skipped.
    EXPECT_EQ(result.skipped, 0);
    EXPECT_EQ(result.markedPersonal, QStringList{"Offertory"});
    EXPECT_EQ(result.summary(), "8 records imported, 1 error\nMarked as Personal: Offertory");

    const auto heads = onDb([](AppDatabase& d) { return d.accountHeads().select(Query{.where = "head_name = 'Offertory'"}); });
    ASSERT_EQ(heads.size(), 1);
    // The workbook gives Offertory neither an id nor a category. It is stored as Income with a
    // newly made random UUID.
    EXPECT_EQ(heads[0].category, "Income");
    EXPECT_EQ(heads[0].parentHead, "Offertory");
    EXPECT_EQ(heads[0].headType, "Personal");
    EXPECT_EQ(QUuid::fromString(heads[0].id).version(), QUuid::Random);
    EXPECT_EQ(onDb([](AppDatabase& d) { return d.scalar("SELECT head_type FROM account_heads WHERE id = 'hx'").toString(); }), "General");
    EXPECT_EQ(onDb([](AppDatabase& d) { return d.scalar("SELECT relation_code FROM relationships").toString(); }), "SON");
    EXPECT_EQ(onDb([](AppDatabase& d) { return d.scalar("SELECT region_code FROM regions").toString(); }), "n1");
    EXPECT_EQ(onDb([](AppDatabase& d) { return d.scalar("SELECT phone_number FROM donors").toString(); }), "9400111035");

    // Sorted by date, then voucher number. Two vouchers fall on 2024-04-01, and "-" sorts before
    // "V1", so the one without a number comes first.
    const auto vouchers = onDb([](AppDatabase& d) { return d.transactions().select(Query{.orderBy = "transaction_date, voucher_no"}); });
    ASSERT_EQ(vouchers.size(), 3);
    EXPECT_EQ(vouchers[0].voucherNo, "-");
    EXPECT_EQ(vouchers[0].amount, 250.5);
    // This row names its head by id; the next one finds Offertory by name, although the workbook
    // writes it in capitals.
    EXPECT_EQ(vouchers[0].headId, "hx");
    EXPECT_EQ(vouchers[1].transactionDate, "2024-04-01");
    EXPECT_EQ(vouchers[1].headId, heads[0].id);
    EXPECT_TRUE(vouchers[1].memberId.has_value()) << "donor found by its code";
    EXPECT_EQ(vouchers[2].transactionDate, "2024-04-02");
    EXPECT_FALSE(vouchers[2].memberId.has_value()) << "an unknown donor is no error";
}

TEST_F(Migration, SecondRunSkipsEverything)
{
    const ImportResult first = migrate(predecessorBook());
    const ImportResult second = migrate(predecessorBook());
    EXPECT_EQ(second.imported, 0);
    // What the first run imported is now found to be there already, so its 8 records turn into 8
    // skipped. The missing head is reported again.
    EXPECT_EQ(second.skipped, first.imported);
    EXPECT_EQ(second.errors, first.errors);
    // Only a head created by the run is reported here, and this run creates none.
    EXPECT_EQ(second.markedPersonal, QStringList{});
    EXPECT_EQ(onDb([](AppDatabase& d) { return d.transactions().count(); }), 3);
}

TEST_F(Migration, ExistingHeadMatchedByNameKeepsItsType)
{
    onDb([](AppDatabase& d) {
        // Stored as General beforehand, whereas a new Offertory head would become Personal. The
        // workbook's "offertory" must match it despite the case and leave its type alone.
        d.accountHeads().insert(AccountHeadsCompanion::insert("h1", "Offertory", "Income", 1, QString("Offertory"), QString("General")));
        d.donors().insert(DonorsCompanion::insert("d1", 7, "Mary"));
        return 0;
    });
    const ImportResult result = migrate({{"Transactions", {header, {none(), text("offertory"), num(5), text("2024-04-01"), text("1"), text("d1")}}}});
    EXPECT_EQ(result.imported, 1);
    EXPECT_TRUE(result.markedPersonal.isEmpty());
    EXPECT_EQ(onDb([](AppDatabase& d) { return d.scalar("SELECT head_type FROM account_heads").toString(); }), "General");
}

struct AmountCase {
    double stored;
    bool skipped;
};
void PrintTo(const AmountCase& c, std::ostream* os) { *os << "stored " << c.stored; }
// Takes the parameter through WithParamInterface because Migration already derives from
// ::testing::Test; TestWithParam would bring in that base a second time.
class AmountWindow : public Migration, public ::testing::WithParamInterface<AmountCase> {};
TEST_P(AmountWindow, SameVoucherWithinACent)
{
    onDb([&](AppDatabase& d) {
        d.accountHeads().insert(AccountHeadsCompanion::insert("h1", "Offertory", "Income"));
        // The stored voucher has the same head, date and number as the one in the workbook, so the
        // amount alone decides.
        d.transactions().insert(TransactionsCompanion::insert("t0", "h1", GetParam().stored, "2024-04-01", "V1"));
        return 0;
    });
    const ImportResult result = migrate({{"Transactions", {header, {none(), text("Offertory"), num(1000.00), text("2024-04-01"), text("V1")}}}});
    EXPECT_EQ(result.skipped, GetParam().skipped ? 1 : 0);
    EXPECT_EQ(result.imported, GetParam().skipped ? 0 : 1);
}
// The workbook's amount is 1000.00. Stored amounts from 999.99 to 1000.01, both included, count as
// the same voucher and are skipped; a difference of 0.02 either way makes it a new one.
INSTANTIATE_TEST_SUITE_P(Cases, AmountWindow,
                         ::testing::Values(AmountCase{999.995, true}, AmountCase{1000.005, true}, AmountCase{999.99, true},
                                           AmountCase{1000.01, true}, AmountCase{1000.02, false}, AmountCase{999.98, false}));

// The whole file is refused before anything is written: the donor row is good in itself, yet no
// donor is stored.
TEST_F(Migration, RefusesAFileWithoutHeadsOrVouchers)
{
    const ImportResult result = migrate({{"Donors", {header, {none(), num(5), text("Mary")}}}});
    EXPECT_EQ(result.errors, QStringList{"File must contain at least an AccountHeads or Transactions sheet."});
    EXPECT_EQ(result.imported, 0);
    EXPECT_EQ(onDb([](AppDatabase& d) { return d.donors().count(); }), 0);
}
