/*
 * Checks the workbook reader from opened file to cell text, on fixtures written by openpyxl and on
 * archives built by the tests themselves. Most tests write a sheet's raw XML into a temporary
 * directory, open it as a Workbook and compare the rows that come back. The hostile cases share
 * one parameterised test: each case writes its file, may tighten the zip limits, and names a part
 * of the error it expects or none for a clean read. The last tests cover reading on a second
 * thread, its byte budget, and number parsing down to the bit.
 */
#include "base/read_ahead.h"
#include "workbook_files.h"
#include "xlsx/workbook.h"
#include "xlsx/workbook_error.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using Kind = WorkbookCell::Kind;

namespace {

// The directory macro has to expand to a string literal, since it is joined to the slash at
// compile time.
QString fixture(const char* name) { return QStringLiteral(TANDREL_TEST_DATA_DIR "/") + QLatin1String(name); }

// The row whose column A reads `label`.
WorkbookRow rowLabelled(Workbook& book, const QString& sheet, const QString& label)
{
    // The first match wins, so a label repeated further down the sheet is not reached.
    for (const WorkbookRow& row : book.rows(sheet))
        if (row.cell(0).toText() == label)
            return row;
    // The failure is recorded here because the caller goes on with the empty row, and a case that
    // expects an empty cell, such as "formula", could otherwise pass without its row.
    ADD_FAILURE() << "no row " << label.toStdString();
    return {};
}

} // namespace

TEST(WorkbookReader, ReadsWhatOpenpyxlWrites)
{
    Workbook book(fixture("openpyxl_cells.xlsx"));
    EXPECT_EQ(book.sheetNames(), (QStringList{"Kinds", "Second", "Empty"}));
    EXPECT_FALSE(book.uses1904Dates());

    struct Expect {
        const char* label;
        Kind kind;
        const char* text;
    };
    // The formula row is empty because openpyxl stores a formula without a calculated result. The
    // money row holds 45383, which is also the serial number of 2024-04-01: it must stay a number,
    // since the cell's format and not its value makes a date.
    const Expect cases[] = {
        {"text", Kind::Text, "Offertory"},
        {"whole", Kind::Number, "1500"},
        {"real", Kind::Number, "1234.5"},
        {"negative", Kind::Number, "-42"},
        {"true", Kind::Boolean, "TRUE"},
        {"date", Kind::Date, "2024-04-01"},
        {"datetime", Kind::Date, "2024-04-01T13:45:30"},
        {"formula", Kind::Empty, ""},
        {"unicode", Kind::Text, "പള്ളി — €"},
        {"padded", Kind::Text, "  spaced  "},
        {"custom date", Kind::Date, "2023-12-25"},
        {"money", Kind::Number, "45383"},
    };
    for (const Expect& e : cases) {
        SCOPED_TRACE(e.label);
        const WorkbookCell cell = rowLabelled(book, "Kinds", QString::fromUtf8(e.label)).cell(1);
        EXPECT_EQ(cell.kind, e.kind);
        EXPECT_EQ(cell.toText(), QString::fromUtf8(e.text));
    }

    const QList<WorkbookRow> rows = book.rows("Kinds");
    // This has to stop the test, as calling first() on an empty list is not allowed.
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.first().index, 0);
    // The index is zero-based and follows the row's own number, so row 13 is looked up as index 12
    // rather than by its place in the list.
    const auto gap = std::find_if(rows.begin(), rows.end(), [](const WorkbookRow& r) { return r.index == 12; });
    ASSERT_NE(gap, rows.end()) << "row 13 keeps its position after the missing row 12";
    EXPECT_TRUE(gap->cell(0).isEmpty());
    EXPECT_EQ(gap->cell(1).toText(), "7");

    EXPECT_EQ(book.rows("Second").size(), 1);
    EXPECT_TRUE(book.rows("Empty").isEmpty());
    // An unknown sheet name gives an empty list, just as an empty sheet does, and does not throw.
    EXPECT_TRUE(book.rows("NoSuchSheet").isEmpty());
}

