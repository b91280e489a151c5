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

InterfaceTranslator::~InterfaceTranslator() { removeAll(); }

QString InterfaceTranslator::resourcePath() { return QStringLiteral(":/i18n/tandrel_ml.qm"); }
QString InterfaceTranslator::reportsResourcePath() { return QStringLiteral(":/i18n/reports_ml.qm"); }

void InterfaceTranslator::removeAll()
{
    for (const std::unique_ptr<QTranslator>& translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
    m_translators.clear();
}

void InterfaceTranslator::apply()
{
    removeAll();
    if (m_language.language() == InterfaceLanguage::Malayalam) {
        for (const QString& path : {reportsResourcePath(), resourcePath()}) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(path) && QCoreApplication::installTranslator(translator.get()))
                m_translators.push_back(std::move(translator));
            else
                std::cerr << "The Malayalam translation " << path.toStdString()
                          << " is missing from the program; its texts stay English.\n";
        }
    }
    m_engine.retranslate();
}
