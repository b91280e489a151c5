/*
 * Opens an .xlsx file and gives out its sheets by name as rows. The constructor follows the
 * relationships from the package to the workbook part and from there to the sheets, shared strings
 * and styles, so all lookup tables are filled before a row can be asked for. Each read then makes
 * its own SheetStream over the zip entry and starts at the top of the sheet. A sheet name that is
 * not known gives no rows rather than an error.
 */
#include "xlsx/workbook.h"

#include "base/read_ahead.h"
#include "xlsx/sheet_stream.h"
#include "xlsx/workbook_error.h"
#include "xlsx/xml_part.h"

#include <QCoreApplication>

namespace {

// The folder part of a zip entry name, with a trailing slash.
QString folderOf(const QString& part)
{
    // "xl/workbook.xml" gives "xl/"; a name without a slash gives an empty folder.
    const qsizetype slash = part.lastIndexOf(u'/');
    return slash < 0 ? QString() : part.left(slash + 1);
}

// A relationship target is relative to its source part's folder unless it starts with "/".
QString resolveTarget(const QString& sourcePart, QString target)
{
    // From "xl/workbook.xml" the target "worksheets/sheet1.xml" becomes
    // "xl/worksheets/sheet1.xml", while "/xl/styles.xml" only loses its slash, as zip entry names
    // have none in front.
    QString path = target.startsWith(u'/') ? target.mid(1) : folderOf(sourcePart) + target;
    QStringList out;
    for (const QString& piece : path.split(u'/')) {
        // A ".." with no folder left to leave is dropped, so the result stays inside the package.
        if (piece == QLatin1String(".."))
            out.isEmpty() ? void() : out.removeLast();
        else if (!piece.isEmpty() && piece != QLatin1String("."))
            out << piece;
    }
    return out.join(u'/');
}

QString relsPartOf(const QString& part)
{
    // "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels".
    return folderOf(part) + QStringLiteral("_rels/") + part.mid(folderOf(part).size()) + QStringLiteral(".rels");
}

} // namespace

Workbook::Workbook(const QString& path, ZipLimits limits) : m_zip(path, limits)
{
    // The usual place, kept when the package has no relationships or none of them names a
    // workbook.
    QString workbookPart = QStringLiteral("xl/workbook.xml");
    if (m_zip.contains(QStringLiteral("_rels/.rels"))) {
        QHash<QString, QString> types;
        readRelationships(QString(), &types);
        // Only the end of the type is compared, because the part before it differs between the
        // strict and transitional forms of the format.
        for (auto it = types.cbegin(); it != types.cend(); ++it)
            if (it.value().endsWith(QLatin1String("/officeDocument")))
                workbookPart = it.key();
    }
    if (!m_zip.contains(workbookPart))
        throw WorkbookError(QCoreApplication::translate(
            "Workbook", "The file is not a valid .xlsx workbook: it holds no workbook part."));
    readWorkbookPart(workbookPart);
}

QHash<QString, QString> Workbook::readRelationships(const QString& part, QHash<QString, QString>* typeByTarget)
{
    QHash<QString, QString> targetById;
    const QString rels = part.isEmpty() ? QStringLiteral("_rels/.rels") : relsPartOf(part);
    // A part without relationships is allowed and gives an empty table.
    if (!m_zip.contains(rels))
        return targetById;
    XmlPart xml(m_zip, rels);
    while (xml.next()) {
        // External targets lie outside the package and name no zip entry.
        if (!xml.isStart("Relationship") || xml.attribute("TargetMode") == QLatin1String("External"))
            continue;
        const QString target = resolveTarget(part, xml.attribute("Target"));
        targetById.insert(xml.attribute("Id"), target);
        if (typeByTarget)
            typeByTarget->insert(target, xml.attribute("Type"));
    }
    return targetById;
}

void Workbook::readWorkbookPart(const QString& workbookPart)
{
    QHash<QString, QString> types;
    // Read before the workbook part, whose sheets carry only a relationship id and no path.
    const QHash<QString, QString> targets = readRelationships(workbookPart, &types);
    {
        XmlPart xml(m_zip, workbookPart);
        while (xml.next()) {
            if (xml.isStart("workbookPr")) {
                const QString v = xml.attribute("date1904");
                m_1904 = v == QLatin1String("1") || v == QLatin1String("true");
            } else if (xml.isStart("sheet")) {
                const QString name = xml.attribute("name");
                // r:id; the prefix may differ, the local name does not.
                const QString part = targets.value(xml.attribute("id"));
                // A sheet without a name or a known target is left out, and of two with the same
                // name the first counts, so m_sheets and m_sheetParts hold the same sheets.
                if (!name.isEmpty() && !part.isEmpty() && !m_sheetParts.contains(name)) {
                    m_sheets.append({name, part});
                    m_sheetParts.insert(name, part);
                }
            }
        }
    }
    QString sharedStrings, styles;
    for (auto it = types.cbegin(); it != types.cend(); ++it) {
        if (it.value().endsWith(QLatin1String("/sharedStrings")))
            sharedStrings = it.key();
        else if (it.value().endsWith(QLatin1String("/styles")))
            styles = it.key();
    }
    // Must come after the sheets are listed: the bound on the number of strings is worked out from
    // their sizes.
    readSharedStrings(sharedStrings);
    m_styles = WorkbookStyles::read(m_zip, styles);
}

qint64 Workbook::sheetBytes()
{
    qint64 bytes = 0;
    for (const auto& s : m_sheets)
        bytes += m_zip.inflatedSize(s.second);
    return bytes;
}

