#pragma once

#include "database/head_natures.h"
#include "database/receipt_log.h"
#include "database/records.h"

#include <QList>

class AppDatabase;

// The six tables of the backup workbook, read whole: the first four in
// stored order, the vouchers by date and then in the order they were stored,
// the receipts log by voucher id.
struct BackupTables {
    QList<AccountHead> accountHeads;
    QList<Region> regions;
    QList<Relationship> relationships;
    QList<Donor> donors;
    QList<Transaction> transactions;
    QList<ReceiptPrint> receipts;
    QList<HeadNatureRow> headNatures; // the stored ones, in the heads' order

    static BackupTables read(AppDatabase& db);
};
