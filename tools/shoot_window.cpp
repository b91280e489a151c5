#include "app_context.h"
#include "db_mode.h"
#include "global_settings_notifier.h"
#include "preferences.h"
#include "tandrel_app.h"

#include "clock.h"
#include "guarded_task.h"
#include "page_navigator.h"
#include "preview_report_sink.h"
#include "report_catalog.h"
#include "seams.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

// Opens the program's window on throw-away preferences and database and saves
// a picture of it:  shoot_window WIDTH HEIGHT OUT.png [--actual FILE] [--period START END] [--delay MS]
//                    [--push SCREEN]... [--report NAME]   (a screen to open; a report to preview)
// Run it under xvfb-run: the offscreen platform draws no shadows.
int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        fprintf(stderr, "usage: shoot_window WIDTH HEIGHT OUT.png [--actual FILE] [--period START END] [--delay MS]\n");
        return 2;
    }
    const int width = args[1].toInt(), height = args[2].toInt();
    const QString out = args[3];
    QTemporaryDir dir;
    QString actualPath = QDir(dir.path()).filePath(QStringLiteral("tandrel_plus.db"));
    int delay = 1500;
    QStringList pushes;
    QString report;
    auto prefs = std::make_unique<MemoryPreferences>();
    for (int i = 4; i < args.size(); ++i) {
        if (args[i] == QStringLiteral("--actual") && i + 1 < args.size()) {
            actualPath = args[++i];
            prefs->setText(QStringLiteral("db_mode"), QStringLiteral("actual"));
        } else if (args[i] == QStringLiteral("--period") && i + 2 < args.size()) {
            prefs->setText(QStringLiteral("period_start"), args[++i] + QStringLiteral("T00:00:00.000"));
            prefs->setText(QStringLiteral("period_end"), args[++i] + QStringLiteral("T00:00:00.000"));
        } else if (args[i] == QStringLiteral("--push") && i + 1 < args.size()) {
            pushes << args[++i];
        } else if (args[i] == QStringLiteral("--report") && i + 1 < args.size()) {
            report = args[++i];
        } else if (args[i] == QStringLiteral("--delay") && i + 1 < args.size()) {
            delay = args[++i].toInt();
        }
    }

    AppContext::Options options;
    options.preferences = std::move(prefs);
    options.actualDatabasePath = [actualPath] { return actualPath; };
    AppContext context(std::move(options));
    context.dbMode().load();

    TandrelApp tandrel;
    if (!tandrel.load())
        return 1;
    QQuickWindow* window = tandrel.window();
    window->resize(width, height);
    for (const QString& screen : pushes)
        Seams::navigator().push(screen);
    PreviewReportSink sink;
    if (const ReportCatalog::Entry* entry = ReportCatalog::find(report))
        startGuarded(entry->generate(context.currentDatabase(), {}, context.settings().current(),
                                     ReportOutput{sink, context.clock()}),
                     QStringLiteral("Report"));
    QTimer::singleShot(delay, [&] {
        const bool saved = window->grabWindow().save(out);
        QCoreApplication::exit(saved ? 0 : 1);
    });
    return app.exec();
}