TEST(WorkbookReader, ReadsThe1904DateSystem)
{
    Workbook book(fixture("openpyxl_1904.xlsx"));
    EXPECT_TRUE(book.uses1904Dates());
    const QList<WorkbookRow> rows = book.rows("Dates");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].cell(0).kind, Kind::Date);
    // The 1904 system starts 1462 days later than the 1900 one, so this date is serial 43921. Read
    // without the workbook's flag it would come out as 2020-03-31.
    EXPECT_EQ(rows[1].cell(0).toText(), "2024-04-01");
}

TEST(WorkbookReader, ReadsSharedInlineFormulaAndRichTextCells)
{
    // The directory is deleted with everything in it when this object goes out of scope, so it has
    // to outlive the reading.
    QTemporaryDir dir;
    const QString path = dir.filePath("raw.xlsx");
    // Cells of type "s" hold a zero-based index into this list. The second entry must read as its
    // two runs joined, "rich runs", without the phonetic text in rPh.
    const QByteArray shared = "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                              "<si><t>plain</t></si>"
                              "<si><r><rPr><b/></rPr><t>rich </t></r><r><t>runs</t></r><rPh><t>ignored</t></rPh></si>"
                              "</sst>";
    // A cell's s attribute is a position in cellXfs, which in turn names a number format. So s="1"
    // leads to 164, whose unquoted d, mmmm and yyyy make a date; s="2" leads to 165, whose only d
    // is quoted text; s="3" leads to the built-in 22.
    const QByteArray styles = "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                              "<numFmts><numFmt numFmtId=\"164\" formatCode=\"[$-409]d&quot; de &quot;mmmm yyyy\"/>"
                              "<numFmt numFmtId=\"165\" formatCode=\"0.00&quot;d&quot;\"/></numFmts>"
                              "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"164\"/><xf numFmtId=\"165\"/><xf numFmtId=\"22\"/>"
                              "</cellXfs></styleSheet>";
    WorkbookFiles::writeRawXlsx(
        path,
        {{"S",
          "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c>"
          "<c r=\"C1\" t=\"inlineStr\"><is><r><t>in</t></r><r><t>line</t></r></is></c>"
          "<c r=\"D1\" t=\"str\"><f>A1&amp;\"x\"</f><v>plainx</v></c><c r=\"E1\" t=\"e\"><v>#N/A</v></c>"
          "<c r=\"F1\" t=\"b\"><v>0</v></c></row>"
          // Cells and rows without references follow their predecessors.
          "<row><c><v>1</v></c><c><v>2</v></c><c r=\"E2\"><v>5</v></c><c><v>6</v></c></row>"
          "<row r=\"3\"><c s=\"1\"><v>45383</v></c><c s=\"2\"><v>45383</v></c><c s=\"3\"><v>45383.5</v></c>"
          "<c s=\"1\"><v>60</v></c><c s=\"1\"><v>61</v></c><c t=\"d\"><v>2024-04-01T00:00:00</v></c></row>"}},
        shared, styles, false);
    Workbook book(path);
    const QList<WorkbookRow> rows = book.rows("S");
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].cell(0).toText(), "plain");
    EXPECT_EQ(rows[0].cell(1).toText(), "rich runs");
    EXPECT_EQ(rows[0].cell(2).toText(), "inline");
    EXPECT_EQ(rows[0].cell(3).toText(), "plainx");
    EXPECT_EQ(rows[0].cell(4).kind, Kind::Error);
    EXPECT_EQ(rows[0].cell(4).toText(), "#N/A");
    EXPECT_EQ(rows[0].cell(5).toText(), "FALSE");

    // This row has no r attribute, so it takes the number after row 1, which is index 1.
    EXPECT_EQ(rows[1].index, 1);
    EXPECT_EQ(rows[1].cell(0).toText(), "1");
    EXPECT_EQ(rows[1].cell(1).toText(), "2");
    // Without references the first two cells land in A and B. E2 then jumps ahead and the last
    // cell follows it into F, leaving C and D as empty cells that still count towards the six.
    EXPECT_TRUE(rows[1].cell(2).isEmpty());
    EXPECT_EQ(rows[1].cell(4).toText(), "5");
    EXPECT_EQ(rows[1].cell(5).toText(), "6");
    EXPECT_EQ(rows[1].cellCount(), 6);

    EXPECT_EQ(rows[2].cell(0).toText(), "2024-04-01");         // custom date format with quoted text
    EXPECT_EQ(rows[2].cell(1).kind, Kind::Number);              // "d" inside quotes is no date
    EXPECT_EQ(rows[2].cell(2).toText(), "2024-04-01T12:00:00"); // built-in date-time format 22
    EXPECT_EQ(rows[2].cell(3).toText(), "1900-02-28");          // the phantom 29 February 1900
    // The 1900 system counts a 29 February that never was, as serial 60. Serial 61 must therefore
    // be 1 March; skipping that correction would move later dates, such as 45383, by a day.
    EXPECT_EQ(rows[2].cell(4).toText(), "1900-03-01");
    EXPECT_EQ(rows[2].cell(5).kind, Kind::Date);
    // A cell of type "d" carries ISO text and needs no style to be a date. Its midnight time is
    // dropped, so it reads like a plain date.
    EXPECT_EQ(rows[2].cell(5).toText(), "2024-04-01");
}

