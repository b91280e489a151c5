/*
 * Reads single workbook cells as the values the tables store, with dates as yyyy-MM-dd text.
 * wholeNumber, amount and date are strict: they throw a message meant for the user, which
 * BackupRows records as the row's error. safeDateStr and safePhoneStr do not refuse a cell but
 * return their best reading, or nothing. migratedDate joins the two ways, checking the lenient
 * reading before it falls back on the date pattern.
 */
#include "backup/cell_readers.h"

#include "books/typed_date.h"
#include "settings/amount_text.h"

#include <cmath>
#include <QCoreApplication>
#include <QRegularExpression>
#include <stdexcept>

namespace CellReaders {

QString str(const WorkbookRow& row, int i)
{
    const QString text = row.cell(i).toText();
    // Trimmed only when there is something to trim: a long text is not copied for nothing.
    if (text.isEmpty() || (!text.front().isSpace() && !text.back().isSpace()))
        return text;
    return text.trimmed();
}

QString safeStr(const WorkbookRow& row, int i) { return str(row, i); }

std::optional<qint64> toInteger(const QString& text)
{
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

std::optional<double> toReal(const QString& text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok && std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

// A cell holding 5.0 gives 5 and the text "1e3" gives 1000; "abc" or an empty cell gives nothing,
// and 2.5 throws.
std::optional<qint64> wholeNumber(const WorkbookRow& row, int i, const QString& what)
{
    // Below this limit a double holds every whole number exactly, so the cast at the end loses
    // nothing.
    constexpr double limit = 1e15;
    const WorkbookCell& cell = row.cell(i);
    double value = 0;
    if (cell.isNumber()) {
        value = cell.number;
    } else {
        const QString text = str(row, i);
        // A longer number falls through to the real reading and is refused by the limit check
        // below.
        if (const auto n = toInteger(text); n && qAbs(*n) < qint64(limit))
            return n;
        const auto v = toReal(text);
        if (!v)
            return std::nullopt; // not a number at all: no value
        value = *v;
    }
    // Written as a negated "less than" so that NaN, which fails every comparison, is refused as
    // well.
    if (!(std::fabs(value) < limit) || std::floor(value) != value)
        throw std::runtime_error(
            QCoreApplication::translate("CellReaders", "%1 must be a whole number below 10^15, not %2")
                .arg(what, WorkbookCell::numberText(value))
                .toStdString());
    return qint64(value);
}

namespace {

QString isoDate(const QDate& d)
{
    // Month and day are padded to two digits, as in 2024-03-05, so that sorting the stored text
    // sorts by date.
    return QStringLiteral("%1-%2-%3").arg(d.year()).arg(d.month(), 2, 10, QLatin1Char('0')).arg(d.day(), 2, 10, QLatin1Char('0'));
}

QString shown(const QString& text) { return text.size() > 40 ? text.left(40) + QStringLiteral("…") : text; }

[[noreturn]] void notADate(const QString& text, const QString& pattern)
{
    throw std::runtime_error(
        QCoreApplication::translate("CellReaders", "the date \"%1\" is not a date as %2 or yyyy-MM-dd")
            .arg(shown(text), pattern)
            .toStdString());
}

std::optional<QString> dateOfText(const QString& text, const QString& pattern)
{
    const std::optional<QDate> day = parseDateText(text, pattern);
    return day ? std::optional(isoDate(*day)) : std::nullopt;
}

} // namespace

double amount(const WorkbookRow& row, int i, const QString& currencySymbol)
{
    const WorkbookCell& cell = row.cell(i);
    if (cell.isNumber() && std::isfinite(cell.number))
        return cell.number;
    const QString text = str(row, i);
    if (text.isEmpty())
        throw std::runtime_error(QCoreApplication::translate("CellReaders", "the amount is empty").toStdString());
    // Only typed text is parsed; a cell of another kind, such as a date, is refused even though it
    // has a text form.
    if (cell.kind == WorkbookCell::Kind::Text)
        if (const std::optional<double> value = parseAmount(text, currencySymbol))
            return *value;
    throw std::runtime_error(
        QCoreApplication::translate("CellReaders", "the amount \"%1\" is not a number").arg(shown(text)).toStdString());
}

QString date(const WorkbookRow& row, int i, const QString& pattern)
{
    if (const std::optional<QString> day = dateOfDateCell(row, i))
        return *day;
    const QString text = str(row, i);
    // A plain number is refused here, not taken for a spreadsheet's day count.
    if (row.cell(i).kind == WorkbookCell::Kind::Text)
        if (const std::optional<QString> day = dateOfText(text, pattern))
            return *day;
    notADate(text, pattern);
}

QString migratedDate(const WorkbookRow& row, const QString& pattern)
{
    const QString read = safeDateStr(row);
    // An empty cell stays empty, without an error. The validity check matters because safeDateStr
    // only rearranges slashed text: "3/14/2024" becomes 2024-14-03, which is no date, so the
    // original text is tried with the pattern.
    if (read.isEmpty() || QDate::fromString(read, QStringLiteral("yyyy-MM-dd")).isValid())
        return read;
    const QString text = str(row, 3);
    if (const std::optional<QString> day = dateOfText(text, pattern))
        return *day;
    notADate(text, pattern);
}

std::optional<QString> dateOfDateCell(const WorkbookRow& row, int i)
{
    const WorkbookCell& cell = row.cell(i);
    if (cell.kind != WorkbookCell::Kind::Date || !cell.dateTime.isValid())
        return std::nullopt;
    return isoDate(cell.dateTime.date());
}

QString safeDateStr(const WorkbookRow& row)
{
    const WorkbookCell& cell = row.cell(3);
    if (cell.isEmpty())
        return {};
    if (cell.kind == WorkbookCell::Kind::Date && cell.hasTimeOfDay)
        return isoDate(cell.dateTime.date());
    const QString text = cell.toText().trimmed();
    if (text.isEmpty())
        return {};
    if (text.contains(u'T')) {
        QDateTime dt = QDateTime::fromString(text, Qt::ISODateWithMs);
        if (dt.isValid()) {
            // 2024-03-01T01:00:00+05:30 is 19:30 the day before in universal time, so it gives
            // 2024-02-29. A text without a zone keeps its date as written.
            if (dt.timeSpec() != Qt::LocalTime)
                dt = dt.toUTC(); // a zone or offset: the date in universal time
            return isoDate(dt.date());
        }
    }
    if (text.contains(u'/')) {
        const QStringList parts = text.split(u'/');
        // Slashed text is taken as day, month, year: "5/3/2024" becomes 2024-03-05. Whether such a
        // day exists is not checked.
        if (parts.size() == 3)
            return parts[2] + u'-' + parts[1].rightJustified(2, u'0') + u'-' + parts[0].rightJustified(2, u'0');
    }
    return text;
}

std::optional<QString> safePhoneStr(const WorkbookRow& row)
{
    const WorkbookCell& cell = row.cell(4);
    if (cell.isEmpty())
        return std::nullopt;
    if (cell.isNumber()) {
        // Zero stands for no phone number, as do the texts "0" and "null" below.
        if (cell.number == 0 || !std::isfinite(cell.number))
            return std::nullopt;
        return WorkbookCell::numberText(std::round(cell.number));
    }
    const QString text = cell.toText().trimmed();
    if (text.isEmpty() || text == QLatin1String("null") || text == QLatin1String("0"))
        return std::nullopt;
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    // Only text that is a number from end to end is rewritten, so "9.5e3" is read as 9500 while
    // "12-34" stays as typed. A number too large for a double is also returned as typed.
    if (number.match(text).hasMatch()) {
        if (const auto v = toReal(text))
            return WorkbookCell::numberText(std::round(*v));
    }
    return text;
}

} // namespace CellReaders
