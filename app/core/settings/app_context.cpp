/*
 * Wires the long-lived stores together, each built from ones made before it. Options left empty
 * fall back to the real preferences, clock and path. Nothing here loads the stored mode, so
 * currentDatabase() gives the sample database until dbMode() is loaded or set.
 */
#include "settings/app_context.h"

#include "database/database.h"
#include "seams/clock.h"
#include "settings/database_stores.h"
#include "settings/db_mode.h"
#include "settings/global_settings_notifier.h"
#include "settings/interface_language.h"
#include "settings/preferences.h"

AppContext::AppContext(Options options, QObject* parent)
    : QObject(parent),
      m_preferences(options.preferences ? std::move(options.preferences) : std::make_unique<SettingsPreferences>()),
      m_clock(options.clock ? std::move(options.clock) : std::make_unique<SystemClock>())
{
    m_dbMode = std::make_unique<DbModeNotifier>(*m_preferences);
    // Only the path function is handed over; no database opens until one is first asked for.
    m_databases = std::make_unique<DatabaseStores>(
        *m_dbMode, options.actualDatabasePath ? options.actualDatabasePath : &DatabaseStores::defaultActualPath);
    m_settings = std::make_unique<GlobalSettingsNotifier>(*m_preferences, *m_clock);
    m_interfaceLanguage = std::make_unique<InterfaceLanguageNotifier>(*m_preferences);
}

AppContext::~AppContext()
{
    m_databases.reset(); // close the databases before the stores they depend on
}

Database& AppContext::currentDatabase() { return m_databases->current(); }
