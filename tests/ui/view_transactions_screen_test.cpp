/*
 * Checks the voucher list and its edit form by driving the screen state directly, with rows
 * written to the fixture's database and dialogs answered from queues the tests fill. Most tests
 * call addBooks(), which stores six vouchers and loads the state, then change a search, a form
 * field or a stored row and compare the voucher numbers in the model, in order. Saved values are
 * read back with stored(), so the list and the database are checked apart. A change made straight
 * in the database needs a loadAsync before the list shows it. Row numbers passed to openForm count
 * within the list as currently filtered.
 */
#include "case_printing.h"
#include "screen_fixture.h"
#include "settings/global_settings_notifier.h"
#include "ui/framework/queries.h"
#include "ui/vouchers/view_transactions_screen_state.h"

class VouchersScreen : public ScreenTest {
protected:
    // The state needs its services before the first load, so they are attached here and not in
    // each test.
    VouchersScreen() { state.attach(services); }
    // Books with one voucher for each special case: V1 has a known donor, V2 is an expense, V3
    // names a donor that has no row, V4 a head that has no row. V4 lies on the first day of the
    // period 2026-04-01 to 2027-03-31, while V5 and V6 miss it by one day on either side. The
    // order of the calls matters too: V2 is stored after V1 on the same date, which decides their
    // order in the list.
    void addBooks()
    {
        const QString donation = addHead("Donation", "Income");
        const QString power = addHead("Electricity", "Expense");
        const QString mary = addDonor(12, "Mary", OptText("Kurian"));
        addDonor(120, "Paul");
        addVoucher("V1", "2026-06-15", donation, 1234.5, OptText(mary), OptText("Feast"));
        addVoucher("V2", "2026-06-15", power, 800, {}, OptText("June bill"));
        addVoucher("V3", "2026-05-06", donation, 2.5, OptText("gone-donor"), OptText("Old gift"));
        addVoucher("V4", "2026-04-01", "gone-head", 10, {}, {});
        addVoucher("V5", "2027-04-01", donation, 99); // after the period
        addVoucher("V6", "2026-03-31", donation, 99); // before it
        // Waited for, so that a test starts with the rows already in the model.
        waitForTask(state.loadAsync());
    }
    QStringList numbers() { return column(state.vouchersModel(), "voucherNo"); }
    // Looks the voucher up by its number as stored now, so after a renaming the new number must be
    // given. The voucher must exist, because the result is dereferenced without a test.
    Transaction stored(const QString& voucherNo)
    {
        return *onDb([&](AppDatabase& d) { return d.transactions().selectOne(queries::where("voucher_no = ?", {voucherNo})); });
    }

    ViewTransactionsScreenState state;
};

TEST_F(VouchersScreen, ListsThePeriodNewestFirstAndTheLaterStoredFirstWithinADay)
{
    addBooks();
    EXPECT_EQ(numbers(), QStringList({"V2", "V1", "V3", "V4"}));
    EXPECT_EQ(state.countText(), "4 records");
    EXPECT_EQ(state.emptyText(), "");
    EXPECT_EQ(state.periodLine(), "Showing: 01/04/2026 — 31/03/2027");
}

TEST_F(VouchersScreen, CellsShowTypeWholeRupeesDonorAndPlaceholders)
{
    addBooks();
    // V4 has no head to take a type from and still counts as income.
    EXPECT_EQ(column(state.vouchersModel(), "income"), QStringList({"false", "true", "true", "true"}));
    // Whole rupees with halves going up: 1234.5 gives 1235, and 2.5 gives 3 where rounding to the
    // even number would give 2.
    EXPECT_EQ(column(state.vouchersModel(), "amount"), QStringList({"₹800", "₹1235", "₹3", "₹10"}));
    EXPECT_EQ(column(state.vouchersModel(), "headName"), QStringList({"Electricity", "Donation", "Donation", "Unknown"}));
    // A known donor's name and number are joined to the description, which is what lets the search
    // find them. The missing donor of V3 adds nothing to the text and shows only as "?" in the
    // donor column.
    EXPECT_EQ(column(state.vouchersModel(), "description"),
              QStringList({"June bill", "Feast Mary Kurian (12)", "Old gift", ""}));
    EXPECT_EQ(column(state.vouchersModel(), "donor"), QStringList({"", "12", "?", ""}));
    EXPECT_EQ(column(state.vouchersModel(), "donorKind"), QStringList({"none", "known", "missing", "none"}));
}

