#pragma once

#include "backup/import_result.h"

#include <functional>
#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>

class AppDatabase;
struct GlobalSettings;

// What a merge, restore, overwrite or migration does to the books, found
// by running it for real inside a transaction, which the caller then
// commits or rolls back: the figures are exactly what the run does, with
// no second copy of its rules.
struct ChangePreview {
    Q_DECLARE_TR_FUNCTIONS(ChangePreview)

public:
    struct TableChange {
        QString title; // "Transactions", untranslated
        int inFile = -1;     // data rows of its sheet; -1 when the file has no such sheet
        qint64 inBooks = 0;  // rows in the books now
        qint64 added = 0;    // rows the books would gain
        qint64 replaced = 0; // rows of the books written again from the file
        qint64 removed = 0;  // rows the books would lose
    };
    struct Totals {
        double income = 0;
        double expense = 0;
        double balance() const { return income - expense; }
    };

    QList<TableChange> tables; // the backup's tables in sheet order, then family members
    Totals now;                // the accounting period in the books now
    Totals after;              // and after the run
    ImportResult result;       // what the run would report

    enum class Kind { Merge, Restore, Overwrite, Migration };
    // The preview in sentences for the confirmation, one a line: per table
    // what the run does to it (tables it leaves alone are not named), then
    // the accounting period's totals now and after.
    QString describe(Kind kind, const GlobalSettings& settings) const;

    using Operation = std::function<ImportResult(AppDatabase&)>;
    // On the database's worker, inside the caller's write transaction.
    // `operation` is the run itself (its own transaction becomes a savepoint
    // of the caller's); its changes stay for the caller to commit or roll
    // back, and nothing else of the measuring does. Throws what the run
    // throws (a file that cannot be read).
    // `kind` says which tables the run empties first (BackupImport::tablesEmptied).
    static ChangePreview measure(AppDatabase& db, const QString& workbookPath, Kind kind, const Operation& operation,
                                 QDate periodStart, QDate periodEnd);
    // The same in a transaction of its own that is rolled back: nothing changes.
    static ChangePreview compute(AppDatabase& db, const QString& workbookPath, Kind kind, const Operation& operation,
                                 QDate periodStart, QDate periodEnd);
};
