#pragma once

#include "xlsx/shared_strings.h"
#include "xlsx/workbook_cell.h"
#include "xlsx/workbook_styles.h"
#include "xlsx/xml_part.h"

#include <QStringList>

// Reads one worksheet part row by row.
class SheetStream {
public:
    static constexpr int maxRows = 1048576;
    static constexpr int maxColumns = 16384;
    // No more text in one row than in one cell: a row is held whole, and
    // copies of it wait between the stages of a reader.
    static constexpr qsizetype maxRowTextLength = XmlPart::maxTextLength;

    SheetStream(ZipArchive& zip, const QString& part, const SharedStrings& sharedStrings, const WorkbookStyles& styles,
                bool system1904);

    // Fills `row` with the next row element; false after the last one.
    bool nextRow(WorkbookRow& row);

    // The text of a string item (<si> or <is>): plain or rich-text runs,
    // without phonetic hints. Reads up to the item's end tag.
    static QString readStringItem(XmlPart& xml, QByteArrayView itemName);
    // The spreadsheet escape _xHHHH_ (how control characters are written) undone.
    static QString unescapeText(const QString& text);

    // Column index (0 = A) of a reference like "AB12"; -1 when it has no letters.
    static int columnOf(QByteArrayView reference);

private:
    WorkbookCell readCell(int column); // the column only names the cell in errors
    [[noreturn]] void outOfRange(const QString& reference);

    XmlPart m_xml;
    QString m_part;
    const SharedStrings& m_sharedStrings;
    const WorkbookStyles& m_styles;
    bool m_1904;
    int m_lastRow = -1;
};