TEST(WorkbookReader, ReadsEntitiesCdataCommentsAndPrefixes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("xml.xlsx");
    // Each piece is legal XML that a simple scanner could miss: a comment and a processing
    // instruction before the row, single-quoted attributes, spaces around an equals sign, decimal
    // and hexadecimal character references (65 is A, 0x42 is B), CDATA whose markup is plain text,
    // and elements with a namespace prefix.
    WorkbookFiles::writeRawXlsx(
        path, {{"S",
                "<!-- a comment --><?pi data?>"
                "<row r='1'><c r=\"A1\" t=\"inlineStr\"><is><t>Tom &amp; Jerry &lt;&#65;&#x42;&gt; &quot;q&apos;</t></is></c>"
                "<c r=\"B1\" t=\"inlineStr\"><is><t><![CDATA[<raw & text>]]></t></is></c>"
                "<x:c xmlns:x=\"urn:x\" r=\"C1\" t=\"str\"><x:v>prefixed</x:v></x:c>"
                "<c r = \"D1\" t=\"inlineStr\"><is><t>caf\xC3\xA9</t></is></c></row>"}});
    // The Workbook is a temporary that is gone after this statement, so the rows have to stand on
    // their own.
    const QList<WorkbookRow> rows = Workbook(path).rows("S");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].cell(0).toText(), "Tom & Jerry <AB> \"q'");
    EXPECT_EQ(rows[0].cell(1).toText(), "<raw & text>");
    EXPECT_EQ(rows[0].cell(2).toText(), "prefixed");
    EXPECT_EQ(rows[0].cell(3).toText(), QString::fromUtf8("caf\xC3\xA9"));
}

// Files that must be refused with a clear error, or read cleanly, and never crash.
struct HostileCase {
    // Becomes the last part of the test's name, so it must be unique within its suite and use only
    // letters, digits and underscores.
    const char* name;
    std::function<void(const QString& path)> write;
    const char* expectedError; // empty: reads cleanly
    // Cases that leave this out run with the default limits; the others name only the members they
    // change.
    ZipLimits limits = {};
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the same namespace as HostileCase.
void PrintTo(const HostileCase& c, std::ostream* os)
{
    *os << c.name << " (expects " << (*c.expectedError ? c.expectedError : "a clean read") << ")";
}

class HostileWorkbook : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileWorkbook, IsRefusedClearlyOrReadCleanly)
{
    const HostileCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath("hostile.xlsx");
    c.write(path);
    QString error;
    int rowsWithCells = 0;
    try {
        // Opening is inside the try as well, since a file may be refused there or only once its
        // rows are read. Only WorkbookError is caught: any other exception fails the test, however
        // bad the file.
        Workbook book(path, c.limits);
        for (const QString& sheet : book.sheetNames())
            book.forEachRow(sheet, [&](const WorkbookRow& r) { rowsWithCells += r.hasCells() ? 1 : 0; });
    } catch (const WorkbookError& e) {
        error = e.message();
    }
    // A clean read needs its own branch because contains() is true for an empty text, so the check
    // below would accept any error at all.
    if (QByteArray(c.expectedError).isEmpty()) {
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    } else {
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.expectedError))) << error.toStdString();
    }
}

