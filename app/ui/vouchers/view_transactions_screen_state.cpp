/*
 * Shows the vouchers of the settings' period as a searchable list and carries out their editing,
 * deleting and printing. loadAsync reads the rows on the database worker, gives them to m_filter
 * and then to m_vouchers with the positions that match; a changed search only works out those
 * positions again. Row numbers from the view count the filtered list, so each action maps them
 * through shownAt first. openForm keeps the voucher in m_editing, without which saveAsync does
 * nothing, and saving and deleting both pass loadAsync along as their reload step.
 */
#include "ui/vouchers/view_transactions_screen_state.h"

#include "ui/models/row_print.h"
#include "books/typed_date.h"
#include "database/database.h"
#include "seams/interaction.h"
#include "settings/app_context.h"
#include "settings/global_settings.h"
#include "settings/global_settings_notifier.h"
#include "ui/framework/stored_words.h"
#include "ui/framework/queries.h"

#include <QPointer>

namespace {

// What a load puts into the screen, read on the database worker so that a
// million vouchers do not hold up the window. The search's texts are made
// there too when a search is on; else on other threads from the moment the
// rows are read, while the list is being shown: a key typed as soon as it
// shows waits less for them.
struct LoadedVouchers {
    // Shared and const, so the list and the filter being made can use the same rows without a
    // copy.
    std::shared_ptr<const HomeRows> rows;
    BackgroundVoucherFilter::Making filter;
};

LoadedVouchers loadVouchers(AppDatabase& db, const GlobalSettings& settings, bool searching)
{
    auto rows = std::make_shared<const HomeRows>(std::move(loadHomeData(db, settings).rows));
    // With a search on, the filter is finished here on the worker; the ready future only gives
    // both paths the same type.
    if (searching)
        return {rows, QtFuture::makeReadyFuture(std::make_shared<const VoucherFilter>(*rows))};
    return {rows, BackgroundVoucherFilter::start(rows)};
}

} // namespace

ViewTransactionsScreenState::ViewTransactionsScreenState(QObject* parent) : ScreenState(parent)
{
    // The period line is built from the settings' period and date format, so any settings change
    // may alter it.
    connect(this, &ScreenState::settingsChanged, this, &ViewTransactionsScreenState::periodLineChanged);
}

void ViewTransactionsScreenState::setSearchText(const QString& text)
{
    // Setting the same text again, as a two-way binding does, neither signals nor filters anew.
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit searchChanged();
    applyFilter();
}

void ViewTransactionsScreenState::setDateSearch(const QString& text)
{
    if (text == m_dateSearch)
        return;
    m_dateSearch = text;
    emit searchChanged();
    applyFilter();
}

QString ViewTransactionsScreenState::countText() const
{
    // English needs no plural forms of its own: one is said apart.
    const int n = int(m_vouchers.shownCount());
    // The count is of the rows the search leaves, not of those loaded; none gives "0 records".
    return n == 1 ? tr("1 record") : tr("%n records", nullptr, n);
}

QString ViewTransactionsScreenState::emptyText() const
{
    // Tested first: an empty period also shows no rows, and would otherwise be blamed on the
    // search.
    if (m_vouchers.rows().isEmpty())
        return tr("No transactions in this period.");
    if (m_vouchers.shownCount() == 0)
        return tr("No records match your search.");
    return {};
}

QString ViewTransactionsScreenState::periodLine() const
{
    const GlobalSettings s = settings();
    return tr("Showing: %1 — %2").arg(s.formatDateTime(s.periodStart), s.formatDateTime(s.periodEnd));
}

void ViewTransactionsScreenState::load() { start(loadAsync(), tr("Loading vouchers")); }

