/*
 * Tests the state behind the account heads screen against a database: how heads are ordered,
 * searched, saved and deleted. A test stores heads, lets the state load them, and then reads the
 * list model, the form or the stored rows. Two orders must be kept apart: the list model shows
 * income before expense and leaves out other categories, while filteredHeads gives positions in
 * load order and includes them. Saves and deletes run as tasks that a test waits for before it
 * looks at the result, and the recorded dialogs supply the answers and collect the messages.
 */
#include "case_printing.h"
#include "database/head_natures.h"
#include "screen_fixture.h"
#include "ui/framework/queries.h"
#include "ui/records/manage_account_heads_screen_state.h"

class HeadsScreen : public ScreenTest {
protected:
    HeadsScreen() { state.attach(services); }
    // Income and expense heads, one of another category, names chosen for the searches.
    void addBooks()
    {
        // After the category come sequence, parent and type. The heads go in unsorted, so the
        // order seen later is the work of the state. The load comes last, because it picks up only
        // what is stored by then.
        addHead("Donation", "Income", 1, "Offerings");
        addHead("Masavari", "Income", 0, "", "Personal");
        addHead("Choir", "Income", 1, "Offerings");
        addHead("Water Bill", "Expense", 0, "Utilities");
        addHead("Electricity", "Expense", -2, "Utilities");
        addHead("Old Asset", "Asset", 0, "");
        waitForTask(state.loadAsync());
    }
    QStringList names() { return column(state.headsModel(), "headName"); }
    // Unlike names(), this keeps heads of other categories and follows load order. filteredHeads
    // holds positions in records(), not the heads themselves.
    QStringList filteredNames()
    {
        QStringList out;
        for (qsizetype i : state.filteredHeads())
            out << state.heads().records().at(i).headName;
        return out;
    }
    std::optional<AccountHead> storedHead(const QString& name)
    {
        return onDb([&](AppDatabase& d) { return d.accountHeads().selectOne(queries::where("head_name = ?", {name})); });
    }
    // Leaves category, type and nature as openForm set them, so the form must be opened first and
    // those values changed separately.
    void fillForm(const QString& name, const QString& parent, const QString& sequence)
    {
        state.form()->setValue("name", name);
        state.form()->setValue("parent", parent);
        state.form()->setValue("sequence", sequence);
    }

    ManageAccountHeadsScreenState state;
};

TEST_F(HeadsScreen, IncomeSectionComesFirstEachInSequenceThenNameOrderAndOtherCategoriesAreOnlyCounted)
{
    addBooks();
    // Masavari has sequence 0 and leads; Choir and Donation share 1 and go by name. Electricity
    // comes before Water Bill because -2 is below 0. Old Asset is missing here but counted in the
    // 6 below.
    EXPECT_EQ(names(), QStringList({"Masavari", "Choir", "Donation", "Electricity", "Water Bill"}));
    EXPECT_EQ(column(state.headsModel(), "section"),
              QStringList({"INCOME", "INCOME", "INCOME", "EXPENSE", "EXPENSE"}));
    // Shading restarts in each section.
    EXPECT_EQ(column(state.headsModel(), "shaded"), QStringList({"true", "false", "true", "true", "false"}));
    EXPECT_EQ(state.countText(), "6 heads total");
    EXPECT_EQ(state.emptyText(), "");
}

TEST_F(HeadsScreen, TilesShowParentOrNameTypeAndSequence)
{
    addBooks();
    EXPECT_EQ(column(state.headsModel(), "parentLine"),
              QStringList({"Parent: Masavari", "Parent: Offerings", "Parent: Offerings", "Parent: Utilities",
                           "Parent: Utilities"}));
    EXPECT_EQ(column(state.headsModel(), "personal"), QStringList({"true", "false", "false", "false", "false"}));
    EXPECT_EQ(column(state.headsModel(), "sequenceText"), QStringList({"seq: 0", "seq: 1", "seq: 1", "seq: -2", "seq: 0"}));
    EXPECT_EQ(column(state.headsModel(), "income"), QStringList({"true", "true", "true", "false", "false"}));
}

