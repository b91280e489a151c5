/*
 * Holds the mode in memory and mirrors it in the preferences, announcing each load or change
 * through modeChanged().
 */
#include "settings/db_mode.h"

#include "settings/preferences.h"

#include <iostream>

QString dbModeName(DbMode mode)
{
    return mode == DbMode::Actual ? QStringLiteral("actual") : QStringLiteral("sample");
}

DbModeNotifier::DbModeNotifier(Preferences& preferences, QObject* parent)
    : QObject(parent), m_preferences(preferences)
{
}

void DbModeNotifier::load()
{
    try {
        if (!m_preferences.readable())
            return;
        const auto stored = m_preferences.text(QString::fromLatin1(preferenceKey));
        // A missing value or "Actual" with a capital gives sample.
        m_mode = stored == QStringLiteral("actual") ? DbMode::Actual : DbMode::Sample;
    } catch (const std::exception& e) {
        std::cerr << "Cannot read the database mode: " << e.what() << '\n';
        return;
    }
    emit modeChanged();
}

void DbModeNotifier::setMode(DbMode mode)
{
    // Stored before the member changes, so a throw leaves the mode and its listeners untouched.
    m_preferences.setText(QString::fromLatin1(preferenceKey), dbModeName(mode));
    m_mode = mode;
    // Emitted even when the mode is the same as before.
    emit modeChanged();
}
