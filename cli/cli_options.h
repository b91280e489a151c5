#pragma once

#include <optional>
#include <QDate>
#include <QString>
#include <QStringList>

// The global options that stand before the command.
struct CliOptions {
    QString db = QStringLiteral("actual"); // "sample", "actual" or a file path
    std::optional<QDate> from;
    std::optional<QDate> to;
    QString command;
    QStringList args;

    // Throws CliFailure (exit code 2) for a malformed command line.
    static CliOptions parse(const QStringList& arguments);
};
