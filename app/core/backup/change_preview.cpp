/*
 * Measures a run by comparing each table before and after it. measure() keeps every table's ids in
 * a temporary snapshot, sets triggers on the tables the run does not empty, starts counting the
 * file's rows on another thread, performs the run, and then joins each snapshot with its table to
 * get the rows added, replaced and removed. compute() wraps this in a transaction it never
 * commits, and describe() turns the figures into text. The list of tables is the common thread:
 * its positions index the changes, the file counts and the watch flags alike.
 */
#include "backup/change_preview.h"

#include "backup/backup_import.h"
#include "backup/backup_layout.h"
#include "database/app_database.h"
#include "database/sqlite_connection.h"
#include "settings/global_settings.h"
#include "xlsx/workbook.h"

#include <QCoreApplication>
#include <QUnhandledException>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// One table the preview reports. Its title is stored untranslated and goes through tr() only in
// describe().
struct PreviewedTable {
    const char* table;
    QString sheet; // empty: no sheet of its own
    QString title;
};

const QList<PreviewedTable>& previewedTables()
{
    // The order matters beyond display: position i here is also position i in
    // ChangePreview::tables, in the counts from countFileRows() and in `watched`. The family
    // members have no sheet, so their file count stays -1.
    static const QList<PreviewedTable> tables = {
        {"account_heads", BackupLayout::accountHeads, QT_TRANSLATE_NOOP("ChangePreview", "Account Heads")},
        {"regions", BackupLayout::regions, QT_TRANSLATE_NOOP("ChangePreview", "Regions")},
        {"relationships", BackupLayout::relationships, QT_TRANSLATE_NOOP("ChangePreview", "Relationships")},
        {"donors", BackupLayout::donors, QT_TRANSLATE_NOOP("ChangePreview", "Donors")},
        {"transactions", BackupLayout::transactions, QT_TRANSLATE_NOOP("ChangePreview", "Transactions")},
        {"donor_families", QString(), QT_TRANSLATE_NOOP("ChangePreview", "Family Members")},
    };
    return tables;
}

// The name carries the temp schema, for example temp.preview_donors, so creating it makes a
// temporary table and the books' own schema gets no new table.
QString snapshotOf(const char* table) { return QStringLiteral("temp.preview_%1").arg(QLatin1String(table)); }

qint64 count(AppDatabase& db, const QString& sql) { return db.scalar(sql).toLongLong(); }

ChangePreview::Totals periodTotals(AppDatabase& db, QDate from, QDate to)
{
    // TOTAL gives 0 rather than NULL when no voucher matches, so an empty period reads as zero
    // income and expense. Both end days are included, and the dates compare correctly as text
    // because yyyy-MM-dd sorts in date order.
    ChangePreview::Totals t;
    // A voucher whose head is missing counts as income, as on the home screen.
    db.rawSelect(QStringLiteral("SELECT TOTAL(CASE WHEN COALESCE(h.category, 'Income') = 'Income' THEN t.amount END),"
                                   " TOTAL(CASE WHEN COALESCE(h.category, 'Income') = 'Income' THEN 0 ELSE t.amount END)"
                                   " FROM transactions t LEFT JOIN account_heads h ON h.id = t.head_id"
                                   " WHERE t.transaction_date >= ? AND t.transaction_date <= ?"),
                    {from.toString(Qt::ISODate), to.toString(Qt::ISODate)}, [&](SqliteStatement& s) {
                        t.income = s.real(0);
                        t.expense = s.real(1);
                    });
    return t;
}

// Data rows of each table's sheet (a row below the header whose first cell
// holds something); -1 for a table without a sheet in the file.
QList<int> countFileRows(const QString& workbookPath)
{
    // Opens the workbook for itself, so the counting thread shares no reader with the run that
    // reads the same file meanwhile.
    Workbook book(workbookPath);
    QList<int> counts;
    for (const PreviewedTable& t : previewedTables()) {
        int rows = -1;
        // Found in any letter case, as the runs find them.
        if (const std::optional<QString> sheet = t.sheet.isEmpty() ? std::nullopt : book.findSheet(t.sheet)) {
            rows = 0;
            book.forEachRow(*sheet, [&](const WorkbookRow& row) {
                if (row.index > 0 && row.cellCount() > 0 && !row.cell(0).toText().trimmed().isEmpty())
                    ++rows;
            });
        }
        counts << rows;
    }
    return counts;
}

