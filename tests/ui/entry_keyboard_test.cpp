// The entry form's keyboard helpers: the offered voucher number, the head
// type-ahead, typed and stepped dates, repeat and discard.
#include "books/typed_date.h"
#include "case_printing.h"
#include "home_fixture.h"
#include "settings/global_settings_notifier.h"

#include <QSignalSpy>

// Adds to the home fixture a shortcut for a whole save. Tests that write heads or vouchers past
// the form call probe().reload() before they rely on them in the form.
class EntryKeyboardTest : public HomeTest {
protected:
    // Saves one voucher through the form as a user would.
    void saveThroughForm(const QString& headId, const QString& voucherNo, const QString& date = "2026-06-15")
    {
        EntryFormState& e = *state->entry();
        e.setDate(date);
        // Chosen before the number is set: choosing a head can replace an offered number, while
        // one set afterwards counts as typed and stays.
        e.setSelectedHeadId(headId);
        e.setVoucherNo(voucherNo);
        e.setAmount(QStringLiteral("100"));
        // Queued ahead because the question comes up while probe().save() runs.
        interaction.confirmAnswers.enqueue(true); // a date outside the period is saved anyway
        probe().save();
        // A date inside the period asks nothing and leaves the answer in the queue, where it would
        // say yes to the next question, such as the one about discarding an entry.
        interaction.confirmAnswers.clear();
    }
    EntryFormState& entry() { return *state->entry(); }
};

TEST_F(EntryKeyboardTest, TheNextNumberIsTheHeadsHighestWholeNumberInThePeriodPlusOne)
{
    const QString dues = addHead("Dues", "Income"), rent = addHead("Rent", "Expense"),
                  gifts = addHead("Gifts", "Income");
    // 41 and 9 show that numbers are compared by value: as text, "9" would be the highest.
    addVoucher(dues, 10, "2026-05-01", "41");
    addVoucher(dues, 10, "2026-05-02", "9");
    addVoucher(dues, 10, "2025-05-02", "900"); // before the period
    addVoucher(rent, 10, "2026-05-03", "R-7"); // not a whole number: nothing is offered for rent
    addVoucher(rent, 10, "2026-05-04", "12");
    probe().reload();

    QSignalSpy ready(&entry(), &EntryFormState::readyForNext);
    saveThroughForm(dues, "42");
    EXPECT_EQ(ready.count(), 1);
    // 42 has just been saved above the stored 41, so 43 is offered; counting the 900 from before
    // the period would have given 901.
    EXPECT_EQ(entry().voucherNo(), "43");
    EXPECT_EQ(entry().date(), "2026-06-15"); // the date stays
    // The save clears the head, yet the number on offer still belongs to the head just used.
    EXPECT_EQ(entry().selectedHeadIndex(), -1);

    saveThroughForm(rent, "13");
    // One number that is not whole is enough to stop the offer, although 12 and the 13 just saved
    // are whole.
    EXPECT_EQ(entry().voucherNo(), "");

    // The first voucher of a head offers nothing; one dated outside the period does not count.
    saveThroughForm(gifts, "5000", "2027-05-01");
    EXPECT_EQ(entry().voucherNo(), "");
    // The blanks do not keep 7 from counting as a number, and 5000 lies outside the period, so the
    // offer is 7 + 1 = 8.
    saveThroughForm(gifts, " 7 ");
    EXPECT_EQ(entry().voucherNo(), "8");
    // Five vouchers written directly and four saved through the form, the one outside the period
    // included.
    EXPECT_EQ(vouchers().size(), 9);
}

TEST_F(EntryKeyboardTest, TheOfferedNumberFollowsTheChosenHeadUntilOneIsTyped)
{
    const QString dues = addHead("Dues", "Income"), rent = addHead("Rent", "Expense");
    addVoucher(rent, 10, "2026-05-04", "300");
    probe().reload();
    saveThroughForm(dues, "17");
    ASSERT_EQ(entry().voucherNo(), "18");
    // The 18 was offered, not typed, so the other head's number replaces it: 300 + 1 = 301.
    entry().setSelectedHeadId(rent);
    EXPECT_EQ(entry().voucherNo(), "301");
    // Setting the number counts as typing, so 55 outlives the change of head, where an offered
    // number would have given way.
    entry().setVoucherNo("55");
    entry().setSelectedHeadId(dues);
    EXPECT_EQ(entry().voucherNo(), "55");
}

