#include "seams/page_navigator.h"
#include "settings/app_context.h"
#include "settings/db_mode.h"
#include "settings/global_settings_notifier.h"
#include "settings/interface_language.h"
#include "settings/preferences.h"
#include "ui/home/home_screen_state.h"
#include "ui/shell/import_screens.h"
#include "ui/shell/navigator.h"
#include "ui/shell/qml_interaction.h"
#include "ui/shell/tandrel_app.h"
#include "ui/shell/window_services.h"

#include "reports/report_registry.h"
#include "ui/framework/guarded_task.h"
#include "ui/framework/report_preview.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlExpression>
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
// a picture of it:
//   shoot_window WIDTH HEIGHT OUT.png [--actual FILE] [--period START END] [--delay MS] [--language ml]
//                [--push SCREEN] [--set OBJECT.PROPERTY=VALUE]… [--set PROPERTY VALUE]…
//                [--invoke ACTION]… [--open POPUP]… [--close POPUP]… [--report NAME] [--click OBJECT_NAME]…
//                [--eval JS]…
// (--set PROPERTY VALUE and --invoke act on the home screen's state, --set OBJECT.PROPERTY=VALUE on
// an object found by its objectName, all from halfway through the delay. --click presses the
// button of that name on any page, 700 ms apart from a second on. --eval runs a QML expression on the
// page on top, e.g. "state.openForm(0)".)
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
    QStringList invokes, opens, closes, scripts;
    QList<QPair<QString, QString>> sets;
    QString pushScreen;
    QString report; // a standard report to preview
    QStringList assignments;
    QStringList clicks;
    auto prefs = std::make_unique<MemoryPreferences>();
    for (int i = 4; i < args.size(); ++i) {
        if (args[i] == QStringLiteral("--actual") && i + 1 < args.size()) {
            actualPath = args[++i];
            prefs->setText(QStringLiteral("db_mode"), QStringLiteral("actual"));
        } else if (args[i] == QStringLiteral("--period") && i + 2 < args.size()) {
            prefs->setText(QStringLiteral("period_start"), args[++i] + QStringLiteral("T00:00:00.000"));
            prefs->setText(QStringLiteral("period_end"), args[++i] + QStringLiteral("T00:00:00.000"));
        } else if (args[i] == QStringLiteral("--invoke") && i + 1 < args.size()) {
            invokes << args[++i];
        } else if (args[i] == QStringLiteral("--close") && i + 1 < args.size()) {
            closes << args[++i];
        } else if (args[i] == QStringLiteral("--open") && i + 1 < args.size()) {
            opens << args[++i];
        } else if (args[i] == QStringLiteral("--set") && i + 1 < args.size() && args[i + 1].contains(u'=')) {
            assignments << args[++i];
        } else if (args[i] == QStringLiteral("--report") && i + 1 < args.size()) {
            report = args[++i];
        } else if (args[i] == QStringLiteral("--eval") && i + 1 < args.size()) {
            scripts << args[++i];
        } else if (args[i] == QStringLiteral("--push") && i + 1 < args.size()) {
            pushScreen = args[++i];
        } else if (args[i] == QStringLiteral("--set") && i + 2 < args.size()) {
            sets << qMakePair(args[i + 1], args[i + 2]);
            i += 2;
        } else if (args[i] == QStringLiteral("--delay") && i + 1 < args.size()) {
            delay = args[++i].toInt();
        } else if (args[i] == QStringLiteral("--click") && i + 1 < args.size()) {
            clicks << args[++i];
        } else if (args[i] == QStringLiteral("--language") && i + 1 < args.size()) {
            prefs->setText(QString::fromLatin1(InterfaceLanguageNotifier::preferenceKey), args[++i]);
        }
    }

    AppContext::Options options;
    options.preferences = std::move(prefs);
    options.actualDatabasePath = [actualPath] { return actualPath; };
    AppContext context(std::move(options));
    context.dbMode().load();

    TandrelApp tandrel(context);
    if (!tandrel.load())
        return 1;
    QQuickWindow* window = tandrel.window();
    window->resize(width, height);
    // After the first reload: set home screen fields, call its actions, open popups by name.
    if (!pushScreen.isEmpty())
        QTimer::singleShot(0, [&] { tandrel.services().navigator().push(pushScreen); });
    PreviewReportSink previewSink(tandrel.services().navigator());
    if (const ReportEntry* entry = ReportRegistry::find(report))
        QTimer::singleShot(0, [&, entry] {
            startGuarded(generateReport(*entry, context.currentDatabase(), {}, context.settings().current(),
                                        ReportOutput{previewSink, context.clock()}),
                         QStringLiteral("Report"), tandrel.services().interaction());
        });
    QTimer::singleShot(delay / 2, [&] {
        auto* stack = window->findChild<QQuickItem*>(QStringLiteral("rootStack"));
        if (auto* page = stack ? stack->property("currentItem").value<QQuickItem*>() : nullptr) {
            for (const QString& js : scripts) {
                QQmlExpression expression(qmlContext(page), page, js);
                expression.evaluate();
                if (expression.hasError())
                    fprintf(stderr, "%s\n", qPrintable(expression.error().toString()));
            }
        }
        for (const QString& assignment : assignments) {
            const QString target = assignment.section(u'=', 0, 0);
            QObject* object = window->findChild<QObject*>(target.section(u'.', 0, 0));
            if (!object || !object->setProperty(target.section(u'.', 1).toUtf8(), assignment.section(u'=', 1)))
                fprintf(stderr, "cannot set %s\n", qPrintable(assignment));
        }
        auto* screen = window->findChild<HomeScreenState*>();
        QObject* form = screen->entry();
        for (const auto& [name, value] : sets) { // the entry form's fields, else the home screen's
            QObject* owner = form->metaObject()->indexOfProperty(name.toLatin1()) >= 0 ? form : screen;
            owner->setProperty(name.toLatin1(), name == QStringLiteral("selectedHeadIndex") ? QVariant(value.toInt()) : QVariant(value));
        }
        int step = 0;
        for (const QString& call : invokes) { // "action", "action:number" or "action:text", 300 ms apart
            QTimer::singleShot(300 * step++, screen, [screen, form, call] {
                const QStringList parts = call.split(QLatin1Char(':'));
                bool isNumber = false;
                const int number = parts.value(1).toInt(&isNumber);
                const auto invoke = [&](QObject* target) {
                    const QByteArray name = parts[0].toLatin1();
                    if (parts.size() == 2 && isNumber)
                        return QMetaObject::invokeMethod(target, name, Q_ARG(int, number));
                    if (parts.size() == 2)
                        return QMetaObject::invokeMethod(target, name, Q_ARG(QString, parts[1]));
                    return QMetaObject::invokeMethod(target, name);
                };
                if (!invoke(form) && !invoke(screen)) // the entry form's actions, else the home screen's
                    fprintf(stderr, "no action %s\n", qPrintable(call));
            });
        }
        for (const QString& name : opens)
            if (QObject* popup = window->findChild<QObject*>(name))
                QMetaObject::invokeMethod(popup, "open");
    });
    QTimer::singleShot(delay * 3 / 4, [&] {
        for (const QString& name : closes)
            if (QObject* popup = window->findChild<QObject*>(name))
                QMetaObject::invokeMethod(popup, "close");
    });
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
