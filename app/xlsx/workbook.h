#pragma once

#include "xlsx/shared_strings.h"
#include "xlsx/workbook_cell.h"
#include "xlsx/workbook_styles.h"
#include "xlsx/zip_archive.h"

#include <functional>
#include <optional>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// A .xlsx workbook opened for reading. Opening reads the workbook part, its
// relationships, the shared strings and the styles; sheets are streamed row
// by row when asked for, so a sheet of any length costs the memory of one row.
// Every failure is a WorkbookError with a text for the user.
class Workbook {
public:
    // The shared strings are held whole while the workbook is open: no more than this (UTF-8).
    static constexpr qint64 maxSharedStringBytes = 128ll * 1024 * 1024;

    explicit Workbook(const QString& path, ZipLimits limits = {});

    QStringList sheetNames() const; // in workbook order
    bool hasSheet(const QString& name) const { return m_sheetParts.contains(name); }
    // The name of the sheet called `name` exactly or, failing that, in other
    // letter case (spreadsheets hold no two names that differ only so).
    std::optional<QString> findSheet(const QString& name) const;
    bool uses1904Dates() const { return m_1904; }

    // Calls `onRow` for each row the sheet holds, in file order; rows the
    // file leaves out are not reported. A missing sheet has no rows.
    void forEachRow(const QString& sheet, const std::function<void(const WorkbookRow&)>& onRow);
    // The same, with the sheet read and parsed on a thread of its own a few
    // thousand rows ahead of `onRow`, which runs on the calling thread: for
    // long sheets whose rows cost as much to use as to read. A failure of
    // the reading is thrown after the rows read before it; one of `onRow`
    // stops the reading.
    void forEachRowAhead(const QString& sheet, const std::function<void(const WorkbookRow&)>& onRow);
    QList<WorkbookRow> rows(const QString& sheet); // the whole sheet, for small sheets
    QList<WorkbookRow> firstRows(const QString& sheet, int count); // the first `count` rows the sheet holds

private:
    void readWorkbookPart(const QString& workbookPart);
    QHash<QString, QString> readRelationships(const QString& part, QHash<QString, QString>* typeByTarget = nullptr);
    void readSharedStrings(const QString& entry);
    qint64 sheetBytes(); // what the sheets unpack to, all together

    ZipArchive m_zip;
    QList<QPair<QString, QString>> m_sheets; // name, part
    QHash<QString, QString> m_sheetParts;
    SharedStrings m_sharedStrings;
    WorkbookStyles m_styles;
    bool m_1904 = false;
};
