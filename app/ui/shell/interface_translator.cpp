#include "ui/shell/interface_translator.h"

#include "settings/interface_language.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QTranslator>

#include <iostream>

InterfaceTranslator::InterfaceTranslator(QQmlEngine& engine, InterfaceLanguageNotifier& language)
    : QObject(&engine), m_engine(engine), m_language(language)
{
    connect(&m_language, &InterfaceLanguageNotifier::languageChanged, this, &InterfaceTranslator::apply);
    apply();
}

InterfaceTranslator::~InterfaceTranslator()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

QString InterfaceTranslator::resourcePath() { return QStringLiteral(":/i18n/tandrel_ml.qm"); }

void InterfaceTranslator::apply()
{
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    if (m_language.language() == InterfaceLanguage::Malayalam) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(resourcePath()) && QCoreApplication::installTranslator(translator.get()))
            m_translator = std::move(translator);
        else
            std::cerr << "The Malayalam translation is missing from the program; the screens stay English.\n";
    }
    m_engine.retranslate();
}
