#pragma once

#include "database/schema.h"

#include <optional>
#include <QList>
#include <QStringList>

class WorkbookRow;

// The backup workbook: six sheets in this order, one per table, whose
// columns are the table's columns in schema order, by position; row 1 names
// them. Backups written before receipts were logged have no Receipts sheet.
namespace BackupLayout {

inline const QString accountHeads = QStringLiteral("AccountHeads");
inline const QString regions = QStringLiteral("Regions");
inline const QString relationships = QStringLiteral("Relationships");
inline const QString donors = QStringLiteral("Donors");
inline const QString transactions = QStringLiteral("Transactions");
inline const QString receipts = QStringLiteral("Receipts");

struct Sheet {
    QString name;
    const schema::Table& table;
    QStringList header() const { return table.columnNames(); }
};

const QList<Sheet>& sheets(); // in workbook order
const Sheet& sheet(const QString& name);
inline QStringList sheetOrder() { return {accountHeads, regions, relationships, donors, transactions, receipts}; }
// A sheet a backup may lack: it is then read as having no rows.
inline bool isOptional(const QString& sheet) { return sheet == receipts; }

QString columnLetter(int column); // 0 = A

// Why a header row cannot belong to this sheet's layout, or nothing. The
// texts need not match (older and hand-made backups name columns their own
// way), but a known column name at another position, or data where names
// belong (the header row was deleted), would make every row be read wrong.
std::optional<QString> headerProblem(const Sheet& sheet, const WorkbookRow& header);

} // namespace BackupLayout
