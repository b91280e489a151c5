#pragma once

#include <functional>
#include <memory>
#include <QObject>

#include "seams/clock.h"
#include "settings/preferences.h"

class Database;
class DatabaseStores;
class DbModeNotifier;
class GlobalSettingsNotifier;
class InterfaceLanguageNotifier;

// The store container: the long-lived stores of one run (preferences, clock,
// database mode, the two databases, the settings and the screens' language). The program makes one;
// tests make their own with temporary preferences, a fixed clock and a
// temporary actual database file.
class AppContext : public QObject {
    Q_OBJECT
public:
    struct Options {
        std::unique_ptr<Preferences> preferences;   // default: the user's QSettings
        std::unique_ptr<Clock> clock;               // default: the system clock
        std::function<QString()> actualDatabasePath; // default: documents folder / tandrel_plus.db
    };

    explicit AppContext(Options options = {}, QObject* parent = nullptr);
    ~AppContext() override;

    Preferences& preferences() { return *m_preferences; }
    const Clock& clock() const { return *m_clock; }
    DbModeNotifier& dbMode() { return *m_dbMode; }
    DatabaseStores& databases() { return *m_databases; }
    Database& currentDatabase();
    GlobalSettingsNotifier& settings() { return *m_settings; }
    InterfaceLanguageNotifier& interfaceLanguage() { return *m_interfaceLanguage; }

private:
    std::unique_ptr<Preferences> m_preferences;
    std::unique_ptr<Clock> m_clock;
    std::unique_ptr<DbModeNotifier> m_dbMode;
    std::unique_ptr<DatabaseStores> m_databases;
    std::unique_ptr<GlobalSettingsNotifier> m_settings;
    std::unique_ptr<InterfaceLanguageNotifier> m_interfaceLanguage;
};
