#pragma once

#include "books/home_rows.h"

#include <QList>

// A row of a HomeRows store, as the list models' row changes move it about:
// while a reload's changes are signalled, the views see rows of the old and
// of the new store side by side.
struct HomeRowRef {
    const HomeRows* rows = nullptr;
    size_t row = 0;

    quint64 key() const { return rows->key(row); }
    bool showsTheSame(const HomeRowRef& other) const { return rows->content(row) == other.rows->content(other.row); }
};

// All rows of `rows`, in order.
inline QList<HomeRowRef> homeRowRefs(const HomeRows& rows)
{
    QList<HomeRowRef> refs;
    refs.reserve(qsizetype(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i)
        refs.append(HomeRowRef{&rows, i});
    return refs;
}
