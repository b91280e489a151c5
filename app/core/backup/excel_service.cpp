/*
 * Joins the file dialog, the database worker and the workbook code into one coroutine chain per
 * operation. An export encodes the tables into an EncodedBackup as a worker job, then saves that
 * to a file through QtConcurrent. Merge, restore and overwrite share one path and differ in their
 * BackupImport mode and dialog title, while migration runs a job of its own. The Database and the
 * FileChooser are held by reference across suspensions, so both must outlive the returned task.
 */
#include "backup/excel_service.h"

#include "backup/backup_import.h"
#include "backup/encoded_backup.h"
#include "backup/tandrel_migration.h"
#include "database/database.h"
#include "seams/file_chooser.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QUnhandledException>
#include <QtConcurrent/QtConcurrentRun>

QStringList ExcelService::xlsxFilters()
{
    return {QCoreApplication::translate("ExcelService", "Excel workbook (*.xlsx)")};
}

// The time goes down to the minute: 5 March 2024, 14:07 gives
// TandrelPlus_Backup_20240305_1407.xlsx, and a second export in that minute suggests the same
// name.
QString ExcelService::backupFileName(const QDateTime& now)
{
    return QStringLiteral("TandrelPlus_Backup_") + now.toString(QStringLiteral("yyyyMMdd_HHmm")) + QStringLiteral(".xlsx");
}

// Case counts: "books.xlsx" stays as it is, "books.XLSX" becomes "books.XLSX.xlsx".
QString ExcelService::withXlsxExtension(const QString& path)
{
    return path.endsWith(QLatin1String(".xlsx"), Qt::CaseSensitive) ? path : path + QStringLiteral(".xlsx");
}

namespace {

// QtConcurrent hands a std::exception back wrapped; unwrap it so the
// caller sees the failure's own text.
template <typename T>
QCoro::Task<T> awaitWork(QFuture<T> future)
{
    try {
        // A void future has no value to hold, so it needs a branch of its own.
        if constexpr (std::is_void_v<T>)
            co_await future;
        else {
            T value = co_await future;
            co_return value;
        }
    } catch (const QUnhandledException& e) {
        // Without a stored exception the wrapper itself goes on to the caller.
        if (e.exception())
            std::rethrow_exception(e.exception());
        throw;
    }
}

} // namespace

QCoro::Task<EncodedBackup> ExcelService::encodeAllTables(Database& db)
{
    // Written as the rows are read, on the worker: the books are never held in memory.
    EncodedBackup backup = co_await db.run([](AppDatabase& d) { return EncodedBackup::encode(d); });
    co_return backup;
}

QFuture<QString> ExcelService::saveBackup(const EncodedBackup& backup, const QString& path)
{
    // The lambda owns copies of the backup and the finished name, so the caller's variables may go
    // before the write ends.
    return QtConcurrent::run([backup, target = withXlsxExtension(path)] {
        backup.saveAs(target);
        return target;
    });
}

QCoro::Task<std::optional<QString>> ExcelService::exportAllTables(Database& db, FileChooser& chooser, QDateTime now)
{
    // Encoded first, so the workbook shows the books as they were before the dialog, however long
    // it stays open; a cancel just drops it.
    EncodedBackup backup = co_await encodeAllTables(db);
    const QString title = QCoreApplication::translate("ExcelService", "Save Backup File");
    const QString suggested = backupFileName(now);
    const QStringList filters = xlsxFilters();
    std::optional<QString> path = co_await chooser.saveFile(title, suggested, filters);
    // An empty path counts as a cancel, like no path.
    if (!path || path->isEmpty())
        co_return std::nullopt;
    QString written = co_await awaitWork(saveBackup(backup, *path));
    co_return written;
}

QCoro::Task<QString> ExcelService::exportAllTables(Database& db, QString path)
{
    EncodedBackup backup = co_await encodeAllTables(db);
    QString written = co_await awaitWork(saveBackup(backup, path));
    co_return written;
}

