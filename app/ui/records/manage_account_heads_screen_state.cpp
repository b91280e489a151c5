/*
 * Loads the account heads with their natures, filters them through a search index and edits them
 * in a form. A load rebuilds the index, the matching positions and the list model in one go,
 * because the positions in m_filtered refer to the order of the loaded rows. Opening the form sets
 * m_editing, and the save reads it to choose between update and insert. A save or a successful
 * delete then loads again. Load and delete test a QPointer after each wait, since the screen may
 * be gone by then.
 */
#include "ui/records/manage_account_heads_screen_state.h"

#include "database/database.h"
#include "database/head_natures.h"
#include "database/new_id.h"
#include "seams/interaction.h"
#include "ui/framework/queries.h"
#include "ui/framework/stored_words.h"

#include <QPointer>

namespace {
// The category as the form and the stored record hold it, so it does not go through tr().
const QString income = QStringLiteral("Income");
const QString expense = QStringLiteral("Expense");
} // namespace

ManageAccountHeadsScreenState::ManageAccountHeadsScreenState(QObject* parent) : ScreenState(parent) {}

void ManageAccountHeadsScreenState::setSearchText(const QString& text)
{
    // Setting the same text again sends no signal and costs no new search.
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit searchTextChanged();
    applyFilter();
}

QString ManageAccountHeadsScreenState::countText() const
{
    // English needs no plural forms of its own: one is said apart.
    const int n = int(m_filtered.size());
    // The wording follows the raw search text, not the result: with "rent" typed and one match it
    // says "1 head found", and a single space already counts as a search.
    if (m_searchText.isEmpty())
        return n == 1 ? tr("1 head total") : tr("%n heads total", nullptr, n);
    return n == 1 ? tr("1 head found") : tr("%n heads found", nullptr, n);
}

QString ManageAccountHeadsScreenState::emptyText() const
{
    // Tested first, because without any heads the filtered list is empty too and the search would
    // be blamed for it.
    if (noHeads())
        return tr("No account heads yet.");
    if (m_filtered.isEmpty())
        return tr("No account heads match your search.");
    return {};
}

void ManageAccountHeadsScreenState::load() { start(loadAsync(), tr("Loading account heads")); }

QCoro::Task<> ManageAccountHeadsScreenState::loadAsync()
{
    // Taken before the wait, while the object surely exists.
    QPointer<ManageAccountHeadsScreenState> self(this);
    auto job = [](AppDatabase& db) {
        QList<AccountHead> heads =
            db.accountHeads().select(queries::orderedBy(QStringLiteral("category ASC, sequence ASC, head_name ASC")));
        // Worked out while heads is still whole; the next line moves the list away.
        QHash<QString, HeadNature> natures = HeadNatures::of(db, heads);
        return std::pair(std::move(heads), std::move(natures));
    };
    auto [rows, natures] = co_await database().run(std::move(job));
    if (!self)
        co_return;
    m_natures = std::move(natures);
    // Heads are added in row order, so a position the index returns is also a position in rows.
    // The four texts for each head agree with the 4 that m_search is built with.
    m_search.clear(rows.size());
    for (const AccountHead& h : rows)
        m_search.add({h.headName, h.parentHead, h.headType, h.category});
    m_search.finish();
    // Uses the search text as it is now, which may have changed while the job ran. It runs before
    // the rows are moved into the model, and both are replaced without a wait in between.
    m_filtered = m_search.matching(m_searchText);
    m_heads.replaceMatching(std::move(rows), m_filtered);
    emit listChanged();
}

// Searches the index built by the last load, without going to the database. The model keeps its
// records and only changes which of them it shows.
void ManageAccountHeadsScreenState::applyFilter()
{
    m_filtered = m_search.matching(m_searchText);
    m_heads.showMatching(m_filtered);
    emit listChanged();
}

QStringList ManageAccountHeadsScreenState::natureChoices(const QString& category) const
{
    QStringList texts;
    for (HeadNature n : HeadNatures::choicesFor(category))
        texts << HeadNatures::text(n);
    return texts;
}

// Built from natureChoices in the same order, so the label at a position belongs to the stored
// text at that position.
QStringList ManageAccountHeadsScreenState::natureLabels(const QString& category) const
{
    QStringList labels;
    for (const QString& nature : natureChoices(category))
        labels << natureText(nature);
    return labels;
}

void ManageAccountHeadsScreenState::openForm(int row)
{
    const AccountHead* head = m_heads.shownAt(row);
    // A copy, not the pointer, because a reload replaces the records while the dialog may still be
    // open. An empty m_editing makes the save insert a new head.
    m_editing = head ? std::optional<AccountHead>(*head) : std::nullopt;
    if (!head) {
        m_form.open(false, {{QStringLiteral("name"), QString()},
                            {QStringLiteral("parent"), QString()},
                            {QStringLiteral("category"), income},
                            {QStringLiteral("type"), QStringLiteral("General")},
                            {QStringLiteral("sequence"), QStringLiteral("0")},
                            {QStringLiteral("nature"), HeadNatures::text(HeadNature::RevenueReceipt)}});
        return;
    }
    // A head without an entry in m_natures shows the default worked out from the head itself.
    const HeadNature nature = m_natures.value(head->id, HeadNatures::defaultFor(*head));
    // A head with no parent shows its own name as parent, the same value saveAsync stores for a
    // blank one: "Rent" with an empty parent opens with "Rent" in both fields.
    m_form.open(true, {{QStringLiteral("name"), head->headName},
                       {QStringLiteral("parent"), head->parentHead.isEmpty() ? head->headName : head->parentHead},
                       {QStringLiteral("category"), head->category},
                       {QStringLiteral("type"), head->headType},
                       {QStringLiteral("sequence"), QString::number(head->sequence)},
                       {QStringLiteral("nature"), HeadNatures::text(nature)}});
}

