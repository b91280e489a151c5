#pragma once

#include <QAbstractListModel>
#include <QList>
#include <numeric>

// A list model over loaded records that shows a chosen subset of them, in a
// chosen order (the filtered rows). Subclasses give the roles.
template <typename T>
class RecordListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_shown.size()); }

    // Replaces the records; nothing is shown until show() is called.
    void setRecords(QList<T> records)
    {
        beginResetModel();
        m_records = std::move(records);
        m_shown.clear();
        endResetModel();
    }

    // `rows` are indexes into records(), in display order.
    void show(QList<qsizetype> rows)
    {
        beginResetModel();
        m_shown = std::move(rows);
        endResetModel();
    }

    void showAll()
    {
        QList<qsizetype> rows(m_records.size());
        std::iota(rows.begin(), rows.end(), qsizetype(0));
        show(std::move(rows));
    }

    const QList<T>& records() const { return m_records; }
    qsizetype shownCount() const { return m_shown.size(); }
    // The record shown at `row`, or nullptr when there is none.
    const T* shownAt(int row) const { return row >= 0 && row < m_shown.size() ? &m_records.at(m_shown.at(row)) : nullptr; }

private:
    QList<T> m_records;
    QList<qsizetype> m_shown;
};
