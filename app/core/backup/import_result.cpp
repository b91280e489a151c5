/*
 * Words the outcome of an import for the user and builds the result of a run stopped before
 * writing.
 */
#include "backup/import_result.h"

// Parts that are zero are left out: 57 rows, 3 skipped and no errors give "57 records imported, 3
// skipped".
QString ImportResult::summary() const
{
    // English needs no plural forms of its own: one is said apart.
    QString text = imported == 1 ? tr("1 record imported") : tr("%n records imported", nullptr, imported);
    if (skipped > 0)
        text += tr(", %1 skipped").arg(skipped);
    if (!errors.isEmpty())
        text += errors.size() == 1 ? tr(", 1 error") : tr(", %n errors", nullptr, int(errors.size()));
    if (!markedPersonal.isEmpty())
        text += u'\n' + tr("Marked as Personal: %1").arg(markedPersonal.join(QStringLiteral(", ")));
    return text;
}

ImportResult ImportResult::refusal(const QString& why)
{
    ImportResult result;
    result.errors << why;
    result.refused = true;
    return result;
}