TEST_F(EntryKeyboardTest, VouchersWrittenElsewhereCountAfterTheNextReload)
{
    const QString dues = addHead("Dues", "Income");
    probe().reload();
    saveThroughForm(dues, "1");
    ASSERT_EQ(entry().voucherNo(), "2");
    addVoucher(dues, 10, "2026-06-01", "70"); // another screen, an import
    probe().reload();
    entry().resetForm();
    // Saving 3 leads to 71 and not to 4, because the reload has picked up the 70 written past the
    // form.
    saveThroughForm(dues, "3");
    EXPECT_EQ(entry().voucherNo(), "71");
}

// One case: the text typed and the names expected, in the order the list shows them.
struct HeadQuery {
    QString typed;
    QStringList found;
};
// GoogleTest finds this by the parameter's type and uses it to name the case in its output;
// without it the struct would be printed as raw bytes.
void PrintTo(const HeadQuery& c, std::ostream* os) { *os << CasePrinting::quoted(c.typed); }

// The fixture supplies the form and the database, the interface supplies GetParam().
class HeadTypeAhead : public EntryKeyboardTest, public ::testing::WithParamInterface<HeadQuery> {};

TEST_P(HeadTypeAhead, TypingFiltersTheHeadsByAnyPartOfTheName)
{
    for (const char* name : {"Donation", "Electricity", "Building Fund Donation", "സംഭാവന", "Church Rent"})
        addHead(QString::fromUtf8(name), "Income");
    probe().reload();
    entry().setHeadText(GetParam().typed);
    QStringList found;
    HeadMatchesModel& matches = *entry().headMatches();
    for (int row = 0; row < matches.count(); ++row)
        found << matches.data(matches.index(row), HeadMatchesModel::NameRole).toString();
    EXPECT_EQ(found, GetParam().found);
    // The first match is highlighted at once so that Enter can take it; -1 stands for an empty
    // list.
    EXPECT_EQ(matches.highlighted(), found.isEmpty() ? -1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Queries, HeadTypeAhead,
    ::testing::Values(HeadQuery{"don", {"Donation", "Building Fund Donation"}}, // names that begin with it first
                      HeadQuery{"DONATION ", {"Donation", "Building Fund Donation"}},
                      HeadQuery{"rent", {"Church Rent"}},
                      HeadQuery{"ity", {"Electricity"}},
                      HeadQuery{QString::fromUtf8("ഭാവ"), {QString::fromUtf8("സംഭാവന")}},
                      HeadQuery{"xyz", {}}));

TEST_F(EntryKeyboardTest, ArrowsChooseAndEnterTakesTheHighlightedHead)
{
    const QString donation = addHead("Donation", "Income");
    const QString fund = addHead("Building Fund Donation", "Income");
    addHead("Electricity", "Expense");
    probe().reload();

    // Matches two of the three heads, Donation in row 0 and the fund in row 1, so the first step
    // down already reaches the last row.
    entry().setHeadText("dona");
    EXPECT_TRUE(entry().headListOpen());
    entry().moveHeadHighlight(1);
    entry().moveHeadHighlight(1); // stops at the last match
    ASSERT_TRUE(entry().takeHead());
    EXPECT_EQ(entry().selectedHeadId(), fund);
    EXPECT_EQ(entry().headText(), "Building Fund Donation");
    EXPECT_FALSE(entry().headListOpen());
    EXPECT_TRUE(entry().takeHead()); // Enter again just moves on

    // Typing over a chosen head unchooses it; a text nothing matches is refused with a hint.
    entry().setHeadText("Donat");
    EXPECT_EQ(entry().selectedHeadId(), std::nullopt);
    entry().setHeadText("Donatx");
    EXPECT_FALSE(entry().takeHead());
    EXPECT_EQ(interaction.lastSnack(), "No account head matches \"Donatx\". Ctrl+H adds it.");
    EXPECT_EQ(entry().selectedHeadId(), std::nullopt);

    // Escape closes the list; the arrows open it again with every head, from the chosen one.
    entry().setHeadText("Donation");
    // The text is also part of the fund's name; the head that begins with it comes first and is
    // the one taken.
    ASSERT_TRUE(entry().takeHead());
    EXPECT_EQ(entry().selectedHeadId(), donation);
    entry().moveHeadHighlight(1);
    EXPECT_TRUE(entry().headListOpen());
    // All three heads, although the field still reads "Donation": opened by an arrow, the list is
    // not filtered by the text.
    EXPECT_EQ(entry().headMatches()->count(), 3);
    entry().closeHeadList();
    EXPECT_EQ(entry().headText(), "Donation");
    // Closing the list without taking a row leaves the earlier choice in place.
    EXPECT_EQ(entry().selectedHeadId(), donation);
}

TEST_F(EntryKeyboardTest, SavingWithTheHeadListOpenTakesTheHighlightedHeadOrStopsAtNoMatch)
{
    addHead("Dues", "Income");
    const QString donation = addHead("Donation", "Income");
    probe().reload();
    entry().setVoucherNo("7");
    entry().setAmount("50");
    entry().setHeadText("zz");
    const qsizetype before = interaction.snacks.size();
    entry().save(); // Ctrl+S in the head field
    EXPECT_EQ(interaction.lastSnack(), "No account head matches \"zz\". Ctrl+H adds it.");
    EXPECT_EQ(interaction.snacks.size(), before + 1); // not also "Please select an Account Head."
    // A refused save must leave the form free for the next one.
    EXPECT_FALSE(entry().busy());

    // Matches Donation alone, and save() takes that row without a call to takeHead().
    entry().setHeadText("Don");
    ASSERT_TRUE(entry().headListOpen());
    entry().save();
    // save() returns before the voucher is stored, so the test waits for the row and for the form
    // to be free again.
    ASSERT_TRUE(waitUntil([&] { return vouchers().size() == 1 && !entry().busy(); }));
    EXPECT_EQ(vouchers()[0].headId, donation);
}

TEST_F(EntryKeyboardTest, AHeadAddedWithCtrlHIsFoundByTheTextStillTyped)
{
    probe().reload();
    entry().setHeadText("Hall Rent");
    EXPECT_FALSE(entry().takeHead());
    entry().closeHeadList(); // the dialog takes the focus
    // No reload is called after this: the new head must be found by the text left in the field.
    probe().addHead("Hall Rent", "Expense");
    EXPECT_EQ(entry().headText(), "Hall Rent");
    ASSERT_TRUE(entry().takeHead());
    EXPECT_EQ(entry().headText(), "Hall Rent");
    EXPECT_GE(entry().selectedHeadIndex(), 0);
}

// One case: a text, the pattern to read it in and the date expected; without a date, the message
// is compared as well.
struct TypedDate {
    QString typed, pattern;
    std::optional<QDate> date;
    QString message{}; // what an unreadable one is told
};
void PrintTo(const TypedDate& c, std::ostream* os)
{
    *os << CasePrinting::quoted(c.typed) << " in " << c.pattern.toStdString();
}

class TypedDates : public ::testing::TestWithParam<TypedDate> {};

// Unreadable texts fall into three groups, each with its own message: the shape fits but the day
// does not exist (31/02/2026), the shape does not fit (05/06/26, with its short year), or the date
// exists but lies outside the accepted range (1/1/1999). An ISO date is read whatever the pattern,
// even with blanks around it.
TEST_P(TypedDates, AreReadInTheSettingsPatternOrAsIsoAndAnUnreadableOneIsToldWhy)
{
    EXPECT_EQ(parseTypedDate(GetParam().typed, GetParam().pattern), GetParam().date);
    if (!GetParam().date)
        EXPECT_EQ(unreadableDateMessage(GetParam().typed, GetParam().pattern), GetParam().message);
}

// The pattern decides which part is the day: 05/06/2026 in dd/MM/yyyy and 06/05/2026 in MM/dd/yyyy
// are both 5 June.
INSTANTIATE_TEST_SUITE_P(
    Patterns, TypedDates,
    ::testing::Values(TypedDate{"05/06/2026", "dd/MM/yyyy", QDate(2026, 6, 5)},
                      TypedDate{"5/6/2026", "dd/MM/yyyy", QDate(2026, 6, 5)},
                      TypedDate{" 2026-06-05 ", "dd/MM/yyyy", QDate(2026, 6, 5)},
                      TypedDate{"06/05/2026", "MM/dd/yyyy", QDate(2026, 6, 5)},
                      TypedDate{"05-Jun-2026", "dd-MMM-yyyy", QDate(2026, 6, 5)},
                      TypedDate{"31/02/2026", "dd/MM/yyyy", std::nullopt, "31/02/2026 is not a date."},
                      TypedDate{"2026-13-01", "dd/MM/yyyy", std::nullopt, "2026-13-01 is not a date."},
                      TypedDate{"31-Feb-2026", "dd-MMM-yyyy", std::nullopt, "31-Feb-2026 is not a date."},
                      TypedDate{"05/06/26", "dd/MM/yyyy", std::nullopt, "Enter the date as dd/MM/yyyy or yyyy-MM-dd."},
                      TypedDate{"1/1/1999", "dd/MM/yyyy", std::nullopt, // before any date the picker offers
                                "Enter a date from 01/01/2000 to 01/01/2100."},
                      TypedDate{"tomorrow", "dd/MM/yyyy", std::nullopt, "Enter the date as dd/MM/yyyy or yyyy-MM-dd."},
                      TypedDate{"", "dd/MM/yyyy", std::nullopt, "Enter the date as dd/MM/yyyy or yyyy-MM-dd."}));

TEST_F(EntryKeyboardTest, ATypedDateIsTakenAndABadOneChangesNothing)
{
    EXPECT_EQ(entry().dateText(), "15/06/2026");
    // A day and month of one digit are accepted; date() then holds the ISO form, and dateText()
    // shows the date padded in the settings pattern.
    EXPECT_TRUE(entry().commitDate("3/7/2026"));
    EXPECT_EQ(entry().date(), "2026-07-03");
    EXPECT_EQ(entry().dateText(), "03/07/2026");
    EXPECT_TRUE(entry().commitDate("2026-08-01"));
    EXPECT_EQ(entry().date(), "2026-08-01");

    EXPECT_FALSE(entry().commitDate("32/01/2026"));
    EXPECT_EQ(entry().date(), "2026-08-01");
    EXPECT_EQ(interaction.lastSnack(), "32/01/2026 is not a date.");

    // Only the pattern changes, not the date: 2026-08-01 now reads 08/01/2026, and 12/25/2026
    // becomes readable, which the day-first pattern would refuse for want of a month 25.
    t.context().settings().save(t.context().settings().current().copyWith({}, QStringLiteral("MM/dd/yyyy")));
    EXPECT_EQ(entry().dateText(), "08/01/2026");
    EXPECT_TRUE(entry().commitDate("12/25/2026"));
    EXPECT_EQ(entry().date(), "2026-12-25");
}

TEST_F(EntryKeyboardTest, PlusAndMinusStepTheDateOnlyWhileItIsNotBeingTyped)
{
    entry().setDate("2026-06-30");
    // The first argument is what the field holds. With the whole date in it the key steps the day,
    // here across the end of the month; with a part such as "2026" the call returns false and the
    // date stays.
    EXPECT_TRUE(entry().stepDateKey("30/06/2026", 1));
    EXPECT_EQ(entry().date(), "2026-07-01");
    EXPECT_TRUE(entry().stepDateKey("01/07/2026", -1));
    EXPECT_TRUE(entry().stepDateKey("30/06/2026", -1));
    EXPECT_EQ(entry().date(), "2026-06-29");
    EXPECT_FALSE(entry().stepDateKey("2026", -1)); // the "-" of a date being typed
    EXPECT_EQ(entry().date(), "2026-06-29");
}

TEST_F(EntryKeyboardTest, RepeatCopiesThePreviousSavedVouchersHeadDescriptionAndAmount)
{
    const QString dues = addHead("Dues", "Income");
    probe().reload();
    entry().repeatLast();
    EXPECT_EQ(interaction.lastSnack(), "No voucher saved yet to repeat.");

    entry().setSelectedHeadId(dues);
    entry().setVoucherNo("1");
    entry().setDescription("Monthly dues");
    // Typed with its comma, which the repeat has to bring back too.
    entry().setAmount("1,250.50");
    entry().setRemarks("cash");
    probe().save();
    // Typed over so that the repeat must take the text from the saved voucher and not from the
    // form.
    entry().setDescription("typed over");
    entry().repeatLast();
    EXPECT_EQ(entry().selectedHeadId(), dues);
    EXPECT_EQ(entry().headText(), "Dues");
    EXPECT_EQ(entry().description(), "Monthly dues");
    EXPECT_EQ(entry().amount(), "1,250.50");
    // Remarks are not repeated, although the saved voucher had "cash".
    EXPECT_EQ(entry().remarks(), "");
    EXPECT_EQ(entry().voucherNo(), "2");
}

TEST_F(EntryKeyboardTest, EscapeAsksBeforeDiscardingWhatWasTypedAndOnlyThen)
{
    const QString dues = addHead("Dues", "Income");
    probe().reload();
    saveThroughForm(dues, "1");
    ASSERT_EQ(entry().voucherNo(), "2");
    EXPECT_FALSE(entry().hasTypedEntry()); // the offered number and the date are not typed
    // Emptied so that the counts below cover only the questions asked by discardEntry().
    interaction.confirms.clear();
    entry().discardEntry();
    EXPECT_TRUE(interaction.confirms.isEmpty());

    const auto type = [&] {
        entry().setHeadText("Du");
        entry().setDescription("half typed");
    };
    type();
    ASSERT_TRUE(entry().hasTypedEntry());
    // No answer is queued, which the scripted interaction takes as a no.
    entry().discardEntry(); // answered no
    ASSERT_TRUE(waitUntil([&] { return interaction.confirms.size() == 1; }));
    EXPECT_EQ(interaction.confirms[0].title, "Discard this entry?");
    EXPECT_EQ(entry().description(), "half typed");

    QSignalSpy ready(&entry(), &EntryFormState::readyForNext);
    interaction.confirmAnswers.enqueue(true);
    entry().discardEntry();
    // The question is answered after discardEntry() has returned, so the test waits for the signal
    // that the form is ready.
    ASSERT_TRUE(waitUntil([&] { return ready.count() == 1; }));
    EXPECT_EQ(entry().description(), "");
    EXPECT_EQ(entry().headText(), "");
    // Discarding removes what was typed but leaves the next number, 1 + 1, on offer.
    EXPECT_EQ(entry().voucherNo(), "2");
    EXPECT_FALSE(entry().hasTypedEntry());
}

TEST_F(EntryKeyboardTest, TheFormIsReadyForTheNextVoucherBeforeTheListHasReloaded)
{
    const QString dues = addHead("Dues", "Income");
    probe().reload();
    EntryFormState& e = entry();
    e.setSelectedHeadId(dues);
    e.setVoucherNo("1");
    e.setAmount("5");
    // Both start at the value the checks reject, so a signal that never comes fails the test.
    bool reloadedWhenReady = true, busyWhenReady = true;
    // Reads the row count at the very moment of the signal: the new voucher must not be in the
    // list yet.
    QObject::connect(&e, &EntryFormState::readyForNext, [&] { reloadedWhenReady = state->rows()->count() == 1; });
    QSignalSpy reloaded(state.get(), &HomeScreenState::reloaded);
    QObject::connect(state.get(), &HomeScreenState::reloaded, [&] { busyWhenReady = e.busy(); });
    probe().save();
    EXPECT_FALSE(reloadedWhenReady);
    EXPECT_FALSE(busyWhenReady); // the next save is not refused while the list reloads
    EXPECT_EQ(reloaded.count(), 1);
    EXPECT_EQ(state->rows()->count(), 1);
}

TEST_F(EntryKeyboardTest, ASaveRightAfterAnotherIsStoredWhileTheFirstReloadRuns)
{
    const QString dues = addHead("Dues", "Income");
    probe().reload();
    EntryFormState& e = entry();
    QSignalSpy ready(&e, &EntryFormState::readyForNext);
    for (int i = 1; i <= 3; ++i) {
        e.setSelectedHeadId(dues);
        e.setAmount("5");
        // Only the first number is typed; the later saves use the offered 2 and 3, so each relies
        // on the one before having been counted.
        if (i == 1)
            e.setVoucherNo("1");
        e.save();
        // Waits for the form and not for the list, so the next save can start while a reload is
        // still running.
        ASSERT_TRUE(waitUntil([&] { return ready.count() == i; })) << "save " << i;
    }
    // The list is checked only at the end, when it must hold all three vouchers.
    ASSERT_TRUE(waitUntil([&] { return state->rows()->count() == 3; }));
    EXPECT_EQ(e.voucherNo(), "4");
}
