/*
 * Puts a question before the reports that need one and runs them with the answer. askFor picks a
 * coroutine by the entry's ask value; the coroutine loads the regions, and for the two dues
 * reports the "Personal" heads too, and stops with a snack when there is too little to choose
 * from. ask() then publishes a dialog through m_dialog and suspends until it has finished, and an
 * accepted answer becomes the ReportArgs passed to produceReport. The screen may be destroyed
 * while a coroutine waits, so they keep a QPointer to it, or rely on a null dialog, to know
 * whether to go on.
 */
#include "ui/reports/advanced_reports_screen_state.h"

#include "database/database.h"
#include "seams/interaction.h"
#include "settings/global_settings.h"

#include <QCoroSignal>
#include <QQmlEngine>

namespace {

// These are only marked for translation here; tr() looks them up when the snack is shown, so the
// text follows the language in force at that moment.
const char* const noRegions = QT_TRANSLATE_NOOP("AdvancedReportsScreenState", "No regions found.");
const char* const noPersonalHead = QT_TRANSLATE_NOOP(
    "AdvancedReportsScreenState", "No account heads of Type \"Personal\". Set the Type in Data → Edit Account Heads.");
const char* const tooFewPersonalHeads = QT_TRANSLATE_NOOP("AdvancedReportsScreenState",
    "At least two account heads of Type \"Personal\" are needed. Set the Type in Data → Edit Account Heads.");

} // namespace

AdvancedReportsScreenState::AdvancedReportsScreenState(QObject* parent) : ReportScreenState(parent) {}

// m_dialog is set only while ask() is waiting, so with no dialog open there is nothing to cancel.
AdvancedReportsScreenState::~AdvancedReportsScreenState()
{
    // Lets a dialog's waiting operation end: it finds the screen gone and stops.
    if (m_dialog)
        m_dialog->cancel();
}

void AdvancedReportsScreenState::snack(const QString& message) { interaction().showSnack(message); }

// ---- the buttons

bool AdvancedReportsScreenState::askFor(const ReportEntry& entry)
{
    // True means that an operation was started here for the entry, false that this screen has no
    // question for it.
    switch (entry.screen.ask) {
    case ReportAsk::Region:
        start(membersDialog(entry.name), tr("Members list"));
        return true;
    case ReportAsk::RegionAndHead:
        start(duesDialog(entry.name), tr("Dues report"));
        return true;
    case ReportAsk::RegionAndHeads:
        start(comprehensiveDialog(entry.name), tr("Comprehensive dues report"));
        return true;
    default:
        return false;
    }
}

// ---- loading

QCoro::Task<QList<Region>> AdvancedReportsScreenState::loadRegions()
{
    co_return co_await database().run(
        [](AppDatabase& d) { return d.regions().select(Query{{}, {}, QStringLiteral("region_name ASC")}); });
}

QCoro::Task<QList<AccountHead>> AdvancedReportsScreenState::loadPersonalHeads()
{
    co_return co_await database().run([](AppDatabase& d) {
        return d.accountHeads().select(
            Query{QStringLiteral("head_type = ?"), {QStringLiteral("Personal")}, QStringLiteral("head_name ASC")});
    });
}

// A head "Loan" under the parent "Members" is shown as "Loan  (Members)"; without a parent, or
// with itself as parent, just as "Loan". The two-argument arg() fills both places in one pass, so
// a "%2" inside a name stays plain text.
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
    // One label per head in the same order, built now because heads is moved into the dialog
    // below.
    QStringList labels;
    for (const AccountHead& h : heads)
        labels << headLabel(h);
    // The operation owns the dialog, so it outlives the screen until it is answered.
    auto dialog = std::make_shared<ReportChoiceDialog>(kind, std::move(regions), std::move(heads), std::move(labels));
    // QML reaches the dialog through a property; this keeps its garbage collector from deleting an
    // object that the shared_ptr owns.
    QQmlEngine::setObjectOwnership(dialog.get(), QQmlEngine::CppOwnership);
    QPointer<AdvancedReportsScreenState> self(this);
    m_dialog = dialog.get();
    emit dialogChanged();
    // A finished signal emitted before the wait begins would be missed, and the coroutine would
    // then never resume.
    if (!dialog->isFinished()) // it may be answered at once
        co_await qCoro(dialog.get(), &ReportChoiceDialog::finished);
    if (!self)
        co_return std::shared_ptr<ReportChoiceDialog>();
    // Withdrawn before the dialog is handed back, so the property does not go on offering an
    // object that dies with the caller's shared_ptr.
    m_dialog = nullptr;
    emit dialogChanged();
    // A cancelled dialog is returned as well; the caller has to check accepted().
    co_return dialog;
}

