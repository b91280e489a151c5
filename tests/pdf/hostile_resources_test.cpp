#include "workbook_files.h"
#include "xlsx/workbook.h"
#include "xlsx/workbook_error.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define UNDER_ADDRESS_SANITIZER
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) && !defined(UNDER_ADDRESS_SANITIZER)
#define UNDER_ADDRESS_SANITIZER
#endif

namespace {

// What reading a workbook cost a child process: its peak memory. (Its time
// belongs to the benchmarks: a busy machine makes any bound on it flaky.)
struct Cost {
    qint64 peakKb = 0;
};

Cost costInChild(const std::function<void()>& work)
{
    const pid_t pid = fork();
    if (pid == 0) {
        try {
            work();
        } catch (...) {
        }
        _exit(0);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return {usage.ru_maxrss};
}

void readEverything(const QString& path)
{
    Workbook book(path);
    for (const QString& sheet : book.sheetNames())
        book.forEachRow(sheet, [](const WorkbookRow& row) { (void)row.cell(0).toText(); });
}

QByteArray repeated(const QByteArray& piece, qint64 times)
{
    QByteArray out;
    out.reserve(piece.size() * times);
    for (qint64 i = 0; i < times; ++i)
        out += piece;
    return out;
}

struct HostileSize {
    const char* name;
    std::function<void(const QString& path)> write;
};

void PrintTo(const HostileSize& c, std::ostream* os) { *os << c.name; }

class HostileResources : public ::testing::TestWithParam<HostileSize> {};

// Any workbook of up to 1 MB is read or refused in bounded memory.
TEST_P(HostileResources, StayBoundedForAWorkbookOfOneMegabyte)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("hostile.xlsx");
    GetParam().write(path);
    ASSERT_LE(QFileInfo(path).size(), 1024 * 1024);
    const Cost idle = costInChild([] {});
    const Cost cost = costInChild([&] { readEverything(path); });
#ifdef UNDER_ADDRESS_SANITIZER
    // AddressSanitizer's shadow memory and checks: only memory, with its overhead.
    EXPECT_LT(cost.peakKb - idle.peakKb, 3 * 200 * 1024) << "peak kB above an idle child";
#else
    EXPECT_LT(cost.peakKb - idle.peakKb, 200 * 1024) << "peak kB above an idle child";
#endif
}

using WorkbookFiles::writeRawXlsx;

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileResources,
    ::testing::Values(
        HostileSize{"DeeplyNestedTags",
                    [](const QString& p) {
                        writeRawXlsx(p, {{"S", "<row r=\"1\"><c>" + repeated("<x>", 10'000'000) + "</c></row>"}});
                    }},
        HostileSize{"EmptySharedStrings",
                    [](const QString& p) {
                        writeRawXlsx(p, {{"S", "<row r=\"1\"><c t=\"s\"><v>0</v></c></row>"}},
                                     "<sst>" + repeated("<si/>", 12'000'000) + "</sst>");
                    }},
        HostileSize{"ManySmallSharedStringsAndABigSheet",
                    [](const QString& p) {
                        writeRawXlsx(p, {{"S", repeated("<row><c t=\"s\"><v>1</v></c></row>", 2'000'000)}},
                                     "<sst>" + repeated("<si><t>a</t></si>", 3'000'000) + "</sst>");
                    }},
        HostileSize{"FullRowsInDescendingColumnOrder",
                    [](const QString& p) {
                        QByteArray row;
                        for (int column = 16383; column >= 0; --column) {
                            QByteArray letters;
                            for (int n = column + 1; n > 0; n = (n - 1) / 26)
                                letters.prepend(char('A' + (n - 1) % 26));
                            row += "<c r=\"" + letters + "1\"><v>1</v></c>";
                        }
                        writeRawXlsx(p, {{"S", repeated("<row>" + row + "</row>", 24)}}); // as many as fit in 1 MB
                    }},
        HostileSize{"OneHugeText",
                    [](const QString& p) {
                        writeRawXlsx(p, {{"S", "<row><c t=\"inlineStr\"><is><t>" + QByteArray(60 * 1024 * 1024, 'a')
                                                   + "</t></is></c></row>"}});
                    }},
        HostileSize{"ManyTextRunsInOneCell",
                    [](const QString& p) {
                        writeRawXlsx(p, {{"S", "<row><c t=\"inlineStr\"><is>" + repeated("<r><t>aaaaaaaaaaaaaaaa</t></r>", 2'000'000)
                                                   + "</is></c></row>"}});
                    }},
        // Found by the fuzzer: a directory whose entries each took a walk
        // through the whole directory to find.
        HostileSize{"FuzzedDirectory",
                    [](const QString& p) { QFile::copy(QStringLiteral(TANDREL_TEST_DATA_DIR "/fuzz_slow_directory.xlsx"), p); }},
        HostileSize{"MillionsOfEmptyRows",
                    [](const QString& p) { writeRawXlsx(p, {{"S", repeated("<row/>", 10'000'000)}}); }}),
    [](const ::testing::TestParamInfo<HostileSize>& info) { return std::string(info.param.name); });

} // namespace
