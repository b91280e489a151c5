/*
 * Exercises the typed table classes on an in-memory database: inserting, replacing, updating,
 * filtering, removing and rolling back. Companions carry the values to write, and each of their
 * slots is absent, null or filled; much of what is tested rests on that difference. Rows come back
 * as plain records, whose equality, hash and text forms are checked without a database at the end,
 * together with the form of new ids.
 */
#include "database/app_database.h"
#include "database/new_id.h"

#include <gtest/gtest.h>
#include <limits>

// GoogleTest builds this anew for each test, so no test sees rows from another.
class Tables : public ::testing::Test {
protected:
    AppDatabase db{QStringLiteral(":memory:")};
};

TEST_F(Tables, InsertNamesOnlyPresentColumnsSoDefaultsApply)
{
    // The slots not given stay absent and are left out of the statement. Sending NULL for them
    // would break the NOT NULL columns instead of using their defaults.
    db.accountHeads().insert(AccountHeadsCompanion::insert("h1", "Donation", "Income"));
    const auto head = db.accountHeads().selectOne({.where = "id = ?", .args = {"h1"}});
    ASSERT_TRUE(head);
    EXPECT_EQ(head->sequence, 0);
    EXPECT_EQ(head->parentHead, "");
    EXPECT_EQ(head->headType, "General");
}

TEST_F(Tables, InsertRefusesMissingOrNullRequiredFieldsNamingThem)
{
    // Filled by hand, because the insert() helper asks for the required values and so could not
    // leave out the category.
    AccountHeadsCompanion noCategory;
    noCategory.id = QString("h1");
    noCategory.headName = QString("Donation");
    try {
        db.accountHeads().insert(noCategory);
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().contains("category")) << e.what();
    }
    TransactionsCompanion noId = TransactionsCompanion::insert("t1", "h1", 5, "2026-04-01", "1");
    // Turns a complete companion into one that lacks only its id, so nothing else can cause the
    // error.
    noId.id = ColumnValue<QString>::absent();
    EXPECT_THROW(db.transactions().insert(noId), DatabaseError);
    EXPECT_EQ(db.accountHeads().count(), 0);
    EXPECT_EQ(db.transactions().count(), 0);
}

TEST_F(Tables, NullableColumnsTakeNullAndReferencesAreNotEnforced)
{
    // No region has the code NOWHERE, yet the row is accepted, since SQLite checks references only
    // when told to.
    db.donors().insert(DonorsCompanion::insert("d1", 7, "Anna", OptText(), OptText("94"), {}, {}, OptText("NOWHERE")));
    const Donor d = db.donors().select().first();
    EXPECT_FALSE(d.donorFamilyName.has_value());
    EXPECT_EQ(d.phoneNumber, "94");
    EXPECT_EQ(d.regionCode, "NOWHERE");
    EXPECT_FALSE(d.email.has_value());

    db.donorFamilies().insert(DonorFamiliesCompanion::insert("f1", "d1", 701, "Ben"));
    // The family row f1 outlives its donor, so code that wants it gone has to remove it itself.
    db.donors().remove({.where = "id = ?", .args = {"d1"}});
    EXPECT_EQ(db.donorFamilies().count(), 1); // the cascade is a declaration only
}

TEST_F(Tables, UniqueCodesAndIdsAreRefusedButVoucherNumbersMayRepeat)
{
    db.regions().insert(RegionsCompanion::insert("r1", "North", "N"));
    // Only the code repeats here, and only the id in the next line, so the two constraints are
    // tested apart.
    EXPECT_THROW(db.regions().insert(RegionsCompanion::insert("r2", "Nord", "N")), DatabaseError);
    EXPECT_THROW(db.regions().insert(RegionsCompanion::insert("r1", "South", "S")), DatabaseError);
    // Both vouchers carry number 100 under different ids. Head h does not exist, which is no
    // obstacle either.
    db.transactions().insert(TransactionsCompanion::insert("t1", "h", 1, "2026-04-01", "100"));
    db.transactions().insert(TransactionsCompanion::insert("t2", "h", 2, "2026-04-01", "100"));
    EXPECT_EQ(db.transactions().count({.where = "voucher_no = ?", .args = {"100"}}), 2);
}

TEST_F(Tables, InsertOrReplaceUpdatesTheRowWithTheSameId)
{
    db.accountHeads().insert(AccountHeadsCompanion::insert("h1", "Donation", "Income", 4));
    // The id decides: h1 exists and is replaced, while h2 is new and simply added, which leaves
    // two rows and not three.
    db.accountHeads().insertOrReplace(AccountHeadsCompanion::insert("h1", "Donations", "Income", 9));
    db.accountHeads().insertOrReplace(AccountHeadsCompanion::insert("h2", "Rent", "Expense"));
    const auto heads = db.accountHeads().select({.orderBy = "id"});
    ASSERT_EQ(heads.size(), 2);
    EXPECT_EQ(heads[0].headName, "Donations");
    EXPECT_EQ(heads[0].sequence, 9);
}

