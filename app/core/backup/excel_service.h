#pragma once

#include "backup/import_result.h"
#include "settings/global_settings.h"

#include <optional>
#include <QCoroTask>
#include <QDateTime>
#include <QFuture>
#include <QString>
#include <QStringList>

class Database;
class EncodedBackup;
class FileChooser;

// Backup workbooks: export, merge, full restore, replacing the accounts,
// erasing, and bringing in workbooks of the predecessor program. Each
// operation runs its database work as one job on the database's worker.
// The forms with a FileChooser ask for the file (nothing back when the user
// cancels); the forms with a path do the work. Failures are thrown.
class ExcelService {
public:
    ExcelService() = delete;

    static QStringList xlsxFilters(); // only .xlsx files
    static QString backupFileName(const QDateTime& now); // TandrelPlus_Backup_yyyyMMdd_HHmm.xlsx
    static QString withXlsxExtension(const QString& path); // appends .xlsx unless it ends so (case-sensitive)

    // Builds the workbook from the books before the save dialog opens;
    // returns the path written.
    static QCoro::Task<std::optional<QString>> exportAllTables(Database& db, FileChooser& chooser, QDateTime now);
    static QCoro::Task<QString> exportAllTables(Database& db, QString path);
    static QCoro::Task<EncodedBackup> encodeAllTables(Database& db);
    // Writes on a worker thread; the future gives the path written.
    static QFuture<QString> saveBackup(const EncodedBackup& backup, const QString& path);

    // Amounts and dates written as text are read in the forms of `settings`.
    static QCoro::Task<std::optional<ImportResult>> importAllTables(Database& db, FileChooser& chooser, GlobalSettings settings = {});
    static QCoro::Task<std::optional<ImportResult>> resetAndRestore(Database& db, FileChooser& chooser, GlobalSettings settings = {});
    static QCoro::Task<std::optional<ImportResult>> overwriteTransactions(Database& db, FileChooser& chooser,
                                                                          GlobalSettings settings = {});
    static QCoro::Task<std::optional<ImportResult>> migrateFromTandrel(Database& db, FileChooser& chooser,
                                                                       GlobalSettings settings = {});

    static QCoro::Task<ImportResult> importAllTables(Database& db, QString path, GlobalSettings settings = {});
    static QCoro::Task<ImportResult> resetAndRestore(Database& db, QString path, GlobalSettings settings = {});
    static QCoro::Task<ImportResult> overwriteTransactions(Database& db, QString path, GlobalSettings settings = {});
    static QCoro::Task<ImportResult> migrateFromTandrel(Database& db, QString path, GlobalSettings settings = {});

    static QCoro::Task<> resetAllTables(Database& db);
};
