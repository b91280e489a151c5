/*
 * Turns a backup workbook into database rows in two phases. The first only looks: it finds the
 * sheets, refuses a workbook with missing sheets or wrong headers, and has the books checked, so a
 * refusal there has written nothing. The second runs inside one BulkWriter: the tables of the mode
 * are emptied, the sheets are written one after the other, and the commit comes last. Problems of
 * single rows gather in the ImportResult and do not stop the run, while a BackupRefusal thrown on
 * the way undoes everything and becomes the answer.
 */
#include "backup/backup_import.h"

#include "backup/backup_layout.h"
#include "backup/backup_rows.h"
#include "backup/books_check.h"
#include "backup/voucher_references.h"
#include "base/read_ahead.h"
#include "database/bulk_writer.h"
#include "xlsx/workbook.h"

#include <QCoreApplication>
#include <QHash>

namespace {

using BackupImport::Mode;

// The order is also the order of writing: heads come before vouchers, because the voucher check
// loads what the database holds by then.
QStringList sheetsRead(Mode mode)
{
    if (mode == Mode::Overwrite) // the heads' natures are replaced with the heads
        return {BackupLayout::accountHeads, BackupLayout::transactions, BackupLayout::headNatures};
    return BackupLayout::sheetOrder();
}

// Completes the refusal texts, so that the same header problem reads rightly for a merge and for
// the modes that replace rows.
QString nothingDone(Mode mode)
{
    return mode == Mode::Merge ? QCoreApplication::translate("BackupImport", "nothing was merged")
                               : QCoreApplication::translate("BackupImport", "nothing was restored");
}

// The sheets of a workbook that a run reads, by our names; each found in any
// letter case, with its header row.
struct FoundSheet {
    // The map in run() is keyed by our name; this spelling is the one handed to the workbook when
    // rows are read.
    QString name; // as the workbook spells it
    // Stays empty when the sheet's first row is not at index 0; BackupRows then gets a null
    // header.
    std::optional<WorkbookRow> header;
};

// The rows made ready and waiting to be written hold no more text than
// this (or one batch, when it alone holds more).
constexpr size_t waitingBytes = 16 * 1024 * 1024;

// One instance serves every sheet of a run, so counts and errors add up across sheets, and heads
// or donors refused on one sheet are noted in the same VoucherReferences that checks the vouchers.
class SheetImport {
public:
    SheetImport(BulkWriter& writer, ImportResult& result, VoucherReferences& references)
        : m_writer(writer), m_result(result), m_references(references)
    {
    }

    // Writes every data row of the sheet; a row that fails is reported by
    // sheet and row and undone alone. Three threads share the work: one
    // reads the sheet, one makes its rows into values, this one writes them.
    void run(Workbook& workbook, const QString& sheet, const FoundSheet& found, const BackupRows& rows)
    {
        AppDatabase& db = m_writer.database();
        // At most 8 batches wait, and their text is bounded together with that of the batch being
        // written. With batches of 5 MiB, three make 15 of the 16 MiB; a fourth waits until the
        // writer is done with one.
        readAhead<BackupRows::Batch>(
            [&](BackupRows::Batch& batch, const std::function<void()>& handOver) {
                // Runs on the producer thread and must not touch the database. What is thrown here
                // reaches run() through readAhead, after the batches made before it have been
                // written.
                workbook.forEachRowAhead(found.name, [&](const WorkbookRow& row) {
                    if (rows.add(row, batch))
                        handOver();
                });
            },
            [&](BackupRows::Batch& batch) {
                for (const BackupRows::Batch::Row& row : batch.rows) {
                    // A row that could not be made into values brings its error along and skips
                    // both the reference check and the database.
                    std::optional<QString> error = row.error;
                    if (!error && sheet == BackupLayout::transactions)
                        error = m_references.problem(batch.values, row.values);
                    if (!error) {
                        // Each row is one statement: SQLite undoes a failed one alone.
                        error = m_writer.tryStatement([&] {
                            SqliteStatement& statement = db.cachedStatement(rows.statementKey(), [&] { return rows.writeSql(); });
                            batch.values.bind(statement, row.values);
                            statement.run();
                        });
                        // The database's own message is the fallback; codeTaken is asked first for
                        // one that fits the row better.
                        if (error)
                            error = rows.codeTaken(db, batch.values, row.values).value_or(*error);
                    }
                    if (!error) {
                        ++m_result.imported;
                        continue;
                    }
                    m_result.errors << QCoreApplication::translate("BackupImport", "%1 row %2: %3")
                                           .arg(sheet)
                                           .arg(row.index)
                                           .arg(*error);
                    // Column 0 of the refused row is noted with its row index, so this has to
                    // happen before the vouchers are checked.
                    if (sheet == BackupLayout::accountHeads)
                        m_references.refusedHead(batch.values.textAt(row.values, 0), row.index);
                    else if (sheet == BackupLayout::donors)
                        m_references.refusedDonor(batch.values.textAt(row.values, 0), row.index);
                }
            },
            [&] { return rows.makeBatch(); }, 8,
            [](const BackupRows::Batch& batch) { return size_t(batch.values.textBytes()); }, waitingBytes);
    }

private:
    BulkWriter& m_writer;
    ImportResult& m_result;
    // Borrowed like the other two: run() owns them, and they must outlive this object.
    VoucherReferences& m_references;
};

} // namespace

