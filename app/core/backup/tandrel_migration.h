#pragma once

#include "backup/import_result.h"

#include <QString>

class AppDatabase;
class Workbook;

// Brings a workbook of the predecessor program (or a backup of ours) into
// the books without deleting anything: rows that already exist are skipped,
// vouchers may name their head by name and their donor by code, and heads
// created by the run that received vouchers with a donor become "Personal".
// One transaction with a savepoint per row, as for the backup imports.
namespace TandrelMigration {

ImportResult run(AppDatabase& db, const QString& workbookPath);
ImportResult run(AppDatabase& db, Workbook& workbook);

} // namespace TandrelMigration