namespace {

QCoro::Task<std::optional<QString>> chooseBackup(FileChooser& chooser, QString title)
{
    const QStringList filters = ExcelService::xlsxFilters();
    std::optional<QString> path = co_await chooser.openFile(title, filters);
    // Folds an empty path into "nothing chosen", so the callers test one condition.
    if (path && path->isEmpty())
        path.reset();
    co_return path;
}

QCoro::Task<ImportResult> runImport(Database& db, QString path, BackupImport::Mode mode, GlobalSettings settings)
{
    // The job runs on the worker, so it carries its own copies and refers to no local of this
    // coroutine.
    auto job = [path, mode, settings](AppDatabase& d) { return BackupImport::run(d, path, mode, settings); };
    ImportResult result = co_await db.run(std::move(job));
    co_return result;
}

QCoro::Task<std::optional<ImportResult>> chooseAndImport(Database& db, FileChooser& chooser, QString title,
                                                         BackupImport::Mode mode, GlobalSettings settings)
{
    std::optional<QString> path = co_await chooseBackup(chooser, title);
    if (!path)
        co_return std::nullopt;
    ImportResult result = co_await runImport(db, *path, mode, settings);
    co_return result;
}

QCoro::Task<std::optional<ImportResult>> chooseAndMigrate(Database& db, FileChooser& chooser, GlobalSettings settings)
{
    std::optional<QString> path
        = co_await chooseBackup(chooser, QCoreApplication::translate("ExcelService", "Select Backup / Migration File"));
    if (!path)
        co_return std::nullopt;
    // Goes through the form with a path, so both ways in run the same job.
    ImportResult result = co_await ExcelService::migrateFromTandrel(db, *path, settings);
    co_return result;
}

} // namespace

QCoro::Task<std::optional<ImportResult>> ExcelService::importAllTables(Database& db, FileChooser& chooser, GlobalSettings settings)
{
    // Not a coroutine itself: it hands on the task of chooseAndImport, whose frame takes over the
    // settings.
    return chooseAndImport(db, chooser, QCoreApplication::translate("ExcelService", "Select Backup File"),
        BackupImport::Mode::Merge, std::move(settings));
}

QCoro::Task<std::optional<ImportResult>> ExcelService::resetAndRestore(Database& db, FileChooser& chooser, GlobalSettings settings)
{
    return chooseAndImport(db, chooser, QCoreApplication::translate("ExcelService", "Select Backup File to Restore"),
        BackupImport::Mode::Restore, std::move(settings));
}

QCoro::Task<std::optional<ImportResult>> ExcelService::overwriteTransactions(Database& db, FileChooser& chooser, GlobalSettings settings)
{
    return chooseAndImport(db, chooser, QCoreApplication::translate("ExcelService", "Select Backup File"),
        BackupImport::Mode::Overwrite, std::move(settings));
}

QCoro::Task<std::optional<ImportResult>> ExcelService::migrateFromTandrel(Database& db, FileChooser& chooser, GlobalSettings settings)
{
    return chooseAndMigrate(db, chooser, std::move(settings));
}

QCoro::Task<ImportResult> ExcelService::importAllTables(Database& db, QString path, GlobalSettings settings)
{
    return runImport(db, std::move(path), BackupImport::Mode::Merge, std::move(settings));
}

QCoro::Task<ImportResult> ExcelService::resetAndRestore(Database& db, QString path, GlobalSettings settings)
{
    // Restore differs from merge here by the mode alone.
    return runImport(db, std::move(path), BackupImport::Mode::Restore, std::move(settings));
}

QCoro::Task<ImportResult> ExcelService::overwriteTransactions(Database& db, QString path, GlobalSettings settings)
{
    return runImport(db, std::move(path), BackupImport::Mode::Overwrite, std::move(settings));
}

QCoro::Task<ImportResult> ExcelService::migrateFromTandrel(Database& db, QString path, GlobalSettings settings)
{
    // Calls TandrelMigration rather than BackupImport, so there is no mode to pass.
    auto job = [path, settings](AppDatabase& d) { return TandrelMigration::run(d, path, settings); };
    ImportResult result = co_await db.run(std::move(job));
    co_return result;
}

// Takes no file and gives no ImportResult; a failure shows only as an exception.
QCoro::Task<> ExcelService::resetAllTables(Database& db)
{
    co_await db.run([](AppDatabase& d) { BackupImport::resetAllTables(d); });
}
