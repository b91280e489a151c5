#include "excel_service.h"

#include "backup_import.h"
#include "backup_tables.h"
#include "database.h"
#include "encoded_backup.h"
#include "file_chooser.h"
#include "tandrel_migration.h"

#include <QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

QStringList ExcelService::xlsxFilters() { return {QStringLiteral("Excel workbook (*.xlsx)")}; }

QString ExcelService::backupFileName(const QDateTime& now)
{
    return QStringLiteral("TandrelPlus_Backup_") + now.toString(QStringLiteral("yyyyMMdd_HHmm")) + QStringLiteral(".xlsx");
}

QString ExcelService::withXlsxExtension(const QString& path)
{
    return path.endsWith(QLatin1String(".xlsx"), Qt::CaseSensitive) ? path : path + QStringLiteral(".xlsx");
}

QCoro::Task<EncodedBackup> ExcelService::encodeAllTables(Database& db)
{
    BackupTables tables = co_await db.run([](AppDatabase& d) { return BackupTables::read(d); });
    EncodedBackup backup = co_await QtConcurrent::run([tables = std::move(tables)] { return EncodedBackup::encode(tables); });
    co_return backup;
}

QFuture<QString> ExcelService::saveBackup(const EncodedBackup& backup, const QString& path)
{
    return QtConcurrent::run([backup, target = withXlsxExtension(path)] {
        backup.saveAs(target);
        return target;
    });
}

QCoro::Task<std::optional<QString>> ExcelService::exportAllTables(Database& db, FileChooser& chooser, QDateTime now)
{
    EncodedBackup backup = co_await encodeAllTables(db);
    std::optional<QString> path =
        co_await chooser.saveFile(QStringLiteral("Save Backup File"), backupFileName(now), xlsxFilters());
    if (!path || path->isEmpty())
        co_return std::nullopt;
    QString written = co_await saveBackup(backup, *path);
    co_return written;
}

QCoro::Task<QString> ExcelService::exportAllTables(Database& db, QString path)
{
    EncodedBackup backup = co_await encodeAllTables(db);
    QString written = co_await saveBackup(backup, path);
    co_return written;
}

namespace {

QCoro::Task<std::optional<QString>> chooseBackup(FileChooser& chooser, const QString& title)
{
    std::optional<QString> path = co_await chooser.openFile(title, ExcelService::xlsxFilters());
    if (path && path->isEmpty())
        path.reset();
    co_return path;
}

QCoro::Task<ImportResult> runImport(Database& db, QString path, BackupImport::Mode mode)
{
    ImportResult result = co_await db.run([path, mode](AppDatabase& d) { return BackupImport::run(d, path, mode); });
    co_return result;
}

QCoro::Task<std::optional<ImportResult>> chooseAndImport(Database& db, FileChooser& chooser, QString title,
                                                         BackupImport::Mode mode)
{
    std::optional<QString> path = co_await chooseBackup(chooser, title);
    if (!path)
        co_return std::nullopt;
    ImportResult result = co_await runImport(db, *path, mode);
    co_return result;
}

} // namespace

QCoro::Task<std::optional<ImportResult>> ExcelService::importAllTables(Database& db, FileChooser& chooser)
{
    return chooseAndImport(db, chooser, QStringLiteral("Select Backup File"), BackupImport::Mode::Merge);
}

QCoro::Task<std::optional<ImportResult>> ExcelService::resetAndRestore(Database& db, FileChooser& chooser)
{
    return chooseAndImport(db, chooser, QStringLiteral("Select Backup File to Restore"), BackupImport::Mode::Restore);
}

QCoro::Task<std::optional<ImportResult>> ExcelService::overwriteTransactions(Database& db, FileChooser& chooser)
{
    return chooseAndImport(db, chooser, QStringLiteral("Select Backup File"), BackupImport::Mode::Overwrite);
}

QCoro::Task<std::optional<ImportResult>> ExcelService::migrateFromTandrel(Database& db, FileChooser& chooser)
{
    std::optional<QString> path = co_await chooseBackup(chooser, QStringLiteral("Select Backup / Migration File"));
    if (!path)
        co_return std::nullopt;
    ImportResult result = co_await migrateFromTandrel(db, *path);
    co_return result;
}

QCoro::Task<ImportResult> ExcelService::importAllTables(Database& db, QString path)
{
    return runImport(db, std::move(path), BackupImport::Mode::Merge);
}

QCoro::Task<ImportResult> ExcelService::resetAndRestore(Database& db, QString path)
{
    return runImport(db, std::move(path), BackupImport::Mode::Restore);
}

QCoro::Task<ImportResult> ExcelService::overwriteTransactions(Database& db, QString path)
{
    return runImport(db, std::move(path), BackupImport::Mode::Overwrite);
}

QCoro::Task<ImportResult> ExcelService::migrateFromTandrel(Database& db, QString path)
{
    ImportResult result = co_await db.run([path](AppDatabase& d) { return TandrelMigration::run(d, path); });
    co_return result;
}

QCoro::Task<> ExcelService::resetAllTables(Database& db)
{
    co_await db.run([](AppDatabase& d) { BackupImport::resetAllTables(d); });
}
