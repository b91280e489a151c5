/*
 * Checks the sample books that the seed writes into an empty in-memory database. The fixture seeds
 * a new database before each test, and the tests compare counts, sums and chosen rows with values
 * written out by hand. Two further tests seed without the fixture: one compares two seeded
 * databases with their random ids replaced by labels, the other makes the seed fail and looks for
 * leftovers. The lookup that turns head names and donor codes into ids is tested alone, without a
 * database.
 */
#include "database/app_database.h"
#include "database/new_id.h"
#include "sample_data/sample_data.h"
#include "sample_data/sample_lookup.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

namespace {

// Builds a Query in one expression. `args` fill the question marks of `where` in order, and an
// empty `where` sets no condition.
Query filter(const QString& where, const QVariantList& args = {}, const QString& orderBy = {})
{
    Query q;
    q.where = where;
    q.args = args;
    q.orderBy = orderBy;
    return q;
}

// SQLite gives a growing rowid to rows inserted into a table without deletions, so this order is
// the order of writing.
const Query byRowid = filter({}, {}, QStringLiteral("rowid"));

// The seed runs inside one transaction, so an exception takes back whatever it had written;
// FailingSeedLeavesNothingBehind depends on that.
void seedInTransaction(AppDatabase& db)
{
    db.transaction([&] { SampleData::seed(db); });
}

// Each test gets its own database, because GoogleTest builds a new fixture object per test and
// SetUp fills it before the body runs.
class SeededDatabase : public ::testing::Test {
protected:
    void SetUp() override { seedInTransaction(db); }

    qint64 scalarInt(const QString& sql, const QVariantList& args = {}) { return db.scalar(sql, args).toLongLong(); }

    QString donorId(qint64 code)
    {
        // The result is dereferenced unchecked, so `code` must belong to a seeded donor.
        return db.donors().selectOne(filter(QStringLiteral("donor_code = ?"), {code}))->id;
    }

    QList<Transaction> vouchersOf(const QString& headName)
    {
        // Voucher numbers are stored as text, where "1001" would sort before "103"; the cast gives
        // numeric order. An unknown head name makes the subquery NULL, which matches no row, so
        // the list comes back empty.
        return db.transactions().select(filter(QStringLiteral("head_id = (SELECT id FROM account_heads WHERE head_name = ?)"),
                                               {headName}, QStringLiteral("CAST(voucher_no AS INTEGER)")));
    }

