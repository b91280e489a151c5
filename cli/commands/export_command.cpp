#include "backup/excel_service.h"
#include "base/blocking_wait.h"
#include "cli_command.h"
#include "seams/clock.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const char* const usage = "export takes the workbook FILE.xlsx to write, or --to-folder DIR [--keep N].";

// Scheduled backups: a new workbook named by the time, and only the newest N kept.
QString exportToFolder(CliContext& cli, const QString& folder, int keep)
{
    if (!QDir().mkpath(folder))
        throw CliFailure{QStringLiteral("Could not make the folder \"%1\".").arg(folder), 2};
    const QString name =
        QStringLiteral("TandrelPlus_Backup_%1.xlsx").arg(cli.clock.now().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    const QString written = blockingWait(ExcelService::exportAllTables(cli.database, QDir(folder).absoluteFilePath(name)));
    if (keep > 0) {
        // The time in the names sorts them.
        static const QRegularExpression ours(QStringLiteral("^TandrelPlus_Backup_\\d{8}-\\d{6}\\.xlsx$"));
        const QStringList backups = QDir(folder)
                                        .entryList({QStringLiteral("TandrelPlus_Backup_*.xlsx")}, QDir::Files,
                                                   QDir::Name | QDir::Reversed)
                                        .filter(ours);
        for (const QString& old : backups.mid(keep))
            QFile::remove(QDir(folder).filePath(old));
    }
    return written;
}

int runExport(CliContext& cli, const QStringList& args)
{
    QString written;
    if (args.size() == 1 && !args.first().startsWith(QLatin1String("--"))) {
        written = blockingWait(ExcelService::exportAllTables(cli.database, QFileInfo(args.first()).absoluteFilePath()));
    } else if ((args.size() == 2 || args.size() == 4) && args[0] == QLatin1String("--to-folder")) {
        int keep = 0;
        if (args.size() == 4) {
            bool ok = false;
            keep = args[3].toInt(&ok);
            if (args[2] != QLatin1String("--keep") || !ok || keep < 1)
                throw CliFailure{QStringLiteral("--keep needs a whole number of backups to keep, 1 or more."), 2};
        }
        written = exportToFolder(cli, args[1], keep);
    } else {
        throw CliFailure{QString::fromLatin1(usage), 2};
    }
    cli.out << written << '\n';
    return 0;
}

const CliRegistration registration{
    {QStringLiteral("export"),
     QStringLiteral("export FILE.xlsx | --to-folder DIR [--keep N]   back up all data to a workbook"), runExport}};

} // namespace
