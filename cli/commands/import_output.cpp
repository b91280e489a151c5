#include "import_output.h"

#include "blocking_wait.h"
#include "database.h"
#include "import_result.h"

#include <QFileInfo>

int runImportCommand(CliContext& cli, const QString& command, const QStringList& args,
                     const std::function<QCoro::Task<ImportResult>(Database&, QString)>& operation)
{
    if (args.size() != 1)
        throw CliFailure{QStringLiteral("%1 takes one argument: the workbook FILE.xlsx.").arg(command), 2};
    ImportResult result;
    try {
        result = blockingWait(operation(cli.database, QFileInfo(args.first()).absoluteFilePath()));
    } catch (const std::exception& e) {
        throw CliFailure{QString::fromUtf8(e.what()), 2};
    }
    cli.out << result.summary() << '\n';
    for (const QString& error : result.errors)
        cli.out << error << '\n';
    return result.hasErrors() ? 1 : 0;
}
