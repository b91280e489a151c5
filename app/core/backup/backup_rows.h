#pragma once

#include "backup/backup_layout.h"
#include "database/value_rows.h"

#include <optional>
#include <QList>
#include <QString>

class WorkbookRow;

// How the data rows of a backup sheet become rows of its table. Each
// column is read by its type in the schema: text trimmed (null when empty
// and the column allows it), whole numbers and real numbers by value; then
// the sheet's own rules apply. The rows are made ready apart from writing
// them, so that a thread can make them while another writes.
class BackupRows {
public:
    // The rows of a batch in sheet order: each to be written with the
    // values of its row in `values`, or refused with a reason.
    struct Batch {
        struct Row {
            int index = 0;         // in the sheet, 0 for its first row
            qsizetype values = -1; // the row in `values`
            std::optional<QString> error;
        };
        ValueRows values;
        QList<Row> rows;
        bool isEmpty() const { return rows.isEmpty(); }
    };

    explicit BackupRows(const QString& sheet);

    Batch makeBatch() const;
    // Adds a data row, unless it lacks a key value and is passed over (the
    // header row is never data); true when the batch is full.
    bool add(const WorkbookRow& row, Batch& batch) const;

    // The statement that writes a row, and a key to keep it prepared under.
    QString writeSql() const;
    quint64 statementKey() const;

private:
    enum class Kind { Text, OptionalText, Whole, OptionalWhole, Real };
    void addValues(const WorkbookRow& row, ValueRows& values) const; // throws for a cell that cannot be read
    bool hasKeys(const ValueRows& values) const;

    const BackupLayout::Sheet& m_sheet;
    QList<Kind> m_kinds;
    QStringList m_names;
    QList<int> m_keys; // columns that must hold a value (a whole number other than 0), or the row is passed over
    void (*m_adjust)(const WorkbookRow& row, ValueRows& values) = nullptr;
    QString (*m_writeSql)() = nullptr; // instead of replacing the row with the same id
};
