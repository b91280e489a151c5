#pragma once

#include "backup/import_result.h"
#include "settings/global_settings.h"

#include <QList>
#include <QString>

class AppDatabase;
class Workbook;

// Reading a backup workbook back into the books: merge, full restore or
// replacing the accounts. The whole run is one transaction with a savepoint
// per row: a failing row is reported and undone alone, and a run that fails
// or is killed leaves the database exactly as it was (for a restore, the
// erase is undone too).
namespace BackupImport {

enum class Mode { Merge, Restore, Overwrite };

// Throws WorkbookError for a file that cannot be read or is damaged,
// DatabaseError when the database fails outside a row; nothing is changed then.
// Amounts and dates written as text are read in the forms of `settings`.
ImportResult run(AppDatabase& db, const QString& workbookPath, Mode mode, const GlobalSettings& settings = {});
ImportResult run(AppDatabase& db, Workbook& workbook, Mode mode, const GlobalSettings& settings = {});

// The sheets a mode needs, in the order they are listed when missing.
QStringList requiredSheets(Mode mode);

// The tables a run of `mode` empties before it writes, in that order: a
// restore all of them, an overwrite the vouchers, the heads and their
// natures. Every row they hold after the run was written by it.
const QList<const char*>& tablesEmptied(Mode mode);

// Deletes every row of the six tables in one transaction (a savepoint when
// one is open): all or nothing.
void resetAllTables(AppDatabase& db);

} // namespace BackupImport
