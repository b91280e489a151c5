/*
 * Brings a period's closing balance forward, in two stages. It first reads a plan, settles how the
 * balance is shared over the heads and prints both; without --yes it stops there with nothing
 * written. With --yes the same shares go to YearClose::close inside the safety step. Amounts are
 * held as whole paise and become decimals just for printing, and refusals from YearClose are
 * passed on as CliFailure with exit code 2.
 */
#include "books/year_close.h"
#include "cli_command.h"
#include "database/database.h"
#include "safety_step.h"
#include "seams/clock.h"
#include "settings/amount_text.h"

#include <cmath>

namespace {

const QString usage = QStringLiteral("close-year [--yes] [--split HEAD=AMOUNT …]  bring the period's closing balance forward");

// The shares as typed ("Opening Balance - Bank=1,50,000"), every head not named at 0.
QList<YearClose::Share> typedShares(const YearClose::Plan& plan, const QStringList& splits, const GlobalSettings& s)
{
    // Works on a copy of the plan's shares, set to zero first so that no proposed amount survives
    // beside the typed ones.
    QList<YearClose::Share> shares = plan.shares;
    for (YearClose::Share& sh : shares)
        sh.paise = 0;
    for (const QString& split : splits) {
        // The last equals sign splits, so a head name may contain one. A position of -1 means
        // there is none, and 0 means the name is empty.
        const qsizetype at = split.lastIndexOf(QLatin1Char('='));
        if (at <= 0)
            throw CliFailure{QStringLiteral("Give each share as HEAD=AMOUNT, not \"%1\".").arg(split)};
        const QString name = split.left(at).trimmed();
        const std::optional<double> amount = parseAmount(split.mid(at + 1), s.currencySymbol);
        if (!amount)
            throw CliFailure{QStringLiteral("The amount \"%1\" is not a number.").arg(split.mid(at + 1))};
        // The name must match exactly, including case; only the spaces around it are dropped.
        auto it = std::find_if(shares.begin(), shares.end(), [&](const YearClose::Share& sh) { return sh.head.headName == name; });
        if (it == shares.end())
            throw CliFailure{QStringLiteral("\"%1\" is not an account head that holds opening balances.").arg(name)};
        // Rounded, not cut off, because decimals are inexact: 0.29 * 100 comes out just under 29
        // and would lose a paisa. A head named twice keeps its last amount.
        it->paise = std::llround(*amount * 100);
    }
    return shares;
}

void printShares(CliContext& cli, const QList<YearClose::Share>& shares)
{
    for (const YearClose::Share& sh : shares)
        cli.out << "  " << sh.head.headName << ": " << cli.settings.currencySymbol
                << cli.settings.formatAmount(double(sh.paise) / 100) << "\n";
}

// The arguments are a copy because --yes is taken out of them; what then remains has to be --split
// pairs.
int runCloseYear(CliContext& cli, QStringList args)
{
    const bool noSafetyCopy = CliSafetyStep::declined(args);
    const bool yes = args.removeAll(QStringLiteral("--yes")) > 0;
    QStringList splits;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] != QLatin1String("--split") || i + 1 == args.size())
            throw CliFailure{QStringLiteral("Usage: ") + usage};
        splits << args[++i];
    }
    const GlobalSettings s = cli.settings;
    // Read once, so that plan and close work with the same day even if midnight passes between
    // them.
    const QDate today = cli.clock.today();
    YearClose::Plan plan;
    try {
        plan = cli.database.runSync([&](AppDatabase& d) { return YearClose::plan(d, s, today); });
    } catch (const YearClose::Refused& e) {
        throw CliFailure{QString::fromUtf8(e.what())};
    }
    const QList<YearClose::Share> shares = splits.isEmpty() ? plan.shares : typedShares(plan, splits, s);
    // Checked before the preview as well, so shares that do not fit are refused even without
    // --yes.
    if (const std::optional<QString> wrong = YearClose::mismatch(plan, shares, s))
        throw CliFailure{*wrong};

    // The day after the period ends: 31 March 2025 gives 1 April 2025.
    const QString first = plan.periodEnd.addDays(1).toString(s.dateFormat);
    cli.out << "Closing balance of " << plan.periodName << ": " << s.currencySymbol
            << s.formatAmount(double(plan.closingPaise) / 100) << "\n";
    printShares(cli, shares);
    if (!yes) {
        cli.out << "Nothing was written. Run again with --yes to bring these forward to " << first << ".\n";
        return 0;
    }
    const QString operation = QStringLiteral("closing"); // safety copies are named by one word
    QList<Transaction> written;
    // The plan came from an earlier runSync, so the books may have changed since; close can refuse
    // in its own right, and that is caught here too.
    try {
        const std::optional<SafetyCopy> copy = CliSafetyStep::run(cli, operation, noSafetyCopy, [&](AppDatabase& d) {
            written = YearClose::close(d, s, today, shares, cli.clock.now());
            return true;
        });
        cli.out << "The year " << plan.periodName << " is closed: " << written.size() << " voucher(s) dated " << first
                << ".\n";
        CliSafetyStep::printNotice(cli, copy, QStringLiteral("closing of the year"));
    } catch (const YearClose::Refused& e) {
        throw CliFailure{QString::fromUtf8(e.what())};
    }
    return 0;
}

const CliRegistration registration{{QStringLiteral("close-year"), usage, runCloseYear}};

} // namespace
