/*
 * Holds the table of backup sheets and judges from a sheet's first rows whether its header is
 * where and what it should be. Names are compared in a folded form, by position, so spelling may
 * vary but the order of columns may not. headerProblem() gives the first problem as a translated
 * text, or nothing, and uses RepeatedHeader to tell a second header from data. Apart from
 * constants built on first use, no state is kept between calls.
 */
#include "backup/backup_layout.h"

#include "xlsx/workbook_cell.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace BackupLayout {

// The third value is only marked for translation; whoever shows it must translate it in the
// context "BackupLayout".
const QList<Sheet>& sheets()
{
    static const QList<Sheet> all{
        {accountHeads, schema::accountHeads(), QT_TRANSLATE_NOOP("BackupLayout", "account heads")},
        {regions, schema::regions(), QT_TRANSLATE_NOOP("BackupLayout", "regions")},
        {relationships, schema::relationships(), QT_TRANSLATE_NOOP("BackupLayout", "relationships")},
        {donors, schema::donors(), QT_TRANSLATE_NOOP("BackupLayout", "donors")},
        {transactions, schema::transactions(), QT_TRANSLATE_NOOP("BackupLayout", "vouchers")},
        {receipts, schema::receipts(), QT_TRANSLATE_NOOP("BackupLayout", "receipt prints")},
        {headNatures, schema::headNatures(), QT_TRANSLATE_NOOP("BackupLayout", "head natures")}};
    return all;
}

// `name` must be one of our names exactly, not the workbook's spelling: an unknown one runs into
// Q_UNREACHABLE, which is undefined behaviour. The reference stays valid, as the list is static.
const Sheet& sheet(const QString& name)
{
    for (const Sheet& s : sheets())
        if (s.name == name)
            return s;
    Q_UNREACHABLE();
}

// Counts in letters without a zero, hence the n - 1 in both steps. Column 25 gives Z and 26 gives
// AA; for 27, n is 28, so 27 % 26 adds B, then n becomes 1 and puts A in front: AB.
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
    // A name without letters or digits, such as "--", folds to an empty string; matches() has to
    // guard against that.
    QString out;
    for (QChar c : name)
        if (c.isLetterOrNumber())
            out += c.toLower();
    return out;
}

// Text counts as data only when it is a UUID, because other text may be a heading we do not know.
bool looksLikeData(const WorkbookCell& cell)
{
    static const QRegularExpression uuid(
        QStringLiteral("^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$"));
    if (cell.kind == WorkbookCell::Kind::Number || cell.kind == WorkbookCell::Kind::Date
        || cell.kind == WorkbookCell::Kind::Boolean)
        return true;
    return cell.kind == WorkbookCell::Kind::Text && uuid.match(cell.text.trimmed()).hasMatch();
}

// Keeps messages short: 41 characters become the first 40 and an ellipsis.
QString shown(const WorkbookCell& cell)
{
    const QString text = cell.toText().trimmed();
    return text.size() > 40 ? text.left(40) + QStringLiteral("…") : text;
}

// A name that folds to nothing keeps its empty entry, so the index in the list remains the column.
QStringList foldedNames(const QStringList& names)
{
    QStringList out;
    for (const QString& n : names)
        out << folded(n);
    return out;
}

bool holdsAnything(const WorkbookRow& row)
{
    for (int column = 0; column < row.cellCount(); ++column)
        if (!row.cell(column).isEmpty())
            return true;
    return false;
}

} // namespace

// Holds one or two lists of names: ours, and the sheet's own row 1 when that folds differently, so
// a copy of a header with extra or unknown columns is recognised too.
RepeatedHeader::RepeatedHeader(const Sheet& sheet, const WorkbookRow* ownHeader)
{
    m_names << foldedNames(sheet.header());
    if (ownHeader) {
        QStringList own;
        // Cells that are not text become empty names, which keep the later columns in place and
        // match nothing.
        for (int column = 0; column < ownHeader->cellCount(); ++column)
            own << (ownHeader->cell(column).kind == WorkbookCell::Kind::Text ? folded(ownHeader->cell(column).text) : QString());
        if (own != m_names.first())
            m_names << own;
    }
}

