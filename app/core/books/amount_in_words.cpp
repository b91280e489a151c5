#include "books/amount_in_words.h"

#include <cmath>
#include <memory>
#include <QHash>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

namespace {

struct CurrencyWords {
    QString major; // "Rupees"
    QString minor; // "Paise"; empty when the currency has no minor unit in use
};

// One entry per symbol of the settings' list that names one currency.
const QHash<QString, CurrencyWords>& currencyWords()
{
    static const QHash<QString, CurrencyWords> words = {
        {QStringLiteral("₹"), {QStringLiteral("Rupees"), QStringLiteral("Paise")}},
        {QStringLiteral("$"), {QStringLiteral("Dollars"), QStringLiteral("Cents")}},
        {QStringLiteral("€"), {QStringLiteral("Euros"), QStringLiteral("Cents")}},
        {QStringLiteral("£"), {QStringLiteral("Pounds"), QStringLiteral("Pence")}},
        {QStringLiteral("₩"), {QStringLiteral("Won"), QString()}},
        {QStringLiteral("₦"), {QStringLiteral("Naira"), QStringLiteral("Kobo")}},
        {QStringLiteral("৳"), {QStringLiteral("Taka"), QStringLiteral("Poisha")}},
        {QStringLiteral("₱"), {QStringLiteral("Pesos"), QStringLiteral("Centavos")}},
        {QStringLiteral("฿"), {QStringLiteral("Baht"), QStringLiteral("Satang")}},
        {QStringLiteral("₫"), {QStringLiteral("Dong"), QString()}},
        {QStringLiteral("Fr"), {QStringLiteral("Francs"), QStringLiteral("Centimes")}},
        {QStringLiteral("AED"), {QStringLiteral("Dirhams"), QStringLiteral("Fils")}},
        {QStringLiteral("RM"), {QStringLiteral("Ringgit"), QStringLiteral("Sen")}},
        {QStringLiteral("S$"), {QStringLiteral("Dollars"), QStringLiteral("Cents")}},
        {QStringLiteral("A$"), {QStringLiteral("Dollars"), QStringLiteral("Cents")}},
        {QStringLiteral("C$"), {QStringLiteral("Dollars"), QStringLiteral("Cents")}},
        {QStringLiteral("R"), {QStringLiteral("Rand"), QStringLiteral("Cents")}},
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

QString spelled(qint64 number, bool indian)
{
    icu::UnicodeString text;
    speller(indian).format(static_cast<int64_t>(number), text);
    return titleCased(QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length()));
}

} // namespace

QString amountInWords(double amount, const QString& currencySymbol, bool indianGrouping)
{
    const qint64 hundredths = std::llround(std::fabs(amount) * 100);
    const qint64 whole = hundredths / 100;
    const qint64 fraction = hundredths % 100;
    const QString sign = amount < 0 && hundredths > 0 ? QStringLiteral("Minus ") : QString();

    const auto known = currencyWords().constFind(currencySymbol.trimmed());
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
        text += (whole > 0 ? QStringLiteral(" and ") : QString()) + spelled(fraction, indianGrouping) + u' ' + known->minor;
    return text + QStringLiteral(" Only");
}
