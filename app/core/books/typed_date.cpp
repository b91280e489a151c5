#include "books/typed_date.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

// "dd/MM/yyyy" -> "d/M/yyyy": Qt reads one or two digits for "d" and "M"
// but exactly two for "dd" and "MM". Month names ("MMM") stay.
QString lenient(QString pattern)
{
    static const QRegularExpression twoDigitDay(QStringLiteral("(?<!d)dd(?!d)"));
    static const QRegularExpression twoDigitMonth(QStringLiteral("(?<!M)MM(?!M)"));
    pattern.replace(twoDigitDay, QStringLiteral("d"));
    pattern.replace(twoDigitMonth, QStringLiteral("M"));
    return pattern;
}

// Whether `typed` is written as `pattern` asks, whatever the numbers:
// digits for d, M and y, letters for MMM, the separators as they are.
bool writtenAs(const QString& typed, const QString& pattern)
{
    static const QRegularExpression field(QStringLiteral("d+|M{3,}|M+|y+|[^dMy]+"));
    QString shape;
    for (auto it = field.globalMatch(pattern); it.hasNext();) {
        const QString part = it.next().captured();
        if (part.startsWith(u'd') || part == QLatin1String("M") || part == QLatin1String("MM"))
            shape += QStringLiteral("\\d{1,2}");
        else if (part.startsWith(u'M'))
            shape += QStringLiteral("\\p{L}+");
        else if (part.startsWith(u'y'))
            shape += QStringLiteral("\\d{%1}").arg(part.size());
        else
            shape += QRegularExpression::escape(part);
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(shape)).match(typed).hasMatch();
}

// The typed date in any year, or an invalid date.
QDate readDate(const QString& typed, const QString& pattern)
{
    for (const QString& format : {pattern, lenient(pattern), QStringLiteral("yyyy-MM-dd"), QStringLiteral("yyyy-M-d")}) {
        const QDate date = QDate::fromString(typed, format);
        if (date.isValid())
            return date;
    }
    return {};
}

const QDate firstDate(2000, 1, 1);
const QDate lastDate(2100, 1, 1);

} // namespace

std::optional<QDate> parseTypedDate(const QString& text, const QString& pattern)
{
    const QDate date = readDate(text.trimmed(), pattern);
    if (!date.isValid() || date < firstDate || date > lastDate)
        return std::nullopt;
    return date;
}

QString unreadableDateMessage(const QString& typed, const QString& pattern)
{
    const QString text = typed.trimmed();
    if (readDate(text, pattern).isValid())
        return QStringLiteral("Enter a date from %1 to %2.")
            .arg(QLocale::c().toString(firstDate, pattern), QLocale::c().toString(lastDate, pattern));
    if (writtenAs(text, pattern) || writtenAs(text, QStringLiteral("yyyy-MM-dd")))
        return QStringLiteral("%1 is not a date.").arg(text);
    return QStringLiteral("Enter the date as %1 or yyyy-MM-dd.").arg(pattern);
}

