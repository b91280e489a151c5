#pragma once

#include <memory>
#include <vector>
#include <QObject>

class InterfaceLanguageNotifier;
class QQmlEngine;
class QTranslator;

// Puts an engine's screens in the chosen language: installs the embedded
// translations of that language in the application (the screens' own, and
// those of the core's texts that the screens show, such as the reports'
// names) or takes them out for English, and has the engine re-evaluate every
// translated binding, at once and whenever the choice changes. Numbers and
// dates are untouched: they follow the settings.
class InterfaceTranslator : public QObject {
    Q_OBJECT
public:
    // Made a child of `engine`; `language` must outlive it.
    InterfaceTranslator(QQmlEngine& engine, InterfaceLanguageNotifier& language);
    ~InterfaceTranslator() override;

    static QString resourcePath(); // the screens' Malayalam translation

private:
    void apply();
    void removeTranslators();

    QQmlEngine& m_engine;
    InterfaceLanguageNotifier& m_language;
    std::vector<std::unique_ptr<QTranslator>> m_translators; // installed while held
};
