#include "safety_step.h"

#include "backup/safeguarded_change.h"
#include "cli_command.h"
#include "database/database.h"
#include "seams/clock.h"

namespace CliSafetyStep {

bool declined(QStringList& args) { return args.removeAll(QStringLiteral("--no-safety-copy")) > 0; }

std::optional<SafetyCopy> run(CliContext& cli, const QString& operation, bool declined,
                              const std::function<bool(AppDatabase&)>& change)
{
    const QDateTime now = cli.clock.now();
    try {
        return cli.database.runSync([&](AppDatabase& d) -> std::optional<SafetyCopy> {
            SafeguardedChange guarded(d, now, operation, !declined);
            if (!change(d))
                return std::nullopt;
            return guarded.commit();
        });
    } catch (const SafetyCopyFailure& e) {
        throw CliFailure{QStringLiteral("No safety copy could be written, so the %1 was not started: %2")
                             .arg(operation, e.message()),
                         2};
    } catch (const std::exception& e) {
        throw CliFailure{QString::fromUtf8(e.what()), 2};
    }
}

void printNotice(CliContext& cli, const std::optional<SafetyCopy>& copy, const QString& operation)
{
    if (copy)
        cli.out << SafetyCopies::notice(*copy, operation) << '\n';
}

} // namespace CliSafetyStep
