#pragma once

#include "database/app_database.h"
#include "database/bulk_writer.h"

// Books large enough that copying or restoring them takes a moment: one head and `count` vouchers.
inline void fillWithVouchers(AppDatabase& db, int count, const QString& date = QStringLiteral("2025-04-01"))
{
    BulkWriter writer(db);
    db.accountHeads().insert(AccountHeadsCompanion::insert("h1", "Offertory", "Income"));
    for (int i = 0; i < count; ++i)
        writer.tryRow([&] {
            db.transactions().insert(TransactionsCompanion::insert(QString("t%1").arg(i), "h1", i, date,
                                                                  QString::number(i), OptText(), OptText("a voucher")));
        });
    writer.commit();
}
