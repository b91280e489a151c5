#pragma once

#include <optional>
#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

class AppDatabase;
class ValueRows;

// The account heads and donors a voucher of a backup may name: those in the
// books once the sheets before the vouchers are written. A voucher naming
// any other is refused, never left pointing at nothing; when the run itself
// refused that head's or donor's row, the message says which.
class VoucherReferences {
public:
    void refusedHead(QByteArrayView id, int row) { m_refusedHeads.insert(id.toByteArray(), row); }
    void refusedDonor(QByteArrayView id, int row) { m_refusedDonors.insert(id.toByteArray(), row); }

    void load(AppDatabase& db); // the heads and donors the books hold now

    // Why the voucher in row `row` of `values` (the columns of a Transactions
    // row) cannot be written, or nothing.
    std::optional<QString> problem(const ValueRows& values, qsizetype row) const;

private:
    QSet<QByteArray> m_heads, m_donors;
    QHash<QByteArray, int> m_refusedHeads, m_refusedDonors;
};
