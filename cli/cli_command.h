#pragma once

#include <functional>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include "settings/global_settings.h"

class Clock;
class Database;
class Preferences;

// What a command gets: the chosen database, the settings (with the period
// options applied, nothing stored), and the two output streams.
struct CliContext {
    Database& database;
    GlobalSettings settings;
    Preferences& preferences;
    const Clock& clock;
    QTextStream& out;
    QTextStream& err;
};

// A failure that ends the command with this exit code and one line on
// standard error: 2 when it failed and changed nothing, 1 when a report
// found nothing to write.
struct CliFailure {
    QString message;
    int exitCode = 2;
};

struct CliCommand {
    QString name;
    QString usage; // one line for the help text
    std::function<int(CliContext&, const QStringList& args)> run;
};

// The command table; each commands/*.cpp adds its commands with a static CliRegistration.
QList<CliCommand>& cliCommands();

struct CliRegistration {
    explicit CliRegistration(CliCommand command) { cliCommands().append(std::move(command)); }
};
