/*
 * Reads dates as people type them and words the refusal when one cannot be taken. Parsing tries a
 * few formats in turn and the range check sits on top of it, so the same parser serves dates of
 * any year. The message is chosen by parsing again, which tells a real date out of range from an
 * impossible day and from wrong writing.
 */
#include "books/typed_date.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

namespace {

// "dd/MM/yyyy" -> "d/M/yyyy": Qt reads one or two digits for "d" and "M"
// but exactly two for "dd" and "MM". Month names ("MMM") stay.
QString lenient(QString pattern)
{
    // The look-arounds leave runs of three or more letters alone, so day and month names keep
    // their form.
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
    // For dd/MM/yyyy the shape is one or two digits, a slash, one or two digits, a slash and four
    // digits, so 31/02/2027 fits although no such day exists.
    return QRegularExpression(QRegularExpression::anchoredPattern(shape)).match(typed).hasMatch();
}

} // namespace

std::optional<QDate> parseDateText(const QString& text, const QString& pattern)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return std::nullopt;
    // The first format giving a valid date wins: with dd/MM/yyyy, 5/3/2025 fails the first and is
    // read by the second.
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

QString unreadableDateMessage(const QString& typed, const QString& pattern)
{
    const QString text = typed.trimmed();
    // Meant for text parseTypedDate() has turned down: if it reads as a date here, only the range
    // was wrong.
    if (parseDateText(text, pattern))
        return QCoreApplication::translate("TypedDate", "Enter a date from %1 to %2.")
            .arg(QLocale::c().toString(firstPickableDate(), pattern),
                QLocale::c().toString(lastPickableDate(), pattern));
    if (writtenAs(text, pattern) || writtenAs(text, QStringLiteral("yyyy-MM-dd")))
        return QStringLiteral("%1 is not a date.").arg(text);
    return QCoreApplication::translate("TypedDate", "Enter the date as %1 or yyyy-MM-dd.").arg(pattern);
}

