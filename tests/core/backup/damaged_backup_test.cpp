/*
 * Checks that a damaged backup is refused with a message naming the damaged part, and that the
 * books stay as they were. The fixture exports sample books, repacks the zip entries as stored or
 * deflated, and lets the case alter the bytes. The test then puts that file through restore,
 * merge, overwrite and migration in turn, comparing the error and a snapshot of the books after
 * each. Every kind of damage is tried with the small sample and again with many extra vouchers.
 */
#include "backup/backup_import.h"
#include "backup/backup_workbook_writer.h"
#include "backup/tandrel_migration.h"
#include "books_snapshot.h"
#include "database/database.h"
#include "many_vouchers.h"
#include "sample_data/sample_data.h"
#include "workbook_files.h"
#include "xlsx/workbook_error.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <tuple>
#include <QFile>
#include <QTemporaryDir>

using namespace WorkbookFiles;
using Mode = BackupImport::Mode;

namespace {

// Transactions are the fifth sheet of the backup, so damage to the vouchers is made in this part.
const QString vouchersPart = QStringLiteral("xl/worksheets/sheet5.xml");

// Offsets of the CRC-32 and the inflated size in a local header and in a
// central directory entry.
constexpr int localCrc = 14, localSize = 22, centralCrc = 16, centralSize = 24;

// Zip headers store numbers with the lowest byte first: the bytes 10 27 00 00 give 0x2710, which
// is 10000. The casts to uchar keep bytes of 0x80 and above from turning negative. Four bytes must
// exist from at onwards.
quint32 u32At(const QByteArray& b, qsizetype at)
{
    return quint32(uchar(b[at])) | quint32(uchar(b[at + 1])) << 8 | quint32(uchar(b[at + 2])) << 16
           | quint32(uchar(b[at + 3])) << 24;
}

// Both headers change by the same amount, so they still agree with each other and only the data
// contradicts them. A negative step works through unsigned wraparound: 5000 with -1000 becomes
// 4000, provided the size is at least 1000.
void changeInflatedSize(QByteArray& zip, const QString& entry, int by)
{
    const ZipHeaders h = findHeaders(zip, entry);
    putU32(zip, h.local + localSize, u32At(zip, h.local + localSize) + by);
    putU32(zip, h.central + centralSize, u32At(zip, h.central + centralSize) + by);
}

// A copy of the sample backup damaged in one way, and the message it must give.
struct DamageCase {
    const char* name;
    Packing packing;
    // Edits the whole archive in place, headers included. What it can search for depends on the
    // packing, as sheet text is readable only in a stored entry.
    std::function<void(QByteArray& zip)> damage;
    const char* message;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

// With extra vouchers the sheet is long enough to be inflated on a thread of
// its own, and a restore has written thousands of rows when it finds the damage.
class DamagedBackup : public ::testing::TestWithParam<std::tuple<DamageCase, int>> {
protected:
    QTemporaryDir dir;

