#include "backup/excel_service.h"

#include "backup/backup_import.h"
#include "backup/backup_tables.h"
#include "backup/encoded_backup.h"
#include "backup/tandrel_migration.h"
#include "database/database.h"
#include "seams/file_chooser.h"

#include <QCoroFuture>
#include <QUnhandledException>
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

namespace {

// QtConcurrent hands a std::exception back wrapped; unwrap it so the
// caller sees the failure's own text.
template <typename T>
QCoro::Task<T> awaitWork(QFuture<T> future)
{
    try {
        if constexpr (std::is_void_v<T>)
            co_await future;
        else {
            T value = co_await future;
            co_return value;
        }
    } catch (const QUnhandledException& e) {
        if (e.exception())
            std::rethrow_exception(e.exception());
        throw;
    }
}

} // namespace

// Every awaited task or future is made into a named local first: GCC 12
// destroys temporaries inside a co_await expression twice.

QCoro::Task<EncodedBackup> ExcelService::encodeAllTables(Database& db)
{
    auto reading = db.run([](AppDatabase& d) { return BackupTables::read(d); });
    BackupTables tables = co_await std::move(reading);
    QFuture<EncodedBackup> encoding = QtConcurrent::run([tables = std::move(tables)] { return EncodedBackup::encode(tables); });
    auto encoded = awaitWork(std::move(encoding));
    EncodedBackup backup = co_await std::move(encoded);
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
    auto encoding = encodeAllTables(db);
    EncodedBackup backup = co_await std::move(encoding);
    const QString title = QStringLiteral("Save Backup File");
    const QString suggested = backupFileName(now);
    const QStringList filters = xlsxFilters();
    auto asking = chooser.saveFile(title, suggested, filters);
    std::optional<QString> path = co_await std::move(asking);
    if (!path || path->isEmpty())
        co_return std::nullopt;
    auto saving = awaitWork(saveBackup(backup, *path));
    QString written = co_await std::move(saving);
    co_return written;
}

QCoro::Task<QString> ExcelService::exportAllTables(Database& db, QString path)
{
    auto encoding = encodeAllTables(db);
    EncodedBackup backup = co_await std::move(encoding);
    auto saving = awaitWork(saveBackup(backup, path));
    QString written = co_await std::move(saving);
    co_return written;
}

namespace {

QCoro::Task<std::optional<QString>> chooseBackup(FileChooser& chooser, QString title)
{
    const QStringList filters = ExcelService::xlsxFilters();
    auto asking = chooser.openFile(title, filters);
    std::optional<QString> path = co_await std::move(asking);
    if (path && path->isEmpty())
        path.reset();
    co_return path;
}

QCoro::Task<ImportResult> runImport(Database& db, QString path, BackupImport::Mode mode)
{
    auto job = [path, mode](AppDatabase& d) { return BackupImport::run(d, path, mode); };
    auto running = db.run(std::move(job));
    ImportResult result = co_await std::move(running);
    co_return result;
}

QCoro::Task<std::optional<ImportResult>> chooseAndImport(Database& db, FileChooser& chooser, QString title,
                                                         BackupImport::Mode mode)
{
    auto choosing = chooseBackup(chooser, title);
    std::optional<QString> path = co_await std::move(choosing);
    if (!path)
        co_return std::nullopt;
    auto importing = runImport(db, *path, mode);
    ImportResult result = co_await std::move(importing);
    co_return result;
}

QCoro::Task<std::optional<ImportResult>> chooseAndMigrate(Database& db, FileChooser& chooser)
{
    auto choosing = chooseBackup(chooser, QStringLiteral("Select Backup / Migration File"));
    std::optional<QString> path = co_await std::move(choosing);
    if (!path)
        co_return std::nullopt;
    auto migrating = ExcelService::migrateFromTandrel(db, *path);
    ImportResult result = co_await std::move(migrating);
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
    return chooseAndMigrate(db, chooser);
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
    auto job = [path](AppDatabase& d) { return TandrelMigration::run(d, path); };
    auto running = db.run(std::move(job));
    ImportResult result = co_await std::move(running);
    co_return result;
}

QCoro::Task<> ExcelService::resetAllTables(Database& db)
{
    auto running = db.run([](AppDatabase& d) { BackupImport::resetAllTables(d); });
    co_await std::move(running);
}
