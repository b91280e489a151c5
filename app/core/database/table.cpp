/*
 * Turns records, companions and Query objects into SQL for one table, with the values bound as
 * parameters. Selecting rows prepares a new statement per call, while inserts, updates and deletes
 * take theirs from the database's cache. A companion's present slots decide which columns a write
 * names, and null rules are checked against the schema before SQLite sees the values. The template
 * bodies live here, so just the record and companion pairs instantiated at the end can be linked.
 */
#include "database/table.h"

#include "database/app_database.h"

namespace {

// Returns null for a name the schema doesn't list, such as rowid; callers then skip their null
// checks.
const schema::Column* findColumn(const schema::Table& table, const char* name)
{
    for (const schema::Column& c : table.columns)
        if (qstrcmp(c.name, name) == 0)
            return &c;
    return nullptr;
}

} // namespace

// Looks only at columns that have a slot in `slotList`.
void checkCompanionForInsert(const char* typeName, const schema::Table& table, const ColumnSlots& slotList)
{
    for (const ColumnSlot& s : slotList) {
        const schema::Column* column = findColumn(table, s.column);
        if (!column)
            continue; // rowid
        const bool required = !column->nullable && !column->defaultSql;
        if (required && !s.present)
            throw DatabaseError(QStringLiteral("%1: required field \"%2\" is missing.")
                                    .arg(QLatin1String(typeName), QLatin1String(s.field)));
        // A column default doesn't help here: SQLite applies it to a column left out of the
        // INSERT, not to one given an explicit null.
        if (s.present && s.value.isNull() && !column->nullable)
            throw DatabaseError(QStringLiteral("%1: field \"%2\" must not be null.")
                                    .arg(QLatin1String(typeName), QLatin1String(s.field)));
    }
}

// Each call makes its own statement, so a forEach() callback may select from the same table
// without disturbing the loop that called it.
template <typename Record, typename Companion>
SqliteStatement Table<Record, Companion>::prepare(const QString& sql) const
{
    return SqliteStatement(m_db.connection(), sql);
}

template <typename Record, typename Companion>
QString Table<Record, Companion>::selectSql(const Query& query) const
{
    return QStringLiteral("SELECT %1 FROM %2").arg(m_schema.selectList(), QLatin1String(m_schema.name)) + query.clauses();
}

template <typename Record, typename Companion>
QList<Record> Table<Record, Companion>::select(const Query& query) const
{
    QList<Record> rows;
    forEach(query, [&rows](Record&& r) { rows.append(std::move(r)); });
    return rows;
}

template <typename Record, typename Companion>
std::optional<Record> Table<Record, Companion>::selectOne(const Query& query) const
{
    Query q = query;
    // The order is kept, so this is the first row by that order; with no match `found` stays
    // empty.
    q.limit = 1;
    std::optional<Record> found;
    forEach(q, [&found](Record&& r) { found = std::move(r); });
    return found;
}

template <typename Record, typename Companion>
qint64 Table<Record, Companion>::count(const Query& query) const
{
    Query q = query;
    q.orderBy.clear();
    return m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(m_schema.name)) + q.clauses(), q.args)
        .toLongLong();
}