struct HeadSearch {
    QString text;
    QStringList found; // load order: category, sequence, name
    QString count;
};
void PrintTo(const HeadSearch& c, std::ostream* os) { *os << "search " << CasePrinting::quoted(c.text); }

class HeadsSearch : public HeadsScreen, public ::testing::WithParamInterface<HeadSearch> {};

TEST_P(HeadsSearch, MatchesNameParentTypeOrCategoryLowerCasedAndUntrimmed)
{
    addBooks();
    state.setSearchText(GetParam().text);
    EXPECT_EQ(filteredNames(), GetParam().found);
    EXPECT_EQ(state.countText(), GetParam().count);
}

// Spaces are part of the search: "water " is found in Water Bill, but "bill " is not, as the name
// ends there. "INC" hits the category Income, and "gen" the type General, which leaves out only
// Masavari, whose type is Personal. In load order categories go alphabetically, so Old Asset comes
// first.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeadsSearch,
    ::testing::Values(
        HeadSearch{" ", {"Old Asset", "Water Bill"}, "2 heads found"}, // spaces in names only
        HeadSearch{"personal", {"Masavari"}, "1 head found"},
        HeadSearch{"INC", {"Masavari", "Choir", "Donation"}, "3 heads found"},
        HeadSearch{"Offer", {"Choir", "Donation"}, "2 heads found"},
        HeadSearch{"water ", {"Water Bill"}, "1 head found"}, HeadSearch{"bill ", {}, "0 heads found"},
        HeadSearch{"gen", {"Old Asset", "Electricity", "Water Bill", "Choir", "Donation"}, "5 heads found"}));

TEST_F(HeadsScreen, EmptyStatesAndAHeadOfAnotherCategoryShowingInNoSection)
{
    waitForTask(state.loadAsync());
    EXPECT_TRUE(state.noHeads());
    EXPECT_EQ(state.emptyText(), "No account heads yet.");
    EXPECT_EQ(state.countText(), "0 heads total");

    addBooks();
    state.setSearchText("zzz");
    EXPECT_EQ(state.emptyText(), "No account heads match your search.");
    state.setSearchText("asset");
    // Old Asset matches, so the count is 1 and the empty text stays blank, although neither
    // section has a row for it.
    EXPECT_EQ(state.countText(), "1 head found");
    EXPECT_EQ(state.headsModel()->rowCount(), 0);
    EXPECT_EQ(state.emptyText(), "");
    state.setSearchText("");
    EXPECT_EQ(state.countText(), "6 heads total");
}

TEST_F(HeadsScreen, FormStartsWithDefaultsForANewHeadAndTheParentOrNameForAnExistingOne)
{
    addBooks();
    state.openForm();
    EXPECT_FALSE(state.form()->isEditing());
    EXPECT_EQ(state.form()->text("category"), "Income");
    EXPECT_EQ(state.form()->text("type"), "General");
    EXPECT_EQ(state.form()->text("sequence"), "0");
    EXPECT_EQ(state.form()->text("name"), "");

    // The argument is a row of the list model: 0 is Masavari and 3 is Electricity. In load order,
    // position 3 would be Masavari.
    state.openForm(0); // Masavari, no parent
    EXPECT_TRUE(state.form()->isEditing());
    EXPECT_EQ(state.form()->text("parent"), "Masavari");
    EXPECT_EQ(state.form()->text("type"), "Personal");
    state.openForm(3); // Electricity
    EXPECT_EQ(state.form()->text("sequence"), "-2");
    EXPECT_EQ(state.form()->text("category"), "Expense");
}

struct HeadSave {
    QString parent;
    QString sequence;
    QString storedParent;
    qint64 storedSequence;
};
void PrintTo(const HeadSave& c, std::ostream* os)
{
    *os << "parent " << CasePrinting::quoted(c.parent) << ", sequence " << CasePrinting::quoted(c.sequence);
}

class HeadsSave : public HeadsScreen, public ::testing::WithParamInterface<HeadSave> {};

