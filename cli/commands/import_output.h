#pragma once

#include "cli_command.h"

#include <functional>
#include <QCoroTask>

struct ImportResult;

// Runs one import-type operation for a command: prints the summary and then
// each error on its own line. Exit code 0 without errors, 1 when the run
// completed with errors, 2 when it failed (nothing was changed then).
int runImportCommand(CliContext& cli, const QString& command, const QStringList& args,
                     const std::function<QCoro::Task<ImportResult>(Database&, QString)>& operation);