    AppDatabase db{QString::fromLatin1(AppDatabase::memoryPath)};
};

// The counts tie together: 20 + 19 heads make 39, and five regions of 8 donors make 40. Of the 122
// vouchers 67 name a donor, which leaves 55 without one.
TEST_F(SeededDatabase, WritesTheWholeSet)
{
    EXPECT_EQ(db.relationships().count(), 10);
    EXPECT_EQ(db.regions().count(), 5);
    EXPECT_EQ(db.accountHeads().count(), 39);
    EXPECT_EQ(db.accountHeads().count(filter(QStringLiteral("category = 'Income'"))), 20);
    EXPECT_EQ(db.accountHeads().count(filter(QStringLiteral("category = 'Expense'"))), 19);
    EXPECT_EQ(db.donors().count(), 40);
    EXPECT_EQ(db.donorFamilies().count(), 26);
    EXPECT_EQ(db.transactions().count(), 122);
    EXPECT_EQ(db.transactions().count(filter(QStringLiteral("member_id IS NOT NULL"))), 67);

    for (const QString code : {"N", "S", "E", "W", "C"})
        EXPECT_EQ(db.donors().count(filter(QStringLiteral("region_code = ?"), {code})), 8) << code.toStdString();
}

// Comparing whole sets catches a head wrongly marked as well as one left out. The 13 personal and
// 26 general heads add up to the 39 seeded, so no head has a third type.
TEST_F(SeededDatabase, MarksExactlyTheHeadsUsedWithDonorsAsPersonal)
{
    QSet<QString> personal;
    for (const AccountHead& h : db.accountHeads().select(filter(QStringLiteral("head_type = 'Personal'"))))
        personal.insert(h.headName);
    const QSet<QString> expected{"Monthly Subscription", "Donation", "Charity Donation", "Hasha Week Sambhavana",
                                 "Masavari", "Vivaha Sambhavana", "Choir", "Video/Photography Charges",
                                 "Adyaphalam", "Ettunompu Sambhavana", "Sahada Perunal Sambhavana",
                                 "Annual Day Contribution", "Members Contribution"};
    EXPECT_EQ(personal, expected);
    EXPECT_EQ(db.accountHeads().count(filter(QStringLiteral("head_type = 'General'"))), 26);
}

// Sums worked out by hand from the listed vouchers and the rules, so a mistyped amount shows.
TEST_F(SeededDatabase, PeriodTotalsMatchTheListedAmounts)
{
    // TOTAL gives 0.0 where SUM would give NULL, so an empty category would fail as a plain
    // number.
    const QString sumSql = QStringLiteral(
        "SELECT TOTAL(t.amount) FROM transactions t JOIN account_heads h ON h.id = t.head_id "
        "WHERE h.category = ? AND t.transaction_date BETWEEN '2026-04-01' AND '2027-03-31'");
    EXPECT_DOUBLE_EQ(db.scalar(sumSql, {QStringLiteral("Income")}).toDouble(), 1648742.0);
    EXPECT_DOUBLE_EQ(db.scalar(sumSql, {QStringLiteral("Expense")}).toDouble(), 664504.0);
    // This count equals the full number of vouchers, so no voucher falls outside the financial
    // year the sums cover.
    EXPECT_EQ(db.transactions().count(filter(QStringLiteral("transaction_date BETWEEN '2026-04-01' AND '2027-03-31'"))), 122);
}

TEST_F(SeededDatabase, GroupsTheConstructionHeadsUnderOneParent)
{
    QMap<QString, QString> grouped; // head → category
    // Picks heads whose parent is some other head. A head that is its own parent is passed over,
    // and so is a NULL parent, since a comparison with NULL is not true.
    for (const AccountHead& h : db.accountHeads().select(filter(QStringLiteral("parent_head <> head_name")))) {
        EXPECT_EQ(h.parentHead, QStringLiteral("New Church Construction")) << h.headName.toStdString();
        grouped.insert(h.headName, h.category);
    }
    const QMap<QString, QString> expected{{"Members Contribution", "Income"},
                                          {"Auction of Scrap", "Income"},
                                          {"Civil Works", "Expense"},
                                          {"Electrical Works", "Expense"}};
    EXPECT_EQ(grouped, expected);
}

TEST_F(SeededDatabase, HeadsHoldTheirVouchers)
{
    const QList<Transaction> bank = vouchersOf(QStringLiteral("Opening Balance - Bank"));
    ASSERT_EQ(bank.size(), 1);
    EXPECT_DOUBLE_EQ(bank[0].amount, 433592.0);

    // Expects one voucher per donor, with donor codes rising in step with voucher numbers: codes
    // 21 to 40 mean 20 rows, and row 0 belongs to donor 21. A failed ASSERT inside the lambda
    // leaves only the lambda, so the test goes on with the next head.
    const auto expectDonors = [&](const QString& head, qint64 firstCode, qint64 lastCode) {
        const QList<Transaction> rows = vouchersOf(head);
        ASSERT_EQ(rows.size(), lastCode - firstCode + 1) << head.toStdString();
        for (int i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].memberId, donorId(firstCode + i)) << rows[i].voucherNo.toStdString();
    };
    expectDonors(QStringLiteral("Annual Day Contribution"), 21, 40);
    expectDonors(QStringLiteral("Members Contribution"), 1, 12);

    const QList<Transaction> civil = vouchersOf(QStringLiteral("Civil Works"));
    ASSERT_EQ(civil.size(), 3);
    for (const Transaction& t : civil)
        EXPECT_FALSE(t.memberId.has_value()) << t.voucherNo.toStdString();
}

// Spot checks across the number ranges, with and without donors, including the first and last
// voucher of the Annual Day run, 7001 and 7020.
TEST_F(SeededDatabase, VouchersCarryTheirNumberDateAndDescription)
{
    struct Expected {
        const char* voucherNo;
        const char* date;
        double amount;
        qint64 donorCode; // 0: none
        const char* description;
    };
    const Expected cases[] = {
        {"103", "2026-04-01", 500000, 0, "Sunrise Bank Fixed Deposit Opening Balance"},
        {"1001", "2026-04-05", 800, 1, "Apr-Jun 2026 Thomas Varghese Puthenpurayil"},
        {"1110", "2026-04-25", 2500, 11, "2026 Joseph Titus Parayil"},
        {"3004", "2026-05-12", 5000, 14, "Food Sponsor 2026 Daniel Reji Goodwill Villa"},
        {"4002", "2026-05-31", 32000, 0, "May 2026 Salary"},
        {"6006", "2026-06-30", 15000, 0, "Rent for June 2026"},
        {"7001", "2026-06-26", 1000, 21, "Annual Day 2026 Varghese Mani Ottaplackal"},
        {"7020", "2026-06-29", 3000, 40, "Annual Day 2026 Ajith Kurian Perumthuruthil"},
        {"8007", "2026-07-19", 8000, 7, "Church Construction Fund Peter Antony Manjooran"},
        {"8012", "2026-07-26", 10000, 12, "Church Construction Fund Samuel Eapen Kariyattil"},
        {"8302", "2026-08-30", 9800, 0, "Electrician labour charges"},
    };
    for (const Expected& e : cases) {
        SCOPED_TRACE(e.voucherNo);
        const std::optional<Transaction> t = db.transactions().selectOne(filter(QStringLiteral("voucher_no = ?"), {e.voucherNo}));
        // Ends the test before the optional is dereferenced below.
        ASSERT_TRUE(t.has_value());
        EXPECT_EQ(t->transactionDate, QString::fromLatin1(e.date));
        EXPECT_DOUBLE_EQ(t->amount, e.amount);
        // Code 0 stands for no donor and must be stored as NULL; any other code is translated into
        // the donor's id, because ids differ from seed to seed.
        EXPECT_EQ(t->memberId, e.donorCode ? std::optional(donorId(e.donorCode)) : std::nullopt);
        EXPECT_EQ(t->description, QString::fromLatin1(e.description));
        // The voucher number is held twice, as text and as an integer, and the two must agree.
        EXPECT_EQ(t->preDigitizationRef, QString::fromLatin1(e.voucherNo).toLongLong());
        EXPECT_FALSE(t->remarks.has_value());
    }
}

