#include "cli_options.h"

#include "cli_command.h"

namespace {

QDate parseDate(const QString& option, const QString& text)
{
    const QDate d = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        throw CliFailure{QStringLiteral("%1 needs a date as yyyy-MM-dd, not \"%2\".").arg(option, text), 2};
    return d;
}

} // namespace

CliOptions CliOptions::parse(const QStringList& arguments)
{
    CliOptions o;
    int i = 0;
    auto valueOf = [&](const QString& option) {
        if (i + 1 >= arguments.size())
            throw CliFailure{QStringLiteral("%1 needs a value.").arg(option), 2};
        return arguments[++i];
    };
    for (; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--db"))
            o.db = valueOf(a);
        else if (a == QLatin1String("--from"))
            o.from = parseDate(a, valueOf(a));
        else if (a == QLatin1String("--to"))
            o.to = parseDate(a, valueOf(a));
        else if (a.startsWith(QLatin1String("--")) && o.command.isEmpty())
            throw CliFailure{QStringLiteral("Unknown option %1.").arg(a), 2};
        else
            break;
    }
    if (i < arguments.size()) {
        o.command = arguments[i];
        o.args = arguments.mid(i + 1);
    }
    if (o.db.isEmpty())
        throw CliFailure{QStringLiteral("--db needs sample, actual or a file path."), 2};
    return o;
}
