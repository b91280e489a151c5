/*
 * Lists donors by code, searches them in memory and edits them in a form with a choice of regions.
 * A load fills the search index and hands the rows and their matches to the model together; a new
 * search only changes which rows are shown. Opening the form first reads the regions, so it is a
 * coroutine too, and it sets m_editing, which decides whether the save updates or inserts. After a
 * successful save the list is loaded again.
 */
#include "ui/records/manage_donors_screen_state.h"

#include "database/database.h"
#include "database/new_id.h"
#include "seams/interaction.h"
#include "ui/framework/queries.h"

#include <QPointer>

ManageDonorsScreenState::ManageDonorsScreenState(QObject* parent) : ScreenState(parent) {}

void ManageDonorsScreenState::setSearchText(const QString& text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit searchTextChanged();
    applyFilter();
}

QString ManageDonorsScreenState::countText() const
{
    // English needs no plural forms of its own: one is said apart.
    const int n = int(m_donors.shownCount());
    // Both wordings count the shown rows; only the presence of search text chooses between them,
    // so one match for "12" reads "1 donor found".
    if (m_searchText.isEmpty())
        return n == 1 ? tr("1 donor total") : tr("%n donors total", nullptr, n);
    return n == 1 ? tr("1 donor found") : tr("%n donors found", nullptr, n);
}

QString ManageDonorsScreenState::emptyText() const
{
    // An empty table also shows no rows, so it must be told apart before the search is named as
    // the cause.
    if (m_donors.records().isEmpty())
        return tr("No donors yet. Tap \"Add Donor\" to create one.");
    if (m_donors.shownCount() == 0)
        return tr("No donors match your search.");
    return {};
}

void ManageDonorsScreenState::load() { start(loadAsync(), tr("Loading donors")); }

QCoro::Task<> ManageDonorsScreenState::loadAsync()
{
    QPointer<ManageDonorsScreenState> self(this);
    auto job = [](AppDatabase& db) { return db.donors().select(queries::orderedBy(QStringLiteral("donor_code ASC"))); };
    QList<Donor> rows = co_await database().run(std::move(job));
    // The screen may have been closed during the wait; no member may be touched then.
    if (!self)
        co_return;
    m_search.clear(rows.size());
    // A missing family name is indexed as empty text, and the code as its digits, so the index
    // holds "105" for donor 105. The three texts agree with the 3 that m_search is built with.
    for (const Donor& d : rows)
        m_search.add({d.donorName, d.donorFamilyName.value_or(QString()), QString::number(d.donorCode)});
    m_search.finish();
    // The index was filled in row order, so its matches are valid positions in the rows handed
    // over with them.
    m_donors.replace(std::move(rows), m_search.matching(m_searchText));
    emit listChanged();
}

void ManageDonorsScreenState::applyFilter()
{
    m_donors.show(m_search.matching(m_searchText));
    emit listChanged();
}

void ManageDonorsScreenState::openForm(int row)
{
    // The donor is copied before the coroutine starts, because the pointer leads into the model
    // and a reload during the wait could replace its rows.
    const Donor* donor = m_donors.shownAt(row);
    start(openFormAsync(donor ? std::optional<Donor>(*donor) : std::nullopt), tr("Opening the donor form"));
}

QCoro::Task<> ManageDonorsScreenState::openFormAsync(std::optional<Donor> donor)
{
    QPointer<ManageDonorsScreenState> self(this);
    auto job = [](AppDatabase& db) { return db.regions().select(); };
    const QList<Region> regions = co_await database().run(std::move(job));
    if (!self)
        co_return;
    // Both lists are started afresh and grow in step, so a name and its code share a position.
    // Entry 0 is no region; with two regions each list has three entries.
    m_regionNames = {tr("-- None --")};
    m_regionCodes = {QString()};
    for (const Region& r : regions) {
        m_regionNames << r.regionName;
        m_regionCodes << r.regionCode;
    }
    // Sent before the form opens, so the drop-down already has its choices when the regionCode
    // field is filled.
    emit regionChoicesChanged();

    // Set only after the wait, right beside the opening of the form, so a save cannot find the new
    // m_editing with the old fields.
    m_editing = donor;
    // A default Donor supplies the blanks for a new entry. The code is chosen separately below,
    // since a number would print as digits instead of leaving the field empty.
    const Donor shown = donor.value_or(Donor{});
    m_form.open(donor.has_value(),
                {{QStringLiteral("code"), donor ? QString::number(shown.donorCode) : QString()},
                 {QStringLiteral("name"), shown.donorName},
                 {QStringLiteral("familyName"), shown.donorFamilyName.value_or(QString())},
                 {QStringLiteral("phone"), shown.phoneNumber.value_or(QString())},
                 {QStringLiteral("email"), shown.email.value_or(QString())},
                 {QStringLiteral("address"), shown.address.value_or(QString())},
                 {QStringLiteral("regionCode"), shown.regionCode.value_or(QString())}});
}

