#include "view_transactions_screen_state.h"

#include "app_context.h"
#include "database.h"
#include "global_settings.h"
#include "global_settings_notifier.h"
#include "interaction.h"
#include "list_texts.h"
#include "queries.h"

#include <QPointer>

namespace {

struct PeriodBooks {
    QList<Transaction> vouchers;
    QList<AccountHead> heads;
    QList<Donor> donors;
};


} // namespace

ViewTransactionsScreenState::ViewTransactionsScreenState(QObject* parent) : ScreenState(parent)
{
    if (AppContext* context = AppContext::instance())
        connect(&context->settings(), &GlobalSettingsNotifier::changed, this,
                &ViewTransactionsScreenState::periodLineChanged);
}

void ViewTransactionsScreenState::setSearchText(const QString& text)
{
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

QString ViewTransactionsScreenState::countText() const { return ::countText(m_vouchers.shownCount(), QStringLiteral("record")); }

QString ViewTransactionsScreenState::emptyText() const
{
    if (m_vouchers.records().isEmpty())
        return QStringLiteral("No transactions in this period.");
    if (m_vouchers.shownCount() == 0)
        return QStringLiteral("No records match your search.");
    return {};
}

QString ViewTransactionsScreenState::periodLine() const
{
    const GlobalSettings s = settings();
    return QStringLiteral("Showing: %1 — %2").arg(s.formatDateTime(s.periodStart), s.formatDateTime(s.periodEnd));
}

void ViewTransactionsScreenState::load() { start(loadAsync(), "Loading vouchers"); }

QCoro::Task<> ViewTransactionsScreenState::loadAsync()
{
    QPointer<ViewTransactionsScreenState> self(this);
    auto job = [s = settings()](AppDatabase& db) {
        return PeriodBooks{selectPeriodVouchers(db, s), db.accountHeads().select(), db.donors().select()};
    };
    auto task = database().run(std::move(job));
    PeriodBooks books = co_await std::move(task);
    if (!self)
        co_return;

    QHash<QString, qint64> donorCodes;
    donorCodes.reserve(books.donors.size());
    for (const Donor& d : books.donors) {
        if (!donorCodes.contains(d.id))
            donorCodes.insert(d.id, d.donorCode);
    }
    QList<VoucherRow> rows = buildVoucherRows(books.vouchers, books.heads, books.donors);
    QList<VoucherEntry> entries;
    entries.reserve(rows.size());
    m_textIndex.clear(rows.size());
    m_dateIndex.clear(rows.size());
    for (VoucherRow& row : rows) {
        VoucherEntry entry{std::move(row)};
        if (const OptText& member = entry.row.tx.memberId) {
            const auto found = donorCodes.constFind(*member);
            entry.donorCell = found == donorCodes.cend() ? VoucherEntry::DonorCell::Missing : VoucherEntry::DonorCell::Known;
            entry.donorCode = found == donorCodes.cend() ? 0 : *found;
        }
        m_textIndex.add({entry.row.computedDesc, entry.row.tx.voucherNo, entry.row.head.headName});
        m_dateIndex.add({entry.row.tx.transactionDate});
        entries.append(std::move(entry));
    }
    m_heads.clear();
    for (const AccountHead& h : books.heads) {
        if (!m_heads.contains(h.id))
            m_heads.insert(h.id, h);
    }
    m_vouchers.setRecords(std::move(entries));
    applyFilter();
}

void ViewTransactionsScreenState::applyFilter()
{
    const SearchIndex::Needle text = m_textIndex.needle(m_searchText);
    const SearchIndex::Needle date = m_dateIndex.needle(m_dateSearch);
    QList<qsizetype> rows;
    if (text.isEmpty() && date.isEmpty()) {
        m_vouchers.showAll();
    } else {
        for (qsizetype i = 0; i < m_textIndex.size(); ++i) {
            if (m_dateIndex.matches(i, date) && m_textIndex.matches(i, text))
                rows << i;
        }
        m_vouchers.show(std::move(rows));
    }
    emit listChanged();
}

void ViewTransactionsScreenState::openForm(int row)
{
    const VoucherEntry* entry = m_vouchers.shownAt(row);
    if (!entry)
        return;
    const Transaction& tx = entry->row.tx;
    const AccountHead head = m_heads.value(tx.headId, placeholderHead());
    m_editing = tx;
    m_form.open(true, {{QStringLiteral("lockedLine"),
                        QStringLiteral("Type: %1  |  Account Head: %2  |  Amount: %3")
                            .arg(head.category, head.headName, QString::number(tx.amount, 'f', 2))},
                       {QStringLiteral("date"), tx.transactionDate},
                       {QStringLiteral("voucherNo"), tx.voucherNo},
                       {QStringLiteral("description"), tx.description.value_or(QString())},
                       {QStringLiteral("remarks"), tx.remarks.value_or(QString())},
                       {QStringLiteral("ledgerRef"),
                        tx.preDigitizationRef ? QString::number(*tx.preDigitizationRef) : QString()}});
}

void ViewTransactionsScreenState::pickFormDate() { start(pickFormDateAsync(), "Picking the date"); }

QCoro::Task<> ViewTransactionsScreenState::pickFormDateAsync()
{
    const QDate typed = QDate::fromString(m_form.text(QStringLiteral("date")), Qt::ISODate);
    const int generation = m_form.generation();
    QPointer<ViewTransactionsScreenState> self(this);
    auto picking = interaction().pickDate(typed.isValid() ? typed : today(), QDate(2000, 1, 1), QDate(2100, 1, 1));
    const std::optional<QDate> picked = co_await std::move(picking);
    if (!self || !picked || !m_form.isOpen() || m_form.generation() != generation)
        co_return;
    m_form.setValue(QStringLiteral("date"), picked->toString(Qt::ISODate));
}

void ViewTransactionsScreenState::save() { start(saveAsync(), "Updating the voucher"); }

QCoro::Task<> ViewTransactionsScreenState::saveAsync()
{
    if (!m_editing)
        co_return;
    const QString date = m_form.text(QStringLiteral("date")).trimmed();
    const QString voucherNo = m_form.text(QStringLiteral("voucherNo")).trimmed();
    if (date.isEmpty() || voucherNo.isEmpty())
        co_return;
    bool isNumber = false;
    const qint64 ref = m_form.text(QStringLiteral("ledgerRef")).trimmed().toLongLong(&isNumber);

    // Head, amount and donor are never written here.
    TransactionsCompanion change;
    change.transactionDate = date;
    change.voucherNo = voucherNo;
    change.description = m_form.optionalText(QStringLiteral("description"));
    change.remarks = m_form.optionalText(QStringLiteral("remarks"));
    change.preDigitizationRef = isNumber ? OptInt(ref) : std::nullopt;

    const int generation = m_form.generation();
    QPointer<ViewTransactionsScreenState> self(this);
    auto job = [change, id = m_editing->id](AppDatabase& db) {
        db.transactions().update(change, queries::byId(id));
    };
    auto task = database().run(std::move(job));
    co_await std::move(task);
    if (!self)
        co_return;
    m_form.closeIfStill(generation);
    auto reload = loadAsync();
    co_await std::move(reload);
    if (self)
        interaction().showSnack(QStringLiteral("Transaction updated."), Interaction::SnackKind::Success);
}

void ViewTransactionsScreenState::deleteItem(int row)
{
    if (const VoucherEntry* entry = m_vouchers.shownAt(row))
        start(deleteAsync(entry->row.tx), "Deleting the voucher");
}

QCoro::Task<> ViewTransactionsScreenState::deleteAsync(Transaction voucher)
{
    QPointer<ViewTransactionsScreenState> self(this);
    QString question = QStringLiteral("Delete voucher \"%1\" dated %2?\n\nThis cannot be undone.")
            .arg(voucher.voucherNo, voucher.transactionDate);
    auto asking = confirmDelete(QStringLiteral("Delete Transaction"), std::move(question));
    const bool yes = co_await std::move(asking);
    if (!self || !yes)
        co_return;
    auto job = [id = voucher.id](AppDatabase& db) { db.transactions().remove(queries::byId(id)); };
    auto task = database().run(std::move(job));
    co_await std::move(task);
    if (!self)
        co_return;
    auto reload = loadAsync();
    co_await std::move(reload);
    if (self)
        interaction().showSnack(QStringLiteral("Transaction deleted."));
}
