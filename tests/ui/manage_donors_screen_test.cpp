/*
 * Drives the donor screen's state object against a test database, with dialogs replaced by a
 * recorder of snacks and confirmations. Tests put rows in directly, call loadAsync so that the
 * model holds them, then act through the form or a delete. Results are checked on two sides: what
 * the screen shows (model columns, texts, open form) and what a fresh query finds stored. A row
 * has to be loaded before it can be edited or deleted, since both start from the loaded records.
 */
#include "screen_fixture.h"
#include "ui/framework/queries.h"
#include "ui/records/manage_donors_screen_state.h"

class DonorsScreen : public ScreenTest {
protected:
    // Attaching here lets each test body begin with a load.
    DonorsScreen() { state.attach(services); }
    QStringList codes() { return column(state.donorsModel(), "code"); }
    // Reads the row from the database, not from the screen's records, so a check proves what was
    // written. Without a matching row the result is empty.
    std::optional<Donor> storedDonor(qint64 code)
    {
        return onDb([&](AppDatabase& d) { return d.donors().selectOne(queries::where("donor_code = ?", {code})); });
    }
    qint64 donorCount() { return onDb([](AppDatabase& d) { return d.donors().count(); }); }
    // No donor given means the form opens for a new one.
    void openNew() { waitForTask(state.openFormAsync(std::nullopt)); }
    // The row counts within the loaded records, so loadAsync must have finished first.
    void openExisting(int row) { waitForTask(state.openFormAsync(state.donors().records().at(row))); }
    // Passes the raw text on untouched, because trimming and parsing are part of what saving is
    // tested for. The form must already be open.
    void fill(const QString& code, const QString& name)
    {
        state.form()->setValue("code", code);
        state.form()->setValue("name", name);
    }

    ManageDonorsScreenState state;
};

TEST_F(DonorsScreen, EmptyBooksSayHowToStart)
{
    waitForTask(state.loadAsync());
    EXPECT_EQ(state.emptyText(), "No donors yet. Tap \"Add Donor\" to create one.");
    EXPECT_EQ(state.countText(), "0 donors total");
}

TEST_F(DonorsScreen, SearchLooksAtNameFamilyNameAndCodeOnly)
{
    // "12" is spread over codes, a name, a family name and one phone number, and the rows go in
    // out of order, so that both the search and the sorting show.
    addDonor(120, "Mary", OptText("Kurian"));
    addDonor(12, "Anna");
    addDonor(7, "Room 12 Trust");
    addDonor(112, "Joseph", OptText("House 12"));
    addDonor(3, "Phone Owner", {}, OptText("9412345"));
    addDonor(5, "Ben", OptText("Thomas"));
    waitForTask(state.loadAsync());
    // Codes sort as numbers: as text, "112" and "12" would come before "3".
    EXPECT_EQ(codes(), QStringList({"3", "5", "7", "12", "112", "120"}));
    EXPECT_EQ(state.countText(), "6 donors total");

    state.setSearchText("12");
    EXPECT_EQ(codes(), QStringList({"7", "12", "112", "120"})); // not the phone number
    EXPECT_EQ(state.countText(), "4 donors found");
    // Only Ben's family name can match here, and only if case is ignored.
    state.setSearchText("THOMAS");
    EXPECT_EQ(codes(), QStringList{"5"});
    EXPECT_EQ(state.countText(), "1 donor found");
    // The trailing space counts, so "Ben" does not match. Nor are the names joined before
    // matching, or "Ben Thomas" would be found.
    state.setSearchText("ben ");
    EXPECT_EQ(state.countText(), "0 donors found");
    // An empty search result has its own wording, apart from that of books without donors.
    EXPECT_EQ(state.emptyText(), "No donors match your search.");
}

TEST_F(DonorsScreen, TableShowsAbsentValuesAsEmptyForTheDash)
{
    // After code and name, the optional arguments are family name, phone and region, so Anna lacks
    // only the family name and Ben has nothing but that.
    addDonor(1, "Anna", {}, OptText("94"), OptText("N"));
    addDonor(2, "Ben", OptText("Thomas"));
    waitForTask(state.loadAsync());
    EXPECT_EQ(column(state.donorsModel(), "familyName"), QStringList({"", "Thomas"}));
    EXPECT_EQ(column(state.donorsModel(), "phone"), QStringList({"94", ""}));
    EXPECT_EQ(column(state.donorsModel(), "region"), QStringList({"N", ""}));
}

