#include "backup/import_result.h"

#include "settings/count_text.h"

QString ImportResult::summary() const
{
    QString text = countText(imported, QStringLiteral("record")) + QStringLiteral(" imported");
    if (skipped > 0)
        text += QStringLiteral(", %1 skipped").arg(skipped);
    if (!errors.isEmpty())
        text += QStringLiteral(", ") + countText(errors.size(), QStringLiteral("error"));
    if (!markedPersonal.isEmpty())
        text += QStringLiteral("\nMarked as Personal: ") + markedPersonal.join(QStringLiteral(", "));
    return text;
}

ImportResult ImportResult::refusal(const QString& why)
{
    ImportResult result;
    result.errors << why;
    result.refused = true;
    return result;
}
