#pragma once

#include <QString>
#include <QVariantList>

// A filter and order written by our code with `?` placeholders; the
// data always travels in `args`, bound by SQLite.
struct Query {
    QString where;   // without the WHERE keyword; empty for all rows
    QVariantList args;
    QString orderBy; // without ORDER BY; empty for stored order
    int limit = -1;

    QString clauses() const;
};
