/*
 * Turns the home screen's actions into coroutines that read or change the books, then shares what
 * they bring back among the row list, the month chart, the totals and the entry form. A full
 * reload passes through refreshDatabaseState(); a voucher saved in the form takes the shorter way
 * through showSavedVoucher(), which falls back to the full reload. The month filter lives in both
 * the row list and the chart, and filterMonth() keeps the two in step. Operations that wait for
 * the database or the user check that the screen still exists before they touch its members again.
 */
#include "ui/home/home_screen_state.h"

#include "base/freed_memory.h"
#include "books/typed_date.h"
#include "database/database.h"
#include "database/new_id.h"
#include "seams/interaction.h"
#include "seams/page_navigator.h"
#include "settings/app_context.h"
#include "settings/database_stores.h"
#include "settings/db_mode.h"
#include "settings/global_settings_notifier.h"
#include "ui/models/row_print.h"

#include <cmath>
#include <QHash>
#include <QPointer>
#include <tuple>

namespace {

// Holds "yes" or "no"; whatever else is found there, such as no choice stored yet, leaves the
// chart unfolded.
const QString chartCollapsedKey = QStringLiteral("home/monthChartCollapsed");

} // namespace

HomeScreenState::HomeScreenState(QObject* parent) : ScreenState(parent), m_entry(this)
{
    m_entry.setAfterSave([this](QString id) { return showSavedVoucher(std::move(id)); });
    // Both models keep settings of their own, so a change has to be handed to them before the
    // texts made here are announced as changed.
    connect(this, &ScreenState::settingsChanged, this, [this] {
        m_rows.setSettings(settings());
        m_months.setSettings(settings());
        emit totalsChanged(); // the amounts follow the currency settings
        emit monthFilterChanged();
    });
}

HomeScreenState::~HomeScreenState() = default;

void HomeScreenState::attached()
{
    m_entry.attach(services());
    // The settingsChanged connection only brings later changes; the models get their first
    // settings here.
    m_rows.setSettings(settings());
    m_months.setSettings(settings());
    m_chartCollapsed = stores().preferences().text(chartCollapsedKey) == QStringLiteral("yes");
    connect(&stores().databases(), &DatabaseStores::currentChanged, this, &HomeScreenState::onDatabaseChanged);
}

// ---- settings, mode, totals ----

QString HomeScreenState::orgName() const { return settings().orgName; }
bool HomeScreenState::actualMode() const { return actualDatabase(); }
QString HomeScreenState::periodStartText() const
{
    const GlobalSettings s = settings();
    return s.formatDateTime(s.periodStart);
}
QString HomeScreenState::periodEndText() const
{
    const GlobalSettings s = settings();
    return s.formatDateTime(s.periodEnd);
}
QString HomeScreenState::monthFilterText() const
{
    // An invalid date stands for "no month chosen" throughout this class, and becomes the empty
    // text that QML reads as the whole period.
    return m_rows.month().isValid() ? settings().formatMonth(m_rows.month()) : QString();
}

QString HomeScreenState::incomeText() const { return settings().formatCurrency(m_totalIncome); }
QString HomeScreenState::expenseText() const { return settings().formatCurrency(m_totalExpense); }
QString HomeScreenState::balanceText() const { return settings().formatCurrency(m_balance); }

// ---- actions ----

void HomeScreenState::navigate(const QString& key)
{
    static const QHash<QString, QString> screens = {
        {QStringLiteral("data"), QStringLiteral("DataManagementScreen")},
        {QStringLiteral("reports"), QStringLiteral("ReportsScreen")},
        {QStringLiteral("settings"), QStringLiteral("SettingsScreen")},
        {QStringLiteral("global_settings"), QStringLiteral("GlobalSettingsScreen")},
        {QStringLiteral("help"), QStringLiteral("HelpScreen")},
    };
    if (key == QStringLiteral("home")) {
        reload();
        return;
    }
    const QString screen = screens.value(key);
    // An unknown key ends here, before m_reloadOnReturn is touched, so a reload already due is not
    // lost.
    if (screen.isEmpty())
        return;
    // Set before the push, so that returned() finds it: "reports" leaves true and the list is read
    // again on the way back, "help" leaves false and the rows stay as they are.
    m_reloadOnReturn = key != QStringLiteral("help");
    navigator().push(screen);
}

void HomeScreenState::returned()
{
    if (!m_reloadOnReturn)
        return;
    // Cleared first, so a second returned() without another navigate() does not read the books
    // again.
    m_reloadOnReturn = false;
    reload();
}

