#pragma once

#include <QString>
#include <QUrl>

// The user guide built into the program, in English and in Malayalam.
namespace HelpGuide {

enum class Language { English, Malayalam };

QString resourcePath(Language language);
// The guide's Markdown text; throws when the resource is missing.
QString markdown(Language language);

// Only web and mail links are handed to the system; anything else in a document is ignored.
bool isOpenableLink(const QUrl& url);

} // namespace HelpGuide
