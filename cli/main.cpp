#include "cli_command.h"
#include "cli_options.h"

#include "backup/safety_copies.h"
#include "database/database.h"
#include "fonts/app_fonts.h"
#include "sample_data/sample_data.h"
#include "seams/clock.h"
#include "settings/database_stores.h"
#include "settings/global_settings_notifier.h"
#include "settings/preferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

QList<CliCommand>& cliCommands()
{
    static QList<CliCommand> commands;
    return commands;
}

namespace {

void printUsage(QTextStream& s)
{
    s << "Usage: tandrel-cli [--db sample|actual|FILE] [--from yyyy-MM-dd --to yyyy-MM-dd] COMMAND ...\n"
         "  --db sample   a freshly seeded in-memory sample database\n"
         "  --db actual   the books in the documents folder (the default)\n"
         "  --db FILE     the database file FILE (created when missing)\n"
         "Commands:\n";
    for (const CliCommand& c : cliCommands())
        s << "  " << c.usage << '\n';
    s << "import, restore, overwrite, migrate and erase first write a safety copy of a books file into\n"
         "\"Safety copies\" beside it (undo puts it back); --no-safety-copy after the command skips it.\n";
}

std::unique_ptr<Database> openDatabase(const QString& which)
{
    if (which == QLatin1String("sample")) {
        auto db = std::make_unique<Database>(std::make_unique<AppDatabase>(QString::fromLatin1(AppDatabase::memoryPath)),
                                             QStringLiteral("sample"));
        db->runSync([](AppDatabase& d) { d.transaction([&] { SampleData::seed(d); }); });
        return db;
    }
    const QString path = which == QLatin1String("actual") ? DatabaseStores::defaultActualPath() : which;
    if (QFileInfo(path).isDir())
        throw CliFailure{QStringLiteral("\"%1\" is a folder, not a database file.").arg(path)};
    auto db = std::make_unique<Database>(std::make_unique<AppDatabase>(path), QStringLiteral("file"));
    db->runSync([](AppDatabase& d) {
        d.connection(); // open now, so a bad file fails before the command runs
        // The safety copy of a change that a kill interrupted counts only if the change committed.
        SafetyCopies::besideBooks(d.path()).settlePending(d);
    });
    return db;
}

} // namespace

int main(int argc, char* argv[])
{
#ifndef Q_OS_WIN
    // Reports paint with fonts; the offscreen platform needs no display. (On
    // Windows Qt's own platform needs none either, and its fonts are the ones
    // the window draws with; the Windows build's offscreen one, over freetype,
    // crashes in a thread's font cleanup at exit.)
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Shells and cron jobs often have no session runtime folder; give Qt a
    // private one rather than a warning on every run.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QByteArray runtime = QDir::tempPath().toUtf8() + "/tandrel-runtime-" + QByteArray::number(getuid());
        QDir().mkpath(QString::fromUtf8(runtime));
        QFile::setPermissions(QString::fromUtf8(runtime), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime);
    }
#endif
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Tandrel Plus"));
    QGuiApplication::setOrganizationName(QStringLiteral("Tandrel"));
    AppFonts::install();

    QTextStream out(stdout);
    QTextStream err(stderr);
    try {
        const CliOptions options = CliOptions::parse(app.arguments().mid(1));
        if (options.command.isEmpty() || options.command == QLatin1String("help")
            || options.command == QLatin1String("--help")) {
            printUsage(options.command.isEmpty() ? err : out);
            return options.command.isEmpty() ? 2 : 0;
        }
        const CliCommand* command = nullptr;
        for (const CliCommand& c : cliCommands())
            if (c.name == options.command)
                command = &c;
        if (!command)
            throw CliFailure{QStringLiteral("Unknown command \"%1\"; try tandrel-cli help.").arg(options.command), 2};

        SettingsPreferences preferences;
        SystemClock clock;
        GlobalSettingsNotifier settingsStore(preferences, clock);
        GlobalSettings settings = settingsStore.current();
        if (options.from)
            settings.periodStart = options.from->startOfDay();
        if (options.to)
            settings.periodEnd = options.to->startOfDay();

        std::unique_ptr<Database> database = openDatabase(options.db);
        CliContext context{*database, settings, preferences, clock, out, err};
        const int code = command->run(context, options.args);
        out.flush();
        return code;
    } catch (const CliFailure& f) {
        out.flush();
        err << "tandrel-cli: " << f.message << '\n';
        return f.exitCode;
    } catch (const std::exception& e) {
        out.flush();
        err << "tandrel-cli: " << QString::fromUtf8(e.what()) << '\n';
        return 2;
    }
}
