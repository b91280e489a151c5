/*
 * Starts the PDF reports and holds the helpers their document builders share. A generator reads
 * the date once, derives the base file name from it and returns the task of produce(), which loads
 * the fonts and passes a builder callback to PdfHelper::savePdf(). The callback gets the
 * AppDatabase to read from and returns the document. The helpers sort regions and donors, group
 * donors by region, and write the labels and page breaks between groups.
 */
#include "reports/advanced_report_service.h"
#include "fonts/app_fonts.h"

#include "database/database.h"
#include "pdf/report_fonts.h"
#include "reports/pdf_helper.h"
#include "reports/report_lookups.h"
#include "seams/clock.h"
#include "settings/count_text.h"

#include <algorithm>
#include <QSet>

using report::ReportDocument;

namespace {

// The report frame: fonts, one database job that reads, the rendering, the sink.
// Parameters by value: the generators return this task without awaiting it.
QCoro::Task<> produce(Database& db, QString baseName, ReportOutput output, PdfHelper::Build build)
{
    // The fonts have to be loaded before savePdf() renders the document.
    AppFonts::loadReportFonts();
    co_await PdfHelper::savePdf(db, std::move(baseName), output, std::move(build));
}

// Without a region code the middle part is "All", as in "Dues_All_" followed by the file date.
QString dated(const QString& prefix, const std::optional<QString>& regionCode, QDate today)
{
    return QStringLiteral("%1_%2_%3").arg(prefix, regionCode.value_or(QStringLiteral("All")), PdfHelper::fileDate(today));
}

} // namespace

QString AdvancedReportService::parentSummaryBaseName(bool alphabetical, QDate today)
{
    return QStringLiteral("ParentSummary_%1_%2")
        .arg(alphabetical ? QStringLiteral("Alpha") : QStringLiteral("Seq"), PdfHelper::fileDate(today));
}

QString AdvancedReportService::membersListBaseName(const std::optional<QString>& regionCode, QDate today)
{
    return dated(QStringLiteral("MembersList"), regionCode, today);
}

QString AdvancedReportService::duesBaseName(const std::optional<QString>& regionCode, QDate today)
{
    return dated(QStringLiteral("Dues"), regionCode, today);
}

QString AdvancedReportService::comprehensiveDuesBaseName(const std::optional<QString>& regionCode, QDate today)
{
    return dated(QStringLiteral("DuesComprehensive"), regionCode, today);
}

QCoro::Task<> AdvancedReportService::generateParentSummary(bool alphabetical, Database& db, GlobalSettings s,
                                                           ReportOutput out)
{
    // The date is read once and used for both the file name and the document, so the two agree
    // even if midnight passes in between.
    const QDate today = out.clock.today();
    // The callback can run after this function has returned, so it captures copies. Its return
    // type is spelled out because parentSummary() returns a plain document, while the other
    // builders already return an optional.
    return produce(db, parentSummaryBaseName(alphabetical, today), out,
                   [=](AppDatabase& d) -> std::optional<ReportDocument> { return parentSummary(d, alphabetical, s, today); });
}

QCoro::Task<> AdvancedReportService::generateMembersList(Database& db, std::optional<QString> regionCode,
                                                         GlobalSettings s, ReportOutput out)
{
    const QDate today = out.clock.today();
    return produce(db, membersListBaseName(regionCode, today), out,
                   [=](AppDatabase& d) { return membersList(d, regionCode, s, today); });
}

QCoro::Task<> AdvancedReportService::generateDuesReport(Database& db, QString headId, std::optional<QString> regionCode,
                                                        GlobalSettings s, ReportOutput out)
{
    const QDate today = out.clock.today();
    return produce(db, duesBaseName(regionCode, today), out,
                   [=](AppDatabase& d) { return duesReport(d, headId, regionCode, s, today); });
}

// Accepts two to six heads; with one or seven it returns a task that finishes without touching
// fonts, database or sink. Only the size of the list is checked here, not whether the ids exist.
// The lambda for the empty task captures nothing, so its coroutine does not depend on the
// temporary closure.
QCoro::Task<> AdvancedReportService::generateComprehensiveDues(Database& db, QStringList headIds,
                                                               std::optional<QString> regionCode, GlobalSettings s,
                                                               ReportOutput out)
{
    // Checked before anything is loaded: the wrong number of heads is no report at all.
    if (headIds.size() < 2 || headIds.size() > 6)
        return []() -> QCoro::Task<> { co_return; }();
    const QDate today = out.clock.today();
    return produce(db, comprehensiveDuesBaseName(regionCode, today), out,
                   [=](AppDatabase& d) { return comprehensiveDues(d, headIds, regionCode, s, today); });
}

