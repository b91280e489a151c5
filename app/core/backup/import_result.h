#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What a merge, restore, overwrite or migration did.
struct ImportResult {
    Q_DECLARE_TR_FUNCTIONS(ImportResult)

public:
    int imported = 0;          // rows written (inserted or replaced)
    int skipped = 0;           // rows left out as already present (migration only)
    QStringList errors;        // one per failed row, or the one message that stopped the run
    QStringList markedPersonal; // heads the migration marked "Personal"
    bool refused = false;       // stopped before writing anything; `errors` holds why

    static ImportResult refusal(const QString& why);

    bool hasErrors() const { return !errors.isEmpty(); }
    // "57 records imported" ("1 record imported"), ", 3 skipped", ", 2 errors", "\nMarked as Personal: A, B",
    // in the interface's language (the command line's stays English).
    QString summary() const;
};
