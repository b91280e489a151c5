#include "blocking_wait.h"
#include "cli_command.h"
#include "excel_service.h"

#include <QFileInfo>

namespace {

int runExport(CliContext& cli, const QStringList& args)
{
    if (args.size() != 1)
        throw CliFailure{QStringLiteral("export takes one argument: the workbook FILE.xlsx to write."), 2};
    const QString written =
        blockingWait(ExcelService::exportAllTables(cli.database, QFileInfo(args.first()).absoluteFilePath()));
    cli.out << written << '\n';
    return 0;
}

const CliRegistration registration{
    {QStringLiteral("export"), QStringLiteral("export FILE.xlsx                   back up all data to a workbook"), runExport}};

} // namespace
