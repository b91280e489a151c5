// libFuzzer entry: the bytes are a workbook file. It is opened, every sheet
// is read, and it is restored and migrated into an in-memory database, so
// the zip reader, the XML parser, the sheet reader and the import paths all
// see hostile input. Any failure must be a WorkbookError; anything else
// (a crash, a sanitizer report, another exception) is a finding.
#include "backup/backup_import.h"
#include "backup/tandrel_migration.h"
#include "database/app_database.h"
#include "xlsx/workbook.h"
#include "xlsx/workbook_error.h"

#include <cstdint>
#include <cstdio>
#include <QDir>
#include <QFile>
#include <unistd.h>

namespace {

QString inputPath()
{
    static const QString path = QDir::tempPath() + QStringLiteral("/workbook_fuzzer-%1.xlsx").arg(getpid());
    return path;
}

AppDatabase& database()
{
    static AppDatabase db{QString::fromLatin1(AppDatabase::memoryPath)};
    return db;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        QFile file(inputPath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    try {
        // Small limits keep one input's work small; the checks are the same.
        Workbook workbook(inputPath(), ZipLimits{.maxRatio = 100, .ratioFloor = 4 * 1024 * 1024});
        for (const QString& sheet : workbook.sheetNames())
            workbook.forEachRow(sheet, [](const WorkbookRow& row) { (void)row.cell(0).toText(); });
        BackupImport::run(database(), workbook, BackupImport::Mode::Restore);
        TandrelMigration::run(database(), workbook);
    } catch (const WorkbookError&) {
        // A refused file: the expected outcome for most inputs.
    }
    return 0;
}
