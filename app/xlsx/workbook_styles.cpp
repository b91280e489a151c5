/*
 * Works out which cell styles show their number as a date. read() goes through the styles part
 * once: it classes the custom number formats by id, then adds one kind for each xf inside cellXfs,
 * so a kind's position is the style index that dateKind() looks up. Formats are looked up as each
 * xf is read, so a custom one counts only if its numFmt came earlier.
 */
#include "xlsx/workbook_styles.h"

#include "xlsx/xml_part.h"

#include <QHash>

WorkbookStyles::DateKind WorkbookStyles::builtInFormatKind(int id)
{
    if ((id >= 14 && id <= 17) || (id >= 27 && id <= 31) || (id >= 34 && id <= 36) || (id >= 50 && id <= 58))
        return DateKind::Date;
    if ((id >= 18 && id <= 22) || id == 32 || id == 33 || (id >= 45 && id <= 47))
        return DateKind::DateTime;
    return DateKind::None;
}

WorkbookStyles::DateKind WorkbookStyles::formatCodeKind(const QString& formatCode)
{
    // Only the first section decides; quoted text, escaped characters,
    // padding and fill characters and [colour]/[$-locale] blocks are not
    // part of the pattern. Elapsed-time blocks such as [h] are.
    bool date = false, time = false;
    const QString code = formatCode.section(u';', 0, 0);
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u'"') {
            // Lands on the closing quote, which the loop's own step then passes; with none, what
            // was found so far decides.
            i = code.indexOf(u'"', i + 1);
            if (i < 0)
                break;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;
        } else if (c == u'[') {
            const qsizetype close = code.indexOf(u']', i);
            if (close < 0)
                break;
            const QString block = code.mid(i + 1, close - i - 1).toLower();
            // [hh] passes, as both its characters are h; [Red] and [$-409] do not.
            if (!block.isEmpty() && (block.count(u'h') == block.size() || block.count(u'm') == block.size()
                                     || block.count(u's') == block.size()))
                time = true;
            i = close;
        } else {
            const QChar l = c.toLower();
            // An m can be a month or minutes and is taken as a date; mm:ss still ends as DateTime,
            // because its s sets the time flag, which wins below.
            if (l == u'd' || l == u'y' || l == u'm')
                date = true;
            else if (l == u'h' || l == u's')
                time = true;
        }
    }
    if (time)
        return DateKind::DateTime;
    return date ? DateKind::Date : DateKind::None;
}

WorkbookStyles WorkbookStyles::read(ZipArchive& zip, const QString& entry)
{
    WorkbookStyles styles;
    if (entry.isEmpty() || !zip.contains(entry))
        return styles;
    XmlPart part(zip, entry);
    QHash<int, DateKind> custom;
    bool inCellXfs = false;
    while (part.next()) {
        if (part.isStart("numFmt")) {
            custom.insert(part.attribute("numFmtId").toInt(), formatCodeKind(part.attribute("formatCode")));
        } else if (part.isStart("cellXfs")) {
            inCellXfs = true;
        } else if (part.isEnd("cellXfs")) {
            inCellXfs = false;
        } else if (inCellXfs && part.isStart("xf")) {
            // Only these xf elements are counted: one from elsewhere in the part would shift the
            // indexes after it.
            const int id = part.attribute("numFmtId").toInt();
            styles.m_kinds.append(custom.contains(id) ? custom.value(id) : builtInFormatKind(id));
        }
    }
    return styles;
}
