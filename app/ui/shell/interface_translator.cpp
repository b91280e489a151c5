/*
 * Keeps the application's installed translators in step with the chosen language. The constructor
 * applies the choice once and connects apply() to later changes. Each apply() starts by removing
 * what the last one installed, then loads the Malayalam files if that language is chosen, and
 * finally refreshes the engine's bindings.
 */
#include "ui/shell/interface_translator.h"

#include "settings/interface_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <QTranslator>

#include <iostream>

namespace {
const QString translationsFolder = QStringLiteral(":/i18n");

// Texts of Qt's own file dialog, which the screens open: translated with the screens' texts.
[[maybe_unused]] const char* const qtDialogTexts[] = {
    QT_TRANSLATE_NOOP("FileDialog", "File name"),
    QT_TRANSLATE_NOOP("FileDialog", "Filter"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
};
} // namespace

InterfaceTranslator::InterfaceTranslator(QQmlEngine& engine, InterfaceLanguageNotifier& language)
    : QObject(&engine), m_engine(engine), m_language(language)
{
    connect(&m_language, &InterfaceLanguageNotifier::languageChanged, this, &InterfaceTranslator::apply);
    apply();
}

// The application can outlive this object, so its translations are taken out here.
InterfaceTranslator::~InterfaceTranslator() { removeTranslators(); }

QString InterfaceTranslator::resourcePath() { return translationsFolder + QStringLiteral("/tandrel_ml.qm"); }

void InterfaceTranslator::removeTranslators()
{
    for (const auto& translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
    m_translators.clear();
}

void InterfaceTranslator::apply()
{
    // Without this, choosing Malayalam again would install a second set over the first.
    removeTranslators();
    if (m_language.language() == InterfaceLanguage::Malayalam) {
        // Every Malayalam translation the program embeds (one per library that has
        // texts), the screens' own last: the last installed is asked first.
        const QString suffix = QStringLiteral("_%1.qm").arg(InterfaceLanguageNotifier::code(InterfaceLanguage::Malayalam));
        QStringList paths;
        for (const QString& name : QDir(translationsFolder).entryList({QLatin1Char('*') + suffix}, QDir::Files))
            paths << QDir(translationsFolder).filePath(name);
        // The folder listing can hold the screens' file at any place; removing and appending it
        // leaves it once, at the end: a, screens, b becomes a, b, screens.
        paths.removeAll(resourcePath());
        paths << resourcePath();
        for (const QString& path : paths) {
            auto translator = std::make_unique<QTranslator>();
            // A translator that fails to load or install is dropped at the end of this turn, and
            // the others still go in.
            if (translator->load(path) && QCoreApplication::installTranslator(translator.get()))
                m_translators.push_back(std::move(translator));
        }
        if (!QFile::exists(resourcePath()))
            std::cerr << "The Malayalam translation is missing from the program; the screens stay English.\n";
    }
    // Needed for English too: with the translators gone, the bindings fall back to the source
    // texts.
    m_engine.retranslate();
}
