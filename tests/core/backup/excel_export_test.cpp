/*
 * Exports books from a database file to a workbook and opens the result again to check what was
 * written. Most tests fill the books in one transaction, wait for the export task and read the
 * cells back; where the markup or the bytes matter, the parts of the zip archive are read
 * directly. The later tests go through a scripted file dialog, whose callback lets a test act at
 * the moment the user is asked for a path. That moment is used to change the books, and to lower
 * the file-size limit so that the write fails.
 */
#include "backup/excel_service.h"
#include "database/database.h"
#include "scripted_file_chooser.h"
#include "wait_for.h"
#include "xlsx/workbook.h"
#include "xlsx/zip_archive.h"

#include <csignal>
#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>
#include <sys/resource.h>

using Kind = WorkbookCell::Kind;

namespace {

class ExcelExport : public ::testing::Test {
protected:
    // Declared before db, which needs its path. Members are destroyed in reverse order, so the
    // database is closed before its directory is removed.
    QTemporaryDir dir;
    Database db{std::make_unique<AppDatabase>(dir.filePath("books.db"))};

    // Waits for the export to end and gives the path it reports, which the tests open directly.
    QString exportTo(const QString& name) { return waitForTask(ExcelService::exportAllTables(db, dir.filePath(name))); }
    // Fills the books in a single transaction, so even thousands of rows are committed once and
    // together.
    void write(const std::function<void(AppDatabase&)>& fill)
    {
        db.runSync([&](AppDatabase& d) { d.transaction([&] { fill(d); }); });
    }
};

} // namespace

// With no records each sheet must still be there with its header, since the header is what names
// the columns.
TEST_F(ExcelExport, EmptyBooksGiveSevenSheetsOfHeadersOnly)
{
    Workbook book(exportTo("empty.xlsx"));
    EXPECT_EQ(book.sheetNames(), (QStringList{"AccountHeads", "Regions", "Relationships", "Donors", "Transactions",
                                              "Receipts", "HeadNatures"}));
    // In the order of the sheet names above, because the loop pairs the two by index.
    const QList<QStringList> headers = {
        {"id", "head_name", "category", "sequence", "parent_head", "head_type"},
        {"id", "region_name", "region_code"},
        {"id", "relation_code", "relation"},
        {"id", "donor_code", "donor_name", "donor_family_name", "phone_number", "email", "address", "region_code",
         "family_photo_path"},
        {"id", "head_id", "amount", "transaction_date", "voucher_no", "member_id", "description", "remarks",
         "pre_digitization_ref"},
        {"id", "first_printed_at", "times_printed"},
        {"id", "nature"}};
    for (int s = 0; s < 7; ++s) {
        const QList<WorkbookRow> rows = book.rows(book.sheetNames()[s]);
        // Stops here when a sheet is empty, since rows[0] is read next. The index in the message
        // tells which sheet it was.
        ASSERT_EQ(rows.size(), 1) << s;
        QStringList texts;
        for (int c = 0; c < rows[0].cellCount(); ++c)
            texts << rows[0].cell(c).toText();
        EXPECT_EQ(texts, headers[s]);
    }
}

// Looks at the XML itself, because bold and colours belong to the style sheet and not to a cell's
// value.
TEST_F(ExcelExport, HeaderRowIsBoldWhiteOnTheThemeColour)
{
    const QString path = exportTo("styled.xlsx");
    ZipArchive zip(path);
    const QString styles = QString::fromUtf8(zip.readAll("xl/styles.xml"));
    EXPECT_TRUE(styles.contains("<b/>"));
    // Colours are written with the alpha byte first: FF for opaque, then 0F766E.
    EXPECT_TRUE(styles.contains("rgb=\"FF0F766E\"")) << styles.toStdString();
    EXPECT_TRUE(styles.contains("rgb=\"FFFFFFFF\""));
    const QString sheet = QString::fromUtf8(zip.readAll("xl/worksheets/sheet1.xml"));
    // The s attribute is an index into the cell formats of styles.xml, counted from 0, so A1 uses
    // the second format.
    EXPECT_TRUE(sheet.contains("<c r=\"A1\" s=\"1\""));
}

