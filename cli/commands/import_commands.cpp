#include "backup/excel_service.h"
#include "backup/import_result.h"
#include "base/blocking_wait.h"
#include "cli_command.h"
#include "database/database.h"
#include "safety_step.h"

#include <QFileInfo>

namespace {

// The four commands that read a workbook into the books: each prints the
// summary and then each error on its own line. Exit code 0 without errors,
// 1 when the run completed with row errors, 2 when it failed or was refused
// (nothing was changed then).
struct ImportCommand {
    const char* name;
    const char* operation; // as the safety copy names it
    const char* usage;
    QCoro::Task<ImportResult> (*run)(Database&, QString);
};

const ImportCommand importCommands[] = {
    {"import", "merge", "import FILE.xlsx                   merge a backup workbook into the books",
     ExcelService::importAllTables},
    {"restore", "restore", "restore FILE.xlsx                  erase everything and restore a backup workbook",
     ExcelService::resetAndRestore},
    {"overwrite", "overwrite", "overwrite FILE.xlsx                replace account heads and vouchers from a backup",
     ExcelService::overwriteTransactions},
    {"migrate", "migration", "migrate FILE.xlsx                  bring in a Tandrel workbook, skipping duplicates",
     ExcelService::migrateFromTandrel},
};

int runImport(const ImportCommand& command, CliContext& cli, QStringList args)
{
    const bool noSafetyCopy = CliSafetyCopy::declined(args);
    if (args.size() != 1)
        throw CliFailure{QStringLiteral("%1 takes one argument: the workbook FILE.xlsx.").arg(QLatin1String(command.name)), 2};
    const QString workbook = QFileInfo(args.first()).absoluteFilePath();
    CliSafetyCopy safetyCopy(cli, QString::fromLatin1(command.operation), noSafetyCopy);
    ImportResult result;
    try {
        result = blockingWait(command.run(cli.database, workbook));
    } catch (const std::exception& e) {
        throw CliFailure{QString::fromUtf8(e.what()), 2};
    }
    if (result.refused)
        throw CliFailure{result.errors.join(u' '), 2};
    cli.out << result.summary() << '\n';
    for (const QString& error : result.errors)
        cli.out << error << '\n';
    safetyCopy.keep();
    return result.hasErrors() ? 1 : 0;
}

const bool registered = [] {
    for (const ImportCommand& c : importCommands)
        cliCommands().append({QString::fromLatin1(c.name), QString::fromLatin1(c.usage),
                              [&c](CliContext& cli, const QStringList& args) { return runImport(c, cli, args); }});
    return true;
}();

} // namespace
