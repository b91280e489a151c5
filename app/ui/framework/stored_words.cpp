/*
 * Maps a fixed set of English words to their translations by exact, case-sensitive comparison. The
 * result depends on the interface's language, so it is for display and not for comparing with
 * stored text.
 */
#include "ui/framework/stored_words.h"

#include <QCoreApplication>

QString categoryText(const QString& storedCategory)
{
    if (storedCategory == QLatin1String("Income"))
        return QCoreApplication::translate("StoredWords", "Income");
    if (storedCategory == QLatin1String("Expense"))
        return QCoreApplication::translate("StoredWords", "Expense");
    return storedCategory;
}

QString headTypeText(const QString& storedType)
{
    if (storedType == QLatin1String("General"))
        return QCoreApplication::translate("StoredWords", "General");
    if (storedType == QLatin1String("Personal"))
        return QCoreApplication::translate("StoredWords", "Personal");
    return storedType;
}

QString natureText(const QString& storedNature)
{
    // The macro only marks the literals for the translation tools and leaves them in English, so
    // the loop can compare them with the stored word; the matching one is translated at the time
    // of the call.
    static const char* const natures[] = {
        QT_TRANSLATE_NOOP("StoredWords", "Opening balance"), QT_TRANSLATE_NOOP("StoredWords", "Revenue receipt"),
        QT_TRANSLATE_NOOP("StoredWords", "Capital receipt"), QT_TRANSLATE_NOOP("StoredWords", "Revenue payment"),
        QT_TRANSLATE_NOOP("StoredWords", "Capital payment"),
    };
    for (const char* nature : natures)
        if (storedNature == QLatin1String(nature))
            return QCoreApplication::translate("StoredWords", nature);
    return storedNature;
}
