#include "backup_import.h"

#include "backup_layout.h"
#include "bulk_writer.h"
#include "cell_readers.h"
#include "workbook/workbook.h"

using CellReaders::str;

namespace {

OptText optional(const QString& text) { return text.isEmpty() ? OptText() : OptText(text); }

double realOf(const WorkbookRow& row, int i)
{
    const WorkbookCell& cell = row.cell(i);
    if (cell.isNumber())
        return cell.number;
    return CellReaders::toReal(str(row, i)).value_or(0);
}

// Calls `importRow` for every data row (the header row is never data);
// a row it writes counts, a row that fails is reported by sheet and row.
template <typename F>
int eachDataRow(Workbook& workbook, const QString& sheet, BulkWriter& writer, QStringList& errors, F&& importRow)
{
    int written = 0;
    workbook.forEachRow(sheet, [&](const WorkbookRow& row) {
        if (row.index == 0)
            return;
        bool wrote = false;
        if (const auto error = writer.tryRow([&] { wrote = importRow(row); }))
            errors << QStringLiteral("%1 row %2: %3").arg(sheet).arg(row.index).arg(*error);
        else if (wrote)
            ++written;
    });
    return written;
}

} // namespace

namespace BackupImport {

int importAccountHeads(Workbook& workbook, BulkWriter& writer, QStringList& errors)
{
    AppDatabase& db = writer.database();
    return eachDataRow(workbook, BackupLayout::accountHeads, writer, errors, [&](const WorkbookRow& row) {
        const QString id = str(row, 0), name = str(row, 1);
        if (id.isEmpty() || name.isEmpty())
            return false;
        const QString parent = str(row, 4);
        db.accountHeads().insertOrReplace(AccountHeadsCompanion::insert(
            id, name, str(row, 2), CellReaders::toInteger(str(row, 3)).value_or(0), parent.isEmpty() ? name : parent,
            str(row, 5) == QLatin1String("Personal") ? QStringLiteral("Personal") : QStringLiteral("General")));
        return true;
    });
}

int importRegions(Workbook& workbook, BulkWriter& writer, QStringList& errors)
{
    AppDatabase& db = writer.database();
    return eachDataRow(workbook, BackupLayout::regions, writer, errors, [&](const WorkbookRow& row) {
        const QString id = str(row, 0), name = str(row, 1);
        if (id.isEmpty() || name.isEmpty())
            return false;
        db.regions().insertOrReplace(RegionsCompanion::insert(id, name, str(row, 2)));
        return true;
    });
}

int importRelationships(Workbook& workbook, BulkWriter& writer, QStringList& errors)
{
    AppDatabase& db = writer.database();
    return eachDataRow(workbook, BackupLayout::relationships, writer, errors, [&](const WorkbookRow& row) {
        const QString id = str(row, 0), code = str(row, 1);
        if (id.isEmpty() || code.isEmpty())
            return false;
        db.relationships().insertOrReplace(RelationshipsCompanion::insert(id, code, str(row, 2)));
        return true;
    });
}

int importDonors(Workbook& workbook, BulkWriter& writer, QStringList& errors)
{
    AppDatabase& db = writer.database();
    return eachDataRow(workbook, BackupLayout::donors, writer, errors, [&](const WorkbookRow& row) {
        const QString id = str(row, 0), name = str(row, 2);
        const qint64 code = CellReaders::toInteger(str(row, 1)).value_or(0);
        if (id.isEmpty() || name.isEmpty() || code == 0)
            return false;
        db.donors().insertOrReplace(DonorsCompanion::insert(id, code, name, optional(str(row, 3)), optional(str(row, 4)),
                                                            optional(str(row, 5)), optional(str(row, 6)),
                                                            optional(str(row, 7)), optional(str(row, 8))));
        return true;
    });
}

int importTransactions(Workbook& workbook, BulkWriter& writer, QStringList& errors)
{
    AppDatabase& db = writer.database();
    return eachDataRow(workbook, BackupLayout::transactions, writer, errors, [&](const WorkbookRow& row) {
        const QString id = str(row, 0), headId = str(row, 1), date = str(row, 3);
        if (id.isEmpty() || headId.isEmpty() || date.isEmpty())
            return false;
        db.transactions().insertOrReplace(TransactionsCompanion::insert(
            id, headId, realOf(row, 2), date, str(row, 4), optional(str(row, 5)), optional(str(row, 6)),
            optional(str(row, 7)), OptInt(CellReaders::toInteger(str(row, 8)))));
        return true;
    });
}

QStringList requiredSheets(Mode mode)
{
    switch (mode) {
    case Mode::Merge:
        return {};
    case Mode::Restore:
        return BackupLayout::sheetOrder();
    case Mode::Overwrite:
        return {BackupLayout::accountHeads, BackupLayout::transactions};
    }
    return {};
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
    });
}

ImportResult run(AppDatabase& db, const QString& workbookPath, Mode mode)
{
    Workbook workbook(workbookPath);
    return run(db, workbook, mode);
}

ImportResult run(AppDatabase& db, Workbook& workbook, Mode mode)
{
    ImportResult result;
    QStringList missing;
    for (const QString& sheet : requiredSheets(mode))
        if (!workbook.hasSheet(sheet))
            missing << sheet;
    if (!missing.isEmpty()) {
        result.errors << QStringLiteral("Invalid backup file. Missing sheets: ") + missing.join(QStringLiteral(", "));
        return result;
    }

    BulkWriter writer(db);
    if (mode == Mode::Restore) {
        resetAllTables(db);
    } else if (mode == Mode::Overwrite) {
        db.transaction([&] {
            db.transactions().remove();
            db.accountHeads().remove();
        });
    }
    result.imported += importAccountHeads(workbook, writer, result.errors);
    if (mode != Mode::Overwrite) {
        result.imported += importRegions(workbook, writer, result.errors);
        result.imported += importRelationships(workbook, writer, result.errors);
        result.imported += importDonors(workbook, writer, result.errors);
    }
    result.imported += importTransactions(workbook, writer, result.errors);
    writer.commit();
    return result;
}

} // namespace BackupImport
