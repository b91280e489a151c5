#include "backup/backup_layout.h"

#include "xlsx/workbook_cell.h"

#include <QRegularExpression>

namespace BackupLayout {

const QList<Sheet>& sheets()
{
    static const QList<Sheet> all{{accountHeads, schema::accountHeads()},
                                  {regions, schema::regions()},
                                  {relationships, schema::relationships()},
                                  {donors, schema::donors()},
                                  {transactions, schema::transactions()},
                                  {receipts, schema::receipts()}};
    return all;
}

const Sheet& sheet(const QString& name)
{
    for (const Sheet& s : sheets())
        if (s.name == name)
            return s;
    Q_UNREACHABLE();
}

QString columnLetter(int column)
{
    QString letters;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters;
}

namespace {

// "Head Name", "head_name" and "HEADNAME" name the same column.
QString folded(const QString& name)
{
    QString out;
    for (QChar c : name)
        if (c.isLetterOrNumber())
            out += c.toLower();
    return out;
}

bool looksLikeData(const WorkbookCell& cell)
{
    static const QRegularExpression uuid(
        QStringLiteral("^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$"));
    if (cell.kind == WorkbookCell::Kind::Number || cell.kind == WorkbookCell::Kind::Date
        || cell.kind == WorkbookCell::Kind::Boolean)
        return true;
    return cell.kind == WorkbookCell::Kind::Text && uuid.match(cell.text.trimmed()).hasMatch();
}

QString shown(const WorkbookCell& cell)
{
    const QString text = cell.toText().trimmed();
    return text.size() > 40 ? text.left(40) + QStringLiteral("…") : text;
}

} // namespace

std::optional<QString> headerProblem(const Sheet& sheet, const WorkbookRow& header)
{
    const QStringList names = sheet.header();
    QStringList known;
    for (const QString& n : names)
        known << folded(n);
    for (int column = 0; column < header.cellCount(); ++column) {
        const WorkbookCell& cell = header.cell(column);
        if (cell.isEmpty())
            continue;
        if (looksLikeData(cell))
            return QStringLiteral("%1: row 1 holds data (\"%2\" in column %3) where the header with \"%4\" belongs; "
                                  "nothing was imported.")
                .arg(sheet.name, shown(cell), columnLetter(column),
                     column < names.size() ? names[column] : names.first());
        const qsizetype at = known.indexOf(folded(cell.toText()));
        if (at >= 0 && at != column)
            return QStringLiteral("%1: column %2 of the header reads \"%3\" where \"%4\" belongs (that column goes in "
                                  "%5); nothing was imported.")
                .arg(sheet.name, columnLetter(column), shown(cell),
                     column < names.size() ? names[column] : QStringLiteral("nothing"), columnLetter(int(at)));
    }
    return std::nullopt;
}

} // namespace BackupLayout
