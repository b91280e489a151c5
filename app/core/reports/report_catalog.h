#pragma once

#include "seams/report_sink.h"
#include "settings/global_settings.h"

#include <functional>
#include <QCoroTask>
#include <QList>
#include <QStringList>

class Database;

// The ten standard reports by name, as the command line and the reports
// screen start them.
namespace ReportCatalog {

struct Args {
    qint64 donorCode = 0;  // donor-statement
    QString regionCode;    // region-head-ledger
    QString headId;        // region-head-ledger
};

struct Entry {
    QString name;          // "summary-alpha"
    QStringList argNames;  // for the command line's usage
    std::function<QCoro::Task<>(Database&, const Args&, const GlobalSettings&, ReportOutput)> generate;
};

const QList<Entry>& entries();
const Entry* find(const QString& name);

} // namespace ReportCatalog
