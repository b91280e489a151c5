#include "test_context.h"

#include "settings/preferences.h"

#include <QDir>

TestContext::TestContext(QDate today)
{
    auto clock = std::make_unique<FixedClock>(today);
    m_clock = clock.get();
    AppContext::Options options;
    options.preferences = std::make_unique<SettingsPreferences>(preferencesPath());
    options.clock = std::move(clock);
    options.actualDatabasePath = [path = actualDatabasePath()] { return path; };
    m_context = std::make_unique<AppContext>(std::move(options));
}

QString TestContext::actualDatabasePath() const { return QDir(m_dir.path()).filePath(QStringLiteral("tandrel_plus.db")); }
QString TestContext::preferencesPath() const { return QDir(m_dir.path()).filePath(QStringLiteral("preferences.ini")); }
