#include "excel_service.h"
#include "import_output.h"

namespace {

int run(CliContext& cli, const QStringList& args)
{
    return runImportCommand(cli, QStringLiteral("restore"), args,
                            [](Database& db, QString path) { return ExcelService::resetAndRestore(db, std::move(path)); });
}

const CliRegistration registration{{QStringLiteral("restore"), QStringLiteral("restore FILE.xlsx                  erase everything and restore a backup workbook"), run}};

} // namespace
