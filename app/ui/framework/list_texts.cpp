/*
 * Leaves the counted part to countText() and appends the ending.
 */
#include "ui/framework/list_texts.h"

QString searchCountText(qsizetype n, const QString& thing, bool searching)
{
    return countText(n, thing) + (searching ? QStringLiteral(" found") : QStringLiteral(" total"));
}
