#pragma once

#include <optional>
#include <QObject>
#include <QString>

class Preferences;

enum class InterfaceLanguage { English, Malayalam };

// The language of the screens, remembered in the preference
// `interface_language` ("en" or "ml"; anything else is English). The command
// line never reads it: its output stays English for the scripts that read it.
class InterfaceLanguageNotifier : public QObject {
    Q_OBJECT
public:
    static constexpr const char* preferenceKey = "interface_language";

    explicit InterfaceLanguageNotifier(Preferences& preferences, QObject* parent = nullptr);

    InterfaceLanguage language() const; // read at first use; English when it cannot be read
    void setLanguage(InterfaceLanguage language); // stores the preference first; throws when it cannot

    static QString code(InterfaceLanguage language); // "en", "ml"

signals:
    void languageChanged();

private:
    Preferences& m_preferences;
    mutable std::optional<InterfaceLanguage> m_language;
};