// The value of work done on another thread, or its own exception (QtConcurrent wraps it).
template <typename T>
T resultOf(QFuture<T>& future)
{
    try {
        return future.result();
    } catch (const QUnhandledException& e) {
        // Unwrapping lets the caller catch the type that was really thrown; the wrapper itself
        // goes on only when it holds no exception.
        if (e.exception())
            std::rethrow_exception(e.exception());
        throw;
    }
}

// Notes the id of every row the run inserts or writes again.
void watchWrites(AppDatabase& db, const QString& table)
{
    // Both events are needed: INSERT OR REPLACE fires the insert trigger, while an upsert that
    // meets an existing row fires the update one. A row written twice is noted twice, which does
    // no harm because the ids are only looked up with IN. An update that leaves the values as they
    // were is noted too.
    db.rawStatement(QStringLiteral("CREATE TEMP TABLE preview_written_%1 (id TEXT)").arg(table));
    // A trigger's body may not name a schema; the temporary table is found first.
    for (const char* event : {"INSERT", "UPDATE"})
        db.rawStatement(QStringLiteral("CREATE TEMP TRIGGER preview_%1_%2 AFTER %3 ON main.%1 BEGIN "
                                          "INSERT INTO preview_written_%1 VALUES (NEW.id); END")
                               .arg(table, QString::fromLatin1(event).toLower(), QLatin1String(event)));
}

void stopWatching(AppDatabase& db, const QString& table)
{
    // The triggers go before the table they write to; one left behind would make the next write to
    // the books' table fail. The lower-case event names match those watchWrites() gave, such as
    // preview_donors_insert.
    for (const char* event : {"insert", "update"})
        db.rawStatement(QStringLiteral("DROP TRIGGER temp.preview_%1_%2").arg(table, QLatin1String(event)));
    db.rawStatement(QStringLiteral("DROP TABLE temp.preview_written_%1").arg(table));
}

QList<const char*> emptiedBy(ChangePreview::Kind kind)
{
    using Mode = BackupImport::Mode;
    // A migration yields an empty list, so all of its tables are watched.
    switch (kind) {
    case ChangePreview::Kind::Restore: return BackupImport::tablesEmptied(Mode::Restore);
    case ChangePreview::Kind::Overwrite: return BackupImport::tablesEmptied(Mode::Overwrite);
    case ChangePreview::Kind::Merge: return BackupImport::tablesEmptied(Mode::Merge);
    case ChangePreview::Kind::Migration: break;
    }
    return {};
}

} // namespace

ChangePreview ChangePreview::measure(AppDatabase& db, const QString& workbookPath, Kind kind, const Operation& operation,
                                     QDate periodStart, QDate periodEnd)
{
    // The order of steps is fixed: the totals, snapshots and triggers must be in place before the
    // operation runs, and the second totals and the joins must come after it.
    ChangePreview preview;
    for (const PreviewedTable& t : previewedTables())
        preview.tables.append(TableChange{t.title});

    preview.now = periodTotals(db, periodStart, periodEnd);
    for (qsizetype i = 0; i < previewedTables().size(); ++i) {
        const char* table = previewedTables()[i].table;
        // Only the ids are kept, since the comparison asks which rows survive and not what they
        // contain. The main schema is named so that the books' table is read and not a temporary
        // one.
        db.rawStatement(QStringLiteral("CREATE TABLE %1 AS SELECT id FROM main.%2").arg(snapshotOf(table), QLatin1String(table)));
        preview.tables[i].inBooks = count(db, QStringLiteral("SELECT COUNT(*) FROM %1").arg(snapshotOf(table)));
    }
    // The file's rows are counted on another thread while the run reads them too.
    QFuture<QList<int>> counting = QtConcurrent::run([workbookPath] { return countFileRows(workbookPath); });
    // A table the run empties first holds only rows it wrote: its writes need no watching.
    const QList<const char*> emptied = emptiedBy(kind);
    QList<bool> watched;
    for (const PreviewedTable& t : previewedTables()) {
        // Compares the text of the names, because equal literals from different source files need
        // not have the same address.
        watched << !std::any_of(emptied.cbegin(), emptied.cend(), [&](const char* e) { return qstrcmp(e, t.table) == 0; });
        if (watched.last())
            watchWrites(db, QLatin1String(t.table));
    }

    // If this throws, the snapshots and triggers are left to the rollback of the surrounding
    // transaction. The counting thread may still be at work then, which is why it holds its own
    // copy of the path.
    preview.result = operation(db);
    // Waits for the count to finish; a failure to read the file there is thrown here, after the
    // run has already made its changes.
    const QList<int> inFile = resultOf(counting);
    for (qsizetype i = 0; i < inFile.size(); ++i)
        preview.tables[i].inFile = inFile[i];

    preview.after = periodTotals(db, periodStart, periodEnd);
    for (qsizetype i = 0; i < previewedTables().size(); ++i) {
        const QString table = QLatin1String(previewedTables()[i].table);
        const QString before = snapshotOf(previewedTables()[i].table);
        TableChange& c = preview.tables[i];
        // The rows of the books before that are still there, and of them those the run wrote again.
        qint64 kept = 0;
        // For a table emptied first, a surviving id can only have been written by the run, so the
        // constant 1 counts each kept row as replaced. For the others only the noted ids count.
        const QString written = watched[i] ? QStringLiteral("b.id IN (SELECT id FROM temp.preview_written_%1)").arg(table)
                                           : QStringLiteral("1");
        // With ids 1, 2, 3 before and 2, 3, 4 after, where the run wrote 3 and 4, the join keeps 2
        // and 3: kept is 2, replaced 1, added 3 - 2 = 1 and removed 3 - 2 = 1.
        db.rawSelect(QStringLiteral("SELECT COUNT(*), TOTAL(%1) FROM %2 b JOIN main.%3 a ON a.id = b.id").arg(written, before, table),
                     {}, [&](SqliteStatement& s) {
                         kept = s.integer(0);
                         c.replaced = qint64(s.real(1));
                     });
        c.added = count(db, QStringLiteral("SELECT COUNT(*) FROM main.%1").arg(table)) - kept;
        c.removed = c.inBooks - kept;
        // Clearing up here matters when the caller commits: the connection lives on, and leftover
        // names would make the next measure() fail as it creates them.
        if (watched[i])
            stopWatching(db, table);
        db.rawStatement(QStringLiteral("DROP TABLE %1").arg(before));
    }
    return preview;
}

