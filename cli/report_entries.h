#pragma once

#include "cli_command.h"
#include "seams/report_sink.h"

#include <functional>
#include <QCoroTask>
#include <QList>
#include <QStringList>

class Database;

// One report that `tandrel-cli report NAME` can write.
struct ReportEntry {
    QString name;
    QStringList argNames; // "X" required, "[X]" optional, "[X…]" any number more
    // Starts the generator; a failed check of the arguments throws CliFailure.
    std::function<QCoro::Task<>(CliContext&, const QStringList&, ReportOutput)> run;
    QString quietStop; // what a report that produced nothing means
};

// Reports that command files add to `report` with a static ReportRegistration.
QList<ReportEntry>& registeredReports();

struct ReportRegistration {
    explicit ReportRegistration(QList<ReportEntry> entries) { registeredReports().append(std::move(entries)); }
};

// Whether `count` arguments fit the entry's argument names.
bool acceptsArgumentCount(const ReportEntry& entry, qsizetype count);

// HEAD is a head's id or its exact name; an empty text when there is no such head.
QString headIdArg(Database& db, const QString& head);