// Each pair is the code and the name as typed.
class DonorsInvalid : public DonorsScreen, public ::testing::WithParamInterface<std::pair<QString, QString>> {};

TEST_P(DonorsInvalid, CodeMustBeAnIntegerAboveZeroAndTheNameNotBlank)
{
    waitForTask(state.loadAsync());
    openNew();
    fill(GetParam().first, GetParam().second);
    waitForTask(state.saveAsync());
    EXPECT_EQ(dialogs.lastSnack(), "Donor Code (number) and Name are required.");
    EXPECT_EQ(donorCount(), 0);
    // The form stays open after a refusal, so the typed values can be corrected.
    EXPECT_TRUE(state.form()->isOpen());
}

// "0" and "-5" are integers but not above zero; "abc", "" and "1.5" are not integers; the pair
// with "12" has a good code and fails on its blank name alone.
INSTANTIATE_TEST_SUITE_P(Cases, DonorsInvalid,
                         ::testing::Values(std::pair<QString, QString>{"0", "Anna"}, std::pair<QString, QString>{"-5", "Anna"},
                                           std::pair<QString, QString>{"abc", "Anna"}, std::pair<QString, QString>{"", "Anna"},
                                           std::pair<QString, QString>{"12", "   "}, std::pair<QString, QString>{"1.5", "Anna"}));

TEST_F(DonorsScreen, NewDonorIsStoredTrimmedWithBlanksAbsentAndAFreshId)
{
    // South goes in before North so that stored order differs from alphabetical order.
    onDb([](AppDatabase& d) {
        d.regions().insert(RegionsCompanion::insert("r1", "South", "S"));
        d.regions().insert(RegionsCompanion::insert("r2", "North", "N"));
    });
    waitForTask(state.loadAsync());
    openNew();
    EXPECT_FALSE(state.form()->isEditing());
    // "-- None --" first, then the regions in stored order, not sorted.
    EXPECT_EQ(state.regionNames(), QStringList({"-- None --", "South", "North"}));
    // Codes run parallel to the names: index 0 is the empty code of "-- None --", index 2 is "N"
    // for North.
    EXPECT_EQ(state.regionCodes(), QStringList({"", "S", "N"}));

    fill("  42 ", "  Anna  ");
    // Only spaces, so this must be stored as absent and not as an empty text.
    state.form()->setValue("familyName", "   ");
    state.form()->setValue("phone", " 9400 ");
    state.form()->setValue("regionCode", "N");
    waitForTask(state.saveAsync());
    const auto donor = storedDonor(42);
    // Stops the test here if no row was stored, as the lines below dereference the result.
    ASSERT_TRUE(donor);
    EXPECT_TRUE(isUuid(donor->id));
    EXPECT_EQ(donor->donorName, "Anna");
    EXPECT_EQ(donor->donorFamilyName, std::nullopt);
    EXPECT_EQ(donor->phoneNumber, OptText("9400"));
    EXPECT_EQ(donor->email, std::nullopt);
    EXPECT_EQ(donor->address, std::nullopt);
    EXPECT_EQ(donor->regionCode, OptText("N"));
    EXPECT_EQ(donor->familyPhotoPath, std::nullopt);
    EXPECT_FALSE(state.form()->isOpen());
    // The test does not load again: saving itself has to bring the new row into the table.
    EXPECT_EQ(codes(), QStringList{"42"});
    EXPECT_TRUE(dialogs.snacks.isEmpty());
}

TEST_F(DonorsScreen, ATakenCodeIsReportedAsTheParsedNumberAndNothingIsInserted)
{
    addDonor(7, "Anna");
    waitForTask(state.loadAsync());
    openNew();
    // "007" parses to 7, which Anna already has. The message therefore names 7 and not the text
    // typed.
    fill("007", "Ben");
    waitForTask(state.saveAsync());
    EXPECT_EQ(dialogs.lastSnack(), "Donor Code 7 already exists.");
    EXPECT_EQ(donorCount(), 1);
    EXPECT_EQ(storedDonor(7)->donorName, "Anna");
    EXPECT_TRUE(state.form()->isOpen());
}

