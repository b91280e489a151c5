/*
 * Describes each table once, as data, and makes SQL from it: the CREATE statement, the column list
 * of a select and part of the upgrade of older files. Each table function returns one static
 * object, so the pointers in allTables stay valid. A changed table needs its description,
 * schema::version and a step in upgradeStatements to change together, since added columns are
 * written out by hand there.
 */
#include "database/schema.h"

#include "database/head_natures.h"

namespace schema {

// Puts together name, type, nullability, extra clause and default of each column. The donors'
// region_code becomes "region_code TEXT NULL REFERENCES regions (region_code)", and times_printed
// becomes "times_printed INTEGER NOT NULL DEFAULT 1".
QString Table::createSql() const
{
    QStringList defs;
    for (const Column& c : columns) {
        QString def = QStringLiteral("%1 %2").arg(QLatin1String(c.name), QLatin1String(c.sqlType));
        const QString constraint = c.constraint ? QString::fromLatin1(c.constraint) : QString();
        // A clause that starts with NOT NULL brings its own, so region_code in regions becomes
        // "TEXT NOT NULL UNIQUE" without the words twice; the nullable flag then has no effect.
        if (!constraint.startsWith(QLatin1String("NOT NULL")))
            def += c.nullable ? QStringLiteral(" NULL") : QStringLiteral(" NOT NULL");
        if (!constraint.isEmpty())
            def += u' ' + constraint;
        // The default goes in as raw SQL, so a text default carries its own quotes, as 'General'
        // does.
        if (c.defaultSql)
            def += QStringLiteral(" DEFAULT ") + QLatin1String(c.defaultSql);
        defs << def;
    }
    defs << QStringLiteral("PRIMARY KEY (id)");
    // IF NOT EXISTS leaves a table already in the file as it is, even when its columns differ from
    // these.
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2);").arg(QLatin1String(name), defs.join(QStringLiteral(", ")));
}

QStringList Table::columnNames() const
{
    QStringList names;
    for (const Column& c : columns)
        names << QString::fromLatin1(c.name);
    return names;
}

QString Table::selectList() const { return columnNames().join(QStringLiteral(", ")); }

const Table& accountHeads()
{
    // The last two values of an entry are defaultSql and constraint, both C strings, so a swap
    // would compile. The entries stand in the order of the record's fields.
    static const Table t{"account_heads",
                         {{"id", "id", "TEXT", false, nullptr, nullptr},
                          {"head_name", "headName", "TEXT", false, nullptr, nullptr},
                          {"category", "category", "TEXT", false, nullptr, nullptr},
                          {"sequence", "sequence", "INTEGER", false, "0", nullptr},
                          {"parent_head", "parentHead", "TEXT", false, "''", nullptr},
                          {"head_type", "headType", "TEXT", false, "'General'", nullptr}}};
    return t;
}

const Table& regions()
{
    // UNIQUE is also what lets donors refer to region_code: SQLite requires a referenced column to
    // be a primary key or unique.
    static const Table t{"regions",
                         {{"id", "id", "TEXT", false, nullptr, nullptr},
                          {"region_name", "regionName", "TEXT", false, nullptr, nullptr},
                          {"region_code", "regionCode", "TEXT", false, nullptr, "NOT NULL UNIQUE"}}};
    return t;
}

const Table& relationships()
{
    static const Table t{"relationships",
                         {{"id", "id", "TEXT", false, nullptr, nullptr},
                          {"relation_code", "relationCode", "TEXT", false, nullptr, "NOT NULL UNIQUE"},
                          {"relation", "relation", "TEXT", false, nullptr, nullptr}}};
    return t;
}

const Table& donors()
{
    static const Table t{"donors",
                         {{"id", "id", "TEXT", false, nullptr, nullptr},
                          {"donor_code", "donorCode", "INTEGER", false, nullptr, "NOT NULL UNIQUE"},
                          {"donor_name", "donorName", "TEXT", false, nullptr, nullptr},
                          {"donor_family_name", "donorFamilyName", "TEXT", true, nullptr, nullptr},
                          {"phone_number", "phoneNumber", "TEXT", true, nullptr, nullptr},
                          {"email", "email", "TEXT", true, nullptr, nullptr},
                          {"address", "address", "TEXT", true, nullptr, nullptr},
                          {"region_code", "regionCode", "TEXT", true, nullptr, "REFERENCES regions (region_code)"},
                          {"family_photo_path", "familyPhotoPath", "TEXT", true, nullptr, nullptr}}};
    return t;
}

