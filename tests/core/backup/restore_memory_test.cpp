#include "backup/backup_import.h"
#include "backup/backup_layout.h"
#include "database/app_database.h"
#include "workbook_files.h"

#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// A restore holds a bounded part of the workbook at any moment, however
// long its cells: the batches between the reading, the making of rows and
// the writing are bounded in bytes as well as in rows. Memory is what is
// bounded here, never time.

using namespace WorkbookFiles;

namespace {

constexpr qsizetype cellBytes = 15 * 1024 * 1024; // under the 16 MB a text may have
constexpr int longCells = 60;
constexpr long allowedMegabytes = 300; // beyond SQLite's page cache

// Text that packs about 80 to 1, as long plain text may: not a zip bomb.
QByteArray longText(int seed)
{
    std::minstd_rand random(seed);
    QByteArray text(cellBytes, 'a');
    for (qsizetype i = 0; i < text.size(); i += 200)
        text[i] = char('b' + random() % 16);
    return text;
}

QByteArray inlineText(const QByteArray& text) { return "<c t=\"inlineStr\"><is><t>" + text + "</t></is></c>"; }

QByteArray headerRow(const QString& sheet)
{
    QByteArray row = "<row r=\"1\">";
    for (const QString& name : BackupLayout::sheet(sheet).header())
        row += inlineText(name.toUtf8());
    return row + "</row>";
}

enum class Strings { Inline, Shared };

struct LongCells {
    const char* name;
    Strings strings;
    int distinct;   // shared strings: how many different texts the cells name
    bool refused;   // more shared text than a workbook may hold
};
void PrintTo(const LongCells& c, std::ostream* os) { *os << c.name; }

// A backup of one head and 60 vouchers whose descriptions are 15 MB each,
// written inline in the sheet or as shared strings.
void writeLongCells(const QString& path, const LongCells& cells)
{
    const Strings strings = cells.strings;
    QList<StreamedSheet> sheets;
    for (const QString& name : BackupLayout::sheetOrder()) {
        sheets.append({name, [name, strings, &cells](const PieceWriter& write) {
                           write(headerRow(name));
                           if (name == BackupLayout::accountHeads)
                               write("<row r=\"2\">" + inlineText("h1") + inlineText("Rent") + inlineText("Expense") + "</row>");
                           if (name != BackupLayout::transactions)
                               return;
                           for (int i = 0; i < longCells; ++i) {
                               const QByteArray r = QByteArray::number(i + 2);
                               write("<row r=\"" + r + "\">" + inlineText("t" + r) + inlineText("h1") + "<c><v>5</v></c>"
                                     + inlineText("2024-04-01") + inlineText(r) + "<c r=\"G" + r + "\"");
                               if (strings == Strings::Shared) {
                                   write(" t=\"s\"><v>" + QByteArray::number(i % cells.distinct) + "</v></c></row>");
                               } else {
                                   write(" t=\"inlineStr\"><is><t>");
                                   write(longText(i));
                                   write("</t></is></c></row>");
                               }
                           }
                       }});
    }
    std::function<void(const PieceWriter&)> shared;
    if (strings == Strings::Shared)
        shared = [&cells](const PieceWriter& write) {
            write("<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">");
            for (int i = 0; i < cells.distinct; ++i) {
                write("<si><t>");
                write(longText(i));
                write("</t></si>");
            }
            write("</sst>");
        };
    writeStreamedXlsx(path, sheets, shared);
}

long residentKilobytes()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

struct Measured {
    long addedMegabytes = -1; // the peak above what the process held before
    long pageCacheMegabytes = 0;
    bool refused = false;
    char message[512] = {};
};

// Runs the restore in a child process of its own, so that nothing else
// the tests hold counts, and measures its peak with getrusage.
Measured measureRestore(const QString& workbook, const QString& books)
{
    int channel[2];
    if (pipe(channel) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        Measured m;
        // The peak so far is the parent's; start it again from what is held now.
        if (const int clear = open("/proc/self/clear_refs", O_WRONLY); clear >= 0) {
            [[maybe_unused]] const auto written = write(clear, "5", 1);
            close(clear);
        }
        try {
            AppDatabase db(books);
            m.pageCacheMegabytes = -db.scalar("PRAGMA cache_size").toLongLong() / 1024;
            const long before = residentKilobytes();
            const ImportResult result = BackupImport::run(db, workbook, BackupImport::Mode::Restore);
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            m.addedMegabytes = (usage.ru_maxrss - before) / 1024;
            m.refused = result.refused;
            qstrncpy(m.message, (result.summary() + u' ' + result.errors.join(u' ')).toUtf8().constData(), sizeof m.message);
        } catch (const std::exception& e) {
            m.refused = true;
            qstrncpy(m.message, e.what(), sizeof m.message);
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            m.addedMegabytes = usage.ru_maxrss / 1024;
        }
        [[maybe_unused]] const auto sent = write(channel[1], &m, sizeof m);
        _exit(0);
    }
    close(channel[1]);
    Measured m;
    const bool read = ::read(channel[0], &m, sizeof m) == sizeof m;
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return read ? m : Measured{};
}

class RestoreMemory : public ::testing::TestWithParam<LongCells> {};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#elif defined(__has_feature)
constexpr bool sanitized = __has_feature(address_sanitizer);
#else
constexpr bool sanitized = false;
#endif

TEST_P(RestoreMemory, StaysBoundedForSixtyCellsOfFifteenMegabytes)
{
    if (sanitized)
        GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine: the peak is measured in the plain build only.";
    QTemporaryDir dir;
    const QString workbook = dir.filePath("long.xlsx");
    const LongCells& c = GetParam();
    writeLongCells(workbook, c);
    const Measured m = measureRestore(workbook, dir.filePath("books.db"));
    ASSERT_GE(m.addedMegabytes, 0) << "the restore's child reported nothing";
    RecordProperty("added_megabytes", int(m.addedMegabytes));
    EXPECT_LE(m.addedMegabytes, allowedMegabytes + m.pageCacheMegabytes) << m.message;
    EXPECT_EQ(m.refused, c.refused) << m.message;
    EXPECT_STREQ(m.message, c.refused ? "The workbook holds more than 128 MB of shared text (xl/sharedStrings.xml), more than any "
                                        "backup of books could; it was not read."
                                      : "61 records imported ");
}

INSTANTIATE_TEST_SUITE_P(Cells, RestoreMemory,
                         ::testing::Values(LongCells{"Inline", Strings::Inline, 0, false},
                                           LongCells{"SharedByManyCells", Strings::Shared, 8, false},
                                           LongCells{"MoreSharedTextThanAWorkbookMayHold", Strings::Shared, longCells, true}),
                         [](const ::testing::TestParamInfo<LongCells>& info) { return std::string(info.param.name); });

} // namespace
