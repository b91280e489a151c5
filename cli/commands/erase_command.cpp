#include "backup/excel_service.h"
#include "base/blocking_wait.h"
#include "cli_command.h"
#include "safety_step.h"

namespace {

int runErase(CliContext& cli, QStringList args)
{
    const bool noSafetyCopy = CliSafetyCopy::declined(args);
    if (args != QStringList{QStringLiteral("--yes")})
        throw CliFailure{QStringLiteral("erase deletes all data; confirm with: erase --yes"), 2};
    CliSafetyCopy safetyCopy(cli, QStringLiteral("erase"), noSafetyCopy);
    blockingWait(ExcelService::resetAllTables(cli.database));
    cli.out << "All data has been erased.\n";
    safetyCopy.keep();
    return 0;
}

const CliRegistration registration{
    {QStringLiteral("erase"), QStringLiteral("erase --yes                        erase all data"), runErase}};

} // namespace
