#pragma once

#include "records.h"

#include <QList>
#include <QString>

class AppDatabase;
struct GlobalSettings;

// A voucher as the lists show it: with its head (or the placeholder head)
// and its computed description.
struct VoucherRow {
    Transaction tx;
    AccountHead head;
    QString computedDesc;
};

// The head of a voucher whose head no longer exists; it counts as income.
AccountHead placeholderHead();

// The description, then the donor's name, family name and "(code)", joined
// by single blanks; only the description when the voucher names no known donor.
QString computedDescription(const Transaction& tx, const Donor* donor);

// The period's vouchers, newest date first and, within a day, the one stored last first.
QList<Transaction> selectPeriodVouchers(AppDatabase& db, const GlobalSettings& settings);

// Joins vouchers with their heads and donors (looked up by id; the first of equal ids wins).
QList<VoucherRow> buildVoucherRows(const QList<Transaction>& vouchers, const QList<AccountHead>& heads,
                                   const QList<Donor>& donors);
