#pragma once

#include "database/records.h"

#include <QList>
#include <string>
#include <vector>

class AppDatabase;
struct GlobalSettings;

namespace report {

// One gift on a giving statement: what the statement prints of a receipt.
struct Gift {
    int donor = 0;         // in the donors given
    int head = -1;         // in the heads given; -1: none of them
    double amount = 0;
    std::string date;      // as stored, UTF-8
    std::string voucherNo; // as stored, UTF-8
};

// The period's receipts of `donors` (of the donor of `donorCode` only,
// unless it is 0), by donor code, then date, then voucher number: numbers
// as numbers ("9" before "10", as SQLite's CAST reads them), then as text.
// Rows that tie on all of these keep their table order.
//
// One pass over the table, put in order here: SQLite's sorter would carry
// every column of every row and cost twice the pass.
std::vector<Gift> giftsByDonor(AppDatabase& d, const GlobalSettings& s, qint64 donorCode,
                               const QList<Donor>& donors, const QList<AccountHead>& heads);

} // namespace report
