/*
 * Drives the entry form of the home screen through whole saves and reads back what the database,
 * the form, the list and the recorded messages then hold. The tests rely on the order inside a
 * save: the field checks, the donor lookup, the insert, the refresh of the list, and last the
 * message of success. Calls through probe() have finished when they return, so their results can
 * be read on the next line. Answers to dialogs must be queued in interaction before the call that
 * asks, and messages collect there in the order they were shown.
 */
#include "case_printing.h"
#include "home_fixture.h"

#include <cmath>
#include <QRegularExpression>
#include <QSignalSpy>

// One filling of the form, with the message of the first check that it fails.
struct SaveCheck {
    bool headChosen;
    QString amount;
    QString voucherNo;
    QString message;
};
void PrintTo(const SaveCheck& c, std::ostream* os)
{
    *os << (c.headChosen ? "head" : "no head") << ", amount " << CasePrinting::quoted(c.amount) << ", voucher "
        << CasePrinting::quoted(c.voucherNo);
}

class SaveChecks : public HomeTest, public ::testing::WithParamInterface<SaveCheck> {};

TEST_P(SaveChecks, StopWithTheFirstFailingCheckAndWriteNothing)
{
    const QString head = addHead("Donation", "Income");
    // The head was written to the database directly, so the screen is reloaded before the form is
    // asked to select it.
    probe().reload();
    if (GetParam().headChosen)
        state->entry()->setSelectedHeadId(head);
    state->entry()->setAmount(GetParam().amount);
    state->entry()->setVoucherNo(GetParam().voucherNo);
    state->entry()->setDonorCode("abc"); // the lookup comes after the three checks

    probe().save();

    // Exactly one message proves that the save stopped at a field check: had it gone on to the
    // lookup, the code abc would have added a message of its own.
    ASSERT_EQ(interaction.snacks.size(), 1);
    EXPECT_EQ(interaction.snacks[0].text, GetParam().message);
    EXPECT_EQ(interaction.snacks[0].kind, Interaction::SnackKind::Default);
    EXPECT_TRUE(vouchers().isEmpty());
    // A refused save leaves the text as typed, so that it can be corrected.
    EXPECT_EQ(state->entry()->amount(), GetParam().amount);
}

// The rows follow the order of the checks. The first fails all three and gets the message about
// the head; "12a" with no voucher number gets the one about the amount. Spaces alone count as
// empty, both for the amount and for the number. 1e999 is written like a number but is larger than
// a double can hold (about 1.8e308), so it is refused as invalid instead of being stored as
// infinity.
INSTANTIATE_TEST_SUITE_P(
    InOrder, SaveChecks,
    ::testing::Values(SaveCheck{false, "", "", "Please select an Account Head."},
                      SaveCheck{false, "10", "V1", "Please select an Account Head."},
                      SaveCheck{true, "  ", "V1", "Please enter an amount."},
                      SaveCheck{true, "", "", "Please enter an amount."},
                      SaveCheck{true, "12a", "", "Enter a valid amount."},
                      SaveCheck{true, "1e999", "V1", "Enter a valid amount."},
                      SaveCheck{true, "10", " \t", "Please enter a Voucher / Receipt No."}));

