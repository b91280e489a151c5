#include "settings/global_settings.h"

#include "seams/clock.h"

#include <charconv>
#include <cmath>
#include <QLocale>
#include <QRegularExpression>

namespace {

const QLocale& englishLocale()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

const QLocale& indianLocale()
{
    static const QLocale locale(QLocale::English, QLocale::India);
    return locale;
}

// What QLocale writes for `number` with two decimals in these two locales,
// written here without its cost (a report formats millions of amounts):
// groups of three digits, or in the Indian way the last three then twos.
// The cents are the exact value rounded to the nearest, a half away from
// zero, as QLocale rounds. Empty when QLocale should write it itself.
QString fastFixed2(double number, bool indian)
{
    const double magnitude = std::fabs(number);
    if (!(magnitude >= 0.005 && magnitude < 1e15)) // zero, negative zero, tiny, huge: QLocale's own way
        return {};
    char plain[32];
    const double eighths = magnitude * 8; // exact: a power of two
    const bool half = eighths == std::floor(eighths) && (static_cast<long long>(eighths) & 1) == 1;
    char* end;
    if (half) {
        // m/8 with m odd sits halfway between two cents; std::to_chars would round it to even.
        const double whole = std::floor(magnitude);
        static constexpr const char* cents[] = {"", ".13", "", ".38", "", ".63", "", ".88"};
        end = std::to_chars(plain, plain + sizeof plain, static_cast<long long>(whole)).ptr;
        const char* c = cents[int(eighths - whole * 8)];
        for (int i = 0; i < 3; ++i)
            *end++ = c[i];
    } else {
        const auto result = std::to_chars(plain, plain + sizeof plain, magnitude, std::chars_format::fixed, 2);
        if (result.ec != std::errc())
            return {};
        end = result.ptr;
    }
    const int integerDigits = int(end - plain) - 3;
    QString out;
    out.reserve(integerDigits * 2 + 4);
    if (number < 0)
        out += QLatin1Char('-');
    for (int i = 0; i < integerDigits; ++i) {
        const int left = integerDigits - i; // digits from here to the point
        if (i > 0 && (indian ? (left == 3 || (left > 3 && (left - 3) % 2 == 0)) : left % 3 == 0))
            out += QLatin1Char(',');
        out += QLatin1Char(plain[i]);
    }
    out += QLatin1StringView(end - 3, 3);
    return out;
}

} // namespace

QDateTime parseIsoDateTime(const QString& text)
{
    const QString t = text.trimmed();
    if (t.size() == 10) {
        const QDate d = QDate::fromString(t, Qt::ISODate);
        return d.isValid() ? d.startOfDay() : QDateTime();
    }
    QDateTime dt = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDateTime::fromString(QString(t).replace(u' ', u'T'), Qt::ISODateWithMs);
    return dt;
}

QString toStoredDateTime(const QDateTime& dateTime)
{
    return dateTime.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

GlobalSettings GlobalSettings::defaultSettings(QDate today)
{
    const int startYear = today.month() <= 3 ? today.year() - 1 : today.year();
    GlobalSettings s;
    s.periodStart = QDate(startYear, 4, 1).startOfDay();
    s.periodEnd = QDate(startYear + 1, 3, 31).startOfDay();
    return s;
}

GlobalSettings GlobalSettings::defaultSettings(const Clock& clock) { return defaultSettings(clock.today()); }

GlobalSettings GlobalSettings::copyWith(std::optional<QString> orgName_, std::optional<QString> dateFormat_,
                                        std::optional<QString> currencySymbol_, std::optional<QString> thousandsSep_,
                                        std::optional<QDateTime> periodStart_, std::optional<QDateTime> periodEnd_) const
{
    GlobalSettings s = *this;
    if (orgName_) s.orgName = *orgName_;
    if (dateFormat_) s.dateFormat = *dateFormat_;
    if (currencySymbol_) s.currencySymbol = *currencySymbol_;
    if (thousandsSep_) s.thousandsSep = *thousandsSep_;
    if (periodStart_) s.periodStart = *periodStart_;
    if (periodEnd_) s.periodEnd = *periodEnd_;
    return s;
}

QString GlobalSettings::formatDate(const QString& text) const
{
    // A stored date is read as a date alone: its start of day in local time
    // would ask the system's time zone once for every row of a report.
    const QString t = text.trimmed();
    const QDate date = t.size() == 10 ? QDate::fromString(t, Qt::ISODate) : parseIsoDateTime(t).date();
    if (!date.isValid())
        return text;
    const QString formatted = englishLocale().toString(date, dateFormat);
    return formatted.isEmpty() ? text : formatted;
}

QString GlobalSettings::formatDateTime(const QDateTime& dateTime) const
{
    const QString formatted = dateTime.isValid() ? englishLocale().toString(dateTime, dateFormat) : QString();
    return formatted.isEmpty() ? dateTime.toString(Qt::ISODate).left(10) : formatted;
}

QString GlobalSettings::formatMonth(QDate month) const
{
    // The day and the separator beside it go: "dd/MM/yyyy" -> "MM/yyyy", "yyyy-MM-dd" -> "yyyy-MM".
    static const QRegularExpression day(QStringLiteral("d+[^dMy]*|[^dMy]*d+"));
    QString pattern = dateFormat;
    pattern.remove(day);
    if (!pattern.contains(QLatin1Char('M')) || !pattern.contains(QLatin1Char('y')))
        pattern = QStringLiteral("MM/yyyy");
    return month.isValid() ? englishLocale().toString(month, pattern) : QString();
}

QString GlobalSettings::formatAmount(double number) const
{
    if (!std::isfinite(number))
        return QString::number(number);
    const bool indian = thousandsSep == QLatin1String("indian");
    if (QString fast = fastFixed2(number, indian); !fast.isEmpty())
        return fast;
    return (indian ? indianLocale() : englishLocale()).toString(number, 'f', 2);
}

QString GlobalSettings::formatCurrency(double number) const
{
    const QString digits = formatAmount(std::fabs(number));
    return (number < 0 ? QStringLiteral("-") : QString()) + currencySymbol + digits;
}

bool GlobalSettings::isWithinPeriod(const QString& text) const
{
    const QDateTime dt = parseIsoDateTime(text);
    if (!dt.isValid())
        return true;
    return !(dt < periodStart || dt > periodEnd);
}
