#pragma once

#include "backup/backup_tables.h"

#include <QString>

// Writes the backup workbook with libxlsxwriter: the five sheets in order,
// a styled header row and one row per record. Throws std::runtime_error
// with libxlsxwriter's reason when the file cannot be built.
namespace BackupWorkbookWriter {

void write(const BackupTables& tables, const QString& filePath);

} // namespace BackupWorkbookWriter