TEST_P(HeadsSave, BlankParentIsTheNameAndASequenceThatIsNoIntegerIsZero)
{
    waitForTask(state.loadAsync());
    state.openForm();
    // The name is trimmed before it is stored and before it stands in for a blank parent, so both
    // become Rent. The sequence " -3 " still gives -3, while "abc", "2.5" and empty text give 0,
    // with no rounding.
    fillForm("  Rent  ", GetParam().parent, GetParam().sequence);
    state.form()->setValue("category", "Expense");
    waitForTask(state.saveAsync());
    const auto head = storedHead("Rent");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->parentHead, GetParam().storedParent);
    EXPECT_EQ(head->sequence, GetParam().storedSequence);
    EXPECT_EQ(head->category, "Expense");
    EXPECT_EQ(head->headType, "General");
    EXPECT_TRUE(isUuid(head->id));
    EXPECT_FALSE(state.form()->isOpen());
    EXPECT_EQ(names(), QStringList{"Rent"});
}

INSTANTIATE_TEST_SUITE_P(Cases, HeadsSave,
                         ::testing::Values(HeadSave{"   ", "abc", "Rent", 0}, HeadSave{" Building ", " -3 ", "Building", -3},
                                           HeadSave{"", "", "Rent", 0}, HeadSave{"", "2.5", "Rent", 0}));

TEST_F(HeadsScreen, ABlankNameSavesNothingAndEditingKeepsTheId)
{
    addBooks();
    state.openForm();
    fillForm("   ", "x", "1");
    waitForTask(state.saveAsync());
    EXPECT_TRUE(state.form()->isOpen());
    EXPECT_EQ(onDb([](AppDatabase& d) { return d.accountHeads().count(); }), 6);

    state.openForm(1); // Choir
    fillForm("Choir Fund", "", "4");
    state.form()->setValue("type", "Personal");
    waitForTask(state.saveAsync());
    const auto head = storedHead("Choir Fund");
    ASSERT_TRUE(head);
    // The id is the one the head was added with, so the save updated that row, and the count of 6
    // below shows that none was added. The blank parent becomes the new name and does not keep the
    // old parent, Offerings.
    EXPECT_EQ(head->id, "head-Choir");
    EXPECT_EQ(head->parentHead, "Choir Fund");
    EXPECT_EQ(head->sequence, 4);
    EXPECT_EQ(head->headType, "Personal");
    EXPECT_EQ(onDb([](AppDatabase& d) { return d.accountHeads().count(); }), 6);
}

TEST_F(HeadsScreen, AFailingSaveKeepsTheDialogOpenAndTheListAsItWas)
{
    addBooks();
    // Comes after addBooks, which needs its own inserts to succeed.
    refuse("INSERT", "account_heads");
    state.openForm();
    fillForm("Rent", "", "0");
    // The failure of save() ends as an error message. Nothing is awaited here, so the test polls
    // for that message.
    state.save();
    ASSERT_TRUE(waitUntil([&] { return !dialogs.snacks.isEmpty(); })); // the guarded failure
    EXPECT_TRUE(state.form()->isOpen());
    EXPECT_EQ(state.countText(), "6 heads total");
    ASSERT_EQ(dialogs.snacks.size(), 1); // the failure is reported, nothing else changes
    EXPECT_EQ(dialogs.snacks.first().kind, Interaction::SnackKind::Error);
}

