#include "backup/backup_import.h"
#include "cli_command.h"
#include "safety_step.h"

namespace {

int runErase(CliContext& cli, QStringList args)
{
    const bool noSafetyCopy = CliSafetyStep::declined(args);
    if (args != QStringList{QStringLiteral("--yes")})
        throw CliFailure{QStringLiteral("erase deletes all data; confirm with: erase --yes"), 2};
    const QString operation = QStringLiteral("erase");
    const std::optional<SafetyCopy> copy = CliSafetyStep::run(cli, operation, noSafetyCopy, [](AppDatabase& d) {
        BackupImport::resetAllTables(d);
        return true;
    });
    cli.out << "All data has been erased.\n";
    CliSafetyStep::printNotice(cli, copy, operation);
    return 0;
}

const CliRegistration registration{
    {QStringLiteral("erase"), QStringLiteral("erase --yes                        erase all data"), runErase}};

} // namespace