namespace BackupImport {

// A merge takes whatever sheets there are; one it lacks is reported by run() as an error line
// instead of a refusal.
QStringList requiredSheets(Mode mode)
{
    if (mode == Mode::Merge)
        return {};
    QStringList sheets = sheetsRead(mode);
    sheets.removeIf(BackupLayout::isOptional);
    return sheets;
}

const QList<const char*>& tablesEmptied(Mode mode)
{
    static const QList<const char*> everything{"transactions",  "donor_families", "donors",       "account_heads", "regions",
                                               "relationships", "receipts",       "head_natures", "closed_years"};
    static const QList<const char*> accounts{"transactions", "account_heads", "head_natures"};
    static const QList<const char*> none;
    return mode == Mode::Restore ? everything : mode == Mode::Overwrite ? accounts : none;
}

namespace {

// A table name cannot be a bound parameter, so it goes into the SQL text; pass only fixed names
// such as those of tablesEmptied(). For a merge the list is empty and no transaction is opened.
void empty(AppDatabase& db, const QList<const char*>& tables)
{
    if (tables.isEmpty())
        return;
    db.transaction([&] {
        for (const char* table : tables)
            db.rawStatement(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    });
}

} // namespace

// Uses the restore's own list, so a table added there is emptied here as well.
void resetAllTables(AppDatabase& db) { empty(db, tablesEmptied(Mode::Restore)); }

ImportResult run(AppDatabase& db, const QString& workbookPath, Mode mode, const GlobalSettings& settings)
{
    Workbook workbook(workbookPath);
    return run(db, workbook, mode, settings);
}

ImportResult run(AppDatabase& db, Workbook& workbook, Mode mode, const GlobalSettings& settings)
{
    QHash<QString, FoundSheet> found;
    for (const QString& sheet : sheetsRead(mode))
        if (const std::optional<QString> name = workbook.findSheet(sheet))
            found.insert(sheet, {*name, std::nullopt});
    // All missing sheets are gathered before refusing, so one message names them all.
    QStringList missing;
    for (const QString& sheet : requiredSheets(mode))
        if (!found.contains(sheet))
            missing << sheet;
    if (!missing.isEmpty())
        return ImportResult::refusal(
            QCoreApplication::translate("BackupImport", "Invalid backup file. Missing sheets: %1")
                .arg(missing.join(QStringLiteral(", "))));
    // A merge requires no sheet, so without this test an unrelated workbook would pass as a merge
    // of nothing.
    const QStringList backupSheets = sheetsRead(mode);
    if (std::none_of(backupSheets.cbegin(), backupSheets.cend(), [&](const QString& s) { return found.contains(s); }))
        return ImportResult::refusal(QCoreApplication::translate(
            "BackupImport", "The workbook has none of the sheets %1: it is not a backup; %2.")
                                         .arg(backupSheets.join(QStringLiteral(", ")), nothingDone(mode)));
    for (const QString& sheet : sheetsRead(mode)) { // in order, so the first problem is always the one told
        const auto it = found.find(sheet);
        if (it == found.end())
            continue;
        const BackupLayout::Sheet& layout = BackupLayout::sheet(sheet);
        const QList<WorkbookRow> first = workbook.firstRows(it->name, BackupLayout::headerRowsRead);
        // Every column of the layout is demanded, since the full header size is passed as the
        // number of columns read.
        if (const auto problem = BackupLayout::headerProblem(layout, first, int(layout.header().size()), nothingDone(mode)))
            return ImportResult::refusal(*problem);
        if (!first.isEmpty() && first.first().index == 0)
            it->header = first.first();
    }

    // Comes before the writer and the emptying, so a failure here finds the database untouched.
    BooksCheck::requireIntact(db);
    ImportResult result;
    try {
        // Lives inside the try block: when something is thrown, it is destroyed before the catch
        // body runs, so the refusal is returned with the writes already undone.
        BulkWriter writer(db);
        // Shares the writer's transaction; emptied earlier, the old rows would not come back when
        // a later sheet fails.
        empty(db, tablesEmptied(mode));
        VoucherReferences references;
        SheetImport import(writer, result, references);
        for (const QString& sheet : sheetsRead(mode)) {
            // Only a merge can lack a sheet that is not optional here, as the other modes were
            // refused above.
            const auto at = found.constFind(sheet);
            if (at == found.cend()) {
                if (!BackupLayout::isOptional(sheet))
                    result.errors << QCoreApplication::translate("BackupImport", "No sheet %1: no %2 were merged.")
                                         .arg(sheet,
                                             QCoreApplication::translate("BackupLayout",
                                                 BackupLayout::sheet(sheet).records.toUtf8().constData()));
                continue;
            }
            if (sheet == BackupLayout::transactions)
                references.load(db); // the heads and donors written above included
            // Keeps a pointer into `found`, which must not change while the sheets are being
            // written.
            const BackupRows rows(sheet, settings, at->header ? &*at->header : nullptr, nothingDone(mode));
            import.run(workbook, sheet, *at, rows);
        }
        // Reached also when single rows failed: the good rows are kept and the result lists the
        // others.
        writer.commit();
    } catch (const BackupLayout::BackupRefusal& refusal) {
        return ImportResult::refusal(refusal.message); // everything written is undone with the transaction
    }
    return result;
}

} // namespace BackupImport