QCoro::Task<> ViewTransactionsScreenState::loadAsync()
{
    // The screen can be destroyed while the worker reads, so no member may be touched after the
    // await before this pointer is checked.
    QPointer<ViewTransactionsScreenState> self(this);
    // This only decides where the filter is made. The texts may change during the load, so the
    // matching below reads them afresh.
    const bool searching = !m_searchText.isEmpty() || !m_dateSearch.isEmpty();
    // The settings are copied into the job because it runs on another thread.
    auto job = [s = settings(), searching](AppDatabase& db) { return loadVouchers(db, s, searching); };
    LoadedVouchers loaded = co_await database().run(std::move(job));
    if (!self)
        co_return;
    // The filter takes its share of the rows before the next line moves them away, and must hold
    // them before matching is asked.
    m_filter.build(loaded.rows, std::move(loaded.filter));
    m_vouchers.replace(std::move(loaded.rows), m_filter.matching(m_searchText, m_dateSearch));
    emit listChanged();
}

void ViewTransactionsScreenState::applyFilter()
{
    // The loaded rows stay as they are; only the choice of shown ones is replaced, without the
    // database.
    m_vouchers.show(m_filter.matching(m_searchText, m_dateSearch));
    emit listChanged();
}

void ViewTransactionsScreenState::openForm(int row)
{
    const std::optional<size_t> at = m_vouchers.shownAt(row);
    if (!at)
        return;
    const Transaction tx = m_vouchers.rows().transaction(*at);
    const AccountHead& head = m_vouchers.rows().head(*at);
    // A copy, so that the edited voucher keeps its id even if a reload replaces the rows while the
    // dialog is open.
    m_editing = tx;
    m_form.open(true,
        {{QStringLiteral("lockedLine"),
             tr("Type: %1  |  Account Head: %2  |  Amount: %3")
                 .arg(categoryText(head.category), head.headName, QString::number(tx.amount, 'f', 2))},
            {QStringLiteral("date"), tx.transactionDate}, {QStringLiteral("voucherNo"), tx.voucherNo},
            {QStringLiteral("description"), tx.description.value_or(QString())},
            {QStringLiteral("remarks"), tx.remarks.value_or(QString())},
            {QStringLiteral("ledgerRef"),
                tx.preDigitizationRef ? QString::number(*tx.preDigitizationRef) : QString()}});
}

void ViewTransactionsScreenState::pickFormDate() { start(pickFormDateAsync(), tr("Picking the date")); }

QCoro::Task<> ViewTransactionsScreenState::pickFormDateAsync()
{
    // An empty or unreadable field gives an invalid date, and the picker then starts at today.
    const QDate typed = QDate::fromString(m_form.text(QStringLiteral("date")), Qt::ISODate);
    const int generation = m_form.generation();
    QPointer<ViewTransactionsScreenState> self(this);
    const std::optional<QDate> picked =
        co_await interaction().pickDate(typed.isValid() ? typed : today(), firstPickableDate(), lastPickableDate());
    // While the picker was up the form may have been closed, or opened again for another voucher;
    // the generation tells them apart, so the date cannot land in the wrong one.
    if (!self || !picked || !m_form.isOpen() || m_form.generation() != generation)
        co_return;
    m_form.setValue(QStringLiteral("date"), picked->toString(Qt::ISODate));
}

bool ViewTransactionsScreenState::commitFormDate(const QString& typed)
{
    const QString key = QStringLiteral("date");
    // Untouched text passes without parsing, so a stored date that cannot be read does not hold
    // the user in the field.
    if (typed.trimmed() == m_form.text(key))
        return true;
    const std::optional<QDate> date = parseTypedDate(typed, settings().dateFormat);
    if (!date) {
        interaction().showSnack(unreadableDateMessage(typed, settings().dateFormat));
        return false;
    }
    // The form holds the date as yyyy-MM-dd whatever pattern it was typed in; pickFormDateAsync
    // reads it back in that form.
    m_form.setValue(key, date->toString(QStringLiteral("yyyy-MM-dd")));
    return true;
}

