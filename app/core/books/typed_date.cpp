#include "books/typed_date.h"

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

} // namespace

std::optional<QDate> parseDateText(const QString& text, const QString& pattern)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return std::nullopt;
    for (const QString& format : {pattern, lenient(pattern), QStringLiteral("yyyy-MM-dd"), QStringLiteral("yyyy-M-d")}) {
        const QDate date = QDate::fromString(typed, format);
        if (date.isValid())
            return date;
    }
    return std::nullopt;
}

std::optional<QDate> parseTypedDate(const QString& text, const QString& pattern)
{
    const std::optional<QDate> date = parseDateText(text, pattern);
    if (date && *date >= firstPickableDate() && *date <= lastPickableDate())
        return date;
    return std::nullopt;
}

QString unreadableDateMessage(const QString& pattern)
{
    return QStringLiteral("Enter the date as %1 or yyyy-MM-dd.").arg(pattern);
}

