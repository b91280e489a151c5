#pragma once

#include "backup/import_result.h"
#include "settings/global_settings.h"

#include <QString>

class AppDatabase;
class Workbook;

// Brings a workbook of the predecessor program (or a backup of ours) into
// the books without deleting anything: rows that already exist are skipped,
// vouchers may name their head by name and their donor by code, and heads
// created by the run that received vouchers with a donor become "Personal".
// One transaction with a savepoint per row, as for the backup imports.
// Amounts and dates written as text are read in the forms of `settings`.
namespace TandrelMigration {

ImportResult run(AppDatabase& db, const QString& workbookPath, const GlobalSettings& settings = {});
ImportResult run(AppDatabase& db, Workbook& workbook, const GlobalSettings& settings = {});

} // namespace TandrelMigration
