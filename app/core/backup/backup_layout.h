#pragma once

#include "database/schema.h"

#include <optional>
#include <QList>
#include <QStringList>

class WorkbookRow;

// The backup workbook: seven sheets in this order, one per table, whose
// columns are the table's columns in schema order, by position; row 1 names
// them. Backups written before receipts were logged have no Receipts sheet,
// those written before heads had natures no HeadNatures sheet.
namespace BackupLayout {

inline const QString accountHeads = QStringLiteral("AccountHeads");
inline const QString regions = QStringLiteral("Regions");
inline const QString relationships = QStringLiteral("Relationships");
inline const QString donors = QStringLiteral("Donors");
inline const QString transactions = QStringLiteral("Transactions");
inline const QString receipts = QStringLiteral("Receipts");
inline const QString headNatures = QStringLiteral("HeadNatures");

struct Sheet {
    QString name;
    const schema::Table& table;
    QString records; // what its rows are, in words: "vouchers"
    QStringList header() const { return table.columnNames(); }
};

const QList<Sheet>& sheets(); // in workbook order
const Sheet& sheet(const QString& name);
inline QStringList sheetOrder() { return {accountHeads, regions, relationships, donors, transactions, receipts, headNatures}; }
// A sheet a backup may lack: it is then read as having no rows (a head
// without a nature row has its default nature).
inline bool isOptional(const QString& sheet) { return sheet == receipts || sheet == headNatures; }

QString columnLetter(int column); // 0 = A

// A refusal of the whole workbook found part-way through a sheet: the run
// is undone and the message shown. Apart from the row errors (which are
// std::exceptions), so no row's handler can take it for one.
struct BackupRefusal {
    QString message;
};

// Tells the rows that repeat a sheet's header: our column names, or the
// names of the sheet's own first row. A header in any row but the first
// means rows were added above it, or sheets were pasted together.
class RepeatedHeader {
public:
    RepeatedHeader(const Sheet& sheet, const WorkbookRow* ownHeader);
    bool matches(const WorkbookRow& row) const;
    // "The sheet X has a header in row N; …: {nothingDone}."
    static QString refusal(const Sheet& sheet, const WorkbookRow& row, const QString& nothingDone);

private:
    QList<QStringList> m_names; // folded
};

// Why the first rows of a sheet cannot start with its header, or nothing.
// `firstRows` are the rows the sheet holds first (a few suffice), `columnsRead`
// how many of the layout's columns the run reads: the header must name at
// least as many, by position. The texts need not match (older and hand-made
// backups name columns their own way), but a known column name at another
// position, data where names belong (the header row was deleted) or a
// header in a later row would make every row be read wrong.
// `nothingDone` ends the message: "nothing was restored".
std::optional<QString> headerProblem(const Sheet& sheet, const QList<WorkbookRow>& firstRows, int columnsRead,
                                     const QString& nothingDone);
inline constexpr int headerRowsRead = 8; // how many first rows headerProblem looks at

} // namespace BackupLayout