TEST_F(HeadsScreen, DeleteIsRefusedWhileAVoucherUsesTheHeadAndDoneOtherwise)
{
    addBooks();
    addVoucher("1", "2026-05-01", "head-Donation", 100);
    // Load order is Old Asset, Electricity, Water Bill, Masavari, Choir, Donation, so position 5
    // is Donation. The head is copied, because the list changes after a delete and a reference
    // into it could dangle.
    const AccountHead donation = state.heads().records().at(state.filteredHeads().at(5));
    ASSERT_EQ(donation.headName, "Donation");

    // The answer is queued beforehand, because deleteAsync asks for confirmation while the test is
    // waiting for it.
    dialogs.confirmAnswers << true;
    waitForTask(state.deleteAsync(donation));
    EXPECT_EQ(dialogs.confirms.last().title, "Delete Account Head");
    EXPECT_EQ(dialogs.confirms.last().message,
              "Delete \"Donation\"?\n\nThis will fail if transactions exist for this head.");
    ASSERT_EQ(dialogs.snacks.size(), 1);
    EXPECT_EQ(dialogs.snacks[0].text, "Cannot delete — transactions exist for this head.");
    EXPECT_EQ(dialogs.snacks[0].kind, Interaction::SnackKind::Error);
    EXPECT_TRUE(storedHead("Donation"));

    const AccountHead choir = state.heads().records().at(state.filteredHeads().at(4));
    ASSERT_EQ(choir.headName, "Choir");
    dialogs.confirmAnswers << true;
    waitForTask(state.deleteAsync(choir));
    EXPECT_FALSE(storedHead("Choir"));
    EXPECT_EQ(dialogs.lastSnack(), "Account head deleted.");
    EXPECT_EQ(state.countText(), "5 heads total");

    dialogs.confirmAnswers << false; // "Cancel" deletes nothing and says nothing
    waitForTask(state.deleteAsync(donation));
    EXPECT_EQ(dialogs.snacks.size(), 2);
}

TEST_F(HeadsScreen, ADeleteTheDatabaseRefusesShowsTheRedMessage)
{
    addBooks();
    refuse("DELETE", "account_heads");
    dialogs.confirmAnswers << true;
    // The first record is Old Asset, which has no voucher, so the refusal can only come from the
    // database. The user sees the same text as for a head in use.
    waitForTask(state.deleteAsync(state.heads().records().first()));
    EXPECT_EQ(dialogs.lastSnack(), "Cannot delete — transactions exist for this head.");
    EXPECT_EQ(state.countText(), "6 heads total");
}

// The form shows each head's nature (its default until one is chosen), stores
// the one chosen with the head, and a nature of the other category gives way
// to the head's default.
TEST_F(HeadsScreen, TheNatureIsShownStoredWithTheHeadAndGoesWithIt)
{
    addHead("Opening Balance - Bank", "Income", 0, "");
    addBooks();
    auto storedNature = [&](const QString& name) {
        const AccountHead head = *storedHead(name);
        return onDb([&](AppDatabase& d) { return HeadNatures::text(HeadNatures::of(d, head)); });
    };
    // The row is looked up by name, since this extra head shifts the positions. No nature was
    // chosen for it, so Opening balance is its default.
    state.openForm(int(names().indexOf("Opening Balance - Bank")));
    EXPECT_EQ(state.form()->text("nature"), "Opening balance");
    EXPECT_EQ(state.natureChoices("Income"), (QStringList{"Revenue receipt", "Capital receipt", "Opening balance"}));
    EXPECT_EQ(state.natureChoices("Expense"), (QStringList{"Revenue payment", "Capital payment"}));

    state.openForm();
    fillForm("Building Grant", "", "0");
    state.form()->setValue("nature", "Capital receipt");
    waitForTask(state.saveAsync());
    EXPECT_EQ(storedNature("Building Grant"), "Capital receipt");

    state.openForm();
    fillForm("Roof", "", "0");
    state.form()->setValue("category", "Expense");
    // Capital receipt is not among the choices for Expense, so it is dropped on saving and the
    // head ends with Revenue payment.
    state.form()->setValue("nature", "Capital receipt"); // left from Income
    waitForTask(state.saveAsync());
    EXPECT_EQ(storedNature("Roof"), "Revenue payment");

    const AccountHead grant = *storedHead("Building Grant");
    dialogs.confirmAnswers << true;
    waitForTask(state.deleteAsync(grant));
    EXPECT_FALSE(storedHead("Building Grant"));
    // The id comes from the copy taken before the delete. Finding no entry for it shows that the
    // chosen nature was removed together with the head.
    EXPECT_FALSE(onDb([&](AppDatabase& d) { return HeadNatures::stored(d).contains(grant.id); }));
}
