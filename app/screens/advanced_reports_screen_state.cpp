#include "advanced_reports_screen_state.h"

#include "advanced_report_service.h"
#include "app_context.h"
#include "database.h"
#include "db_mode.h"
#include "global_settings_notifier.h"
#include "guarded_task.h"
#include "interaction.h"
#include "seams.h"

#include <QCoroSignal>
#include <QQmlEngine>

namespace {

const QString noRegions = QStringLiteral("No regions found.");
const QString noPersonalHead =
    QStringLiteral("No account heads of Type \"Personal\". Set the Type in Data → Edit Account Heads.");
const QString tooFewPersonalHeads = QStringLiteral(
    "At least two account heads of Type \"Personal\" are needed. Set the Type in Data → Edit Account Heads.");

} // namespace

AdvancedReportsScreenState::AdvancedReportsScreenState(QObject* parent)
    : QObject(parent), m_context(AppContext::instance())
{
    if (!m_context)
        return;
    connect(&m_context->settings(), &GlobalSettingsNotifier::changed, this, &AdvancedReportsScreenState::settingsChanged);
    connect(&m_context->dbMode(), &DbModeNotifier::modeChanged, this, &AdvancedReportsScreenState::modeChanged);
}

AdvancedReportsScreenState::~AdvancedReportsScreenState()
{
    // Lets a dialog's waiting operation end: it finds the screen gone and stops.
    if (m_dialog)
        m_dialog->cancel();
}

GlobalSettings AdvancedReportsScreenState::settings() const
{
    return m_context ? m_context->settings().current() : GlobalSettings::defaultSettings(QDate::currentDate());
}

bool AdvancedReportsScreenState::actualMode() const
{
    return m_context && m_context->dbMode().effectiveMode() == DbMode::Actual;
}

ReportSink& AdvancedReportsScreenState::sink() const { return m_sink ? *m_sink : m_preview; }

void AdvancedReportsScreenState::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

void AdvancedReportsScreenState::snack(const QString& message) { Seams::interaction().showSnack(message); }

// ---- the buttons

void AdvancedReportsScreenState::parentSummary(bool alphabetical)
{
    if (!m_context)
        return;
    Database* db = &m_context->currentDatabase();
    const GlobalSettings s = settings();
    const ReportOutput out{sink(), m_context->clock()};
    startGuarded(run([=]() { return AdvancedReportService::generateParentSummary(alphabetical, *db, s, out); }),
                 QStringLiteral("Parent summary"));
}

void AdvancedReportsScreenState::membersList() { startGuarded(membersDialog(), QStringLiteral("Members list")); }
void AdvancedReportsScreenState::duesReport() { startGuarded(duesDialog(), QStringLiteral("Dues report")); }
void AdvancedReportsScreenState::comprehensiveDues()
{
    startGuarded(comprehensiveDialog(), QStringLiteral("Comprehensive dues report"));
}

// ---- loading

QCoro::Task<QList<Region>> AdvancedReportsScreenState::loadRegions()
{
    if (!m_context)
        co_return {};
    auto task = m_context->currentDatabase().run(
        [](AppDatabase& d) { return d.regions().select(Query{{}, {}, QStringLiteral("region_name ASC")}); });
    co_return co_await std::move(task);
}

QCoro::Task<QList<AccountHead>> AdvancedReportsScreenState::loadPersonalHeads()
{
    if (!m_context)
        co_return {};
    auto task = m_context->currentDatabase().run([](AppDatabase& d) {
        return d.accountHeads().select(
            Query{QStringLiteral("head_type = ?"), {QStringLiteral("Personal")}, QStringLiteral("head_name ASC")});
    });
    co_return co_await std::move(task);
}

QString AdvancedReportsScreenState::headLabel(const AccountHead& head)
{
    if (head.parentHead.isEmpty() || head.parentHead == head.headName)
        return head.headName;
    return QStringLiteral("%1  (%2)").arg(head.headName, head.parentHead);
}

// ---- the dialogs

QCoro::Task<std::shared_ptr<ReportChoiceDialog>> AdvancedReportsScreenState::ask(ReportChoiceDialog::Kind kind,
                                                                                  QList<Region> regions,
                                                                                  QList<AccountHead> heads)
{
    QStringList labels;
    for (const AccountHead& h : heads)
        labels << headLabel(h);
    // The operation owns the dialog, so it outlives the screen until it is answered.
    auto dialog = std::make_shared<ReportChoiceDialog>(kind, std::move(regions), std::move(heads), std::move(labels));
    QQmlEngine::setObjectOwnership(dialog.get(), QQmlEngine::CppOwnership);
    QPointer<AdvancedReportsScreenState> self(this);
    m_dialog = dialog.get();
    emit dialogChanged();
    if (!dialog->isFinished()) // it may be answered at once
        co_await qCoro(dialog.get(), &ReportChoiceDialog::finished);
    if (!self)
        co_return std::shared_ptr<ReportChoiceDialog>();
    m_dialog = nullptr;
    emit dialogChanged();
    co_return dialog;
}

