#include "backup/cell_readers.h"

#include <cmath>
#include <QRegularExpression>
#include <stdexcept>

namespace CellReaders {

QString str(const WorkbookRow& row, int i) { return row.cell(i).toText().trimmed(); }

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

std::optional<qint64> wholeNumber(const WorkbookRow& row, int i, const QString& what)
{
    constexpr double limit = 1e15;
    const WorkbookCell& cell = row.cell(i);
    double value = 0;
    if (cell.isNumber()) {
        value = cell.number;
    } else {
        const QString text = str(row, i);
        if (const auto n = toInteger(text); n && qAbs(*n) < qint64(limit))
            return n;
        const auto v = toReal(text);
        if (!v)
            return std::nullopt; // not a number at all: no value
        value = *v;
    }
    if (!(std::fabs(value) < limit) || std::floor(value) != value)
        throw std::runtime_error(QStringLiteral("%1 must be a whole number below 10^15, not %2")
                                     .arg(what, WorkbookCell::numberText(value))
                                     .toStdString());
    return qint64(value);
}

std::optional<double> real(const WorkbookRow& row, int i)
{
    const WorkbookCell& cell = row.cell(i);
    if (cell.isNumber())
        return cell.number;
    return toReal(str(row, i));
}

double safeDouble(const WorkbookRow& row) { return real(row, 2).value_or(0); }

namespace {

QString isoDate(const QDate& d)
{
    return QStringLiteral("%1-%2-%3").arg(d.year()).arg(d.month(), 2, 10, QLatin1Char('0')).arg(d.day(), 2, 10, QLatin1Char('0'));
}

} // namespace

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
            if (dt.timeSpec() != Qt::LocalTime)
                dt = dt.toUTC(); // a zone or offset: the date in universal time
            return isoDate(dt.date());
        }
    }
    if (text.contains(u'/')) {
        const QStringList parts = text.split(u'/');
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
        if (cell.number == 0 || !std::isfinite(cell.number))
            return std::nullopt;
        return WorkbookCell::numberText(std::round(cell.number));
    }
    const QString text = cell.toText().trimmed();
    if (text.isEmpty() || text == QLatin1String("null") || text == QLatin1String("0"))
        return std::nullopt;
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (number.match(text).hasMatch()) {
        if (const auto v = toReal(text))
            return WorkbookCell::numberText(std::round(*v));
    }
    return text;
}

} // namespace CellReaders
