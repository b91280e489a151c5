#pragma once

#include "ui/framework/row_changes.h"

#include <numeric>
#include <QList>
#include <utility>

// A list model over loaded records that shows a chosen subset of them, in a
// chosen order (the filtered rows). New records or a new filter change the
// shown rows one by one, matched by keyOf() (a save, an edit or a delete
// changes one row; the view keeps its place). Subclasses give the roles.
template <typename T>
class RecordListModel : public RowChangingModel {
public:
    using RowChangingModel::RowChangingModel;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_shown.size()); }

    // New records and the rows of them to show (indexes into `records`, in display order).
    void replace(QList<T> records, const QList<qsizetype>& rows)
    {
        const QList<T> previous = swapRecords(std::move(records));
        show(rows);
    }
    void replaceAll(QList<T> records)
    {
        const qsizetype count = records.size();
        replace(std::move(records), allRows(count));
    }

    // Another choice of the current records.
    void show(const QList<qsizetype>& rows)
    {
        QList<const T*> target;
        target.reserve(rows.size());
        for (qsizetype i : rows)
            target << &m_records.at(i);
        changeRows(
            m_shown, std::move(target), [this](const T* r) { return keyOf(*r); },
            [](const T* a, const T* b) { return a == b || *a == *b; }, positionalRoles());
    }

    const QList<T>& records() const { return m_records; }
    qsizetype shownCount() const { return m_shown.size(); }
    // The record shown at `row`, or nullptr when there is none.
    const T* shownAt(int row) const { return row >= 0 && row < m_shown.size() ? m_shown.at(row) : nullptr; }

    static QList<qsizetype> allRows(qsizetype count)
    {
        QList<qsizetype> rows(count);
        std::iota(rows.begin(), rows.end(), qsizetype(0));
        return rows;
    }

protected:
    // Puts in new records and hands back the old ones, which the shown rows
    // still point into: keep them until show() has been called.
    [[nodiscard]] QList<T> swapRecords(QList<T> records) { return std::exchange(m_records, std::move(records)); }
    // What names a record across reloads (its id).
    virtual QString keyOf(const T& record) const = 0;
    // Roles that depend on a row's place rather than on its record.
    virtual QList<int> positionalRoles() const { return {}; }

private:
    QList<T> m_records;
    QList<const T*> m_shown;
};
