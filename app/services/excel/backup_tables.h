#pragma once

#include "records.h"

#include <QList>

class AppDatabase;

// The five tables of the backup workbook, read whole: the first four in
// stored order, the vouchers by date and then in the order they were stored.
struct BackupTables {
    QList<AccountHead> accountHeads;
    QList<Region> regions;
    QList<Relationship> relationships;
    QList<Donor> donors;
    QList<Transaction> transactions;

    static BackupTables read(AppDatabase& db);
};
