#include "cli_command.h"

#include "base/blocking_wait.h"
#include "database/database.h"
#include "reports/report_registry.h"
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

QString usageOf(const ReportEntry& r) { return (QStringList{r.name} + r.commandLine.args).join(QLatin1Char(' ')); }

CliFailure usageFailure(const ReportEntry& r)
{
    return CliFailure{QStringLiteral("Usage: tandrel-cli report %1 --out FILE.pdf").arg(usageOf(r)), 2};
}

// Whether `count` arguments fit the entry's argument names.
bool acceptsArgumentCount(const ReportEntry& entry, qsizetype count)
{
    qsizetype required = 0, optional = 0;
    bool unbounded = false;
    for (const QString& name : entry.commandLine.args) {
        if (!name.startsWith(u'['))
            ++required;
        else if (name.contains(u'…'))
            unbounded = true;
        else
            optional += name.startsWith(QLatin1String("[--")) && name.contains(u' ') ? 2 : 1; // "[--head HEAD]"
    }
    return count >= required && (unbounded || count <= required + optional);
}

ReportArgs readArguments(CliContext& cli, const ReportEntry& entry, const QStringList& args)
{
    if (!entry.commandLine.read)
        return {};
    try {
        return entry.commandLine.read(cli.database, args);
    } catch (const ReportArgumentError& e) {
        if (e.fault == ReportArgumentError::Usage)
            throw usageFailure(entry);
        throw CliFailure{e.message, e.fault == ReportArgumentError::Unknown ? 1 : 2};
    }
}

// What a report that produced nothing means.
QString nothingWritten(CliContext& cli, const ReportEntry& entry, const QStringList& args)
{
    const QString why = entry.commandLine.nothing ? entry.commandLine.nothing(cli.database, args)
                                                  : QStringLiteral("The report produced nothing.");
    return why + QStringLiteral(" Nothing was written.");
}

int runReport(CliContext& cli, const QStringList& arguments)
{
    if (arguments == QStringList{QStringLiteral("--list")}) {
        for (const ReportEntry& r : ReportRegistry::entries())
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
    const ReportEntry* entry = ReportRegistry::find(name);
    if (!entry)
        throw CliFailure{QStringLiteral("Unknown report \"%1\"; see tandrel-cli report --list.").arg(name), 2};
    if (!acceptsArgumentCount(*entry, args.size()))
        throw usageFailure(*entry);
    if (outPath.isEmpty())
        throw CliFailure{QStringLiteral("report needs --out FILE.pdf (or a folder)."), 2};

    const ReportArgs reportArgs = readArguments(cli, *entry, args);
    FileReportSink sink(outPath);
    blockingWait(generateReport(*entry, cli.database, reportArgs, cli.settings, ReportOutput{sink, cli.clock}));
    if (sink.written().isEmpty())
        throw CliFailure{nothingWritten(cli, *entry, args), 1};
    cli.out << "Wrote " << QDir::toNativeSeparators(sink.written()) << '\n';
    return 0;
}

const CliRegistration registration{
    {QStringLiteral("report"),
     QStringLiteral("report NAME [ARGS] --out FILE.pdf  one report; report --list names them"), runReport}};

} // namespace