TEST_F(VouchersScreen, AmountsAreNotGroupedWhateverTheSettingsSay)
{
    const QString head = addHead("Donation", "Income");
    addVoucher("1", "2026-06-01", head, 1234567.49);
    GlobalSettingsNotifier& settings = ctx.context().settings();
    // Saved before the load, so the rows are made with these settings in force. The cell still has
    // the rupee sign and no separators, and .49 is rounded down.
    settings.save(settings.current().copyWith({}, {}, QStringLiteral("$"), QStringLiteral("western")));
    waitForTask(state.loadAsync());
    EXPECT_EQ(column(state.vouchersModel(), "amount"), QStringList{"₹1234567"});
}

// One search: both texts are applied together, and found lists the expected voucher numbers in
// list order. An empty text sets no limit.
struct VoucherSearch {
    QString text;
    QString date;
    QStringList found;
    QString count;
};
// GoogleTest finds this by argument-dependent lookup and prints the case with it; without it a
// failing case would be shown as raw bytes.
void PrintTo(const VoucherSearch& c, std::ostream* os)
{
    *os << "search " << CasePrinting::quoted(c.text) << ", date " << CasePrinting::quoted(c.date);
}

class VouchersSearch : public VouchersScreen, public ::testing::WithParamInterface<VoucherSearch> {};

// The searches are set after the load and nothing is waited for, so the model and the count must
// follow within the setter calls.
TEST_P(VouchersSearch, TextLooksAtDescriptionVoucherAndHeadAndDateAtTheStoredDate)
{
    addBooks();
    state.setSearchText(GetParam().text);
    state.setDateSearch(GetParam().date);
    EXPECT_EQ(numbers(), GetParam().found);
    EXPECT_EQ(state.countText(), GetParam().count);
}

// "06" is found anywhere in the stored date, so it matches 2026-06-15 and 2026-05-06 but not
// 2026-04-01. "(12)" and "kurian" reach V1 through the donor text in its description, "unknown"
// reaches V4 through the placeholder for its head, and "v" matches all four numbers whatever the
// case. A single blank counts as no text. In the last case each half matches a voucher, V1 for
// "feast" and V3 for May, but no voucher matches both.
INSTANTIATE_TEST_SUITE_P(
    Cases, VouchersSearch,
    ::testing::Values(VoucherSearch{"", "2026-06", {"V2", "V1"}, "2 records"},
                      VoucherSearch{"", "06", {"V2", "V1", "V3"}, "3 records"}, // June and the 6th of May
                      VoucherSearch{"(12)", "", {"V1"}, "1 record"},
                      VoucherSearch{"kurian", "", {"V1"}, "1 record"},
                      VoucherSearch{"ELECTRIC", "", {"V2"}, "1 record"},
                      VoucherSearch{"v", "", {"V2", "V1", "V3", "V4"}, "4 records"},
                      VoucherSearch{"unknown", "", {"V4"}, "1 record"},
                      VoucherSearch{" ", "2026-05", {"V3"}, "1 record"},
                      VoucherSearch{"feast", "2026-05", {}, "0 records"}));

// The search's texts are made after the rows show (or with them while a
// search is on): each search still looks at the rows of the last load.
TEST_F(VouchersScreen, EverySearchLooksAtTheRowsOfTheLastLoad)
{
    addBooks();
    state.setSearchText("feast");
    EXPECT_EQ(numbers(), QStringList({"V1"}));
    // Row 0 of the filtered list is V1; without the search it would be V2.
    state.openForm(0);
    state.form()->setValue("description", "Harvest");
    waitForTask(state.saveAsync()); // reloads with the search on
    // V1 now says "Harvest", so the reload under the old search "feast" leaves nothing.
    EXPECT_EQ(numbers(), QStringList());
    state.setSearchText("harvest");
    EXPECT_EQ(numbers(), QStringList({"V1"}));

    // Cleared first, so that the coming load runs with no search on, the other of the two ways the
    // texts get made.
    state.setSearchText("");
    // Written past the state, so the list can learn of it only from the load that follows.
    onDb([](AppDatabase& d) { d.rawStatement("UPDATE transactions SET description = 'Feast again' WHERE voucher_no = 'V2'"); });
    waitForTask(state.loadAsync());
    EXPECT_EQ(numbers(), QStringList({"V2", "V1", "V3", "V4"}));
    state.setSearchText("feast"); // at once, before or after the texts are made
    // V2 matches by its new description and V1 no longer does: texts kept from an earlier load
    // would give V1 here.
    EXPECT_EQ(numbers(), QStringList({"V2"}));
    state.setDateSearch("2026-05");
    EXPECT_EQ(numbers(), QStringList());
}

