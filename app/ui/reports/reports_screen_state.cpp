/*
 * Starts the reports that first need a donor code or a region and head. askFor notes the report in
 * m_asking and requests the code dialog, or launches askRegionAndHead, which loads everything for
 * the region dialog in one database job before it requests that dialog. selectRegion narrows the
 * heads to the chosen region, and the submit methods turn the answers into ReportArgs for the
 * report in m_asking.
 */
#include "ui/reports/reports_screen_state.h"

#include "database/database.h"
#include "reports/report_registry.h"
#include "reports/report_lookups.h"
#include "settings/global_settings.h"
#include "ui/framework/queries.h"

#include <QPointer>

ReportsScreenState::ReportsScreenState(QObject* parent) : ReportScreenState(parent) {}

bool ReportsScreenState::askFor(const ReportEntry& entry)
{
    switch (entry.screen.ask) {
    case ReportAsk::DonorCode:
        m_asking = entry.name;
        emit donorCodeRequested();
        return true;
    case ReportAsk::RegionAndDonorHead:
        start(askRegionAndHead(entry.name), tr("Region head dialog"));
        return true;
    default:
        return false;
    }
}

bool ReportsScreenState::submitDonorCode(const QString& text)
{
    bool ok = false;
    // " 42 " gives 42; blank text, "4a" or a number beyond the qint64 range clears ok, and nothing
    // is started.
    const qint64 code = text.trimmed().toLongLong(&ok);
    if (!ok)
        return false;
    startReport(m_asking, ReportArgs{.donorCode = code});
    return true;
}

QCoro::Task<> ReportsScreenState::askRegionAndHead(QString name)
{
    QPointer<ReportsScreenState> self(this);
    struct Loaded {
        QList<Region> regions;
        QList<AccountHead> heads;
        QHash<QString, QSet<QString>> headIdsByRegion;
    };
    // The job captures nothing and returns its results by value, so it does not touch the screen
    // while it runs.
    auto job = [](AppDatabase& d) {
        Loaded l;
        l.regions = d.regions().select(Query{{}, {}, QString::fromLatin1("region_name ASC")});
        l.heads = d.accountHeads().select();
        const QHash<QString, Donor> donors = report::donorsById(d);
        // The condition guarantees a member id, which the callback dereferences unchecked.
        // Vouchers whose donor is unknown or has no region are passed over, and the set keeps a
        // head once however many vouchers name it.
        d.transactions().forEach(Query{QString::fromLatin1("member_id IS NOT NULL"), {}, {}}, [&](const Transaction& t) {
            const auto donor = donors.constFind(*t.memberId);
            if (donor != donors.constEnd() && donor->regionCode)
                l.headIdsByRegion[*donor->regionCode].insert(t.headId);
        });
        return l;
    };
    Loaded loaded = co_await database().run(std::move(job));
    if (!self)
        co_return;
    m_asking = name;
    m_regions = loaded.regions;
    m_heads = loaded.heads;
    m_headIdsByRegion = loaded.headIdsByRegion;
    m_regionList.clear();
    for (const Region& r : m_regions)
        m_regionList << QVariantMap{{QString::fromLatin1("code"), r.regionCode}, {QString::fromLatin1("label"), report::regionLabel(r)}};
    // Done before the dialog is requested, so it opens with its lists filled. Without regions the
    // code is empty, which leaves no heads and no selection.
    selectRegion(m_regions.isEmpty() ? QString() : m_regions.first().regionCode);
    emit regionHeadRequested();
}

QList<AccountHead> ReportsScreenState::filteredHeads(const QString& regionCode) const
{
    if (regionCode.isEmpty())
        return {};
    const QSet<QString> ids = m_headIdsByRegion.value(regionCode);
    QList<AccountHead> heads;
    for (const AccountHead& h : m_heads)
        if (ids.contains(h.id))
            heads << h;
    // Stable, so heads whose names compare equal keep the order in which they were loaded.
    std::stable_sort(heads.begin(), heads.end(),
                     [](const AccountHead& a, const AccountHead& b) { return report::textBefore(a.headName, b.headName); });
    return heads;
}

void ReportsScreenState::selectRegion(const QString& code)
{
    m_selectedRegion = code;
    m_headList.clear();
    const QList<AccountHead> heads = filteredHeads(code);
    for (const AccountHead& h : heads)
        m_headList << QVariantMap{{"id", h.id}, {"name", h.headName}};
    // A new region always resets the head to the first on its list, so a head of the previous
    // region does not stay selected.
    m_selectedHead = heads.isEmpty() ? QString() : heads.first().id;
    emit regionDialogChanged();
}

void ReportsScreenState::selectHead(const QString& id)
{
    m_selectedHead = id;
    emit regionDialogChanged();
}

bool ReportsScreenState::submitRegionHead()
{
    // A region whose donors have no vouchers offers no head, so it cannot be submitted.
    if (m_selectedRegion.isEmpty() || m_selectedHead.isEmpty())
        return false;
    startReport(m_asking, ReportArgs{.regionCode = m_selectedRegion, .headId = m_selectedHead});
    return true;
}