void HomeScreenState::printRow(int row)
{
    if (row < 0 || row >= m_rows.count())
        return;
    // The row counts within the list as shown, which a month filter shortens; loadedRow() turns it
    // into the place among all loaded rows, which printKindOf() and id() expect. A row without a
    // print kind starts nothing.
    const size_t at = m_rows.loadedRow(row);
    if (const std::optional<report::SlipKind> kind = printKindOf(m_rows.rows(), at))
        startPrint(m_rows.rows().id(at), *kind);
}

void HomeScreenState::showMonth(int chartRow)
{
    if (chartRow >= 0 && chartRow < m_months.count())
        filterMonth(m_months.months()[chartRow].month);
}

void HomeScreenState::showWholePeriod() { filterMonth({}); }

void HomeScreenState::filterMonth(QDate month)
{
    // Two null dates are equal, so clearing a filter that is not set emits nothing.
    if (month == m_rows.month())
        return;
    m_rows.showMonth(month);
    m_months.setSelected(month);
    emit monthFilterChanged();
}

void HomeScreenState::setChartCollapsed(bool collapsed)
{
    if (collapsed == m_chartCollapsed)
        return;
    m_chartCollapsed = collapsed;
    emit chartCollapsedChanged();
    try {
        stores().preferences().setText(chartCollapsedKey, collapsed ? QStringLiteral("yes") : QStringLiteral("no"));
    } catch (const std::exception& e) {
        // The chart still folds for this session; the user learns it will not stay so.
        interaction().showSnack(QString::fromUtf8(e.what()), Interaction::SnackKind::Error);
    }
}

void HomeScreenState::openDonorsScreen()
{
    m_reloadOnReturn = false; // a donor added there is found by the next lookup
    navigator().push(QStringLiteral("ManageDonorsScreen"));
}

void HomeScreenState::reload() { start(refreshDatabaseState(), tr("Reload")); }
void HomeScreenState::switchDatabase() { start(switchMode(), tr("Switching the database")); }
void HomeScreenState::pickPeriodStart() { start(pickPeriodDate(true), tr("Changing the period")); }
void HomeScreenState::pickPeriodEnd() { start(pickPeriodDate(false), tr("Changing the period")); }

bool HomeScreenState::addHead(const QString& name, const QString& category)
{
    if (name.trimmed().isEmpty())
        return false;
    start(addAccountHead(name.trimmed(), category), tr("Adding the head"));
    return true;
}

// ---- operations ----

QCoro::Task<> HomeScreenState::refreshDatabaseState(bool anew)
{
    // The screen may be destroyed while the coroutine waits, and `this` would then dangle; the
    // QPointer turns null instead. The settings are copied into the lambda, so one load works with
    // one period even if the user changes it meanwhile.
    QPointer<HomeScreenState> self(this);
    const GlobalSettings s = settings();
    HomeData data = co_await database().run([s](AppDatabase& db) { return loadHomeData(db, s); });
    if (!self)
        co_return;
    m_entry.setHeads(std::move(data.heads));
    if (anew) {
        // Comes before reset(), so the new rows are not put in under the old month.
        filterMonth({}); // the month may not belong to the new period
        m_rows.reset(std::move(data.rows));
    } else {
        m_rows.replace(std::move(data.rows));
    }
    // Read from the model, since data.rows has been moved from by now.
    m_entry.rowsLoaded(m_rows.rows()); // all loaded rows, whatever month the list shows
    m_months.setMonths(std::move(data.months));
    m_totalIncome = data.totalIncome;
    m_totalExpense = data.totalExpense;
    m_balance = data.totalIncome - data.totalExpense;
    emit totalsChanged();
    emit reloaded();
    giveBackFreedMemory(); // the rows replaced, and what the reading threads freed
}