namespace {

// The file is closed, and its bytes written out, when f goes out of scope, which is before the
// caller opens the path for reading.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

QByteArray realWorkbookBytes()
{
    QFile f(fixture("openpyxl_cells.xlsx"));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The markup goes in as given, as the content of a single sheet named S, which lets a case supply
// rows that are not well-formed.
void sheet(const QString& path, const QByteArray& sheetData)
{
    WorkbookFiles::writeRawXlsx(path, {{"S", sheetData}});
}

} // namespace

// The case cut off at 3000 bytes starts like a real archive, but a zip file is found through the
// directory at its end, and that is what the cut removes. Hence it gets the same message as plain
// text.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileWorkbook,
    ::testing::Values(
        HostileCase{"NotAZip", [](const QString& p) { writeBytes(p, "id,head_name\n1,Offertory\n"); }, "not a zip archive"},
        HostileCase{"EmptyFile", [](const QString& p) { writeBytes(p, {}); }, "not a zip archive"},
        HostileCase{"Truncated", [](const QString& p) { writeBytes(p, realWorkbookBytes().left(3000)); }, "not a zip archive"},
        HostileCase{"CorruptedData",
                    [](const QString& p) {
                        // The name first occurs in the entry's own header, as the zip directory
                        // comes last. It is 24 characters long, so an offset of 80 lands 56 bytes
                        // beyond it. The directory stays intact, so the archive still opens and
                        // the damage shows when the sheet is unpacked.
                        QByteArray b = realWorkbookBytes();
                        // Flip bytes inside the deflated data of the first sheet.
                        const qsizetype at = b.indexOf("xl/worksheets/sheet1.xml") + 80;
                        for (qsizetype i = at; i < at + 200; ++i)
                            b[i] = char(b[i] ^ 0x5a);
                        writeBytes(p, b);
                    },
                    "damaged"},
        HostileCase{"ZipBomb",
                    [](const QString& p) {
                        // The spaces alone are exactly 8 MB and the tags push the part just over,
                        // which the message rounds up to 9. The floor is lowered to 1 MB because
                        // under the default one a small part like this would not be judged by its
                        // ratio.
                        sheet(p, "<row r=\"1\"><c t=\"inlineStr\"><is><t>" + QByteArray(8 * 1024 * 1024, ' ')
                                     + "</t></is></c></row>");
                    },
                    "unpacks to 9 MB from", ZipLimits{.ratioFloor = 1024 * 1024}},
        HostileCase{"NotXml", [](const QString& p) { sheet(p, "<row r=\"1\"><c><v>1</v></row>"); }, "cannot be read as XML"},
        HostileCase{"MismatchedTag", [](const QString& p) { sheet(p, "<row r=\"1\"><c><v>1</c></v></row>"); },
                    "does not close the open element"},
        HostileCase{"UndefinedEntity", [](const QString& p) { sheet(p, "<row r=\"1\"><c><v>&bogus;</v></c></row>"); },
                    "undefined entity"},
        HostileCase{"UnclosedDocument",
                    [](const QString& p) {
                        // Written with writeZip because the fault belongs in the workbook part,
                        // which sheet() does not let a case choose. The text stops in the middle
                        // of a start tag.
                        WorkbookFiles::writeZip(p, {{"xl/workbook.xml", "<workbook><sheets><sheet name=\"a\""}});
                    },
                    "ends inside a tag"},
        HostileCase{"DocumentType",
                    [](const QString& p) {
                        // The entity is never used and the rest is well-formed, so the declaration
                        // by itself has to be enough for the refusal.
                        WorkbookFiles::writeZip(p, {{"xl/workbook.xml",
                                                     "<?xml version=\"1.0\"?><!DOCTYPE lol [<!ENTITY a \"aaaa\">]>"
                                                     "<workbook><sheets/></workbook>"}});
                    },
                    "document type declaration"},
        HostileCase{"DeeplyNested",
                    [](const QString& p) {
                        // Every tag is closed again, so depth is the only thing wrong. A parser
                        // that recursed for each level could run out of stack long before 200000.
                        QByteArray deep;
                        for (int i = 0; i < 200000; ++i)
                            deep += "<x>";
                        for (int i = 0; i < 200000; ++i)
                            deep += "</x>";
                        sheet(p, "<row r=\"1\"><c><v>1</v>" + deep + "</c></row>");
                    },
                    "nested deeper than 256 levels"},
        HostileCase{"MillionEmptyRows",
                    [](const QString& p) {
                        QByteArray rows;
                        // The longest row, number 1000000, takes 18 bytes, so 20 for each row is
                        // enough to build the text without growing the buffer.
                        rows.reserve(20 * 1000000);
                        for (int i = 1; i <= 1000000; ++i)
                            rows += "<row r=\"" + QByteArray::number(i) + "\"/>";
                        // A million rows is still under the 1048576 a sheet may have, so the file
                        // is large but valid.
                        sheet(p, rows);
                    },
                    ""},
        HostileCase{"RowPastTheLastRow", [](const QString& p) { sheet(p, "<row r=\"99999999\"><c><v>1</v></c></row>"); },
                    "outside the sheet's limits"},
        HostileCase{"CellPastTheLastColumn",
                    [](const QString& p) { sheet(p, "<row r=\"1\"><c r=\"ZZZZZZZZ1\"><v>1</v></c></row>"); },
                    "outside the sheet's limits"},
        HostileCase{"RowWiderThanASheet",
                    [](const QString& p) { sheet(p, "<row r=\"1\">" + QByteArray("<c><v>1</v></c>").repeated(16385) + "</row>"); },
                    "has a row with more than 16384 cells"},
        // Each text is allowed, but a row is held whole: no more text in it than in one cell.
        HostileCase{"RowOfManyLongTexts",
                    [](const QString& p) {
                        // One text is 6291456 characters. Two make about 12.6 million and would
                        // fit; the third brings the row to about 18.9 million, over the limit of
                        // 16 million.
                        const QByteArray cell = "<c t=\"inlineStr\"><is><t>" + QByteArray(6 * 1024 * 1024, 'a') + "</t></is></c>";
                        sheet(p, "<row r=\"1\">" + cell.repeated(3) + "</row>");
                    },
                    "has a row (row 1) with more than 16 million characters of text"},
        HostileCase{"MissingSharedString", [](const QString& p) { sheet(p, "<row r=\"1\"><c t=\"s\"><v>7</v></c></row>"); },
                    "shared string that does not exist"},
        HostileCase{"NoWorkbookPart", [](const QString& p) { WorkbookFiles::writeZip(p, {{"hello.txt", "hi"}}); },
                    "holds no workbook part"}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

// A zip bomb is refused by the ratio of its sizes, or by the absolute cap,
// before it is inflated; one whose headers understate it is stopped where
// they say it ends and fails its checksum. Real parts that pack tightly
// but are small read as usual.
constexpr qint64 MiB = 1024 * 1024;

// Needs a prefix other than "Cases", as both suites feed the same test. The case for the absolute
// cap raises maxRatio to 10000, more than deflate can reach (about 1000 to 1), so that the size
// cap and not the ratio does the refusing.
INSTANTIATE_TEST_SUITE_P(
    RatioBombs, HostileWorkbook,
    ::testing::Values(
        HostileCase{"ThreeGibibytesOfZeros", [](const QString& p) { WorkbookFiles::writeZeroBomb(p, 3072 * MiB); },
                  "xl/worksheets/sheet1.xml unpacks to 3072 MB from"},
        HostileCase{"ZerosClaimingToBeSmall", [](const QString& p) { WorkbookFiles::writeZeroBomb(p, 3072 * MiB, 4 * MiB); },
                  "The backup file is damaged (xl/worksheets/sheet1.xml: checksum mismatch)."},
        HostileCase{"PastTheAbsoluteCap", [](const QString& p) { WorkbookFiles::writeZeroBomb(p, 3072 * MiB); },
                  "unpacks to more than 1024 MB, the most a workbook part may hold.",
                  ZipLimits{.maxRatio = 10000, .maxEntryBytes = 1024 * MiB}},
        HostileCase{"TightlyPackedButSmall", [](const QString& p) { WorkbookFiles::writeZeroBomb(p, 16 * MiB, 0); },
                  "cannot be read as XML"}, // read, not refused: the zeros are simply not XML
        HostileCase{"TightlyPackedRealSheet",
                  [](const QString& p) {
                      // Rows without references are identical byte for byte, which makes them pack
                      // as tightly as possible: 200000 times 52 bytes is about 10 MB.
                      QByteArray rows;
                      for (int i = 0; i < 200000; ++i)
                          rows += "<row><c t=\"inlineStr\"><is><t>same</t></is></c></row>";
                      sheet(p, rows);
                  },
                  ""},
        HostileCase{"TightlyPackedRealSheetPastItsRatio",
                  [](const QString& p) {
                      // The same rows as in the case before, which reads cleanly. Only the floor
                      // of 1 MB differs, and it puts these 10 MB within reach of the ratio check.
                      QByteArray rows;
                      for (int i = 0; i < 200000; ++i)
                          rows += "<row><c t=\"inlineStr\"><is><t>same</t></is></c></row>";
                      sheet(p, rows);
                  },
                  "no real workbook part packs that tightly", ZipLimits{.ratioFloor = MiB}}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

// Reading ahead on a thread of its own hands over every row in order, throws
// a reading failure after the rows before it, and stops when the caller does.
TEST(WorkbookReader, ReadingAheadKeepsOrderFailuresAndStops)
{
    QTemporaryDir dir;
    QByteArray rows;
    for (int i = 1; i <= 5000; ++i)
        rows += "<row r=\"" + QByteArray::number(i) + "\"><c><v>" + QByteArray::number(i) + "</v></c></row>";
    const QString whole = dir.filePath("whole.xlsx"), broken = dir.filePath("broken.xlsx");
    sheet(whole, rows);
    // Row 5001 leaves its cell open, so the XML breaks only after 5000 complete rows.
    sheet(broken, rows + "<row r=\"5001\"><c><v>1</v></row>");

    Workbook book(whole);
    QList<int> seen;
    book.forEachRowAhead("S", [&](const WorkbookRow& r) { seen << int(r.cell(0).number); });
    // A dropped row would shorten the list, and batches delivered out of turn would break the sort
    // order checked next.
    ASSERT_EQ(seen.size(), 5000);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.last(), 5000);

    seen.clear();
    Workbook damaged(broken);
    EXPECT_THROW(damaged.forEachRowAhead("S", [&](const WorkbookRow& r) { seen << int(r.cell(0).number); }), WorkbookError);
    // A failure met while reading ahead must not overtake rows that are still waiting: all 5000
    // are delivered before the exception is.
    EXPECT_EQ(seen.size(), 5000) << "the rows before the failure";

    int handed = 0;
    // Stopping works by throwing from the callback. The exception must reach the caller with its
    // own type, and the count staying at 700 shows that no row was delivered after it, although
    // the sheet has 4300 more.
    EXPECT_THROW(book.forEachRowAhead("S",
                                      [&](const WorkbookRow&) {
                                          if (++handed == 700)
                                              throw std::runtime_error("enough");
                                      }),
                 std::runtime_error);
    EXPECT_EQ(handed, 700);
}

// Batches of a size wait between the two threads no more than their byte
// budget allows, the one being used counted; a batch larger than the whole
// budget still goes, alone.
TEST(ReadAhead, HoldsNoMoreBytesThanItsBudget)
{
    struct Batch {
        // The batch is nothing but a size, as the budget goes by what the measuring function
        // passed to readAhead returns.
        size_t bytes = 0;
        bool isEmpty() const { return bytes == 0; }
    };
    for (const size_t size : {size_t(10), size_t(100)}) {
        SCOPED_TRACE(size);
        // Atomic because the producing callback raises handed on one thread while the consuming
        // one reads it on the other.
        std::atomic<int> handed = 0, used = 0;
        int mostAhead = 0;
        readAhead<Batch>(
            [&](Batch& batch, const std::function<void()>& handOver) {
                for (int i = 0; i < 200; ++i) {
                    // Set again in each round, so that every batch handed over has the size under
                    // test and none is empty.
                    batch.bytes = size;
                    handOver();
                    ++handed;
                }
            },
            [&](Batch&) {
                // The pause makes the consumer the slower side, so the producer runs ahead until
                // the budget holds it back.
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                // Measured before used is raised, so the batch in hand counts as well. A batch
                // still blocked inside handOver does not, because handed goes up only after that
                // call returns.
                mostAhead = std::max(mostAhead, handed - used);
                ++used;
            },
            [] { return Batch{}; }, 8, [](const Batch& b) { return b.bytes; }, 25);
        // Also shows that batches of 100 bytes, which can never fit a budget of 25, still get
        // through instead of blocking for good.
        EXPECT_EQ(used, 200);
        EXPECT_LE(mostAhead, size == 10 ? 2 : 1); // in use and waiting: 20 of 25 bytes, or the one large batch
    }
}

// Number cells read exactly as the full decimal parse reads their text,
// whichever way the reader takes: plain digits, fractions, signs, leading
// zeros, more digits than a double holds exactly, exponents and spaces.
TEST(WorkbookReader, NumberCellsReadAsTheirDecimalText)
{
    // 9007199254740993 is 2^53 + 1, which a double cannot hold; it has to round to
    // 9007199254740992. "-0" must keep its sign, and 0.1 and 2.675 have no exact binary form, so
    // the nearest double is expected.
    const QList<QByteArray> texts{"0", "-0", "86735", "90910.5", "-12.50", "0.1", "0.3", "007", "2.675",
                                  "123456789012345", "99999999999999.9", "0.000000000000001", "1234567890123456",
                                  "9007199254740993", "0.1234567890123456789", "1e3", "-2.5E-3", " 42 ", "+7"};
    QByteArray rows;
    for (int i = 0; i < texts.size(); ++i)
        rows += "<row r=\"" + QByteArray::number(i + 1) + "\"><c><v>" + texts[i] + "</v></c></row>";
    QTemporaryDir dir;
    const QString path = dir.filePath("numbers.xlsx");
    sheet(path, rows);
    Workbook book(path);
    const QList<WorkbookRow> read = book.rows("S");
    ASSERT_EQ(read.size(), texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        bool ok = false;
        const double expected = QString::fromLatin1(texts[i]).trimmed().toDouble(&ok);
        // A text that Qt cannot parse would give 0 as the expected value, so the test stops rather
        // than compare with that.
        ASSERT_TRUE(ok) << texts[i].constData();
        const WorkbookCell& cell = read[i].cell(0);
        EXPECT_EQ(cell.kind, Kind::Number) << texts[i].constData();
        // Compares the bits, since == would take -0 and 0 for the same number.
        EXPECT_EQ(std::memcmp(&cell.number, &expected, sizeof expected), 0)
            << texts[i].constData() << " read as " << cell.number << ", not " << expected;
    }
}