template <typename Record, typename Companion>
void Table<Record, Companion>::runInsert(const Companion& companion, bool upsert)
{
    const ColumnSlots slotList = companion.columnSlots();
    checkCompanionForInsert(Companion::typeName, m_schema, slotList);
    // Bit i stands for slot i: with slots 0 and 2 present the mask is 1 + 4 = 5. It has 32 bits of
    // the key to itself, so a companion may have at most 32 slots.
    quint64 presentMask = 0;
    QVariantList args;
    args.reserve(slotList.size());
    for (int i = 0; i < slotList.size(); ++i) {
        if (slotList[i].present) {
            presentMask |= quint64(1) << i;
            args << slotList[i].value;
        }
    }
    // One statement per table, set of present columns and kind of insert, prepared once.
    const quint64 key = (quint64(schema::allTables().indexOf(&m_schema)) << 40) | (quint64(upsert) << 32) | presentMask;
    // For table index 2, an upsert and mask 5 the key is 0x20100000005. The SQL below depends only
    // on the table, the upsert flag and the present slots; anything else that changes it must go
    // into the key too. The table is found by address, so m_schema has to be the object listed in
    // allTables().
    SqliteStatement& stmt = m_db.cachedStatement(key, [&] {
        QStringList columns, updates;
        for (const ColumnSlot& s : slotList) {
            if (!s.present)
                continue;
            const QString name = QString::fromLatin1(s.column);
            columns << name;
            // The key columns stay out of the update, so a conflicting row keeps its identity.
            // With id and name present, only "name = excluded.name" is set, where excluded is the
            // row that could not be inserted; columns not named keep their stored values.
            if (name != QLatin1String("id") && name != QLatin1String("rowid"))
                updates << name + QStringLiteral(" = excluded.") + name;
        }
        QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(QLatin1String(m_schema.name), columns.join(QStringLiteral(", ")),
                               QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
        // With nothing but the id present there is nothing to set, and an empty SET list would be
        // a syntax error.
        if (upsert)
            sql += updates.isEmpty() ? QStringLiteral(" ON CONFLICT(id) DO NOTHING")
                                     : QStringLiteral(" ON CONFLICT(id) DO UPDATE SET ") + updates.join(QStringLiteral(", "));
        return sql;
    });
    // The args were gathered in slot order, the same order in which the columns were named.
    stmt.bindAll(args);
    stmt.run();
}

template <typename Record, typename Companion>
void Table<Record, Companion>::insert(const Companion& companion)
{
    runInsert(companion, false);
}

template <typename Record, typename Companion>
void Table<Record, Companion>::insertOrReplace(const Companion& companion)
{
    runInsert(companion, true);
}

template <typename Record, typename Companion>
int Table<Record, Companion>::update(const Companion& companion, const Query& where)
{
    QStringList sets;
    QVariantList args;
    for (const ColumnSlot& s : companion.columnSlots()) {
        if (!s.present)
            continue;
        const schema::Column* column = findColumn(m_schema, s.column);
        if (column && !column->nullable && s.value.isNull())
            throw DatabaseError(QStringLiteral("%1: field \"%2\" must not be null.")
                                    .arg(QLatin1String(Companion::typeName), QLatin1String(s.field)));
        sets << QString::fromLatin1(s.column) + QStringLiteral(" = ?");
        args << s.value;
    }
    // No present slot means no statement is run.
    if (sets.isEmpty())
        return 0;
    // Order and limit are dropped because SQLite takes them in an UPDATE only when built with a
    // special option. A limit in `where` therefore doesn't cap the rows changed.
    Query q = where;
    q.orderBy.clear();
    q.limit = -1;
    SqliteStatement& stmt = m_db.cachedStatement(
        QStringLiteral("UPDATE %1 SET %2").arg(QLatin1String(m_schema.name), sets.join(QStringLiteral(", "))) + q.clauses());
    // Parameters are numbered from left to right, so the SET values come before those of the WHERE
    // clause.
    stmt.bindAll(args + q.args);
    stmt.run();
    return m_db.connection().changes();
}

template <typename Record, typename Companion>
int Table<Record, Companion>::remove(const Query& where)
{
    // As in update(), order and limit are ignored; without a condition the DELETE covers the whole
    // table.
    Query q = where;
    q.orderBy.clear();
    q.limit = -1;
    SqliteStatement& stmt = m_db.cachedStatement(QStringLiteral("DELETE FROM %1").arg(QLatin1String(m_schema.name)) + q.clauses());
    stmt.bindAll(q.args);
    stmt.run();
    return m_db.connection().changes();
}

template class Table<AccountHead, AccountHeadsCompanion>;
template class Table<Region, RegionsCompanion>;
template class Table<Relationship, RelationshipsCompanion>;
template class Table<Donor, DonorsCompanion>;
template class Table<DonorFamily, DonorFamiliesCompanion>;
template class Table<Transaction, TransactionsCompanion>;