TEST_F(ExcelExport, WritesCellKindsNullsAndRowOrder)
{
    write([](AppDatabase& d) {
        // A null parent head, unlike the "Church" of the next one, so that both the filled-in and
        // the stored value are seen.
        d.accountHeads().insert(AccountHeadsCompanion::insert("h1", "Offertory", "Income", 3, QString(), QString("General")));
        d.accountHeads().insert(AccountHeadsCompanion::insert("h2", "Feast", "Income", 4, QString("Church"), QString("Personal")));
        d.donors().insert(DonorsCompanion::insert("d1", 17, "Mary", OptText("Kurian"), OptText()));
        // Same day, stored later but with a lower voucher number: stored order wins.
        d.transactions().insert(TransactionsCompanion::insert("t2", "h1", 1500, "2026-04-02", "9"));
        d.transactions().insert(TransactionsCompanion::insert("t3", "h1", 10, "2026-04-02", "1", OptText("d1"),
                                                              OptText("note"), OptText("rem"), OptInt(42)));
        // Stored last but dated a day earlier, so it must come first. Date decides before stored
        // order, giving t1, t2, t3.
        d.transactions().insert(TransactionsCompanion::insert("t1", "h2", 1234.5, "2026-04-01", "5"));
    });
    Workbook book(exportTo("kinds.xlsx"));

    const QList<WorkbookRow> heads = book.rows("AccountHeads");
    ASSERT_EQ(heads.size(), 3);
    EXPECT_EQ(heads[1].cell(3).kind, Kind::Number);
    EXPECT_EQ(heads[1].cell(4).toText(), "Offertory") << "an empty parent head is filled with the head's name";
    EXPECT_EQ(heads[2].cell(4).toText(), "Church");

    // Index 0 is the header in each of these lists, so the only donor is at index 1 and the size
    // is 2.
    const QList<WorkbookRow> donors = book.rows("Donors");
    ASSERT_EQ(donors.size(), 2);
    EXPECT_EQ(donors[1].cell(1).kind, Kind::Number);
    EXPECT_EQ(donors[1].cell(1).toText(), "17");
    EXPECT_EQ(donors[1].cellCount(), 9) << "null fields are present as empty cells";
    EXPECT_TRUE(donors[1].cell(4).isEmpty());

    const QList<WorkbookRow> vouchers = book.rows("Transactions");
    ASSERT_EQ(vouchers.size(), 4);
    QStringList ids;
    for (int i = 1; i < 4; ++i)
        ids << vouchers[i].cell(0).toText();
    EXPECT_EQ(ids, (QStringList{"t1", "t2", "t3"}));
    EXPECT_EQ(vouchers[1].cell(2).kind, Kind::Number);
    // 1234.5 has an exact binary form, so the doubles can be compared for equality.
    EXPECT_EQ(vouchers[1].cell(2).number, 1234.5);
    EXPECT_EQ(vouchers[2].cell(2).toText(), "1500");
    // The date goes out as text in the form yyyy-MM-dd and not as a date cell.
    EXPECT_EQ(vouchers[1].cell(3).kind, Kind::Text);
    EXPECT_EQ(vouchers[1].cell(3).toText(), "2026-04-01");
    // This is t2, which was given no donor, description, remarks or reference: columns 5 to 8 must
    // exist and be empty.
    EXPECT_EQ(vouchers[2].cellCount(), 9);
    for (int c = 5; c <= 8; ++c)
        EXPECT_TRUE(vouchers[2].cell(c).isEmpty()) << c;
    EXPECT_EQ(vouchers[3].cell(5).toText(), "d1");
    EXPECT_EQ(vouchers[3].cell(8).kind, Kind::Number);
    EXPECT_EQ(vouchers[3].cell(8).toText(), "42");
}

