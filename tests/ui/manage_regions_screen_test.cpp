/*
 * Checks the region screen's state object by comparing its list, form and dialogs with the rows in
 * the test database. Tests insert regions directly or through the form, and those that edit or
 * delete load first, because both work on loaded rows. Ordinary paths wait for the Async methods,
 * while the failure paths call save() or load() and poll until a snack appears. Regions are tied
 * to donors by code, which is why renaming and deleting are also looked at from the donor's side.
 */
#include "screen_fixture.h"
#include "ui/framework/queries.h"
#include "ui/records/manage_regions_screen_state.h"

class RegionsScreen : public ScreenTest {
protected:
    RegionsScreen() { state.attach(services); }
    QStringList codes() { return column(state.regionsModel(), "code"); }
    // Queries the database afresh, ordered by code, so it shows what was stored whatever the
    // screen's list holds.
    QList<Region> stored()
    {
        return onDb([](AppDatabase& d) { return d.regions().select(queries::orderedBy("region_code")); });
    }
    // Types into a form that the test has already opened, then waits for the save to finish. A
    // save that ends in a failure goes through save() instead.
    void saveForm(const QString& code, const QString& name)
    {
        state.form()->setValue("code", code);
        state.form()->setValue("name", name);
        waitForTask(state.saveAsync());
    }

    ManageRegionsScreenState state;
};

TEST_F(RegionsScreen, ListsByCodeInPlainTextOrderAndSaysWhenThereAreNone)
{
    waitForTask(state.loadAsync());
    EXPECT_EQ(state.emptyText(), "No regions yet.");
    // Inserted out of order, behind the screen's back, so the second load has to both find and
    // sort them.
    for (const QString code : {"R2", "R10", "R02", "R01"})
        onDb([&](AppDatabase& d) { d.regions().insert(RegionsCompanion::insert(code + "-id", "Name " + code, code)); });
    waitForTask(state.loadAsync());
    // Compared character by character, "R10" comes before "R2" because "1" is below "2".
    EXPECT_EQ(codes(), QStringList({"R01", "R02", "R10", "R2"}));
    EXPECT_EQ(column(state.regionsModel(), "name").first(), "Name R01");
    EXPECT_EQ(state.emptyText(), "");
}

TEST_F(RegionsScreen, NewRegionIsStoredTrimmedAndUpperCasedWithAFreshIdThenTheDialogCloses)
{
    // A new region needs no load beforehand.
    state.openForm();
    EXPECT_FALSE(state.form()->isEditing());
    saveForm("  r01 ", "  North  ");
    const QList<Region> rows = stored();
    ASSERT_EQ(rows.size(), 1);
    // "  r01 " loses its spaces and is upper-cased, while the name is only trimmed and keeps its
    // case.
    EXPECT_EQ(rows[0].regionCode, "R01");
    EXPECT_EQ(rows[0].regionName, "North");
    EXPECT_TRUE(isUuid(rows[0].id)) << rows[0].id.toStdString();
    EXPECT_FALSE(state.form()->isOpen());
    // The list shows the new region without a load by the test.
    EXPECT_EQ(codes(), QStringList{"R01"});
    EXPECT_TRUE(dialogs.snacks.isEmpty());
}

// Each pair is the code and the name as typed.
class RegionsBlankField : public RegionsScreen, public ::testing::WithParamInterface<std::pair<QString, QString>> {};

TEST_P(RegionsBlankField, SavesNothingSaysNothingAndKeepsTheDialogOpen)
{
    state.openForm();
    saveForm(GetParam().first, GetParam().second);
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_TRUE(state.form()->isOpen());
    // Blank input is refused silently here, whereas the donor screen names the required fields in
    // a snack.
    EXPECT_TRUE(dialogs.snacks.isEmpty());
}

// A blank code, a blank name, then both empty: either one alone is enough to stop the save.
INSTANTIATE_TEST_SUITE_P(Cases, RegionsBlankField,
                         ::testing::Values(std::pair<QString, QString>{"   ", "North"},
                                           std::pair<QString, QString>{"R01", "   "},
                                           std::pair<QString, QString>{"", ""}));