QCoro::Task<> AdvancedReportsScreenState::membersDialog()
{
    QPointer<AdvancedReportsScreenState> self(this);
    auto regionsTask = loadRegions();
    QList<Region> regions = co_await std::move(regionsTask);
    if (!self)
        co_return;
    if (regions.isEmpty()) {
        snack(noRegions);
        co_return;
    }
    auto answer = ask(ReportChoiceDialog::Kind::Members, std::move(regions), {});
    const std::shared_ptr<ReportChoiceDialog> dialog = co_await std::move(answer);
    if (!dialog || !dialog->accepted())
        co_return;
    Database* db = &m_context->currentDatabase();
    const std::optional<QString> region = dialog->regionCode();
    const GlobalSettings s = settings();
    const ReportOutput out{sink(), m_context->clock()};
    auto task = run([=]() { return AdvancedReportService::generateMembersList(*db, region, s, out); });
    co_await std::move(task);
}

// The regions and the "Personal" heads, checked, then the dialog: nothing when
// a check fails (with its snack), the screen has closed or the user cancels.
QCoro::Task<std::shared_ptr<ReportChoiceDialog>> AdvancedReportsScreenState::askWithHeads(ReportChoiceDialog::Kind kind,
                                                                                           int minimumHeads,
                                                                                           QString tooFewHeads)
{
    QPointer<AdvancedReportsScreenState> self(this);
    auto regionsTask = loadRegions();
    QList<Region> regions = co_await std::move(regionsTask);
    auto headsTask = loadPersonalHeads();
    QList<AccountHead> heads = co_await std::move(headsTask);
    if (!self)
        co_return std::shared_ptr<ReportChoiceDialog>();
    if (regions.isEmpty()) {
        snack(noRegions);
        co_return std::shared_ptr<ReportChoiceDialog>();
    }
    if (heads.size() < minimumHeads) {
        snack(tooFewHeads);
        co_return std::shared_ptr<ReportChoiceDialog>();
    }
    auto answer = ask(kind, std::move(regions), std::move(heads));
    std::shared_ptr<ReportChoiceDialog> dialog = co_await std::move(answer);
    if (!dialog || !dialog->accepted())
        co_return std::shared_ptr<ReportChoiceDialog>();
    co_return dialog;
}

QCoro::Task<> AdvancedReportsScreenState::duesDialog()
{
    auto answer = askWithHeads(ReportChoiceDialog::Kind::Dues, 1, noPersonalHead);
    const std::shared_ptr<ReportChoiceDialog> dialog = co_await std::move(answer);
    if (!dialog)
        co_return;
    Database* db = &m_context->currentDatabase();
    const QString head = dialog->headId();
    const std::optional<QString> region = dialog->regionCode();
    const GlobalSettings s = settings();
    const ReportOutput out{sink(), m_context->clock()};
    auto task = run([=]() { return AdvancedReportService::generateDuesReport(*db, head, region, s, out); });
    co_await std::move(task);
}

QCoro::Task<> AdvancedReportsScreenState::comprehensiveDialog()
{
    auto answer = askWithHeads(ReportChoiceDialog::Kind::Comprehensive, 2, tooFewPersonalHeads);
    const std::shared_ptr<ReportChoiceDialog> dialog = co_await std::move(answer);
    if (!dialog)
        co_return;
    Database* db = &m_context->currentDatabase();
    const QStringList ticked = dialog->tickedHeadIds();
    const std::optional<QString> region = dialog->regionCode();
    const GlobalSettings s = settings();
    const ReportOutput out{sink(), m_context->clock()};
    auto task = run([=]() { return AdvancedReportService::generateComprehensiveDues(*db, ticked, region, s, out); });
    co_await std::move(task);
}

// ---- running one report

QCoro::Task<> AdvancedReportsScreenState::run(Action action)
{
    if (m_busy)
        co_return;
    setBusy(true);
    // However the report ends (a failing snack bar included), the flag is cleared if the screen is still shown.
    struct ClearBusy {
        QPointer<AdvancedReportsScreenState> state;
        ~ClearBusy()
        {
            if (state)
                state->setBusy(false);
        }
    } clear{this};
    std::optional<QString> failure;
    try {
        QCoro::Task<> task = action();
        co_await std::move(task);
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    } catch (...) {
        failure = QStringLiteral("unknown error");
    }
    if (failure && clear.state)
        Seams::interaction().showSnack(QStringLiteral("Error generating report: ") + *failure, Interaction::SnackKind::Error);
}