TEST_F(VouchersScreen, EmptyPeriodAndNoMatchSayDifferentThings)
{
    // Loads before any voucher is stored, so the list is empty because of the period and not
    // because of a search.
    waitForTask(state.loadAsync());
    EXPECT_EQ(state.emptyText(), "No transactions in this period.");
    EXPECT_EQ(state.countText(), "0 records");
    addBooks();
    state.setSearchText("nothing like it");
    EXPECT_EQ(state.emptyText(), "No records match your search.");
}

TEST_F(VouchersScreen, EditDialogStartsFromTheVoucherWithTheLockedLine)
{
    addBooks();
    state.openForm(1); // V1
    EXPECT_TRUE(state.form()->isOpen());
    // The form shows the exact amount with two decimals, where the list rounds the same voucher to
    // ₹1235.
    EXPECT_EQ(state.form()->text("lockedLine"), "Type: Income  |  Account Head: Donation  |  Amount: 1234.50");
    EXPECT_EQ(state.form()->text("date"), "2026-06-15");
    EXPECT_EQ(state.form()->text("description"), "Feast");
    EXPECT_EQ(state.form()->text("remarks"), "");
    EXPECT_EQ(state.form()->text("ledgerRef"), "");
    // The form is still open with V1; opening another row replaces its contents.
    state.openForm(3); // V4, head deleted
    EXPECT_EQ(state.form()->text("lockedLine"), "Type: Income  |  Account Head: Unknown  |  Amount: 10.00");
}

TEST_F(VouchersScreen, UpdateWritesOnlyTheEditableFieldsAndSaysSoInGreen)
{
    addBooks();
    // A copy from before the save, to compare the locked fields with afterwards.
    const Transaction before = stored("V1");
    state.openForm(1);
    // The number is trimmed before it is stored, otherwise stored("V1a") below would find no row.
    state.form()->setValue("voucherNo", " V1a ");
    // A text of blanks only is stored as null, not as an empty string.
    state.form()->setValue("description", "   ");
    state.form()->setValue("remarks", " paid in cash ");
    // A ledger reference is a whole number: "12a" cannot be read as one and is stored as null,
    // while "  -17 " further down is trimmed and stored as -17.
    state.form()->setValue("ledgerRef", " 12a ");
    waitForTask(state.saveAsync());
    const Transaction after = stored("V1a");
    EXPECT_EQ(after.description, std::nullopt);
    EXPECT_EQ(after.remarks, OptText("paid in cash"));
    EXPECT_EQ(after.preDigitizationRef, std::nullopt);
    EXPECT_EQ(after.headId, before.headId);
    EXPECT_EQ(after.amount, before.amount);
    EXPECT_EQ(after.memberId, before.memberId);
    EXPECT_FALSE(state.form()->isOpen());
    ASSERT_EQ(dialogs.snacks.size(), 1);
    EXPECT_EQ(dialogs.snacks[0].text, "Transaction updated.");
    EXPECT_EQ(dialogs.snacks[0].kind, Interaction::SnackKind::Success);
    // The renamed voucher keeps its place, since neither its date nor its order of storing has
    // changed.
    EXPECT_EQ(numbers(), QStringList({"V2", "V1a", "V3", "V4"}));

    state.openForm(0);
    state.form()->setValue("ledgerRef", "  -17 ");
    waitForTask(state.saveAsync());
    EXPECT_EQ(stored("V2").preDigitizationRef, OptInt(-17));
    EXPECT_EQ(column(state.vouchersModel(), "ledgerRef").first(), "-17");
}

