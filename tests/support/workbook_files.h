#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <variant>

// Workbooks for tests, written by other means than the program's exporter.
namespace WorkbookFiles {

// A zip file with exactly these entries (name, bytes), deflated.
void writeZip(const QString& path, const QList<QPair<QString, QByteArray>>& entries);

// The smallest .xlsx around hand-written sheet XML: one sheet per
// (name, <sheetData> contents). Shared strings and styles are optional.
struct RawSheet {
    QString name;
    QByteArray sheetData; // what goes between <sheetData> and </sheetData>
};
void writeRawXlsx(const QString& path, const QList<RawSheet>& sheets, const QByteArray& sharedStrings = {},
                  const QByteArray& styles = {}, bool date1904 = false);

// Workbooks with typed cells, written with libxlsxwriter.
struct DateCell {
    QDateTime value;
    bool withTime = false; // a date-time format, else a date-only format
};
using Cell = std::variant<std::monostate, QString, double, DateCell>;
using Rows = QList<QList<Cell>>;
struct Sheet {
    QString name;
    Rows rows; // the first row is the header
};
void writeCells(const QString& path, const QList<Sheet>& sheets);

// Shorthands for cells in tables of cases.
inline Cell text(const char* s) { return QString::fromUtf8(s); }
inline Cell num(double v) { return v; }
inline Cell date(QDate d) { return DateCell{d.startOfDay(Qt::UTC), false}; }
inline Cell dateTime(QDateTime dt) { return DateCell{dt, true}; }
inline Cell none() { return std::monostate{}; }

} // namespace WorkbookFiles
