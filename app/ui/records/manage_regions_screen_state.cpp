/*
 * Lists regions by code and adds, renames or deletes them. Opening the form copies the chosen
 * region into m_editing, and the save turns that into either a rename or a checked insert. Writes
 * run as database jobs and are followed by a fresh load, which replaces the whole list, as there
 * is no search here.
 */
#include "ui/records/manage_regions_screen_state.h"

#include "database/database.h"
#include "database/new_id.h"
#include "seams/interaction.h"
#include "ui/framework/queries.h"

#include <QPointer>

ManageRegionsScreenState::ManageRegionsScreenState(QObject* parent) : ScreenState(parent) {}

QString ManageRegionsScreenState::emptyText() const
{
    return m_regions.shownCount() == 0 ? tr("No regions yet.") : QString();
}

void ManageRegionsScreenState::load() { start(loadAsync(), tr("Loading regions")); }

QCoro::Task<> ManageRegionsScreenState::loadAsync()
{
    QPointer<ManageRegionsScreenState> self(this);
    auto job = [](AppDatabase& db) { return db.regions().select(queries::orderedBy(QStringLiteral("region_code ASC"))); };
    QList<Region> rows = co_await database().run(std::move(job));
    // The members are gone if the screen was closed during the wait.
    if (!self)
        co_return;
    m_regions.replaceAll(std::move(rows));
    emit listChanged();
}

void ManageRegionsScreenState::openForm(int row)
{
    const Region* region = m_regions.shownAt(row);
    // Copied, since a reload may replace the row behind the pointer while the dialog is open.
    m_editing = region ? std::optional<Region>(*region) : std::nullopt;
    m_form.open(region != nullptr, {{QStringLiteral("code"), region ? region->regionCode : QString()},
                                    {QStringLiteral("name"), region ? region->regionName : QString()}});
}

void ManageRegionsScreenState::save() { start(saveAsync(), tr("Saving the region")); }

QCoro::Task<> ManageRegionsScreenState::saveAsync()
{
    const QString name = m_form.text(QStringLiteral("name")).trimmed();
    // Upper case makes codes that differ only in case the same: " pk " and "PK" both become "PK",
    // so the check below finds the second one.
    const QString code = m_form.text(QStringLiteral("code")).trimmed().toUpper();
    if (name.isEmpty() || code.isEmpty())
        co_return;
    std::function<void(AppDatabase&)> write;
    if (m_editing) {
        RegionsCompanion change;
        change.regionName = name; // the code stays: donors refer to it
        // Only the name is set in the change, and the id is a copy of the one being edited now.
        write = [change, id = m_editing->id](AppDatabase& db) { db.regions().update(change, queries::byId(id)); };
    } else {
        // A taken code is refused in words, in the same job as the insert: the dialog stays open.
        write = [row = RegionsCompanion::insert(newId(), name, code), code](AppDatabase& db) {
            // Throwing leaves the job before the insert; the error comes out of the co_await below
            // and its text is shown to the user.
            if (db.regions().count(Query{QStringLiteral("region_code = ?"), {code}, {}}) > 0)
                throw DatabaseError(tr("Region code %1 already exists.").arg(code));
            db.regions().insert(row);
        };
    }
    QPointer<ManageRegionsScreenState> self(this);
    try {
        co_await writeCloseAndReload(m_form, std::move(write), [this] { return loadAsync(); });
    } catch (const DatabaseError& e) {
        // The error may arrive after the screen has closed, so self is tested here too. Exceptions
        // of other types pass on to the caller.
        if (self)
            interaction().showSnack(e.message(), Interaction::SnackKind::Error);
    }
}

void ManageRegionsScreenState::deleteItem(int row)
{
    if (const Region* region = m_regions.shownAt(row))
        start(deleteAsync(*region), tr("Deleting the region"));
}

// Removes the region's row alone. Unlike the donors screen, it passes no closing message.
QCoro::Task<> ManageRegionsScreenState::deleteAsync(Region region)
{
    return confirmAndDelete(
        tr("Delete Region"), tr("Delete \"%1\"?").arg(region.regionName),
        [id = region.id](AppDatabase& db) { db.regions().remove(queries::byId(id)); }, [this] { return loadAsync(); });
}
