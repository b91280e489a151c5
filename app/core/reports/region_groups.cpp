/*
 * Groups donors by region for printing and supplies the pieces such lists share. regionGroups
 * reads the regions and donors, assigns donors by region code and returns the groups in print
 * order. The caller then passes each group with its index to startGroup, which puts the page break
 * and caption ahead of the group's rows.
 */
#include "reports/region_groups.h"

#include "database/app_database.h"
#include "reports/pdf_helper.h"
#include "reports/report_lookups.h"

#include <algorithm>
#include <QHash>
#include <QSet>

namespace report {

namespace {

// Name, then family name, case ignored.
bool byName(const Donor& a, const Donor& b)
{
    const QString nameA = a.donorName.toLower(), nameB = b.donorName.toLower();
    if (nameA != nameB)
        return nameA < nameB;
    // Reached only for equal names. A missing family name counts as empty and so comes first.
    return a.donorFamilyName.value_or(QString()).toLower() < b.donorFamilyName.value_or(QString()).toLower();
}

QString groupCaption(const RegionGroup& group, const ReportTexts& texts)
{
    return texts(QT_TRANSLATE_NOOP("Report", "Region: %1   -   %2"))
        .arg(group.label, texts.count(group.members.size(), QT_TRANSLATE_NOOP("Report", "%1 member"),
                                      QT_TRANSLATE_NOOP("Report", "%1 members")));
}

} // namespace

QList<Region> regionsIgnoringCase(AppDatabase& d)
{
    QList<Region> regions = d.regions().select();
    std::stable_sort(regions.begin(), regions.end(),
                     [](const Region& a, const Region& b) { return a.regionName.toLower() < b.regionName.toLower(); });
    return regions;
}

QList<RegionGroup> regionGroups(AppDatabase& d, const std::optional<QString>& regionCode, const ReportTexts& texts)
{
    QList<Region> regions = regionsIgnoringCase(d);
    const QList<Donor> donors = d.donors().select();

    // Collected before the filter below, so a donor counts as having no known region only when no
    // region at all has the code.
    QSet<QString> knownCodes;
    for (const Region& r : regions)
        knownCodes.insert(r.regionCode);
    if (regionCode)
        regions.removeIf([&](const Region& r) { return r.regionCode != *regionCode; });

    QHash<QString, QList<Donor>> byRegion;
    QList<Donor> noRegion;
    for (const Donor& donor : donors) {
        // A code that matches no region is treated like no code, so such a donor is still listed
        // when all regions are printed.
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
        groups << RegionGroup{regionLabel(r), std::move(members)};
    }
    if (!regionCode && !noRegion.isEmpty()) {
        std::stable_sort(noRegion.begin(), noRegion.end(), byName);
        groups << RegionGroup{texts(QT_TRANSLATE_NOOP("Report", "No Region")), std::move(noRegion)};
    }
    return groups;
}

QString memberLabel(const Donor& donor)
{
    QString label = donor.donorName;
    // A blank family name is dropped, which gives "Anna (104)" without a double space.
    const QString family = donor.donorFamilyName.value_or(QString()).trimmed();
    if (!family.isEmpty())
        label += QLatin1Char(' ') + family;
    return label + QStringLiteral(" (%1)").arg(donor.donorCode);
}

QList<Align> centered(int count) { return QList<Align>(count, Align::Center); }

void startGroup(BlockSink& out, qsizetype index, const RegionGroup& group, bool withHeader, const ReportTexts& texts)
{
    // The first group has index 0 and stays on the current page, which avoids an empty page in
    // front.
    if (index > 0)
        out.add(PageBreakBlock{});
    if (withHeader) {
        out.add(SpaceBlock{6});
        out.add(PdfHelper::groupHeader(groupCaption(group, texts)));
    }
}

} // namespace report
