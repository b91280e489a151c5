#include "app_bridge.h"

#include "app_context.h"
#include "global_settings_notifier.h"

AppBridge::AppBridge(QObject* parent) : QObject(parent), m_context(AppContext::instance())
{
    if (m_context)
        connect(&m_context->settings(), &GlobalSettingsNotifier::changed, this, &AppBridge::settingsChanged);
}

QString AppBridge::orgName() const
{
    return m_context ? m_context->settings().current().orgName : QString();
}