// Starting from 0 with a strict comparison rules out duplicates and numbers below 1. Turning the
// integer back into text also rules out leading zeros in the voucher number.
TEST_F(SeededDatabase, WritesVouchersInAscendingNumberOrder)
{
    qint64 previous = 0;
    for (const Transaction& t : db.transactions().select(byRowid)) {
        ASSERT_TRUE(t.preDigitizationRef.has_value());
        EXPECT_EQ(t.voucherNo, QString::number(*t.preDigitizationRef));
        EXPECT_GT(*t.preDigitizationRef, previous);
        previous = *t.preDigitizationRef;
    }
}

TEST_F(SeededDatabase, DonorsFollowThePhoneAndRegionRules)
{
    const std::pair<qint64, const char*> regions[] = {{1, "C"}, {2, "N"}, {5, "W"}, {7, "N"}, {20, "W"},
                                                      {24, "C"}, {25, "N"}, {32, "S"}, {33, "E"}, {40, "W"}};
    for (const auto& [code, region] : regions) {
        const std::optional<Donor> d = db.donors().selectOne(filter(QStringLiteral("donor_code = ?"), {code}));
        ASSERT_TRUE(d.has_value()) << code;
        EXPECT_EQ(d->regionCode, QString::fromLatin1(region)) << code;
        // The code is padded to two digits, so donor 7 ends in 07 and the number keeps its length
        // for codes 1 to 40.
        EXPECT_EQ(d->phoneNumber, QStringLiteral("94001110%1").arg(code, 2, 10, QLatin1Char('0'))) << code;
        // Each optional counts as true when it holds a value, so one filled field is enough to
        // fail.
        EXPECT_FALSE(d->email || d->address || d->familyPhotoPath) << code;
    }
}

TEST_F(SeededDatabase, FamilyMembersBelongToTheirDonors)
{
    // In both rows checked here the member code is the donor's code followed by two digits: 103
    // belongs to donor 1 and 1003 to donor 10.
    const std::optional<DonorFamily> rony = db.donorFamilies().selectOne(filter(QStringLiteral("family_member_code = 103")));
    ASSERT_TRUE(rony.has_value());
    EXPECT_FALSE(rony->phoneNumber.has_value());
    // Together with the check above, this shows that the member with code 103 is the only one
    // without a phone number.
    EXPECT_EQ(scalarInt(QStringLiteral("SELECT COUNT(*) FROM donor_families WHERE phone_number IS NULL")), 1);
    EXPECT_EQ(rony->donorId, donorId(1));
    EXPECT_EQ(rony->dateOfBirth, QStringLiteral("1995-12-26"));
    EXPECT_EQ(rony->relationCode, QStringLiteral("SO"));

    const std::optional<DonorFamily> aniyan = db.donorFamilies().selectOne(filter(QStringLiteral("family_member_code = 1003")));
    ASSERT_TRUE(aniyan.has_value());
    EXPECT_EQ(aniyan->donorId, donorId(10));
    EXPECT_EQ(aniyan->phoneNumber, QStringLiteral("9400111040"));
}