// The rows go from SQLite to the file as bytes: bytes that are not UTF-8
// (written by another program) still give a workbook any reader opens, with
// replacement characters, and only the natures of existing heads that are
// one of the five go out.
TEST_F(ExcelExport, TextThatIsNotUtf8AndStrayNaturesStillGiveAReadableWorkbook)
{
    write([](AppDatabase& d) {
        // The bytes are A, b, FF and C. FF never occurs in UTF-8, so it alone is replaced and the
        // name reads back as "Ab", U+FFFD, "C". The cast makes text of the bytes without checking
        // them.
        d.rawStatement("INSERT INTO account_heads (id, head_name, category) VALUES ('h1', CAST(x'4162ff43' AS TEXT), 'Income')");
        d.accountHeads().insert(AccountHeadsCompanion::insert("h0", "Rent", "Expense"));
        // Cleared first, so that the ids inserted next cannot meet rows already there.
        d.rawStatement("DELETE FROM head_natures");
        // The id 'gone' belongs to no head, so its row must stay out although its nature is a
        // valid one.
        d.rawStatement("INSERT INTO head_natures (id, nature) VALUES ('h0', 'Capital payment'), ('h1', 'Revenue receipt'),"
                       " ('gone', 'Revenue receipt')");
        // Not one of the five natures, so h0 drops out as well and only h1 is left to be written.
        d.rawStatement("UPDATE head_natures SET nature = 'Sometimes' WHERE id = 'h0'");
        // C3 opens a two-byte character, but nothing follows it. This is text cut off in the
        // middle, and it becomes a single replacement character.
        d.rawStatement("INSERT INTO receipts (id, first_printed_at, times_printed) VALUES ('t9', CAST(x'c3' AS TEXT), 2)");
    });
    const QString path = exportTo("bytes.xlsx");
    ZipArchive zip(path);
    // Sheets 1 and 6 are AccountHeads and Receipts, the two that hold the bad bytes.
    for (const char* part : {"xl/worksheets/sheet1.xml", "xl/worksheets/sheet6.xml"})
        EXPECT_TRUE(QByteArrayView(zip.readAll(part)).isValidUtf8()) << part << ": strict XML readers refuse it";
    Workbook book(path);
    const QList<WorkbookRow> heads = book.rows("AccountHeads");
    ASSERT_EQ(heads.size(), 3);
    EXPECT_EQ(heads[1].cell(1).toText(), QString("Ab") + QChar(0xFFFD) + "C");
    EXPECT_EQ(heads[1].cell(4).toText(), heads[1].cell(1).toText()) << "the head names itself as its parent";
    // value(1) gives a default row when the sheet has too few, so a lost receipt fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(book.rows("Receipts").value(1).cell(1).toText(), QString(QChar(0xFFFD)));
    const QList<WorkbookRow> natures = book.rows("HeadNatures");
    ASSERT_EQ(natures.size(), 2);
    EXPECT_EQ(natures[1].cell(0).toText(), "h1");
    EXPECT_EQ(natures[1].cell(1).toText(), "Revenue receipt");
}

TEST(ExcelServiceNames, SuggestedNameAndExtension)
{
    // Year, month and day, an underscore, then hour and minute: 14:05 becomes 1405. Seconds are
    // not part of the name.
    EXPECT_EQ(ExcelService::backupFileName(QDateTime(QDate(2026, 6, 17), QTime(14, 5))),
              "TandrelPlus_Backup_20260617_1405.xlsx");
    EXPECT_EQ(ExcelService::withXlsxExtension("/x/backup"), "/x/backup.xlsx");
    EXPECT_EQ(ExcelService::withXlsxExtension("/x/backup.xlsx"), "/x/backup.xlsx");
    // The extension is compared with its letter case, so .XLSX does not count and .xlsx is added
    // behind it.
    EXPECT_EQ(ExcelService::withXlsxExtension("/x/backup.XLSX"), "/x/backup.XLSX.xlsx");
}

