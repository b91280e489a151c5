#include "app_context.h"
#include "db_mode.h"
#include "tandrel_app.h"

#include <QGuiApplication>

// The program: one window with the app's screens. The command line is ignored.
int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Tandrel Plus"));
    QGuiApplication::setOrganizationName(QStringLiteral("Tandrel"));

    AppContext context;
    context.dbMode().load();

    TandrelApp tandrel;
    if (!tandrel.load())
        return 1;
    return app.exec();
}
