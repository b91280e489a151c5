/*
 * Loads the backup's tables into memory, filling one BackupTables inside a single transaction.
 */
#include "backup/backup_tables.h"

#include "database/app_database.h"

BackupTables BackupTables::read(AppDatabase& db)
{
    BackupTables t;
    // One read transaction, so the six tables are from one moment.
    db.transaction([&] {
        t.accountHeads = db.accountHeads().select();
        t.regions = db.regions().select();
        t.relationships = db.relationships().select();
        t.donors = db.donors().select();
        t.transactions = db.transactions().select(Query{.orderBy = QStringLiteral("transaction_date, rowid")});
        t.receipts = ReceiptLog::all(db);
        // Takes the heads read above, so it must come after them.
        t.headNatures = HeadNatures::rows(db, t.accountHeads);
    });
    return t;
}