// Saves once with spaces around the typed texts, then looks at the three results in turn: the
// stored row, the emptied form, and the list with its message.
TEST_F(HomeTest, SavedVoucherHoldsTheTrimmedFieldsAndTheFormKeepsOnlyTheDate)
{
    const QString head = addHead("Donation", "Income");
    const QString donor = addDonor(1003, "Joseph", QString("Thomas"));
    probe().reload();
    state->entry()->setSelectedHeadId(head);
    state->entry()->setAmount(" 1500.50 ");
    state->entry()->setVoucherNo(" R-7 ");
    state->entry()->setDescription("  Monthly dues ");
    state->entry()->setDonorCode(" 1003 ");
    state->entry()->setManualRef(" 42 ");

    probe().save();

    const QList<Transaction> rows = vouchers();
    ASSERT_EQ(rows.size(), 1);
    const Transaction& tx = rows[0];
    // The pattern of a random (version 4) UUID in lower case without braces: the third group
    // starts with 4 and the fourth with 8, 9, a or b. A text in braces, as QUuid writes by
    // default, would not match.
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$")
                    .match(tx.id)
                    .hasMatch())
        << tx.id.toStdString();
    EXPECT_EQ(tx.headId, head);
    EXPECT_DOUBLE_EQ(tx.amount, 1500.5);
    // The fixture's clock stands at this day, so the expected date can be a fixed text.
    EXPECT_EQ(tx.transactionDate, "2026-06-15"); // today as the form got it
    EXPECT_EQ(tx.voucherNo, "R-7");
    EXPECT_EQ(tx.memberId, OptText(donor)); // resolved at save without "Search"
    EXPECT_EQ(tx.description, OptText("Monthly dues"));
    EXPECT_EQ(tx.remarks, OptText(QString(""))); // an empty field stores an empty text
    EXPECT_EQ(tx.preDigitizationRef, OptInt(42));

    EXPECT_EQ(state->entry()->date(), "2026-06-15");
    // The date is left out of this list on purpose: it stays in the form, as checked just above,
    // ready for the next voucher of the same day.
    for (const QString& field : {state->entry()->voucherNo(), state->entry()->description(), state->entry()->amount(), state->entry()->donorCode(),
                                 state->entry()->remarks(), state->entry()->manualRef()})
        EXPECT_TRUE(field.isEmpty());
    EXPECT_EQ(state->entry()->selectedHeadIndex(), -1);
    EXPECT_FALSE(state->entry()->hasFoundDonor());

    ASSERT_EQ(state->rows()->count(), 1); // reloaded before the message
    // The list joins the description, the donor's two names and the code in brackets. That the
    // names are there shows that the refresh read the donor along with the voucher.
    EXPECT_EQ(state->rows()->rows().computedDescription(0), "Monthly dues Joseph Thomas (1003)");
    EXPECT_EQ(interaction.lastSnack(), "Transaction saved successfully.");
    EXPECT_EQ(interaction.snacks.last().kind, Interaction::SnackKind::Success);
}

// An amount and a manual reference as typed, each with the value to be stored. An empty storedRef
// means that the column stays null.
struct AmountCase {
    QString typed;
    double stored;
    QString manualRef;
    OptInt storedRef;
};
void PrintTo(const AmountCase& c, std::ostream* os)
{
    *os << "amount " << CasePrinting::quoted(c.typed) << ", manual ref " << CasePrinting::quoted(c.manualRef);
}

class AmountParsing : public HomeTest, public ::testing::WithParamInterface<AmountCase> {};

TEST_P(AmountParsing, AmountsAsWrittenHereAreStoredAsTheirValue)
{
    fillValidForm(addHead("Donation", "Income"));
    state->entry()->setAmount(GetParam().typed);
    state->entry()->setManualRef(GetParam().manualRef);
    probe().save();
    const QList<Transaction> rows = vouchers();
    ASSERT_EQ(rows.size(), 1);
    // Compared within a few units of the last binary place, so a parser may round the final bit
    // differently from the literal.
    EXPECT_DOUBLE_EQ(rows[0].amount, GetParam().stored);
    EXPECT_EQ(rows[0].preDigitizationRef, GetParam().storedRef);
}

// Commas are dropped wherever they stand, so the Indian grouping 12,34,567.50 gives 1234567.5, and
// a leading rupee sign with a space is accepted. Negative amounts are stored as they are. A manual
// reference that is no whole number, such as 7x, is stored as null and does not stop the save,
// while 0012 is read as decimal 12.
INSTANTIATE_TEST_SUITE_P(Values, AmountParsing,
                         ::testing::Values(AmountCase{"1,500", 1500, "", std::nullopt},
                                           AmountCase{"-5", -5, "7x", std::nullopt},
                                           AmountCase{"₹ 12,34,567.50", 1234567.5, "-3", OptInt(-3)},
                                           AmountCase{"0.25", 0.25, "0012", OptInt(12)}));

// A donor code that leads to no donor, with the two messages it causes: one from the lookup and
// one from the finished save.
struct LookupCase {
    QString code;
    QString message;
    QString savedMessage;
};
void PrintTo(const LookupCase& c, std::ostream* os) { *os << "code " << CasePrinting::quoted(c.code); }

class DonorLookupAtSave : public HomeTest, public ::testing::WithParamInterface<LookupCase> {};

