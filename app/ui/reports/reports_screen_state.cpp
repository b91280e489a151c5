#include "ui/reports/reports_screen_state.h"

#include "database/database.h"
#include "reports/receipt_reports.h"
#include "reports/report_catalog.h"
#include "reports/report_lookups.h"
#include "settings/global_settings.h"
#include "ui/framework/queries.h"

#include <QPointer>

ReportsScreenState::ReportsScreenState(QObject* parent) : ReportScreenState(parent) {}

void ReportsScreenState::runReport(const QString& key)
{
    if (busy())
        return;
    if (key == QLatin1String("donor-statement")) {
        emit donorCodeRequested();
        return;
    }
    if (key == QLatin1String("region-head-ledger")) {
        start(askRegionAndHead(), "Region head dialog");
        return;
    }
    if (Generate receipts = receiptReport(key)) {
        startReport(std::move(receipts), key == QLatin1String("receipt-register")
                                             ? QString()
                                             : QStringLiteral("No income vouchers in the period."));
        return;
    }
    startReport(catalogReport(key));
}

ReportScreenState::Generate ReportsScreenState::receiptReport(const QString& key) const
{
    if (key == QLatin1String("receipts"))
        return [this](ReportOutput out) { return ReceiptReports::generateReceipts(database(), settings(), out); };
    if (key == QLatin1String("receipt-register"))
        return [this](ReportOutput out) { return ReceiptReports::generateRegister(database(), settings(), out); };
    if (key == QLatin1String("giving-statements"))
        return [this](ReportOutput out) { return ReceiptReports::generateGivingStatements(database(), 0, settings(), out); };
    return {};
}

bool ReportsScreenState::submitDonorCode(const QString& text)
{
    bool ok = false;
    const qint64 code = text.trimmed().toLongLong(&ok);
    if (!ok)
        return false;
    startReport(catalogReport(QStringLiteral("donor-statement"), code), QStringLiteral("No donor has the code %1.").arg(code));
    return true;
}

ReportScreenState::Generate ReportsScreenState::catalogReport(const QString& key, qint64 donorCode, QString regionCode,
                                                              QString headId) const
{
    ReportCatalog::Args args{donorCode, std::move(regionCode), std::move(headId)};
    return [this, key, args](ReportOutput out) {
        const ReportCatalog::Entry* entry = ReportCatalog::find(key);
        if (!entry)
            throw std::runtime_error(("Unknown report " + key).toStdString());
        return entry->generate(database(), args, settings(), out);
    };
}

QCoro::Task<> ReportsScreenState::askRegionAndHead()
{
    QPointer<ReportsScreenState> self(this);
    struct Loaded {
        QList<Region> regions;
        QList<AccountHead> heads;
        QHash<QString, QSet<QString>> headIdsByRegion;
    };
    auto job = [](AppDatabase& d) {
        Loaded l;
        l.regions = d.regions().select(Query{{}, {}, QString::fromLatin1("region_name ASC")});
        l.heads = d.accountHeads().select();
        const QHash<QString, Donor> donors = report::donorsById(d);
        d.transactions().forEach(Query{QString::fromLatin1("member_id IS NOT NULL"), {}, {}}, [&](const Transaction& t) {
            const auto donor = donors.constFind(*t.memberId);
            if (donor != donors.constEnd() && donor->regionCode)
                l.headIdsByRegion[*donor->regionCode].insert(t.headId);
        });
        return l;
    };
    auto loading = database().run(std::move(job));
    Loaded loaded = co_await std::move(loading);
    if (!self)
        co_return;
    m_regions = loaded.regions;
    m_heads = loaded.heads;
    m_headIdsByRegion = loaded.headIdsByRegion;
    m_regionList.clear();
    for (const Region& r : m_regions)
        m_regionList << QVariantMap{{QString::fromLatin1("code"), r.regionCode}, {QString::fromLatin1("label"), report::regionLabel(r)}};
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
    if (m_selectedRegion.isEmpty() || m_selectedHead.isEmpty())
        return false;
    startReport(catalogReport(QStringLiteral("region-head-ledger"), 0, m_selectedRegion, m_selectedHead));
    return true;
}