const Table& donorFamilies()
{
    // With foreign keys enforced on the connection, deleting a donor deletes the donor's family
    // rows too.
    static const Table t{"donor_families",
                         {{"id", "id", "TEXT", false, nullptr, nullptr},
                          {"donor_id", "donorId", "TEXT", false, nullptr, "REFERENCES donors (id) ON DELETE CASCADE"},
                          {"family_member_code", "familyMemberCode", "INTEGER", false, nullptr, "NOT NULL UNIQUE"},
                          {"family_member_name", "familyMemberName", "TEXT", false, nullptr, nullptr},
                          {"date_of_birth", "dateOfBirth", "TEXT", true, nullptr, nullptr},
                          {"phone_number", "phoneNumber", "TEXT", true, nullptr, nullptr},
                          {"relation_code", "relationCode", "TEXT", true, nullptr, "REFERENCES relationships (relation_code)"}}};
    return t;
}

const Table& transactions()
{
    // These references have no ON DELETE action, so with foreign keys enforced a head or donor
    // that a voucher names cannot be deleted. member_id points at donors, not at donor_families.
    static const Table t{"transactions",
                         {{"id", "id", "TEXT", false, nullptr, nullptr},
                          {"head_id", "headId", "TEXT", false, nullptr, "REFERENCES account_heads (id)"},
                          {"amount", "amount", "REAL", false, nullptr, nullptr},
                          {"transaction_date", "transactionDate", "TEXT", false, nullptr, nullptr},
                          {"voucher_no", "voucherNo", "TEXT", false, nullptr, nullptr},
                          {"member_id", "memberId", "TEXT", true, nullptr, "REFERENCES donors (id)"},
                          {"description", "description", "TEXT", true, nullptr, nullptr},
                          {"remarks", "remarks", "TEXT", true, nullptr, nullptr},
                          {"pre_digitization_ref", "preDigitizationRef", "INTEGER", true, nullptr, nullptr}}};
    return t;
}

const Table& receipts()
{
    // No reference to the voucher: a log row outlives a deleted voucher harmlessly,
    // and a backup's receipts can be read before or without its vouchers.
    static const Table t{"receipts",
                         {{"id", "id", "TEXT", false, nullptr, nullptr},
                          {"first_printed_at", "firstPrintedAt", "TEXT", false, nullptr, nullptr},
                          {"times_printed", "timesPrinted", "INTEGER", false, "1", nullptr}}};
    return t;
}

const Table& headNatures()
{
    static const Table t{"head_natures",
                         {{"id", "id", "TEXT", false, nullptr, nullptr},
                          {"nature", "nature", "TEXT", false, nullptr, nullptr}}};
    return t;
}

const Table& closedYears()
{
    static const Table t{"closed_years",
                         {{"id", "id", "TEXT", false, nullptr, nullptr},
                          {"period_start", "periodStart", "TEXT", false, nullptr, nullptr},
                          {"period_end", "periodEnd", "TEXT", false, nullptr, nullptr},
                          {"closed_at", "closedAt", "TEXT", false, nullptr, nullptr}}};
    return t;
}

const QList<const Table*>& allTables()
{
    // A table comes after those it refers to: regions before donors, donors before donor_families
    // and transactions. Rows filled in table by table in this order find what they refer to.
    static const QList<const Table*> tables{&accountHeads(), &regions(), &relationships(),
                                            &donors(), &donorFamilies(), &transactions(), &receipts(),
                                            &headNatures(), &closedYears()};
    return tables;
}

// The steps add up, oldest first: version 1 passes every condition, version 3 only the last two,
// and version 5 gets an empty list.
QStringList upgradeStatements(int fromVersion)
{
    QStringList steps;
    // SQLite puts an added column last, which is also where transactions() lists it.
    if (fromVersion < 2)
        steps << QStringLiteral("ALTER TABLE transactions ADD COLUMN pre_digitization_ref INTEGER;");
    if (fromVersion < 3) {
        // SQLite adds a NOT NULL column only with a default that is not NULL. The UPDATE then
        // makes each existing head its own parent, and the marking comes last because it writes
        // the new head_type.
        steps << QStringLiteral("ALTER TABLE account_heads ADD COLUMN parent_head TEXT NOT NULL DEFAULT '';")
              << QStringLiteral("ALTER TABLE account_heads ADD COLUMN head_type TEXT NOT NULL DEFAULT 'General';")
              << QStringLiteral("UPDATE account_heads SET parent_head = head_name WHERE parent_head = '';")
              << QString::fromLatin1(markPersonalHeadsSql);
    }
    // createSql gives the table as described now, so a column added to receipts later is already
    // there for files from before version 4, and its own step must leave those files out.
    if (fromVersion < 4)
        steps << receipts().createSql();
    if (fromVersion < 5)
        steps << headNatures().createSql() << HeadNatures::fillDefaultsSql() << closedYears().createSql();
    return steps;
}

} // namespace schema