bool ViewTransactionsScreenState::stepFormDateKey(const QString& fieldText, int days)
{
    const std::optional<QDate> shown = parseTypedDate(fieldText, settings().dateFormat);
    if (!shown)
        return false; // a date being typed: the key is part of it
    // The step starts from the text in the field and carries over month ends: 2024-01-31 with 1
    // day gives 2024-02-01.
    m_form.setValue(QStringLiteral("date"), shown->addDays(days).toString(QStringLiteral("yyyy-MM-dd")));
    return true;
}

void ViewTransactionsScreenState::dismissForm()
{
    if (!m_form.isChanged())
        m_form.close();
    else
        start(dismissFormAsync(), tr("Closing the form"));
}

QCoro::Task<> ViewTransactionsScreenState::dismissFormAsync()
{
    // Remembered so that a yes given late closes only the form the question was about.
    const int generation = m_form.generation();
    QPointer<ViewTransactionsScreenState> self(this);
    const bool yes = co_await confirmDiscardEntry();
    if (yes && self)
        m_form.closeIfStill(generation);
}

void ViewTransactionsScreenState::save() { start(saveAsync(), tr("Updating the voucher")); }

QCoro::Task<> ViewTransactionsScreenState::saveAsync()
{
    if (!m_editing)
        co_return;
    const QString typedDate = m_form.text(QStringLiteral("date")).trimmed();
    const QString voucherNo = m_form.text(QStringLiteral("voucherNo")).trimmed();
    if (typedDate.isEmpty() || voucherNo.isEmpty())
        co_return;
    // Parsed here too, so an unreadable date stops the save even if commitFormDate has not run on
    // it.
    const std::optional<QDate> readDate = parseTypedDate(typedDate, settings().dateFormat);
    if (!readDate) {
        interaction().showSnack(unreadableDateMessage(typedDate, settings().dateFormat));
        co_return;
    }
    const QString date = readDate->toString(QStringLiteral("yyyy-MM-dd"));
    bool isNumber = false;
    // An empty field fails the conversion and is therefore written as no reference.
    const qint64 ref = m_form.text(QStringLiteral("ledgerRef")).trimmed().toLongLong(&isNumber);

    // Head, amount and donor are never written here.
    TransactionsCompanion change;
    change.transactionDate = date;
    change.voucherNo = voucherNo;
    change.description = m_form.optionalText(QStringLiteral("description"));
    change.remarks = m_form.optionalText(QStringLiteral("remarks"));
    change.preDigitizationRef = isNumber ? OptInt(ref) : std::nullopt;

    // The job takes copies of the change and the id, so it needs nothing from the screen while on
    // the worker.
    co_await writeCloseAndReload(
        m_form, [change, id = m_editing->id](AppDatabase& db) { db.transactions().update(change, queries::byId(id)); },
        [this] { return loadAsync(); }, tr("Transaction updated."));
}

void ViewTransactionsScreenState::deleteItem(int row)
{
    if (const std::optional<size_t> at = m_vouchers.shownAt(row))
        start(deleteAsync(m_vouchers.rows().transaction(*at)), tr("Deleting the voucher"));
}

void ViewTransactionsScreenState::printRow(int row)
{
    const std::optional<size_t> at = m_vouchers.shownAt(row);
    if (!at)
        return;
    // A row with no printable kind is passed over without a message.
    if (const std::optional<report::SlipKind> kind = printKindOf(m_vouchers.rows(), *at))
        startPrint(m_vouchers.rows().id(*at), *kind);
}

QCoro::Task<> ViewTransactionsScreenState::deleteAsync(Transaction voucher)
{
    // This is a plain function returning another's task, so its parameter is gone by the time the
    // job runs: the id is captured by value and the question's text is built up front.
    return confirmAndDelete(
        tr("Delete Transaction"),
        tr("Delete voucher \"%1\" dated %2?\n\nThis cannot be undone.").arg(voucher.voucherNo, voucher.transactionDate),
        [id = voucher.id](AppDatabase& db) { db.transactions().remove(queries::byId(id)); },
        [this] { return loadAsync(); }, tr("Transaction deleted."));
}