TEST_F(RegionsScreen, ATakenCodeLeavesTheDialogOpenAndTheListUnchanged)
{
    onDb([](AppDatabase& d) { d.regions().insert(RegionsCompanion::insert("r1", "North", "R01")); });
    waitForTask(state.loadAsync());
    state.openForm();
    // Typed in lower case on purpose: it clashes with the stored "R01" only once upper-cased, and
    // the message quotes that form.
    state.form()->setValue("code", "r01");
    state.form()->setValue("name", "Nord");
    state.save(); // as the button does: the failure stops at the screen
    ASSERT_TRUE(waitUntil([&] { return !dialogs.snacks.isEmpty(); })); // the guarded failure
    EXPECT_TRUE(state.form()->isOpen());
    EXPECT_EQ(codes(), QStringList{"R01"});
    // The stored name is still "North", so the clash did not turn into an update of the existing
    // region.
    EXPECT_EQ(stored().first().regionName, "North");
    ASSERT_EQ(dialogs.snacks.size(), 1); // the failure is reported in words, nothing else changes
    EXPECT_EQ(dialogs.snacks.first().text, "Region code R01 already exists.");
    EXPECT_EQ(dialogs.snacks.first().kind, Interaction::SnackKind::Error);
}

TEST_F(RegionsScreen, RenamingWritesOnlyTheNameSoDonorsKeepTheirRegion)
{
    onDb([](AppDatabase& d) { d.regions().insert(RegionsCompanion::insert("r1", "North", "R01")); });
    // The donor holds the region's code, not its id, so a changed code would leave the donor
    // pointing at nothing.
    addDonor(1, "Anna", {}, {}, OptText("R01"));
    waitForTask(state.loadAsync());
    // With a row number the form opens on that loaded region, so the load has to come first.
    state.openForm(0);
    EXPECT_TRUE(state.form()->isEditing());
    EXPECT_EQ(state.form()->text("code"), "R01");
    EXPECT_EQ(state.form()->text("name"), "North");
    // The code typed here is ignored when editing: the row keeps "R01" and its id, and only the
    // trimmed name is written.
    saveForm("X99", " Northern ");
    EXPECT_EQ(stored().first().regionCode, "R01");
    EXPECT_EQ(stored().first().regionName, "Northern");
    EXPECT_EQ(stored().first().id, "r1");
    EXPECT_FALSE(state.form()->isOpen());
    EXPECT_EQ(column(state.regionsModel(), "name"), QStringList{"Northern"});
}

TEST_F(RegionsScreen, DeleteAsksFirstAndRemovesOnlyTheRegionRow)
{
    onDb([](AppDatabase& d) { d.regions().insert(RegionsCompanion::insert("r1", "North", "R01")); });
    addDonor(1, "Anna", {}, {}, OptText("R01"));
    waitForTask(state.loadAsync());

    // The answer must be queued before the delete asks for it.
    dialogs.confirmAnswers << false;
    waitForTask(state.deleteAsync(state.regions().records().first()));
    ASSERT_EQ(dialogs.confirms.size(), 1);
    EXPECT_EQ(dialogs.confirms[0].title, "Delete Region");
    EXPECT_EQ(dialogs.confirms[0].message, "Delete \"North\"?");
    EXPECT_EQ(dialogs.confirms[0].confirmText, "Delete");
    EXPECT_EQ(dialogs.confirms[0].confirmColor, Interaction::ButtonColor::Red);
    // Declining leaves the row stored, so the same record can be deleted below.
    EXPECT_EQ(stored().size(), 1);

    dialogs.confirmAnswers << true;
    waitForTask(state.deleteAsync(state.regions().records().first()));
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_EQ(state.emptyText(), "No regions yet.");
    // The donor keeps the code of the region that is gone: the delete does not reach into the
    // donors table.
    EXPECT_EQ(onDb([](AppDatabase& d) { return d.donors().select().first().regionCode; }), OptText("R01"));
    // A successful delete says nothing here, unlike the donor screen with its "Donor deleted."
    EXPECT_TRUE(dialogs.snacks.isEmpty());
}

TEST_F(RegionsScreen, AFailingLoadKeepsWhatTheListShowed)
{
    onDb([](AppDatabase& d) { d.regions().insert(RegionsCompanion::insert("r1", "North", "R01")); });
    waitForTask(state.loadAsync());
    // With the table gone, the next read has to fail. From here on stored() cannot be used, as it
    // queries the same table.
    onDb([](AppDatabase& d) { d.rawStatement("DROP TABLE regions"); });
    state.load();
    ASSERT_TRUE(waitUntil([&] { return !dialogs.snacks.isEmpty(); })); // the guarded failure
    // The row from the first load is still listed, so a failed load does not empty the model.
    EXPECT_EQ(codes(), QStringList{"R01"});
}
