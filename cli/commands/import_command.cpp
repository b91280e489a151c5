#include "excel_service.h"
#include "import_output.h"

namespace {

int run(CliContext& cli, const QStringList& args)
{
    return runImportCommand(cli, QStringLiteral("import"), args,
                            [](Database& db, QString path) { return ExcelService::importAllTables(db, std::move(path)); });
}

const CliRegistration registration{{QStringLiteral("import"), QStringLiteral("import FILE.xlsx                   merge a backup workbook into the books"), run}};

} // namespace
