#include "app_context.h"
#include "db_mode.h"
#include "global_settings_notifier.h"
#include "page_navigator.h"
#include "seams.h"
#include "preferences.h"
#include "tandrel_app.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Items of pushed pages are not QObject children of the window's content, so walk the item tree.
QQuickItem* findItem(QQuickItem* item, const QString& name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findItem(child, name))
            return found;
    return nullptr;
}

} // namespace

// Opens the program's window on throw-away preferences and database and saves
// a picture of it:  shoot_window WIDTH HEIGHT OUT.png [--actual FILE] [--period START END] [--delay MS]
//                   [--push SCREEN] [--click OBJECT_NAME]...
// --push opens a screen on the navigator; each --click presses the button of that name, 700 ms apart.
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
    QString pushScreen;
    QStringList clicks;
    auto prefs = std::make_unique<MemoryPreferences>();
    for (int i = 4; i < args.size(); ++i) {
        if (args[i] == QStringLiteral("--actual") && i + 1 < args.size()) {
            actualPath = args[++i];
            prefs->setText(QStringLiteral("db_mode"), QStringLiteral("actual"));
        } else if (args[i] == QStringLiteral("--period") && i + 2 < args.size()) {
            prefs->setText(QStringLiteral("period_start"), args[++i] + QStringLiteral("T00:00:00.000"));
            prefs->setText(QStringLiteral("period_end"), args[++i] + QStringLiteral("T00:00:00.000"));
        } else if (args[i] == QStringLiteral("--delay") && i + 1 < args.size()) {
            delay = args[++i].toInt();
        } else if (args[i] == QStringLiteral("--push") && i + 1 < args.size()) {
            pushScreen = args[++i];
        } else if (args[i] == QStringLiteral("--click") && i + 1 < args.size()) {
            clicks << args[++i];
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
    if (!pushScreen.isEmpty())
        QTimer::singleShot(300, [&] { Seams::navigator().push(pushScreen); });
    for (int i = 0; i < clicks.size(); ++i)
        QTimer::singleShot(1000 + 700 * i, [window, name = clicks[i]] {
            QQuickItem* button = findItem(window->contentItem(), name);
            if (!button || !QMetaObject::invokeMethod(button, "clicked"))
                fprintf(stderr, "no button named %s\n", qPrintable(name));
        });
    QTimer::singleShot(delay, [&] {
        const bool saved = window->grabWindow().save(out);
        QCoreApplication::exit(saved ? 0 : 1);
    });
    return app.exec();
}
