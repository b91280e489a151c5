#include "dashboard_screen_state.h"

#include "page_navigator.h"
#include "seams.h"

#include <QHash>

DashboardScreenState::DashboardScreenState(QObject* parent) : QObject(parent) {}

void DashboardScreenState::navigate(const QString& key)
{
    static const QHash<QString, QString> screens = {
        {QStringLiteral("data"), QStringLiteral("DataManagementScreen")},
        {QStringLiteral("reports"), QStringLiteral("ReportsScreen")},
        {QStringLiteral("settings"), QStringLiteral("SettingsScreen")},
        {QStringLiteral("global_settings"), QStringLiteral("GlobalSettingsScreen")},
        {QStringLiteral("help"), QStringLiteral("HelpScreen")},
    };
    if (key == QStringLiteral("home")) {
        reload();
        return;
    }
    const QString screen = screens.value(key);
    if (screen.isEmpty())
        return;
    m_reloadOnReturn = key != QStringLiteral("help");
    Seams::navigator().push(screen);
}

void DashboardScreenState::returned()
{
    if (!m_reloadOnReturn)
        return;
    m_reloadOnReturn = false;
    reload();
}

void DashboardScreenState::reload()
{
    ++m_reloadCount;
    emit reloaded();
}
