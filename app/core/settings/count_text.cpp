/*
 * Exactly 1 is singular; 0 and -1 take the plural.
 */
#include "settings/count_text.h"

QString countText(qsizetype n, const QString& singular, const QString& plural)
{
    const QString noun = n == 1 ? singular : plural.isEmpty() ? singular + u's' : plural;
    return QString::number(n) + u' ' + noun;
}
