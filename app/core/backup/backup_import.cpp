#include "backup/backup_import.h"

#include "backup/backup_layout.h"
#include "backup/backup_rows.h"
#include "backup/books_check.h"
#include "base/read_ahead.h"
#include "database/bulk_writer.h"
#include "database/receipt_log.h"
#include "xlsx/workbook.h"

namespace {

// Writes every data row of the sheet; a row that fails is reported by sheet
// and row and undone alone. Three threads share the work: one reads the
// sheet, one makes its rows into values, this one writes them.
int importSheet(Workbook& workbook, const QString& sheet, BulkWriter& writer, QStringList& errors)
{
    const BackupRows rows(sheet);
    AppDatabase& db = writer.database();
    int written = 0;
    readAhead<BackupRows::Batch>(
        [&](BackupRows::Batch& batch, const std::function<void()>& handOver) {
            workbook.forEachRowAhead(sheet, [&](const WorkbookRow& row) {
                if (rows.add(row, batch))
                    handOver();
            });
        },
        [&](BackupRows::Batch& batch) {
            for (const BackupRows::Batch::Row& row : batch.rows) {
                // Each row is one statement: SQLite undoes a failed one alone.
                const auto error = row.error ? row.error : writer.tryStatement([&] {
                    SqliteStatement& statement = db.cachedStatement(rows.statementKey(), [&] { return rows.writeSql(); });
                    batch.values.bind(statement, row.values);
                    statement.run();
                });
                if (error)
                    errors << QStringLiteral("%1 row %2: %3").arg(sheet).arg(row.index).arg(*error);
                else
                    ++written;
            }
        },
        [&] { return rows.makeBatch(); });
    return written;
}

QStringList sheetsRead(BackupImport::Mode mode)
{
    if (mode == BackupImport::Mode::Overwrite)
        return {BackupLayout::accountHeads, BackupLayout::transactions};
    return BackupLayout::sheetOrder();
}

} // namespace

namespace BackupImport {

QStringList requiredSheets(Mode mode)
{
    if (mode == Mode::Merge)
        return {};
    QStringList sheets = sheetsRead(mode);
    sheets.removeIf(BackupLayout::isOptional);
    return sheets;
}

void resetAllTables(AppDatabase& db)
{
    db.transaction([&] {
        db.transactions().remove();
        db.donorFamilies().remove();
        db.donors().remove();
        db.accountHeads().remove();
        db.regions().remove();
        db.relationships().remove();
        ReceiptLog::clear(db);
    });
}

ImportResult run(AppDatabase& db, const QString& workbookPath, Mode mode)
{
    Workbook workbook(workbookPath);
    return run(db, workbook, mode);
}

ImportResult run(AppDatabase& db, Workbook& workbook, Mode mode)
{
    QStringList missing;
    for (const QString& sheet : requiredSheets(mode))
        if (!workbook.hasSheet(sheet))
            missing << sheet;
    if (!missing.isEmpty())
        return ImportResult::refusal(QStringLiteral("Invalid backup file. Missing sheets: ") + missing.join(QStringLiteral(", ")));
    for (const QString& sheet : sheetsRead(mode))
        if (const auto header = workbook.firstRow(sheet); header && header->index == 0)
            if (const auto problem = BackupLayout::headerProblem(BackupLayout::sheet(sheet), *header))
                return ImportResult::refusal(*problem);

    BooksCheck::requireIntact(db);
    ImportResult result;
    BulkWriter writer(db);
    if (mode == Mode::Restore) {
        resetAllTables(db);
    } else if (mode == Mode::Overwrite) {
        db.transaction([&] {
            db.transactions().remove();
            db.accountHeads().remove();
        });
    }
    for (const QString& sheet : sheetsRead(mode))
        if (!BackupLayout::isOptional(sheet) || workbook.hasSheet(sheet))
            result.imported += importSheet(workbook, sheet, writer, result.errors);
    writer.commit();
    return result;
}

} // namespace BackupImport