TEST_F(ExcelExport, AsksWhereToSaveAfterReadingAndWritesNothingWhenCancelled)
{
    // No answer is set yet, which stands for a user who cancels the dialog.
    ScriptedFileChooser chooser;
    bool readBeforeDialog = false;
    chooser.onAsked = [&] {
        // The books change while the dialog is open: the export shows what was read before.
        write([](AppDatabase& d) { d.regions().insert(RegionsCompanion::insert("r1", "North", "N")); });
        readBeforeDialog = true;
    };
    // A fixed time makes the suggested name predictable: 09:00 gives the ending _0900.
    const auto cancelled = waitForTask(ExcelService::exportAllTables(db, chooser, QDateTime(QDate(2026, 6, 17), QTime(9, 0))));
    EXPECT_FALSE(cancelled);
    // Must hold before asked[0] is read, and shows that the dialog came up exactly once.
    ASSERT_EQ(chooser.asked.size(), 1);
    EXPECT_EQ(chooser.asked[0].title, "Save Backup File");
    EXPECT_EQ(chooser.asked[0].suggestedName, "TandrelPlus_Backup_20260617_0900.xlsx");
    EXPECT_EQ(chooser.asked[0].filters, ExcelService::xlsxFilters());
    // The directory also holds books.db, so only workbooks are listed.
    EXPECT_EQ(QDir(dir.path()).entryList({"*.xlsx"}, QDir::Files), QStringList{});

    // Without this the callback would insert the region r1 a second time.
    chooser.onAsked = {};
    // Given without an extension, so the path handed back must carry the added .xlsx.
    chooser.answer = dir.filePath("chosen");
    const auto saved = waitForTask(ExcelService::exportAllTables(db, chooser, QDateTime::currentDateTime()));
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, dir.filePath("chosen.xlsx"));
    // The header and the region r1, which was added during the cancelled dialog.
    EXPECT_EQ(Workbook(*saved).rows("Regions").size(), 2);
    EXPECT_TRUE(readBeforeDialog);
}

// The old contents are no zip archive, so finding seven sheets shows that the file was replaced as
// a whole.
TEST_F(ExcelExport, ReplacesAnExistingFile)
{
    const QString path = dir.filePath("again.xlsx");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old contents");
    // Closed before the export, so that the old contents are on disk and no open handle is in the
    // way.
    old.close();
    exportTo("again.xlsx");
    EXPECT_EQ(Workbook(path).sheetNames().size(), 7);
}

// A write that fails half-way (the file-size limit stands in for a full
// disk) reports the error and leaves no file, not even a temporary one.
TEST_F(ExcelExport, FailedWriteLeavesNoFile)
{
    // Enough vouchers to take the workbook well past the limit set below, so the write breaks off
    // after it has begun.
    write([](AppDatabase& d) {
        d.accountHeads().insert(AccountHeadsCompanion::insert("h1", "Offertory", "Income"));
        for (int i = 0; i < 3000; ++i)
            d.transactions().insert(TransactionsCompanion::insert(QString("t%1").arg(i), "h1", i, "2026-04-01",
                                                                  QString::number(i), OptText(), OptText("padding text")));
    });
    // A directory of its own, so that the listing at the end shows only what the export left and
    // not the database.
    const QString target = QDir(dir.filePath("out")).filePath("backup.xlsx");
    QDir().mkpath(dir.filePath("out"));

    ScriptedFileChooser chooser;
    chooser.answer = target;
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // By default this signal ends the process when a file outgrows the limit. Ignored, it lets the
    // write fail with an error that the export can report.
    auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // The limit holds for the whole process, so it is lowered only when the dialog asks, after the
    // books have been filled.
    chooser.onAsked = [&] {
        rlimit small = saved;
        // Only the soft limit goes down. The hard limit stays as it was, so the process may raise
        // the soft one again afterwards.
        small.rlim_cur = 16 * 1024; // the workbook is much larger
        setrlimit(RLIMIT_FSIZE, &small);
    };
    QString error;
    try {
        waitForTask(ExcelService::exportAllTables(db, chooser, QDateTime::currentDateTime()));
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    // The limit goes back before the signal handler does; the other way round, a large write in
    // between could end the process. Both are restored before the checks, so later tests are not
    // held to 16 KB.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    // Only the start is compared, which leaves room for a reason after the path.
    EXPECT_TRUE(error.startsWith("Could not write \"" + target + "\"")) << error.toStdString();
    // Hidden files are listed too, because a temporary file may have a name that begins with a
    // dot.
    EXPECT_EQ(QDir(dir.filePath("out")).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{});
}
