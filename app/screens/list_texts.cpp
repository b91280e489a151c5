#include "list_texts.h"

QString countText(qsizetype n, const QString& thing)
{
    return QStringLiteral("%1 %2%3").arg(n).arg(thing, n == 1 ? QString() : QStringLiteral("s"));
}

QString searchCountText(qsizetype n, const QString& thing, bool searching)
{
    return countText(n, thing) + (searching ? QStringLiteral(" found") : QStringLiteral(" total"));
}
