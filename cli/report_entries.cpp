#include "report_entries.h"

#include "database/database.h"

QList<ReportEntry>& registeredReports()
{
    static QList<ReportEntry> entries;
    return entries;
}

bool acceptsArgumentCount(const ReportEntry& entry, qsizetype count)
{
    qsizetype required = 0, optional = 0;
    bool unbounded = false;
    for (const QString& name : entry.argNames) {
        if (!name.startsWith(u'['))
            ++required;
        else if (name.contains(u'…'))
            unbounded = true;
        else
            optional += name.startsWith(QLatin1String("[--")) && name.contains(u' ') ? 2 : 1; // "[--head HEAD]"
    }
    return count >= required && (unbounded || count <= required + optional);
}

QString headIdArg(Database& db, const QString& head)
{
    const auto found = db.runSync([&](AppDatabase& d) {
        auto byId = d.accountHeads().selectOne(Query{QStringLiteral("id = ?"), {head}, {}});
        return byId ? byId : d.accountHeads().selectOne(Query{QStringLiteral("head_name = ?"), {head}, {}});
    });
    return found ? found->id : QString();
}