    // The sample books (with the extra vouchers) exported, their entries repacked as the case asks, then damaged.
    QString damagedBackup(const DamageCase& c, int extraVouchers)
    {
        const QString exported = dir.filePath("sample.xlsx");
        // A database in memory, separate from the books that the test imports into, so the extra
        // vouchers exist only in the backup.
        AppDatabase sample(QString::fromLatin1(AppDatabase::memoryPath));
        sample.transaction([&] { SampleData::seed(sample); });
        if (extraVouchers > 0)
            fillWithVouchers(sample, extraVouchers);
        BackupWorkbookWriter::write(sample, exported);
        const QString repacked = dir.filePath("repacked.xlsx");
        // Repacking fixes the compression method, so a case that looks for XML text can rely on
        // finding it uncompressed.
        writeZip(repacked, readZip(exported), c.packing);
        QFile file(repacked);
        file.open(QIODevice::ReadOnly);
        QByteArray bytes = file.readAll();
        file.close();
        c.damage(bytes);
        const QString damaged = dir.filePath("damaged.xlsx");
        // The destructor closes this file on return, so the caller finds the bytes written out.
        QFile out(damaged);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        return damaged;
    }
};

TEST_P(DamagedBackup, IsRefusedAndChangesNothing)
{
    const auto& [c, extraVouchers] = GetParam();
    const QString path = damagedBackup(c, extraVouchers);
    Database db(std::make_unique<AppDatabase>(dir.filePath("books.db")));
    db.runSync([](AppDatabase& d) { d.transaction([&] { SampleData::seed(d); }); });
    // Something the backup does not hold, so a restore would have to remove it.
    db.runSync([](AppDatabase& d) {
        d.regions().insert(RegionsCompanion::insert(QStringLiteral("r-only-here"), QStringLiteral("Hillside"),
                                                    QStringLiteral("HS")));
    });
    const QStringList before = db.runSync([](AppDatabase& d) { return booksSnapshot(d); });

    // The four runs use the same books one after another, which works because each has to leave
    // them unchanged.
    const std::pair<const char*, std::function<ImportResult(AppDatabase&)>> runs[] = {
        {"restore", [&](AppDatabase& d) { return BackupImport::run(d, path, Mode::Restore); }},
        {"merge", [&](AppDatabase& d) { return BackupImport::run(d, path, Mode::Merge); }},
        {"overwrite", [&](AppDatabase& d) { return BackupImport::run(d, path, Mode::Overwrite); }},
        {"migrate", [&](AppDatabase& d) { return TandrelMigration::run(d, path); }},
    };
    for (const auto& [name, runOne] : runs) {
        SCOPED_TRACE(name);
        // A plain reference for the lambda below to capture; before C++20 a structured binding
        // cannot be captured.
        const auto& run = runOne;
        // Stays empty if the run does not throw, and then the check of the message fails. An
        // exception of another type is not caught here and fails the test.
        QString error;
        try {
            db.runSync([&](AppDatabase& d) { return run(d); });
        } catch (const WorkbookError& e) {
            error = e.message();
        }
        // Only the start has to match, so a case can leave out the part of the message that may
        // vary.
        EXPECT_TRUE(error.startsWith(QString::fromUtf8(c.message))) << error.toStdString();
        EXPECT_EQ(db.runSync([](AppDatabase& d) { return booksSnapshot(d); }), before);
    }
}

// Nine kinds of damage, each with 0 and with 12000 extra vouchers, make 18 tests.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedBackup,
    ::testing::Combine(::testing::Values(
        DamageCase{"DigitChangedInStoredEntry", Packing::Stored,
                   [](QByteArray& zip) {
                       // The first voucher's amount: one digit other, the XML still well formed.
                       const ZipHeaders h = findHeaders(zip, vouchersPart);
                       // Row 1 is the header, so C2 is in the first voucher's row. The search
                       // starts at the entry's data to pass over earlier parts of the archive.
                       const qsizetype cell = zip.indexOf("<c r=\"C2\"", h.data);
                       const qsizetype digit = zip.indexOf("<v>", cell) + 3;
                       // The byte always changes and always stays a digit: 1250 becomes 9250, and
                       // 950 becomes 850. Nothing but the checksum can show this.
                       zip[digit] = zip[digit] == '9' ? '8' : '9';
                   },
                   "The backup file is damaged (xl/worksheets/sheet5.xml: checksum mismatch)."},
        DamageCase{"RowReferenceBrokenInStoredEntry", Packing::Stored,
                   [](QByteArray& zip) {
                       // The damage makes the sheet unreadable long before the entry's checksum is reached.
                       const ZipHeaders h = findHeaders(zip, vouchersPart);
                       const qsizetype row = zip.indexOf("<row r=\"2\"", h.data);
                       // Offset 8 is the digit after the opening quote, so row 2 becomes row 0,
                       // which no sheet has. The message must still be the one about the checksum,
                       // not one about the XML.
                       zip[row + 8] = '0';
                   },
                   "The backup file is damaged (xl/worksheets/sheet5.xml: checksum mismatch)."},
        DamageCase{"TextChangedInStoredWorkbookPart", Packing::Stored,
                   [](QByteArray& zip) {
                       const ZipHeaders h = findHeaders(zip, QStringLiteral("xl/workbook.xml"));
                       const qsizetype name = zip.indexOf("name=\"Regions\"", h.data);
                       // Offset 7 is the second letter of the name, so the sheet is now called
                       // RXgions. The damage must be reported as such, and not as a missing sheet.
                       zip[name + 7] = 'X';
                   },
                   "The backup file is damaged (xl/workbook.xml: checksum mismatch)."},
        DamageCase{"BitFlippedInDeflatedEntry", Packing::Deflated,
                   [](QByteArray& zip) {
                       const ZipHeaders h = findHeaders(zip, vouchersPart);
                       // Flips one bit in the middle of the compressed data. That may break the
                       // deflate stream or merely alter what it yields, so the expected message
                       // stops before the reason.
                       zip[h.data + h.packedSize / 2] = char(zip[h.data + h.packedSize / 2] ^ 0x10);
                   },
                   "The backup file is damaged (xl/worksheets/sheet5.xml: "},
        DamageCase{"EntryShorterThanItsHeadersSay", Packing::Deflated,
                   [](QByteArray& zip) { changeInflatedSize(zip, vouchersPart, +1000); },
                   "The backup file is damaged (xl/worksheets/sheet5.xml: checksum mismatch)."},
        DamageCase{"EntryLongerThanItsHeadersSay", Packing::Deflated,
                   [](QByteArray& zip) { changeInflatedSize(zip, vouchersPart, -1000); },
                   "The backup file is damaged (xl/worksheets/sheet5.xml: checksum mismatch)."},
        DamageCase{"StoredEntryCutShort", Packing::Stored,
                   [](QByteArray& zip) {
                       // The directory still promises the whole entry; its data ends 100 bytes early.
                       const ZipHeaders h = findHeaders(zip, vouchersPart);
                       zip.remove(h.data + h.packedSize - 100, 100);
                       // The 100 spaces take the place of the bytes removed, so the archive keeps
                       // its length and later offsets stay right. With 5000 bytes of data, bytes
                       // 4900 to 4999 become spaces.
                       zip.insert(h.data + h.packedSize - 100, QByteArray(100, ' '));
                   },
                   "The backup file is damaged (xl/worksheets/sheet5.xml: checksum mismatch)."},
        DamageCase{"LocalHeaderOfAnotherName", Packing::Deflated,
                   [](QByteArray& zip) {
                       const ZipHeaders h = findHeaders(zip, vouchersPart);
                       // The name follows the 30 fixed bytes of a local header. It has 24
                       // characters, so 24 - 5 = 19 is the index of the 5. The length stays the
                       // same, so nothing after it moves.
                       zip[h.local + 30 + vouchersPart.size() - 5] = '4'; // sheet5.xml -> sheet4.xml
                   },
                   "The backup file is damaged (xl/worksheets/sheet5.xml: its headers disagree)."},
        DamageCase{"LocalHeaderWithAnotherChecksum", Packing::Deflated,
                   [](QByteArray& zip) {
                       const ZipHeaders h = findHeaders(zip, vouchersPart);
                       // Taking the central checksum and flipping its lowest bit makes sure that
                       // the two differ. The data is untouched, so the refusal has to come from
                       // comparing the headers.
                       putU32(zip, h.local + localCrc, u32At(zip, h.central + centralCrc) ^ 1);
                   },
                   "The backup file is damaged (xl/worksheets/sheet5.xml: its headers disagree)."}),
        ::testing::Values(0, 12000)),
    [](const ::testing::TestParamInfo<std::tuple<DamageCase, int>>& info) {
        // The suffix tells the two runs of a case apart, since test names within a suite must be
        // unique.
        const int extra = std::get<1>(info.param);
        return std::string(std::get<0>(info.param).name) + (extra ? "_WithManyVouchers" : "");
    });

} // namespace
