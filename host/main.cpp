#include "first_frame.h"
#include "settings/app_context.h"
#include "settings/db_mode.h"
#include "ui/shell/daily_backup_scheduler.h"
#include "ui/shell/import_screens.h"
#include "ui/shell/tandrel_app.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#ifdef Q_OS_WIN
#include "command_line.h"
#include "host_entry.h"
#include "windows_window.h"

#include <windows.h>
#endif

#include <string>
#include <vector>

namespace {

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/tandrel_plus_%1.png").arg(size), QSize(size, size));
    return icon;
}

// The program: one window with the app's screens. The app ignores its arguments.
int runTandrel(std::vector<char*> arguments)
{
    int argc = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    QGuiApplication app(argc, arguments.data());
    QGuiApplication::setApplicationName(QStringLiteral("Tandrel Plus"));
    QGuiApplication::setOrganizationName(QStringLiteral("Tandrel"));
    QGuiApplication::setDesktopFileName(QStringLiteral("tandrel_plus"));
    QGuiApplication::setWindowIcon(programIcon());

    AppContext context;
    context.dbMode().load();

    TandrelApp tandrel(context);
    tandrel.engine().setInitialProperties({{QStringLiteral("visible"), false}});
    if (!tandrel.load())
        return 1; // nothing was shown
    QQuickWindow* window = tandrel.window();
#ifdef Q_OS_WIN
    WindowsWindow windowsWindow(window);
#endif
    DailyBackupScheduler dailyBackup(context);
    dailyBackup.watch(*window);
    showAfterFirstFrame(window);
    const int exitCode = app.exec();
    dailyBackup.atClose();
    return exitCode;
}

} // namespace

#ifdef Q_OS_WIN
// Console, COM and the UTF-8 arguments come from the Win32 layer; Qt gets exactly
// those arguments after the program's own path.
int main(int, char*[])
{
    return win32::runHost([](const std::vector<std::string>& arguments) {
        wchar_t path[MAX_PATH];
        GetModuleFileNameW(nullptr, path, MAX_PATH);
        std::vector<std::string> all{win32::utf8FromUtf16(path).value_or(std::string("tandrel_plus.exe"))};
        all.insert(all.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& argument : all)
            argv.push_back(argument.data());
        return runTandrel(argv);
    });
}
#else
int main(int argc, char* argv[])
{
    return runTandrel(std::vector<char*>(argv, argv + argc));
}
#endif
