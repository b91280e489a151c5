#include "excel_service.h"
#include "import_output.h"

namespace {

int run(CliContext& cli, const QStringList& args)
{
    return runImportCommand(cli, QStringLiteral("migrate"), args,
                            [](Database& db, QString path) { return ExcelService::migrateFromTandrel(db, std::move(path)); });
}

const CliRegistration registration{{QStringLiteral("migrate"), QStringLiteral("migrate FILE.xlsx                  bring in a Tandrel workbook, skipping duplicates"), run}};

} // namespace