void ManageAccountHeadsScreenState::save() { start(saveAsync(), tr("Saving the account head")); }

QCoro::Task<> ManageAccountHeadsScreenState::saveAsync()
{
    const QString name = m_form.text(QStringLiteral("name")).trimmed();
    // A blank name ends the save quietly: nothing is written and the form is not closed.
    if (name.isEmpty())
        co_return;
    bool isNumber = false;
    // Blank or non-numeric text such as "2a" gives 0, while " 7 " is trimmed to 7.
    qint64 sequence = m_form.text(QStringLiteral("sequence")).trimmed().toLongLong(&isNumber);
    if (!isNumber)
        sequence = 0;
    QString parent = m_form.text(QStringLiteral("parent")).trimmed();
    if (parent.isEmpty())
        parent = name;
    const QString category = m_form.text(QStringLiteral("category"));
    const QString type = m_form.text(QStringLiteral("type"));
    // A nature not chosen, or not one of the category's, is the head's default.
    AccountHead saved;
    saved.headName = name;
    saved.category = category;
    const QList<HeadNature> choices = HeadNatures::choicesFor(category);
    const std::optional<HeadNature> chosen = HeadNatures::fromText(m_form.text(QStringLiteral("nature")));
    const HeadNature nature = chosen && choices.contains(*chosen) ? *chosen : HeadNatures::defaultFor(saved);

    // Both branches fill one std::function, so a single call below runs either. The lambdas hold
    // copies, so changes to the form or to m_editing after this point do not reach the write.
    std::function<void(AppDatabase&)> write;
    if (m_editing) {
        AccountHeadsCompanion change;
        change.headName = name;
        change.category = category;
        change.sequence = sequence;
        change.parentHead = parent;
        change.headType = type;
        write = [change, nature, id = m_editing->id](AppDatabase& db) {
            // The head and its nature are written in one transaction: if the second write throws,
            // the first does not stay behind alone.
            db.transaction([&] {
                db.accountHeads().update(change, queries::byId(id));
                HeadNatures::put(db, id, nature);
            });
        };
    } else {
        // Made here and not in the job, because the head row and its nature entry both need the
        // same id.
        const QString id = newId();
        write = [row = AccountHeadsCompanion::insert(id, name, category, sequence, parent, type), nature, id](AppDatabase& db) {
            db.transaction([&] {
                db.accountHeads().insert(row);
                HeadNatures::put(db, id, nature);
            });
        };
    }
    co_await writeCloseAndReload(m_form, std::move(write), [this] { return loadAsync(); });
}

void ManageAccountHeadsScreenState::deleteItem(int row)
{
    // The head is passed by value and lives in the coroutine, so a reload while the question is
    // open cannot pull it away.
    if (const AccountHead* head = m_heads.shownAt(row))
        start(deleteAsync(*head), tr("Deleting the account head"));
}

QCoro::Task<> ManageAccountHeadsScreenState::deleteAsync(AccountHead head)
{
    QPointer<ManageAccountHeadsScreenState> self(this);
    QString question = tr("Delete \"%1\"?\n\nThis will fail if transactions exist for this head.").arg(head.headName);
    const bool yes = co_await confirmDelete(tr("Delete Account Head"), std::move(question));
    if (!self || !yes)
        co_return;
    bool deleted = false;
    try {
        // One job, one transaction: no voucher can be booked on the head between the check and the delete.
        auto job = [id = head.id](AppDatabase& db) {
            // The false or true returned here passes through the transaction and the job into
            // deleted. On false nothing has been removed; on true the nature entry has gone with
            // its head.
            return db.transaction([&] {
                if (db.transactions().count(queries::where(QStringLiteral("head_id = ?"), {id})) > 0)
                    return false;
                db.accountHeads().remove(queries::byId(id));
                HeadNatures::remove(db, id);
                return true;
            });
        };
        deleted = co_await database().run(std::move(job));
    } catch (const std::exception&) {
        deleted = false;
    }
    if (!self)
        co_return;
    if (!deleted) {
        interaction().showSnack(tr("Cannot delete — transactions exist for this head."), Interaction::SnackKind::Error);
        co_return;
    }
    // The list is loaded before the message, so the head is already gone from it when the user
    // reads that it was deleted. The load is another wait, hence the further test of self.
    co_await loadAsync();
    if (self)
        interaction().showSnack(tr("Account head deleted."));
}
