#pragma once

#include <memory>
#include <QObject>

class InterfaceLanguageNotifier;
class QQmlEngine;
class QTranslator;

// Puts an engine's screens in the chosen language: installs the embedded
// translation in the application (or takes it out for English) and has the
// engine re-evaluate every translated binding, at once and whenever the
// choice changes. Numbers and dates are untouched: they follow the settings.
class InterfaceTranslator : public QObject {
    Q_OBJECT
public:
    // Made a child of `engine`; `language` must outlive it.
    InterfaceTranslator(QQmlEngine& engine, InterfaceLanguageNotifier& language);
    ~InterfaceTranslator() override;

    static QString resourcePath(); // the embedded Malayalam translation

private:
    void apply();

    QQmlEngine& m_engine;
    InterfaceLanguageNotifier& m_language;
    std::unique_ptr<QTranslator> m_translator; // installed while set
};