TEST_F(VouchersScreen, ABlankVoucherNumberOrDateDoesNothing)
{
    addBooks();
    // The form stays open after the refused save, and openForm(1) fills it afresh. The second
    // round therefore has the number V1 again, and only the date is blank.
    for (const auto& [field, value] : {std::pair{"voucherNo", "  "}, std::pair{"date", ""}}) {
        state.openForm(1);
        state.form()->setValue(field, value);
        state.form()->setValue("remarks", "changed");
        waitForTask(state.saveAsync());
        EXPECT_TRUE(state.form()->isOpen());
        // The valid change to the remarks is held back as well: the save is refused as a whole.
        EXPECT_EQ(stored("V1").remarks, std::nullopt);
    }
    EXPECT_TRUE(dialogs.snacks.isEmpty());
}

TEST_F(VouchersScreen, AVoucherMovedOutOfThePeriodLeavesTheList)
{
    addBooks();
    state.openForm(1);
    // The answer is queued before the picker is opened, because the fake dialog takes it from the
    // queue when asked.
    dialogs.dateAnswers << QDate(2027, 5, 1);
    waitForTask(state.pickFormDateAsync());
    EXPECT_EQ(dialogs.datePickerInitials, QList<QDate>{QDate(2026, 6, 15)});
    // Picking changes the form's field only; the row and the list follow with the save.
    EXPECT_EQ(state.form()->text("date"), "2027-05-01");
    waitForTask(state.saveAsync());
    EXPECT_EQ(stored("V1").transactionDate, "2027-05-01");
    // 2027-05-01 is after the period's end, so the reload drops V1.
    EXPECT_EQ(numbers(), QStringList({"V2", "V3", "V4"}));
}

TEST_F(VouchersScreen, DatePickerStartsTodayForAnUnreadableDateAndCancelKeepsTheField)
{
    addBooks();
    state.openForm(1);
    state.form()->setValue("date", "15/06/2026");
    // No answer is queued, which the fake picker treats as a dismissal.
    waitForTask(state.pickFormDateAsync()); // dismissed
    EXPECT_EQ(dialogs.datePickerInitials, QList<QDate>{QDate(2026, 6, 15)}); // the fixed today
    EXPECT_EQ(state.form()->text("date"), "15/06/2026");
}

TEST_F(VouchersScreen, AFailingUpdateKeepsTheDialogOpenAndTheListAndSaysSo)
{
    addBooks();
    // From here the database refuses updates of transactions, so the save fails in the database
    // and not in the form's own checks.
    refuse("UPDATE", "transactions");
    state.openForm(1);
    state.form()->setValue("voucherNo", "changed");
    // The form without a task to wait for: the failure arrives later as a snack, hence the wait on
    // the next line.
    state.save();
    ASSERT_TRUE(waitUntil([&] { return !dialogs.snacks.isEmpty(); })); // the guarded failure
    EXPECT_TRUE(state.form()->isOpen());
    EXPECT_EQ(numbers(), QStringList({"V2", "V1", "V3", "V4"}));
    ASSERT_EQ(dialogs.snacks.size(), 1); // the failure is reported, nothing else changes
    EXPECT_EQ(dialogs.snacks.first().kind, Interaction::SnackKind::Error);
}

TEST_F(VouchersScreen, DeleteAsksWithNumberAndStoredDate)
{
    addBooks();
    // Two answers for two questions: deleteItem takes the no, deleteAsync the yes.
    dialogs.confirmAnswers << false << true;
    // Returns before the question has been asked, so the test waits for it to be recorded.
    state.deleteItem(1);
    ASSERT_TRUE(waitUntil([&] { return !dialogs.confirms.isEmpty(); }));
    EXPECT_EQ(dialogs.confirms.last().title, "Delete Transaction");
    EXPECT_EQ(dialogs.confirms.last().message, "Delete voucher \"V1\" dated 2026-06-15?\n\nThis cannot be undone.");
    EXPECT_EQ(numbers().size(), 4);
    // Takes the voucher itself and not a row number, and can be waited for.
    waitForTask(state.deleteAsync(stored("V1")));
    EXPECT_EQ(numbers(), QStringList({"V2", "V3", "V4"}));
    EXPECT_EQ(dialogs.lastSnack(), "Transaction deleted.");
}