// A bad donor code is no reason to refuse the voucher, unlike the checks of head, amount and
// number. The save goes on with no donor, and its closing message names the code, so the user can
// see what was left out.
TEST_P(DonorLookupAtSave, ShowsItsMessageAndTheVoucherIsStillSavedWithoutDonor)
{
    addDonor(1003, "Joseph");
    fillValidForm(addHead("Donation", "Income"));
    state->entry()->setDonorCode(GetParam().code);

    probe().save();

    // The order counts: the lookup speaks first, then the save.
    ASSERT_EQ(interaction.snacks.size(), 2);
    EXPECT_EQ(interaction.snacks[0].text, GetParam().message);
    EXPECT_EQ(interaction.snacks[1].text, GetParam().savedMessage);
    const QList<Transaction> rows = vouchers();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_FALSE(rows[0].memberId.has_value());
}

// 10.5 is a number but not a whole one, so it gets the same answer as abc. 999 can be read as a
// code, but only 1003 exists.
INSTANTIATE_TEST_SUITE_P(Cases, DonorLookupAtSave,
                         ::testing::Values(LookupCase{"abc", "Donor code must be a number.",
                                                      "Transaction saved without a donor: donor code abc is not a number."},
                                           LookupCase{"10.5", "Donor code must be a number.",
                                                      "Transaction saved without a donor: donor code 10.5 is not a number."},
                                           LookupCase{"999", "Donor code not found.",
                                                      "Transaction saved without a donor: donor code 999 not found."}));

// Looks up four codes in a row on one form, so each step starts from the donor that the step
// before left: found, kept after x1, cleared after 77, and a blank code at the end.
TEST_F(HomeTest, LookupLeavesAFoundDonorOnBadInputAndClearsItWhenNotFound)
{
    const QString joseph = addDonor(1003, "Joseph");
    state->entry()->setDonorCode("1003");
    ASSERT_EQ(probe().lookup()->id, joseph);
    EXPECT_EQ(state->entry()->foundDonorText(), "Joseph");

    state->entry()->setDonorCode("x1");
    EXPECT_FALSE(probe().lookup().has_value());
    EXPECT_TRUE(state->entry()->hasFoundDonor()); // a code that is no number leaves it as it was

    state->entry()->setDonorCode("77");
    EXPECT_FALSE(probe().lookup().has_value());
    EXPECT_FALSE(state->entry()->hasFoundDonor());

    state->entry()->setDonorCode("   ");
    // Emptied here so that the check below sees only what the blank code causes.
    interaction.snacks.clear();
    EXPECT_FALSE(probe().lookup().has_value());
    EXPECT_TRUE(interaction.snacks.isEmpty()); // silently
}

// The found donor, not the text of the code, decides what is stored. 2000 is the code of a real
// donor, Mary, so a second lookup at the save would show up as her id in the voucher.
TEST_F(HomeTest, FoundDonorIsKeptWhenTheCodeIsEditedAfterwards)
{
    const QString joseph = addDonor(1003, "Joseph");
    addDonor(2000, "Mary");
    probe().openDonorSearch();
    state->entry()->donorSearch()->setSearchText("jos");
    // The index counts the matches of the search, not the donors; "jos" leaves Joseph at place 0.
    state->entry()->chooseSearchedDonor(0);
    EXPECT_EQ(state->entry()->donorCode(), "1003");
    fillValidForm(addHead("Donation", "Income"));
    state->entry()->setDonorCode("2000"); // no new lookup once a donor was found

    probe().save();
    EXPECT_EQ(vouchers().at(0).memberId, OptText(joseph));
}