// The name is taken by value: the coroutine keeps its own copy while it is suspended, after askFor
// and its entry reference are gone.
QCoro::Task<> AdvancedReportsScreenState::membersDialog(QString name)
{
    QPointer<AdvancedReportsScreenState> self(this);
    QList<Region> regions = co_await loadRegions();
    if (!self)
        co_return;
    if (regions.isEmpty()) {
        snack(tr(noRegions));
        co_return;
    }
    const std::shared_ptr<ReportChoiceDialog> dialog =
        co_await ask(ReportChoiceDialog::Kind::Members, std::move(regions), {});
    // Null means the screen has gone, not accepted means the user cancelled; both end without a
    // report.
    if (!dialog || !dialog->accepted())
        co_return;
    const std::optional<QString> region = dialog->regionCode();
    co_await produceReport(name, ReportArgs{.regionCode = region});
}

// The regions and the "Personal" heads, checked, then the dialog: nothing when
// a check fails (with its snack), the screen has closed or the user cancels.
QCoro::Task<std::shared_ptr<ReportChoiceDialog>> AdvancedReportsScreenState::askWithHeads(ReportChoiceDialog::Kind kind,
                                                                                           int minimumHeads,
                                                                                           QString tooFewHeads)
{
    QPointer<AdvancedReportsScreenState> self(this);
    QList<Region> regions = co_await loadRegions();
    QList<AccountHead> heads = co_await loadPersonalHeads();
    if (!self)
        co_return std::shared_ptr<ReportChoiceDialog>();
    if (regions.isEmpty()) {
        snack(tr(noRegions));
        co_return std::shared_ptr<ReportChoiceDialog>();
    }
    // The minimum counts the heads on offer, not the ones ticked later: with a minimum of 2, a
    // single "Personal" head gives the snack and no dialog.
    if (heads.size() < minimumHeads) {
        snack(tooFewHeads);
        co_return std::shared_ptr<ReportChoiceDialog>();
    }
    std::shared_ptr<ReportChoiceDialog> dialog = co_await ask(kind, std::move(regions), std::move(heads));
    if (!dialog || !dialog->accepted())
        co_return std::shared_ptr<ReportChoiceDialog>();
    co_return dialog;
}

QCoro::Task<> AdvancedReportsScreenState::duesDialog(QString name)
{
    const std::shared_ptr<ReportChoiceDialog> dialog
        = co_await askWithHeads(ReportChoiceDialog::Kind::Dues, 1, tr(noPersonalHead));
    if (!dialog)
        co_return;
    // The answers are read from the dialog, which the local shared_ptr keeps alive, and not from
    // m_dialog, which ask() has already cleared.
    const QString head = dialog->headId();
    const std::optional<QString> region = dialog->regionCode();
    co_await produceReport(name, ReportArgs{.regionCode = region, .headId = head});
}

QCoro::Task<> AdvancedReportsScreenState::comprehensiveDialog(QString name)
{
    const std::shared_ptr<ReportChoiceDialog> dialog
        = co_await askWithHeads(ReportChoiceDialog::Kind::Comprehensive, 2, tr(tooFewPersonalHeads));
    if (!dialog)
        co_return;
    const QStringList ticked = dialog->tickedHeadIds();
    const std::optional<QString> region = dialog->regionCode();
    co_await produceReport(name, ReportArgs{.regionCode = region, .headIds = ticked});
}
