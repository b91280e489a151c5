#pragma once

#include <optional>
#include <QObject>
#include <QString>

class Preferences;

enum class DbMode { Sample, Actual };

QString dbModeName(DbMode mode); // the stored form: "sample" or "actual"

// The database mode, remembered in the preference `db_mode`. Only the exact
// text "actual" selects the actual database.
class DbModeNotifier : public QObject {
    Q_OBJECT
public:
    static constexpr const char* preferenceKey = "db_mode";

    explicit DbModeNotifier(Preferences& preferences, QObject* parent = nullptr);

    void load();                       // reads the preference; a failed read leaves the mode loading
    std::optional<DbMode> mode() const { return m_mode; } // nothing while loading
    DbMode effectiveMode() const { return m_mode.value_or(DbMode::Sample); }
    void setMode(DbMode mode);         // stores the preference first; throws when it cannot

signals:
    void modeChanged();

private:
    Preferences& m_preferences;
    std::optional<DbMode> m_mode;
};
