#include "app_context.h"
#include "db_mode.h"
#include "preferences.h"
#include "seams.h"
#include "page_navigator.h"
#include "tandrel_app.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

// Opens one screen of the program on throw-away preferences (the sample
// database unless --actual), runs the given QML expressions on the page
// (e.g. "state.openForm(0)"), and saves a picture of the window:
//   shoot_screen WIDTH HEIGHT OUT.png SCREEN [--eval JS]... [--actual FILE] [--period START END]
// Run it under xvfb-run: the offscreen platform draws no shadows.
int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        fprintf(stderr, "usage: shoot_screen WIDTH HEIGHT OUT.png SCREEN [--eval JS]... [--actual FILE] [--period START END]\n");
        return 2;
    }
    const int width = args[1].toInt(), height = args[2].toInt();
    const QString out = args[3], screen = args[4];
    QTemporaryDir dir;
    QString actualPath = QDir(dir.path()).filePath(QStringLiteral("tandrel_plus.db"));
    QStringList scripts;
    auto prefs = std::make_unique<MemoryPreferences>();
    for (int i = 5; i < args.size(); ++i) {
        if (args[i] == QStringLiteral("--actual") && i + 1 < args.size()) {
            actualPath = args[++i];
            prefs->setText(QStringLiteral("db_mode"), QStringLiteral("actual"));
        } else if (args[i] == QStringLiteral("--period") && i + 2 < args.size()) {
            prefs->setText(QStringLiteral("period_start"), args[++i] + QStringLiteral("T00:00:00.000"));
            prefs->setText(QStringLiteral("period_end"), args[++i] + QStringLiteral("T00:00:00.000"));
        } else if (args[i] == QStringLiteral("--eval") && i + 1 < args.size()) {
            scripts << args[++i];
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
    QTimer::singleShot(500, [&] { Seams::navigator().push(screen); });
    QTimer::singleShot(1500, [&] {
        auto* stack = window->findChild<QQuickItem*>(QStringLiteral("rootStack"));
        auto* page = stack ? stack->property("currentItem").value<QQuickItem*>() : nullptr;
        if (!page) {
            fprintf(stderr, "no page\n");
            QCoreApplication::exit(1);
            return;
        }
        for (const QString& js : scripts) {
            QQmlExpression expression(qmlContext(page), page, js);
            expression.evaluate();
            if (expression.hasError())
                fprintf(stderr, "%s\n", qPrintable(expression.error().toString()));
        }
    });
    QTimer::singleShot(2500, [&] {
        const bool saved = window->grabWindow().save(out);
        QCoreApplication::exit(saved ? 0 : 1);
    });
    return app.exec();
}
