#include "backup/backup_layout.h"
#include "backup/backup_workbook_writer.h"
#include "database/app_database.h"
#include "peak_in_child.h"
#include "xlsx/workbook.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <random>

// The export holds one row at a time, however much the books hold: here
// far more text than the bound. Memory is what is bounded here, never time.
namespace {

constexpr int vouchers = 4000;
constexpr qsizetype descriptionBytes = 32000; // a cell holds at most 32,767 characters: 128 MB in all
constexpr long allowedMegabytes = 100;

// Text that packs like prose rather than like one letter repeated, which the reader would refuse as a zip bomb.
QString description(int seed)
{
    std::minstd_rand random(seed + 1);
    QString text(descriptionBytes, QChar(u'a'));
    for (qsizetype i = 0; i < text.size(); i += 4)
        text[i] = QChar(char16_t(u'a' + random() % 26));
    return text;
}

TEST(ExportMemory, StaysBoundedForBooksOfOverAHundredMegabytesOfText)
{
    if (!peaksAreMeasurable)
        GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine: the peak is measured in the plain build only.";
    QTemporaryDir dir;
    const QString books = dir.filePath("books.db");
    {
        AppDatabase db(books);
        db.transaction([&] {
            db.accountHeads().insert(AccountHeadsCompanion::insert("h1", "Offertory", "Income"));
            for (int i = 0; i < vouchers; ++i)
                db.transactions().insert(TransactionsCompanion::insert(
                    QString("t%1").arg(i), "h1", i, "2025-04-01", QString::number(i), OptText(),
                    OptText(description(i))));
        });
    }
    const QString workbook = dir.filePath("books.xlsx");
    QByteArray failure;
    const long added = peakMegabytesInChild(
        [&] {
            AppDatabase db(books);
            BackupWorkbookWriter::write(db, workbook);
        },
        &failure);
    ASSERT_GE(added, 0) << "the export's child reported nothing";
    RecordProperty("added_megabytes", int(added));
    EXPECT_LE(added, allowedMegabytes) << failure.constData();
    EXPECT_TRUE(failure.isEmpty()) << failure.constData();

    int rows = 0;
    qsizetype longest = 0;
    Workbook(workbook).forEachRow(BackupLayout::transactions, [&](const WorkbookRow& row) {
        ++rows;
        longest = std::max(longest, row.cell(6).toText().size());
    });
    EXPECT_EQ(rows, vouchers + 1);
    EXPECT_EQ(longest, descriptionBytes);
}

} // namespace
