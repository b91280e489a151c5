#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The one relational schema of the books, version 5 in user_version.
namespace schema {

inline constexpr int version = 5;

struct Column {
    const char* name;       // column name
    const char* field;      // record field name
    const char* sqlType;    // TEXT, INTEGER, REAL
    bool nullable;
    const char* defaultSql; // nullptr when the column has no default
    const char* constraint; // extra clause; "NOT NULL UNIQUE" replaces the plain NOT NULL
};

struct Table {
    const char* name;
    QList<Column> columns;

    QString createSql() const;
    QStringList columnNames() const;
    QString selectList() const; // "id, head_name, …"
};

const Table& accountHeads();
const Table& regions();
const Table& relationships();
const Table& donors();
const Table& donorFamilies();
const Table& transactions();
// Receipts handed out: one row per voucher (its id), kept so a reprint says it is a duplicate.
const Table& receipts();
// The nature of an account head (its id): beside account_heads, so that
// table stays as older versions know it.
const Table& headNatures();
// The years closed: their periods and when, so that a year is closed once.
const Table& closedYears();

// In schema order: the order of creation.
const QList<const Table*>& allTables();

// Statements that bring a file from `fromVersion` (1 to 4) to the current version.
QStringList upgradeStatements(int fromVersion);

inline const char* markPersonalHeadsSql =
    "UPDATE account_heads SET head_type = 'Personal' WHERE id IN "
    "(SELECT DISTINCT head_id FROM transactions WHERE member_id IS NOT NULL);";

} // namespace schema
