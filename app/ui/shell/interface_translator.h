#pragma once

#include <memory>
#include <vector>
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
    // The reports' own Malayalam, installed beside it: the report menus and
    // their messages name the reports as the reports do.
    static QString reportsResourcePath();

private:
    void apply();
    void removeAll();

    QQmlEngine& m_engine;
    InterfaceLanguageNotifier& m_language;
    std::vector<std::unique_ptr<QTranslator>> m_translators; // installed while held
};
