#pragma once

#include "backup/backup_layout.h"
#include "database/value_rows.h"
#include "settings/global_settings.h"

#include <optional>
#include <QList>
#include <QString>

class AppDatabase;
class WorkbookRow;

// How the data rows of a backup sheet become rows of its table. Each
// column is read by its type in the schema: text trimmed (null when empty
// and the column allows it), whole numbers by value, amounts and dates as
// the settings write them; then the sheet's own rules apply. The rows are
// made ready apart from writing them, so that a thread can make them while
// another writes.
class BackupRows {
public:
    // The rows of a batch in sheet order: each to be written with the
    // values of its row in `values`, or refused with a reason (its values
    // then hold a null for each cell that could not be read).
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

    struct Rules; // each sheet's keys and own adjustments

    // `header` is the sheet's first row; `nothingDone` ends a refusal ("nothing was restored").
    BackupRows(const QString& sheet, const GlobalSettings& settings, const WorkbookRow* header, QString nothingDone);

    Batch makeBatch() const;
    // Adds a data row, unless it lacks a key value and is passed over (the
    // header row is never data); true when the batch is full. Throws
    // BackupRefusal for a row that repeats the header.
    bool add(const WorkbookRow& row, Batch& batch) const;

    // The statement that writes a row, and a key to keep it prepared under.
    QString writeSql() const;
    quint64 statementKey() const;

    // Why the database refused row `row` of `values` in words, when another
    // record holds its code ("donor code 7 already belongs to Anna Joseph");
    // nothing when that is not why.
    std::optional<QString> codeTaken(AppDatabase& db, const ValueRows& values, qsizetype row) const;

private:
    enum class Kind { Text, OptionalText, Whole, OptionalWhole, Amount };
    // Reads every column; a cell that cannot be read gives a null, its bit in
    // `failed` and, for the first such cell, the error.
    std::optional<QString> addValues(const WorkbookRow& row, ValueRows& values, quint32& failed) const;
    bool hasKeys(const ValueRows& values, quint32 failed) const;

    const BackupLayout::Sheet& m_sheet;
    GlobalSettings m_settings;
    BackupLayout::RepeatedHeader m_repeatedHeader;
    QString m_nothingDone;
    QList<Kind> m_kinds;
    QStringList m_names;
    const Rules& m_rules;
};