// A reload after a save would read a million rows to find one more: the
// voucher is read alone and put where the reload would put it, the sums made
// again from the rows. Whatever else a reload would show otherwise (the
// voucher is not the one stored last, its donor changed, the period or the
// database changed meanwhile) makes it a reload after all.
QCoro::Task<> HomeScreenState::showSavedVoucher(QString id)
{
    QPointer<HomeScreenState> self(this);
    const GlobalSettings s = settings();
    // Remembered only to be compared after the wait: another address then means the voucher was
    // read from books no longer shown.
    Database* books = &database();
    const std::optional<StoredVoucher> stored =
        co_await books->run([id, s](AppDatabase& db) { return readNewestVoucher(db, id, s); });
    if (!self)
        co_return;
    const GlobalSettings now = settings();
    std::optional<HomeRows::Newest> newest;
    // Only prepared here; the list is not altered until the checks below have passed. No result
    // means the voucher cannot simply be put in as the newest.
    if (stored && stored->inPeriod)
        newest = m_rows.rows().prepareNewest(stored->voucher, stored->donor);
    const bool unchanged = books == &database() && now.periodStartText() == s.periodStartText()
                           && now.periodEndText() == s.periodEndText();
    // A voucher outside the period is no reason to reload: with stored set, inPeriod false and
    // nothing changed, `newest` stays empty, and list and sums are left alone.
    if (!stored || !unchanged || (stored->inPeriod && !newest)) {
        co_await refreshDatabaseState();
        // The full reload has already called rowsLoaded() and emitted reloaded(); going on would
        // do both twice, and the screen may be gone after the wait.
        co_return;
    }
    if (newest) {
        m_rows.insertNewest(*newest);
        sumLoadedRows();
    }
    // Due even when no row was added, because the form counts the reloads still to come after its
    // own saves.
    m_entry.rowsLoaded(m_rows.rows());
    emit reloaded();
}

void HomeScreenState::sumLoadedRows()
{
    const GlobalSettings s = settings();
    // Adds up all loaded rows, not just the month shown, so a filter does not change the balance:
    // income 500 and expense 320 give 180 in either case.
    std::tie(m_totalIncome, m_totalExpense) = m_rows.rows().totals();
    m_balance = m_totalIncome - m_totalExpense;
    m_months.setMonths(monthTotals(m_rows.rows(), s.periodStart.date(), s.periodEnd.date()));
    emit totalsChanged();
}

void HomeScreenState::onDatabaseChanged(Database* previous, Database* next)
{
    if (previous == next)
        return;
    m_entry.forgetFoundDonor();
    filterMonth({});
    // Empties the list at once, so the former database's vouchers are not on show while the reload
    // runs, and its replace() starts from nothing.
    m_rows.clear();
    reload();
}

QCoro::Task<> HomeScreenState::switchMode()
{
    QPointer<HomeScreenState> self(this);
    // Fixed before the question is asked, so the mode set afterwards is the one the user agreed
    // to.
    const bool toActual = !actualMode();
    Interaction::Confirm request;
    if (toActual) {
        request.title = tr("Switch to Actual Database?");
        request.message = tr("You will now work with your real, saved data. Any entries and reports will "
                             "use your actual database.");
    } else {
        request.title = tr("Switch to Sample Database?");
        request.message = tr("You will switch to fictitious demo data. Changes in Sample Mode are NOT "
                             "saved and reset on next launch.");
    }
    request.confirmText = tr("Switch");
    const bool yes = co_await interaction().confirm(request);
    if (!yes || !self)
        co_return;
    // No reload is started here; onDatabaseChanged() does that when the stores report another
    // current database.
    stores().dbMode().setMode(toActual ? DbMode::Actual : DbMode::Sample);
}

QCoro::Task<> HomeScreenState::pickPeriodDate(bool start)
{
    QPointer<HomeScreenState> self(this);
    const GlobalSettings s = settings();
    const std::optional<QDate> picked =
        co_await interaction().pickDate(start ? s.periodStart.date() : s.periodEnd.date(), firstPickableDate(),
                                        lastPickableDate());
    if (!picked || !self)
        co_return;
    // Read again after the dialog, so the end of the period that was not picked is kept as it
    // stands now, not as it was when the dialog opened.
    const GlobalSettings now = settings();
    auto change = start ? periodChanged(picked->startOfDay(), now.periodEnd)
                        : periodChanged(now.periodStart, picked->startOfDay());
    co_await std::move(change);
}

QCoro::Task<> HomeScreenState::periodChanged(QDateTime start, QDateTime end)
{
    // Must come before the reload, which copies the settings as it begins and would otherwise load
    // the old period.
    stores().settings().updatePeriod(start, end);
    co_await refreshDatabaseState(true);
}

QCoro::Task<> HomeScreenState::addAccountHead(QString name, QString category)
{
    if (name.isEmpty())
        co_return;
    QPointer<HomeScreenState> self(this);
    co_await database().run([name, category](AppDatabase& db) {
        db.accountHeads().insert(AccountHeadsCompanion::insert(newId(), name, category));
    });
    if (!self)
        co_return;
    // Emitted before the reload, so the dialog can close once the head is stored rather than wait
    // for the rows.
    emit headAdded();
    co_await refreshDatabaseState();
}