TEST_F(VouchersScreen, PeriodLineFollowsTheSettings)
{
    int changes = 0;
    QObject::connect(&state, &ViewTransactionsScreenState::periodLineChanged, [&] { ++changes; });
    GlobalSettingsNotifier& settings = ctx.context().settings();
    // Both ends change in one call and give one signal. No load is needed, as the line is made
    // from the settings and not from the rows.
    settings.updatePeriod(QDateTime(QDate(2026, 1, 1), QTime()), QDateTime(QDate(2026, 12, 31), QTime()));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(state.periodLine(), "Showing: 01/01/2026 — 31/12/2026");
}

// A plain date is the beginning of the same date with a time, so as text it is the smaller and C
// comes last of its day. B and E are equal, and the later stored E goes first.
TEST_F(VouchersScreen, DatesAreOrderedAsTextEvenWhenTheyCarryATime)
{
    const QString head = addHead("Donation", "Income");
    addVoucher("A", "2026-06-15T10:45", head, 1);
    addVoucher("B", "2026-06-15T10:30", head, 1);
    addVoucher("C", "2026-06-15", head, 1);
    addVoucher("D", "2026-06-16", head, 1);
    addVoucher("E", "2026-06-15T10:30", head, 1);
    waitForTask(state.loadAsync());
    EXPECT_EQ(numbers(), QStringList({"D", "A", "E", "B", "C"}));
}

TEST_F(VouchersScreen, EditDialogTakesTypedAndSteppedDates)
{
    addBooks();
    state.openForm(1); // V1, 2026-06-15
    // The key handler gets the text of the field and a number of days, and returns whether it used
    // the key. False leaves the key to the field as an ordinary character.
    EXPECT_TRUE(state.stepFormDateKey("2026-06-15", 1));
    EXPECT_EQ(state.form()->text("date"), "2026-06-16");
    EXPECT_FALSE(state.stepFormDateKey("2026", -1)); // the "-" of a date being typed
    // Day first: 3/7/2026 is the 3rd of July. With 13 as the month below, the text is refused and
    // the field keeps its last good date.
    EXPECT_TRUE(state.commitFormDate("3/7/2026"));
    EXPECT_EQ(state.form()->text("date"), "2026-07-03");
    EXPECT_FALSE(state.commitFormDate("3/13/2026"));
    EXPECT_EQ(state.form()->text("date"), "2026-07-03");
    EXPECT_EQ(dialogs.lastSnack(), "3/13/2026 is not a date.");

    // A date typed and saved without leaving the field is stored as yyyy-MM-dd; one that cannot be read is not saved.
    state.form()->setValue("date", "01/08/2026");
    waitForTask(state.saveAsync());
    EXPECT_EQ(stored("V1").transactionDate, "2026-08-01");
    state.openForm(0); // V2
    state.form()->setValue("date", "1st of August");
    waitForTask(state.saveAsync());
    EXPECT_TRUE(state.form()->isOpen());
    EXPECT_EQ(stored("V2").transactionDate, "2026-06-15");
}

TEST_F(VouchersScreen, EscapeClosesAnUntouchedDialogAndAsksBeforeDroppingChanges)
{
    addBooks();
    state.openForm(1);
    state.form()->setValue("remarks", "  "); // blanks are not a change
    state.dismissForm();
    EXPECT_TRUE(dialogs.confirms.isEmpty());
    EXPECT_FALSE(state.form()->isOpen());

    state.openForm(1);
    state.form()->setValue("description", "Feast day");
    // No answer is queued, and the fake dialog then answers no, which keeps the form and its text.
    state.dismissForm(); // answered no
    ASSERT_TRUE(waitUntil([&] { return dialogs.confirms.size() == 1; }));
    EXPECT_EQ(dialogs.confirms[0].title, "Discard this entry?");
    EXPECT_TRUE(state.form()->isOpen());
    dialogs.confirmAnswers.enqueue(true);
    state.dismissForm();
    ASSERT_TRUE(waitUntil([&] { return !state.form()->isOpen(); }));
    // Dropping the form writes nothing: the stored description is the old one.
    EXPECT_EQ(stored("V1").description, OptText("Feast"));
}
