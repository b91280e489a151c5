#include "ui/reports/advanced_reports_screen_state.h"

#include "database/database.h"
#include "reports/advanced_report_service.h"
#include "seams/interaction.h"
#include "settings/global_settings.h"

#include <QCoroSignal>
#include <QQmlEngine>

namespace {

const QString noRegions = QStringLiteral("No regions found.");
const QString noPersonalHead =
    QStringLiteral("No account heads of Type \"Personal\". Set the Type in Data → Edit Account Heads.");
const QString tooFewPersonalHeads = QStringLiteral(
    "At least two account heads of Type \"Personal\" are needed. Set the Type in Data → Edit Account Heads.");

} // namespace

AdvancedReportsScreenState::AdvancedReportsScreenState(QObject* parent) : ReportScreenState(parent) {}

AdvancedReportsScreenState::~AdvancedReportsScreenState()
{
    // Lets a dialog's waiting operation end: it finds the screen gone and stops.
    if (m_dialog)
        m_dialog->cancel();
}

void AdvancedReportsScreenState::snack(const QString& message) { interaction().showSnack(message); }

// ---- the buttons

void AdvancedReportsScreenState::parentSummary(bool alphabetical)
{
    startReport([this, alphabetical](ReportOutput out) {
        return AdvancedReportService::generateParentSummary(alphabetical, database(), settings(), out);
    });
}

void AdvancedReportsScreenState::membersList() { start(membersDialog(), "Members list"); }
void AdvancedReportsScreenState::duesReport() { start(duesDialog(), "Dues report"); }
void AdvancedReportsScreenState::comprehensiveDues() { start(comprehensiveDialog(), "Comprehensive dues report"); }

// ---- loading

QCoro::Task<QList<Region>> AdvancedReportsScreenState::loadRegions()
{
    auto task = database().run(
        [](AppDatabase& d) { return d.regions().select(Query{{}, {}, QStringLiteral("region_name ASC")}); });
    co_return co_await std::move(task);
}

QCoro::Task<QList<AccountHead>> AdvancedReportsScreenState::loadPersonalHeads()
{
    auto task = database().run([](AppDatabase& d) {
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
    const std::optional<QString> region = dialog->regionCode();
    auto task = produce([this, region](ReportOutput out) {
        return AdvancedReportService::generateMembersList(database(), region, settings(), out);
    });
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
    const QString head = dialog->headId();
    const std::optional<QString> region = dialog->regionCode();
    auto task = produce([this, head, region](ReportOutput out) {
        return AdvancedReportService::generateDuesReport(database(), head, region, settings(), out);
    });
    co_await std::move(task);
}

QCoro::Task<> AdvancedReportsScreenState::comprehensiveDialog()
{
    auto answer = askWithHeads(ReportChoiceDialog::Kind::Comprehensive, 2, tooFewPersonalHeads);
    const std::shared_ptr<ReportChoiceDialog> dialog = co_await std::move(answer);
    if (!dialog)
        co_return;
    const QStringList ticked = dialog->tickedHeadIds();
    const std::optional<QString> region = dialog->regionCode();
    auto task = produce([this, ticked, region](ReportOutput out) {
        return AdvancedReportService::generateComprehensiveDues(database(), ticked, region, settings(), out);
    });
    co_await std::move(task);
}