// Every row in write order, with each id replaced by the table and place of the row it names.
QStringList snapshot(AppDatabase& db, QSet<QString>& ids)
{
    // Works in two passes: the first gathers the rows and labels each id, the second swaps ids for
    // labels. A reference is therefore resolved whatever the order of the tables.
    QHash<QString, QString> labels;
    QList<FieldList> rows;
    const auto take = [&](const char* table, const auto& records) {
        for (const auto& r : records) {
            // The number counts the rows taken so far over all tables, not within one. After 10
            // relationships the first region is regions#10, and after 5 regions the first head is
            // heads#15.
            labels.insert(r.id, QStringLiteral("%1#%2").arg(QLatin1String(table)).arg(labels.size()));
            ids.insert(r.id);
            rows << r.toMap();
        }
    };
    take("relationships", db.relationships().select(byRowid));
    take("regions", db.regions().select(byRowid));
    take("heads", db.accountHeads().select(byRowid));
    take("donors", db.donors().select(byRowid));
    take("families", db.donorFamilies().select(byRowid));
    take("vouchers", db.transactions().select(byRowid));
    QStringList lines;
    for (FieldList& fields : rows) {
        // Binding by reference changes the fields in place. The row's own id and its references to
        // other rows are both replaced, and strings that are not known ids stay as they are.
        for (auto& [name, value] : fields)
            if (value.typeId() == QMetaType::QString && labels.contains(value.toString()))
                value = labels.value(value.toString());
        lines << formatFields(QStringLiteral("Row"), fields);
    }
    return lines;
}

// Equal snapshots mean that nothing but the ids may vary between runs, so a clock time or random
// value in a seeded field would fail here. The id set being as large as the row list shows that no
// id is used twice, even across tables.
TEST(SampleDataSeed, TwoSeedsGiveEqualDataWithFreshIds)
{
    AppDatabase first(QString::fromLatin1(AppDatabase::memoryPath));
    AppDatabase second(QString::fromLatin1(AppDatabase::memoryPath));
    seedInTransaction(first);
    seedInTransaction(second);

    QSet<QString> firstIds, secondIds;
    const QStringList a = snapshot(first, firstIds);
    const QStringList b = snapshot(second, secondIds);
    EXPECT_EQ(a.size(), 10 + 5 + 39 + 40 + 26 + 122);
    EXPECT_EQ(a, b);
    EXPECT_EQ(firstIds.size(), a.size());
    EXPECT_FALSE(firstIds.intersects(secondIds));

    // The fixed 4 is the version digit of a random UUID, and the group after it must begin with 8,
    // 9, a or b, the variant bits.
    static const QRegularExpression uuidV4(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    for (const QString& id : firstIds)
        EXPECT_TRUE(uuidV4.match(id).hasMatch()) << id.toStdString();
}

TEST(SampleDataSeed, FailingSeedLeavesNothingBehind)
{
    AppDatabase db(QString::fromLatin1(AppDatabase::memoryPath));
    const QString blockerId = newId();
    // This row takes region code C, which the seed also writes, under a different id, so the seed
    // runs into a conflict partway. It is inserted outside the seed's transaction and must survive
    // the rollback.
    db.regions().insert(RegionsCompanion::insert(blockerId, QStringLiteral("Elsewhere"), QStringLiteral("C")));

    EXPECT_THROW(seedInTransaction(db), DatabaseError);

    EXPECT_EQ(db.relationships().count(), 0);
    const QList<Region> regions = db.regions().select();
    ASSERT_EQ(regions.size(), 1);
    EXPECT_EQ(regions[0].id, blockerId);
    EXPECT_EQ(db.accountHeads().count(), 0);
    EXPECT_EQ(db.donors().count(), 0);
    EXPECT_EQ(db.donorFamilies().count(), 0);
    EXPECT_EQ(db.transactions().count(), 0);
}

// Uses hand-made ids, so the results depend on the lookup alone.
TEST(SampleLookup, UnknownNamesAndCodesFailClearly)
{
    SampleLookup lookup;
    lookup.addHead(QStringLiteral("Donation"), QStringLiteral("h1"));
    lookup.addDonor(1, QStringLiteral("d1"), QStringLiteral("Thomas Varghese Puthenpurayil"));

    EXPECT_EQ(lookup.headId(QStringLiteral("Donation")), QStringLiteral("h1"));
    EXPECT_EQ(lookup.describe(QStringLiteral("2026 {donor}"), 1), QStringLiteral("2026 Thomas Varghese Puthenpurayil"));
    // Code 0 is accepted when the text has no {donor} placeholder, and the text comes back
    // unchanged.
    EXPECT_EQ(lookup.describe(QStringLiteral("100 Kg Rice"), 0), QStringLiteral("100 Kg Rice"));
    // donorId answers an unknown code with an empty optional, while requireDonorId below throws
    // for the same code.
    EXPECT_FALSE(lookup.donorId(2).has_value());

    // Written as try and catch instead of EXPECT_THROW because the message matters too: it must
    // quote the unknown name, here one letter away from a known head.
    try {
        lookup.headId(QStringLiteral("Donations"));
        FAIL() << "an unknown head name was accepted";
    } catch (const DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("\"Donations\""), std::string::npos) << e.what();
    }
    EXPECT_THROW(lookup.requireDonorId(2), DatabaseError);
    EXPECT_THROW(lookup.describe(QStringLiteral("2026 {donor}"), 2), DatabaseError);
}

} // namespace
