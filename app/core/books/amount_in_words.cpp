#include "books/amount_in_words.h"

#include "settings/global_settings.h"

#include <cmath>
#include <memory>
#include <optional>
#include <QHash>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

namespace {

struct CurrencyWords {
    QString major;     // "Rupees"
    QString minor;     // "Paise"; empty when the currency has no minor unit in use
    QString oneMinor;  // "Paisa"
};

// One entry per symbol of the settings' list that names one currency.
const QHash<QString, CurrencyWords>& currencyWords()
{
    static const QHash<QString, CurrencyWords> words = {
        {QStringLiteral("₹"), {QStringLiteral("Rupees"), QStringLiteral("Paise"), QStringLiteral("Paisa")}},
        {QStringLiteral("$"), {QStringLiteral("Dollars"), QStringLiteral("Cents"), QStringLiteral("Cent")}},
        {QStringLiteral("€"), {QStringLiteral("Euros"), QStringLiteral("Cents"), QStringLiteral("Cent")}},
        {QStringLiteral("£"), {QStringLiteral("Pounds"), QStringLiteral("Pence"), QStringLiteral("Penny")}},
        {QStringLiteral("₩"), {QStringLiteral("Won"), QString(), QString()}},
        {QStringLiteral("₦"), {QStringLiteral("Naira"), QStringLiteral("Kobo"), QStringLiteral("Kobo")}},
        {QStringLiteral("৳"), {QStringLiteral("Taka"), QStringLiteral("Poisha"), QStringLiteral("Poisha")}},
        {QStringLiteral("₱"), {QStringLiteral("Pesos"), QStringLiteral("Centavos"), QStringLiteral("Centavo")}},
        {QStringLiteral("฿"), {QStringLiteral("Baht"), QStringLiteral("Satang"), QStringLiteral("Satang")}},
        {QStringLiteral("₫"), {QStringLiteral("Dong"), QString(), QString()}},
        {QStringLiteral("Fr"), {QStringLiteral("Francs"), QStringLiteral("Centimes"), QStringLiteral("Centime")}},
        {QStringLiteral("AED"), {QStringLiteral("Dirhams"), QStringLiteral("Fils"), QStringLiteral("Fils")}},
        {QStringLiteral("RM"), {QStringLiteral("Ringgit"), QStringLiteral("Sen"), QStringLiteral("Sen")}},
        {QStringLiteral("S$"), {QStringLiteral("Dollars"), QStringLiteral("Cents"), QStringLiteral("Cent")}},
        {QStringLiteral("A$"), {QStringLiteral("Dollars"), QStringLiteral("Cents"), QStringLiteral("Cent")}},
        {QStringLiteral("C$"), {QStringLiteral("Dollars"), QStringLiteral("Cents"), QStringLiteral("Cent")}},
        {QStringLiteral("R"), {QStringLiteral("Rand"), QStringLiteral("Cents"), QStringLiteral("Cent")}},
    };
    return words;
}

// ICU's spell-out rules, made once per locale (building them parses the rule set).
const icu::RuleBasedNumberFormat& speller(bool indian)
{
    static const auto make = [](const char* locale) {
        UErrorCode status = U_ZERO_ERROR;
        auto f = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT, icu::Locale(locale), status);
        if (U_FAILURE(status))
            throw std::runtime_error(std::string("The number speller for ") + locale + " is missing: " + u_errorName(status));
        return f;
    };
    static const std::unique_ptr<icu::RuleBasedNumberFormat> indianWords = make("en_IN");
    static const std::unique_ptr<icu::RuleBasedNumberFormat> internationalWords = make("en");
    return indian ? *indianWords : *internationalWords;
}

// "twenty-five thousand" → "Twenty-Five Thousand".
QString titleCased(QString words)
{
    bool start = true;
    for (QChar& c : words) {
        if (start && c.isLetter())
            c = c.toUpper();
        start = c == u' ' || c == u'-';
    }
    return words;
}

QString icuSpelled(qint64 number, bool indian)
{
    icu::UnicodeString text;
    speller(indian).format(static_cast<int64_t>(number), text);
    return titleCased(QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length()));
}

// Indian counting goes on in crores past a crore of crores, where ICU's
// rules fall back to "trillion": 10^12 is "One Lakh Crore".
QString spelled(qint64 number, bool indian)
{
    constexpr qint64 crore = 10'000'000;
    if (!indian || number < crore)
        return icuSpelled(number, indian);
    const qint64 rest = number % crore;
    return spelled(number / crore, true) + QStringLiteral(" Crore") + (rest > 0 ? u' ' + spelled(rest, true) : QString());
}

// The amount in hundredths as the settings print it: the words never say
// another paisa than the figure beside them.
std::optional<qint64> printedHundredths(double amount, const GlobalSettings& s)
{
    QString digits = s.formatAmount(std::fabs(amount));
    digits.removeIf([](QChar c) { return !c.isDigit(); });
    bool ok = false;
    const qint64 hundredths = digits.toLongLong(&ok);
    return ok ? std::optional<qint64>(hundredths) : std::nullopt;
}

} // namespace

QString amountInWords(double amount, const GlobalSettings& settings)
{
    const std::optional<qint64> hundredths = printedHundredths(amount, settings);
    if (!hundredths)
        return {}; // not a number, or too big to be money
    const bool indianGrouping = settings.thousandsSep == QLatin1String("indian");
    const qint64 whole = *hundredths / 100;
    const qint64 fraction = *hundredths % 100;
    const QString sign = amount < 0 && *hundredths > 0 ? QStringLiteral("Minus ") : QString();

    const auto known = currencyWords().constFind(settings.currencySymbol.trimmed());
    if (known == currencyWords().cend() || known->minor.isEmpty()) {
        // No unit to name, or no minor unit: the cheque style for the hundredths.
        const QString lead = known == currencyWords().cend() ? QStringLiteral("Amount: ") : known->major + u' ';
        QString text = lead + sign + spelled(whole, indianGrouping);
        if (fraction > 0)
            text += QStringLiteral(" and %1/100").arg(fraction, 2, 10, QLatin1Char('0'));
        return text + QStringLiteral(" Only");
    }
    QString text = known->major + u' ' + sign;
    if (whole > 0 || fraction == 0)
        text += spelled(whole, indianGrouping);
    if (fraction > 0)
        text += (whole > 0 ? QStringLiteral(" and ") : QString()) + spelled(fraction, indianGrouping) + u' ' +
                (fraction == 1 ? known->oneMinor : known->minor);
    return text + QStringLiteral(" Only");
}