TEST_F(Tables, UpdateSetsOnlyPresentColumnsAndNullsWhereAllowed)
{
    db.transactions().insert(TransactionsCompanion::insert("t1", "h1", 10, "2026-04-01", "1", OptText("d1"),
                                                           OptText("Gift"), OptText("note"), OptInt(101)));
    TransactionsCompanion change;
    // An empty optional is a present null and clears the column. Slots that are never set stay
    // absent, so remarks and the donor keep their values.
    change.description = OptText();
    change.preDigitizationRef = OptInt(205);
    // The result is the number of rows changed.
    EXPECT_EQ(db.transactions().update(change, {.where = "id = ?", .args = {"t1"}}), 1);
    const Transaction t = db.transactions().select().first();
    EXPECT_FALSE(t.description.has_value());
    EXPECT_EQ(t.remarks, "note");
    EXPECT_EQ(t.memberId, "d1");
    EXPECT_EQ(t.preDigitizationRef, 205);
    EXPECT_DOUBLE_EQ(t.amount, 10);
}

TEST_F(Tables, AmountsThatAreNotFiniteNeverReachTheDatabase)
{
    // SQLite would turn NaN into NULL but store the infinities as they are, so the check has to
    // come before the statement.
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()}) {
        // A new id each time, so the error cannot come from a repeated one.
        EXPECT_THROW(db.transactions().insert(TransactionsCompanion::insert(newId(), "h", bad, "2026-04-01", "1")),
                     DatabaseError);
    }
    EXPECT_EQ(db.transactions().count(), 0);
}

TEST_F(Tables, SelectFiltersAndOrdersWithBoundValues)
{
    // Dates are ISO text, so comparing them as strings follows the calendar: b lies one day before
    // the range and drops out.
    for (const auto& [id, date] : {std::pair{"a", "2026-04-01"}, {"b", "2026-03-31"}, {"c", "2026-04-02"}})
        db.transactions().insert(TransactionsCompanion::insert(id, "h", 1, date, "1"));
    // Latest date first; among equal dates the higher rowid, normally the later insert, comes
    // first.
    const auto rows = db.transactions().select(
        {.where = "transaction_date >= ? AND transaction_date <= ?", .args = {"2026-04-01", "2026-04-30"},
         .orderBy = "transaction_date DESC, rowid DESC"});
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].id, "c");
    EXPECT_EQ(rows[1].id, "a");
    // A value that looks like SQL stays a value.
    EXPECT_EQ(db.transactions().count({.where = "id = ?", .args = {"a' OR '1'='1"}}), 0);
}

TEST_F(Tables, TransactionRollsBackWhenTheBodyThrows)
{
    // The body's own exception must come out with its type unchanged, after the insert has been
    // undone.
    EXPECT_THROW(db.transaction([&] {
        db.regions().insert(RegionsCompanion::insert("r1", "North", "N"));
        throw std::runtime_error("stop");
    }),
                 std::runtime_error);
    EXPECT_EQ(db.regions().count(), 0);
    // Nested: the inner block is a savepoint inside the outer transaction.
    db.transaction([&] {
        // Using r1 again works only because the first attempt left nothing behind.
        db.regions().insert(RegionsCompanion::insert("r1", "North", "N"));
        // The inner exception is caught inside the outer body, so only r2 is undone and the outer
        // block goes on to commit r1.
        EXPECT_THROW(db.transaction([&] {
            db.regions().insert(RegionsCompanion::insert("r2", "South", "S"));
            throw std::runtime_error("inner");
        }),
                     std::runtime_error);
    });
    EXPECT_EQ(db.regions().count(), 1);
}

TEST(Records, EqualityHashTextAndMapForms)
{
    const Transaction a{"t1", "h1", 12.5, "2026-04-01", "7", std::nullopt, QString("Gift"), std::nullopt, 101};
    Transaction b = a;
    EXPECT_EQ(a, b);
    // Equal records must hash alike, or lookups in a QHash or QSet would miss them.
    EXPECT_EQ(qHash(a), qHash(b));
    b.remarks = QString("x");
    EXPECT_NE(a, b);
    EXPECT_EQ(a.toString(), "Transaction(id: t1, headId: h1, amount: 12.5, transactionDate: 2026-04-01, voucherNo: 7, "
                            "memberId: null, description: Gift, remarks: null, preDigitizationRef: 101)");
    const FieldList map = a.toMap();
    // The fields come in declaration order, and one without a value keeps its place as a null:
    // entry 5 is the missing member id.
    ASSERT_EQ(map.size(), 9);
    EXPECT_EQ(map[0].first, "id");
    EXPECT_EQ(map[8].first, "preDigitizationRef");
    EXPECT_TRUE(map[5].second.isNull());

    const Region r{"r1", "North", "N"};
    EXPECT_EQ(r.toString(), "Region(id: r1, regionName: North, regionCode: N)");
}

TEST(Companions, TextFormShowsEverySlotWithItsPresence)
{
    const auto c = RegionsCompanion::insert("r1", "North", "N");
    // The text also shows the rowid slot, which is no field of the record and stays absent here.
    EXPECT_EQ(c.toString(), "RegionsCompanion(id: present(r1), regionName: present(North), regionCode: present(N), rowid: absent)");
}

TEST(NewId, IsACanonicalLowerCaseVersionFourUuid)
{
    const QString id = newId();
    // 32 hex digits and 4 hyphens make 36 characters. The version digit follows groups of 8 and 4
    // with their hyphens, so it stands at index 14.
    EXPECT_EQ(id.size(), 36);
    EXPECT_EQ(id, id.toLower());
    EXPECT_EQ(id[14], '4');
    EXPECT_NE(newId(), id);
}
