#pragma once

#include <QString>

class AppDatabase;

// Writes the backup workbook with libxlsxwriter: the seven sheets in
// order, a styled header row and one row per record, each row going from
// SQLite to the file as it is read, so memory stays flat however large the
// books. All sheets are read in one read transaction, one moment of the
// books. Throws std::runtime_error with libxlsxwriter's reason when the
// file cannot be built, and what SQLite says when the books cannot be read.
namespace BackupWorkbookWriter {

void write(AppDatabase& db, const QString& filePath);

} // namespace BackupWorkbookWriter
