#include "workbook_files.h"
#include "xlsx/zip_archive.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <stdexcept>

namespace {

// Long enough to be inflated on the stream's own thread.
QByteArray longEntry() { return QByteArray(3 * ZipEntryDevice::readAheadBytes, 'x'); }

class ZipArchiveTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath("two.zip");
    void SetUp() override
    {
        WorkbookFiles::writeZip(path, {{"long.xml", longEntry()}, {"short.xml", "<a/>"}});
    }
};

qint64 readToEnd(ZipEntryDevice& device)
{
    char chunk[65536];
    qint64 total = 0, n;
    while ((n = device.read(chunk, sizeof chunk)) > 0)
        total += n;
    return n < 0 ? -1 : total;
}

} // namespace

// The stream's thread inflates through the archive's reader: a second entry
// or a directory look-up meanwhile would move that reader under it.
TEST_F(ZipArchiveTest, OneEntryIsOpenAtATimeUntilItIsReadToItsEndOrGone)
{
    ZipArchive zip(path);
    {
        std::unique_ptr<ZipEntryDevice> first = zip.open("long.xml");
        EXPECT_THROW(zip.open("short.xml"), std::logic_error);
        EXPECT_THROW(zip.inflatedSize("short.xml"), std::logic_error);
        EXPECT_TRUE(zip.contains("short.xml")); // the directory read once is no reader's
        EXPECT_EQ(readToEnd(*first), longEntry().size());
        EXPECT_FALSE(first->failed());
        EXPECT_EQ(zip.readAll("short.xml"), "<a/>"); // the first has ended
    }
    std::unique_ptr<ZipEntryDevice> dropped = zip.open("long.xml");
    char some[16];
    ASSERT_EQ(dropped->read(some, sizeof some), 16);
    dropped.reset();
    EXPECT_EQ(zip.readAll("short.xml"), "<a/>");
}

// Run under AddressSanitizer (./test --sanitize) this shows a use after free
// if the stream keeps only the archive's raw reader.
TEST_F(ZipArchiveTest, AStreamOutlivesItsArchive)
{
    std::unique_ptr<ZipEntryDevice> device;
    {
        ZipArchive zip(path);
        device = zip.open("long.xml");
    }
    EXPECT_EQ(readToEnd(*device), longEntry().size());
    EXPECT_FALSE(device->failed());
}
