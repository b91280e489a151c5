#pragma once

#include "database/companions.h"
#include "database/database_error.h"
#include "database/query.h"
#include "database/schema.h"
#include "database/sqlite_connection.h"

#include <QList>
#include <QStringList>

class AppDatabase;

// Typed access to one table through its record and companion.
// Defined in table_impl.h, instantiated once for the six tables.
template <typename Record, typename Companion>
class Table {
public:
    Table(AppDatabase& db, const schema::Table& schema) : m_db(db), m_schema(schema) {}

    QList<Record> select(const Query& query = {}) const;
    std::optional<Record> selectOne(const Query& query) const;
    qint64 count(const Query& query = {}) const;

    // Calls `onRow` for every selected record without building a list.
    template <typename F>
    void forEach(const Query& query, F&& onRow) const
    {
        SqliteStatement stmt = prepare(selectSql(query));
        stmt.bindAll(query.args);
        const Row row(stmt);
        while (stmt.step())
            onRow(Record::fromRow(row));
    }

    void insert(const Companion& companion);          // names only the present columns
    void insertOrReplace(const Companion& companion); // replaces the present columns of a row with the same id
    int update(const Companion& companion, const Query& where); // sets only the present columns
    int remove(const Query& where = {});

    const schema::Table& schema() const { return m_schema; }

private:
    QString selectSql(const Query& query) const;
    SqliteStatement prepare(const QString& sql) const;
    void runInsert(const Companion& companion, bool upsert);

    AppDatabase& m_db;
    const schema::Table& m_schema;
};

// Throws, naming the field, when a required slot is absent or a
// non-nullable slot holds null.
void checkCompanionForInsert(const char* typeName, const schema::Table& table, const ColumnSlots& slotList);