TEST_F(DonorsScreen, EditingKeepsCodeAndPhotoAndClearingThePhoneStoresNull)
{
    addDonor(5, "Ben", OptText("Thomas"), OptText("9400"), OptText("N"), OptText("photos/ben.jpg"));
    waitForTask(state.loadAsync());
    openExisting(0);
    EXPECT_TRUE(state.form()->isEditing());
    EXPECT_EQ(state.form()->text("code"), "5");
    EXPECT_EQ(state.form()->text("phone"), "9400");
    EXPECT_EQ(state.form()->text("regionCode"), "N");

    state.form()->setValue("code", "99"); // the field is disabled; the code is never written
    state.form()->setValue("name", " Benny ");
    state.form()->setValue("phone", "  ");
    // The empty code is the one that belongs to "-- None --", so this takes the region away.
    state.form()->setValue("regionCode", "");
    waitForTask(state.saveAsync());
    EXPECT_FALSE(storedDonor(99));
    const auto donor = storedDonor(5);
    ASSERT_TRUE(donor);
    // The same id as before shows that the row was updated in place, not replaced by a new one.
    EXPECT_EQ(donor->id, "donor-5");
    EXPECT_EQ(donor->donorName, "Benny");
    EXPECT_EQ(donor->donorFamilyName, OptText("Thomas"));
    EXPECT_EQ(donor->phoneNumber, std::nullopt);
    EXPECT_EQ(donor->regionCode, std::nullopt);
    EXPECT_EQ(donor->familyPhotoPath, OptText("photos/ben.jpg"));
    // The stored null reaches the table as an empty text.
    EXPECT_EQ(column(state.donorsModel(), "phone"), QStringList{""});
    EXPECT_FALSE(state.form()->isOpen());
}

TEST_F(DonorsScreen, AStoredCodeOfZeroCannotBeSavedFromTheForm)
{
    addDonor(0, "Legacy");
    waitForTask(state.loadAsync());
    openExisting(0);
    // Only the name changes, yet the save is refused: the rule that a code is above zero also
    // holds when editing.
    state.form()->setValue("name", "Legacy Donor");
    waitForTask(state.saveAsync());
    EXPECT_EQ(dialogs.lastSnack(), "Donor Code (number) and Name are required.");
    EXPECT_EQ(storedDonor(0)->donorName, "Legacy");
}

TEST_F(DonorsScreen, AFailingUpdateKeepsTheDialogOpenAndTheTableAsItWas)
{
    addDonor(5, "Ben");
    waitForTask(state.loadAsync());
    openExisting(0);
    // Set only after loading and opening, so that the save is the step that fails.
    refuse("UPDATE", "donors");
    state.form()->setValue("name", "Benny");
    // Started through save() and not saveAsync(), so there is no task to wait for; the test polls
    // for the snack instead.
    state.save();
    ASSERT_TRUE(waitUntil([&] { return !dialogs.snacks.isEmpty(); })); // the guarded failure
    EXPECT_TRUE(state.form()->isOpen());
    EXPECT_EQ(column(state.donorsModel(), "name"), QStringList{"Ben"});
    ASSERT_EQ(dialogs.snacks.size(), 1); // the failure is reported, nothing else changes
    EXPECT_EQ(dialogs.snacks.first().kind, Interaction::SnackKind::Error);
}

TEST_F(DonorsScreen, DeleteNamesTheFamilyInBracketsAndLeavesVouchersAlone)
{
    // The returned id is what the voucher refers to, and it is compared again after the delete.
    const QString anna = addDonor(1, "Anna");
    addDonor(2, "Ben", OptText("Thomas"));
    addVoucher("1", "2026-05-01", addHead("Donation", "Income"), 100, OptText(anna));
    waitForTask(state.loadAsync());

    // Answers are queued before the delete, which asks its question while it runs.
    dialogs.confirmAnswers << false;
    // Row 1 is Ben, as the table is ordered by code.
    waitForTask(state.deleteAsync(state.donors().records().at(1)));
    EXPECT_EQ(dialogs.confirms.last().message, "Delete \"Ben (Thomas)\"?\n\nThis cannot be undone.");
    EXPECT_EQ(donorCount(), 2);

    dialogs.confirmAnswers << true;
    waitForTask(state.deleteAsync(state.donors().records().at(0)));
    EXPECT_EQ(dialogs.confirms.last().title, "Delete Donor");
    // The brackets appear even when there is no family name.
    EXPECT_EQ(dialogs.confirms.last().message, "Delete \"Anna ()\"?\n\nThis cannot be undone.");
    EXPECT_EQ(dialogs.lastSnack(), "Donor deleted.");
    EXPECT_EQ(codes(), QStringList{"2"});
    // The voucher still carries the deleted donor's id: deleting neither removes the voucher nor
    // clears the link.
    EXPECT_EQ(onDb([](AppDatabase& d) { return d.transactions().select().first().memberId; }), OptText(anna));
}