// All filled cells must fit the same list, each in its own column. A row with the names of columns
// 0 and 2 and nothing else matches; one further cell with another value makes it data.
bool RepeatedHeader::matches(const WorkbookRow& row) const
{
    for (const QStringList& names : m_names) {
        int named = 0;
        bool all = true;
        for (int column = 0; all && column < row.cellCount(); ++column) {
            const WorkbookCell& cell = row.cell(column);
            if (cell.isEmpty())
                continue;
            // The bounds test must come before the access. Without the test for an empty name, a
            // cell holding "-" would match a column that has no name.
            all = cell.kind == WorkbookCell::Kind::Text && column < names.size() && !names[column].isEmpty()
                  && folded(cell.text) == names[column];
            ++named;
        }
        if (all && named >= 2) // one name alone could be a value
            return true;
    }
    return false;
}

// Row indexes count from 0 and the message from 1: index 4 is told as row 5.
QString RepeatedHeader::refusal(const Sheet& sheet, const WorkbookRow& row, const QString& nothingDone)
{
    return QCoreApplication::translate("BackupLayout",
        "The sheet %1 has a header in row %2; the header belongs in row 1 only: the backup was changed; %3.")
        .arg(sheet.name)
        .arg(row.index + 1)
        .arg(nothingDone);
}

// The checks run from the more telling to the less: a header found below row 1 is named with its
// row before a missing one is reported. With row 1 blank and our header at index 2, the answer is
// the header in row 3.
std::optional<QString> headerProblem(const Sheet& sheet, const QList<WorkbookRow>& firstRows, int columnsRead,
                                     const QString& nothingDone)
{
    // Points into `firstRows`, which outlives the list.
    QList<const WorkbookRow*> held;
    for (const WorkbookRow& row : firstRows)
        if (holdsAnything(row))
            held << &row;
    if (held.isEmpty())
        return std::nullopt; // a sheet without rows
    const WorkbookRow& header = *held.first();
    // Only a row at index 0 may serve as the sheet's own header; a lower row passed here could
    // match itself and be refused as a repeated header.
    const RepeatedHeader repeated(sheet, header.index == 0 ? &header : nullptr);
    for (const WorkbookRow* row : held)
        if (row->index > 0 && repeated.matches(*row))
            return RepeatedHeader::refusal(sheet, *row, nothingDone);
    if (header.index != 0)
        return QCoreApplication::translate(
            "BackupLayout", "The sheet %1 has no header in row 1: the backup was changed; %2.")
            .arg(sheet.name, nothingDone);

    const QStringList names = sheet.header();
    const QStringList known = foldedNames(names);
    int named = 0; // one past the last column with a name
    for (int column = 0; column < header.cellCount(); ++column) {
        const WorkbookCell& cell = header.cell(column);
        if (cell.isEmpty())
            continue;
        named = column + 1;
        if (looksLikeData(cell))
            return QCoreApplication::translate(
                "BackupLayout", "%1: row 1 holds data (\"%2\" in column %3) where the header with \"%4\" belongs; %5.")
                .arg(sheet.name, shown(cell), columnLetter(column),
                    column < names.size() ? names[column] : names.first(), nothingDone);
        // Only a known name in the wrong column is refused; an unknown heading passes. If column 1
        // reads the name of column 3, the message gives B as the place found and D as the place it
        // goes.
        const qsizetype at = known.indexOf(folded(cell.toText()));
        if (at >= 0 && at != column)
            return QCoreApplication::translate("BackupLayout",
                "%1: column %2 of the header reads \"%3\" where \"%4\" belongs (that column goes in "
                "%5); %6.")
                .arg(sheet.name, columnLetter(column), shown(cell),
                    column < names.size() ? names[column] : QCoreApplication::translate("BackupLayout", "nothing"),
                    columnLetter(int(at)), nothingDone);
    }
    // Counts up to the last filled cell, so a blank heading between filled ones passes. With 5
    // columns read and the last name in column 2, `named` is 3 and the names of columns 3 and 4
    // are reported.
    if (named < columnsRead) {
        const QStringList missing = names.mid(named, columnsRead - named);
        return (missing.size() == 1 ? QCoreApplication::translate(
                    "BackupLayout", "The sheet %1 has no column %2: the backup was changed; %3.")
                                    : QCoreApplication::translate(
                                        "BackupLayout", "The sheet %1 has no columns %2: the backup was changed; %3."))
            .arg(sheet.name, missing.join(QStringLiteral(", ")), nothingDone);
    }
    return std::nullopt;
}

} // namespace BackupLayout