// Answers the question about the date twice, first with no and then with yes. After the no,
// nothing is stored, the form is whole and the screen is told to go back to the date. The second
// save uses the same untouched form, which shows that a refusal leaves it ready to save.
TEST_F(HomeTest, DateOutsideThePeriodAsksAndChangeDateKeepsEverythingAndGoesBackToTheDate)
{
    fillValidForm(addHead("Donation", "Income"));
    // The first day after the period, which ends on 2027-03-31.
    state->entry()->setDate("2027-04-01");
    state->entry()->setDescription("Late entry");
    interaction.confirmAnswers.enqueue(false);
    QSignalSpy backToTheDate(state->entry(), &EntryFormState::dateToBeChanged);

    probe().save();

    ASSERT_EQ(interaction.confirms.size(), 1);
    EXPECT_EQ(backToTheDate.count(), 1);
    const Interaction::Confirm& asked = interaction.confirms[0];
    EXPECT_EQ(asked.title, "Date Outside Accounting Period");
    // The date as the field shows it, in the settings' pattern.
    EXPECT_EQ(asked.message, "The transaction date 01/04/2027 is outside the current accounting period\n"
                             "(01/04/2026 — 31/03/2027).\n\nDo you want to save it anyway?");
    EXPECT_EQ(asked.cancelText, "Change Date");
    EXPECT_EQ(asked.confirmText, "Save Anyway");
    EXPECT_EQ(asked.confirmColor, Interaction::ButtonColor::Orange);
    EXPECT_TRUE(vouchers().isEmpty());
    EXPECT_EQ(state->entry()->date(), "2027-04-01");
    EXPECT_EQ(state->entry()->description(), "Late entry");
    EXPECT_EQ(state->entry()->amount(), "250");
    EXPECT_EQ(state->entry()->voucherNo(), "R-1");
    EXPECT_GE(state->entry()->selectedHeadIndex(), 0);
    EXPECT_TRUE(interaction.snacks.isEmpty());
    // A save that was called off must also end the busy state, or the next one would be turned
    // away.
    EXPECT_FALSE(state->entry()->busy());

    interaction.confirmAnswers.enqueue(true);
    probe().save();
    ASSERT_EQ(vouchers().size(), 1);
    EXPECT_EQ(vouchers()[0].transactionDate, "2027-04-01");
    EXPECT_EQ(state->rows()->count(), 0); // saved, but outside the listed period
}

// Both end dates belong to the period. The form is filled again for each date because a save
// empties it. No answer is queued, since no question is expected.
TEST_F(HomeTest, DatesOnBothEndsOfThePeriodNeedNoConfirmation)
{
    const QString head = addHead("Donation", "Income");
    for (const QString& date : {QStringLiteral("2026-04-01"), QStringLiteral("2027-03-31")}) {
        fillValidForm(head);
        state->entry()->setDate(date);
        probe().save();
    }
    EXPECT_TRUE(interaction.confirms.isEmpty());
    EXPECT_EQ(vouchers().size(), 2);
}

// Calls save() on the form itself, which returns while the work is still running; probe() would
// wait for the end and leave no time for a second call. The busy flag is set before the first call
// returns, and that is what makes the second one do nothing.
TEST_F(HomeTest, ASecondSaveWhileOneRunsRecordsOneVoucher)
{
    fillValidForm(addHead("Donation", "Income"));
    QSignalSpy savedSpy(state.get(), &HomeScreenState::reloaded);
    state->entry()->save();
    EXPECT_TRUE(state->entry()->busy());
    state->entry()->save();
    ASSERT_TRUE(savedSpy.wait(5000));
    // Delivers what is still queued, so that a second save, had one been started, gets a chance to
    // show.
    QCoreApplication::processEvents();
    EXPECT_EQ(vouchers().size(), 1);
    EXPECT_FALSE(state->entry()->busy());
}

// The dialog opens at today, 2026-06-15, although the field holds 2026-01-01. The second call
// finds no queued answer, which stands for a dismissed dialog, and the field keeps its text.
TEST_F(HomeTest, PickedDateIsWrittenAsIsoAndTheDialogStartsAtToday)
{
    state->entry()->setDate("2026-01-01");
    interaction.dateAnswers.enqueue(QDate(2026, 7, 3));
    probe().selectDate();
    EXPECT_EQ(interaction.datePickerInitials.value(0), QDate(2026, 6, 15));
    EXPECT_EQ(state->entry()->date(), "2026-07-03");

    probe().selectDate(); // dismissed
    EXPECT_EQ(state->entry()->date(), "2026-07-03");
}

TEST_F(HomeTest, ResetClearsAllButTheDate)
{
    addDonor(5, "Anna");
    fillValidForm(addHead("Donation", "Income"));
    state->entry()->setDonorCode("5");
    // Run so that the form holds a found donor, not just a code; the reset has to drop both.
    probe().lookup();
    state->entry()->setRemarks("r");
    state->entry()->resetForm();
    EXPECT_EQ(state->entry()->date(), "2026-06-15");
    EXPECT_TRUE(state->entry()->amount().isEmpty());
    EXPECT_TRUE(state->entry()->voucherNo().isEmpty());
    EXPECT_TRUE(state->entry()->donorCode().isEmpty());
    EXPECT_TRUE(state->entry()->remarks().isEmpty());
    EXPECT_FALSE(state->entry()->hasFoundDonor());
    EXPECT_EQ(state->entry()->selectedHeadIndex(), -1);
}

