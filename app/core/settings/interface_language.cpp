/*
 * Remembers the screens' language as a short code and caches it at the first read. A change goes
 * to the store, then the cache, then the signal, so a failed write leaves the old language in
 * force.
 */
#include "settings/interface_language.h"

#include "settings/preferences.h"

#include <iostream>

InterfaceLanguageNotifier::InterfaceLanguageNotifier(Preferences& preferences, QObject* parent)
    : QObject(parent), m_preferences(preferences)
{
}

QString InterfaceLanguageNotifier::code(InterfaceLanguage language)
{
    return language == InterfaceLanguage::Malayalam ? QStringLiteral("ml") : QStringLiteral("en");
}

InterfaceLanguage InterfaceLanguageNotifier::language() const
{
    if (!m_language) {
        // Cached before the read, so after an exception English stays and the store is not asked
        // again.
        m_language = InterfaceLanguage::English;
        try {
            if (m_preferences.readable()
                && m_preferences.text(QString::fromLatin1(preferenceKey)) == code(InterfaceLanguage::Malayalam))
                m_language = InterfaceLanguage::Malayalam;
        } catch (const std::exception& e) {
            std::cerr << "Cannot read the interface language: " << e.what() << '\n';
        }
    }
    return *m_language;
}

void InterfaceLanguageNotifier::setLanguage(InterfaceLanguage language)
{
    // Choosing English with nothing stored ends here: no write, no signal.
    if (language == this->language())
        return;
    m_preferences.setText(QString::fromLatin1(preferenceKey), code(language));
    m_language = language;
    emit languageChanged();
}
