#include "backup/backup_import.h"
#include "backup/import_result.h"
#include "backup/tandrel_migration.h"
#include "cli_command.h"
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
    ImportResult (*run)(AppDatabase&, const QString&, const GlobalSettings&);
};

template <BackupImport::Mode mode>
ImportResult readBackup(AppDatabase& db, const QString& workbook, const GlobalSettings& settings)
{
    return BackupImport::run(db, workbook, mode, settings);
}

const ImportCommand importCommands[] = {
    {"import", "merge", "import FILE.xlsx                   merge a backup workbook into the books",
     readBackup<BackupImport::Mode::Merge>},
    {"restore", "restore", "restore FILE.xlsx                  erase everything and restore a backup workbook",
     readBackup<BackupImport::Mode::Restore>},
    {"overwrite", "overwrite", "overwrite FILE.xlsx                replace account heads and vouchers from a backup",
     readBackup<BackupImport::Mode::Overwrite>},
    {"migrate", "migration", "migrate FILE.xlsx                  bring in a Tandrel workbook, skipping duplicates",
     TandrelMigration::run},
};

int runImport(const ImportCommand& command, CliContext& cli, QStringList args)
{
    const bool noSafetyCopy = CliSafetyStep::declined(args);
    if (args.size() != 1)
        throw CliFailure{QStringLiteral("%1 takes one argument: the workbook FILE.xlsx.").arg(QLatin1String(command.name)), 2};
    const QString workbook = QFileInfo(args.first()).absoluteFilePath();
    const QString operation = QString::fromLatin1(command.operation);
    ImportResult result;
    const std::optional<SafetyCopy> copy = CliSafetyStep::run(cli, operation, noSafetyCopy, [&](AppDatabase& d) {
        result = command.run(d, workbook, cli.settings);
        return !result.refused;
    });
    if (result.refused)
        throw CliFailure{result.errors.join(u' '), 2};
    cli.out << result.summary() << '\n';
    for (const QString& error : result.errors)
        cli.out << error << '\n';
    CliSafetyStep::printNotice(cli, copy, operation);
    return result.hasErrors() ? 1 : 0;
}

const bool registered = [] {
    for (const ImportCommand& c : importCommands)
        cliCommands().append({QString::fromLatin1(c.name), QString::fromLatin1(c.usage),
                              [&c](CliContext& cli, const QStringList& args) { return runImport(c, cli, args); }});
    return true;
}();

} // namespace
