#pragma once

#include <memory>
#include <optional>
#include <QHash>
#include <QString>

class QSettings;

// Text values by key: the program's only configuration store.
class Preferences {
public:
    virtual ~Preferences() = default;
    virtual std::optional<QString> text(const QString& key) const = 0;
    virtual void setText(const QString& key, const QString& value) = 0; // throws when it cannot be stored
    virtual bool readable() const { return true; }
};

// Preferences over QSettings: the user's own store, or an INI file of a given path.
class SettingsPreferences : public Preferences {
public:
    SettingsPreferences();                              // the user's preferences
    explicit SettingsPreferences(const QString& iniPath); // tests and tools
    ~SettingsPreferences() override;

    std::optional<QString> text(const QString& key) const override;
    void setText(const QString& key, const QString& value) override;
    bool readable() const override;

private:
    std::unique_ptr<QSettings> m_settings;
};

// Preferences that live only in memory.
class MemoryPreferences : public Preferences {
public:
    std::optional<QString> text(const QString& key) const override;
    void setText(const QString& key, const QString& value) override;

private:
    QHash<QString, QString> m_values;
};