ChangePreview ChangePreview::compute(AppDatabase& db, const QString& workbookPath, Kind kind, const Operation& operation,
                                     QDate periodStart, QDate periodEnd)
{
    // Rolling back also undoes the operation's own commit, which is only a savepoint inside this
    // transaction.
    SqliteTransaction everything(db.connection());
    return measure(db, workbookPath, kind, operation, periodStart, periodEnd); // `everything` rolls back
}

QString ChangePreview::describe(Kind kind, const GlobalSettings& settings) const
{
    QStringList lines;
    for (const TableChange& t : tables) {
        // A table whose sheet is in the file is named even if nothing in it changes; one without a
        // sheet, such as the family members, appears only when the run touched it.
        if (t.inFile < 0 && t.added == 0 && t.replaced == 0 && t.removed == 0)
            continue; // not in the file and left alone
        QStringList parts;
        if (t.inFile >= 0)
            parts << tr("%1 in the file").arg(t.inFile);
        parts << tr("%1 in the books now").arg(t.inBooks);
        QStringList effects{tr("%1 added").arg(t.added)};
        // The effects shown depend on the kind: a merge tells added and replaced, a restore added
        // and removed, an overwrite all three, and a migration only added.
        if (kind == Kind::Merge || kind == Kind::Overwrite)
            effects << tr("%1 replaced").arg(t.replaced);
        if (kind == Kind::Restore || kind == Kind::Overwrite)
            effects << tr("%1 removed").arg(t.removed);
        lines << tr("%1: %2 — would be %3.")
                     .arg(tr(t.title.toUtf8().constData()), parts.join(QStringLiteral(", ")),
                         effects.join(QStringLiteral(", ")));
    }
    if (lines.isEmpty())
        lines << tr("Nothing in the books would change.");
    const auto money = [&](double v) { return settings.formatCurrency(v); };
    lines
        << QString()
        << tr("This accounting period (%1 – %2):")
               .arg(settings.formatDate(settings.periodStartText()), settings.formatDate(settings.periodEndText()))
        << tr("Now: income %1, expense %2, balance %3").arg(money(now.income), money(now.expense), money(now.balance()))
        << tr("After: income %1, expense %2, balance %3")
               .arg(money(after.income), money(after.expense), money(after.balance()));
    if (result.hasErrors())
        lines << QString()
              << (result.errors.size() == 1 ? tr("1 row of the file would not be read: %1")
                                            : tr("%1 rows of the file would not be read; the first: %2"))
                     .arg(result.errors.size() == 1 ? result.errors.first() : QString::number(result.errors.size()),
                         result.errors.first());
    return lines.join(u'\n');
}
