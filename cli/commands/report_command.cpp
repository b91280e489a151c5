#include "cli_command.h"

#include "base/blocking_wait.h"
#include "database/database.h"
#include "report_entries.h"
#include "reports/report_catalog.h"
#include "seams/clock.h"
#include "seams/report_sink.h"

#include <QCoroTask>
#include <QDir>
#include <QFileInfo>

namespace {

// Writes the finished report to the path of the command line; a folder gets
// the report's own file name.
class FileReportSink : public ReportSink {
public:
    explicit FileReportSink(QString target) : m_target(std::move(target)) {}

    QCoro::Task<bool> deliver(ReportFile report) override
    {
        QString path = m_target;
        if (QFileInfo(path).isDir())
            path = QDir(path).filePath(report.fileName());
        report.saveTo(path); // throws when it cannot be written
        m_written = path;
        co_return true;
    }

    QString written() const { return m_written; }

private:
    QString m_target;
    QString m_written;
};

qint64 donorCodeArg(const QString& text)
{
    bool ok = false;
    const qint64 code = text.trimmed().toLongLong(&ok);
    if (!ok)
        throw CliFailure{QStringLiteral("The donor code must be a whole number, not \"%1\".").arg(text), 2};
    return code;
}

// Which of a region-head ledger's two arguments names nothing.
QString regionHeadLedgerStop(Database& db, const QString& regionCode, const QString& head)
{
    const bool regionKnown = db.runSync([&](AppDatabase& d) {
        return d.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM regions WHERE region_code = ?)"), {regionCode}).toBool();
    });
    const bool headKnown = !headIdArg(db, head).isEmpty();
    const QString noRegion = QStringLiteral("No region has the code %1").arg(regionCode);
    const QString noHead = QStringLiteral("no account head is \"%1\"").arg(head);
    if (!regionKnown && !headKnown)
        return noRegion + QStringLiteral(", and ") + noHead + u'.';
    if (!regionKnown)
        return noRegion + u'.';
    if (!headKnown)
        return noHead.left(1).toUpper() + noHead.mid(1) + u'.';
    return QStringLiteral("The report produced nothing.");
}

// What a report that produced nothing means.
QString quietStopMessage(Database& db, const QString& name, const QStringList& args)
{
    if (name == QLatin1String("donor-statement"))
        return QStringLiteral("No donor has the code %1.").arg(args.value(0));
    if (name == QLatin1String("region-head-ledger"))
        return regionHeadLedgerStop(db, args.value(0), args.value(1));
    return QStringLiteral("The report produced nothing.");
}

QString usageOf(const ReportCatalog::Entry& r) { return (QStringList{r.name} + r.argNames).join(QLatin1Char(' ')); }
QString usageOf(const ReportEntry& r) { return (QStringList{r.name} + r.argNames).join(QLatin1Char(' ')); }

const ReportEntry* registeredReport(const QString& name)
{
    for (const ReportEntry& r : registeredReports())
        if (r.name == name)
            return &r;
    return nullptr;
}

// Drives a started report to its end; the path written, or nothing when the report stopped quietly.
QString writeReport(const QString& outPath, const std::function<QCoro::Task<>(ReportOutput)>& start, const Clock& clock)
{
    FileReportSink sink(outPath);
    blockingWait(start(ReportOutput{sink, clock}));
    return sink.written();
}

// A report that another command file added: it checks its own arguments.
int runRegisteredReport(CliContext& cli, const ReportEntry& entry, const QStringList& args, const QString& outPath)
{
    if (!acceptsArgumentCount(entry, args.size()))
        throw CliFailure{QStringLiteral("Usage: tandrel-cli report %1 --out FILE.pdf").arg(usageOf(entry)), 2};
    if (outPath.isEmpty())
        throw CliFailure{QStringLiteral("report needs --out FILE.pdf (or a folder)."), 2};
    const QString written = writeReport(outPath, [&](ReportOutput out) { return entry.run(cli, args, out); }, cli.clock);
    if (written.isEmpty())
        throw CliFailure{entry.quietStop + QStringLiteral(" Nothing was written."), 1};
    cli.out << "Wrote " << QDir::toNativeSeparators(written) << '\n';
    return 0;
}

int runReport(CliContext& cli, const QStringList& arguments)
{
    if (arguments == QStringList{QStringLiteral("--list")}) {
        for (const ReportCatalog::Entry& r : ReportCatalog::entries())
            cli.out << usageOf(r) << '\n';
        for (const ReportEntry& r : registeredReports())
            cli.out << usageOf(r) << '\n';
        return 0;
    }
    QStringList args;
    QString outPath;
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--out")) {
            if (i + 1 >= arguments.size())
                throw CliFailure{QStringLiteral("--out needs a file or folder."), 2};
            outPath = arguments[++i];
        } else {
            args << arguments[i];
        }
    }
    if (args.isEmpty())
        throw CliFailure{QStringLiteral("report needs a report name; see tandrel-cli report --list."), 2};
    const QString name = args.takeFirst();
    const ReportCatalog::Entry* entry = ReportCatalog::find(name);
    if (!entry) {
        if (const ReportEntry* other = registeredReport(name))
            return runRegisteredReport(cli, *other, args, outPath);
        throw CliFailure{QStringLiteral("Unknown report \"%1\"; see tandrel-cli report --list.").arg(name), 2};
    }
    if (args.size() != entry->argNames.size())
        throw CliFailure{QStringLiteral("Usage: tandrel-cli report %1 --out FILE.pdf").arg(usageOf(*entry)), 2};
    if (outPath.isEmpty())
        throw CliFailure{QStringLiteral("report needs --out FILE.pdf (or a folder)."), 2};

    ReportCatalog::Args reportArgs;
    if (name == QLatin1String("donor-statement"))
        reportArgs.donorCode = donorCodeArg(args[0]);
    if (name == QLatin1String("region-head-ledger")) {
        reportArgs.regionCode = args[0];
        reportArgs.headId = headIdArg(cli.database, args[1]);
    }
    const QString written = writeReport(
        outPath, [&](ReportOutput out) { return entry->generate(cli.database, reportArgs, cli.settings, out); }, cli.clock);
    if (written.isEmpty()) {
        throw CliFailure{quietStopMessage(cli.database, name, args) + QStringLiteral(" Nothing was written."), 1};
    }
    cli.out << "Wrote " << QDir::toNativeSeparators(written) << '\n';
    return 0;
}

const CliRegistration registration{
    {QStringLiteral("report"),
     QStringLiteral("report NAME [ARGS] --out FILE.pdf  one report; report --list names them"), runReport}};

} // namespace
