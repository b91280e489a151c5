/*
 * Keeps a select's rows as one run of bytes and later checks a second run of the select against it
 * row by row, holding one new row at a time.
 */
#include "database/row_image.h"

#include "database/app_database.h"

RowImage RowImage::of(AppDatabase& d, const QString& sql, const QVariantList& args)
{
    RowImage image;
    d.rawSelect(sql, args, [&](const SqliteStatement& row) { row.appendRow(image.m_bytes); });
    return image;
}

bool RowImage::matches(AppDatabase& d, const QString& sql, const QVariantList& args) const
{
    SqliteStatement select(d.connection(), sql);
    select.bindAll(args);
    QByteArray row;
    qsizetype at = 0;
    while (select.step()) {
        row.clear(); // keeps its capacity: no allocation per row
        select.appendRow(row);
        // The size test comes first because sliced() must stay within the image; a surplus row
        // ends here.
        if (m_bytes.size() - at < row.size() || QByteArrayView(m_bytes).sliced(at, row.size()) != row)
            return false;
        at += row.size();
    }
    // False when the select ended with rows of the image left over.
    return at == m_bytes.size();
}