QList<Region> AdvancedReportService::regionsIgnoringCase(AppDatabase& d)
{
    QList<Region> regions = d.regions().select();
    // The stable sort keeps regions whose names differ only in case in the order the query gave
    // them.
    std::stable_sort(regions.begin(), regions.end(),
                     [](const Region& a, const Region& b) { return a.regionName.toLower() < b.regionName.toLower(); });
    return regions;
}

QList<AdvancedReportService::RegionGroup> AdvancedReportService::regionGroups(AppDatabase& d,
                                                                             const std::optional<QString>& regionCode)
{
    QList<Region> regions = regionsIgnoringCase(d);
    const QList<Donor> donors = d.donors().select();

    // Collected before the list is narrowed to the chosen region, so donors of the other regions
    // still count as having a known one.
    QSet<QString> knownCodes;
    for (const Region& r : regions)
        knownCodes.insert(r.regionCode);
    // An unknown code removes every region and the result is an empty list; a known region without
    // members still gives one group.
    if (regionCode)
        regions.removeIf([&](const Region& r) { return r.regionCode != *regionCode; });

    QHash<QString, QList<Donor>> byRegion;
    QList<Donor> noRegion;
    for (const Donor& donor : donors) {
        // A donor without a code and one whose code matches no region are treated alike. With
        // regions A and B and donors coded A, X and none, all regions give A with one member and
        // "No Region" with two; the empty B is skipped.
        if (donor.regionCode && knownCodes.contains(*donor.regionCode))
            byRegion[*donor.regionCode] << donor;
        else
            noRegion << donor;
    }

    QList<RegionGroup> groups;
    for (const Region& r : regions) {
        QList<Donor> members = byRegion.value(r.regionCode);
        if (members.isEmpty() && !regionCode)
            continue;
        std::stable_sort(members.begin(), members.end(), byName);
        groups << RegionGroup{report::regionLabel(r), std::move(members)};
    }
    if (!regionCode && !noRegion.isEmpty()) {
        std::stable_sort(noRegion.begin(), noRegion.end(), byName);
        groups << RegionGroup{QStringLiteral("No Region"), std::move(noRegion)};
    }
    return groups;
}

QString AdvancedReportService::memberLabel(const Donor& donor)
{
    QString label = donor.donorName;
    // A family name of blanks counts as missing, so no stray space appears before the code.
    const QString family = donor.donorFamilyName.value_or(QString()).trimmed();
    if (!family.isEmpty())
        label += QLatin1Char(' ') + family;
    return label + QStringLiteral(" (%1)").arg(donor.donorCode);
}

// Compares lowercased text by character value, not by the rules of a locale. A missing family name
// sorts like an empty one, ahead of the others with the same name. Full ties return false both
// ways, as the sort requires.
bool AdvancedReportService::byName(const Donor& a, const Donor& b)
{
    const QString nameA = a.donorName.toLower(), nameB = b.donorName.toLower();
    if (nameA != nameB)
        return nameA < nameB;
    return a.donorFamilyName.value_or(QString()).toLower() < b.donorFamilyName.value_or(QString()).toLower();
}

QList<report::Align> AdvancedReportService::centered(int count) { return QList<report::Align>(count, report::Align::Center); }

QString AdvancedReportService::groupCaption(const RegionGroup& group)
{
    return QStringLiteral("Region: %1   -   %2").arg(group.label, countText(group.members.size(), QStringLiteral("member")));
}

void AdvancedReportService::startGroup(report::BlockSink& out, qsizetype index, const RegionGroup& group, bool withHeader)
{
    // The first group gets no break, so the report does not open with one.
    if (index > 0)
        out.add(report::PageBreakBlock{});
    if (withHeader) {
        out.add(report::SpaceBlock{6});
        out.add(PdfHelper::groupHeader(groupCaption(group)));
    }
}
