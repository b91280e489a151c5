#include "reports/receipt_sources.h"

#include "database/app_database.h"
#include "database/json_array.h"

#include <algorithm>

namespace report {

namespace {

// A missing voucher gives a row of nulls, unlike any stored one. No ORDER
// BY: the rows come in one order from the same query of the same schema,
// and a different order could only make a difference where there is none.
const QString vouchersSql =
    QStringLiteral("SELECT t.* FROM json_each(?) j LEFT JOIN transactions t ON t.rowid = j.value");

const QStringList tablesSql{
    QStringLiteral("SELECT * FROM donors ORDER BY rowid"),
    QStringLiteral("SELECT * FROM account_heads ORDER BY rowid"),
    QStringLiteral("SELECT * FROM head_natures ORDER BY rowid"),
    QStringLiteral("SELECT * FROM receipts ORDER BY rowid"),
};

QString rowidsOf(AppDatabase& copy, const QStringList& voucherIds)
{
    QList<qint64> rowids;
    rowids.reserve(voucherIds.size());
    copy.rawSelect(QStringLiteral("SELECT t.rowid FROM json_each(?) j JOIN transactions t ON t.id = j.value"), {jsonArray(voucherIds)},
                   [&](const SqliteStatement& row) { rowids << row.integer(0); });
    std::sort(rowids.begin(), rowids.end());
    return jsonArray(rowids);
}

} // namespace

ReceiptSources ReceiptSources::read(AppDatabase& copy, const QStringList& voucherIds)
{
    ReceiptSources sources;
    sources.m_rowids = rowidsOf(copy, voucherIds);
    sources.m_vouchers = RowImage::of(copy, vouchersSql, {sources.m_rowids});
    for (const QString& sql : tablesSql)
        sources.m_tables << RowImage::of(copy, sql);
    return sources;
}

bool ReceiptSources::stillIn(AppDatabase& books) const
{
    if (!m_vouchers.matches(books, vouchersSql, {m_rowids}))
        return false;
    for (qsizetype i = 0; i < tablesSql.size(); ++i)
        if (!m_tables[i].matches(books, tablesSql[i]))
            return false;
    return true;
}

} // namespace report
