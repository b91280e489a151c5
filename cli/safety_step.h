#pragma once

#include "backup/safety_copies.h"

#include <functional>
#include <optional>
#include <QString>
#include <QStringList>

class AppDatabase;
struct CliContext;

// Every command that changes or destroys the books runs its change through
// here: one job in one write transaction that begins with a safety copy of
// a books file that holds anything (none for the sample database or empty
// books, or after `--no-safety-copy`). A copy that cannot be written stops
// the command before anything changes.
namespace CliSafetyStep {

// Takes `--no-safety-copy` out of a command's arguments: true when it was
// there (scripts that keep their own copies).
bool declined(QStringList& args);

// `change` runs on the database's worker and answers whether its change
// stands; when not, it is rolled back and its copy removed. Returns the
// copy of a change that stands.
std::optional<SafetyCopy> run(CliContext& cli, const QString& operation, bool declined,
                              const std::function<bool(AppDatabase&)>& change);

// Prints where the copy is, when there is one.
void printNotice(CliContext& cli, const std::optional<SafetyCopy>& copy, const QString& operation);

} // namespace CliSafetyStep
