/*
 * Loads the built-in guide in the chosen language from the Qt resources and decides which link
 * targets may be opened outside the program.
 */
#include "help/help_guide.h"

#include <QFile>
#include <stdexcept>

namespace HelpGuide {

QString resourcePath(Language language)
{
    return language == Language::Malayalam ? QStringLiteral(":/help/guide_ml.md")
                                           : QStringLiteral(":/help/guide_en.md");
}

QString markdown(Language language)
{
    QFile file(resourcePath(language));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("The help guide " + resourcePath(language).toStdString() + " is missing.");
    return QString::fromUtf8(file.readAll());
}

bool isOpenableLink(const QUrl& url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    // A mailto URL has no host; its address is the path, so that is the part that must not be
    // empty.
    if (scheme == QStringLiteral("mailto"))
        return !url.path().isEmpty();
    return (scheme == QStringLiteral("http") || scheme == QStringLiteral("https")) && !url.host().isEmpty();
}

} // namespace HelpGuide
