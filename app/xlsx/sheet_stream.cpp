/*
 * Turns the XML of one worksheet into rows, handed out one at a time by nextRow. For each row it
 * settles the position, then has readCell convert every cell by its type, the shared strings and
 * the cell's style. All methods advance the same forward-only reader, so each must stop at the end
 * tag of its own element or the caller loses its place. The limits on rows, columns, cells and
 * text are checked during reading, and a breach ends it through refuse, which does not return.
 */
#include "xlsx/sheet_stream.h"

#include "xlsx/excel_date.h"
#include "xlsx/workbook_error.h"

#include <optional>
#include <QCoreApplication>

// The shared strings and styles are kept by reference and must outlive the stream.
SheetStream::SheetStream(ZipArchive& zip, const QString& part, const SharedStrings& sharedStrings,
                         const WorkbookStyles& styles, bool system1904)
    : m_xml(zip, part), m_part(part), m_sharedStrings(sharedStrings), m_styles(styles), m_1904(system1904)
{
}

int SheetStream::columnOf(QByteArrayView reference)
{
    // Letters are digits in base 26 with A as 1: "AB12" gives 1, then 1 * 26 + 2 = 28, and less
    // one the index 27. The row number after the letters is not looked at.
    qint64 column = 0;
    qsizetype i = 0;
    for (; i < reference.size(); ++i) {
        char c = reference[i];
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        if (c < 'A' || c > 'Z')
            break;
        column = column * 26 + (c - 'A' + 1);
        // Leaving here also keeps a long run of letters from overflowing. "XFD" comes to exactly
        // 16384 and passes, as index 16383.
        if (column > maxColumns)
            return maxColumns; // past the last column; the caller refuses it
    }
    return i == 0 ? -1 : int(column - 1);
}

void SheetStream::outOfRange(const QString& reference)
{
    m_xml.refuse(QCoreApplication::translate("SheetStream",
        "The file is not a valid .xlsx workbook: %1 has a cell or row reference \"%2\" "
        "outside the sheet's limits.")
                     .arg(m_part, reference));
}

namespace {

int hexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// Whether "_x" occurs; most cell texts are short, and searched inline.
bool hasEscape(QStringView text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i] == u'_' && text[i + 1] == u'x')
            return true;
    return false;
}

// The value of a number written as plain decimal digits with at most 15
// of them, as most are: such a number and the power of ten it is divided by
// are exact doubles, so one division rounds as a full decimal parse does.
// Nothing for any other form, which is left to the full parse.
std::optional<double> plainDecimal(QStringView text)
{
    // A digit must come before the point, so at most 14 of the 15 can follow it and the index
    // stays inside the table.
    constexpr double powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == u'-';
    if (negative)
        ++i;
    qint64 digits = 0;
    int count = 0, decimals = -1;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // A second point, or one with no digit before it, falls through to the next test and is
        // turned down there.
        if (c == u'.' && decimals < 0 && count > 0) {
            decimals = 0;
            continue;
        }
        if (c < u'0' || c > u'9' || ++count > 15)
            return std::nullopt;
        // The point is left out of the sum: "-12.50" gathers 1250 with two decimals, and 1250 /
        // 100 negated gives -12.5.
        digits = digits * 10 + (c - u'0');
        if (decimals >= 0)
            ++decimals;
    }
    // A lone "-" or a number ending in its point, such as "12.", is left to the full parse.
    if (count == 0 || decimals == 0)
        return std::nullopt;
    const double value = decimals > 0 ? double(digits) / powers[decimals] : double(digits);
    return negative ? -value : value;
}

} // namespace