void Workbook::readSharedStrings(const QString& entry)
{
    // A workbook may do without shared strings; the table then stays empty and readCell refuses
    // any cell that refers to it.
    if (entry.isEmpty() || !m_zip.contains(entry))
        return;
    // A cell that names a shared string takes at least <c t="s"><v>0</v></c>;
    // more strings than the sheets could name are a bomb, not a workbook.
    const qint64 most = sheetBytes() / 16 + 1024;
    // They are held whole for the length of a run, so their size is bounded too.
    m_sharedStrings.reserve(std::min(m_zip.inflatedSize(entry), maxSharedStringBytes));
    XmlPart xml(m_zip, entry);
    while (xml.next()) {
        if (!xml.isStart("si"))
            continue;
        // Such a cell takes 21 bytes, so dividing by 16 is generous: 1,600,000 bytes of sheets
        // allow 100,000 + 1,024 strings.
        if (m_sharedStrings.size() >= most)
            throw WorkbookError(QCoreApplication::translate("Workbook",
                "The file is not a valid .xlsx workbook: %1 holds more strings than its sheets "
                "could use.")
                                    .arg(entry));
        const QByteArray text = SheetStream::readStringItem(xml, "si").toUtf8();
        // Checked before the text is added, so the buffer does not grow past its bound.
        if (m_sharedStrings.bytes() + text.size() > maxSharedStringBytes)
            throw WorkbookError(QCoreApplication::translate("Workbook",
                "The workbook holds more than %1 MB of shared text (%2), more than any backup of "
                "books could; it was not read.")
                                    .arg(maxSharedStringBytes / (1024 * 1024))
                                    .arg(entry));
        // Empty strings are added as well, because cells refer to strings by position.
        m_sharedStrings.appendUtf8(text);
    }
}

QStringList Workbook::sheetNames() const
{
    QStringList names;
    for (const auto& s : m_sheets)
        names << s.first;
    return names;
}

std::optional<QString> Workbook::findSheet(const QString& name) const
{
    // An exact match goes first, so that a sheet differing only in case is not taken instead. The
    // name returned is the workbook's own spelling, which the exact lookup in forEachRow needs.
    if (m_sheetParts.contains(name))
        return name;
    for (const auto& s : m_sheets)
        if (s.first.compare(name, Qt::CaseInsensitive) == 0)
            return s.first;
    return std::nullopt;
}

void Workbook::forEachRow(const QString& sheet, const std::function<void(const WorkbookRow&)>& onRow)
{
    const QString part = m_sheetParts.value(sheet);
    if (part.isEmpty())
        return;
    SheetStream stream(m_zip, part, m_sharedStrings, m_styles, m_1904);
    // One row object is filled over and over, so a callback that wants to keep a row must copy it.
    WorkbookRow row;
    while (stream.nextRow(row))
        onRow(row);
}

namespace {

// The rows read ahead and what their texts take.
struct RowBatch {
    QList<WorkbookRow> rows;
    // Counts the UTF-16 text only, not the cells around it.
    size_t bytes = 0;
    bool isEmpty() const { return rows.isEmpty(); }
};

} // namespace

void Workbook::forEachRowAhead(const QString& sheet, const std::function<void(const WorkbookRow&)>& onRow)
{
    // A batch is full at so many rows or so many bytes of text, and the
    // batches waiting hold no more than a few of those bytes: a sheet of
    // very long texts is read ahead by a row or two, not by thousands.
    constexpr qsizetype batchRows = 512;
    constexpr size_t batchBytes = 4 * 1024 * 1024;
    // Room for four batches that are full by their text.
    constexpr size_t waitingBytes = 16 * 1024 * 1024;
    readAhead<RowBatch>(
        [&](RowBatch& batch, const std::function<void()>& handOver) {
            forEachRow(sheet, [&](const WorkbookRow& row) {
                // A copy, since forEachRow fills the same row again for the next one.
                batch.rows.append(row);
                batch.bytes += size_t(row.textLength()) * sizeof(QChar);
                // Short rows go over 512 at a time; long texts do so sooner, once they reach
                // 2,097,152 characters.
                if (batch.rows.size() == batchRows || batch.bytes >= batchBytes)
                    handOver();
            });
        },
        [&](RowBatch& batch) {
            for (const WorkbookRow& row : batch.rows)
                onRow(row);
        },
        [] {
            RowBatch batch;
            // Room for a full batch is made at once, so appending rows does not move the list.
            batch.rows.reserve(batchRows);
            return batch;
        },
        8, [](const RowBatch& batch) { return batch.bytes; }, waitingBytes);
}

QList<WorkbookRow> Workbook::rows(const QString& sheet)
{
    // Holds the whole sheet in memory, unlike forEachRow.
    QList<WorkbookRow> all;
    forEachRow(sheet, [&all](const WorkbookRow& r) { all.append(r); });
    return all;
}

QList<WorkbookRow> Workbook::firstRows(const QString& sheet, int count)
{
    QList<WorkbookRow> rows;
    const QString part = m_sheetParts.value(sheet);
    if (part.isEmpty())
        return rows;
    // Uses a stream of its own because forEachRow gives its callback no way to stop early.
    SheetStream stream(m_zip, part, m_sharedStrings, m_styles, m_1904);
    WorkbookRow row;
    // The count is tested first, so no row beyond it is read, and a count of 0 reads none.
    while (rows.size() < count && stream.nextRow(row))
        rows.append(row);
    return rows;
}
