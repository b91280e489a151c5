#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantList>

class AppDatabase;

// The rows a select gives, as bytes (SqliteStatement::appendRow), to tell
// later whether a database still gives them: taken from a private copy of
// the books, say, and held against the books themselves.
class RowImage {
public:
    static RowImage of(AppDatabase& d, const QString& sql, const QVariantList& args = {});
    // Whether `sql` gives in `d` exactly the rows this image was taken of,
    // in the same order; stops reading at the first difference.
    bool matches(AppDatabase& d, const QString& sql, const QVariantList& args = {}) const;

private:
    QByteArray m_bytes;
};
