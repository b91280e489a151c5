/*
 * Resolves typed account heads and region codes against the database; a required value that names
 * nothing ends in a ReportArgumentError of kind Unknown.
 */
#include "reports/report_arguments.h"

#include "database/database.h"

QString report::headIdNamed(Database& db, const QString& head)
{
    const auto found = db.runSync([&](AppDatabase& d) {
        auto byId = d.accountHeads().selectOne(Query{QStringLiteral("id = ?"), {head}, {}});
        // The id wins: a head whose name equals another head's id is reached only through its own
        // id.
        return byId ? byId : d.accountHeads().selectOne(Query{QStringLiteral("head_name = ?"), {head}, {}});
    });
    return found ? found->id : QString();
}

QString report::requiredHead(Database& db, const QString& head)
{
    const QString id = headIdNamed(db, head);
    if (id.isEmpty())
        throw ReportArgumentError{ReportArgumentError::Unknown,
                                  QStringLiteral("No account head is \"%1\" (give its id or exact name).").arg(head)};
    return id;
}

std::optional<QString> report::knownRegion(Database& db, const QStringList& args, qsizetype index)
{
    // With one argument, index 1 gives nullopt without a query; an argument typed as empty text
    // still counts as given and is looked up.
    if (index >= args.size())
        return std::nullopt;
    const QString code = args[index];
    const qint64 found = db.runSync(
        [&](AppDatabase& d) { return d.regions().count(Query{QStringLiteral("region_code = ?"), {code}, {}}); });
    if (found == 0)
        throw ReportArgumentError{ReportArgumentError::Unknown, QStringLiteral("No region has the code %1.").arg(code)};
    return code;
}
