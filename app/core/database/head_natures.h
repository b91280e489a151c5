#pragma once

#include "database/record_fields.h"
#include "database/records.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class AppDatabase;

// What an account head's money is, as an auditor's statements sort it:
// income heads are opening balances, revenue or capital receipts; expense
// heads revenue or capital payments.
enum class HeadNature { OpeningBalance, RevenueReceipt, CapitalReceipt, RevenuePayment, CapitalPayment };

// One stored nature as a backup carries it.
struct HeadNatureRow {
    QString headId;
    QString nature; // "Capital receipt"
    FieldList toMap() const;
    bool operator==(const HeadNatureRow&) const = default;
};

namespace HeadNatures {

// "Opening balance", "Revenue receipt", … as stored, shown and written to backups.
QString text(HeadNature nature);
std::optional<HeadNature> fromText(const QString& text);
QStringList texts(); // all five, as stored
// The natures a head of `category` may have, in the order the head form offers them.
QList<HeadNature> choicesFor(const QString& category);
bool isIncomeNature(HeadNature nature);

// A head's nature until one is chosen: an income head whose name begins
// "Opening Balance" holds an opening balance, any other income head revenue
// receipts, an expense head revenue payments.
HeadNature defaultFor(const AccountHead& head);

// Every head's nature, the chosen one or its default, by head id.
QHash<QString, HeadNature> of(AppDatabase& db, const QList<AccountHead>& heads);
HeadNature of(AppDatabase& db, const AccountHead& head);

// The stored natures by head id, chosen or filled in by the upgrade, with
// no default added (what a backup holds).
QHash<QString, HeadNature> stored(AppDatabase& db);

// The stored natures of `heads`, in their order, as a backup carries them
// (a head without one has its default, in the books and after a restore).
QList<HeadNatureRow> rows(AppDatabase& db, const QList<AccountHead>& heads);
// The statement that stores a backup's row (id, nature), replacing what was stored.
QString putSql();

// Stores `nature` for the head `headId` (replacing what was stored).
void put(AppDatabase& db, const QString& headId, HeadNature nature);
// A deleted head's nature goes with it.
void remove(AppDatabase& db, const QString& headId);
void clear(AppDatabase& db);

// The upgrade's fill: every head's default, stored.
QString fillDefaultsSql();

} // namespace HeadNatures
