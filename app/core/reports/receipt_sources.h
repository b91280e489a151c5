#pragma once

#include "database/row_image.h"

#include <QList>
#include <QString>
#include <QStringList>

class AppDatabase;

namespace report {

// What receipts were made from: the rows of their vouchers and every table a
// slip draws on (donors, heads, which heads count as income, the print
// counts). Read from a private copy of the books, then held against the
// books themselves in the write that counts the receipts, so that a receipt
// counted is one the books still give as it was printed.
class ReceiptSources {
public:
    static ReceiptSources read(AppDatabase& copy, const QStringList& voucherIds);
    // Whether `books` hold the same rows; in their write, so that none changes before it commits.
    bool stillIn(AppDatabase& books) const;

private:
    QString m_rowids; // the vouchers' rows, ascending: read in the order they are stored
    RowImage m_vouchers;
    QList<RowImage> m_tables;
};

} // namespace report
