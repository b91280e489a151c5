#include "excel_service.h"
#include "import_output.h"

namespace {

int run(CliContext& cli, const QStringList& args)
{
    return runImportCommand(cli, QStringLiteral("overwrite"), args,
                            [](Database& db, QString path) { return ExcelService::overwriteTransactions(db, std::move(path)); });
}

const CliRegistration registration{{QStringLiteral("overwrite"), QStringLiteral("overwrite FILE.xlsx                replace account heads and vouchers from a backup"), run}};

} // namespace
