#include "app_context.h"
#include "app_fonts.h"
#include "db_mode.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

// The program: one window with the app's screens. The command line is ignored.
int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Tandrel Plus"));
    QGuiApplication::setOrganizationName(QStringLiteral("Tandrel"));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    AppFonts::install();

    AppContext context;
    context.dbMode().load();

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
                     Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/Tandrel/Main.qml")));
    return app.exec();
}
