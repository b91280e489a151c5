#include "settings/amount_text.h"

#include <cmath>
#include <QRegularExpression>
#include <QStringList>

namespace {

// Longest first, so "Rs." is taken whole before "Rs".
QString strippedSymbol(QString text, const QString& currencySymbol)
{
    QStringList symbols{QStringLiteral("Rs."), QStringLiteral("Rs"), QStringLiteral("₹"), QStringLiteral("$"),
                        QStringLiteral("€"), QStringLiteral("£")};
    if (!currencySymbol.trimmed().isEmpty())
        symbols.prepend(currencySymbol.trimmed());
    for (const QString& symbol : symbols)
        if (text.startsWith(symbol, Qt::CaseInsensitive))
            return text.mid(symbol.size()).trimmed();
    return text;
}

} // namespace

std::optional<double> parseAmount(const QString& text, const QString& currencySymbol)
{
    // Digits without grouping, or grouped by threes, or the Indian way
    // (threes at the end, twos before); an optional fraction.
    static const QRegularExpression number(QStringLiteral(
        R"(^(?:\d+|\d{1,3}(?:,\d{3})+|\d{1,2}(?:,\d{2})+,\d{3})(?:\.\d*)?$|^\.\d+$)"));
    QString rest = text.trimmed();
    bool negative = false;
    if (rest.startsWith(u'-')) {
        negative = true;
        rest = rest.mid(1).trimmed();
    }
    rest = strippedSymbol(rest, currencySymbol);
    if (!negative && rest.startsWith(u'-')) {
        negative = true;
        rest = rest.mid(1).trimmed();
    }
    if (!number.match(rest).hasMatch())
        return std::nullopt;
    rest.remove(u',');
    bool ok = false;
    const double value = rest.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}
