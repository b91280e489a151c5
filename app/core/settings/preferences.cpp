/*
 * Stores text by key behind one interface, through QSettings or in a hash that goes with its
 * object. Both answer a missing key with nullopt, which keeps it apart from a stored empty text.
 */
#include "settings/preferences.h"

#include <QCoreApplication>
#include <QSettings>
#include <stdexcept>

SettingsPreferences::SettingsPreferences()
    : m_settings(std::make_unique<QSettings>(QStringLiteral("Tandrel"), QStringLiteral("Tandrel Plus")))
{
}

SettingsPreferences::SettingsPreferences(const QString& iniPath)
    : m_settings(std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{
}

// Defined here because the header only declares QSettings, and unique_ptr needs the full type to
// delete it.
SettingsPreferences::~SettingsPreferences() = default;

std::optional<QString> SettingsPreferences::text(const QString& key) const
{
    const QVariant v = m_settings->value(key);
    if (!v.isValid())
        return std::nullopt;
    return v.toString();
}

void SettingsPreferences::setText(const QString& key, const QString& value)
{
    m_settings->setValue(key, value);
    // setValue alone may leave the change in memory; sync writes it now, so status() can report a
    // failed write to this caller.
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError)
        throw std::runtime_error(QCoreApplication::translate("Preferences", "Cannot save the preference \"%1\" to %2.")
                                     .arg(key, m_settings->fileName())
                                     .toStdString());
}

// An access error still counts as readable; a malformed file does not.
bool SettingsPreferences::readable() const { return m_settings->status() != QSettings::FormatError; }

std::optional<QString> MemoryPreferences::text(const QString& key) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.cend())
        return std::nullopt;
    return *it;
}

void MemoryPreferences::setText(const QString& key, const QString& value) { m_values.insert(key, value); }
