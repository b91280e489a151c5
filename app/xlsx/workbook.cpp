#include "xlsx/workbook.h"

#include "base/read_ahead.h"
#include "xlsx/sheet_stream.h"
#include "xlsx/workbook_error.h"
#include "xlsx/xml_part.h"

namespace {

// The folder part of a zip entry name, with a trailing slash.
QString folderOf(const QString& part)
{
    const qsizetype slash = part.lastIndexOf(u'/');
    return slash < 0 ? QString() : part.left(slash + 1);
}

// A relationship target is relative to its source part's folder unless it starts with "/".
QString resolveTarget(const QString& sourcePart, QString target)
{
    QString path = target.startsWith(u'/') ? target.mid(1) : folderOf(sourcePart) + target;
    QStringList out;
    for (const QString& piece : path.split(u'/')) {
        if (piece == QLatin1String(".."))
            out.isEmpty() ? void() : out.removeLast();
        else if (!piece.isEmpty() && piece != QLatin1String("."))
            out << piece;
    }
    return out.join(u'/');
}

QString relsPartOf(const QString& part)
{
    return folderOf(part) + QStringLiteral("_rels/") + part.mid(folderOf(part).size()) + QStringLiteral(".rels");
}

} // namespace

Workbook::Workbook(const QString& path, ZipLimits limits) : m_zip(path, limits)
{
    QString workbookPart = QStringLiteral("xl/workbook.xml");
    if (m_zip.contains(QStringLiteral("_rels/.rels"))) {
        QHash<QString, QString> types;
        readRelationships(QString(), &types);
        for (auto it = types.cbegin(); it != types.cend(); ++it)
            if (it.value().endsWith(QLatin1String("/officeDocument")))
                workbookPart = it.key();
    }
    if (!m_zip.contains(workbookPart))
        throw WorkbookError(QStringLiteral("The file is not a valid .xlsx workbook: it holds no workbook part."));
    readWorkbookPart(workbookPart);
}

QHash<QString, QString> Workbook::readRelationships(const QString& part, QHash<QString, QString>* typeByTarget)
{
    QHash<QString, QString> targetById;
    const QString rels = part.isEmpty() ? QStringLiteral("_rels/.rels") : relsPartOf(part);
    if (!m_zip.contains(rels))
        return targetById;
    XmlPart xml(m_zip, rels);
    while (xml.next()) {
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
    if (entry.isEmpty() || !m_zip.contains(entry))
        return;
    // A cell that names a shared string takes at least <c t="s"><v>0</v></c>;
    // more strings than the sheets could name are a bomb, not a workbook.
    const qint64 most = sheetBytes() / 16 + 1024;
    XmlPart xml(m_zip, entry);
    while (xml.next()) {
        if (!xml.isStart("si"))
            continue;
        if (m_sharedStrings.size() >= most)
            throw WorkbookError(QStringLiteral("The file is not a valid .xlsx workbook: %1 holds more strings than its sheets "
                                               "could use.")
                                    .arg(entry));
        m_sharedStrings.append(SheetStream::readStringItem(xml, "si"));
    }
}

QStringList Workbook::sheetNames() const
{
    QStringList names;
    for (const auto& s : m_sheets)
        names << s.first;
    return names;
}

void Workbook::forEachRow(const QString& sheet, const std::function<void(const WorkbookRow&)>& onRow)
{
    const QString part = m_sheetParts.value(sheet);
    if (part.isEmpty())
        return;
    SheetStream stream(m_zip, part, m_sharedStrings, m_styles, m_1904);
    WorkbookRow row;
    while (stream.nextRow(row))
        onRow(row);
}

void Workbook::forEachRowAhead(const QString& sheet, const std::function<void(const WorkbookRow&)>& onRow)
{
    constexpr qsizetype batchRows = 512;
    using Rows = QList<WorkbookRow>;
    readAhead<Rows>(
        [&](Rows& rows, const std::function<void()>& handOver) {
            forEachRow(sheet, [&](const WorkbookRow& row) {
                rows.append(row);
                if (rows.size() == batchRows)
                    handOver();
            });
        },
        [&](Rows& rows) {
            for (const WorkbookRow& row : rows)
                onRow(row);
        },
        [] {
            Rows rows;
            rows.reserve(batchRows);
            return rows;
        });
}

QList<WorkbookRow> Workbook::rows(const QString& sheet)
{
    QList<WorkbookRow> all;
    forEachRow(sheet, [&all](const WorkbookRow& r) { all.append(r); });
    return all;
}

std::optional<WorkbookRow> Workbook::firstRow(const QString& sheet)
{
    const QString part = m_sheetParts.value(sheet);
    if (part.isEmpty())
        return std::nullopt;
    SheetStream stream(m_zip, part, m_sharedStrings, m_styles, m_1904);
    WorkbookRow row;
    if (!stream.nextRow(row))
        return std::nullopt;
    return row;
}
