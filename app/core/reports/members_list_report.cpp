/*
 * Lists members by region with family name, code and phone, and ends with their number. The region
 * is checked first, then the groups are read and the empty ones removed, and only then is the
 * document put together. Its header and body lambdas hold copies of all they print and do not go
 * back to the database. The entry at the end connects this to the command line and the screen.
 */
#include "reports/members_list_report.h"

#include "database/app_database.h"
#include "reports/pdf_helper.h"
#include "reports/region_groups.h"
#include "reports/report_arguments.h"
#include "reports/report_lookups.h"

using namespace report;

namespace {

// "Rose (104)", or "(104)" without a family name.
QString familyPart(const Donor& donor)
{
    // A missing name and one of nothing but spaces are treated alike, and both leave the code
    // alone.
    const QString family = donor.donorFamilyName.value_or(QString()).trimmed();
    const QString code = QStringLiteral("(%1)").arg(donor.donorCode);
    return family.isEmpty() ? code : family + QLatin1Char(' ') + code;
}

} // namespace

std::optional<ReportDocument> report::membersList(AppDatabase& d, const std::optional<QString>& regionCode,
                                                  const GlobalSettings& s, QDate today, const ReportTexts& texts)
{
    // Printed under the organisation's name, where the dues reports show their period; a chosen
    // region replaces it below.
    QString scope = texts(QT_TRANSLATE_NOOP("Report", "All Regions"));
    if (regionCode) {
        // The region is looked up on its own because the groups cannot tell the two cases apart
        // once empty ones are removed. An unknown code stops here, while a known region without
        // members still gives a document, with a total of 0.
        const QList<Region> regions = regionsIgnoringCase(d);
        const auto chosen = std::find_if(regions.begin(), regions.end(),
                                         [&](const Region& r) { return r.regionCode == *regionCode; });
        if (chosen == regions.end())
            return std::nullopt;
        scope = texts(QT_TRANSLATE_NOOP("Report", "Region: %1")).arg(regionLabel(*chosen));
    }
    // Unlike the dues reports, a chosen region without members lists no group at all.
    QList<RegionGroup> groups = regionGroups(d, regionCode, texts);
    groups.removeIf([](const RegionGroup& g) { return g.members.isEmpty(); });
    // Counted after the removal, which changes nothing in the sum, and before the body lambda,
    // which captures the finished number.
    qsizetype memberCount = 0;
    for (const RegionGroup& g : groups)
        memberCount += g.members.size();

    const QList<int> widths{1, 4, 5, 3};
    ReportDocument doc;
    doc.format = PageFormat::A4Portrait;
    doc.margins = Margins::all(32);
    // Captured by value, since the lambdas run after this function has returned.
    doc.header = [=](int) {
        BlockList header =
            PdfHelper::reportHeader(s.orgName, scope, texts(QT_TRANSLATE_NOOP("Report", "Members List")), today, texts);
        header.push_back(PdfHelper::tableHeader({texts(QT_TRANSLATE_NOOP("Report", "Sl #")),
                                                 texts(QT_TRANSLATE_NOOP("Report", "Name")),
                                                 texts(QT_TRANSLATE_NOOP("Report", "Family Name (Family Code)")),
                                                 texts(QT_TRANSLATE_NOOP("Report", "Phone"))},
                                                widths, centered(4)));
        return header;
    };
    doc.body = [=](BlockSink& out) {
        const QList<Align> aligns{Align::Center, Align::Left, Align::Left, Align::Left};
        for (qsizetype g = 0; g < groups.size(); ++g) {
            // Passes true where the dues reports pass whether there are several groups, so a
            // single region is started in the same way as many.
            startGroup(out, g, groups[g], true, texts);
            const QList<Donor>& members = groups[g].members;
            // The serial number starts again at 1 in every region; only the last row counts across
            // regions.
            for (qsizetype i = 0; i < members.size(); ++i) {
                const Donor& m = members[i];
                out.add(PdfHelper::dataRow({QString::number(i + 1), m.donorName, familyPart(m), m.phoneNumber.value_or(QString())},
                                           int(i), widths, PdfHelper::RowOptions::aligned(aligns)));
            }
        }
        out.add(SpaceBlock{8});
        out.add(PdfHelper::grandTotalRow(
            {QString(), texts(QT_TRANSLATE_NOOP("Report", "Total Members")), QString::number(memberCount), QString()},
            widths));
    };
    return doc;
}

QString report::membersListBaseName(const std::optional<QString>& regionCode, QDate today)
{
    return QStringLiteral("MembersList_%1_%2").arg(regionCode.value_or(QStringLiteral("All")), PdfHelper::fileDate(today));
}

// The only argument is optional, and leaving it out lists all regions. The builder's std::nullopt
// can only come from a region code that was not found, which is what the message for that case
// says.
ReportEntry report::membersListEntry()
{
    return {
        .name = QStringLiteral("members-list"),
        .commandLine = {.args = {QStringLiteral("[REGION_CODE]")},
                        .read = [](Database& db, const QStringList& a) { return ReportArgs{.regionCode = knownRegion(db, a, 0)}; },
                        .nothing = cliSays(QStringLiteral("No region has that code."))},
        .screen = {.section = ReportSection::Advanced,
                   .title = QT_TRANSLATE_NOOP("Report", "Members List"),
                   .icon = QStringLiteral("groups"),
                   .ask = ReportAsk::Region},
        .baseName = [](const ReportArgs& a, QDate today) { return membersListBaseName(a.regionCode, today); },
        .build = [](AppDatabase& d, const ReportArgs& a, const GlobalSettings& s, QDate today) -> std::optional<BuiltReport> {
            return membersList(d, a.regionCode, s, today, a.texts());
        },
    };
}
