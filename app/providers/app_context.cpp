#include "app_context.h"

#include "clock.h"
#include "database.h"
#include "database_stores.h"
#include "db_mode.h"
#include "global_settings_notifier.h"
#include "preferences.h"

namespace {
AppContext* g_instance = nullptr;
}

AppContext::AppContext(Options options, QObject* parent)
    : QObject(parent),
      m_preferences(options.preferences ? std::move(options.preferences) : std::make_unique<SettingsPreferences>()),
      m_clock(options.clock ? std::move(options.clock) : std::make_unique<SystemClock>())
{
    m_dbMode = std::make_unique<DbModeNotifier>(*m_preferences);
    m_databases = std::make_unique<DatabaseStores>(
        *m_dbMode, options.actualDatabasePath ? options.actualDatabasePath : &DatabaseStores::defaultActualPath);
    m_settings = std::make_unique<GlobalSettingsNotifier>(*m_preferences, *m_clock);
    m_previousInstance = g_instance;
    g_instance = this;
}

AppContext::~AppContext()
{
    if (g_instance == this)
        g_instance = m_previousInstance;
    m_databases.reset(); // close the databases before the stores they depend on
}

AppContext* AppContext::instance() { return g_instance; }

Database& AppContext::currentDatabase() { return m_databases->current(); }
