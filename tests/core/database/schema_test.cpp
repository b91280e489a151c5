/*
 * Checks the shape of the database file and how it is upgraded: the tables and constraints of a
 * new file, files of versions 1 to 4 brought to version 5, and files that must be refused without
 * a byte changed. The helpers look at a database through SQLite's own catalogue or a hash of the
 * file, not through the record classes. The upgrade tests first make an old file, either statement
 * by statement or by cutting a current one back, then open it through AppDatabase and compare what
 * comes out with what went in.
 */
#include "database/app_database.h"
#include "database/head_natures.h"
#include "sample_data/sample_data.h"
#include "test_context.h"

#include <gtest/gtest.h>
#include <QCryptographicHash>
#include <QFile>

namespace {

// One row of SQLite's table_info, without the column number and the primary key flag. The key is
// checked through the stored CREATE text instead.
struct ColumnInfo {
    QString name, type;
    bool notNull;
    QVariant defaultValue;
    // Compares member by member, so two lists are equal only if the columns also stand in the same
    // order.
    bool operator==(const ColumnInfo&) const = default;
};

// Gives the columns in table order. A table that does not exist gives an empty list, not an error,
// so a wrong name shows up as a failed comparison.
QList<ColumnInfo> tableInfo(AppDatabase& db, const QString& table)
{
    QList<ColumnInfo> columns;
    db.rawSelect(QStringLiteral("PRAGMA table_info(%1)").arg(table), {}, [&](const SqliteStatement& s) {
        // Result column 0 is the running number, so the name starts at 1. Column 4 holds the
        // default as SQL text, quotes included.
        columns << ColumnInfo{s.text(1), s.text(2), s.integer(3) != 0, s.value(4)};
    });
    return columns;
}

QString createText(AppDatabase& db, const QString& table)
{
    // SQLite keeps the CREATE statement as text, which shows UNIQUE and REFERENCES clauses that
    // table_info leaves out.
    return db.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"), {table}).toString();
}

QByteArray fileHash(const QString& path)
{
    QFile f(path);
    // ASSERT_TRUE cannot be used in a function that returns a value. After a failed open the hash
    // is that of no bytes, but the test is already marked as failed.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// The schema of the books as it was before the manual ledger reference
// (version 1), before parent heads and head types (version 2) and before the
// receipts log (version 3).
void writeOldSchema(const QString& path, int version)
{
    // Written through a bare connection, because opening the path with AppDatabase would create
    // the current tables first.
    SqliteConnection c = SqliteConnection::open(path);
    QString heads = QStringLiteral("CREATE TABLE account_heads (id TEXT NOT NULL, head_name TEXT NOT NULL, category TEXT NOT NULL, "
                                   "sequence INTEGER NOT NULL DEFAULT 0");
    // The two columns and their defaults belong to version 3, so files of versions 1 and 2 get the
    // shorter table and the upgrade has to add them.
    heads += version >= 3 ? QStringLiteral(", parent_head TEXT NOT NULL DEFAULT '', head_type TEXT NOT NULL DEFAULT 'General', "
                                           "PRIMARY KEY (id));")
                          : QStringLiteral(", PRIMARY KEY (id));");
    c.execute(heads);
    c.execute(QStringLiteral("CREATE TABLE regions (id TEXT NOT NULL, region_name TEXT NOT NULL, region_code TEXT NOT NULL UNIQUE, PRIMARY KEY (id));"));
    c.execute(QStringLiteral("CREATE TABLE relationships (id TEXT NOT NULL, relation_code TEXT NOT NULL UNIQUE, relation TEXT NOT NULL, PRIMARY KEY (id));"));
    c.execute(QStringLiteral("CREATE TABLE donors (id TEXT NOT NULL, donor_code INTEGER NOT NULL UNIQUE, donor_name TEXT NOT NULL, "
                             "donor_family_name TEXT NULL, phone_number TEXT NULL, email TEXT NULL, address TEXT NULL, "
                             "region_code TEXT NULL REFERENCES regions (region_code), family_photo_path TEXT NULL, PRIMARY KEY (id));"));
    c.execute(QStringLiteral("CREATE TABLE donor_families (id TEXT NOT NULL, donor_id TEXT NOT NULL REFERENCES donors (id) ON DELETE CASCADE, "
                             "family_member_code INTEGER NOT NULL UNIQUE, family_member_name TEXT NOT NULL, date_of_birth TEXT NULL, "
                             "phone_number TEXT NULL, relation_code TEXT NULL REFERENCES relationships (relation_code), PRIMARY KEY (id));"));
    QString vouchers = QStringLiteral("CREATE TABLE transactions (id TEXT NOT NULL, head_id TEXT NOT NULL REFERENCES account_heads (id), "
                                      "amount REAL NOT NULL, transaction_date TEXT NOT NULL, voucher_no TEXT NOT NULL, "
                                      "member_id TEXT NULL REFERENCES donors (id), description TEXT NULL, remarks TEXT NULL");
    // Only version 1 lacks this column. It stands last here, as it does after an ALTER TABLE,
    // which can only append.
    vouchers += version >= 2 ? QStringLiteral(", pre_digitization_ref INTEGER NULL, PRIMARY KEY (id));") : QStringLiteral(", PRIMARY KEY (id));");
    c.execute(vouchers);
    // The insert names only columns that exist in versions 1 to 4. The heads cover the cases for
    // default natures: h4 is an income head with the exact beginning, h5 has it in lower case, and
    // h6 has it on an expense head.
    c.execute(QStringLiteral("INSERT INTO account_heads (id, head_name, category, sequence) VALUES "
                             "('h1', 'Donation', 'Income', 1), ('h2', 'Rent', 'Expense', 2), ('h3', 'Kanikka', 'Income', 3), "
                             "('h4', 'Opening Balance - Cash', 'Income', 4), ('h5', 'opening balance kept', 'Income', 5), "
                             "('h6', 'Opening Balance - Loan', 'Expense', 6)"));
    if (version >= 3) // as version 3 left them
        c.execute(QStringLiteral("UPDATE account_heads SET parent_head = head_name, "
                                 "head_type = CASE id WHEN 'h1' THEN 'Personal' ELSE 'General' END"));
    c.execute(QStringLiteral("INSERT INTO donors (id, donor_code, donor_name) VALUES ('d1', 1, 'Anna')"));
    // Only t1 has a donor, which is what makes h1 a Personal head. The voucher on h3 has none, so
    // a voucher alone must not change the type.
    c.execute(QStringLiteral("INSERT INTO transactions (id, head_id, amount, transaction_date, voucher_no, member_id) VALUES "
                             "('t1', 'h1', 100, '2024-04-01', '1', 'd1'), ('t2', 'h2', 50, '2024-04-02', '2', NULL), "
                             "('t3', 'h3', 70, '2024-04-03', '3', NULL)"));
    if (version >= 4)
        c.execute(QStringLiteral("CREATE TABLE receipts (id TEXT NOT NULL, first_printed_at TEXT NOT NULL, "
                                 "times_printed INTEGER NOT NULL DEFAULT 1, PRIMARY KEY (id));"));
    // The stamp decides which upgrade steps run, so it must agree with the tables written above.
    c.execute(QStringLiteral("PRAGMA user_version = %1").arg(version));
}

} // namespace

TEST(Schema, NewFileGetsTheNineTablesColumnForColumn)
{
    TempDatabaseFile file;
    AppDatabase db(file.path());
    EXPECT_EQ(db.userVersion(), 5);

    // Defaults are compared as SQL text, so an empty string default reads as two quote marks and
    // General keeps its quotes. An empty value means that the column has no default.
    const QList<ColumnInfo> heads{{"id", "TEXT", true, {}},          {"head_name", "TEXT", true, {}},
                                  {"category", "TEXT", true, {}},    {"sequence", "INTEGER", true, "0"},
                                  {"parent_head", "TEXT", true, "''"}, {"head_type", "TEXT", true, "'General'"}};
    EXPECT_EQ(tableInfo(db, "account_heads"), heads);
    const QList<ColumnInfo> vouchers{{"id", "TEXT", true, {}},          {"head_id", "TEXT", true, {}},
                                     {"amount", "REAL", true, {}},      {"transaction_date", "TEXT", true, {}},
                                     {"voucher_no", "TEXT", true, {}},  {"member_id", "TEXT", false, {}},
                                     {"description", "TEXT", false, {}}, {"remarks", "TEXT", false, {}},
                                     {"pre_digitization_ref", "INTEGER", false, {}}};
    EXPECT_EQ(tableInfo(db, "transactions"), vouchers);
    const QList<ColumnInfo> donors{{"id", "TEXT", true, {}},           {"donor_code", "INTEGER", true, {}},
                                   {"donor_name", "TEXT", true, {}},   {"donor_family_name", "TEXT", false, {}},
                                   {"phone_number", "TEXT", false, {}}, {"email", "TEXT", false, {}},
                                   {"address", "TEXT", false, {}},     {"region_code", "TEXT", false, {}},
                                   {"family_photo_path", "TEXT", false, {}}};
    EXPECT_EQ(tableInfo(db, "donors"), donors);

    QStringList tables;
    // Filtering on type leaves out the indexes SQLite makes for keys and UNIQUE columns. Ordering
    // by rowid gives the order of creation, in which a table comes after the ones it refers to,
    // such as donors after regions.
    db.rawSelect(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid"), {},
                    [&](const SqliteStatement& s) { tables << s.text(0); });
    EXPECT_EQ(tables, (QStringList{"account_heads", "regions", "relationships", "donors", "donor_families", "transactions",
                                   "receipts", "head_natures", "closed_years"}));
    const QList<ColumnInfo> natures{{"id", "TEXT", true, {}}, {"nature", "TEXT", true, {}}};
    EXPECT_EQ(tableInfo(db, "head_natures"), natures);
    const QList<ColumnInfo> receipts{{"id", "TEXT", true, {}}, {"first_printed_at", "TEXT", true, {}},
                                     {"times_printed", "INTEGER", true, "1"}};
    EXPECT_EQ(tableInfo(db, "receipts"), receipts);
}

TEST(Schema, StoredCreateTextCarriesTheConstraintClauses)
{
    // Covers what the column lists cannot show: uniqueness, references and keys. The match is on
    // literal text, so even a change of spacing in the CREATE statements fails here.
    AppDatabase db(QStringLiteral(":memory:"));
    EXPECT_TRUE(createText(db, "regions").contains("region_code TEXT NOT NULL UNIQUE"));
    EXPECT_TRUE(createText(db, "donors").contains("donor_code INTEGER NOT NULL UNIQUE"));
    EXPECT_TRUE(createText(db, "donors").contains("region_code TEXT NULL REFERENCES regions (region_code)"));
    EXPECT_TRUE(createText(db, "donor_families").contains("donor_id TEXT NOT NULL REFERENCES donors (id) ON DELETE CASCADE"));
    EXPECT_TRUE(createText(db, "transactions").contains("member_id TEXT NULL REFERENCES donors (id)"));
    // Goes through the program's own table list, so a table added there is checked without a
    // change here.
    for (const schema::Table* t : schema::allTables())
        EXPECT_TRUE(createText(db, t->name).contains("PRIMARY KEY (id)")) << t->name;
}

TEST(Schema, OpeningAgainChangesNothing)
{
    TempDatabaseFile file;
    { AppDatabase(file.path()).connection(); }
    // The temporary AppDatabase is gone at the end of its statement, so the hash is taken from a
    // closed file. The second opening must not write even a version stamp.
    const QByteArray before = fileHash(file.path());
    { AppDatabase(file.path()).connection(); }
    EXPECT_EQ(fileHash(file.path()), before);
}

// The parameter is the schema version of the file to start from.
class SchemaUpgrade : public ::testing::TestWithParam<int> {};

// Runs once for each old version and expects the same result, so an upgrade from 1 must end where
// an upgrade from 4 does.
TEST_P(SchemaUpgrade, BringsOldFilesToVersionFiveKeepingEveryRow)
{
    TempDatabaseFile file;
    writeOldSchema(file.path(), GetParam());
    AppDatabase db(file.path());
    EXPECT_EQ(db.userVersion(), 5);
    EXPECT_EQ(db.transactions().select().size(), 3);
    EXPECT_EQ(db.donors().select().size(), 1);
    // Versions 1 to 3 get the receipts table from the upgrade, while version 4 brings its own. In
    // both cases it has three columns and no rows.
    EXPECT_EQ(tableInfo(db, "receipts").size(), 3);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM receipts").toInt(), 0);

    // Sorting by sequence puts h1 to h6 at positions 0 to 5, which the checks below rely on.
    const auto heads = db.accountHeads().select({.orderBy = "sequence"});
    // Stops the test here, since the indexing below would run past the end of a shorter list.
    ASSERT_EQ(heads.size(), 6);
    // A head without a parent of its own is its own parent, so the upgrade fills in the head's
    // name and does not leave the empty default.
    for (const AccountHead& h : heads)
        EXPECT_EQ(h.parentHead, h.headName);
    EXPECT_EQ(heads[0].headType, "Personal"); // has a voucher with a donor
    for (int i = 1; i < 6; ++i)
        EXPECT_EQ(heads[i].headType, "General");

    // Every head gets its nature stored: opening balances by the name's exact beginning, on income heads only.
    QStringList natures;
    // The join drops a head that has no stored nature, so a missing row makes the list shorter and
    // fails the comparison.
    db.rawSelect(QStringLiteral("SELECT n.nature FROM head_natures n, account_heads h WHERE h.id = n.id ORDER BY h.sequence"),
                 {}, [&](const SqliteStatement& s) { natures << s.text(0); });
    // In order h1 to h6: Rent is an expense, so a payment; only h4 counts as an opening balance;
    // h5 fails on its small letters and h6 on its category.
    EXPECT_EQ(natures, (QStringList{"Revenue receipt", "Revenue payment", "Revenue receipt", "Opening balance",
                                    "Revenue receipt", "Revenue payment"}));
    // Old vouchers get no made-up reference; the new column stays NULL.
    for (const Transaction& t : db.transactions().select())
        EXPECT_FALSE(t.preDigitizationRef.has_value());
    EXPECT_EQ(tableInfo(db, "transactions").last().name, "pre_digitization_ref");
}

// Covers each version below the current one. A further version needs its own branch in
// writeOldSchema before it can be listed here.
INSTANTIATE_TEST_SUITE_P(FromVersions, SchemaUpgrade, ::testing::Values(1, 2, 3, 4));

TEST(Schema, UpgradeRunsExactlyTheListedStatements)
{
    // Version 1 needs one statement more than version 2: the added voucher column, which comes
    // first.
    EXPECT_EQ(schema::upgradeStatements(1).size(), 9);
    EXPECT_EQ(schema::upgradeStatements(2).size(), 8);
    EXPECT_EQ(schema::upgradeStatements(3).first(), schema::receipts().createSql()); // adds the log
    // The order counts within the list: the natures table must exist before the statement that
    // fills it.
    EXPECT_EQ(schema::upgradeStatements(4),
              (QStringList{schema::headNatures().createSql(), HeadNatures::fillDefaultsSql(),
                           schema::closedYears().createSql()})); // only the natures and the closed years
    EXPECT_EQ(schema::upgradeStatements(2).first(), "ALTER TABLE account_heads ADD COLUMN parent_head TEXT NOT NULL DEFAULT '';");
    EXPECT_EQ(schema::upgradeStatements(1).first(), "ALTER TABLE transactions ADD COLUMN pre_digitization_ref INTEGER;");
}

TEST(Schema, NewerFileIsRefusedAndLeftUnchanged)
{
    TempDatabaseFile file;
    {
        // Makes a proper current file and then raises only its stamp, so the version number is the
        // sole reason for the refusal.
        AppDatabase db(file.path());
        db.rawStatement(QStringLiteral("PRAGMA user_version = 6"));
    }
    // Taken after the block above has closed the file, so that no later write by the first
    // connection can change the hash.
    const QByteArray before = fileHash(file.path());
    // Making the object must not throw; the refusal is expected from connection(), inside the try
    // block.
    AppDatabase db(file.path());
    try {
        db.connection();
        FAIL() << "a version 6 file was opened";
    } catch (const DatabaseError& e) {
        // The message has to name both the file's version and the highest one supported.
        EXPECT_TRUE(e.message().contains("version 6")) << e.what();
        EXPECT_TRUE(e.message().contains("up to 5")) << e.what();
    }
    EXPECT_THROW(db.accountHeads().select(), DatabaseError); // and every later statement fails too
    EXPECT_EQ(fileHash(file.path()), before);
}

TEST(Schema, TextFileIsRefusedAndLeftUnchanged)
{
    TempDatabaseFile file;
    {
        QFile f(file.path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Plain text has no SQLite header, so it must be refused and not taken for an empty
        // database to fill.
        f.write("These are my notes, not a database.\n");
    }
    const QByteArray before = fileHash(file.path());
    AppDatabase db(file.path());
    EXPECT_THROW(db.connection(), DatabaseError);
    EXPECT_EQ(fileHash(file.path()), before);
}

TEST(Schema, FileKeepsRollbackJournalAndFullSync)
{
    // Needs a real file, because an in-memory database does not use the delete journal mode.
    TempDatabaseFile file;
    AppDatabase db(file.path());
    EXPECT_EQ(db.scalar("PRAGMA journal_mode").toString(), "delete");
    // SQLite reports the level as a number, and 2 stands for FULL.
    EXPECT_EQ(db.scalar("PRAGMA synchronous").toInt(), 2);
}

// Real books as version 4 left them: the sample books, and the sample heads
// with 100,000 vouchers more. The upgrade keeps every row and gives each
// head its default nature.
class SchemaUpgradeOfBooks : public ::testing::TestWithParam<int> {};

// The parameter is the number of extra vouchers. The file is built at version 5, cut back to
// version 4 and opened again, so the upgrade meets realistic data.
TEST_P(SchemaUpgradeOfBooks, KeepsEveryRowAndStoresEachHeadsDefaultNature)
{
    TempDatabaseFile file;
    QStringList before;
    {
        AppDatabase db(file.path());
        // One transaction around everything, so 100,000 vouchers cost a single commit.
        db.transaction([&] {
            SampleData::seed(db);
            // The guard is needed because the recursion starts at 1 and would give one row even
            // for a count of 0. Voucher i goes to head number i % 39, counted from 0 by id, with
            // the amount i % 997: voucher 1000 gets head 25 and amount 3. With fewer than 39 heads
            // the join would drop some of the vouchers.
            if (GetParam() > 0)
                db.rawStatement(QStringLiteral(
                                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                "INSERT INTO transactions (id, head_id, amount, transaction_date, voucher_no) "
                                "SELECT 'extra-' || n.i, h.id, n.i % 997, '2026-05-01', n.i FROM n JOIN "
                                "(SELECT id, row_number() OVER (ORDER BY id) - 1 AS k FROM account_heads) h ON h.k = n.i % 39"),
                            {GetParam()});
        });
        for (const schema::Table* t : schema::allTables())
            before << QStringLiteral("%1: %2").arg(t->name).arg(db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t->name)).toLongLong());
        // Undoes exactly what the step from 4 to 5 adds. Without the lower stamp below, the next
        // opening would not run that step.
        db.rawStatement(QStringLiteral("DROP TABLE head_natures"));
        db.rawStatement(QStringLiteral("DROP TABLE closed_years"));
        db.rawStatement(QStringLiteral("PRAGMA user_version = 4"));
    }
    AppDatabase db(file.path());
    EXPECT_EQ(db.userVersion(), 5);
    QStringList after;
    // The addresses can be compared because the list points to the same table object that
    // headNatures() returns. That table is rebuilt, not kept, so its rows are checked head by head
    // further down.
    for (const schema::Table* t : schema::allTables())
        if (t != &schema::headNatures())
            after << QStringLiteral("%1: %2").arg(t->name).arg(db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t->name)).toLongLong());
    // Takes out the matching line, so both lists cover the same tables. The closed_years line
    // stays, and since the upgrade makes that table empty, it matches only while the sample books
    // close no year.
    before.removeIf([](const QString& line) { return line.startsWith("head_natures"); });
    EXPECT_EQ(after, before);

    const QList<AccountHead> heads = db.accountHeads().select();
    const QHash<QString, HeadNature> stored = HeadNatures::stored(db);
    // Checked first because value() below gives a default for an unknown id, which could pass for
    // a real nature.
    ASSERT_EQ(stored.size(), heads.size());
    int openings = 0;
    for (const AccountHead& h : heads) {
        // Works out the rule again, apart from the SQL that the upgrade runs. The category is
        // asked first, so an expense head is a payment whatever its name, and startsWith minds the
        // case of letters.
        const HeadNature expected = h.category != "Income"                   ? HeadNature::RevenuePayment
                                    : h.headName.startsWith("Opening Balance") ? HeadNature::OpeningBalance
                                                                               : HeadNature::RevenueReceipt;
        EXPECT_EQ(stored.value(h.id), expected) << h.headName.toStdString();
        openings += expected == HeadNature::OpeningBalance;
    }
    // Makes sure the opening balance case really occurs in the sample heads.
    EXPECT_EQ(openings, 3);
}

INSTANTIATE_TEST_SUITE_P(Books, SchemaUpgradeOfBooks, ::testing::Values(0, 100000),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // Test names may hold only letters, digits and underscores, and must
                             // differ between parameters.
                             return info.param == 0 ? std::string("Sample") : std::string("SampleAnd100kVouchers");
                         });