TEST_F(HomeTest, AddedHeadTakesTheSchemaDefaultsAndIsNotPreselected)
{
    EXPECT_FALSE(state->addHead("   ", "Income")); // blank: the dialog stays open
    // Created after the blank name was refused, so it counts the one real head.
    QSignalSpy added(state.get(), &HomeScreenState::headAdded);
    probe().addHead("Hall Rent", "Expense");

    EXPECT_EQ(added.count(), 1);
    const QList<AccountHead> heads = onDb([](AppDatabase& d) { return d.accountHeads().select(); });
    ASSERT_EQ(heads.size(), 1);
    EXPECT_EQ(heads[0].headName, "Hall Rent");
    EXPECT_EQ(heads[0].category, "Expense");
    EXPECT_EQ(heads[0].sequence, 0);
    EXPECT_EQ(heads[0].parentHead, "");
    EXPECT_EQ(heads[0].headType, "General");
    // The new name is offered without a reload by the test, but the choice stays with the user.
    EXPECT_EQ(state->entry()->headNames(), QStringList{"Hall Rent"});
    EXPECT_EQ(state->entry()->selectedHeadIndex(), -1);
}

// Without its table the insert throws, and the exception comes out of the save. The form must keep
// the entry for another try, and the busy state must end on this path too.
TEST_F(HomeTest, FailingInsertKeepsTheFormAndShowsNoSuccess)
{
    fillValidForm(addHead("Donation", "Income"));
    onDb([](AppDatabase& d) { d.rawStatement("DROP TABLE transactions"); });
    EXPECT_THROW(probe().save(), std::exception);
    EXPECT_EQ(state->entry()->voucherNo(), "R-1");
    EXPECT_EQ(state->entry()->amount(), "250");
    EXPECT_TRUE(interaction.snacks.isEmpty());
    EXPECT_FALSE(state->entry()->busy());
}

TEST_F(HomeTest, ASaveWhoseRefreshFailsSaysItSavedAndTheNextReloadCountsTheNumbersAgain)
{
    const QString head = addHead("Dues", "Income");
    addVoucher(head, 10, "2026-05-01", "41");
    addDonor(5, "Anna");
    fillValidForm(head);
    state->entry()->setVoucherNo("42");
    state->entry()->setDonorCode("5");
    // Done while the donors can still be read. The save then uses the donor already found and has
    // no need of the table that is renamed below.
    ASSERT_TRUE(probe().lookup());
    // The insert commits; what shows it in the list after cannot read its donor.
    onDb([](AppDatabase& d) { d.rawStatement("ALTER TABLE donors RENAME TO donors_away"); });
    probe().save();
    ASSERT_EQ(interaction.snacks.size(), 1);
    EXPECT_TRUE(interaction.snacks[0].text.startsWith("Saved. The list could not be refreshed: "))
        << interaction.snacks[0].text.toStdString();
    // Shown as an error although the voucher is stored, which is why the text starts with "Saved."
    EXPECT_EQ(interaction.snacks[0].kind, Interaction::SnackKind::Error);
    EXPECT_EQ(vouchers().size(), 2);
    // The form is emptied even so: with no amount, a second press stops at the field checks
    // instead of recording the voucher twice.
    EXPECT_EQ(state->entry()->amount(), "");
    // One above the 42 just stored, so the save counts its own number although the refresh failed.
    EXPECT_EQ(state->entry()->voucherNo(), "43");

    // Another screen records number 60 meanwhile; the next reload is not taken for the save's own.
    onDb([](AppDatabase& d) { d.rawStatement("ALTER TABLE donors_away RENAME TO donors"); });
    addVoucher(head, 10, "2026-05-02", "60");
    probe().reload();
    // The number is proposed when a head is chosen, so the head is dropped and chosen again. With
    // 60 stored the proposal is 61; a count left over from the save would give 43 again.
    state->entry()->setSelectedHeadId(std::nullopt);
    state->entry()->setSelectedHeadId(head);
    EXPECT_EQ(state->entry()->voucherNo(), "61");
}
