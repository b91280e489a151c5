#include "report_entries.h"

#include "database/database.h"
#include "reports/advanced_report_service.h"

#include <optional>

// The parent summaries, the members list and the dues reports of `tandrel-cli report`.
// Unknown heads and regions are refused with a message before anything is read.
namespace {

std::optional<QString> regionArg(Database& db, const QStringList& args, qsizetype index)
{
    if (index >= args.size())
        return std::nullopt;
    const QString code = args[index];
    const qint64 found = db.runSync(
        [&](AppDatabase& d) { return d.regions().count(Query{QStringLiteral("region_code = ?"), {code}, {}}); });
    if (found == 0)
        throw CliFailure{QStringLiteral("No region has the code %1.").arg(code), 1};
    return code;
}

QString requiredHead(Database& db, const QString& head)
{
    const QString id = headIdArg(db, head);
    if (id.isEmpty())
        throw CliFailure{QStringLiteral("No account head is \"%1\" (give its id or exact name).").arg(head), 1};
    return id;
}

// With all regions and no donors at all there is nothing to list.
void requireMembers(Database& db, const std::optional<QString>& regionCode)
{
    if (regionCode)
        return;
    if (db.runSync([](AppDatabase& d) { return d.donors().count(); }) == 0)
        throw CliFailure{QStringLiteral("There are no members."), 1};
}

QCoro::Task<> comprehensiveDues(CliContext& c, const QStringList& args, ReportOutput o)
{
    QStringList heads;
    std::optional<QString> region;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--region")) {
            if (i + 1 >= args.size())
                throw CliFailure{QStringLiteral("--region needs a region code."), 2};
            region = regionArg(c.database, args, ++i);
        } else {
            heads << args[i];
        }
    }
    if (heads.size() < 2 || heads.size() > 6)
        throw CliFailure{QStringLiteral("dues-comprehensive needs 2 to 6 account heads, not %1.").arg(heads.size()), 2};
    QStringList ids;
    for (const QString& head : heads) {
        const QString id = requiredHead(c.database, head);
        if (ids.contains(id))
            throw CliFailure{QStringLiteral("The account head \"%1\" is given twice.").arg(head), 2};
        ids << id;
    }
    requireMembers(c.database, region);
    return AdvancedReportService::generateComprehensiveDues(c.database, ids, region, c.settings, o);
}

const ReportRegistration registration{{
    {"parent-summary-alpha", {}, [](CliContext& c, const QStringList&, ReportOutput o) {
         return AdvancedReportService::generateParentSummary(true, c.database, c.settings, o); }, {}},
    {"parent-summary-seq", {}, [](CliContext& c, const QStringList&, ReportOutput o) {
         return AdvancedReportService::generateParentSummary(false, c.database, c.settings, o); }, {}},
    {"members-list", {"[REGION_CODE]"}, [](CliContext& c, const QStringList& a, ReportOutput o) {
         return AdvancedReportService::generateMembersList(c.database, regionArg(c.database, a, 0), c.settings, o); },
     "No region has that code."},
    {"dues", {"HEAD", "[REGION_CODE]"}, [](CliContext& c, const QStringList& a, ReportOutput o) {
         const QString head = requiredHead(c.database, a[0]);
         const std::optional<QString> region = regionArg(c.database, a, 1);
         requireMembers(c.database, region);
         return AdvancedReportService::generateDuesReport(c.database, head, region, c.settings, o); },
     "There are no members."},
    {"dues-comprehensive", {"HEAD", "HEAD", "[HEAD…]", "[--region REGION_CODE]"}, comprehensiveDues,
     "There are no members."},
}};

} // namespace
