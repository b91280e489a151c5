#include "reports_screen_state.h"

#include "app_context.h"
#include "database.h"
#include "database_stores.h"
#include "db_mode.h"
#include "global_settings_notifier.h"
#include "guarded_task.h"
#include "interaction.h"
#include "preview_report_sink.h"
#include "report_catalog.h"
#include "report_lookups.h"
#include "seams.h"

#include <QPointer>

ReportsScreenState::ReportsScreenState(QObject* parent)
    : QObject(parent), m_previewSink(std::make_unique<PreviewReportSink>())
{
    if (AppContext* context = AppContext::instance()) {
        connect(&context->settings(), &GlobalSettingsNotifier::changed, this, &ReportsScreenState::settingsChanged);
        connect(&context->dbMode(), &DbModeNotifier::modeChanged, this, &ReportsScreenState::modeChanged);
    }
}

ReportsScreenState::~ReportsScreenState() = default;

QString ReportsScreenState::orgName() const
{
    AppContext* context = AppContext::instance();
    return context ? context->settings().current().orgName : QString();
}

bool ReportsScreenState::sampleDatabase() const
{
    AppContext* context = AppContext::instance();
    return !context || context->dbMode().effectiveMode() == DbMode::Sample;
}

void ReportsScreenState::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

void ReportsScreenState::runReport(const QString& key)
{
    if (m_busy)
        return;
    if (key == QLatin1String("donor-statement")) {
        emit donorCodeRequested();
        return;
    }
    if (key == QLatin1String("region-head-ledger")) {
        startGuarded(askRegionAndHead(), QStringLiteral("Region head dialog"));
        return;
    }
    startGuarded(run([this, key] { return generate(key); }), QStringLiteral("Report"));
}

bool ReportsScreenState::submitDonorCode(const QString& text)
{
    bool ok = false;
    const qint64 code = text.trimmed().toLongLong(&ok);
    if (!ok)
        return false;
    startGuarded(run([this, code] { return generate(QStringLiteral("donor-statement"), code); }), QStringLiteral("Report"));
    return true;
}

QCoro::Task<> ReportsScreenState::run(std::function<QCoro::Task<>()> action)
{
    if (m_busy)
        co_return;
    QPointer<ReportsScreenState> self(this);
    setBusy(true);
    std::optional<QString> failure;
    try {
        co_await action();
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    } catch (...) {
        failure = QString::fromLatin1("unknown failure");
    }
    if (!self)
        co_return;
    setBusy(false);
    if (failure)
        Seams::interaction().showSnack(QString::fromLatin1("Error generating report: ") + *failure,
                                       Interaction::SnackKind::Error);
}

QCoro::Task<> ReportsScreenState::generate(QString key, qint64 donorCode, QString regionCode, QString headId)
{
    AppContext* context = AppContext::instance();
    const ReportCatalog::Entry* entry = ReportCatalog::find(key);
    if (!context || !entry)
        throw std::runtime_error(("Unknown report " + key).toStdString());
    ReportCatalog::Args args{donorCode, std::move(regionCode), std::move(headId)};
    ReportSink& sink = m_sink ? *m_sink : *m_previewSink;
    co_await entry->generate(context->currentDatabase(), args, context->settings().current(),
                             ReportOutput{sink, context->clock()});
}

QCoro::Task<> ReportsScreenState::askRegionAndHead()
{
    AppContext* context = AppContext::instance();
    if (!context)
        co_return;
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
    Loaded loaded = co_await context->currentDatabase().run(std::move(job));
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
    startGuarded(run([this, region = m_selectedRegion, head = m_selectedHead] {
                     return generate(QStringLiteral("region-head-ledger"), 0, region, head);
                 }),
                 QStringLiteral("Report"));
    return true;
}
