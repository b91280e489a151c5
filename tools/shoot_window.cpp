#include "app_context.h"
#include "db_mode.h"
#include "global_settings_notifier.h"
#include "preferences.h"
#include "seams.h"
#include "page_navigator.h"
#include "tandrel_app.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

// Opens the program's window on throw-away preferences and database and saves
// a picture of it:  shoot_window WIDTH HEIGHT OUT.png [--actual FILE] [--period START END] [--delay MS] [--push SCREEN]
// Run it under xvfb-run: the offscreen platform draws no shadows.
int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        fprintf(stderr, "usage: shoot_window WIDTH HEIGHT OUT.png [--actual FILE] [--period START END] [--delay MS] [--push SCREEN]\n");
        return 2;
    }
    const int width = args[1].toInt(), height = args[2].toInt();
    const QString out = args[3];
    QTemporaryDir dir;
    QString actualPath = QDir(dir.path()).filePath(QStringLiteral("tandrel_plus.db"));
    int delay = 1500;
    QString pushed;
    auto prefs = std::make_unique<MemoryPreferences>();
    for (int i = 4; i < args.size(); ++i) {
        if (args[i] == QStringLiteral("--actual") && i + 1 < args.size()) {
            actualPath = args[++i];
            prefs->setText(QStringLiteral("db_mode"), QStringLiteral("actual"));
        } else if (args[i] == QStringLiteral("--period") && i + 2 < args.size()) {
            prefs->setText(QStringLiteral("period_start"), args[++i] + QStringLiteral("T00:00:00.000"));
            prefs->setText(QStringLiteral("period_end"), args[++i] + QStringLiteral("T00:00:00.000"));
        } else if (args[i] == QStringLiteral("--push") && i + 1 < args.size()) {
            pushed = args[++i];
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
    if (!pushed.isEmpty())
        QTimer::singleShot(300, [pushed] { Seams::navigator().push(pushed); });
    QTimer::singleShot(delay, [&] {
        const bool saved = window->grabWindow().save(out);
        QCoreApplication::exit(saved ? 0 : 1);
    });
    return app.exec();
}
