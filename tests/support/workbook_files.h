#pragma once

#include <functional>
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <string>
#include <variant>

// Workbooks for tests, written by other means than the program's exporter.
namespace WorkbookFiles {

using ZipEntries = QList<QPair<QString, QByteArray>>;

// A zip file with exactly these entries (name, bytes), deflated or stored.
enum class Packing { Deflated, Stored };
void writeZip(const QString& path, const ZipEntries& entries, Packing packing = Packing::Deflated);
ZipEntries readZip(const QString& path); // every entry, inflated, in file order

// Where an entry's headers sit in the bytes of a zip file (no data
// descriptors, no zip64), for making damaged copies.
struct ZipHeaders {
    qsizetype local = -1;   // the local header's signature
    qsizetype central = -1; // the central directory entry's signature
    qsizetype data = -1;    // the first byte of the packed data
    quint32 packedSize = 0;
};
ZipHeaders findHeaders(const QByteArray& zip, const QString& entry);
void putU32(QByteArray& bytes, qsizetype at, quint32 value);

// The smallest .xlsx around hand-written sheet XML: one sheet per
// (name, <sheetData> contents). Shared strings and styles are optional.
struct RawSheet {
    QString name;
    QByteArray sheetData; // what goes between <sheetData> and </sheetData>
};
void writeRawXlsx(const QString& path, const QList<RawSheet>& sheets, const QByteArray& sharedStrings = {},
                  const QByteArray& styles = {}, bool date1904 = false);

// The same with each part's XML written piece by piece, for workbooks too
// large to hold: `sheetData` writes a sheet's <sheetData> contents,
// `sharedStrings` (when given) the whole of xl/sharedStrings.xml.
using PieceWriter = std::function<void(QByteArrayView)>;
struct StreamedSheet {
    QString name;
    std::function<void(const PieceWriter&)> sheetData;
};
void writeStreamedXlsx(const QString& path, const QList<StreamedSheet>& sheets,
                       const std::function<void(const PieceWriter&)>& sharedStrings = {}, const QByteArray& styles = {},
                       bool date1904 = false);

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

// A cell as a test's output shows it: text "x", number 5, date 2024-04-01, empty.
std::string describe(const Cell& cell);
std::string describe(const QList<Cell>& row);

// Shorthands for cells in tables of cases.
inline Cell text(const char* s) { return QString::fromUtf8(s); }
inline Cell num(double v) { return v; }
inline Cell date(QDate d) { return DateCell{d.startOfDay(Qt::UTC), false}; }
inline Cell dateTime(QDateTime dt) { return DateCell{dt, true}; }
inline Cell none() { return std::monostate{}; }

} // namespace WorkbookFiles

namespace WorkbookFiles {

// An .xlsx whose one sheet part is `inflatedBytes` of zeros deflated about
// a thousand to one; its headers claim `claimedBytes` (the true size when 0).
// Written in well under a second whatever the size.
void writeZeroBomb(const QString& path, qint64 inflatedBytes, qint64 claimedBytes = 0);

} // namespace WorkbookFiles