void ManageDonorsScreenState::save() { start(saveAsync(), tr("Saving the donor")); }

QCoro::Task<> ManageDonorsScreenState::saveAsync()
{
    const QString name = m_form.text(QStringLiteral("name")).trimmed();
    bool isNumber = false;
    const qint64 code = m_form.text(QStringLiteral("code")).trimmed().toLongLong(&isNumber);
    // Texts such as "", "12a", "0" and "-3" are all refused as codes. The test also applies to an
    // edit, although the update leaves the code alone.
    if (name.isEmpty() || !isNumber || code <= 0) {
        interaction().showSnack(tr("Donor Code (number) and Name are required."));
        co_return;
    }
    // The fields are read before any wait, so what is typed during the write does not get into
    // this save.
    const OptText familyName = m_form.optionalText(QStringLiteral("familyName"));
    const OptText phone = m_form.optionalText(QStringLiteral("phone"));
    const OptText email = m_form.optionalText(QStringLiteral("email"));
    const OptText address = m_form.optionalText(QStringLiteral("address"));
    const OptText regionCode = m_form.optionalText(QStringLiteral("regionCode"));

    // Taken before the write and given to closeIfStill after it, which ties the closing to the
    // form that was saved.
    const int generation = m_form.generation();
    QPointer<ManageDonorsScreenState> self(this);
    if (m_editing) {
        // The code and the photo path are kept.
        DonorsCompanion change;
        change.donorName = name;
        change.donorFamilyName = familyName;
        change.phoneNumber = phone;
        change.email = email;
        change.address = address;
        change.regionCode = regionCode;
        // The id is copied into the job, so opening another donor in the meantime cannot redirect
        // the update.
        auto job = [change, id = m_editing->id](AppDatabase& db) {
            db.donors().update(change, queries::byId(id));
        };
        co_await database().run(std::move(job));
    } else {
        const DonorsCompanion row =
            DonorsCompanion::insert(newId(), code, name, familyName, phone, email, address, regionCode);
        // The check and the insert are one job, so no other donor can take the code in between.
        auto job = [row, code](AppDatabase& db) {
            // Returning false leaves the table unchanged and tells the code below that the number
            // is taken.
            return db.transaction([&] {
                if (db.donors().count(queries::where(QStringLiteral("donor_code = ?"), {code})) > 0)
                    return false;
                db.donors().insert(row);
                return true;
            });
        };
        const bool inserted = co_await database().run(std::move(job));
        if (!self)
            co_return;
        // Leaves before closeIfStill, so the entered values stay in the dialog and another code
        // can be tried.
        if (!inserted) {
            interaction().showSnack(tr("Donor Code %1 already exists.").arg(code));
            co_return;
        }
    }
    // Serves the edit branch, which has not yet tested self after its wait.
    if (!self)
        co_return;
    m_form.closeIfStill(generation);
    co_await loadAsync();
}

void ManageDonorsScreenState::deleteItem(int row)
{
    if (const Donor* donor = m_donors.shownAt(row))
        start(deleteAsync(*donor), tr("Deleting the donor"));
}

// Not a coroutine itself: it builds the texts at once and returns the task of confirmAndDelete.
// Both names go into one arg call, so a "%2" inside a donor's name is not taken for a placeholder.
QCoro::Task<> ManageDonorsScreenState::deleteAsync(Donor donor)
{
    // Only the donor row: vouchers and family members keep their reference.
    return confirmAndDelete(
        tr("Delete Donor"),
        tr("Delete \"%1 (%2)\"?\n\nThis cannot be undone.")
            .arg(donor.donorName, donor.donorFamilyName.value_or(QString())),
        [id = donor.id](AppDatabase& db) { db.donors().remove(queries::byId(id)); }, [this] { return loadAsync(); },
        tr("Donor deleted."));
}