QString SheetStream::unescapeText(const QString& text)
{
    // Most texts hold no escape and are returned as they are, without building a new string.
    if (!hasEscape(text))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // An escape is seven characters long, so the last one must lie inside the text. "_x000D_"
        // becomes the carriage return, code 13.
        if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_') {
            int code = 0;
            bool hex = true;
            for (int k = 2; k < 6 && hex; ++k) {
                const int d = hexDigit(text[i + k].unicode());
                hex = d >= 0;
                code = code * 16 + d;
            }
            if (hex) {
                out += QChar(char16_t(code));
                // The closing underscore is consumed too and cannot open another escape:
                // "_x005F_x000D_" gives "_" for the first seven characters and then the plain
                // "x000D_", so the text reads "_x000D_".
                i += 6;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

QString SheetStream::readStringItem(XmlPart& xml, QByteArrayView itemName)
{
    QString text;
    while (xml.next()) {
        if (xml.isStart("t")) {
            // Rich text is split into runs with a <t> each; they are joined in order, whatever
            // element they sit in.
            text += unescapeText(xml.readText());
            // Checked on the sum, since many runs of modest length can add up to a huge string.
            if (text.size() > XmlPart::maxTextLength)
                xml.refuse(QCoreApplication::translate("SheetStream",
                    "The file is not a valid .xlsx workbook: a string of more than %1 million "
                    "characters.")
                               .arg(XmlPart::maxTextLength / (1024 * 1024)));
        } else if (xml.isStart("rPh")) {
            // Phonetic hints hold <t> elements of their own, which would otherwise be mixed into
            // the text.
            xml.skipElement();
        } else if (xml.isEnd(itemName)) {
            break;
        }
    }
    return text;
}

bool SheetStream::nextRow(WorkbookRow& row)
{
    while (m_xml.next()) {
        if (m_xml.isEnd("sheetData")) {
            m_xml.readToEnd(); // the checksum is only known at the entry's end
            return false;
        }
        if (!m_xml.isStart("row"))
            continue;
        const QByteArrayView r = m_xml.rawAttribute("r");
        // A row without a number follows the one before it; m_lastRow starts at -1, so the first
        // gets index 0.
        int index = m_lastRow + 1;
        if (!r.isEmpty()) {
            bool ok = false;
            const qint64 n = r.toLongLong(&ok);
            // The range is checked on the 64-bit value, before it is narrowed to int.
            if (!ok || n < 1 || n > maxRows)
                outOfRange(QString::fromUtf8(r.toByteArray()));
            index = int(n - 1);
        }
        // Catches an unnumbered row that follows the last possible one.
        if (index >= maxRows)
            outOfRange(QString::number(index + 1));
        m_lastRow = index;
        // The caller passes the same row object again and again, so the previous cells must go
        // first.
        row.clear();
        row.index = index;
        int nextColumn = 0;
        int cells = 0;
        while (m_xml.next()) {
            if (m_xml.isEnd("row"))
                break;
            if (!m_xml.isStart("c"))
                continue;
            // Cells are counted apart from their columns, because repeated references to one
            // column would pass the column check without end.
            if (++cells > maxColumns)
                m_xml.refuse(QCoreApplication::translate("SheetStream",
                    "The file is not a valid .xlsx workbook: %1 has a row with more than "
                    "%2 cells.")
                                 .arg(m_part)
                                 .arg(maxColumns));
            // The reference is read now: attribute views last only until the next token.
            const QByteArrayView reference = m_xml.rawAttribute("r");
            // A cell without a reference stands right of the one before it, or in column 0 at the
            // start of a row.
            int column = nextColumn;
            if (!reference.isEmpty()) {
                column = columnOf(reference);
                if (column < 0 || column >= maxColumns)
                    outOfRange(QString::fromUtf8(reference.toByteArray()));
            }
            if (column >= maxColumns)
                outOfRange(QString::number(column));
            WorkbookCell cell = readCell(column);
            nextColumn = column + 1;
            row.append(column, std::move(cell));
            // Checked after each cell, so a row goes past the limit by no more than one cell's
            // text before it is refused.
            if (row.textLength() > maxRowTextLength)
                m_xml.refuse(QCoreApplication::translate("SheetStream",
                    "The file is not a valid .xlsx workbook: %1 has a row (row %2) with more than "
                    "%3 million characters of text.")
                                 .arg(m_part)
                                 .arg(index + 1)
                                 .arg(maxRowTextLength / (1024 * 1024)));
        }
        row.finish();
        return true;
    }
    m_xml.readToEnd();
    return false;
}

WorkbookCell SheetStream::readCell(int column)
{
    QString value;
    bool hasValue = false, inlineText = false;
    // The type is read now: attribute views last only until the next token.
    enum class Type { Number, Shared, Text, Boolean, Error, Date } type = Type::Number;
    const QByteArrayView t = m_xml.rawAttribute("t");
    if (t == "s")
        type = Type::Shared;
    else if (t == "inlineStr" || t == "str")
        type = Type::Text;
    else if (t == "b")
        type = Type::Boolean;
    else if (t == "e")
        type = Type::Error;
    else if (t == "d")
        type = Type::Date;
    // A missing style converts to 0, so such a cell is read with style 0.
    const int style = m_xml.rawAttribute("s").toInt();
    while (m_xml.next()) {
        if (m_xml.isEnd("c"))
            break;
        if (m_xml.isStart("v")) {
            value = m_xml.readText();
            // Kept apart from the text, because an empty <v> is still a value while a cell without
            // one is returned blank.
            hasValue = true;
        } else if (m_xml.isStart("is")) {
            value = readStringItem(m_xml, "is");
            hasValue = inlineText = true;
        } else if (m_xml.isStartElement()) {
            m_xml.skipElement(); // formulas and extensions
        }
    }

    WorkbookCell cell;
    if (!hasValue)
        return cell;
    if (type == Type::Shared) {
        bool ok = false;
        const int i = value.trimmed().toInt(&ok);
        // The index comes from the file and SharedStrings::at does not check it, so it must be
        // checked here.
        if (!ok || i < 0 || i >= m_sharedStrings.size())
            m_xml.refuse(QCoreApplication::translate("SheetStream",
                "The file is not a valid .xlsx workbook: %1 refers to a shared string "
                "that does not exist (%2).")
                             .arg(m_part, value.trimmed() + QStringLiteral(" in column %1").arg(column + 1)));
        cell.kind = WorkbookCell::Kind::Text;
        cell.text = m_sharedStrings.at(i);
    } else if (type == Type::Text || inlineText) {
        cell.kind = WorkbookCell::Kind::Text;
        cell.text = value;
    } else if (type == Type::Boolean) {
        cell.kind = WorkbookCell::Kind::Boolean;
        cell.number = (value.trimmed() == QLatin1String("1") || value.trimmed() == QLatin1String("true")) ? 1 : 0;
    } else if (type == Type::Error) {
        cell.kind = WorkbookCell::Kind::Error;
        cell.text = value;
    } else if (type == Type::Date) {
        const QDateTime dt = QDateTime::fromString(value.trimmed(), Qt::ISODateWithMs);
        if (dt.isValid()) {
            cell.kind = WorkbookCell::Kind::Date;
            cell.dateTime = dt;
            // Midnight counts as no time of day, even when it is written out as T00:00:00.
            cell.hasTimeOfDay = value.contains(u'T') && dt.time() != QTime(0, 0);
        } else {
            cell.kind = WorkbookCell::Kind::Text;
            cell.text = value;
        }
    } else {
        bool ok = true;
        // The quick parse takes the usual numbers; exponents, spaces and longer numbers go to the
        // full one.
        const std::optional<double> plain = plainDecimal(value);
        const double number = plain ? *plain : value.trimmed().toDouble(&ok);
        if (!ok) { // a number cell that holds no number: keep what it says
            cell.kind = value.isEmpty() ? WorkbookCell::Kind::Empty : WorkbookCell::Kind::Text;
            cell.text = value;
            return cell;
        }
        cell.kind = WorkbookCell::Kind::Number;
        cell.number = number;
        const WorkbookStyles::DateKind dateKind = m_styles.dateKind(style);
        if (dateKind != WorkbookStyles::DateKind::None) {
            // Dates are stored as day counts and only the style tells them from numbers: 45292.5
            // in the 1900 system is noon on 1 January 2024. A serial outside the range of dates
            // stays a number.
            if (const auto dt = ExcelDate::fromSerial(number, m_1904)) {
                cell.kind = WorkbookCell::Kind::Date;
                cell.dateTime = *dt;
                // Decided by the style, not the fraction, so a date-and-time cell at midnight
                // still counts as having a time.
                cell.hasTimeOfDay = dateKind == WorkbookStyles::DateKind::DateTime;
            }
        }
    }
    return cell;
}
